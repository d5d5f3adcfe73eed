// The worked-solution window through the program's own windows: F1 opens it
// for the screen that has the focus, it follows the screen's computations,
// moves to another screen on F1 there, closes on Escape with the focus back
// on the screen, copies its whole text, and the menus offer it.
#include "Unit1.h"
#include "screen.h"
#include "screens.h"
#include "solutionform.h"
#include "support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Walks the screens table and returns the widget of the first screen row whose class name matches.
// qFatal ends the whole run when no row matches, so a misspelt class name in test data stops the
// suite instead of yielding a null window.
QWidget *screenOf(const QString &className)
{
    // Only rows for which isScreen() holds are compared, so a class name that is in the table but
    // not a screen also ends in qFatal.
    for (const screens::Row &row : screens::table())
        if (row.isScreen() && className == QLatin1String(row.className))
            return screens::screen(row);
    qFatal("no screen %s", qPrintable(className));
}

// Every test reaches the solution window through this single instance accessor, which is why
// cleanup closes it after each test.
TSolutionForm *form() { return TSolutionForm::instance(); }
// Plain text, so line breaks compare as '\n' and formatting is ignored.
QString text() { return form()->SolutionText->toPlainText(); }

// F1 where the screen's first field, or the screen itself, has the focus.
void pressHelp(QWidget *window)
{
    // The key goes to the widget that would receive it for real. When nothing inside the window
    // has focus yet, the window itself gets F1, so the handler must answer on either.
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_F1);
}

}  // namespace

// Drives the real screens, which are created once for the whole run. Each test shows a screen,
// types or clicks, then presses F1 or uses a menu, and inspects the one shared solution window.
class TestSolutionForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void everyWindowAnswers_data();
    void everyWindowAnswers();
    void opensOnEveryKind_data();
    void opensOnEveryKind();
    void examples_data();
    void examples();
    void failureNamesTheField();
    void followsAndSwitches();
    void escapeGivesTheFocusBack();
    void copiesEverything();
    void menusOfferIt();

private:
    // Handed to createScreens. Tests read its recorded list to learn whether a computation
    // reported a problem: it stays empty after a good click and gains one entry after bad input.
    support::RecordingContext m_context;
    // A scratch directory, so settings written during the run land in a throwaway file. The
    // directory is removed when the test object goes away.
    QTemporaryDir m_settings;
};

void TestSolutionForm::initTestCase()
{
    // An invalid directory would leave settingsFile pointing nowhere, so the run stops before any
    // screen is created.
    QVERIFY(m_settings.isValid());
    m_context.settingsFile = m_settings.filePath(QStringLiteral("kalkort.conf"));
    // The welcome step becomes a no-op, so nothing extra appears while the screens are being
    // built.
    m_context.presentWelcome = [] {};
    // This must come after the context is filled in, because the screens are built from it.
    createScreens(m_context);
}

// Pairs with createScreens in initTestCase.
void TestSolutionForm::cleanupTestCase() { destroyScreens(); }

void TestSolutionForm::cleanup()
{
    // Closing the window first keeps a window opened by one test, with its screen and text, from
    // leaking into the next test.
    form()->close();
    // Every screen that exists is hidden except the main window Form1, so the next showActive
    // starts from a known set of visible windows. Rows with no instance yet are skipped.
    for (const screens::Row &row : screens::table())
        if (row.isScreen() && row.instance() && row.instance() != Form1)
            row.instance()->hide();
    // Clearing here lets the examples and failureNamesTheField tests count only what their own
    // click recorded.
    m_context.recorded.clear();
}

// Every window of the table: a computing screen gives its worked solution,
// the others their help.
void TestSolutionForm::everyWindowAnswers_data()
{
    QTest::addColumn<QString>("screen");
    // One data row per screen row, named after its class name, so a failure names the screen.
    for (const screens::Row &row : screens::table())
        if (row.isScreen())
            QTest::newRow(row.className) << QString::fromLatin1(row.className);
}

