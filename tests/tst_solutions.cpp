// The worked solutions, through the widget-free code that computes the
// results: every computing screen in every mode gives its formula, the
// formula with the values put in and the result, in the program's notation;
// a computation that fails names each wrong field and why.
#include "conversion.h"
#include "equations.h"
#include "figures.h"
#include "fractions.h"
#include "designs.h"
#include "progressions.h"
#include "steps.h"
#include "system.h"

#include <QtTest>

namespace {

// This decimal separator is passed to every computation. Expected numbers are written with it, and
// "2.5" is rejected because of it.
const QChar kComma(u',');

// The lines are joined with '\n', so a multi-line expectation compares as one string.
QString joined(const QStringList &lines) { return lines.join(u'\n'); }

// Turns faults into the lines the window shows. A fault with a letter is named by it, otherwise by
// its field, for example "Edit1: «-5» — должно быть больше нуля.".
QString faultsOf(const std::vector<calc::FieldFault> &faults)
{
    QStringList lines;
    for (const calc::FieldFault &fault : faults)
        lines << calc::faultLine(fault.letter.isEmpty() ? fault.field : fault.letter, fault.text, fault.reason);
    return lines.join(u'\n');
}

}  // namespace

// Calls the computing functions directly, with no application object (QTEST_APPLESS_MAIN), so only
// texts go in and only texts and lines come out.
class TestSolutions : public QObject
{
    Q_OBJECT
private slots:
    void notation_data();
    void notation();
    void numberFaults_data();
    void numberFaults();

    void areas_data();
    void areas();
    void solids_data();
    void solids();
    void conversions_data();
    void conversions();
    void everyQuantityWritesItsPairs();
    void equations_data();
    void equations();
    void system_data();
    void system();
    void fractions_data();
    void fractions();
    void progressions_data();
    void progressions();

    void failures_data();
    void failures();
};

// clang-format off
void TestSolutions::notation_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");

    // stepNumber writes the whole value 10.0 as "10", with no decimal part.
    QTest::newRow("whole value") << "step" << "" << "10";
    // typedValue trims the blanks and writes the minus sign as "−".
    QTest::newRow("typed negative") << "typed" << " -3 " << "−3";
    // operand brackets a negative value, "(−3)", and leaves a positive one as typed with its
    // comma.
    QTest::newRow("negative after an operator") << "operand" << "-3" << "(−3)";
    QTest::newRow("positive after an operator") << "operand" << "3,5" << "3,5";
    // negated writes −b: "-3" gives "3", while both "3" and "+3" give "−3".
    QTest::newRow("minus b of a negative b") << "negated" << "-3" << "3";
    QTest::newRow("minus b of a positive b") << "negated" << "3" << "−3";
    QTest::newRow("minus b of a signed b") << "negated" << "+3" << "−3";
    // As these rows show, "{i}" takes the value plainly and "[i]" takes its operand form. So
    // "-5;4" gives "S = −5·4 / 2", while "[0]²" of "-3" gives "(−3)²".
    QTest::newRow("substitution") << "substitute" << "-5;4" << "S = −5·4 / 2";
    QTest::newRow("power of a negative") << "power" << "-3" << "(−3)²";
}
// clang-format on

void TestSolutions::notation()
{
    QFETCH(QString, what);
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QString got;
    // The what column picks the helper to call. Any value not matched, here "power", falls through
    // to the last branch.
    if (what == u"step")
        got = calc::stepNumber(10.0, kComma);
    else if (what == u"typed")
        got = calc::typedValue(written);
    else if (what == u"operand")
        got = calc::operand(written);
    else if (what == u"negated")
        got = calc::negated(written);
    else if (what == u"substitute")
        got = calc::substitute(QStringLiteral("S = {0}·[1] / 2"), written.split(u';'));
    else
        got = calc::substitute(QStringLiteral("[0]²"), {written});
    QCOMPARE(got, expected);
}

// clang-format off
void TestSolutions::numberFaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("reason");  // empty: a number

    // An empty text and one of blanks alone both give "поле пустое".
    QTest::newRow("empty") << "" << false << "поле пустое";
    QTest::newRow("blanks") << "   " << true << "поле пустое";
    QTest::newRow("letters") << "abc" << false << "не число";
    // With a comma as the separator, a point has its own reason rather than "не число".
    QTest::newRow("point under a comma") << "2.5" << false << "десятичный разделитель — запятая";
    QTest::newRow("decimal where whole") << "2,5" << true << "нужно целое число";
    // 3000000000 is above 2147483647, the largest 32-bit int, so it is out of range in the whole
    // kind. 1E400 is beyond the range of a double.
    QTest::newRow("whole too large") << "3000000000" << true << "вне допустимого диапазона";
    QTest::newRow("real too large") << "1E400" << false << "вне допустимого диапазона";
    // A second separator makes the text not a number.
    QTest::newRow("two separators") << "1,2,3" << false << "не число";
    QTest::newRow("a number") << "-2,5" << false << "";
    QTest::newRow("a whole number") << " 7" << true << "";
}
// clang-format on

