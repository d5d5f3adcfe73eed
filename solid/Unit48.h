// Truncated cone.
#pragma once

#include "solidscreen.h"

class TForm48 : public solid::SolidScreen
{
    Q_OBJECT
public:
    explicit TForm48(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label5 = control<QLabel>("Label5");
    QLabel *Label7 = control<QLabel>("Label7");
    QLabel *Label8 = control<QLabel>("Label8");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");
    QLineEdit *Edit3 = control<QLineEdit>("Edit3");
    QTimer *Timer1 = control<QTimer>("Timer1");
};

extern TForm48 *Form48;
