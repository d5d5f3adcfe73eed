// The main window: its start state, the accordion of its group bar, the
// items that open the other screens, and finding a screen by typing.
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit24.h"
#include "Unit45.h"
#include "Unit46.h"
#include "Unit47.h"
#include "Unit48.h"
#include "Unit49.h"
#include "Unit50.h"
#include "Unit51.h"
#include "screens.h"
#include "screensearch.h"
#include "support.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace {

// Collects the object names of the bar's groups that report themselves opened, in the bar's
// top-to-bottom order. The accordion and search tests compare this list before and after an
// action.
QStringList openedGroups(const TForm1 &form)
{
    QStringList names;
    for (const TRzGroup *group : form.RzGroupBar1->groups())
        if (group->opened())
            names << group->objectName();
    return names;
}

// The program's top-level window of that name, or null.
QWidget *topLevel(const QString &name)
{
    // Looks up a screen by object name among all top-level widgets. The result is null when the
    // screen has not been made yet, which is how the tests tell a screen that was never created
    // from one that is only hidden.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name)
            return top;
    return nullptr;
}

void clickCaption(TForm1 &form, const QString &group)
{
    auto *g = form.RzGroupBar1->findChild<TRzGroup *>(group);
    // A failing QVERIFY inside a helper returns only from the helper, so the calling test goes on
    // after a missing group; the group's name is passed along to say which lookup failed.
    QVERIFY2(g, qPrintable(group));
    QTest::mouseClick(g->captionBar(), Qt::LeftButton);
}

// Clicking a group's item opens its screen, active, with its caption; the
// group opened first where `openGroup`.
void clickOpens(TRzGroup *group, int item, const QString &screen, const QString &caption, bool openGroup)
{
    // The screen must be absent or hidden before the click, so seeing it afterwards proves that
    // this click showed it.
    QWidget *w = topLevel(screen);
    QVERIFY(!w || !w->isVisible());
    QVERIFY(support::showActive(Form1));
    // Items of a closed group are hidden and cannot be clicked (see
    // closedGroupItemsAreNotReachable), so callers whose group may be closed pass openGroup.
    if (openGroup)
        group->setOpened(true);
    QTest::mouseClick(Form1->item(group, item), Qt::LeftButton);
    w = topLevel(screen);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->windowTitle(), caption);
    // Hiding the screen again gives the next data row the same starting point, with the screen not
    // visible.
    support::hideScreen(w);
}

// Types into the focused control key by key, as the user does; letters
// beyond Latin-1 included.
void typeKeys(const QString &text)
{
    for (const QChar ch : text) {
        // The focus widget is looked up anew for each character, because the first letter typed on
        // the group bar moves the focus into the search field. The remaining letters must then go
        // there.
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        // The key code is the uppercase character's Unicode value, and the event text carries the
        // character exactly as given. For "к" this sends the key for "К" with text "к", so the
        // typed case reaches the field.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
    }
}

QStringList listed(const QListWidget *list)
{
    // Reads the texts of the list's rows from top to bottom; searchFinds compares them with the
    // expected matches.
    QStringList texts;
    for (int k = 0; k < list->count(); ++k)
        texts << list->item(k)->text();
    return texts;
}

// The main window active with the focus on a group's caption bar.
void focusCaption(TRzGroup *group)
{
    QVERIFY(support::showActive(Form1));
    group->captionBar()->setFocus();
    // Focus changes arrive through the event loop, so this waits for the focus instead of checking
    // once.
    QTRY_VERIFY(group->captionBar()->hasFocus());
}

}  // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs private slots in their declared order, and most slots share Form1 and the
    // screens made in initTestCase. Some slots rely on what earlier ones did or have not yet done;
    // screensMadeWhenFirstOpened, for one, needs Form5 and Form7 still unmade.
    void initTestCase();
    void cleanupTestCase();

    void startState();
    void screensMadeWhenFirstOpened();
    void screenTable();
    void accordion_data();
    void accordion();
    void closedGroupItemsAreNotReachable();
    void items_data();
    void items();
    void itemOpensScreenAndBringsItToFront();
    void conversionItems_data();
    void conversionItems();
    void keyboardOpensGroupsAndItems_data();
    void keyboardOpensGroupsAndItems();
    void solidItems_data();
    void solidItems();
    void solidItemHidesTheOtherSolids();
    void exitClosesLikeTheTitleBar();
    void referenceItems_data();
    void referenceItems();
    void calculatorItem_data();
    void calculatorItem();
    void searchOpens_data();
    void searchOpens();
    void searchFinds_data();
    void searchFinds();
    void searchEnterOpens_data();
    void searchEnterOpens();
    void searchEscapeLeavesTheWindowAsItWas();
    void searchClosesWhenTheFieldLosesTheFocus();
    void searchByKeyboardAlone();

private:
    // This holds the settings file for the whole run; the directory is removed when the test
    // object is destroyed after cleanupTestCase.
    QTemporaryDir m_settings;
    // This is given to createScreens. Later changes to its messages member, as calculatorItem
    // makes, are expected to reach the program's handling of messages.
    support::RecordingContext m_context;
};

void TestMainWindow::initTestCase()
{
    // Any message the program would show the user fails the current test, unless a slot swaps this
    // handler out for a while.
    m_context.messages = [](const QString &text) { QFAIL(qPrintable(text)); };
    // An empty store: every window starts in its designed state.
    QVERIFY(m_settings.isValid());
    // The settings file lives in a fresh temporary directory, so no stored window positions or
    // values from an earlier run apply.
    m_context.settingsFile = m_settings.filePath(QStringLiteral("kalkort.conf"));
    // The welcome presentation does nothing, so nothing else appears while the tests run.
    m_context.presentWelcome = [] {};
    createScreens(m_context);
}

void TestMainWindow::cleanupTestCase() { destroyScreens(); }

