#include "Unit50.h"

TForm50 *Form50 = nullptr;

TForm50::TForm50(const calc::Context &context) : SolidScreen("truncated-pyramid", context) {}
