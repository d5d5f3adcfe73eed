#include "Unit45.h"

TForm45 *Form45 = nullptr;

TForm45::TForm45(const calc::Context &context) : SolidScreen("cylinder", context) {}
