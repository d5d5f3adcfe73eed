// The progression screen: builds a progression's window (the mode list
// "Вычислить:", the legend, the screen's own captions and fields, the
// rounding row, "Решить" and the answer line), shows the fields of the
// chosen mode and hands a click to `progressions::click`. No Enter item, no
// answer hint, no "NAN" watch.
#pragma once

#include "progressionlayouts.h"
#include "progressions.h"
#include "screen.h"

#include <QLineEdit>

#include <vector>

class QPushButton;

namespace progressions {

class ProgressionScreen : public calc::Screen
{
    Q_OBJECT
public:
    calc::TImage *Image1 = background();
    QLabel *Label1 = nullptr;
    QComboBox *RzComboBox1 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label6 = nullptr;
    QComboBox *RzComboBox3 = nullptr;
    QLabel *Label7 = nullptr;
    QPushButton *Button1 = nullptr;
    calc::TAnswerLabel *Label4 = nullptr;

    const progressions::Screen &record() const { return m_record; }

public slots:
    // Shows and hides the captions and fields of the chosen mode.
    void RzComboBox1Change();
    // Computes the chosen quantity.
    void Button1Click();

protected:
    // The screen of the progression whose record and layout are registered under `name`.
    ProgressionScreen(const char *name, const calc::Context &context);

    QStringList solutionFormula() const override;

private:
    const progressions::Screen &m_record;
};

}  // namespace progressions