void TestSolutionForm::everyWindowAnswers()
{
    QFETCH(QString, screen);
    // Screens that compute nothing. F1 on them gives help captioned "Справка"; every other screen
    // gets a worked solution captioned "Ход решения".
    const QStringList helpOnly = {"TForm1",  "TForm10", "TForm12", "TForm24", "TForm25", "TForm32", "TForm33",
                                  "TForm34", "TForm35", "TForm36", "TForm38", "TForm39", "TForm53"};
    QWidget *window = screenOf(screen);
    QVERIFY(support::showActive(window));
    pressHelp(window);
    // QTRY_ polls through the event loop, since the window may open only after the key press is
    // processed.
    QTRY_COMPARE(form()->screen(), window);
    const QString kind = helpOnly.contains(screen) ? QStringLiteral("Справка") : QStringLiteral("Ход решения");
    QCOMPARE(form()->windowTitle(), kind + QStringLiteral(" — ") + window->windowTitle());
    // The text is split on '\n', so index 0 is the title and index 1 the formula or the help body.
    const QStringList lines = text().split(u'\n');
    // A title, then the formula and the prompt, or the help.
    QVERIFY2(lines.size() >= 2 && !lines[1].isEmpty(), qPrintable(text()));
    // Nothing has been computed in this test, so a computing screen's text must still end with the
    // prompt to enter values.
    if (kind == u"Ход решения")
        QCOMPARE(lines.back(), QStringLiteral("Введите значения и нажмите «Рассчитать»."));
    form()->close();
}

// One screen of each kind: the window's caption, and its first lines
// before any computation (the title and the formula, then the prompt), or
// the help of a screen that computes nothing.
// clang-format off
void TestSolutionForm::opensOnEveryKind_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("start");

    // Each start is the title, one or more formula lines, then the prompt, joined with '\n'. The
    // equation and system rows have two or three formula lines.
    QTest::newRow("area") << "TForm2" << "Ход решения — Квадрат"
        << "Площадь квадрата\nS = a²\nВведите значения и нажмите «Рассчитать».";
    QTest::newRow("conversion") << "TForm7" << "Ход решения — Меры массы"
        << "Перевод единиц масс\n1 Килограмм = 1 Килограмм\nВведите значения и нажмите «Рассчитать».";
    QTest::newRow("solid") << "TForm45" << "Ход решения — Цилиндр"
        << "Объём цилиндра\nV = π·r²·h\nВведите значения и нажмите «Рассчитать».";
    QTest::newRow("equation") << "TForm52" << "Ход решения — Биквадоатное уравнение"
        << "Биквадратное уравнение\na·X⁴ + b·X² + c = 0\nt = X²: a·t² + b·t + c = 0\n"
           "Введите значения и нажмите «Рассчитать».";
    QTest::newRow("system") << "TForm13" << "Ход решения — Система двух линейных уравнений"
        << "Система двух линейных уравнений\na1·X + b1·Y = c1\na2·X + b2·Y = c2\n"
           "Введите значения и нажмите «Рассчитать».";
    QTest::newRow("progression") << "TForm43" << "Ход решения — Арифметическая прогрессия"
        << "Арифметическая прогрессия\nd = (aj − ai) / (j − i)\nВведите значения и нажмите «Рассчитать».";
    // Help rows give only an opening prefix, because the check is startsWith and the rest of the
    // help text is not compared.
    QTest::newRow("lookup") << "TForm12" << "Справка — Плотность веществ" << "Плотность веществ\nСправочная таблица: ";
    QTest::newRow("constants") << "TForm38" << "Справка — Основные константы" << "Основные константы (постоянные) всего:64\nОсновные физические константы";
    QTest::newRow("main window") << "TForm1" << "Справка — Калькорт 1.6.1 Pro" << "Калькорт 1.6.1 Pro\nОткройте группу";
    QTest::newRow("settings") << "TForm24" << "Справка — Настройки" << "Настройки\nЗдесь выбирается вид программы";
}
// clang-format on

