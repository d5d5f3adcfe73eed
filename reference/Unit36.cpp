/*
 * Builds Form36 as a LookupScreen given "planets" and the context.
 */
#include "Unit36.h"

TForm36 *Form36 = nullptr;

TForm36::TForm36(const calc::Context &context) : LookupScreen("planets", context)
{
    setObjectName(QStringLiteral("Form36"));
}
