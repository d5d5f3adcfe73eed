#include "Unit3.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(const calc::Context &context) : AreaScreen("rectangle", context)
{
    connect(RzComboBox3, &QComboBox::currentTextChanged, this, &TForm3::RzComboBox3Change);
}

void TForm3::RzComboBox3Change() { showMode(); }
