#include "Unit28.h"

TForm28 *Form28 = nullptr;

TForm28::TForm28(const calc::Context &context) : ConversionScreen("area", context)
{
    setObjectName(QStringLiteral("Form28"));
}
