#include "Unit23.h"

TForm23 *Form23 = nullptr;

TForm23::TForm23(const calc::Context &context) : ConversionScreen("power", context)
{
    setObjectName(QStringLiteral("Form23"));
}