void TestSolutions::numberFaults()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QFETCH(QString, reason);
    const auto fault = calc::numberFault(text, whole ? calc::InputKind::Whole : calc::InputKind::Real, kComma);
    // value_or(QString()) turns "no fault" into an empty string, so the same comparison also
    // covers the rows that are numbers.
    QCOMPARE(fault.value_or(QString()), reason);
}

// Each figure and mode: the formula as written, the values put in (a
// negative or decimal one where the mode reads real numbers), and the
// answer line the screen then shows.
// clang-format off
void TestSolutions::areas_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");

    // Each row gives the figure key, the mode as the screen's list writes it, and the inputs in
    // field order. The rounding is "2", so every answer has two decimals.
    QTest::newRow("triangle, side and height") << "triangle" << "По стороне и высоте" << QStringList{"5", "4"}
        << "S = a·h / 2" << "S = 5·4 / 2 = 10" << "Ответ: 10,00";
    QTest::newRow("triangle, decimal side") << "triangle" << "По стороне и высоте" << QStringList{"2,5", "4"}
        << "S = a·h / 2" << "S = 2,5·4 / 2 = 5" << "Ответ: 5,00";
    // For sides 5, 6, 5: x = (25 + 36 − 25) / 12 = 3, h = √(25 − 9) = 4, and S = 6·4 / 2 = 12.
    QTest::newRow("triangle, three sides") << "triangle" << "По трём сторонам" << QStringList{"5", "6", "5"}
        << "x = (a² + b² − c²) / (2·b)\nh = √(a² − x²)\nS = b·h / 2"
        << "x = (5² + 6² − 5²) / (2·6) = 3\nh = √(5² − 3²) = 4\nS = 6·4 / 2 = 12" << "Ответ: 12,00";
    // A negative side gives the product −7,5. The steps add |−7,5| = 7,5, and the answer is the
    // absolute value.
    QTest::newRow("rectangle, two sides") << "rectangle" << "По двум сторонам" << QStringList{"3", "-2,5"}
        << "S = a·b" << "S = 3·(−2,5) = −7,5\n|−7,5| = 7,5" << "Ответ: 7,50";
    QTest::newRow("rectangle, diagonal and side") << "rectangle" << "По диагонали и одной стороне"
        << QStringList{"3", "5"} << "b = √(d² − a²)\nS = a·b" << "b = √(5² − 3²) = 4\nS = 3·4 = 12" << "Ответ: 12,00";
    QTest::newRow("square, side") << "square" << "Одной стороне" << QStringList{"1,5"}
        << "S = a²" << "S = 1,5² = 2,25" << "Ответ: 2,25";
    QTest::newRow("square, diagonal") << "square" << "По диагонали" << QStringList{"4"}
        << "S = d² / 2" << "S = 4² / 2 = 8" << "Ответ: 8,00";
    QTest::newRow("parallelogram") << "parallelogram" << "" << QStringList{"2,5", "3"}
        << "S = a·h" << "S = 2,5·3 = 7,5" << "Ответ: 7,50";
    // π is written with ten significant digits. 12,56637061 rounded to two places gives 12,57.
    QTest::newRow("circle, radius") << "circle" << "По радиусу" << QStringList{"2"}
        << "S = π·r²" << "S = 3,141592654·2² = 12,56637061" << "Ответ: 12,57";
    QTest::newRow("circle, diameter") << "circle" << "По диаметру" << QStringList{"2"}
        << "S = π·d² / 4" << "S = 3,141592654·2² / 4 = 3,141592654" << "Ответ: 3,14";
    // A negative operand inside a sum is bracketed: (4 + (−2)).
    QTest::newRow("trapezoid, negative base") << "trapezoid" << "" << QStringList{"4", "-2", "3"}
        << "S = (a + b)·h / 2" << "S = (4 + (−2))·3 / 2 = 3" << "Ответ: 3,00";
    // The inputs are n = 6, r = 2 and s = 1,5, but the substitution writes n·s·r, so the values
    // appear in a different order from the inputs.
    QTest::newRow("polygon, inradius") << "regular-polygon" << "По 1-ой формуле" << QStringList{"6", "2", "1,5"}
        << "S = n·s·r / 2" << "S = 6·1,5·2 / 2 = 9" << "Ответ: 9,00";
    // For n = 4, R = 5 and s = 6: r = √(25 − 36 / 4) = √16 = 4, then S = 4·6·4 / 2 = 48.
    QTest::newRow("polygon, circumradius") << "regular-polygon" << "По 2-ой формуле" << QStringList{"4", "5", "6"}
        << "r = √(R² − s² / 4)\nS = n·s·r / 2" << "r = √(5² − 6² / 4) = 4\nS = 4·6·4 / 2 = 48" << "Ответ: 48,00";
    QTest::newRow("ellipse") << "ellipse" << "" << QStringList{"2", "0,5"}
        << "S = π·a·b" << "S = 3,141592654·2·0,5 = 3,141592654" << "Ответ: 3,14";
    QTest::newRow("semicircle, radius") << "semicircle" << "По радиусу" << QStringList{"2"}
        << "S = π·r² / 2" << "S = 3,141592654·2² / 2 = 6,283185307" << "Ответ: 6,28";
    QTest::newRow("semicircle, diameter") << "semicircle" << "По диаметру" << QStringList{"4"}
        << "S = π·d² / 8" << "S = 3,141592654·4² / 8 = 6,283185307" << "Ответ: 6,28";
}
// clang-format on

