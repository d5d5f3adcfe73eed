// The thirteen conversion screens driven through their controls, found by
// object name: their look and layout, the Tab order, a conversion by button
// and by Enter, bad input in both click flows, the answer waiting for the
// next click, and the units swapped by Ctrl+R and by the context menus.
#include "Unit18.h"
#include "Unit20.h"
#include "Unit21.h"
#include "Unit22.h"
#include "Unit23.h"
#include "Unit28.h"
#include "Unit29.h"
#include "Unit30.h"
#include "Unit41.h"
#include "Unit42.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "access.h"
#include "appearance.h"
#include "support.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// The message every screen records when a value or rounding entry cannot be read. badInput and
// swapUnits expect it recorded exactly once, so a second copy in m_messages also fails them.
const QString kInvalid = QStringLiteral("Ошибка! Вы ввели неправильное значение!!!");
// The message recorded when the rounding digits reach the limit. The pressure rows place the limit
// between 99999999, which is accepted, and 100000000, which gets this message.
const QString kTooLarge = QStringLiteral("Ошибка! Значение для округления слишком большое!");
// An answer line no conversion writes: rows that expect no answer see it kept.
const QString kEarlierAnswer = QStringLiteral("Ответ: 777  Грамм");

}  // namespace

// Qt Test runs each private slot as a test, and each X_data slot supplies the rows that X reads
// with QFETCH. All thirteen screens are built once and shared by every test. Any state a test
// leaves on a screen (selections, text, focus, visibility) carries over, so init puts the lists,
// fields and answer line back before every row.
class TestConvertScreens : public QObject
{
    Q_OBJECT
private slots:
    // Builds each screen once for the whole run. The tests never create or destroy screens
    // themselves.
    void initTestCase();
    void cleanupTestCase();
    // Runs before every data row of every test, so each row starts from the same blank screens and
    // an empty message list.
    void init();

    // Each pair below is a data slot and its test. The columns declared in the first must match
    // the QFETCH names and types in the second, or Qt Test aborts the row.
    void screenLook_data();
    void screenLook();
    void layout_data();
    void layout();
    void tabOrder_data();
    void tabOrder();
    void byButton_data();
    void byButton();
    void byEnter_data();
    void byEnter();
    void badInput_data();
    void badInput();
    void listChangeWaitsForClick_data();
    void listChangeWaitsForClick();
    void informationHasNoRoundingList();
    void swapUnits_data();
    void swapUnits();
    void swapInMenus_data();
    void swapInMenus();

private:
    // Looks up one of the thirteen screens by its object name ("Form7" to "Form42"), as the data
    // rows give it.
    QWidget *screen(const QString &name) const;
    // Fills a screen in the order a user would: the value first, then both units, then the
    // rounding digits where the screen has a rounding list.
    void fill(QWidget *screen, const QString &value, const QString &from, const QString &to, const QString &rounding);
    // Returns null when the screen has no list of that name. Callers use this to tell the
    // information screen, which has no RzComboBox3, from the others.
    static QComboBox *list(QWidget *screen, const char *name) { return screen->findChild<QComboBox *>(name); }
    // Reads the answer line as plain QLabel text. It expects every screen to have a Label4.
    static QString answer(QWidget *screen) { return screen->findChild<QLabel *>(QStringLiteral("Label4"))->text(); }
    // The named control of the screen that has the keyboard focus (an
    // editable list for its text field); empty when none has.
    static QString focused(QWidget *screen);

    // Handed to every screen's constructor. The messages the screens raise end up in its recorded
    // list, which the tests read through m_messages.
    support::RecordingContext m_context;
    support::ScreenSet m_screens;
    // Bound to m_context.recorded when the object is built. It is declared after m_context because
    // members are built in declaration order, so the list exists by then.
    QStringList &m_messages = m_context.recorded;
};

void TestConvertScreens::initTestCase()
{
    // Each screen gets the shared recording context and is registered in m_screens, which is what
    // byName and all() search. The pointer is also kept in its FormN variable, which
    // informationHasNoRoundingList uses directly.
    Form7 = m_screens.add(new TForm7(m_context));
    Form8 = m_screens.add(new TForm8(m_context));
    Form9 = m_screens.add(new TForm9(m_context));
    Form18 = m_screens.add(new TForm18(m_context));
    Form20 = m_screens.add(new TForm20(m_context));
    Form21 = m_screens.add(new TForm21(m_context));
    Form22 = m_screens.add(new TForm22(m_context));
    Form23 = m_screens.add(new TForm23(m_context));
    Form28 = m_screens.add(new TForm28(m_context));
    Form29 = m_screens.add(new TForm29(m_context));
    Form30 = m_screens.add(new TForm30(m_context));
    Form41 = m_screens.add(new TForm41(m_context));
    Form42 = m_screens.add(new TForm42(m_context));
}

void TestConvertScreens::cleanupTestCase() {}

// Resets all thirteen screens, not only the one the coming row uses, because rows of different
// tests hit different screens.
void TestConvertScreens::init()
{
    // Without this, a message from the previous row would make every later empty-message check
    // fail.
    m_messages.clear();
    for (QWidget *w : m_screens.all()) {
        // Leaves the value field empty, so typeInto in fill starts from nothing rather than adding
        // to the previous row's text.
        w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->clear();
        // Index 0 is the first unit on both lists, which is what screenLook expects a screen to
        // show.
        list(w, "RzComboBox1")->setCurrentIndex(0);
        list(w, "RzComboBox2")->setCurrentIndex(0);
        // Only the screens with a rounding list get "0". On the information screen list() returns
        // null and this step is skipped.
        if (QComboBox *rounding = list(w, "RzComboBox3"))
            rounding->setEditText(QStringLiteral("0"));
        // Writes through the answer label's own setCaption, while answer() reads back
        // QLabel::text. badInput and swapUnits rely on the two giving the same string.
        w->findChild<calc::TAnswerLabel *>(QStringLiteral("Label4"))->setCaption(kEarlierAnswer);
    }
}

// Returns whatever ScreenSet::byName gives. A name not in the set is not checked here, and callers
// use the pointer at once.
QWidget *TestConvertScreens::screen(const QString &name) const { return m_screens.byName(name); }

