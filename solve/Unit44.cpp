#include "Unit44.h"

TForm44 *Form44 = nullptr;

TForm44::TForm44(const calc::Context &context) : ProgressionScreen("geometric", context) {}
