#include "Unit48.h"

TForm48 *Form48 = nullptr;

TForm48::TForm48(const calc::Context &context) : SolidScreen("truncated-cone", context) {}
