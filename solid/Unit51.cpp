#include "Unit51.h"

TForm51 *Form51 = nullptr;

TForm51::TForm51(const calc::Context &context) : SolidScreen("prism", context) {}