void TestSolutions::areas()
{
    QFETCH(QString, figure);
    QFETCH(QString, mode);
    QFETCH(QStringList, inputs);
    QFETCH(QString, formula);
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    // modeFor gives null when the text is not one of the figure's modes, and QVERIFY stops before
    // that pointer is used.
    const area::Mode *chosen = area::modeFor(area::figure(qPrintable(figure)), mode);
    QVERIFY(chosen);
    QCOMPARE(joined(chosen->notation), formula);
    // The QStringList is copied into the container compute takes. The rounding "2" matches the two
    // decimals of each answer.
    const calc::Outcome outcome = area::compute(*chosen, {inputs.begin(), inputs.end()}, QStringLiteral("2"), kComma);
    QCOMPARE(joined(outcome.steps), steps);
    // value_or gives an empty string when there is no answer line.
    QCOMPARE(outcome.answer.value_or(QString()), answer);
}

// clang-format off
void TestSolutions::solids_data()
{
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("steps");

    QTest::newRow("cylinder") << "cylinder" << QStringList{"1", "2,5"}
        << "V = π·r²·h" << "V = 3,141592654·1²·2,5 = 7,853981634";
    QTest::newRow("cone") << "cone" << QStringList{"1", "3"}
        << "V = π·r²·h / 3" << "V = 3,141592654·1²·3 / 3 = 3,141592654";
    QTest::newRow("sphere") << "sphere" << QStringList{"3"}
        << "V = 4·π·R³ / 3" << "V = 4·3,141592654·3³ / 3 = 113,0973355";
    // For r = 1, r1 = 2 and h = 3: π·3·(4 + 1 + 2) / 3 = 7π = 21,99114858.
    QTest::newRow("truncated cone") << "truncated-cone" << QStringList{"1", "2", "3"}
        << "V = π·h·(r1² + r² + r·r1) / 3" << "V = 3,141592654·3·(2² + 1² + 1·2) / 3 = 21,99114858";
    // A negative height makes the volume −4, and the steps then add |−4| = 4, as with the areas.
    QTest::newRow("pyramid, a negative height") << "pyramid" << QStringList{"6", "-2"}
        << "V = S·h / 3" << "V = 6·(−2) / 3 = −4\n|−4| = 4";
    // The inputs are h = 3, S = 4 and S1 = 1. √(S·S1) = 2 is its own step before V = 3·7 / 3 = 7.
    QTest::newRow("truncated pyramid") << "truncated-pyramid" << QStringList{"3", "4", "1"}
        << "V = h·(S + S1 + √(S·S1)) / 3" << "√(S·S1) = √(4·1) = 2\nV = 3·(4 + 1 + 2) / 3 = 7";
    // The steps write S before h, so the inputs 3 and 0,5 give "0,5·3".
    QTest::newRow("prism") << "prism" << QStringList{"3", "0,5"}
        << "V = S·h" << "V = 0,5·3 = 1,5";
}
// clang-format on