void TestSolutionForm::opensOnEveryKind()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, start);
    QWidget *window = screenOf(screen);
    QVERIFY(support::showActive(window));
    pressHelp(window);
    QTRY_VERIFY(form()->isVisible());
    // This needs no waiting, because the visibility check above already waited for the window to
    // open.
    QCOMPARE(form()->screen(), window);
    // "Ход решения — " or "Справка — " and the screen's own caption.
    QCOMPARE(form()->windowTitle(),
             caption.section(QStringLiteral(" — "), 0, 0) + QStringLiteral(" — ") + window->windowTitle());
    // Everything after the first " — " in the row's caption must begin the screen's own title. A
    // row may therefore give just the start of a long title, while the caption comparison above
    // checks the full one.
    QVERIFY(window->windowTitle().startsWith(caption.section(QStringLiteral(" — "), 1)));
    // QVERIFY2 prints the whole text when it fails, so a mismatch can be read directly from the
    // log.
    QVERIFY2(text().startsWith(start), qPrintable(text()));
    // The accessible name is "Ход решения" even on rows where the window shows help.
    QCOMPARE(form()->SolutionText->accessibleName(), QStringLiteral("Ход решения"));
    QVERIFY(form()->SolutionText->isReadOnly());
    // Beside its screen: the screen's answer line is not covered.
    QVERIFY(!form()->frameGeometry().intersects(window->frameGeometry()));
}

// The examples, exactly, as the window shows them after a computation.
// clang-format off
void TestSolutionForm::examples_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("chosen");  // list=item, or empty
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");

    // Each typed entry is "objectName=text". The chosen item is set after typing, and the named
    // button is clicked before F1, so the expected text is the solution after the computation.
    QTest::newRow("quadratic equation") << "TForm11"
        << QStringList{"Edit1=1", "Edit2=-3", "Edit3=2", "RzComboBox2=0"} << "" << "Button2"
        << "Квадратное уравнение\n"
           "a·X² + b·X + c = 0\n"
           "D = b² − 4·a·c = (−3)² − 4·1·2 = 1\n"
           "D > 0: два корня.\n"
           "X1 = (−b − √D) / (2·a) = (3 − 1) / (2·1) = 1\n"
           "X2 = (−b + √D) / (2·a) = (3 + 1) / (2·1) = 2\n"
           "D= 1\n"
           "X1= 1\n"
           "X2= 2";
    QTest::newRow("triangle by side and height") << "TForm5"
        << QStringList{"Edit1=5", "Edit2=4", "RzComboBox2=2"} << "" << "Button2"
        << "Площадь треугольника\nS = a·h / 2\nS = 5·4 / 2 = 10\nОтвет: 10,00";
    QTest::newRow("mass") << "TForm7" << QStringList{"Edit1=5", "RzComboBox3=3"}
        << "RzComboBox2=Грамм" << "Button1"
        << "Перевод единиц масс\n1 Килограмм = 1000 Грамм\n5·1000 = 5000\nОтвет: 5000,000  Грамм";
    // The window lists the general formula of all four operations, then the worked sum, the result
    // 21/98 and a note: its GCD with 98 is 7, so it reduces to 3/14.
    QTest::newRow("fractions") << "TForm40" << QStringList{"Edit1=1", "Edit2=7", "Edit3=1", "Edit4=14"} << ""
        << "Button1"
        << "Операции с дробями\n"
           "a/b + c/d = (a·d + c·b) / (b·d)\na/b − c/d = (a·d − c·b) / (b·d)\na/b · c/d = (a·c) / (b·d)\n"
           "a/b / c/d = (a·d) / (b·c)\n"
           "1/7 + 1/14 = (1·14 + 1·7) / (7·14) = 21/98\n"
           "21/98\n"
           "Дробь можно сократить ещё: 21/98 = 3/14 (НОД = 7).";
}
// clang-format on