void TestConvertScreens::fill(QWidget *w, const QString &value, const QString &from, const QString &to,
                              const QString &rounding)
{
    // Typed key by key, as the user does.
    support::typeInto(w, QStringLiteral("Edit1"), value);
    // Picks the from unit into RzComboBox1 and the to unit into RzComboBox2. On failure, QVERIFY2
    // marks the test failed and returns from fill straight away, with the message naming the unit
    // that could not be chosen.
    for (const auto &[name, unit] : {std::pair{"RzComboBox1", from}, std::pair{"RzComboBox2", to}})
        QVERIFY2(support::choose(list(w, name), unit), qPrintable(unit));
    // Rows for the information screen pass an empty rounding string. It is never typed, because
    // that screen has no list to type into.
    if (list(w, "RzComboBox3"))
        support::typeInto(w, QStringLiteral("RzComboBox3"), rounding);
}

// Walks up from the widget that has the focus until it reaches a direct child of the screen, and
// returns that child's object name. For example, focus in the text field inside the editable
// RzComboBox3 has the list as its parent, and the list's parent is the screen, so the result is
// "RzComboBox3". The result is empty in three cases: nothing has focus, the screen itself has it,
// or the focus is in another window, where the walk ends at a null parent.
QString TestConvertScreens::focused(QWidget *screen)
{
    for (QWidget *w = QApplication::focusWidget(); w && w != screen; w = w->parentWidget())
        if (w->parentWidget() == screen)
            return w->objectName();
    return {};
}

// clang-format off
void TestConvertScreens::screenLook_data()
{
    // One row per screen, covering all thirteen. Every check except the focus and geometry checks
    // runs on the hidden screen.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("roundingTail");  // empty: no rounding list
    QTest::addColumn<QString>("firstFocus");

    // The shared Label7 text. The temperature row alone ends it with a full stop.
    const QString tail = QStringLiteral("нулей после запятой");
    // Each row gives the window title, fixed size, starting position, heading, the unit count with
    // the first unit, the rounding caption tail, and the control focused on opening.
    QTest::newRow("mass") << "Form7" << "Меры массы" << QSize(377, 246) << QPoint(232, 254)
                          << "Перевод единиц масс" << 17 << "Килограмм" << tail << "Edit1";
    QTest::newRow("length") << "Form8" << "Меры длины" << QSize(396, 246) << QPoint(293, 240) << "Перевод длин"
                            << 19 << "Метр" << tail << "Edit1";
    QTest::newRow("temperature") << "Form9" << "Температура" << QSize(386, 237) << QPoint(301, 236)
                                 << "Перевод температур" << 4 << "Цельсий" << "нулей после запятой." << "Edit1";
    // The empty tail marks the one screen without a rounding list. screenLook then requires
    // RzComboBox3 to be absent.
    QTest::newRow("information") << "Form18" << "Единицы информации" << QSize(396, 205) << QPoint(308, 243)
                                 << "Перевод единиц информации" << 14 << "бит" << "" << "Edit1";
    QTest::newRow("speed") << "Form20" << "Скорость" << QSize(386, 237) << QPoint(311, 237) << "Перевод скорости"
                           << 5 << "M / сек." << tail << "Edit1";
    QTest::newRow("pressure") << "Form21" << "Давление" << QSize(396, 243) << QPoint(284, 259)
                              << "Перевод единиц давления" << 11 << "Бар" << tail << "Edit1";
    // The force and power screens open with the focus on the rounding list instead of the value
    // field.
    QTest::newRow("force") << "Form22" << "Единицы сил" << QSize(400, 234) << QPoint(297, 237)
                           << "Перевод единиц сил" << 4 << "Мегадин" << tail << "RzComboBox3";
    QTest::newRow("power") << "Form23" << "Единицы мощности" << QSize(421, 235) << QPoint(293, 245)
                           << "Перевод единиц мощности" << 4 << "Кгм/сек." << tail << "RzComboBox3";
    QTest::newRow("area") << "Form28" << "Меры площади" << QSize(377, 246) << QPoint(322, 247)
                          << "Перевод мер площадей" << 13 << "Квадратный километр" << tail << "Edit1";
    QTest::newRow("solid volume") << "Form29" << "Меры объёма тел" << QSize(377, 246) << QPoint(316, 254)
                                  << "Перевод объёмов" << 9 << "Кубический метр" << tail << "Edit1";
    QTest::newRow("liquid volume") << "Form30" << "Меры объёма жидкостей" << QSize(377, 246) << QPoint(309, 249)
                                   << "Перевод объёмов" << 19 << "Гектолитр" << tail << "Edit1";
    QTest::newRow("angle") << "Form41" << "Угловая мера" << QSize(377, 245) << QPoint(328, 240)
                           << "Перевод угловых мер" << 10 << "Окружность" << tail << "Edit1";
    QTest::newRow("energy") << "Form42" << "Единицы энергии" << QSize(399, 245) << QPoint(312, 231)
                            << "Перевод единиц энергии" << 14 << "Джоуль" << tail << "Edit1";
}
// clang-format on

