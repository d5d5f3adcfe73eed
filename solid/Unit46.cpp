#include "Unit46.h"

#include <QPushButton>
#include <QTimer>

TForm46 *Form46 = nullptr;

TForm46::TForm46(const calc::Context &context) : SolidScreen("cone", context)
{
    connect(TrackBar3, &QSlider::valueChanged, this, &TForm46::TrackBar1Change);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm46::TrackBa1Change);
    connect(TrackBar2, &QSlider::valueChanged, this, &TForm46::TrackBar2Change);
    connect(Timer2, &QTimer::timeout, this, &TForm46::Timer2Timer);
}

void TForm46::TrackBa1Change() { Button3->click(); }

void TForm46::Timer2Timer() { Button3Click(); }