void TestSolutionForm::examples()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    QWidget *window = screenOf(screen);
    QVERIFY(support::showActive(window));
    // section(u'=', 0, 0) gives the control name and section(u'=', 1) gives everything after the
    // first '='.
    for (const QString &entry : typed)
        support::typeInto(window, entry.section(u'=', 0, 0), entry.section(u'=', 1));
    // An empty chosen column means the row selects no list item.
    if (!chosen.isEmpty())
        QVERIFY(
            support::choose(support::control<QComboBox>(window, chosen.section(u'=', 0, 0)), chosen.section(u'=', 1)));
    // The click comes before F1, so the window opens on the computed solution rather than on the
    // prompt.
    support::control<QPushButton>(window, button)->click();
    // An empty record means the computation reported nothing; otherwise the expected worked text
    // would not be shown.
    QCOMPARE(m_context.recorded, QStringList());
    // The focus is moved to a known field, so pressHelp sends F1 to that field rather than to
    // whatever had the focus after the click.
    support::control<QLineEdit>(window, QStringLiteral("Edit1"))->setFocus();
    pressHelp(window);
    QTRY_VERIFY(form()->isVisible());
    QCOMPARE(text(), expected);
}

void TestSolutionForm::failureNamesTheField()
{
    QWidget *window = screenOf(QStringLiteral("TForm2"));
    QVERIFY(support::showActive(window));
    // "abc" is not a number, so the click records a report and the solution ends with a line
    // naming the field by its caption instead of a substitution.
    support::typeInto(window, QStringLiteral("Edit1"), QStringLiteral("abc"));
    support::control<QPushButton>(window, QStringLiteral("Button2"))->click();
    // Exactly one entry, because the one bad value is reported once.
    QCOMPARE(m_context.recorded.size(), 1);
    pressHelp(window);
    QTRY_VERIFY(form()->isVisible());
    QCOMPARE(text(), QStringLiteral("Площадь квадрата\nS = a²\nРазмер стороны: «abc» — не число."));
}

// Open, the window follows each new computation of its screen, and F1 on
// another screen takes it there.
void TestSolutionForm::followsAndSwitches()
{
    QWidget *square = screenOf(QStringLiteral("TForm2"));
    QVERIFY(support::showActive(square));
    support::typeInto(square, QStringLiteral("Edit1"), QStringLiteral("3"));
    // The square is computed before F1, so the window opens already showing the substitution 3² =
    // 9.
    support::control<QPushButton>(square, QStringLiteral("Button2"))->click();
    pressHelp(square);
    QTRY_VERIFY(form()->isVisible());
    QVERIFY2(text().contains(QStringLiteral("S = 3² = 9")), qPrintable(text()));

    // Enter on the screen computes again; the open window follows.
    QVERIFY(support::showActive(square));
    support::typeInto(square, QStringLiteral("Edit1"), QStringLiteral("4"));
    // Return in the field computes again without a click. The text is polled until it shows the
    // new value, 4² = 16.
    QTest::keyClick(support::control<QLineEdit>(square, QStringLiteral("Edit1")), Qt::Key_Return);
    QTRY_VERIFY2(text().contains(QStringLiteral("S = 4² = 16")), qPrintable(text()));

    QWidget *cylinder = screenOf(QStringLiteral("TForm45"));
    QVERIFY(support::showActive(cylinder));
    pressHelp(cylinder);
    // F1 on the cylinder moves the same window to the cylinder; the form's screen becomes the
    // cylinder.
    QTRY_COMPARE(form()->screen(), cylinder);
    QCOMPARE(form()->windowTitle(), QStringLiteral("Ход решения — Цилиндр"));
    // The square computing again no longer changes it.
    support::typeInto(square, QStringLiteral("Edit1"), QStringLiteral("5"));
    support::control<QPushButton>(square, QStringLiteral("Button2"))->click();
    QVERIFY(text().startsWith(QStringLiteral("Объём цилиндра")));
}

