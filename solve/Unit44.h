// Geometric progression.
#pragma once

#include "progressionscreen.h"

class QLineEdit;

class TForm44 : public progressions::ProgressionScreen
{
    Q_OBJECT
public:
    explicit TForm44(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label5 = control<QLabel>("Label5");
    QLabel *Label8 = control<QLabel>("Label8");
    QLabel *Label13 = control<QLabel>("Label13");
    QLabel *Label14 = control<QLabel>("Label14");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");
    QLineEdit *Edit5 = control<QLineEdit>("Edit5");
};

extern TForm44 *Form44;