void TestSolutions::solids()
{
    QFETCH(QString, solid);
    QFETCH(QStringList, inputs);
    QFETCH(QString, formula);
    QFETCH(QString, steps);
    const solid::SolidDesign &design = solid::design(qPrintable(solid));
    QCOMPARE(joined(design.notation), formula);
    // Every solid field is read as a real number.
    std::vector<calc::InputText> texts;
    for (const QString &input : inputs)
        texts.push_back({input, calc::InputKind::Real});
    // computePositive parses the texts with rounding "2". The first lambda computes the volume
    // from the parsed values, and the last one writes the design's steps from the typed texts, the
    // values and the result.
    const calc::Outcome outcome = calc::computePositive(
        texts, QStringLiteral("2"), [&](const std::vector<double> &v) { return solid::volume(design.solid, v); },
        {QStringLiteral("x"), QStringLiteral("x")}, kComma,
        [&](const std::vector<double> &values, double result) {
            return design.steps({inputs, values, result, kComma});
        });
    QCOMPARE(joined(outcome.steps), steps);
    // Only the presence of an answer is checked; its text is not compared here.
    QVERIFY(outcome.answer);
}

// clang-format off
void TestSolutions::conversions_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("steps");  // then the answer line

    // The rounding column sets the decimals of the answer: "3" writes 5000,000.
    QTest::newRow("mass, kilograms to grams") << "mass" << "5" << "Килограмм" << "Грамм" << "3"
        << "1 Килограмм = 1000 Грамм" << "5·1000 = 5000\nОтвет: 5000,000  Грамм";
    // A negative value has its sign dropped, shown as |−5| = 5, before the factor is applied.
    QTest::newRow("mass drops the sign") << "mass" << "-5" << "Грамм" << "Килограмм" << "3"
        << "1 Грамм = 0,001 Килограмм" << "|−5| = 5\n5·0,001 = 0,005\nОтвет: 0,005  Килограмм";
    // Kilogram to carat uses two numbers of its own, 1·1000000 / 200, rather than a single factor.
    QTest::newRow("mass, two steps of its own") << "mass" << "1" << "Килограмм" << "Карат" << "0"
        << "1 Килограмм = 5000 Карат" << "1·1000000 / 200 = 5000\nОтвет: 5000  Карат";
    // Temperature shows a formula rather than a factor. The answer keeps "-40" as typed, while the
    // step writes "−40".
    QTest::newRow("temperature shows its formula") << "temperature" << "-40" << "Цельсий" << "Фаренгейт" << "0"
        << "Фаренгейт = Цельсий·1,8 + 32" << "−40·1,8 + 32 = −40\nОтвет: -40  Фаренгейт";
    // The difference is bracketed before the product: 180·0,5555555556 = 100.
    QTest::newRow("temperature, a sum before a product") << "temperature" << "212" << "Фаренгейт" << "Цельсий" << "1"
        << "Цельсий = (Фаренгейт − 32)·0,5555555556" << "(212 − 32)·0,5555555556 = 100\nОтвет: 100,0  Цельсий";
    // A unit converted to itself still writes one step, the value equal to itself.
    QTest::newRow("same unit") << "length" << "2,5" << "Метр" << "Метр" << "1"
        << "1 Метр = 1 Метр" << "2,5 = 2,5\nОтвет: 2,5  Метр";
    // The answer 1024 is written without decimals even though the rounding is "1".
    QTest::newRow("information, general format") << "information" << "1" << "килобайт" << "байт" << "1"
        << "1 килобайт = 1024 байт" << "1·1024 = 1024\nОтвет: 1024  байт";
}
// clang-format on

void TestSolutions::conversions()
{
    QFETCH(QString, quantity);
    QFETCH(QString, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, rounding);
    QFETCH(QString, formula);
    QFETCH(QString, steps);
    const convert::Quantity &record = convert::quantity(qPrintable(quantity));
    QCOMPARE(joined(convert::notation(record, from, to, kComma)), formula);
    // The fields are the value, from, to and rounding, in that order.
    const calc::Outcome outcome = convert::click(record, {value, from, to, rounding}, kComma);
    // The answer is appended as the last line, so the steps and the answer are checked in one
    // comparison.
    QCOMPARE(joined(outcome.steps + QStringList{outcome.answer.value_or(QString())}), steps);
}

