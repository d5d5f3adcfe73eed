#include "Unit47.h"

TForm47 *Form47 = nullptr;

TForm47::TForm47(const calc::Context &context) : SolidScreen("sphere", context) {}
