#include "Unit19.h"

#include "drawings.h"

TForm19 *Form19 = nullptr;

TForm19::TForm19(const calc::Context &context) : AreaScreen("semicircle", context, area::semicircleDrawing)
{
    connect(RzComboBox3, &QComboBox::currentTextChanged, this, &TForm19::RzComboBox3Change);
}

void TForm19::RzComboBox3Change() { showMode(); }
