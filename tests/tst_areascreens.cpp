// The five area screens driven through their controls, found by object name.
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit14.h"
#include "Unit16.h"
#include "Unit17.h"
#include "Unit19.h"
#include "appearance.h"
#include "support.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The message a screen records when it rejects an input or the rounding text.
const QString kInvalid = QStringLiteral("Ошибка! Вы ввели неправильное значение!!!");
// The two-language rejection text, expected from the rectangle's diagonal mode and from the
// semicircle screen.
const QString kBilingual = QStringLiteral(
    "Русский: Ошибка! Вы ввели неправильное значение!!!   English: Error! You entered wrong importance!!!");
// Matched exactly, including the missing space between the Russian and English parts.
const QString kTriangleNan =
    QStringLiteral("Русский: Ошибка! Не может быть такого треугольника!!!English: Error! Can not be such triangle!!!");
const QString kRectangleNan = QStringLiteral(
    "Русский: Ошибка! Не может быть такого прямоугольника!!!English: Error! Can not be such rectangle!!!");
// The answer line shown when the triangle or rectangle result is NaN.
const QString kNanAnswer = QStringLiteral("Русский: Ошибка! English: Error!");
// An answer line no computation writes: rows that expect no answer see it kept.
const QString kEarlierAnswer = QStringLiteral("Ответ: 777");
// A sentinel for the answer column. compute() replaces it with kEarlierAnswer, meaning the label
// must not have changed.
const QString kUnchanged = QStringLiteral("unchanged");

}  // namespace

// Drives the area screens only through named child controls and records what they report. It
// checks answers, messages, mode switching, keyboard entry, looks and drawings.
class TestAreaScreens : public QObject
{
    Q_OBJECT
private slots:
    // Builds each screen once for the whole run, so state carries over between rows unless init()
    // resets it.
    void initTestCase();
    void cleanupTestCase();
    // Runs before every row of every test and puts each screen back to a known state.
    void init();

    void compute_data();
    void compute();
    void nanWatchFiresOnce_data();
    void nanWatchFiresOnce();
    void modeVisibility_data();
    void modeVisibility();
    void modeChangeKeepsFieldsAndAnswer();
    void enterFromEveryControl_data();
    void enterFromEveryControl();
    void roundingListKeepsTypedTextOut();
    void answerHint();
    void backgroundCopiedOnShow();
    void screenLook_data();
    void screenLook();
    void startModes();
    void drawings_data();
    void drawings();

private:
    // Finds a screen by its object name, such as "Form5".
    QWidget *screen(const QString &name) const;
    QComboBox *modeList(QWidget *screen) const;
    // Selects the mode by caption, then types each "Name=text" input and the rounding text.
    void fill(QWidget *screen, const QString &mode, const QStringList &inputs, const QString &rounding);

    // Passed to every screen's constructor. Messages the screens raise land in its recorded list.
    support::RecordingContext m_context;
    support::ScreenSet m_screens;
    // Members are initialised in declaration order. Declared after m_context, this reference binds
    // to an already-built list.
    QStringList &m_messages = m_context.recorded;
};

void TestAreaScreens::initTestCase()
{
    // Each screen is registered in m_screens for lookup by name and kept in its global pointer.
    // Tests such as modeChangeKeepsFieldsAndAnswer read that pointer directly.
    Form2 = m_screens.add(new TForm2(m_context));
    Form3 = m_screens.add(new TForm3(m_context));
    Form4 = m_screens.add(new TForm4(m_context));
    Form5 = m_screens.add(new TForm5(m_context));
    Form6 = m_screens.add(new TForm6(m_context));
    Form14 = m_screens.add(new TForm14(m_context));
    Form16 = m_screens.add(new TForm16(m_context));
    Form17 = m_screens.add(new TForm17(m_context));
    Form19 = m_screens.add(new TForm19(m_context));
}

void TestAreaScreens::cleanupTestCase() {}

