// The frame of the conversion screens: the value field, the from- and
// to-lists, the rounding list (or the hidden digits label), "Перевести" and
// the answer line, laid out alike on every screen. A click hands the
// controls' texts to the conversion engine with the screen's record.
// Ctrl+R, or the command in the value field's and the lists' context menus,
// swaps the two units and converts again.
#pragma once

#include "conversion.h"
#include "screen.h"

#include <vector>

class QPushButton;

namespace convert {

class ConversionScreen : public calc::Screen
{
    Q_OBJECT
public:
    calc::TImage *Image1 = background();
    QLabel *Label1 = nullptr;  // "Перевести"
    QLabel *Label2 = nullptr;  // the heading
    QLabel *Label3 = nullptr;  // "в"
    QLabel *Label5 = nullptr;  // hidden digits "1" of the general format
    QLabel *Label6 = nullptr;  // "Округлить до:"
    QLabel *Label7 = nullptr;  // "нулей после запятой"
    QLineEdit *Edit1 = nullptr;
    QComboBox *RzComboBox1 = nullptr;  // from
    QComboBox *RzComboBox2 = nullptr;  // to
    QComboBox *RzComboBox3 = nullptr;  // rounding digits
    QPushButton *Button1 = nullptr;
    calc::TAnswerLabel *Label4 = nullptr;
    // "Поменять единицы местами (Ctrl+R)": Ctrl+R anywhere in the screen,
    // and the item of the value field's and the lists' context menus.
    QAction *SwapUnits1 = nullptr;

    const Quantity &quantity() const { return m_quantity; }
    QWidget *control(Control control) const;

public slots:
    void Button1Click();
    // Exchanges the from- and to-units, then converts as "Перевести" does.
    void SwapUnits1Click();

protected:
    QString solutionTitle() const override { return m_quantity.heading; }
    QStringList solutionFormula() const override;

protected:
    // The screen of the quantity and layout registered under `name`: with a
    // rounding list when the record's number format is fixed, with the hidden
    // digits label instead when it is general.
    ConversionScreen(const char *name, const calc::Context &context);

    // The hidden Enter item when the screen names it other than "jkujk1".
    QAction *m_enterItem = nullptr;

private:
    const Quantity &m_quantity;
};

}  // namespace convert