void TestSolutionForm::escapeGivesTheFocusBack()
{
    QWidget *window = screenOf(QStringLiteral("TForm7"));
    QVERIFY(support::showActive(window));
    pressHelp(window);
    // The test waits until the form is the active window, so the Escape press is handled by it.
    QTRY_VERIFY(form()->isActiveWindow());
    // Escape is sent to the text browser, the child that has the focus, so the window must react
    // to the key from its content.
    QTest::keyClick(form()->SolutionText, Qt::Key_Escape);
    QTRY_VERIFY(!form()->isVisible());
    // The activation passes back through the event loop, so this is polled.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QVERIFY(window->isVisible());
}

void TestSolutionForm::copiesEverything()
{
    QWidget *window = screenOf(QStringLiteral("TForm11"));
    QVERIFY(support::showActive(window));
    pressHelp(window);
    QTRY_VERIFY(form()->isVisible());
    // A known different text is put on the clipboard first, so a copy that did nothing fails the
    // comparison.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    QCOMPARE(form()->CopyButton->text(), QStringLiteral("Копировать всё"));
    form()->CopyButton->click();
    // The clipboard must equal the whole plain text. The formula check confirms it is the
    // quadratic screen's text and not an empty one.
    QCOMPARE(QApplication::clipboard()->text(), text());
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("a·X² + b·X + c = 0")));
}

// The answer line's menu and a field's menu offer "Ход решения (F1)", which
// opens the window for the screen.
void TestSolutionForm::menusOfferIt()
{
    QWidget *window = screenOf(QStringLiteral("TForm17"));
    QVERIFY(support::showActive(window));
    auto *line = support::control<QLabel>(window, QStringLiteral("Label4"));
    // The signal is emitted directly, without a mouse click, and the label's menu is then looked
    // up as a child of the label.
    emit line->customContextMenuRequested(QPoint(2, 2));
    auto *menu = line->findChild<QMenu *>();
    QVERIFY(menu);
    QStringList items;
    for (QAction *action : menu->actions())
        items << action->text();
    // Exactly these two items in this order, which is why the last action is the one triggered.
    QCOMPARE(items, (QStringList{"Копировать ответ", "Ход решения (F1)"}));
    menu->hide();
    // The action is triggered only after the menu is hidden.
    menu->actions().back()->trigger();
    QTRY_COMPARE(form()->screen(), window);
    form()->close();

    auto *field = support::control<QLineEdit>(window, QStringLiteral("Edit1"));
    // The field's menu is found as the active popup rather than as a child of the field, so the
    // test waits for the popup to appear.
    emit field->customContextMenuRequested(QPoint(2, 2));
    QMenu *fieldMenu = nullptr;
    // The assignment inside QTRY_VERIFY repeats until the active popup is a QMenu. The inner
    // parentheses make the assignment the tested expression.
    QTRY_VERIFY((fieldMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    // The solution entry is the field menu's last action; only that action is checked, not the
    // ones before it.
    QAction *solution = fieldMenu->actions().back();
    QCOMPARE(solution->text(), QStringLiteral("Ход решения (F1)"));
    solution->trigger();
    // The popup is closed after its action has been triggered.
    fieldMenu->close();
    QTRY_COMPARE(form()->screen(), window);
    form()->close();

    // A list's menu too, after the commands of the screen.
    QWidget *mass = screenOf(QStringLiteral("TForm7"));
    QVERIFY(support::showActive(mass));
    auto *units = support::control<QComboBox>(mass, QStringLiteral("RzComboBox1"));
    emit units->customContextMenuRequested(QPoint(2, 2));
    QMenu *listMenu = nullptr;
    QTRY_VERIFY((listMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    items.clear();
    for (QAction *action : listMenu->actions())
        items << action->text();
    // The screen's own command comes first, then the solution entry last.
    QCOMPARE(items, (QStringList{"Поменять единицы местами (Ctrl+R)", "Ход решения (F1)"}));
    listMenu->actions().back()->trigger();
    listMenu->close();
    QTRY_COMPARE(form()->screen(), mass);
}

QTEST_MAIN(TestSolutionForm)
#include "tst_solutionform.moc"