void TestAreaScreens::init()
{
    // Each row's message comparison must see only its own messages.
    m_messages.clear();
    for (QWidget *w : m_screens.all()) {
        // The pattern matches Edit followed by a single digit, which covers every field the rows
        // type into.
        for (QLineEdit *edit : w->findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^Edit\\d$"))))
            edit->clear();
        // Back to the first mode. For the semicircle that is the radius mode, which differs from a
        // fresh screen (see startModes). Screens without a mode list are skipped.
        if (QComboBox *list = modeList(w))
            list->setCurrentIndex(0);
        // Resets the rounding list's editable text to "0", not its item index.
        w->findChild<QComboBox *>(QStringLiteral("RzComboBox2"))->setEditText(QStringLiteral("0"));
        // Writes an answer no computation produces, so a row expecting no answer can detect any
        // overwrite.
        w->findChild<calc::TAnswerLabel *>(QStringLiteral("Label4"))->setCaption(kEarlierAnswer);
    }
    // Lets any work queued by these resets run before the row starts.
    QCoreApplication::processEvents();
}

QWidget *TestAreaScreens::screen(const QString &name) const { return m_screens.byName(name); }

// Most screens name their mode list RzComboBox3, while the square uses RzComboBox1. findChild
// yields null when neither exists, as on the parallelogram, trapezoid and ellipse.
QComboBox *TestAreaScreens::modeList(QWidget *screen) const
{
    if (auto *list = screen->findChild<QComboBox *>(QStringLiteral("RzComboBox3")))
        return list;
    return screen->findChild<QComboBox *>(QStringLiteral("RzComboBox1"));
}

void TestAreaScreens::fill(QWidget *w, const QString &mode, const QStringList &inputs, const QString &rounding)
{
    // An empty mode leaves the list on whatever init() selected.
    if (!mode.isEmpty()) {
        QComboBox *list = modeList(w);
        QVERIFY(list);
        // findText matches the whole caption exactly.
        const int index = list->findText(mode);
        QVERIFY2(index >= 0, qPrintable(mode));
        list->setCurrentIndex(index);
    }
    // Typed key by key, as the user does.
    for (const QString &input : inputs)
        support::typeInto(w, input.section(u'=', 0, 0), input.section(u'=', 1));
    // The rounding text is typed last, into the rounding list, after all fields.
    support::typeInto(w, QStringLiteral("RzComboBox2"), rounding);
}

// clang-format off
void TestAreaScreens::compute_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("answer");  // or "unchanged"
    // The recorded messages, in order. An empty list means none.
    QTest::addColumn<QStringList>("messages");

    const QString sideHeight = QStringLiteral("По стороне и высоте");
    const QString threeSides = QStringLiteral("По трём сторонам");
    // Rounding 0: 4 × 3 / 2 = 6 shows as "Ответ: 6".
    QTest::newRow("triangle side 4 height 3")
        << "Form5" << sideHeight << QStringList{"Edit1=4", "Edit2=3"} << "0" << "Ответ: 6" << QStringList{};
    // 2,5 × 3 / 2 = 3,75 with two places.
    QTest::newRow("triangle decimal side and height")
        << "Form5" << sideHeight << QStringList{"Edit1=2,5", "Edit2=3"} << "2" << "Ответ: 3,75" << QStringList{};
    // −4 still yields 6 on the label, while the rejection message is also recorded.
    QTest::newRow("triangle negative side: answer and message")
        << "Form5" << sideHeight << QStringList{"Edit1=-4", "Edit2=3"} << "0" << "Ответ: 6" << QStringList{kInvalid};
    // All zeros produce only the message and leave the earlier answer in place.
    QTest::newRow("triangle all zeros: message only")
        << "Form5" << sideHeight << QStringList{"Edit1=0", "Edit2=0"} << "0" << kUnchanged << QStringList{kInvalid};
    // A single message is expected, so once the inputs are rejected the bad rounding text adds
    // nothing.
    QTest::newRow("triangle all zeros, bad rounding not read")
        << "Form5" << sideHeight << QStringList{"Edit1=0", "Edit2=0"} << "abc" << kUnchanged << QStringList{kInvalid};
    QTest::newRow("triangle empty fields")
        << "Form5" << sideHeight << QStringList{} << "0" << kUnchanged << QStringList{kInvalid};
    // With ',' as the separator, "2.5" is rejected.
    QTest::newRow("triangle point under a comma locale")
        << "Form5" << sideHeight << QStringList{"Edit1=2.5", "Edit2=3"} << "0" << kUnchanged << QStringList{kInvalid};
    // Valid inputs with unreadable rounding: message, no answer.
    QTest::newRow("triangle bad rounding text")
        << "Form5" << sideHeight << QStringList{"Edit1=4", "Edit2=3"} << "abc" << kUnchanged << QStringList{kInvalid};
    // 2,5 × 2 / 2 = 2,5. A request for 25 places is held to 18.
    QTest::newRow("triangle rounding 25 gives 18 places")
        << "Form5" << sideHeight << QStringList{"Edit1=2,5", "Edit2=2"} << "25" << "Ответ: 2,500000000000000000"
        << QStringList{};
    // −2 places act as 0, so 4 × 3,3 / 2 = 6,6 rounds to 7.
    QTest::newRow("triangle negative rounding taken as 0")
        << "Form5" << sideHeight << QStringList{"Edit1=4", "Edit2=3,3"} << "-2" << "Ответ: 7" << QStringList{};
    // The '$' prefix reads as hexadecimal, so "$2" means 2 places: 1 × 1 / 2 shows as 0,50.
    QTest::newRow("triangle hexadecimal rounding")
        << "Form5" << sideHeight << QStringList{"Edit1=1", "Edit2=1"} << "$2" << "Ответ: 0,50" << QStringList{};
    // The 3-4-5 right triangle has area 3 × 4 / 2 = 6.
    QTest::newRow("triangle 3 4 5")
        << "Form5" << threeSides << QStringList{"Edit1=3", "Edit2=4", "Edit3=5"} << "2" << "Ответ: 6,00"
        << QStringList{};
    // This mode accepts a leading blank and "$4" as 4, which gives the same 3-4-5 area.
    QTest::newRow("triangle leading blank and hexadecimal side")
        << "Form5" << threeSides << QStringList{"Edit1= 3", "Edit2=$4", "Edit3=5"} << "0" << "Ответ: 6"
        << QStringList{};
    // The three-sides mode takes whole numbers only, so "3,0" is rejected.
    QTest::newRow("triangle decimal in a whole-number mode")
        << "Form5" << threeSides << QStringList{"Edit1=3,0", "Edit2=4", "Edit3=5"} << "0" << kUnchanged
        << QStringList{kInvalid};
    // A trailing blank is rejected even though a leading one is accepted.
    QTest::newRow("triangle trailing blank in a whole-number mode")
        << "Form5" << threeSides << QStringList{"Edit1=3 ", "Edit2=4", "Edit3=5"} << "0" << kUnchanged
        << QStringList{kInvalid};
    // Sides 0, 2, 2 give area 0, which is shown, and the zero side is also reported.
    QTest::newRow("triangle degenerate side 0")
        << "Form5" << threeSides << QStringList{"Edit1=0", "Edit2=2", "Edit3=2"} << "0" << "Ответ: 0"
        << QStringList{kInvalid};
    // −3 yields the same 6,0 as 3, with the message recorded as well.
    QTest::newRow("triangle negative side squares away")
        << "Form5" << threeSides << QStringList{"Edit1=-3", "Edit2=4", "Edit3=5"} << "1" << "Ответ: 6,0"
        << QStringList{kInvalid};

    const QString twoSides = QStringLiteral("По двум сторонам");
    const QString diagonal = QStringLiteral("По диагонали и одной стороне");
    // The rectangle's fields are Edit2 and Edit3: 2,5 × 4 = 10.
    QTest::newRow("rectangle two sides")
        << "Form3" << twoSides << QStringList{"Edit2=2,5", "Edit3=4"} << "2" << "Ответ: 10,00" << QStringList{};
    // −2 × 3 is shown as 6, with the rejection message.
    QTest::newRow("rectangle negative side")
        << "Form3" << twoSides << QStringList{"Edit2=-2", "Edit3=3"} << "0" << "Ответ: 6" << QStringList{kInvalid};
    // 1E200 × 1E200 overflows a double to infinity. It is shown as INF and no message is recorded.
    QTest::newRow("rectangle overflow is INF")
        << "Form3" << twoSides << QStringList{"Edit2=1E200", "Edit3=1E200"} << "2" << "Ответ: INF"
        << QStringList{};
    // 3 × √(5² − 3²) = 3 × 4 = 12.
    QTest::newRow("rectangle side 3 diagonal 5")
        << "Form3" << diagonal << QStringList{"Edit2=3", "Edit3=5"} << "0" << "Ответ: 12" << QStringList{};
    // This mode reports with the two-language text, and still shows the area 0.
    QTest::newRow("rectangle side 0 diagonal 5")
        << "Form3" << diagonal << QStringList{"Edit2=0", "Edit3=5"} << "0" << "Ответ: 0" << QStringList{kBilingual};
    // The diagonal mode takes whole numbers only.
    QTest::newRow("rectangle diagonal mode, decimal side")
        << "Form3" << diagonal << QStringList{"Edit2=3,5", "Edit3=5"} << "0" << kUnchanged
        << QStringList{kBilingual};
    QTest::newRow("rectangle diagonal mode, bad rounding")
        << "Form3" << diagonal << QStringList{"Edit2=3", "Edit3=5"} << "x" << kUnchanged << QStringList{kBilingual};
    QTest::newRow("rectangle diagonal mode, all zeros")
        << "Form3" << diagonal << QStringList{"Edit2=0", "Edit3=0"} << "0" << kUnchanged << QStringList{kBilingual};

    const QString bySide = QStringLiteral("Одной стороне");
    const QString byDiagonal = QStringLiteral("По диагонали");
    // The square's single field is Edit1: 2,5² = 6,25.
    QTest::newRow("square side 2,5")
        << "Form2" << bySide << QStringList{"Edit1=2,5"} << "2" << "Ответ: 6,25" << QStringList{};
    // Unlike the triangle and rectangle, the square shows no answer for a negative side.
    QTest::newRow("square negative side")
        << "Form2" << bySide << QStringList{"Edit1=-3"} << "0" << kUnchanged << QStringList{kInvalid};
    QTest::newRow("square side 0")
        << "Form2" << bySide << QStringList{"Edit1=0"} << "0" << kUnchanged << QStringList{kInvalid};
    // 10² / 2 = 50.
    QTest::newRow("square diagonal 10")
        << "Form2" << byDiagonal << QStringList{"Edit1=10"} << "0" << "Ответ: 50" << QStringList{};
    QTest::newRow("square decimal diagonal")
        << "Form2" << byDiagonal << QStringList{"Edit1=10,0"} << "0" << kUnchanged << QStringList{kInvalid};
    // 2147483647, the largest 32-bit signed value, is accepted. (2³¹ − 1)² / 2 ≈
    // 2,3058430070662103·10¹⁸ appears in exponent form despite rounding 0.
    QTest::newRow("square largest whole diagonal")
        << "Form2" << byDiagonal << QStringList{"Edit1=2147483647"} << "0" << "Ответ: 2,3058430070662103E18"
        << QStringList{};

    // No mode list, so the mode is empty: 5 × 2 = 10,0 with one place.
    QTest::newRow("parallelogram side 5 height 2")
        << "Form4" << QString() << QStringList{"Edit1=5", "Edit2=2"} << "1" << "Ответ: 10,0" << QStringList{};
    // Height 0 shows area 0 and records the message.
    QTest::newRow("parallelogram height 0")
        << "Form4" << QString() << QStringList{"Edit1=5", "Edit2=0"} << "0" << "Ответ: 0" << QStringList{kInvalid};
    QTest::newRow("parallelogram letters")
        << "Form4" << QString() << QStringList{"Edit1=5", "Edit2=abc"} << "0" << kUnchanged << QStringList{kInvalid};

    const QString byRadius = QStringLiteral("По радиусу");
    const QString byDiameter = QStringLiteral("По диаметру");
    // Radius 1 with 10 places shows π.
    QTest::newRow("circle radius 1")
        << "Form6" << byRadius << QStringList{"Edit2=1"} << "10" << "Ответ: 3,1415926536" << QStringList{};
    // 18 places, the most the rounding allows.
    QTest::newRow("circle radius 1 with 18 places")
        << "Form6" << byRadius << QStringList{"Edit2=1"} << "18" << "Ответ: 3,141592653589793120" << QStringList{};
    // A negative radius gives only the message.
    QTest::newRow("circle negative radius")
        << "Form6" << byRadius << QStringList{"Edit2=-2"} << "2" << kUnchanged << QStringList{kInvalid};
    // Diameter 2 is radius 1, so π again.
    QTest::newRow("circle diameter 2")
        << "Form6" << byDiameter << QStringList{"Edit2=2"} << "10" << "Ответ: 3,1415926536" << QStringList{};
    QTest::newRow("circle diameter 0")
        << "Form6" << byDiameter << QStringList{"Edit2=0"} << "10" << kUnchanged << QStringList{kInvalid};
    // The diameter mode takes whole numbers only.
    QTest::newRow("circle decimal diameter")
        << "Form6" << byDiameter << QStringList{"Edit2=2,5"} << "0" << kUnchanged << QStringList{kInvalid};

    // (3 + 5) / 2 × 2 = 8.
    QTest::newRow("trapezoid 3 5 2") << "Form14" << QString() << QStringList{"Edit1=3", "Edit2=5", "Edit3=2"} << "0"
                                     << "Ответ: 8" << QStringList{};
    // (2,5 + 3,5) / 2 × 1,5 = 4,5.
    QTest::newRow("trapezoid decimal bases")
        << "Form14" << QString() << QStringList{"Edit1=2,5", "Edit2=3,5", "Edit3=1,5"} << "2" << "Ответ: 4,50"
        << QStringList{};
    // (−9 + 5) / 2 × 2 = −4 is shown as 4, and the negative base is reported.
    QTest::newRow("trapezoid negative base: absolute value and message")
        << "Form14" << QString() << QStringList{"Edit1=-9", "Edit2=5", "Edit3=2"} << "0" << "Ответ: 4"
        << QStringList{kInvalid};
    QTest::newRow("trapezoid height 0") << "Form14" << QString() << QStringList{"Edit1=3", "Edit2=5", "Edit3=0"}
                                        << "0" << "Ответ: 0" << QStringList{kInvalid};
    QTest::newRow("trapezoid letters") << "Form14" << QString() << QStringList{"Edit1=3", "Edit2=b", "Edit3=2"}
                                       << "0" << kUnchanged << QStringList{kInvalid};

    const QString first = QStringLiteral("По 1-ой формуле");
    const QString second = QStringLiteral("По 2-ой формуле");
    // 6 × 1,7320508 × 2 / 2 ≈ 10,3923, shown as 10,392 with three places.
    QTest::newRow("polygon first formula, hexagon")
        << "Form16" << first << QStringList{"Edit1=6", "Edit2=1,7320508", "Edit3=2"} << "3" << "Ответ: 10,392"
        << QStringList{};
    // 6 × 2 / 2 × √(4 − 1) ≈ 10,392305.
    QTest::newRow("polygon second formula, hexagon")
        << "Form16" << second << QStringList{"Edit1=6", "Edit2=2", "Edit3=2"} << "6" << "Ответ: 10,392305"
        << QStringList{};
    // The lengths 2 and 5 fit no hexagon, so the result is NaN, shown as NAN. Unlike the triangle
    // and rectangle, no message follows.
    QTest::newRow("polygon second formula, no such polygon: NAN and no message")
        << "Form16" << second << QStringList{"Edit1=6", "Edit2=2", "Edit3=5"} << "2" << "Ответ: NAN"
        << QStringList{};
    // A non-whole side count is accepted: 2,5 × 1 × 2 / 2 = 2,5.
    QTest::newRow("polygon 2,5 sides") << "Form16" << first << QStringList{"Edit1=2,5", "Edit2=1", "Edit3=2"} << "2"
                                       << "Ответ: 2,50" << QStringList{};
    QTest::newRow("polygon 0 sides: answer 0 and message")
        << "Form16" << first << QStringList{"Edit1=0", "Edit2=1", "Edit3=2"} << "0" << "Ответ: 0"
        << QStringList{kInvalid};
    // The third field is left empty, which is enough to reject.
    QTest::newRow("polygon empty side") << "Form16" << second << QStringList{"Edit1=6", "Edit2=2"} << "0"
                                        << kUnchanged << QStringList{kInvalid};

    // π × 2 × 3 ≈ 18,8496.
    QTest::newRow("ellipse 2 3") << "Form17" << QString() << QStringList{"Edit1=2", "Edit2=3"} << "4"
                                 << "Ответ: 18,8496" << QStringList{};
    // One zero axis shows 0,0000 and still reports.
    QTest::newRow("ellipse a 0: answer 0 and message")
        << "Form17" << QString() << QStringList{"Edit1=0", "Edit2=3"} << "4" << "Ответ: 0,0000"
        << QStringList{kInvalid};
    QTest::newRow("ellipse both 0") << "Form17" << QString() << QStringList{"Edit1=0", "Edit2=0"} << "0"
                                    << kUnchanged << QStringList{kInvalid};

    const QString semicircleRadius = QStringLiteral("По радиусу");
    const QString semicircleDiameter = QStringLiteral("По диаметру");
    // Diameter 2 is radius 1, so π / 2 ≈ 1,5708.
    QTest::newRow("semicircle diameter 2") << "Form19" << semicircleDiameter << QStringList{"Edit2=2"} << "4"
                                           << "Ответ: 1,5708" << QStringList{};
    // The semicircle reports with the two-language text.
    QTest::newRow("semicircle decimal diameter: bilingual message")
        << "Form19" << semicircleDiameter << QStringList{"Edit2=2,5"} << "2" << kUnchanged << QStringList{kBilingual};
    QTest::newRow("semicircle diameter 0: message only")
        << "Form19" << semicircleDiameter << QStringList{"Edit2=0"} << "2" << kUnchanged << QStringList{kBilingual};
    // "$A" reads as 10, so radius 5 gives π × 25 / 2 ≈ 39,27, shown as 39,3.
    QTest::newRow("semicircle hexadecimal diameter")
        << "Form19" << semicircleDiameter << QStringList{"Edit2=$A"} << "1" << "Ответ: 39,3" << QStringList{};
    // π × 2² / 2 ≈ 6,28.
    QTest::newRow("semicircle radius 2") << "Form19" << semicircleRadius << QStringList{"Edit2=2"} << "2"
                                         << "Ответ: 6,28" << QStringList{};
    QTest::newRow("semicircle negative radius: message only")
        << "Form19" << semicircleRadius << QStringList{"Edit2=-2"} << "2" << kUnchanged << QStringList{kBilingual};
    QTest::newRow("semicircle bad rounding") << "Form19" << semicircleRadius << QStringList{"Edit2=2"} << "z"
                                             << kUnchanged << QStringList{kBilingual};
}
// clang-format on

