#include "Unit16.h"

#include "drawings.h"

TForm16 *Form16 = nullptr;

TForm16::TForm16(const calc::Context &context) : AreaScreen("regular-polygon", context, area::polygonDrawing)
{
    connect(RzComboBox3, &QComboBox::currentTextChanged, this, &TForm16::RzComboBox3Change);
}

void TForm16::RzComboBox3Change() { showMode(); }