void TestMainWindow::startState()
{
    // A local main window, separate from the shared Form1, is checked here in its designed state.
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Калькорт 1.6.1 Pro"));
    QCOMPARE(form.pos(), QPoint(399, 29));
    QCOMPARE(form.size(), QSize(215, 637));
    // Equal minimum and maximum sizes mean the user cannot resize the window; together with the
    // missing maximize button, only minimizing is left.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The group bar fills the whole client area.
    QCOMPARE(form.RzGroupBar1->geometry(), form.rect());
    // At start only Площадь and Переводы are opened; the other four show just their 20-pixel
    // caption bars.
    QCOMPARE(openedGroups(form), (QStringList{"RzGroup1", "RzGroup2"}));

    // Top to bottom, with their captions and opened heights.
    const std::vector<std::tuple<QString, QString, int>> expected = {
        {"RzGroup3", "Главное меню", 20}, {"RzGroup1", "Площадь", 208},      {"RzGroup6", "Объём", 20},
        {"RzGroup2", "Переводы", 288},    {"RzGroup4", "Решение задач", 20}, {"RzGroup5", "Разное", 20},
    };
    // This is the first row just below the previous group, since QRect::bottom() is inclusive.
    int previousBottom = 0;
    // The count is checked first, so the index k below stays within the bar's groups.
    QCOMPARE(form.RzGroupBar1->groups().size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const TRzGroup *group = form.RzGroupBar1->groups()[k];
        QCOMPARE(group->objectName(), std::get<0>(expected[k]));
        QCOMPARE(group->caption(), std::get<1>(expected[k]));
        QCOMPARE(group->captionBar()->text(), std::get<1>(expected[k]));
        // The opened heights follow 28 + 20 × items, as items() checks: Площадь has 9 items,
        // giving 208, and Переводы has 13, giving 288.
        QCOMPARE(group->height(), std::get<2>(expected[k]));
        // Each group starts at least 8 pixels below the end of the one above.
        QVERIFY(group->y() >= previousBottom + 8);
        previousBottom = group->geometry().bottom() + 1;
    }
    // The background holder lies under the bar.
    QVERIFY(form.Image1->isVisible());
    // The image is placed partly above the window's top edge, at y = -16.
    QCOMPARE(form.Image1->geometry(), QRect(0, -16, 161, 469));
    // At a point inside the bar, the widget found is the bar or one of its children, never the
    // image below it. The image therefore takes no clicks.
    QCOMPARE(form.childAt(20, 200),
             form.RzGroupBar1->childAt(20, 200) ? form.RzGroupBar1->childAt(20, 200) : form.RzGroupBar1);
}

// At start the main window and the settings screen exist; a screen is made
// when its item first opens it, and kept: closing only hides it.
void TestMainWindow::screensMadeWhenFirstOpened()
{
    // Only the main window and the settings screen exist before any item is clicked.
    QVERIFY(Form1);
    QVERIFY(Form24);
    QVERIFY(!Form5);
    QVERIFY(!Form7);
    QVERIFY(!Form45);
    // No top-level widget named Form5 exists either, so the screen was not made under another
    // pointer.
    QVERIFY(!topLevel(QStringLiteral("Form5")));
    QVERIFY(support::showActive(Form1));
    QTest::mouseClick(Form1->item(Form1->RzGroup1, 0), Qt::LeftButton);
    QVERIFY(Form5);
    // The pointer is kept so the second click can be shown to reuse the same object instead of
    // making a new one.
    TForm5 *made = Form5;
    QVERIFY(QTest::qWaitForWindowActive(Form5));
    // Closing must only hide the screen; the next click shows the same object again.
    Form5->close();
    QTest::mouseClick(Form1->item(Form1->RzGroup1, 0), Qt::LeftButton);
    QCOMPARE(Form5, made);
    QVERIFY(Form5->isVisible());
    support::hideScreen(Form5);
    // Opening Form5 made no other screen, so Form7 is still unmade.
    QVERIFY(!Form7);
}

