#include "Unit43.h"

#include "access.h"

TForm43 *Form43 = nullptr;

TForm43::TForm43(const calc::Context &context) : ProgressionScreen("arithmetic", context)
{
    // The second number and its index share the captions of the first.
    calc::setSpokenName(Edit3, QStringLiteral("Второе число прогрессии"));
    calc::setSpokenName(Edit4, QStringLiteral("Индекс второго числа"));
}
