#include "Unit42.h"

TForm42 *Form42 = nullptr;

TForm42::TForm42(const calc::Context &context) : ConversionScreen("energy", context)
{
    setObjectName(QStringLiteral("Form42"));
}
