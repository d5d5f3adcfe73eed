#include "Unit18.h"

#include <QAction>

TForm18 *Form18 = nullptr;

TForm18::TForm18(const calc::Context &context) : ConversionScreen("information", context)
{
    setObjectName(QStringLiteral("Form18"));
    // This screen's Enter item has a name and handler of its own.
    MenuItem2 = m_enterItem;
    connect(MenuItem2, &QAction::triggered, this, &TForm18::MenuItem2Click);
}

void TForm18::MenuItem2Click() { jkujk1Click(); }
