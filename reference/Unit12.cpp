/*
 * Builds Form12 as a LookupScreen given "densities" and the context.
 */
#include "Unit12.h"

TForm12 *Form12 = nullptr;

TForm12::TForm12(const calc::Context &context) : LookupScreen("densities", context)
{
    setObjectName(QStringLiteral("Form12"));
}
