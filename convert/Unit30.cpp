#include "Unit30.h"

TForm30 *Form30 = nullptr;

TForm30::TForm30(const calc::Context &context) : ConversionScreen("liquid-volume", context)
{
    setObjectName(QStringLiteral("Form30"));
}
