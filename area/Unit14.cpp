#include "Unit14.h"

#include "drawings.h"

TForm14 *Form14 = nullptr;

TForm14::TForm14(const calc::Context &context) : AreaScreen("trapezoid", context, area::trapezoidDrawing) {}