// The screens in their creation order, and the item that opens each, as the
// program's design lists them.
void TestMainWindow::screenTable()
{
    // These are the class names of the screen rows, in the table's order, which the heading
    // comment calls the creation order. The numbering skips classes such as TForm15, TForm26 and
    // TForm27.
    const QStringList order = {"TForm1",  "TForm2",  "TForm3",  "TForm4",  "TForm5",  "TForm6",  "TForm7",  "TForm8",
                               "TForm9",  "TForm10", "TForm11", "TForm12", "TForm13", "TForm14", "TForm16", "TForm17",
                               "TForm18", "TForm19", "TForm20", "TForm21", "TForm22", "TForm23", "TForm24", "TForm25",
                               "TForm28", "TForm29", "TForm30", "TForm32", "TForm33", "TForm34", "TForm35", "TForm36",
                               "TForm38", "TForm39", "TForm40", "TForm41", "TForm42", "TForm43", "TForm44", "TForm45",
                               "TForm46", "TForm47", "TForm48", "TForm49", "TForm50", "TForm51", "TForm52", "TForm53"};
    // This maps an item's object name, built from the group name plus Items plus the index, to the
    // class of the screen it opens. Items without an entry here are either action rows or not in
    // the table.
    const std::map<QString, QString> opens = {
        {"RzGroup3Items0", "TForm24"},  {"RzGroup3Items1", "TForm10"},  {"RzGroup1Items0", "TForm5"},
        {"RzGroup1Items1", "TForm3"},   {"RzGroup1Items2", "TForm4"},   {"RzGroup1Items3", "TForm6"},
        {"RzGroup1Items4", "TForm2"},   {"RzGroup1Items5", "TForm14"},  {"RzGroup1Items7", "TForm16"},
        {"RzGroup1Items8", "TForm17"},  {"RzGroup1Items9", "TForm19"},  {"RzGroup6Items0", "TForm46"},
        {"RzGroup6Items3", "TForm48"},  {"RzGroup6Items1", "TForm45"},  {"RzGroup6Items2", "TForm47"},
        {"RzGroup6Items4", "TForm49"},  {"RzGroup6Items5", "TForm50"},  {"RzGroup6Items6", "TForm51"},
        {"RzGroup2Items0", "TForm7"},   {"RzGroup2Items1", "TForm8"},   {"RzGroup2Items2", "TForm9"},
        {"RzGroup2Items3", "TForm18"},  {"RzGroup2Items4", "TForm20"},  {"RzGroup2Items5", "TForm21"},
        {"RzGroup2Items6", "TForm22"},  {"RzGroup2Items7", "TForm23"},  {"RzGroup2Items8", "TForm28"},
        {"RzGroup2Items9", "TForm29"},  {"RzGroup2Items10", "TForm30"}, {"RzGroup2Items11", "TForm41"},
        {"RzGroup2Items12", "TForm42"}, {"RzGroup4Items0", "TForm11"},  {"RzGroup4Items5", "TForm52"},
        {"RzGroup4Items1", "TForm13"},  {"RzGroup4Items2", "TForm40"},  {"RzGroup4Items3", "TForm43"},
        {"RzGroup4Items4", "TForm44"},  {"RzGroup5Items0", "TForm12"},  {"RzGroup5Items1", "TForm32"},
        {"RzGroup5Items2", "TForm33"},  {"RzGroup5Items3", "TForm34"},  {"RzGroup5Items4", "TForm35"},
        {"RzGroup5Items5", "TForm36"},  {"RzGroup5Items6", "TForm38"},  {"RzGroup5Items7", "TForm39"},
        {"RzGroup5Items9", "TForm53"}};
    QStringList classes;
    for (const screens::Row &row : screens::table()) {
        // Action rows, such as Выход, open no screen and are left out of the class order.
        if (!row.isScreen())
            continue;
        classes << QString::fromLatin1(row.className);
        if (row.item) {
            // Each item named by a screen row must be one of the expected items; the row's item
            // name is reported if it is not.
            QVERIFY2(opens.count(QLatin1String(row.item)), row.item);
            QCOMPARE(QString::fromLatin1(row.className), opens.at(QLatin1String(row.item)));
        }
    }
    QCOMPARE(classes, order);
    int withItems = 0;
    for (const screens::Row &row : screens::table())
        withItems += row.isScreen() && row.item != nullptr;
    QCOMPARE(withItems, int(opens.size()));
    // The items that open no screen are rows of the same table.
    QStringList actions;
    for (const screens::Row &row : screens::table())
        if (!row.isScreen())
            actions << QString::fromUtf8(row.caption);
    // The action rows keep their table order: Выход before Калькулятор Windows.
    QCOMPARE(actions, (QStringList{"Выход", "Калькулятор Windows"}));
}

void TestMainWindow::accordion_data()
{
    // Caption bars to click in turn.
    QTest::addColumn<QStringList>("clicks");
    // The window height expected after each click.
    QTest::addColumn<QList<int>>("heights");
    // The groups opened once every click is done.
    QTest::addColumn<QStringList>("opened");

    // Opening a group closes the others. From the start state, Площадь shrinks by 188 (208 to 20),
    // Переводы by 268 (288 to 20), and Решение задач grows by 128 (20 to 28 + 20 × 6 = 148). 637 −
    // 188 − 268 + 128 gives 309.
    QTest::newRow("open Решение задач from the start state")
        << QStringList{"RzGroup4"} << QList<int>{637 - 188 - 268 + 128} << QStringList{"RzGroup4"};
    // Clicking the caption of the only opened group closes it, and every group is then a 20-pixel
    // bar: 309 − 128 = 181.
    QTest::newRow("close the only opened group")
        << QStringList{"RzGroup4", "RzGroup4"} << QList<int>{309, 309 - 128} << QStringList{};
    // Closing one of the two start groups leaves the other opened and opens nothing else.
    QTest::newRow("close one of the two start groups")
        << QStringList{"RzGroup1"} << QList<int>{637 - 188} << QStringList{"RzGroup2"};
    QTest::newRow("close both start groups")
        << QStringList{"RzGroup1", "RzGroup2"} << QList<int>{449, 449 - 268} << QStringList{};
    // After Переводы is closed at 369, the second click opens it alone: 369 − 188 + 268 = 449,
    // since Площадь is closed in the meantime.
    QTest::newRow("open an opened start group again after closing")
        << QStringList{"RzGroup2", "RzGroup2"} << QList<int>{637 - 268, 637 - 268 - 188 + 268}
        << QStringList{"RzGroup2"};
    // Each step subtracts the growth of the group that closes and adds the growth of the one that
    // opens. Главное меню grows by 68 (3 items), Разное by 208 (10), and Объём by 148 (7).
    QTest::newRow("open each group in turn")
        << QStringList{"RzGroup3", "RzGroup5", "RzGroup6", "RzGroup1", "RzGroup2", "RzGroup4"}
        << QList<int>{249, 249 - 68 + 208, 389 - 208 + 148, 329 - 148 + 188, 369 - 188 + 268, 449 - 268 + 128}
        << QStringList{"RzGroup4"};
    // From all closed (181), opening Главное меню adds its 68.
    QTest::newRow("all closed then Главное меню")
        << QStringList{"RzGroup1", "RzGroup2", "RzGroup3"} << QList<int>{449, 181, 181 + 68} << QStringList{"RzGroup3"};
}

void TestMainWindow::accordion()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, heights);
    QFETCH(QStringList, opened);

    // Each row starts from a fresh window in its start state, not from the shared Form1.
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int k = 0; k < clicks.size(); ++k) {
        clickCaption(form, clicks[k]);
        QCOMPARE(form.height(), heights[k]);
        // The minimum height follows the window height, so the user cannot drag the window shorter
        // than its content.
        QCOMPARE(form.minimumHeight(), heights[k]);
        QCOMPARE(form.width(), 215);
    }
    QCOMPARE(openedGroups(form), opened);
    // Caption bars plus the opened group fit the window; nothing is cut off.
    const TRzGroup *last = form.RzGroupBar1->groups().back();
    // The last group's rows lie within the window's height, so no caption bar or item is cut off.
    QVERIFY(last->geometry().bottom() < form.height());
    for (const TRzGroup *group : form.RzGroupBar1->groups())
        QCOMPARE(group->height(), group->opened() ? group->openedHeight() : 20);
}