// Every pair of every quantity has a formula, and a conversion of it
// writes its worked solution.
void TestSolutions::everyQuantityWritesItsPairs()
{
    // Both loops run over all the units of a quantity, including each unit to itself, so n units
    // give n² pairs.
    for (const char *name : convert::quantityNames()) {
        const convert::Quantity &record = convert::quantity(name);
        for (const QString &from : record.units)
            for (const QString &to : record.units) {
                const QString pair = QString::fromLatin1(name) + u' ' + from + QStringLiteral(" -> ") + to;
                QVERIFY2(!convert::notation(record, from, to, kComma).isEmpty(), qPrintable(pair));
                // The value is "2" and the rounding "1" for every pair.
                const calc::Outcome outcome = convert::click(record, {"2", from, to, "1"}, kComma);
                // There must be exactly one step line, and it must end with " = " and the
                // converted value as stepNumber writes it. convertValue's result is dereferenced
                // here without a check.
                QVERIFY2(outcome.steps.size() == 1 &&
                             outcome.steps.front().endsWith(
                                 QStringLiteral(" = ") +
                                 calc::stepNumber(*convert::convertValue(record, 2, from, to), kComma)),
                         qPrintable(pair));
            }
    }
}

// clang-format off
void TestSolutions::equations_data()
{
    QTest::addColumn<bool>("biquadratic");
    QTest::addColumn<QStringList>("inputs");  // a, b, c, rounding
    QTest::addColumn<QString>("steps");

    // The inputs are a, b, c and the rounding. (−3)² = 9 minus 8 gives D = 1, and −b is written as
    // 3 by negation.
    QTest::newRow("quadratic, two roots") << false << QStringList{"1", "-3", "2", "0"}
        << "D = b² − 4·a·c = (−3)² − 4·1·2 = 1\nD > 0: два корня.\n"
           "X1 = (−b − √D) / (2·a) = (3 − 1) / (2·1) = 1\nX2 = (−b + √D) / (2·a) = (3 + 1) / (2·1) = 2";
    // With D = 0, both root lines are still written, each giving −1.
    QTest::newRow("quadratic, one double root") << false << QStringList{"1", "2", "1", "0"}
        << "D = b² − 4·a·c = 2² − 4·1·1 = 0\nD = 0: два равных корня.\n"
           "X1 = (−b − √D) / (2·a) = (−2 − 0) / (2·1) = −1\nX2 = (−b + √D) / (2·a) = (−2 + 0) / (2·1) = −1";
    // With D < 0, the steps stop after the verdict line.
    QTest::newRow("quadratic, no roots") << false << QStringList{"1", "0", "1", "0"}
        << "D = b² − 4·a·c = 0² − 4·1·1 = −4\nD < 0: корней нет.";
    // For a = −0,5: D = 0 − 4·(−0,5)·2 = 4, and X1 = (0 − 2) / (−1) = 2. The negative a is
    // bracketed inside 2·(−0,5).
    QTest::newRow("quadratic, decimal and negative a") << false << QStringList{"-0,5", "0", "2", "1"}
        << "D = b² − 4·a·c = 0² − 4·(−0,5)·2 = 4\nD > 0: два корня.\n"
           "X1 = (−b − √D) / (2·a) = (0 − 2) / (2·(−0,5)) = 2\nX2 = (−b + √D) / (2·a) = (0 + 2) / (2·(−0,5)) = −2";
    // The biquadratic case repeats the quadratic steps for t, then writes ±√t for each t: ±1 and
    // ±2.
    QTest::newRow("biquadratic, four roots") << true << QStringList{"1", "-5", "4", "0"}
        << "D = b² − 4·a·c = (−5)² − 4·1·4 = 9\nD > 0: два корня.\n"
           "t1 = (−b − √D) / (2·a) = (5 − 3) / (2·1) = 1\nt2 = (−b + √D) / (2·a) = (5 + 3) / (2·1) = 4\n"
           "X = ±√t1 = ±√1 = ±1\nX = ±√t2 = ±√4 = ±2";
    // t1 = −4 is negative, so it gets a no-roots line, and only t2 = 1 gives X = ±1.
    QTest::newRow("biquadratic, a negative t") << true << QStringList{"1", "3", "-4", "0"}
        << "D = b² − 4·a·c = 3² − 4·1·(−4) = 25\nD > 0: два корня.\n"
           "t1 = (−b − √D) / (2·a) = (−3 − 5) / (2·1) = −4\nt2 = (−b + √D) / (2·a) = (−3 + 5) / (2·1) = 1\n"
           "t1 < 0: X² = t1 корней не даёт.\nX = ±√t2 = ±√1 = ±1";
    // With a = 0, the discriminant is still written, then the linear case gives t = −c / b = 4,
    // and both X lines use that same t.
    QTest::newRow("biquadratic, a = 0") << true << QStringList{"0", "2", "-8", "0"}
        << "D = b² − 4·a·c = 2² − 4·0·(−8) = 4\nD > 0: два корня.\n"
           "a = 0: b·t + c = 0, t = −c / b = 8 / 2 = 4\nX = ±√t1 = ±√4 = ±2\nX = ±√t2 = ±√4 = ±2";
}
// clang-format on

