// Parallelogram.
#pragma once

#include "areascreen.h"

class TForm4 : public area::AreaScreen
{
    Q_OBJECT
public:
    explicit TForm4(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label5 = control<QLabel>("Label5");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");
};

extern TForm4 *Form4;
