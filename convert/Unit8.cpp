#include "Unit8.h"

TForm8 *Form8 = nullptr;

TForm8::TForm8(const calc::Context &context) : ConversionScreen("length", context)
{
    setObjectName(QStringLiteral("Form8"));
}
