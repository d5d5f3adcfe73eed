#include "Unit41.h"

TForm41 *Form41 = nullptr;

TForm41::TForm41(const calc::Context &context) : ConversionScreen("angle", context)
{
    setObjectName(QStringLiteral("Form41"));
}
