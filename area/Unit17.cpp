#include "Unit17.h"

#include "drawings.h"

TForm17 *Form17 = nullptr;

TForm17::TForm17(const calc::Context &context) : AreaScreen("ellipse", context, area::ellipseDrawing) {}
