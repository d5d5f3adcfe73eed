/*
 * Builds Form33 as a LookupScreen given "mountains" and the context.
 */
#include "Unit33.h"

TForm33 *Form33 = nullptr;

TForm33::TForm33(const calc::Context &context) : LookupScreen("mountains", context)
{
    setObjectName(QStringLiteral("Form33"));
}