// A closed group's items are hidden, so neither the mouse nor Tab can reach them; they appear only
// when the group opens.
void TestMainWindow::closedGroupItemsAreNotReachable()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const TRzGroupItem *item : form.RzGroup3->items())
        QVERIFY(!item->isVisible());
    for (const TRzGroupItem *item : form.RzGroup1->items())
        QVERIFY(item->isVisible());
    // Opening Главное меню closes Площадь (the accordion), which hides Площадь's items.
    clickCaption(form, QStringLiteral("RzGroup3"));
    for (const TRzGroupItem *item : form.RzGroup3->items())
        QVERIFY(item->isVisible());
    for (const TRzGroupItem *item : form.RzGroup1->items())
        QVERIFY(!item->isVisible());
}

void TestMainWindow::items_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("enabled");

    // The third column lists the captions expected to be enabled; items() compares it with the
    // items that report isEnabled().
    QTest::newRow("Главное меню") << "RzGroup3" << QStringList{"Настройки", "О программе...", "Выход"}
                                  << QStringList{"Настройки", "О программе...", "Выход"};
    QTest::newRow("Площадь") << "RzGroup1"
                             << QStringList{"Треугольник", "Прямоугольник", "Параллелограмм",           "Круг",
                                            "Квадрат",     "Трапеция",      "Правильный многоугольник", "Эллипс",
                                            "Полукруг"}
                             << QStringList{"Треугольник", "Прямоугольник", "Параллелограмм",           "Круг",
                                            "Квадрат",     "Трапеция",      "Правильный многоугольник", "Эллипс",
                                            "Полукруг"};
    QTest::newRow("Объём") << "RzGroup6" << QStringList{"Конус",    "Усечённый конус",    "Цилиндр", "Сфера",
                                                        "Пирамида", "Усечённая пирамида", "Призма"}
                           << QStringList{"Конус",    "Усечённый конус",    "Цилиндр", "Сфера",
                                          "Пирамида", "Усечённая пирамида", "Призма"};
    QTest::newRow("Переводы")
        << "RzGroup2" << QStringList{"Меры массы",     "Меры длины",      "Температура",           "Единицы информации",
                                     "Скорость",       "Давление",        "Единицы сил",           "Единицы мощности",
                                     "Меры площадей",  "Меры объёма тел", "Меры объёма жидкостей", "Угловая мера",
                                     "Единицы энергии"}
        << QStringList{"Меры массы",     "Меры длины",      "Температура",           "Единицы информации",
                       "Скорость",       "Давление",        "Единицы сил",           "Единицы мощности",
                       "Меры площадей",  "Меры объёма тел", "Меры объёма жидкостей", "Угловая мера",
                       "Единицы энергии"};
    QTest::newRow("Решение задач") << "RzGroup4"
                                   << QStringList{"Квадратное уравнение",       "Биквадратное уравнение",
                                                  "Система линейных уравнений", "Операции с дробями",
                                                  "Арифметическая прогрессия",  "Геометрическая прогрессия"}
                                   << QStringList{"Квадратное уравнение",       "Биквадратное уравнение",
                                                  "Система линейных уравнений", "Операции с дробями",
                                                  "Арифметическая прогрессия",  "Геометрическая прогрессия"};
    QTest::newRow("Разное") << "RzGroup5" << QStringList{"Плотность веществ",   "Скорость различных объектов",
                                                         "Самые высокие горы",  "Самые большие озёра",
                                                         "Самые длинные реки",  "Краткая справка по планетам",
                                                         "Основные константы",  "Десятичные приставки в СИ",
                                                         "Калькулятор Windows", "Эталоны системы единиц СИ"}
                            << QStringList{"Плотность веществ",   "Скорость различных объектов",
                                           "Самые высокие горы",  "Самые большие озёра",
                                           "Самые длинные реки",  "Краткая справка по планетам",
                                           "Основные константы",  "Десятичные приставки в СИ",
                                           "Калькулятор Windows", "Эталоны системы единиц СИ"};
}

// Every item is shown in order; the ones whose screen is not part of the
// program yet are disabled.
void TestMainWindow::items()
{
    QFETCH(QString, group);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, enabled);

    // These rows read the shared Form1 and assume it exists from initTestCase.
    const auto *g = Form1->RzGroupBar1->findChild<TRzGroup *>(group);
    QStringList shown, active;
    int y = -1;
    for (const TRzGroupItem *item : g->items()) {
        shown << item->text();
        if (item->isEnabled())
            active << item->text();
        // Items must be laid out strictly from top to bottom in their list order.
        QVERIFY(item->y() > y);
        y = item->y();
        QCOMPARE(item->height(), 20);
    }
    QCOMPARE(shown, captions);
    QCOMPARE(active, enabled);
    // A group's opened height is a 28-pixel frame plus 20 per item; for example, 13 items in
    // Переводы give 28 + 260 = 288.
    QCOMPARE(g->openedHeight(), 28 + 20 * int(captions.size()));
}

void TestMainWindow::itemOpensScreenAndBringsItToFront()
{
    QVERIFY(support::showActive(Form1));
    TRzGroupItem *triangle = Form1->item(Form1->RzGroup1, 0);
    TRzGroupItem *rectangle = Form1->item(Form1->RzGroup1, 1);
    QCOMPARE(triangle->text(), QStringLiteral("Треугольник"));

    QTest::mouseClick(triangle, Qt::LeftButton);
    // Form5 was made at its first opening in screensMadeWhenFirstOpened, so the pointer is set
    // here.
    QVERIFY(Form5->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(Form5));
    Form5->Edit1->setText(QStringLiteral("12"));

    QTest::mouseClick(rectangle, Qt::LeftButton);
    // A second item opens its own screen on top, while the first stays open behind it.
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QVERIFY(Form5->isVisible());

    // Clicking the first item again makes its already open screen active again instead of making a
    // new one; the typed text shows it is the same screen.
    QTest::mouseClick(triangle, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form5));
    QCOMPARE(Form5->Edit1->text(), QStringLiteral("12"));

    // Closing only hides; opening again shows what was typed.
    Form5->close();
    QVERIFY(!Form5->isVisible());
    QTest::qWait(50);
    QTest::mouseClick(triangle, Qt::LeftButton);
    QVERIFY(Form5->isVisible());
    QCOMPARE(Form5->Edit1->text(), QStringLiteral("12"));
    // Both screens are hidden so later slots find them not visible.
    support::hideScreen(Form5);
    support::hideScreen(Form3);
}

