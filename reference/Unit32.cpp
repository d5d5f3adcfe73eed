/*
 * Builds Form32 as a LookupScreen given "speeds" and the context.
 */
#include "Unit32.h"

TForm32 *Form32 = nullptr;

TForm32::TForm32(const calc::Context &context) : LookupScreen("speeds", context)
{
    setObjectName(QStringLiteral("Form32"));
}
