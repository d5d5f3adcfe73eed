// Rectangle.
#pragma once

#include "areascreen.h"

class TForm3 : public area::AreaScreen
{
    Q_OBJECT
public:
    explicit TForm3(const calc::Context &context = calc::Context::standard());

    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label8 = control<QLabel>("Label8");
    QLabel *Label9 = control<QLabel>("Label9");
    QLabel *Label10 = control<QLabel>("Label10");
    QComboBox *RzComboBox3 = control<QComboBox>("RzComboBox3");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");
    QLineEdit *Edit3 = control<QLineEdit>("Edit3");

public slots:
    void RzComboBox3Change();
};

extern TForm3 *Form3;
