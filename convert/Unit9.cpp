#include "Unit9.h"

TForm9 *Form9 = nullptr;

TForm9::TForm9(const calc::Context &context) : ConversionScreen("temperature", context)
{
    setObjectName(QStringLiteral("Form9"));
}
