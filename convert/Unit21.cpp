#include "Unit21.h"

TForm21 *Form21 = nullptr;

TForm21::TForm21(const calc::Context &context) : ConversionScreen("pressure", context)
{
    setObjectName(QStringLiteral("Form21"));
}
