#include "Unit4.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(const calc::Context &context) : AreaScreen("parallelogram", context) {}