// clang-format off
void TestMainWindow::conversionItems_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");

    // Rows give the item's index in Переводы, the screen's object name and the expected window
    // title. The title may differ from the item caption, as Меры площадей opens "Меры площади".
    QTest::newRow("Меры массы") << 0 << "Form7" << "Меры массы";
    QTest::newRow("Меры длины") << 1 << "Form8" << "Меры длины";
    QTest::newRow("Температура") << 2 << "Form9" << "Температура";
    QTest::newRow("Единицы информации") << 3 << "Form18" << "Единицы информации";
    QTest::newRow("Скорость") << 4 << "Form20" << "Скорость";
    QTest::newRow("Давление") << 5 << "Form21" << "Давление";
    QTest::newRow("Единицы сил") << 6 << "Form22" << "Единицы сил";
    QTest::newRow("Единицы мощности") << 7 << "Form23" << "Единицы мощности";
    QTest::newRow("Меры площадей") << 8 << "Form28" << "Меры площади";
    QTest::newRow("Меры объёма тел") << 9 << "Form29" << "Меры объёма тел";
    QTest::newRow("Меры объёма жидкостей") << 10 << "Form30" << "Меры объёма жидкостей";
    QTest::newRow("Угловая мера") << 11 << "Form41" << "Угловая мера";
    QTest::newRow("Единицы энергии") << 12 << "Form42" << "Единицы энергии";
}
// clang-format on

void TestMainWindow::conversionItems()
{
    QFETCH(int, item);
    QFETCH(QString, screen);
    QFETCH(QString, caption);

    // The group is not opened first. This relies on Переводы still being opened on the shared
    // Form1, as it is from the start; a closed group's items cannot be clicked.
    clickOpens(Form1->RzGroup2, item, screen, caption, false);
}

// Space, Enter and the keypad's Enter press a focused caption bar or item.
void TestMainWindow::keyboardOpensGroupsAndItems_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestMainWindow::keyboardOpensGroupsAndItems()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Every press in this slot uses the same data row's key and modifiers, so each key is checked
    // both on caption bars and on items.
    const auto press = [key, modifiers](QWidget *target) {
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };
    // The shared Form1 is used, so the Form2 screen opened below is the program's own.
    TForm1 &form = *Form1;
    QVERIFY(support::showActive(&form));
    TRzGroupCaption *caption = form.RzGroup4->captionBar();
    caption->setFocus();
    QTRY_VERIFY(caption->hasFocus());
    press(caption);
    QCOMPARE(openedGroups(form), QStringList{"RzGroup4"});
    // This is the same height as the accordion row "open Решение задач from the start state": 637
    // − 188 − 268 + 128 = 309.
    QCOMPARE(form.height(), 309);

    // Tab goes from a caption bar through its group's enabled items.
    TRzGroupCaption *area = form.RzGroup1->captionBar();
    area->setFocus();
    QTRY_VERIFY(area->hasFocus());
    press(area);
    // Pressing the Площадь caption opens that group and closes Решение задач.
    QCOMPARE(openedGroups(form), QStringList{"RzGroup1"});
    QTest::keyClick(area, Qt::Key_Tab);
    // The first Tab from a caption bar lands on its group's first item.
    QTRY_COMPARE(QApplication::focusWidget(), form.item(form.RzGroup1, 0));
    // Four more Tabs move through items 1 to 4, which are all enabled, to reach "Квадрат".
    for (int k = 1; k <= 4; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TRzGroupItem *square = form.item(form.RzGroup1, 4);
    QTRY_COMPARE(QApplication::focusWidget(), square);
    press(square);
    // Pressing the focused item opens Form2, the screen the table gives for RzGroup1Items4.
    QVERIFY(Form2->isVisible());
    support::hideScreen(Form2);
    // Переводы is opened again, as at start, before the shared main window is hidden, for the
    // slots that follow.
    form.RzGroup2->setOpened(true);
    support::hideScreen(&form);
}

void TestMainWindow::solidItems_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("screen");

    QTest::newRow("Конус") << 0 << "Конус";
    QTest::newRow("Цилиндр") << 1 << "Цилиндр";
    QTest::newRow("Сфера") << 2 << "Сфера";
    QTest::newRow("Усечённый конус") << 3 << "Усечённый конус";
    QTest::newRow("Пирамида") << 4 << "Пирамида";
    QTest::newRow("Усечённая пирамида") << 5 << "Усечённая пирамида";
    QTest::newRow("Призма") << 6 << "Призма";
}

// Each item shows its own solid screen and only that one.
void TestMainWindow::solidItems()
{
    QFETCH(int, index);
    QFETCH(QString, screen);

    // Every screen is made here, so all seven solid screens exist before they are shown. From this
    // slot on, no screen is still unmade.
    screens::createAll();
    const std::vector<QWidget *> solids{Form45, Form46, Form47, Form48, Form49, Form50, Form51};
    // All seven are shown first, so the click must hide the six others for the check below to
    // pass.
    for (QWidget *w : solids)
        w->show();
    Form1->RzGroup6->setOpened(true);
    QTest::mouseClick(Form1->item(Form1->RzGroup6, index), Qt::LeftButton);
    QStringList shown;
    for (QWidget *w : solids)
        if (w->isVisible())
            shown << w->windowTitle();
    // Exactly one solid screen is visible afterwards, the one with the row's title.
    QCOMPARE(shown, QStringList{screen});
    for (QWidget *w : solids)
        w->hide();
}