void TestAreaScreens::compute()
{
    QFETCH(QString, screen);
    QFETCH(QString, mode);
    QFETCH(QStringList, inputs);
    QFETCH(QString, rounding);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);

    // The fetched QString named screen hides the member function, so the call needs this->.
    QWidget *w = this->screen(screen);
    fill(w, mode, inputs, rounding);
    // Button2 is the compute button.
    w->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    QCoreApplication::processEvents();

    const QString shown = w->findChild<QLabel *>(QStringLiteral("Label4"))->text();
    // kUnchanged rows expect the line that init() wrote to still be there.
    QCOMPARE(shown, answer == kUnchanged ? kEarlierAnswer : answer);
    // Compared as a list, so order and count both matter.
    QCOMPARE(m_messages, messages);
}

void TestAreaScreens::nanWatchFiresOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("messages");

    const QString threeSides = QStringLiteral("По трём сторонам");
    const QString diagonal = QStringLiteral("По диагонали и одной стороне");
    // Sides 1, 2 and 5 make no triangle: one triangle message and the NaN answer line.
    QTest::newRow("triangle 1 2 5") << "Form5" << threeSides << QStringList{"Edit1=1", "Edit2=2", "Edit3=5"}
                                    << QStringList{kTriangleNan};
    // The rejection message comes first, then the triangle message, each exactly once.
    QTest::newRow("triangle with base 0")
        << "Form5" << threeSides << QStringList{"Edit1=3", "Edit2=0", "Edit3=3"} << QStringList{kInvalid, kTriangleNan};
    QTest::newRow("triangle impossible with a negative side")
        << "Form5" << threeSides << QStringList{"Edit1=-1", "Edit2=2", "Edit3=5"}
        << QStringList{kInvalid, kTriangleNan};
    // A diagonal shorter than the side gives NaN.
    QTest::newRow("rectangle side 5 diagonal 3")
        << "Form3" << diagonal << QStringList{"Edit2=5", "Edit3=3"} << QStringList{kRectangleNan};
}