// Caption, fixed size, first position, texts, the two lists, the control
// that has the focus when the screen opens, and every visible control inside
// the window.
void TestConvertScreens::screenLook()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    QFETCH(QString, heading);
    QFETCH(int, units);
    QFETCH(QString, first);
    QFETCH(QString, roundingTail);
    QFETCH(QString, firstFocus);

    // "this->" is needed because the fetched QString named screen hides the member function of the
    // same name.
    QWidget *w = this->screen(screen);
    // The position is compared before the screen is shown, so it is the position the screen is
    // given when it is built.
    QCOMPARE(w->pos(), position);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label2"))->text(), heading);
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Перевести"));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label3"))->text(), QStringLiteral("в"));
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("Button1"))->text(), QStringLiteral("Перевести"));

    QComboBox *from = list(w, "RzComboBox1");
    QComboBox *to = list(w, "RzComboBox2");
    // Only the from-list's count is compared. The to-list must match it item for item over those
    // first units entries, and itemText beyond its end would give an empty string and fail the
    // comparison.
    QCOMPARE(from->count(), units);
    QStringList fromItems, toItems;
    for (int k = 0; k < units; ++k) {
        fromItems << from->itemText(k);
        toItems << to->itemText(k);
    }
    QCOMPARE(toItems, fromItems);
    QCOMPARE(from->currentText(), first);
    QCOMPARE(to->currentText(), first);
    // The unit lists accept no typing. The rounding list, checked below, is editable and holds
    // eleven entries.
    QVERIFY(!from->isEditable() && !to->isEditable());

    QComboBox *rounding = list(w, "RzComboBox3");
    // The row's tail and the presence of RzComboBox3 must agree either way. A rounding list on the
    // information screen fails here, and so does a missing one elsewhere.
    QCOMPARE(rounding != nullptr, !roundingTail.isEmpty());
    if (rounding) {
        QCOMPARE(rounding->currentText(), QStringLiteral("0"));
        QCOMPARE(rounding->count(), 11);
        QVERIFY(rounding->isEditable());
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label6"))->text(), QStringLiteral("Округлить до:"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label7"))->text(), roundingTail);
    }

    auto *answer = w->findChild<calc::TAnswerLabel *>(QStringLiteral("Label4"));
    // QFont::pixelSize returns -1 when the size was set in points, so this also requires the
    // answer font to be set in pixels.
    QCOMPARE(answer->font().pixelSize(), 16);

    // The focus and geometry checks need the screen shown, so showActive must succeed first.
    QVERIFY(support::showActive(w));
    // QTRY_COMPARE keeps polling, because the focus lands on its first control through the event
    // loop after the window activates.
    QTRY_COMPARE(focused(w), firstFocus);
    // Only direct children are checked, and their geometry is relative to the screen. Each must
    // sit inside the client rectangle, which starts at 0,0. Hidden children, unnamed ones and
    // Image1 are skipped.
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden() || child->objectName() == u"Image1" || child->objectName().isEmpty())
            continue;
        QVERIFY2(w->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    // Each test that shows a screen hides it again before it ends.
    support::hideScreen(w);
}

void TestConvertScreens::layout_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("heading");
    QTest::addColumn<QPoint>("value");
    QTest::addColumn<QRect>("from");  // left, top, width; the height is the list's own
    QTest::addColumn<QRect>("to");
    QTest::addColumn<QPoint>("rounding");
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QPoint>("answer");
    QTest::addColumn<QList<QPoint>>("captions");  // Label1, Label3, then Label6 and Label7 if there

    // Adds one named row. Screens that share an arrangement below call it with the same points.
    const auto rows = [](const char *name, const char *screen, QPoint heading, QPoint value, QRect from, QRect to,
                         QPoint rounding, QPoint button, QPoint answer, const QList<QPoint> &captions) {
        QTest::newRow(name) << screen << heading << value << from << to << rounding << button << answer << captions;
    };
    // The mass screen's arrangement, kept by the first screens.
    for (const auto &[name, screen] : {std::pair{"mass", "Form7"}, std::pair{"length", "Form8"},
                                       std::pair{"temperature", "Form9"}, std::pair{"speed", "Form20"}})
        rows(name, screen, {128, 16}, {80, 56}, {224, 56, 129, 0}, {128, 96, 129, 0}, {112, 144}, {136, 184}, {16, 216},
             {{8, 64}, {104, 104}, {16, 152}, {263, 152}});
    // The default rounding point is never read, since layout skips the rounding check when
    // RzComboBox3 is missing. For the same reason this row's caption list has only Label1 and
    // Label3.
    rows("information", "Form18", {128, 16}, {88, 48}, {232, 48, 129, 0}, {160, 88, 129, 0}, {}, {144, 136}, {16, 176},
         {{16, 56}, {128, 96}});
    // Pressure, force and power share their caption positions. Their headings, button positions
    // and list widths still differ row by row.
    const QList<QPoint> upper{{16, 56}, {128, 96}, {24, 136}, {271, 136}};
    rows("pressure", "Form21", {128, 16}, {88, 48}, {232, 48, 145, 0}, {160, 88, 145, 0}, {120, 128}, {144, 168},
         {16, 200}, upper);
    rows("force", "Form22", {144, 16}, {88, 48}, {232, 48, 145, 0}, {160, 88, 145, 0}, {120, 128}, {160, 168},
         {16, 200}, upper);
    rows("power", "Form23", {136, 16}, {88, 48}, {224, 48, 185, 0}, {160, 88, 177, 0}, {120, 128}, {160, 168},
         {16, 200}, upper);
    for (const auto &[name, screen] :
         {std::pair{"area", "Form28"}, std::pair{"solid volume", "Form29"}, std::pair{"liquid volume", "Form30"}})
        rows(name, screen, {128, 16}, {80, 56}, {208, 56, 161, 0}, {128, 96, 169, 0}, {112, 144}, {136, 184}, {16, 216},
             {{8, 64}, {104, 104}, {16, 152}, {263, 152}});
    // Angle and energy differ from the area and volume rows only in Label7's left edge (261
    // against 263) and in their list widths.
    rows("angle", "Form41", {128, 16}, {80, 56}, {208, 56, 161, 0}, {128, 96, 169, 0}, {112, 144}, {136, 184},
         {16, 216}, {{8, 64}, {104, 104}, {16, 152}, {261, 152}});
    rows("energy", "Form42", {128, 16}, {80, 56}, {208, 56, 185, 0}, {128, 96, 185, 0}, {112, 144}, {136, 184},
         {16, 216}, {{8, 64}, {104, 104}, {16, 152}, {261, 152}});
}

