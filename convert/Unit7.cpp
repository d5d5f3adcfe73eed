#include "Unit7.h"

TForm7 *Form7 = nullptr;

TForm7::TForm7(const calc::Context &context) : ConversionScreen("mass", context)
{
    setObjectName(QStringLiteral("Form7"));
}
