#include "Unit6.h"

TForm6 *Form6 = nullptr;

TForm6::TForm6(const calc::Context &context) : AreaScreen("circle", context)
{
    connect(RzComboBox3, &QComboBox::currentTextChanged, this, &TForm6::RzComboBox3Change);
}

void TForm6::RzComboBox3Change() { showMode(); }