// Where the controls and their captions stand and how wide the unit lists
// are.
void TestConvertScreens::layout()
{
    QFETCH(QString, screen);
    QFETCH(QPoint, heading);
    QFETCH(QPoint, value);
    QFETCH(QRect, from);
    QFETCH(QRect, to);
    QFETCH(QPoint, rounding);
    QFETCH(QPoint, button);
    QFETCH(QPoint, answer);
    QFETCH(QList<QPoint>, captions);

    QWidget *w = this->screen(screen);
    // Gives the named child's geometry relative to the screen. A name with no such child would
    // dereference null.
    const auto place = [w](const char *name) { return w->findChild<QWidget *>(name)->geometry(); };
    QCOMPARE(place("Label2").topLeft(), heading);
    QCOMPARE(place("Edit1").topLeft(), value);
    // The value field is 121 wide on every screen, so the width is fixed here rather than taken
    // from the row.
    QCOMPARE(place("Edit1").width(), 121);
    QCOMPARE(place("RzComboBox1").topLeft(), from.topLeft());
    QCOMPARE(place("RzComboBox1").width(), from.width());
    QCOMPARE(place("RzComboBox2").topLeft(), to.topLeft());
    QCOMPARE(place("RzComboBox2").width(), to.width());
    if (list(w, "RzComboBox3")) {
        QCOMPARE(place("RzComboBox3").topLeft(), rounding);
        QCOMPARE(place("RzComboBox3").width(), 145);
    }
    // The button is compared as a whole rectangle, so both its position and its 75 by 25 size must
    // match.
    QCOMPARE(place("Button1"), QRect(button, QSize(75, 25)));
    QCOMPARE(place("Label4").topLeft(), answer);
    // Collected in the column's order: Label1, Label3, then Label6 and Label7 when the rounding
    // list exists.
    QList<QPoint> shown{place("Label1").topLeft(), place("Label3").topLeft()};
    if (list(w, "RzComboBox3"))
        shown << place("Label6").topLeft() << place("Label7").topLeft();
    QCOMPARE(shown, captions);
}

void TestConvertScreens::tabOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");

    // The order the controls are listed in. Only the mass screen tabs this way.
    const QStringList madeOrder{"Edit1", "RzComboBox1", "RzComboBox2", "RzComboBox3", "Button1"};
    // The value field, then the button, then the three lists in reverse: rounding, to, from.
    const QStringList valueFirst{"Edit1", "Button1", "RzComboBox3", "RzComboBox2", "RzComboBox1"};
    // Force and power start from the rounding list, which is also the control they focus on
    // opening in screenLook.
    const QStringList roundingFirst{"RzComboBox3", "RzComboBox2", "RzComboBox1", "Edit1", "Button1"};
    QTest::newRow("mass") << "Form7" << madeOrder;
    QTest::newRow("information") << "Form18" << QStringList{"Edit1", "RzComboBox1", "RzComboBox2", "Button1"};
    QTest::newRow("pressure") << "Form21" << valueFirst;
    QTest::newRow("force") << "Form22" << roundingFirst;
    QTest::newRow("power") << "Form23" << roundingFirst;
    QTest::newRow("area") << "Form28" << valueFirst;
    QTest::newRow("solid volume") << "Form29" << valueFirst;
    QTest::newRow("liquid volume") << "Form30" << valueFirst;
    QTest::newRow("angle") << "Form41" << valueFirst;
    QTest::newRow("energy") << "Form42" << valueFirst;
}

// Tab from the first control visits the others in order and comes back.
void TestConvertScreens::tabOrder()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);

    QWidget *w = this->screen(screen);
    QVERIFY(support::showActive(w));
    // Focus is set by hand, so the walk starts from the first entry whatever control the screen
    // focuses on opening.
    w->findChild<QWidget *>(order.front())->setFocus();
    QTRY_COMPARE(focused(w), order.front());
    QStringList visited{focused(w)};
    // One Tab per control, so the last press must wrap round to the start. For the information
    // screen's four controls, that gives five names ending in Edit1 again.
    for (qsizetype k = 0; k < order.size(); ++k) {
        // The key goes to whatever has the focus at that moment, because each Tab moves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focused(w);
    }
    QCOMPARE(visited, order + QStringList{order.front()});
    support::hideScreen(w);
}

// clang-format off
void TestConvertScreens::byButton_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("answer");

    // The answer line is "Ответ: ", the number with a comma decimal separator and the rounding
    // places, two spaces, then the to unit. For example, 5 kilograms with 2 places gives
    // "5000,00".
    QTest::newRow("mass 5 kg to grams") << "Form7" << "5" << "Килограмм" << "Грамм" << "2"
                                        << "Ответ: 5000,00  Грамм";
    QTest::newRow("length verst to sazhens") << "Form8" << "1" << "Верста" << "Сажень" << "0"
                                             << "Ответ: 500  Сажень";
    QTest::newRow("temperature 100 C to K") << "Form9" << "100" << "Цельсий" << "Кельвин" << "2"
                                            << "Ответ: 373,15  Кельвин";
    // There is no rounding list, so the empty rounding is never typed. 1536 megabytes over 1024
    // gives 1,5.
    QTest::newRow("information megabytes to gigabytes") << "Form18" << "1536" << "мегабайт" << "гигабайт" << ""
                                                        << "Ответ: 1,5  гигабайт";
    QTest::newRow("speed m/s to knots") << "Form20" << "1" << "M / сек." << "Узлов" << "4" << "Ответ: 1,9438  Узлов";
    QTest::newRow("pressure bar to psi") << "Form21" << "1" << "Бар" << "Фунт на кв. дюйм" << "5"
                                         << "Ответ: 14,50377  Фунт на кв. дюйм";
    QTest::newRow("force kilogram to pound") << "Form22" << "1" << "Вес килограмма" << "Вес фунта" << "5"
                                             << "Ответ: 2,44191  Вес фунта";
    QTest::newRow("power kgm/s to metric horsepower") << "Form23" << "1" << "Кгм/сек." << "Лош. сила(ЛС)" << "5"
                                                      << "Ответ: 0,01333  Лош. сила(ЛС)";
    // Seven places on a large result: the whole part 12249730 is kept in full before the comma.
    QTest::newRow("area square verst to square feet") << "Form28" << "1" << "Квадратная верста" << "Квадратный фут"
                                                      << "7" << "Ответ: 12249730,8934338  Квадратный фут";
    QTest::newRow("solid volume cubic metre to cubic feet") << "Form29" << "1" << "Кубический метр"
                                                            << "Кубический фут" << "5"
                                                            << "Ответ: 35,31472  Кубический фут";
    QTest::newRow("liquid volume litre to pints") << "Form30" << "1" << "Литр" << "Пинта" << "4"
                                                  << "Ответ: 1,7598  Пинта";
    QTest::newRow("angle 180 degrees to radians") << "Form41" << "180" << "Градус" << "Радиан" << "6"
                                                  << "Ответ: 3,141592  Радиан";
    // The one row where the expected answer is in exponent form.
    QTest::newRow("energy joule to electronvolts") << "Form42" << "1" << "Джоуль" << "Электронвольт" << "2"
                                                   << "Ответ: 6,24145E18  Электронвольт";
}
// clang-format on

