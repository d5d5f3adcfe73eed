// The screens of start-up, and how they are wired together: the main
// window's items open what the screen table says, its first showing loads
// the settings and its closing saves them.
#include "screens.h"

#include "Unit1.h"
#include "Unit24.h"
#include "Unit25.h"
#include "settingsbinding.h"
#include "solutionform.h"

#include <QDialog>

namespace {

bool g_saved = true;

}  // namespace

bool screens::lastSaveSucceeded() { return g_saved; }

void createScreens(const calc::Context &context)
{
    using namespace screens;
    setContext(context);
    // F1 on every window: the worked solution, or the window's help.
    TSolutionForm::install();
    for (const Row &row : table())
        if (row.atStart)
            screen(row);

    for (const Row &row : table())
        if (row.item)
            Form1->item(QLatin1String(row.item))->setEnabled(true);
    QObject::connect(Form1, &TForm1::itemClicked, Form1, &openItem);

    // The greeting of the first run.
    const auto welcome = [] { static_cast<QDialog *>(screen(*rowOf(TForm25::staticMetaObject)))->exec(); };
    QObject::connect(Form1, &TForm1::firstShown, Form1,
                     [&context, welcome] { loadWindowSettings(*Form1, *Form24, context, welcome); });
    QObject::connect(Form1, &TForm1::closing, Form1,
                     [&context] { g_saved = saveWindowSettings(*Form1, *Form24, context); });
    QObject::connect(Form24, &TForm24::placementChosen, Form1, &TForm1::place);
}

void destroyScreens()
{
    const auto &rows = screens::table();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (row->instance())
            row->destroy();
}
