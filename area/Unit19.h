// Semicircle: by the radius or by the whole diameter, with its drawing.
#pragma once

#include "areascreen.h"

class TForm19 : public area::AreaScreen
{
    Q_OBJECT
public:
    explicit TForm19(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label8 = control<QLabel>("Label8");
    QComboBox *RzComboBox3 = control<QComboBox>("RzComboBox3");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");

public slots:
    void RzComboBox3Change();
};

extern TForm19 *Form19;