// A wide solid screen closed by another solid item is narrow when shown again.
void TestMainWindow::solidItemHidesTheOtherSolids()
{
    Form1->RzGroup6->setOpened(true);
    // Item 1 of Объём opens Form45, as the table pairs RzGroup6Items1 with TForm45.
    QTest::mouseClick(Form1->item(Form1->RzGroup6, 1), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form45));
    Form45->Edit1->setText(QStringLiteral("7"));
    // Entering a value and pressing the button puts Form45 into its wide state.
    Form45->Button1->click();
    QVERIFY(Form45->wide());

    QTest::mouseClick(Form1->item(Form1->RzGroup6, 2), Qt::LeftButton);
    // Opening another solid screen hides Form45 and takes it out of its wide state.
    QVERIFY(!Form45->isVisible());
    QVERIFY(Form47->isVisible());
    QVERIFY(!Form45->wide());

    QTest::mouseClick(Form1->item(Form1->RzGroup6, 1), Qt::LeftButton);
    QVERIFY(!Form47->isVisible());
    QVERIFY(Form45->isVisible());
    // Shown again, Form45 has the narrow width of 368 and still holds the value entered before.
    QCOMPARE(Form45->width(), 368);
    QCOMPARE(Form45->Edit1->text(), QStringLiteral("7"));
    // Opening the open screen again keeps it.
    QTest::mouseClick(Form1->item(Form1->RzGroup6, 1), Qt::LeftButton);
    // Clicking the item of the screen already shown leaves it visible.
    QVERIFY(Form45->isVisible());
    support::hideScreen(Form45);
}

void TestMainWindow::exitClosesLikeTheTitleBar()
{
    // A local window is used, because this slot closes it.
    TForm1 form;
    support::CloseCounter counter;
    form.installEventFilter(&counter);
    QVERIFY(support::showActive(&form));
    form.RzGroup3->setOpened(true);
    // Выход is item 2 of Главное меню.
    TRzGroupItem *exit = form.item(form.RzGroup3, 2);
    QCOMPARE(exit->text(), QStringLiteral("Выход"));
    QTest::mouseClick(exit, Qt::LeftButton);
    // Clicking Выход must produce exactly one event counted by the filter, the same count that
    // heading comment ties to a title-bar close, and the window ends up hidden.
    QCOMPARE(counter.closes, 1);
    QVERIFY(!form.isVisible());
}

// clang-format off
void TestMainWindow::referenceItems_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");

    // Index 8, Калькулятор Windows, is left out because it opens no screen; the calculatorItem
    // slot covers it.
    QTest::newRow("Плотность веществ") << 0 << "Form12" << "Плотность веществ";
    QTest::newRow("Скорость различных объектов") << 1 << "Form32" << "Скорость различных объектов";
    QTest::newRow("Самые высокие горы") << 2 << "Form33" << "Самые высокие горы";
    QTest::newRow("Самые большие озёра") << 3 << "Form34" << "Самые большие озёра";
    QTest::newRow("Самые длинные реки") << 4 << "Form35" << "Самые длинные реки";
    QTest::newRow("Краткая справка по планетам") << 5 << "Form36" << "Краткая справка по планетам";
    // A screen's title may add to the item's caption, as this one does with a count.
    QTest::newRow("Основные константы") << 6 << "Form38" << "Основные константы (постоянные) всего:64";
    QTest::newRow("Десятичные приставки в СИ") << 7 << "Form39" << "Десятичные приставки в СИ";
    QTest::newRow("Эталоны системы единиц СИ") << 9 << "Form53" << "Эталоны системы единиц СИ";
}
// clang-format on

void TestMainWindow::referenceItems()
{
    QFETCH(int, item);
    QFETCH(QString, screen);
    QFETCH(QString, caption);

    // Разное is closed at start, so the group is opened before each click.
    clickOpens(Form1->RzGroup5, item, screen, caption, true);
}

void TestMainWindow::calculatorItem_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("a calculator installed") << true;
    QTest::newRow("none: the user is told") << false;
}