void TestSolutions::equations()
{
    QFETCH(bool, biquadratic);
    QFETCH(QStringList, inputs);
    QFETCH(QString, steps);
    const solve::EquationRequest request{inputs[0], inputs[1], inputs[2], inputs[3]};
    const solve::EquationOutcome outcome =
        biquadratic ? solve::biquadratic(request, kComma) : solve::quadratic(request, kComma);
    QCOMPARE(joined(outcome.steps), steps);
    // Valid inputs must produce no faults alongside the steps.
    QVERIFY(outcome.faults.empty());
}

// clang-format off
void TestSolutions::system_data()
{
    QTest::addColumn<QStringList>("inputs");  // a1 b1 c1 a2 b2 c2
    QTest::addColumn<QString>("steps");

    // The ratios 1 and −1 differ, so the determinants follow: X = −4 / (−2) = 2 and Y = −2 / (−2)
    // = 1.
    QTest::newRow("one solution") << QStringList{"1", "1", "3", "1", "-1", "1"}
        << "a1 / a2 = 1 / 1 = 1\nb1 / b2 = 1 / (−1) = −1\nc1 / c2 = 3 / 1 = 3\n"
           "a1 / a2 ≠ b1 / b2: прямые пересекаются в одной точке.\n"
           "Δ = a1·b2 − b1·a2 = 1·(−1) − 1·1 = −2\nΔx = c1·b2 − b1·c2 = 3·(−1) − 1·1 = −4\n"
           "Δy = a1·c2 − c1·a2 = 1·1 − 3·1 = −2\nX = Δx / Δ = −4 / (−2) = 2\nY = Δy / Δ = −2 / (−2) = 1";
    // All three ratios equal 0,5, so the lines coincide and no determinant is written.
    QTest::newRow("the same line") << QStringList{"1", "2", "3", "2", "4", "6"}
        << "a1 / a2 = 1 / 2 = 0,5\nb1 / b2 = 2 / 4 = 0,5\nc1 / c2 = 3 / 6 = 0,5\n"
           "a1 / a2 = b1 / b2 = c1 / c2: прямые совпадают.";
    // The ratio 3/7 is written with ten significant digits, and it differs from 0,5.
    QTest::newRow("parallel lines") << QStringList{"1", "2", "3", "2", "4", "7"}
        << "a1 / a2 = 1 / 2 = 0,5\nb1 / b2 = 2 / 4 = 0,5\nc1 / c2 = 3 / 7 = 0,4285714286\n"
           "a1 / a2 = b1 / b2 ≠ c1 / c2: прямые параллельны.";
}
// clang-format on

void TestSolutions::system()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, steps);
    const solve::SystemOutcome outcome = solve::linearSystem(
        {inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5], QStringLiteral("0")}, kComma);
    QCOMPARE(joined(outcome.steps), steps);
}

// clang-format off
void TestSolutions::fractions_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("notes");

    // The cross product gives 21/98, left unreduced in the step. The note then reports the GCD of
    // 7 and the reduced 3/14.
    QTest::newRow("sum with a factor left") << "+" << QStringList{"1", "7", "1", "14"}
        << "1/7 + 1/14 = (1·14 + 1·7) / (7·14) = 21/98" << "Дробь можно сократить ещё: 21/98 = 3/14 (НОД = 7).";
    // With equal denominators, only the numerators are added, over the common denominator.
    QTest::newRow("sum of equal denominators") << "+" << QStringList{"1", "3", "1", "3"}
        << "1/3 + 1/3 = (1 + 1) / 3 = 2/3" << "";
    // 1/6 is already in lowest terms, so no note is written.
    QTest::newRow("difference, reduced") << "-" << QStringList{"1", "2", "1", "3"}
        << "1/2 − 1/3 = (1·3 − 1·2) / (2·3) = 1/6" << "";
    // 2/4 is reduced to 1/2 on a step line of its own before the multiplication. The negative −3
    // is bracketed inside the product.
    QTest::newRow("product, inputs reduced first") << "*" << QStringList{"2", "4", "-3", "5"}
        << "2/4 = 1/2\n1/2 · −3/5 = (1·(−3)) / (2·5) = −3/10" << "";
    // The result 4/2 is reduced afterwards on its own step line, 4/2 = 2/1, and no note is
    // written.
    QTest::newRow("quotient, result reduced") << "/" << QStringList{"1", "2", "1", "4"}
        << "1/2 / 1/4 = (1·4) / (2·1) = 4/2\n4/2 = 2/1" << "";
}
// clang-format on

