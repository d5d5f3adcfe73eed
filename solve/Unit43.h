// Arithmetic progression.
#pragma once

#include "progressionscreen.h"

class QLineEdit;

class TForm43 : public progressions::ProgressionScreen
{
    Q_OBJECT
public:
    explicit TForm43(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label5 = control<QLabel>("Label5");
    QLabel *Label8 = control<QLabel>("Label8");
    QLabel *Label9 = control<QLabel>("Label9");
    QLabel *Label10 = control<QLabel>("Label10");
    QLabel *Label13 = control<QLabel>("Label13");
    QLabel *Label14 = control<QLabel>("Label14");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");
    QLineEdit *Edit3 = control<QLineEdit>("Edit3");
    QLineEdit *Edit4 = control<QLineEdit>("Edit4");
    QLineEdit *Edit5 = control<QLineEdit>("Edit5");
    QLineEdit *Edit6 = control<QLineEdit>("Edit6");
    QLineEdit *Edit7 = control<QLineEdit>("Edit7");
};

extern TForm43 *Form43;