// The NaN message is expected to arrive after the click, not during it. The test waits for the
// answer line, then waits a little longer so that any repeated message would be recorded before
// the list is compared.
void TestAreaScreens::nanWatchFiresOnce()
{
    QFETCH(QString, screen);
    QFETCH(QString, mode);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, messages);

    QWidget *w = this->screen(screen);
    fill(w, mode, inputs, QStringLiteral("2"));
    w->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    auto *answer = w->findChild<QLabel *>(QStringLiteral("Label4"));
    // QTRY_COMPARE keeps processing events until the label reads kNanAnswer, or fails on timeout.
    QTRY_COMPARE(answer->text(), kNanAnswer);
    // Extra time in which a second firing would add a duplicate message.
    QTest::qWait(50);
    QCOMPARE(m_messages, messages);
}

// clang-format off
void TestAreaScreens::modeVisibility_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("triangle side and height")
        << "Form5" << "По стороне и высоте" << QStringList{"Label5", "Label2", "Edit1", "Edit2"}
        << QStringList{"Label8", "Label9", "Edit3"};
    QTest::newRow("triangle three sides") << "Form5" << "По трём сторонам"
                                          << QStringList{"Label5", "Label8", "Label9", "Edit1", "Edit2", "Edit3"}
                                          << QStringList{"Label2"};
    QTest::newRow("rectangle two sides") << "Form3" << "По двум сторонам"
                                         << QStringList{"Label8", "Label9", "Edit2", "Edit3"}
                                         << QStringList{"Label10"};
    QTest::newRow("rectangle diagonal") << "Form3" << "По диагонали и одной стороне"
                                        << QStringList{"Label8", "Label10", "Edit2", "Edit3"}
                                        << QStringList{"Label9"};
    QTest::newRow("square side") << "Form2" << "Одной стороне" << QStringList{"Label3", "Edit1"}
                                 << QStringList{"Label5"};
    QTest::newRow("square diagonal") << "Form2" << "По диагонали" << QStringList{"Label5", "Edit1"}
                                     << QStringList{"Label3"};
    QTest::newRow("circle radius") << "Form6" << "По радиусу" << QStringList{"Label8", "Edit2"}
                                   << QStringList{"Label2"};
    QTest::newRow("circle diameter") << "Form6" << "По диаметру" << QStringList{"Label2", "Edit2"}
                                     << QStringList{"Label8"};
    QTest::newRow("polygon first formula") << "Form16" << "По 1-ой формуле"
                                           << QStringList{"Label2", "Label8", "Label9", "Edit1", "Edit2", "Edit3"}
                                           << QStringList{"Label5"};
    QTest::newRow("polygon second formula") << "Form16" << "По 2-ой формуле"
                                            << QStringList{"Label2", "Label5", "Label9", "Edit1", "Edit2", "Edit3"}
                                            << QStringList{"Label8"};
    QTest::newRow("semicircle radius") << "Form19" << "По радиусу" << QStringList{"Label8", "Edit2"}
                                       << QStringList{"Label2"};
    QTest::newRow("semicircle diameter") << "Form19" << "По диаметру" << QStringList{"Label2", "Edit2"}
                                         << QStringList{"Label8"};
}
// clang-format on

