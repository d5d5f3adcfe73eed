#include "Unit5.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5(const calc::Context &context) : AreaScreen("triangle", context)
{
    connect(RzComboBox3, &QComboBox::currentTextChanged, this, &TForm5::RzComboBox3Change);
}

void TForm5::RzComboBox3Change() { showMode(); }