// "Калькулятор Windows" starts the desktop's calculator, here a fake one
// named by a desktop entry in a temporary application folder; without one it
// says so in the program's message box.
void TestMainWindow::calculatorItem()
{
    QFETCH(bool, installed);
    QTemporaryDir root;
    // The fake calculator is a shell script that writes a file named after itself plus ".ran" when
    // run. That marker file tells the test whether it was started.
    const QString program = root.filePath(QStringLiteral("bin/abacus"));
    const QString entry = root.filePath(QStringLiteral("data/applications/abacus.desktop"));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("data/applications"))));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho started > \"$0.ran\"\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    QFile desktop(entry);
    QVERIFY(desktop.open(QIODevice::WriteOnly));
    // Only the Calculator category marks the entry as a calculator; the Office variant has the
    // same entry under another category, so the program finds none.
    desktop.write(installed ? "[Desktop Entry]\nType=Application\nName=Abacus\nExec=abacus\nCategories=Calculator;\n"
                            : "[Desktop Entry]\nType=Application\nName=Abacus\nExec=abacus\nCategories=Office;\n");
    desktop.close();

    // The three variables are saved here and restored right after the click, so later slots see
    // the machine's own values.
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    const QByteArray path = qgetenv("PATH");
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
    // The data directories point at a folder that is never created, so desktop entries installed
    // on the machine cannot be found. Only the temporary one counts.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath(QStringLiteral("none"))));
    // With PATH set to the temporary bin directory, Exec=abacus can only resolve to the script.
    qputenv("PATH", QFile::encodeName(root.filePath(QStringLiteral("bin"))));
    Form1->RzGroup5->setOpened(true);
    TRzGroupItem *item = Form1->item(Form1->RzGroup5, 8);
    QCOMPARE(item->text(), QStringLiteral("Калькулятор Windows"));
    // Messages go to the program's own message box, read off the screen and
    // closed as the user does.
    const auto failing = std::exchange(m_context.messages, nullptr);
    QStringList shown;  // title, text
    QTimer reader;
    // The click does not return while a modal box is open, so a timer running in that box's event
    // loop records its title and text and presses Ok.
    connect(&reader, &QTimer::timeout, this, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown << box->windowTitle() << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    reader.start(10);
    QTest::mouseClick(item, Qt::LeftButton);
    reader.stop();
    m_context.messages = failing;
    qputenv("XDG_DATA_HOME", home);
    qputenv("XDG_DATA_DIRS", dirs);
    qputenv("PATH", path);

    if (installed) {
        // The script runs as a separate process, so the test waits for its marker; no message may
        // appear.
        QTRY_VERIFY(QFile::exists(program + QStringLiteral(".ran")));
        QCOMPARE(shown, QStringList());
    } else {
        // This gives a wrongly started script time to leave its marker before its absence is
        // checked.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(program + QStringLiteral(".ran")));
        // The box's title is the program's window title, and the text tells the user how to
        // install a calculator.
        QCOMPARE(shown, (QStringList{"Калькорт 1.6.1 Pro", "Калькулятор не найден: установите калькулятор рабочего "
                                                           "стола (например, gnome-calculator или kcalc)."}));
        // The box was closed by the timer, so no modal widget is left.
        QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(item->text(), QStringLiteral("Калькулятор Windows"));
    // The context's recorded list must stay empty in both rows.
    QVERIFY(m_context.recorded.isEmpty());
}

void TestMainWindow::searchOpens_data()
{
    QTest::addColumn<QString>("focus");  // a caption bar's group, or an item's name
    QTest::addColumn<bool>("letter");    // a letter typed, else Ctrl+F
    QTest::addColumn<QString>("text");   // in the field once open

    // Ctrl+F opens the field empty; a typed letter opens it holding that letter.
    QTest::newRow("Ctrl+F on a caption bar") << "RzGroup4" << false << "";
    QTest::newRow("Ctrl+F on an item") << "RzGroup1Items3" << false << "";
    QTest::newRow("a letter on a caption bar") << "RzGroup6" << true << "к";
    QTest::newRow("a letter on an item") << "RzGroup2Items5" << true << "Ц";
}

// Closed, the field and its list are hidden; Ctrl+F or a letter typed on the
// group bar shows the field, named for screen readers, with the focus in it.
void TestMainWindow::searchOpens()
{
    QFETCH(QString, focus);
    QFETCH(bool, letter);
    QFETCH(QString, text);

    // Closed, both the field and the list are hidden and are children of the main window itself,
    // not of the group bar.
    QVERIFY(Form1->SearchEdit1->isHidden());
    QVERIFY(Form1->SearchList1->isHidden());
    QCOMPARE(Form1->SearchEdit1->parentWidget(), Form1);
    QCOMPARE(Form1->SearchList1->parentWidget(), Form1);
    QVERIFY(support::showActive(Form1));
    QWidget *target = Form1->RzGroupBar1->findChild<QWidget *>(focus);
    QVERIFY(target);
    // A group name means its caption bar gets the focus. An item's name means its group is opened
    // first, since a closed group's items are hidden and cannot take the focus.
    if (auto *group = qobject_cast<TRzGroup *>(target))
        target = group->captionBar();
    else
        static_cast<TRzGroup *>(target->parentWidget())->setOpened(true);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    if (letter)
        typeKeys(text);
    else
        QTest::keyClick(target, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(Form1->SearchEdit1->isVisible());
    QTRY_VERIFY(Form1->SearchEdit1->hasFocus());
    QCOMPARE(Form1->SearchEdit1->text(), text);
    // The result list shows only when there is text to search for; an empty field from Ctrl+F
    // shows no list.
    QCOMPARE(Form1->SearchList1->isVisible(), !text.isEmpty());
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(Form1->SearchEdit1);
    // Screen readers get this name for the field.
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Поиск экрана"));
    // Over the top of the group bar.
    QCOMPARE(Form1->SearchEdit1->geometry().top(), TRzGroupBar::kBorder);
    QTest::keyClick(Form1->SearchEdit1, Qt::Key_Escape);
    QVERIFY(Form1->SearchEdit1->isHidden());
    // Escape hides the field and gives the focus back to the widget that had it before.
    QTRY_VERIFY(target->hasFocus());
}

void TestMainWindow::searchFinds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    // Typing "е" also matches "ё", so "объем" finds both объёма items.
    QTest::newRow("объем finds объёма") << "объем" << QStringList{"Меры объёма тел", "Меры объёма жидкостей"};
    QTest::newRow("КВА in any case") << "КВА"
                                     << QStringList{"Квадрат", "Квадратное уравнение", "Биквадратное уравнение"};
    // Matches are listed group by group in the bar's order (Главное меню, Площадь, Объём,
    // Переводы, Решение задач, Разное), not alphabetically. Matching is case-insensitive, so "пр"
    // also finds "Прямоугольник".
    QTest::newRow("пр in every group, in the bar's order") << "пр"
                                                           << QStringList{"О программе...",
                                                                          "Прямоугольник",
                                                                          "Правильный многоугольник",
                                                                          "Призма",
                                                                          "Арифметическая прогрессия",
                                                                          "Геометрическая прогрессия",
                                                                          "Краткая справка по планетам",
                                                                          "Десятичные приставки в СИ"};
    // With no match, the list shows a single row with this text instead of being empty or hidden.
    QTest::newRow("nothing found") << "zzz" << QStringList{"Ничего не найдено"};
}

// The list under the field shows every item whose text holds what is typed.
void TestMainWindow::searchFinds()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);

    // Главное меню's caption has the focus, but matches come from every group, closed ones
    // included.
    focusCaption(Form1->RzGroup3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(Form1->SearchEdit1->hasFocus());
    typeKeys(typed);
    QCOMPARE(Form1->SearchEdit1->text(), typed);
    QVERIFY(Form1->SearchList1->isVisible());
    QCOMPARE(listed(Form1->SearchList1), found);
    // Under the field, within the window.
    QCOMPARE(Form1->SearchList1->y(), Form1->SearchEdit1->geometry().bottom() + 1);
    // The list lies within the main window.
    QVERIFY(Form1->rect().contains(Form1->SearchList1->geometry()));
    QTest::keyClick(Form1->SearchEdit1, Qt::Key_Escape);
    QVERIFY(Form1->SearchList1->isHidden());
}

