#include "Unit29.h"

TForm29 *Form29 = nullptr;

TForm29::TForm29(const calc::Context &context) : ConversionScreen("solid-volume", context)
{
    setObjectName(QStringLiteral("Form29"));
}
