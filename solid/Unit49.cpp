#include "Unit49.h"

TForm49 *Form49 = nullptr;

TForm49::TForm49(const calc::Context &context) : SolidScreen("pyramid", context) {}
