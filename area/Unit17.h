// Ellipse, with its drawing.
#pragma once

#include "areascreen.h"

class TForm17 : public area::AreaScreen
{
    Q_OBJECT
public:
    explicit TForm17(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label8 = control<QLabel>("Label8");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");
};

extern TForm17 *Form17;