void TestConvertScreens::byButton()
{
    QFETCH(QString, screen);
    QFETCH(QString, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, rounding);
    QFETCH(QString, answer);

    QWidget *w = this->screen(screen);
    // The screen is filled while still hidden and shown only afterwards, so the click goes to a
    // visible button.
    fill(w, value, from, to, rounding);
    QVERIFY(support::showActive(w));
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    // Read straight after the click, with no polling, so the conversion must finish inside the
    // click handler.
    QCOMPARE(this->answer(w), answer);
    QVERIFY(m_messages.isEmpty());

    // Hovering shows the whole line as the hint.
    auto *label = w->findChild<QLabel *>(QStringLiteral("Label4"));
    // A synthetic move at 6,6 inside the answer label. The hint is expected to be set after this
    // one event.
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), label->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(label, &move);
    QCOMPARE(label->toolTip(), answer);
    support::hideScreen(w);
}

// clang-format off
void TestConvertScreens::byEnter_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("answer");

    // The control column names what has the focus when Return is pressed: the value field, either
    // unit list or the rounding list. Here -3 kilograms gives 3000 grams without the sign.
    QTest::newRow("mass drops the sign") << "Form7" << "Edit1" << "-3" << "Килограмм" << "Грамм" << "0"
                                         << "Ответ: 3000  Грамм";
    QTest::newRow("length foot to yard") << "Form8" << "Edit1" << "1" << "Фут" << "Ярд" << "10"
                                         << "Ответ: 0,3333333333  Ярд";
    // 0 Kelvin with 3 places gives -459,670. The sign is kept here, unlike on the mass screen.
    QTest::newRow("temperature from the rounding list") << "Form9" << "RzComboBox3" << "0" << "Кельвин"
                                                        << "Фаренгейт" << "3" << "Ответ: -459,670  Фаренгейт";
    QTest::newRow("information bit to byte") << "Form18" << "Edit1" << "1" << "бит" << "байт" << ""
                                             << "Ответ: 0,125  байт";
    QTest::newRow("information from the to-list") << "Form18" << "RzComboBox2" << "-1" << "байт" << "бит" << ""
                                                   << "Ответ: -8  бит";
    QTest::newRow("speed from the from-list") << "Form20" << "RzComboBox1" << "100" << "Англ. миль / ч."
                                              << "Узлов" << "1" << "Ответ: 86,9  Узлов";
    // The pressure screen keeps the minus sign, so -1 bar gives -100000 pascals.
    QTest::newRow("pressure keeps the sign") << "Form21" << "Edit1" << "-1" << "Бар" << "Паскаль" << "0"
                                             << "Ответ: -100000  Паскаль";
    QTest::newRow("force from the value field") << "Form22" << "Edit1" << "-2" << "Мегадин" << "Вес килограмма"
                                                << "5" << "Ответ: -2,03942  Вес килограмма";
    QTest::newRow("power from the rounding list") << "Form23" << "RzComboBox3" << "1" << "Англ. лош. сила(HP)"
                                                  << "Кгм/сек." << "2" << "Ответ: 76,05  Кгм/сек.";
    // The area screen also drops the sign: -3 hectares gives 300 ares.
    QTest::newRow("area drops the sign") << "Form28" << "Edit1" << "-3" << "Гектар" << "Ар" << "0"
                                         << "Ответ: 300  Ар";
    QTest::newRow("solid volume cubic sazhen to arshins") << "Form29" << "Edit1" << "1" << "Кубическая сажень"
                                                          << "Кубический аршин" << "6"
                                                          << "Ответ: 27,000047  Кубический аршин";
    QTest::newRow("liquid volume quarter to litres") << "Form30" << "Edit1" << "1" << "Квартер" << "Литр" << "5"
                                                     << "Ответ: 290,94976  Литр";
    QTest::newRow("angle from the to-list") << "Form41" << "RzComboBox2" << "-1" << "Румб" << "Градус" << "2"
                                            << "Ответ: -11,25  Градус";
    QTest::newRow("energy from the value field") << "Form42" << "Edit1" << "1" << "Килокалория"
                                                 << "Метр-килограмм" << "1" << "Ответ: 426,9  Метр-килограмм";
}
// clang-format on

void TestConvertScreens::byEnter()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, rounding);
    QFETCH(QString, answer);

    QWidget *w = this->screen(screen);
    fill(w, value, from, to, rounding);
    QVERIFY(support::showActive(w));
    auto *target = w->findChild<QWidget *>(control);
    target->setFocus();
    // For an editable list the focus can sit on its inner text field, so the focus inside the
    // target also counts.
    QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
    // Return goes to the widget that has the focus, as a user's key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(this->answer(w), answer);
    QVERIFY(m_messages.isEmpty());
    support::hideScreen(w);
}