void TestAreaScreens::modeVisibility()
{
    QFETCH(QString, screen);
    QFETCH(QString, mode);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    QWidget *w = this->screen(screen);
    // No inputs: this only switches the mode.
    fill(w, mode, {}, QStringLiteral("0"));
    // isHidden reads each widget's own flag, so the check works while the screen is not shown,
    // where isVisible would be false for every control.
    for (const QString &name : shown)
        QVERIFY2(!w->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(w->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
}

void TestAreaScreens::modeChangeKeepsFieldsAndAnswer()
{
    // The 3-4-5 triangle in three-sides mode gives 6.
    fill(Form5, QStringLiteral("По трём сторонам"), {"Edit1=3", "Edit2=4", "Edit3=5"}, QStringLiteral("0"));
    Form5->Button2->click();
    QCOMPARE(Form5->Label4->text(), QStringLiteral("Ответ: 6"));
    // Switching back to the first mode keeps the answer and only hides Edit3, which still holds
    // "5".
    Form5->RzComboBox3->setCurrentIndex(0);
    QCOMPARE(Form5->Label4->text(), QStringLiteral("Ответ: 6"));
    QVERIFY(Form5->Edit3->isHidden());
    QCOMPARE(Form5->Edit3->text(), QStringLiteral("5"));
    Form5->RzComboBox3->setCurrentIndex(1);
    QCOMPARE(Form5->Edit3->text(), QStringLiteral("5"));

    // Two sides 3 × 5 give 15. Switching to the diagonal mode keeps both the answer and the
    // fields. A second click then treats them as side 3 and diagonal 5, which gives 12.
    fill(Form3, QStringLiteral("По двум сторонам"), {"Edit2=3", "Edit3=5"}, QStringLiteral("0"));
    Form3->Button2->click();
    Form3->RzComboBox3->setCurrentIndex(1);
    QCOMPARE(Form3->Edit3->text(), QStringLiteral("5"));
    QCOMPARE(Form3->Label4->text(), QStringLiteral("Ответ: 15"));
    Form3->Button2->click();
    QCOMPARE(Form3->Label4->text(), QStringLiteral("Ответ: 12"));
    // No step in either sequence may record a message.
    QVERIFY(m_messages.isEmpty());
}

// clang-format off
void TestAreaScreens::enterFromEveryControl_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("answer");

    // Mode is left as init() set it, the first one: 4 × 3 / 2 = 6.
    const QStringList triangle{"Edit1=4", "Edit2=3"};
    QTest::newRow("triangle Edit1") << "Form5" << "Edit1" << int(Qt::Key_Return) << triangle << "Ответ: 6";
    QTest::newRow("triangle Edit2") << "Form5" << "Edit2" << int(Qt::Key_Return) << triangle << "Ответ: 6";
    // Key_Enter is the keypad key, which must work like Return.
    QTest::newRow("triangle keypad Enter") << "Form5" << "Edit2" << int(Qt::Key_Enter) << triangle << "Ответ: 6";
    QTest::newRow("triangle mode list") << "Form5" << "RzComboBox3" << int(Qt::Key_Return) << triangle
                                        << "Ответ: 6";
    QTest::newRow("triangle rounding list") << "Form5" << "RzComboBox2" << int(Qt::Key_Return) << triangle
                                            << "Ответ: 6";
    // Return on the focused button also computes.
    QTest::newRow("triangle button") << "Form5" << "Button2" << int(Qt::Key_Return) << triangle << "Ответ: 6";
    QTest::newRow("rectangle Edit3") << "Form3" << "Edit3" << int(Qt::Key_Return)
                                     << QStringList{"Edit2=2", "Edit3=3"} << "Ответ: 6";
    QTest::newRow("square Edit1") << "Form2" << "Edit1" << int(Qt::Key_Return) << QStringList{"Edit1=3"}
                                  << "Ответ: 9";
    QTest::newRow("square mode list") << "Form2" << "RzComboBox1" << int(Qt::Key_Return)
                                      << QStringList{"Edit1=3"} << "Ответ: 9";
    QTest::newRow("parallelogram rounding list") << "Form4" << "RzComboBox2" << int(Qt::Key_Return)
                                                 << QStringList{"Edit1=3", "Edit2=2"} << "Ответ: 6";
    // The first circle mode with 1 gives π, rounded to 3.
    QTest::newRow("circle Edit2") << "Form6" << "Edit2" << int(Qt::Key_Enter) << QStringList{"Edit2=1"}
                                  << "Ответ: 3";
    QTest::newRow("trapezoid Edit3") << "Form14" << "Edit3" << int(Qt::Key_Return)
                                     << QStringList{"Edit1=3", "Edit2=5", "Edit3=2"} << "Ответ: 8";
    // First formula, n = 4: 4 × 1 × 2 / 2 = 4.
    QTest::newRow("polygon mode list") << "Form16" << "RzComboBox3" << int(Qt::Key_Return)
                                       << QStringList{"Edit1=4", "Edit2=1", "Edit3=2"} << "Ответ: 4";
    QTest::newRow("ellipse Edit2") << "Form17" << "Edit2" << int(Qt::Key_Enter)
                                   << QStringList{"Edit1=1", "Edit2=1"} << "Ответ: 3";
    // init() puts the semicircle on radius, so 4 gives π × 16 / 2 ≈ 25,13, rounded to 25.
    QTest::newRow("semicircle Edit2, radius") << "Form19" << "Edit2" << int(Qt::Key_Return)
                                              << QStringList{"Edit2=4"} << "Ответ: 25";
}
// clang-format on

void TestAreaScreens::enterFromEveryControl()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QStringList, inputs);
    QFETCH(QString, answer);

    QWidget *w = this->screen(screen);
    fill(w, QString(), inputs, QStringLiteral("0"));
    // The window must be shown and active for focus and key events to reach its controls.
    QVERIFY(support::showActive(w));
    auto *target = w->findChild<QWidget *>(control);
    target->setFocus();
    // For an editable list, focus lands on its inner line edit, so focus inside the target also
    // counts.
    QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
    // The key goes to whatever actually holds focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Compared with no event processing in between, so the answer must already be written when the
    // key handler returns.
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label4"))->text(), answer);
    QVERIFY(m_messages.isEmpty());
    // Hidden again so the next row starts from a closed screen.
    support::hideScreen(w);
}

