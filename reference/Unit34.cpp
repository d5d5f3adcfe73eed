/*
 * Builds Form34 as a LookupScreen given "lakes" and the context.
 */
#include "Unit34.h"

TForm34 *Form34 = nullptr;

TForm34::TForm34(const calc::Context &context) : LookupScreen("lakes", context)
{
    setObjectName(QStringLiteral("Form34"));
}