// clang-format off
void TestConvertScreens::badInput_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("answer");  // the new answer line; empty: the earlier one stays

    const QStringList invalid{kInvalid};
    const QStringList tooLarge{kTooLarge};

    // Every row here converts the first unit to the second. Each lists the value, the rounding
    // text, the exact messages expected, and the answer line.
    QTest::newRow("mass letters") << "Form7" << "abc" << "0" << invalid << "";
    QTest::newRow("mass empty value") << "Form7" << "" << "0" << invalid << "";
    QTest::newRow("mass bad rounding") << "Form7" << "5" << "abc" << invalid << "";
    // The value "2.5" is rejected on this screen. byButton's rows use a comma, as in "2,5".
    QTest::newRow("length point under a comma locale") << "Form8" << "2.5" << "0" << invalid << "";
    QTest::newRow("length bad rounding") << "Form8" << "5" << "1,5" << invalid << "";
    QTest::newRow("temperature letters") << "Form9" << "abc" << "0" << invalid << "";
    QTest::newRow("temperature bad rounding") << "Form9" << "5" << "x" << invalid << "";
    QTest::newRow("information empty value") << "Form18" << "" << "" << invalid << "";
    QTest::newRow("information letters") << "Form18" << "12kb" << "" << invalid << "";
    QTest::newRow("speed letters") << "Form20" << "fast" << "0" << invalid << "";
    // The trailing space alone makes "2 " unreadable as a rounding.
    QTest::newRow("speed bad rounding") << "Form20" << "5" << "2 " << invalid << "";
    QTest::newRow("force bad rounding") << "Form22" << "1" << "a" << invalid << "";
    QTest::newRow("power empty value") << "Form23" << "" << "0" << invalid << "";
    // The second character of "1O" is a letter, not a zero.
    QTest::newRow("area letters") << "Form28" << "1O" << "0" << invalid << "";
    QTest::newRow("solid volume bad rounding") << "Form29" << "1" << "1,5" << invalid << "";
    QTest::newRow("liquid volume point") << "Form30" << "0.5" << "0" << invalid << "";
    // Guarded reading: the message, then the answer for 0 (or with no places)
    // unless the rounding digits are past the limit.
    QTest::newRow("pressure empty value answers 0") << "Form21" << "" << "3" << invalid << "Ответ: 0  Паскаль";
    QTest::newRow("pressure bad rounding answers with no places")
        << "Form21" << "2,5" << "x" << invalid << "Ответ: 250000  Паскаль";
    QTest::newRow("pressure rounding past the limit") << "Form21" << "1" << "100000000" << tooLarge << "";
    QTest::newRow("pressure rounding just below the limit")
        << "Form21" << "1" << "99999999" << QStringList{} << "Ответ: 100000,000000000000000000  Паскаль";
    QTest::newRow("angle letters answer 0") << "Form41" << "abc" << "2" << invalid << "Ответ: 0  Минута";
    // The largest int, 2147483647, is also past the limit on the angle screen.
    QTest::newRow("angle rounding past the limit") << "Form41" << "1" << "2147483647" << tooLarge << "";
    // The value fails first. Only the invalid message is recorded and 0 is answered, so the
    // too-large rounding is never reported.
    QTest::newRow("angle bad value, rounding past the limit not read")
        << "Form41" << "" << "100000000" << invalid << "Ответ: 0  Минута";
    QTest::newRow("energy bad rounding") << "Form42" << "1" << "1e2" << invalid << "Ответ: 0  Килокалория";
    QTest::newRow("energy rounding past the limit") << "Form42" << "1" << "100000000" << tooLarge << "";
}
// clang-format on

// From the first unit to the second: the messages, and the answer line
// keeps what it showed or shows what the flow answers after a message.
void TestConvertScreens::badInput()
{
    QFETCH(QString, screen);
    QFETCH(QString, value);
    QFETCH(QString, rounding);
    QFETCH(QStringList, messages);
    QFETCH(QString, answer);

    QWidget *w = this->screen(screen);
    // From-units are taken from the to-list. This works because screenLook requires both lists to
    // hold the same items.
    auto *units = list(w, "RzComboBox2");
    fill(w, value, units->itemText(0), units->itemText(1), rounding);
    // QAbstractButton::click works on the hidden screen, so this test never shows it.
    w->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    QCOMPARE(m_messages, messages);
    // An empty answer column means nothing may overwrite the line that init wrote.
    QCOMPARE(this->answer(w), answer.isEmpty() ? kEarlierAnswer : answer);
}

// clang-format off
void TestConvertScreens::listChangeWaitsForClick_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("nextTo");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("nextAnswer");

    // The first click converts value, from and to. Then the to unit changes to nextTo without a
    // click, and the second click must give nextAnswer. For mass, 1 gram gives 5 carats, then 1000
    // milligrams.
    QTest::newRow("mass") << "Form7" << "1" << "Грамм" << "Карат" << "Миллиграм" << "0" << "Ответ: 5  Карат"
                          << "Ответ: 1000  Миллиграм";
    QTest::newRow("length") << "Form8" << "1" << "Ярд" << "Фут" << "Дюйм" << "0" << "Ответ: 3  Фут"
                            << "Ответ: 36  Дюйм";
    QTest::newRow("temperature") << "Form9" << "212" << "Фаренгейт" << "Цельсий" << "Реомюр" << "0"
                                 << "Ответ: 100  Цельсий" << "Ответ: 80  Реомюр";
    QTest::newRow("information") << "Form18" << "1" << "килобайт" << "бит" << "байт" << "" << "Ответ: 8192  бит"
                                 << "Ответ: 1024  байт";
    QTest::newRow("speed") << "Form20" << "10" << "M / сек." << "Км. / ч." << "Врс. / ч." << "0"
                           << "Ответ: 36  Км. / ч." << "Ответ: 34  Врс. / ч.";
    QTest::newRow("pressure") << "Form21" << "1" << "Техническая атм." << "Кг. силы на кв. м." << "Паскаль" << "0"
                              << "Ответ: 10000  Кг. силы на кв. м." << "Ответ: 98067  Паскаль";
    QTest::newRow("force") << "Form22" << "1" << "Вес фунта англ." << "Вес фунта" << "Мегадин" << "5"
                           << "Ответ: 1,10764  Вес фунта" << "Ответ: 0,44481  Мегадин";
    QTest::newRow("power") << "Form23" << "1" << "Международный киловатт(KW)" << "Лош. сила(ЛС)"
                           << "Англ. лош. сила(HP)" << "3" << "Ответ: 1,360  Лош. сила(ЛС)"
                           << "Ответ: 1,341  Англ. лош. сила(HP)";
    QTest::newRow("area") << "Form28" << "1" << "Квадратная миля" << "Ар" << "Гектар" << "1"
                          << "Ответ: 25899,9  Ар" << "Ответ: 259,0  Гектар";
    QTest::newRow("solid volume") << "Form29" << "1" << "Кубический дюйм" << "Кубический сантиметер"
                                  << "Кубический миллиметер" << "1" << "Ответ: 16,4  Кубический сантиметер"
                                  << "Ответ: 16387,1  Кубический миллиметер";
    QTest::newRow("liquid volume") << "Form30" << "1" << "Галлон" << "Пинта" << "Кварта" << "0"
                                   << "Ответ: 8  Пинта" << "Ответ: 4  Кварта";
    QTest::newRow("angle") << "Form41" << "90" << "Минута" << "Градус" << "Секунда" << "1" << "Ответ: 1,5  Градус"
                           << "Ответ: 5400,0  Секунда";
    // "2,5" joules with 1 place shows as 2,5 watt-seconds, then 25000000,0 ergs.
    QTest::newRow("energy") << "Form42" << "2,5" << "Джоуль" << "Ват секунда" << "Эрг" << "1"
                            << "Ответ: 2,5  Ват секунда" << "Ответ: 25000000,0  Эрг";
}
// clang-format on