void TestAreaScreens::roundingListKeepsTypedTextOut()
{
    QVERIFY(support::showActive(Form2));
    Form2->Edit1->setText(QStringLiteral("2"));
    QComboBox *rounding = Form2->RzComboBox2;
    // The rounding list holds 11 entries, the last being "10".
    QCOMPARE(rounding->count(), 11);
    QCOMPARE(rounding->itemText(10), QStringLiteral("10"));
    rounding->setFocus();
    // Selecting all makes the typed "1" replace the "0" that init() wrote.
    rounding->lineEdit()->selectAll();
    QTest::keyClicks(rounding->lineEdit(), QStringLiteral("1"));
    QCOMPARE(rounding->currentText(), QStringLiteral("1"));  // no completion to "10"
    // Edit1 is 2, so 2² with the typed 1 place gives 4,0.
    QTest::keyClick(rounding->lineEdit(), Qt::Key_Return);
    QCOMPARE(Form2->Label4->text(), QStringLiteral("Ответ: 4,0"));
    // Return neither changed the list's entries nor replaced the typed text.
    QCOMPARE(rounding->count(), 11);
    QCOMPARE(rounding->currentText(), QStringLiteral("1"));
    support::hideScreen(Form2);
}

void TestAreaScreens::answerHint()
{
    // Radius 10⁶ with 10 places gives 10¹² × π.
    fill(Form6, QStringLiteral("По радиусу"), {"Edit2=1000000"}, QStringLiteral("10"));
    Form6->Button2->click();
    // 10^12 x pi in extended precision, stored as a double (double arithmetic
    // throughout would give ...,7929700000).
    const QString line = QStringLiteral("Ответ: 3141592653589,7934600000");
    QCOMPARE(Form6->Label4->text(), line);
    // A move event is also sent straight to the label, which is not shown in this test, so its
    // handler runs regardless of how the cursor move is delivered.
    QTest::mouseMove(Form6->Label4, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), Form6->Label4->mapToGlobal(QPointF(6, 6)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form6->Label4, &move);
    // The tooltip repeats the full answer line.
    QCOMPARE(Form6->Label4->toolTip(), line);
}

