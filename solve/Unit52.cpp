#include "Unit52.h"

TForm52 *Form52 = nullptr;

TForm52::TForm52(const calc::Context &context) : EquationScreen("biquadratic", context) {}