void TestConvertScreens::listChangeWaitsForClick()
{
    QFETCH(QString, screen);
    QFETCH(QString, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, nextTo);
    QFETCH(QString, rounding);
    QFETCH(QString, answer);
    QFETCH(QString, nextAnswer);

    QWidget *w = this->screen(screen);
    auto *button = w->findChild<QPushButton *>(QStringLiteral("Button1"));
    fill(w, value, from, to, rounding);
    // click() works while hidden, as in badInput.
    button->click();
    QCOMPARE(this->answer(w), answer);

    QComboBox *units = list(w, "RzComboBox2");
    // Changing the to-list alone must leave the answer as it was.
    units->setCurrentIndex(units->findText(nextTo));
    QCOMPARE(units->currentText(), nextTo);
    QCOMPARE(this->answer(w), answer);
    QComboBox *fromUnits = list(w, "RzComboBox1");
    // Two index changes on the from-list, out to the last item and back to the original unit.
    // Neither may update the answer, and the second click then converts from the same unit as
    // before.
    fromUnits->setCurrentIndex(fromUnits->count() - 1);
    fromUnits->setCurrentIndex(fromUnits->findText(from));
    QCOMPARE(this->answer(w), answer);

    // Only this click may replace the answer, now towards nextTo.
    button->click();
    QCOMPARE(this->answer(w), nextAnswer);
    QVERIFY(m_messages.isEmpty());
}

// The information screen reads its digits from a hidden label, and its Enter
// item has a name of its own.
void TestConvertScreens::informationHasNoRoundingList()
{
    // The rounding list and both of its captions are absent, leaving exactly the two unit lists.
    QVERIFY(!Form18->findChild<QComboBox *>(QStringLiteral("RzComboBox3")));
    QVERIFY(!Form18->findChild<QLabel *>(QStringLiteral("Label6")));
    QVERIFY(!Form18->findChild<QLabel *>(QStringLiteral("Label7")));
    QCOMPARE(Form18->findChildren<QComboBox *>().size(), 2);
    auto *digits = Form18->findChild<QLabel *>(QStringLiteral("Label5"));
    QVERIFY(digits);
    QCOMPARE(digits->text(), QStringLiteral("1"));
    QVERIFY(digits->isHidden());
    // No action named jkujk1 exists on this screen. The Enter item is found as MenuItem2 instead,
    // and it must be the very object the screen exposes as its MenuItem2 member.
    QVERIFY(!Form18->findChild<QAction *>(QStringLiteral("jkujk1")));
    QAction *enter = Form18->findChild<QAction *>(QStringLiteral("MenuItem2"));
    QVERIFY(enter);
    QCOMPARE(enter, Form18->MenuItem2);

    // The empty rounding is skipped by fill, because the list it would go to does not exist.
    fill(Form18, QStringLiteral("1"), QStringLiteral("эксабит"), QStringLiteral("бит"), QString());
    // Triggering the action directly runs the same conversion that Enter does, without showing the
    // screen.
    enter->trigger();
    // 1 exabit as 2^60 = 1152921504606846976 bits, shown in exponent form with 17 digits after the
    // comma and the last one rounded up.
    QCOMPARE(answer(Form18), QStringLiteral("Ответ: 1,15292150460684698E18  бит"));
    QVERIFY(m_messages.isEmpty());
}

// clang-format off
void TestConvertScreens::swapUnits_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");  // has the focus when Ctrl+R is pressed
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("answer");     // of the reverse conversion
    QTest::addColumn<QString>("badValue");
    QTest::addColumn<QString>("badAnswer");  // after swapping back with the bad value; empty: kept

    // After Ctrl+R the 5 grams are converted back to kilograms with 3 places, giving 0,005. Then
    // the bad value "abc" is set and Ctrl+R pressed again.
    QTest::newRow("mass") << "Form7" << "Edit1" << "5" << "Килограмм" << "Грамм" << "3"
                          << "Ответ: 0,005  Килограмм" << "abc" << "";
    QTest::newRow("length") << "Form8" << "RzComboBox1" << "1" << "Верста" << "Сажень" << "3"
                            << "Ответ: 0,002  Верста" << "2.5" << "";
    QTest::newRow("temperature") << "Form9" << "RzComboBox3" << "100" << "Цельсий" << "Кельвин" << "2"
                                 << "Ответ: -173,15  Цельсий" << "x" << "";
    QTest::newRow("information") << "Form18" << "RzComboBox2" << "1536" << "мегабайт" << "гигабайт" << ""
                                 << "Ответ: 1572864  мегабайт" << "12kb" << "";
    // An empty bad value: the lists swap back with a message, and the reverse answer stays.
    QTest::newRow("speed") << "Form20" << "Button1" << "1" << "M / сек." << "Узлов" << "4"
                           << "Ответ: 0,5148  M / сек." << "" << "";
    // On the pressure screen the empty value answers 0 in the restored to unit, as badInput's
    // pressure row does after its message.
    QTest::newRow("pressure") << "Form21" << "Edit1" << "1" << "Бар" << "Фунт на кв. дюйм" << "5"
                              << "Ответ: 0,06895  Бар" << "" << "Ответ: 0  Фунт на кв. дюйм";
    QTest::newRow("force") << "Form22" << "RzComboBox3" << "1" << "Вес килограмма" << "Вес фунта" << "5"
                           << "Ответ: 0,40951  Вес килограмма" << "a" << "";
    QTest::newRow("power") << "Form23" << "RzComboBox1" << "1" << "Кгм/сек." << "Лош. сила(ЛС)" << "5"
                           << "Ответ: 75,00000  Кгм/сек." << "1,2,3" << "";
    // The sign is dropped here too: 3 ares are 0,03 hectares with 2 places.
    QTest::newRow("area drops the sign") << "Form28" << "Edit1" << "-3" << "Гектар" << "Ар" << "2"
                                         << "Ответ: 0,03  Гектар" << "1O" << "";
    QTest::newRow("solid volume") << "Form29" << "RzComboBox2" << "1" << "Кубический метр" << "Кубический фут"
                                  << "5" << "Ответ: 0,02832  Кубический метр" << "" << "";
    QTest::newRow("liquid volume") << "Form30" << "Button1" << "1" << "Литр" << "Пинта" << "4"
                                   << "Ответ: 0,5683  Литр" << "0.5" << "";
    QTest::newRow("angle") << "Form41" << "RzComboBox3" << "1" << "Градус" << "Радиан" << "6"
                           << "Ответ: 57,295780  Градус" << "abc" << "Ответ: 0  Радиан";
    QTest::newRow("energy") << "Form42" << "Edit1" << "1" << "Килокалория" << "Метр-килограмм" << "5"
                            << "Ответ: 0,00234  Килокалория" << "1e" << "Ответ: 0  Метр-килограмм";
}
// clang-format on