void TestSolutions::fractions()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, inputs);
    QFETCH(QString, steps);
    QFETCH(QString, notes);
    // Maps the row's symbol to an operation. at() throws on a symbol that is not in the map.
    const std::map<QString, fractions::Operation> operations = {{"+", fractions::Operation::Add},
                                                                {"-", fractions::Operation::Subtract},
                                                                {"*", fractions::Operation::Multiply},
                                                                {"/", fractions::Operation::Divide}};
    // click fills worked with steps, notes and faults. The same pair of objects is used for the
    // failure rows.
    fractions::Values values;
    fractions::Worked worked;
    fractions::click(values, operations.at(operation), {inputs[0], inputs[1], inputs[2], inputs[3]}, kComma, worked);
    QCOMPARE(joined(worked.steps), steps);
    QCOMPARE(joined(worked.notes), notes);
}

// clang-format off
void TestSolutions::progressions_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("fields");  // name=text
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("steps");

    // Fields are "name=text" and end up in a hash keyed by control name. Here Edit1 and Edit2 are
    // ai = 2 and i = 1, Edit3 and Edit4 are aj = 8 and j = 3, so d = 6 / 2 = 3.
    QTest::newRow("difference") << "arithmetic" << "Разность прогрессии"
        << QStringList{"Edit1=2", "Edit2=1", "Edit3=8", "Edit4=3"}
        << "d = (aj − ai) / (j − i)" << "d = (8 − 2) / (3 − 1) = 3";
    // Edit5 is a1 = 10, Edit7 is d = −2 and Edit6 is n = 4, so 10 + 3·(−2) = 4.
    QTest::newRow("arithmetic term, negative d") << "arithmetic" << "n-ый член прогрессии"
        << QStringList{"Edit5=10", "Edit7=-2", "Edit6=4"} << "an = a1 + (n − 1)·d" << "an = 10 + (4 − 1)·(−2) = 4";
    QTest::newRow("arithmetic sum of the ends") << "arithmetic" << "Сумму n первых членов (1)"
        << QStringList{"Edit5=1", "Edit7=10", "Edit6=10"} << "Sn = (a1 + an)·n / 2" << "Sn = (1 + 10)·10 / 2 = 55";
    QTest::newRow("arithmetic sum of the terms") << "arithmetic" << "Сумму n первых членов (2)"
        << QStringList{"Edit5=1", "Edit7=0,5", "Edit6=4"} << "Sn = (2·a1 + (n − 1)·d)·n / 2"
        << "Sn = (2·1 + (4 − 1)·0,5)·4 / 2 = 7";
    // Edit5 is b1 = 2, Edit1 is q = 3 and Edit2 is n = 3, so 2·3² = 18.
    QTest::newRow("geometric term") << "geometric" << "n-ый член прогрессии"
        << QStringList{"Edit5=2", "Edit1=3", "Edit2=3"} << "bn = b1·q^(n − 1)" << "bn = 2·3^(3 − 1) = 18";
    // In this mode Edit2 holds bn = 8, so (16 − 1) / 1 = 15.
    QTest::newRow("geometric sum of the ends") << "geometric" << "Сумму n первых членов (1)"
        << QStringList{"Edit5=1", "Edit1=2", "Edit2=8"} << "Sn = (bn·q − b1) / (q − 1)"
        << "Sn = (8·2 − 1) / (2 − 1) = 15";
    QTest::newRow("geometric sum of the terms") << "geometric" << "Сумму n первых членов (2)"
        << QStringList{"Edit5=1", "Edit1=2", "Edit2=4"} << "Sn = b1·(q^n − 1) / (q − 1)"
        << "Sn = 1·(2^4 − 1) / (2 − 1) = 15";
    // The mode text must match exactly, including its double space. With q = −0,5: 3 / 1,5 = 2.
    QTest::newRow("infinite sum, negative q") << "geometric" << "Сумма бесконечной геометр. прог. при  | q | < 1"
        << QStringList{"Edit5=3", "Edit1=-0,5"} << "S = b1 / (1 − q)" << "S = 3 / (1 − (−0,5)) = 2";
}
// clang-format on

