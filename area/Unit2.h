// Square.
#pragma once

#include "areascreen.h"

class TForm2 : public area::AreaScreen
{
    Q_OBJECT
public:
    explicit TForm2(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label5 = control<QLabel>("Label5");
    QComboBox *RzComboBox1 = control<QComboBox>("RzComboBox1");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");

public slots:
    void RzComboBox1Change();
};

extern TForm2 *Form2;
