#include "Unit2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(const calc::Context &context) : AreaScreen("square", context)
{
    connect(RzComboBox1, &QComboBox::currentTextChanged, this, &TForm2::RzComboBox1Change);
}

void TForm2::RzComboBox1Change() { showMode(); }
