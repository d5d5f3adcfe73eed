/*
 * Builds Form35 as a LookupScreen given "rivers" and the context.
 */
#include "Unit35.h"

TForm35 *Form35 = nullptr;

TForm35::TForm35(const calc::Context &context) : LookupScreen("rivers", context)
{
    setObjectName(QStringLiteral("Form35"));
}