// Ctrl+R exchanges the two units and converts at once, the focus staying
// where it was and the value as typed; with a bad value it swaps back and
// answers as "Перевести" does.
void TestConvertScreens::swapUnits()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, rounding);
    QFETCH(QString, answer);
    QFETCH(QString, badValue);
    QFETCH(QString, badAnswer);

    QWidget *w = this->screen(screen);
    fill(w, value, from, to, rounding);
    QVERIFY(support::showActive(w));
    // The focus is put on the row's control first, so the test covers Ctrl+R pressed from every
    // kind of control.
    auto *target = w->findChild<QWidget *>(control);
    target->setFocus();
    QTRY_COMPARE(focused(w), control);
    // Sent to whatever holds the focus. The shortcut must reach the screen from the value field,
    // any list or the button alike.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(list(w, "RzComboBox1")->currentText(), to);
    QCOMPARE(list(w, "RzComboBox2")->currentText(), from);
    QCOMPARE(this->answer(w), answer);
    QCOMPARE(focused(w), control);
    QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), value);
    QVERIFY(m_messages.isEmpty());

    // Set directly with setText rather than typed, so no key events reach the field before the
    // second Ctrl+R.
    w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(badValue);
    // The second press swaps the lists back to the original from and to. The bad value then gets
    // the invalid message.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(list(w, "RzComboBox1")->currentText(), from);
    QCOMPARE(list(w, "RzComboBox2")->currentText(), to);
    QCOMPARE(m_messages, QStringList{kInvalid});
    // With an empty badAnswer, the answer of the first swap must still be showing.
    QCOMPARE(this->answer(w), badAnswer.isEmpty() ? answer : badAnswer);
    QCOMPARE(focused(w), control);
    support::hideScreen(w);
}

void TestConvertScreens::swapInMenus_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("answer");  // of 1 from the first unit to the second, 5 places

    // The rows start filled from the second unit to the first. The menu's swap then leaves the
    // first unit to the second, and the answer is for 1 of the first unit. For mass, 1 kilogram
    // gives 0,00100 metric tonnes with 5 places.
    QTest::newRow("mass value field") << "Form7"
                                      << "Edit1"
                                      << "Ответ: 0,00100  Метрич. тонна";
    // There is no rounding list, so the typed 5 is ignored and the full fraction 1/1024 =
    // 0,0009765625 shows.
    QTest::newRow("information from-list") << "Form18"
                                           << "RzComboBox1"
                                           << "Ответ: 0,0009765625  килобит";
    QTest::newRow("pressure to-list") << "Form21"
                                      << "RzComboBox2"
                                      << "Ответ: 100000,00000  Паскаль";
}

// The value field's and the lists' context menus offer the swap, named for
// screen readers by its text; the value field's menu keeps the edit commands.
void TestConvertScreens::swapInMenus()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, answer);

    QWidget *w = this->screen(screen);
    // The menus are the program's equipment of every window.
    calc::equipWindow(w, calc::EscapeKey::Closes);
    QComboBox *units = list(w, "RzComboBox2");
    // Filled in reverse order, so the swap restores the list order and the answer is for the first
    // unit to the second.
    fill(w, QStringLiteral("1"), units->itemText(1), units->itemText(0), QStringLiteral("5"));
    QVERIFY(support::showActive(w));
    QWidget *target = w->findChild<QWidget *>(control);
    // A keyboard-reason event at 5,5, sent straight to the control with no mouse involved.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    // The popup may open through the event loop, so the test polls until one is active before
    // using the cast below.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = static_cast<QMenu *>(QApplication::activePopupWidget());
    const QList<QAction *> items = menu->actions();
    QVERIFY(!items.isEmpty());
    // The swap must be the menu's last item, whatever comes before it.
    QAction *swap = items.back();
    QCOMPARE(swap->text(), QStringLiteral("Поменять единицы местами (Ctrl+R)"));
    QCOMPARE(swap->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    // The value field's menu keeps its own edit items, then a separator, then the swap. A list's
    // menu holds the swap alone.
    if (qobject_cast<QLineEdit *>(target)) {
        QVERIFY(items.size() > 2);
        QVERIFY(items[items.size() - 2]->isSeparator());
    } else {
        QCOMPARE(items.size(), 1);
    }
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(spoken);
    // The accessible name of the menu's last child must equal the swap's text.
    QCOMPARE(spoken->child(spoken->childCount() - 1)->text(QAccessible::Name), swap->text());

    swap->trigger();
    // Closing the popup keeps it from staying open into the next row.
    menu->close();
    // The swap alone converts 1 again with 5 places. RzComboBox1 now shows the first item and
    // RzComboBox2 the second.
    QCOMPARE(list(w, "RzComboBox1")->currentText(), units->itemText(0));
    QCOMPARE(list(w, "RzComboBox2")->currentText(), units->itemText(1));
    QCOMPARE(this->answer(w), answer);
    QVERIFY(m_messages.isEmpty());
    support::hideScreen(w);
}

// Expands to a main that creates the application object and runs every private slot above, each
// data slot before its test.
QTEST_MAIN(TestConvertScreens)
#include "tst_convertscreens.moc"
