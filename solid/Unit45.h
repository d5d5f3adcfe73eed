// Cylinder.
#pragma once

#include "solidscreen.h"

class TForm45 : public solid::SolidScreen
{
    Q_OBJECT
public:
    explicit TForm45(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label6 = control<QLabel>("Label6");
    QLabel *Label7 = control<QLabel>("Label7");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");
    QTimer *Timer1 = control<QTimer>("Timer1");
};

extern TForm45 *Form45;
