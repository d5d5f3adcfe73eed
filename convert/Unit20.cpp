#include "Unit20.h"

TForm20 *Form20 = nullptr;

TForm20::TForm20(const calc::Context &context) : ConversionScreen("speed", context)
{
    setObjectName(QStringLiteral("Form20"));
}
