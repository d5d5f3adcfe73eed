// The screen of an equation in one unknown: a record gives its window, its
// fixed texts, its three coefficient fields, its rounding row, "Рассчитать",
// the discriminant line and its root lines, and the solver one click calls.
#pragma once

#include "equationdesigns.h"
#include "screen.h"

#include <array>
#include <vector>

class QPushButton;

namespace solve {

class EquationScreen : public calc::Screen
{
    Q_OBJECT
public:
    calc::TImage *Image1 = background();
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QComboBox *RzComboBox2 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label8 = nullptr;

public slots:
    void Button2Click();

protected:
    // The screen of the equation whose design and layout are registered under `name`.
    EquationScreen(const char *name, const calc::Context &context);

protected:
    QString solutionTitle() const override;
    QStringList solutionFormula() const override { return m_design.notation; }

private:
    const EquationDesign &m_design;
    std::vector<QLabel *> m_roots;
};

}  // namespace solve