void TestMainWindow::searchEnterOpens_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");

    // With no Down press, Enter opens the first match: "объем" first matches Меры объёма тел.
    QTest::newRow("the first found") << "объем" << 0 << "Form29"
                                     << "Меры объёма тел";
    // Two Downs from the first match select the third: О программе..., Прямоугольник, Правильный
    // многоугольник.
    QTest::newRow("chosen with Down") << "пр" << 2 << "Form16"
                                      << "Правильный многоугольник";
    // "кв" has three matches; five Downs stop on the last one instead of wrapping to the top.
    QTest::newRow("Down past the last stays on it") << "кв" << 5 << "Form52"
                                                    << "Биквадоатное уравнение";
    // The screen opens although Объём is closed, and the group stays closed.
    QTest::newRow("a solid in a closed group") << "цилиндр" << 0 << "Form45"
                                               << "Цилиндр";
    QTest::newRow("the settings screen") << "настр" << 0 << "Form24"
                                         << "Настройки";
}

// Enter opens the chosen item as clicking it does, closes the search and
// leaves the groups as they were.
void TestMainWindow::searchEnterOpens()
{
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QString, screen);
    QFETCH(QString, caption);

    focusCaption(Form1->RzGroup1);
    // The opened groups and the window height are recorded, so the search can be shown to open no
    // group and resize nothing.
    const QStringList groups = openedGroups(*Form1);
    const int height = Form1->height();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(Form1->SearchEdit1->hasFocus());
    typeKeys(typed);
    for (int k = 0; k < downs; ++k)
        QTest::keyClick(Form1->SearchEdit1, Qt::Key_Down);
    QTest::keyClick(Form1->SearchEdit1, Qt::Key_Return);
    QWidget *w = topLevel(screen);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->windowTitle(), caption);
    QVERIFY(Form1->SearchEdit1->isHidden());
    QVERIFY(Form1->SearchList1->isHidden());
    // Opening through search must not do what a mouse click on a closed group's item would need,
    // opening the group.
    QCOMPARE(openedGroups(*Form1), groups);
    QCOMPARE(Form1->height(), height);
    support::hideScreen(w);
}

// Escape closes the search; the window then looks exactly as before.
void TestMainWindow::searchEscapeLeavesTheWindowAsItWas()
{
    focusCaption(Form1->RzGroup5);
    // This is a snapshot of the window before anything is typed, compared pixel for pixel after
    // Escape.
    const QImage before = Form1->grab().toImage();
    // The letters go first to Разное's caption bar; the first one opens the search and the rest go
    // into the field.
    typeKeys(QStringLiteral("мера"));
    QVERIFY(Form1->SearchList1->isVisible());
    // The open search changes what is drawn, so the final equality is a real check.
    QVERIFY(Form1->grab().toImage() != before);
    QTest::keyClick(Form1->SearchEdit1, Qt::Key_Escape);
    QVERIFY(Form1->SearchEdit1->isHidden());
    QVERIFY(Form1->SearchList1->isHidden());
    // The focus returns to the caption bar that had it before the search opened.
    QTRY_VERIFY(Form1->RzGroup5->captionBar()->hasFocus());
    // After Escape the window looks exactly as in the snapshot, so the search leaves no trace.
    QCOMPARE(Form1->grab().toImage(), before);
    // Opened again, it starts empty.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    // A search closed with Escape opens again empty, not with the earlier "мера".
    QCOMPARE(Form1->SearchEdit1->text(), QString());
    // The search is closed again, leaving Form1 as this slot found it.
    QTest::keyClick(Form1->SearchEdit1, Qt::Key_Escape);
}

void TestMainWindow::searchClosesWhenTheFieldLosesTheFocus()
{
    focusCaption(Form1->RzGroup2);
    // Typing on Переводы' caption opens the search, holding "ск".
    typeKeys(QStringLiteral("ск"));
    QVERIFY(Form1->SearchEdit1->isVisible());
    // Moving the focus elsewhere, here as a mouse would, is enough to close the search.
    Form1->RzGroup4->captionBar()->setFocus(Qt::MouseFocusReason);
    QVERIFY(Form1->SearchEdit1->isHidden());
    QVERIFY(Form1->SearchList1->isHidden());
    // The focus stays where it was moved; closing the search does not take it back to the earlier
    // caption bar.
    QVERIFY(Form1->RzGroup4->captionBar()->hasFocus());
}

// From the group bar to a screen with the keyboard alone: a letter on a
// caption bar starts the search, the rest is typed into the field, Down
// chooses, Enter opens.
void TestMainWindow::searchByKeyboardAlone()
{
    focusCaption(Form1->RzGroup6);
    // Only the first letter lands on the caption bar; the other two go into the field, which by
    // then has the focus.
    typeKeys(QStringLiteral("мер"));
    QCOMPARE(QApplication::focusWidget(), Form1->SearchEdit1);
    QCOMPARE(Form1->SearchEdit1->text(), QStringLiteral("мер"));
    // The first match is selected as soon as results appear, without any Down press.
    QCOMPARE(Form1->SearchList1->currentItem()->text(), QStringLiteral("Меры массы"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down, Down, then Up moves from the first match to the third and back to the second, Меры
    // длины.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(Form1->SearchList1->currentItem()->text(), QStringLiteral("Меры длины"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter has opened the screen for Меры длины, Form8.
    QVERIFY(Form8);
    QVERIFY(QTest::qWaitForWindowActive(Form8));
    support::hideScreen(Form8);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