void TestAreaScreens::backgroundCopiedOnShow()
{
    // One appearance object shared by all screens, so anything changed here is restored at the
    // end.
    auto &appearance = calc::Appearance::instance();
    const QImage original = appearance.background();
    // Before any change, the screen's background image is the default one.
    QCOMPARE(Form4->Image1->picture(), calc::defaultBackground());

    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    Form4->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    appearance.setBackground(red);
    appearance.setStretch(false);
    // An open screen keeps its background until it is shown again.
    QCOMPARE(Form4->Image1->picture(), original);
    // Stretch still has its earlier value, true, until the next show.
    QVERIFY(Form4->Image1->stretch());
    Form4->hide();
    // Showing again copies the current background and stretch setting.
    Form4->show();
    QCOMPARE(Form4->Image1->picture(), red);
    QVERIFY(!Form4->Image1->stretch());
    const QImage shot = Form4->grab().toImage();
    // Unstretched, the 10 × 10 red image covers the top-left corner but not the far corner.
    QCOMPARE(shot.pixelColor(2, 2), QColor(Qt::red));
    QVERIFY(shot.pixelColor(Form4->width() - 3, Form4->height() - 3) != QColor(Qt::red));

    // With stretch on, after a re-show the red reaches the bottom-right corner.
    appearance.setStretch(true);
    Form4->hide();
    Form4->show();
    const QImage stretched = Form4->grab().toImage();
    QCOMPARE(stretched.pixelColor(Form4->width() - 3, Form4->height() - 3), QColor(Qt::red));

    // Puts back the original background. Stretch was true before this test, and it is true again.
    appearance.setBackground(original);
    Form4->hide();
}

// clang-format off
void TestAreaScreens::screenLook_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("titlePixels");

    // The title is 13 px on every screen except circle and semicircle, which use 11 px.
    QTest::newRow("triangle") << "Form5" << "Треугольник" << QSize(442, 290) << "Площадь треугольника" << 13;
    QTest::newRow("rectangle") << "Form3" << "Прямоугольник" << QSize(408, 255) << "Площадь прямоугольника" << 13;
    QTest::newRow("square") << "Form2" << "Квадрат" << QSize(436, 234) << "Площадь квадрата" << 13;
    QTest::newRow("parallelogram") << "Form4" << "Параллелограмм" << QSize(412, 255) << "Площадь параллелограмма"
                                   << 13;
    QTest::newRow("circle") << "Form6" << "Круг" << QSize(410, 227) << "Площадь круга" << 11;
    QTest::newRow("trapezoid") << "Form14" << "Трапеция" << QSize(421, 283) << "Площадь трапеции" << 13;
    QTest::newRow("polygon") << "Form16" << "Правильный многоугольник" << QSize(414, 263)
                             << "Площадь правильного многоугольника" << 13;
    QTest::newRow("ellipse") << "Form17" << "Эллипс" << QSize(391, 240) << "Площадь эллипса" << 13;
    QTest::newRow("semicircle") << "Form19" << "Полукруг" << QSize(412, 234) << "Площадь полукруга" << 11;
}
// clang-format on

