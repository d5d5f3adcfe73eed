// Sphere.
#pragma once

#include "solidscreen.h"

class TForm47 : public solid::SolidScreen
{
    Q_OBJECT
public:
    explicit TForm47(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label6 = control<QLabel>("Label6");
    QLabel *Label7 = control<QLabel>("Label7");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");
    QTimer *Timer1 = control<QTimer>("Timer1");
};

extern TForm47 *Form47;
