#include "Unit22.h"

TForm22 *Form22 = nullptr;

TForm22::TForm22(const calc::Context &context) : ConversionScreen("force", context)
{
    setObjectName(QStringLiteral("Form22"));
}