// Caption, fixed size, title, and every visible control inside the window.
void TestAreaScreens::screenLook()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    QFETCH(int, titlePixels);

    QWidget *w = this->screen(screen);
    QCOMPARE(w->windowTitle(), caption);
    // Equal minimum and maximum sizes mean a fixed window size.
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1"))->text(), title);
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1"))->font().pixelSize(), titlePixels);
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("Button2"))->text(), QStringLiteral("Рассчитать"));
    // Every screen's answer line is 16 px.
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label4"))->font().pixelSize(), 16);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Children's geometry is relative to the window, so the client area starts at 0, 0.
    const QRect client(QPoint(0, 0), size);
    for (QWidget *child : w->findChildren<QWidget *>()) {
        // Only visible, direct children are checked, and Image1 is exempt.
        if (!child->isVisible() || child->parentWidget() != w || child->objectName() == QLatin1String("Image1"))
            continue;
        QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
        // The answer label Label4 is left out of the text-fit check.
        if (auto *label = qobject_cast<QLabel *>(child); label && label != w->findChild<QLabel *>("Label4")) {
            // The whole caption fits its label.
            const QRect needed = label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, label->text());
            // Word-wrapped text must fit within the label's own width and height.
            QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                     qPrintable(label->objectName()));
        }
    }
    w->hide();
}

// A fresh polygon screen starts on its first formula, a fresh semicircle
// screen on its second mode, the diameter.
void TestAreaScreens::startModes()
{
    // A new screen on the stack, untouched by init(), shows the start-up mode.
    TForm16 polygon(m_context);
    QCOMPARE(polygon.RzComboBox3->currentText(), QStringLiteral("По 1-ой формуле"));
    QVERIFY(!polygon.Label8->isHidden());
    QVERIFY(polygon.Label5->isHidden());
    QCOMPARE(polygon.Label8->text(), QStringLiteral("r:"));
    QCOMPARE(polygon.Label5->text(), QStringLiteral("R:"));
    // The r and R labels occupy the same place, so whichever is visible stands in the same spot.
    QCOMPARE(polygon.Label5->geometry(), polygon.Label8->geometry());

    // A new semicircle starts on index 1, the diameter. Index 0 is the radius.
    TForm19 semicircle(m_context);
    QCOMPARE(semicircle.RzComboBox3->currentText(), QStringLiteral("По диаметру"));
    QCOMPARE(semicircle.RzComboBox3->itemText(0), QStringLiteral("По радиусу"));
    QVERIFY(!semicircle.Label2->isHidden());
    QVERIFY(semicircle.Label8->isHidden());
    QCOMPARE(semicircle.Label2->text(), QStringLiteral("Размер диаметра:"));
    QCOMPARE(semicircle.Label8->text(), QStringLiteral("Размер радиуса:"));
    QCOMPARE(semicircle.Label2->geometry(), semicircle.Label8->geometry());

    // Switching modes keeps the field's text.
    support::type(semicircle.Edit2, QStringLiteral("7"));
    // To the radius mode: the text stays and the radius label is shown.
    semicircle.RzComboBox3->setCurrentIndex(0);
    QCOMPARE(semicircle.Edit2->text(), QStringLiteral("7"));
    QVERIFY(!semicircle.Label8->isHidden());

    TForm14 trapezoid(m_context);
    QCOMPARE(trapezoid.Label5->text(), QStringLiteral("a :"));
    // The trapezoid's Label5 uses a 19 px font.
    QCOMPARE(trapezoid.Label5->font().pixelSize(), 19);
}

void TestAreaScreens::drawings_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("trapezoid") << "Form14";
    QTest::newRow("polygon") << "Form16";
    QTest::newRow("ellipse") << "Form17";
    QTest::newRow("semicircle") << "Form19";
}

// The figure's drawing stands right of the fields, 100 x 100, drawn once the
// screen is shown: dark lines on white.
void TestAreaScreens::drawings()
{
    QFETCH(QString, screen);
    QWidget *w = this->screen(screen);
    // Image2 holds the figure's drawing.
    auto *image = w->findChild<calc::TImage *>(QStringLiteral("Image2"));
    QVERIFY(image);
    QCOMPARE(image->size(), QSize(100, 100));
    // Every field must end left of the drawing's x position.
    for (const QLineEdit *field : w->findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^Edit\\d$"))))
        QVERIFY2(field->geometry().right() < image->x(), qPrintable(field->objectName()));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage picture = image->picture();
    QVERIFY(!picture.isNull());
    // Dividing by the device pixel ratio gives the logical size, which is 100 × 100 at any screen
    // scale.
    QCOMPARE(picture.size() / picture.devicePixelRatio(), QSize(100, 100));
    int dark = 0;
    // Counts pixels darker than gray level 100. More than 150 of them means lines were drawn.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 100;
    QVERIFY2(dark > 150, qPrintable(QString::number(dark)));
    // A pixel near the corner must be plain white.
    QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::white));
    w->hide();
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestAreaScreens)
#include "tst_areascreens.moc"
