// Trapezoid, with its drawing.
#pragma once

#include "areascreen.h"

class TForm14 : public area::AreaScreen
{
    Q_OBJECT
public:
    explicit TForm14(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label5 = control<QLabel>("Label5");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");
    QLineEdit *Edit3 = control<QLineEdit>("Edit3");
};

extern TForm14 *Form14;
