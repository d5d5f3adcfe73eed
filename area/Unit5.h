// Triangle.
#pragma once

#include "areascreen.h"

class TForm5 : public area::AreaScreen
{
    Q_OBJECT
public:
    explicit TForm5(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label5 = control<QLabel>("Label5");
    QLabel *Label8 = control<QLabel>("Label8");
    QLabel *Label9 = control<QLabel>("Label9");
    QComboBox *RzComboBox3 = control<QComboBox>("RzComboBox3");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");
    QLineEdit *Edit3 = control<QLineEdit>("Edit3");

public slots:
    void RzComboBox3Change();
};

extern TForm5 *Form5;