void TestSolutions::progressions()
{
    QFETCH(QString, screen);
    QFETCH(QString, mode);
    QFETCH(QStringList, fields);
    QFETCH(QString, formula);
    QFETCH(QString, steps);
    const progressions::Screen &record = progressions::record(qPrintable(screen));
    // modeFor gives null for a mode text the record does not have.
    const progressions::Mode *chosen = progressions::modeFor(record, mode);
    QVERIFY(chosen);
    // Here the notation is a single string, compared as it is, unlike the list of lines for areas.
    QCOMPARE(chosen->notation, formula);
    QHash<QString, QString> texts;
    for (const QString &field : fields)
        texts.insert(field.section(u'=', 0, 0), field.section(u'=', 1));
    // The rounding is "0". The hash supplies the fields by name.
    const calc::Outcome outcome = progressions::click(record, mode, texts, QStringLiteral("0"), kComma);
    QCOMPARE(joined(outcome.steps), steps);
}

// A failure names each wrong field: by its letter where the record gives
// one, else by the field (the screen puts its caption there).
// clang-format off
void TestSolutions::failures_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("lines");

    // The empty a and the non-number b each give one line named by a letter. The valid c and
    // rounding give none.
    QTest::newRow("quadratic: empty and not a number") << "quadratic" << QStringList{"", "abc", "2", "0"}
        << "a: «» — поле пустое.\nb: «abc» — не число.";
    // The rounding field is named by its caption, "Округлить до".
    QTest::newRow("quadratic: comma and rounding") << "quadratic" << QStringList{"1", "2.5", "2", "x"}
        << "b: «2.5» — десятичный разделитель — запятая.\nОкруглить до: «x» — не число.";
    // The system reads whole numbers. 1,5 is not whole, b1 = 0 is refused, and 3000000000 is out
    // of int range; the other fields give no line.
    QTest::newRow("system: whole numbers, not zero") << "system" << QStringList{"1,5", "0", "3000000000", "1", "1", "1"}
        << "a1: «1,5» — нужно целое число.\nb1: «0» — не должно быть равно нулю.\nc1: «3000000000» — вне допустимого диапазона.";
    // Only b, the first denominator, is zero, so it is the only fault.
    QTest::newRow("fractions: a zero denominator") << "fractions" << QStringList{"1", "0", "1", "2"}
        << "b: «0» — знаменатель не может быть равен нулю.";
    // The triangle mode gives no letter, so the field is named Edit1. −5 fails the check for
    // greater than zero, and 4 passes.
    QTest::newRow("area: not greater than zero") << "area" << QStringList{"-5", "4"}
        << "Edit1: «-5» — должно быть больше нуля.";
    // q = 1 would make q − 1 in the sum formula zero, and the record gives its own reason for it.
    QTest::newRow("geometric: the screen's own reason") << "geometric" << QStringList{"1", "1", "8"}
        << "q: «1» — q не должно быть равно единице.";
    QTest::newRow("conversion: the value field") << "conversion" << QStringList{"abc"}
        << "Edit1: «abc» — не число.";
}
// clang-format on

void TestSolutions::failures()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, inputs);
    QFETCH(QString, lines);
    std::vector<calc::FieldFault> faults;
    // The screen column picks the computation. Any other name falls to a mass conversion from gram
    // to gram with rounding "0".
    if (screen == u"quadratic") {
        faults = solve::quadratic({inputs[0], inputs[1], inputs[2], inputs[3]}, kComma).faults;
    } else if (screen == u"system") {
        faults =
            solve::linearSystem({inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5], "0"}, kComma).faults;
    } else if (screen == u"fractions") {
        fractions::Values values;
        fractions::Worked worked;
        fractions::click(values, fractions::Operation::Add, {inputs[0], inputs[1], inputs[2], inputs[3]}, kComma,
                         worked);
        faults = worked.faults;
    } else if (screen == u"area") {
        // The mode pointer is used without a check. It is the same mode the areas rows use.
        const area::Mode *mode = area::modeFor(area::figure("triangle"), QStringLiteral("По стороне и высоте"));
        faults = area::compute(*mode, {inputs[0], inputs[1]}, QStringLiteral("2"), kComma).faults;
    } else if (screen == u"geometric") {
        // The fields are passed by name: Edit5 b1, Edit1 q and Edit2 bn.
        faults = progressions::click(progressions::record("geometric"), QStringLiteral("Сумму n первых членов (1)"),
                                     {{"Edit5", inputs[0]}, {"Edit1", inputs[1]}, {"Edit2", inputs[2]}},
                                     QStringLiteral("0"), kComma)
                     .faults;
    } else {
        faults = convert::click(convert::quantity("mass"), {inputs[0], "Грамм", "Грамм", "0"}, kComma).faults;
    }
    // The comparison is of the joined lines, so both the order of the faults and their wording
    // must match.
    QCOMPARE(faultsOf(faults), lines);
}

// No QApplication is created, because the computing code under test needs no widgets.
QTEST_APPLESS_MAIN(TestSolutions)
#include "tst_solutions.moc"
