// Cone.
#pragma once

#include "solidscreen.h"

class TForm46 : public solid::SolidScreen
{
    Q_OBJECT
public:
    explicit TForm46(const calc::Context &context = calc::Context::standard());

    QLabel *Label2 = control<QLabel>("Label2");
    QLabel *Label3 = control<QLabel>("Label3");
    QLabel *Label6 = control<QLabel>("Label6");
    QLabel *Label7 = control<QLabel>("Label7");
    QLineEdit *Edit1 = control<QLineEdit>("Edit1");
    QLineEdit *Edit2 = control<QLineEdit>("Edit2");
    QTimer *Timer2 = control<QTimer>("Timer2");

public slots:
    // The vertical TrackBar3 is handled by TrackBar1Change, TrackBar1 by
    // TrackBa1Change; all of them redraw.
    void TrackBa1Change();
    void Timer2Timer();
};

extern TForm46 *Form46;
