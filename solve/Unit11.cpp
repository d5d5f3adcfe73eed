/*
 * Quadratic-equation screen, built wholly by EquationScreen from "quadratic".
 */
#include "Unit11.h"

TForm11 *Form11 = nullptr;

TForm11::TForm11(const calc::Context &context) : EquationScreen("quadratic", context) {}
