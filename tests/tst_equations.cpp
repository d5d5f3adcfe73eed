// The quadratic and biquadratic equations and the system of two linear
// equations, without any window: each solver's edge cases, cases worked out
// by hand, the texts a failed click leaves alone, and the chart's points.
#include "equations.h"
#include "system.h"

#include <QtTest>

using solve::EquationOutcome;
using solve::EquationRequest;
using solve::SystemOutcome;
using solve::SystemRequest;

namespace {

// The one message every rejected input is expected to produce, however many fields are bad, as the
// rows with two bad fields show.
const QString kInvalid = QStringLiteral("Ошибка! Вы ввели неправильное значение!!!");
// Root line written in place of a value whenever a root does not exist, in both solvers.
const QString kNo = QStringLiteral("Нет решений");
// The three system verdict texts; the test compares them whole, so any change to their wording
// must be made in both places.
const QString kUnique = QStringLiteral("Система имеет единственное решение");
const QString kMany = QStringLiteral("Система имеет бесконечно много решений");
const QString kNone = QStringLiteral("Система не имеет решений");

}  // namespace

// Runs without an application object (see QTEST_APPLESS_MAIN below), so the solvers must work with
// no event loop or widgets.
class TestEquations : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs each slot with the _data slot of the same name and calls the slot once per row,
    // reading the row's columns through QFETCH by the names given in addColumn.
    void quadratic_data();
    void quadratic();
    void biquadratic_data();
    void biquadratic();
    void equationFailures_data();
    void equationFailures();
    void system_data();
    void system();
    void systemPlot_data();
    void systemPlot();
};

// Rows under a comma separator unless the row gives another.
// clang-format off
void TestEquations::quadratic_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("discriminant");
    QTest::addColumn<QStringList>("roots");

    // Comma is the decimal separator for every row below except the one that passes a point.
    const QChar comma(u',');
    // x² − 3x + 2: D = 9 − 8 = 1, roots (3 ∓ 1) / 2 = 1 and 2; rounding 0 writes no decimal
    // places.
    QTest::newRow("two roots") << "1" << "-3" << "2" << "0" << comma << "D= 1" << QStringList{"X1= 1", "X2= 2"};
    QTest::newRow("D = 0 writes both lines") << "1" << "2" << "1" << "2" << comma << "D= 0"
                                             << QStringList{"X1= -1,00", "X2= -1,00"};
    QTest::newRow("D < 0 keeps its sign") << "1" << "0" << "1" << "0" << comma << "D= -4" << QStringList{kNo, kNo};
    QTest::newRow("the screen's example") << "-5" << "2" << "-124" << "3" << comma << "D= -2476"
                                          << QStringList{kNo, kNo};
    // D = 1 − 0,75 = 0,25 is shown as 0 with no places, yet the roots use 0,25: (−1 ∓ 0,5) / 2 =
    // −0,75 and −0,25.
    QTest::newRow("D shown rounded, roots from the exact D")
        << "1" << "1" << "0,1875" << "2" << comma << "D= 0" << QStringList{"X1= -0,75", "X2= -0,25"};
    // D = 9 − 6,5 = 2,5 is displayed as 3, so a half rounds up here; roots (−3 ∓ 1,5811) / 2 give
    // −2,29 and −0,71.
    QTest::newRow("D 2,5 shown as 3") << "1" << "3" << "1,625" << "2" << comma << "D= 3"
                                      << QStringList{"X1= -2,29", "X2= -0,71"};
    // X1 is (−b − √D) / 2a: with a = −1 that is (0 − 4) / −2 = 2, so the larger root comes first.
    QTest::newRow("negative a swaps the order") << "-1" << "0" << "4" << "0" << comma << "D= 16"
                                                << QStringList{"X1= 2", "X2= -2"};
    // D = 49 − 24 = 25, roots (7 ∓ 5) / 4 = 0,5 and 3, padded to three places.
    QTest::newRow("halves and thirds") << "2" << "-7" << "3" << "3" << comma << "D= 25"
                                       << QStringList{"X1= 0,500", "X2= 3,000"};
    QTest::newRow("irrational roots") << "1" << "0" << "-2" << "4" << comma << "D= 8"
                                      << QStringList{"X1= -1,4142", "X2= 1,4142"};
    // Under a point separator b is read as −2,5: D = 6,25 − 4 = 2,25 is shown as 2, and the roots
    // (2,5 ∓ 1,5) / 2 are 0,5 and 2,0.
    QTest::newRow("point separator") << "1" << "-2.5" << "1" << "1" << QChar(u'.') << "D= 2"
                                     << QStringList{"X1= 0.5", "X2= 2.0"};
    // A rounding above 18 is held at 18 places.
    QTest::newRow("rounding 25 gives 18 places") << "1" << "-3" << "2" << "25" << comma << "D= 1"
                                                 << QStringList{"X1= 1,000000000000000000", "X2= 2,000000000000000000"};
    // A leading $ makes the rounding text hexadecimal, here 2.
    QTest::newRow("hexadecimal rounding") << "1" << "-3" << "2" << "$2" << comma << "D= 1"
                                          << QStringList{"X1= 1,00", "X2= 2,00"};
    // b² = 2^54 + 2^28 + 1 and 4ac = 2^54 + 2^28: in doubles D would be 0.
    QTest::newRow("discriminant in extended precision")
        << "1" << "134217729" << "4503599694479360" << "0" << comma << "D= 1"
        << QStringList{"X1= -67108865", "X2= -67108864"};
    // With a = 0 the division by 2a is by zero: (−2 − 2) / 0 gives −INF and (−2 + 2) / 0 gives
    // 0/0, written NAN.
    QTest::newRow("a = 0, b = 2: minus infinity and undefined")
        << "0" << "2" << "1" << "2" << comma << "D= 4" << QStringList{"X1= -INF", "X2= NAN"};
    // b = −2 flips the cases: (2 − 2) / 0 is NAN and (2 + 2) / 0 is INF.
    QTest::newRow("a = 0, b = -2: undefined and infinity")
        << "0" << "-2" << "1" << "2" << comma << "D= 4" << QStringList{"X1= NAN", "X2= INF"};
    // The quadratic solver writes NAN here, while the biquadratic solver writes "no solutions" for
    // the same input.
    QTest::newRow("a = b = c = 0") << "0" << "0" << "0" << "0" << comma << "D= 0" << QStringList{"X1= NAN", "X2= NAN"};
}
// clang-format on

void TestEquations::quadratic()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, rounding);
    QFETCH(QChar, separator);
    QFETCH(QString, discriminant);
    QFETCH(QStringList, roots);

    const EquationOutcome outcome = solve::quadratic({a, b, c, rounding}, separator);
    // A successful solve leaves no message; the discriminant line and both root lines are always
    // set.
    QCOMPARE(outcome.messages, QStringList());
    QCOMPARE(outcome.discriminant, std::optional<QString>(discriminant));
    QCOMPARE(outcome.roots, roots);
}

// Root lines from the top: +√t1, +√t2, −√t1, −√t2.
// clang-format off
void TestEquations::biquadratic_data()
{
    // No separator column: every biquadratic row is solved under a comma.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("discriminant");
    QTest::addColumn<QStringList>("roots");

    const QStringList none{kNo, kNo, kNo, kNo};
    // t² − 5t + 4: D = 9, t1 = (5 − 3) / 2 = 1, t2 = 4, so x = ±1 and ±2.
    QTest::newRow("four roots") << "1" << "-5" << "4" << "0" << "D= 9" << QStringList{"X= 1", "X= 2", "X= -1", "X= -2"};
    // With a = −1, t1 = (−5 − 3) / −2 = 4 and t2 = 1, so the first pair of lines holds √4.
    QTest::newRow("negative a swaps the pairs") << "-1" << "5" << "-4" << "0" << "D= 9"
                                                << QStringList{"X= 2", "X= 1", "X= -2", "X= -1"};
    // D = 1 + 8 = 9, t1 = (−1 − 3) / 2 = −2 gives no root on its two lines, t2 = 1 gives ±1.
    QTest::newRow("t1 < 0, t2 = 1") << "1" << "1" << "-2" << "0" << "D= 9" << QStringList{kNo, "X= 1", kNo, "X= -1"};
    QTest::newRow("both t negative") << "1" << "3" << "2" << "0" << "D= 1" << none;
    QTest::newRow("D < 0") << "1" << "0" << "1" << "0" << "D= -4" << none;
    QTest::newRow("the screen's example") << "-5" << "2" << "-124" << "0" << "D= -2476" << none;
    // D = 16 − 16 = 0, both t equal 2, so all four lines hold ±√2.
    QTest::newRow("D = 0, t = 2") << "1" << "-4" << "4" << "3" << "D= 0"
                                  << QStringList{"X= 1,414", "X= 1,414", "X= -1,414", "X= -1,414"};
    // t1 = (9 − 9) / 2 = 0 and t2 = 9, so the lines read 0, 3, 0 and −3.
    QTest::newRow("t = 0 on one pair") << "1" << "-9" << "0" << "1" << "D= 81"
                                       << QStringList{"X= 0,0", "X= 3,0", "X= 0,0", "X= -3,0"};
    // t2 = 2·10^10 ÷ (2·10^-320) is beyond the double range.
    QTest::newRow("t of plus infinity") << "1E-320" << "-1E10" << "0" << "0" << "D= 1E20"
                                        << QStringList{"X= 0", "X= INF", "X= 0", "X= -INF"};

    // a = 0, b ≠ 0: b·t + c = 0.
    QTest::newRow("a = 0: 2t - 8 = 0") << "0" << "2" << "-8" << "0" << "D= 4"
                                       << QStringList{"X= 2", "X= 2", "X= -2", "X= -2"};
    // t = 1 / 2 and √0,5 ≈ 0,707, shown as 0,71.
    QTest::newRow("a = 0: -2t + 1 = 0") << "0" << "-2" << "1" << "2" << "D= 4"
                                        << QStringList{"X= 0,71", "X= 0,71", "X= -0,71", "X= -0,71"};
    // t = −1 / 2 is negative, so no line has a root.
    QTest::newRow("a = 0: 2t + 1 = 0") << "0" << "2" << "1" << "0" << "D= 4" << none;
    QTest::newRow("a = 0: 3t = 0") << "0" << "3" << "0" << "1" << "D= 9"
                                   << QStringList{"X= 0,0", "X= 0,0", "X= 0,0", "X= 0,0"};
    QTest::newRow("a = 0: 4t - 1 = 0 in quarters") << "0" << "4" << "-1" << "2" << "D= 16"
                                                   << QStringList{"X= 0,50", "X= 0,50", "X= -0,50", "X= -0,50"};
    // a = b = 0: the divisions are undefined.
    QTest::newRow("a = b = 0") << "0" << "0" << "5" << "0" << "D= 0" << none;
    QTest::newRow("a = b = c = 0") << "0" << "0" << "0" << "0" << "D= 0" << none;
}
// clang-format on

void TestEquations::biquadratic()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, rounding);
    QFETCH(QString, discriminant);
    QFETCH(QStringList, roots);

    // The biquadratic solver is always handed a comma separator in these rows.
    const EquationOutcome outcome = solve::biquadratic({a, b, c, rounding}, u',');
    QCOMPARE(outcome.messages, QStringList());
    QCOMPARE(outcome.discriminant, std::optional<QString>(discriminant));
    QCOMPARE(outcome.roots, roots);
}

// A bad text fails before any line changes: one message, no line.
// clang-format off
void TestEquations::equationFailures_data()
{
    QTest::addColumn<bool>("biquadratic");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("rounding");

    // Every failure row is added once for each solver, so both must reject the same texts.
    for (const bool biquadratic : {false, true}) {
        const char *name = biquadratic ? "biquadratic" : "quadratic";
        QTest::addRow("%s: empty c", name) << biquadratic << "1" << "-3" << "" << "0";
        QTest::addRow("%s: letters in a", name) << biquadratic << "abc" << "-3" << "2" << "0";
        // A point is not accepted as the decimal separator while the separator is a comma.
        QTest::addRow("%s: point under a comma", name) << biquadratic << "1" << "2.5" << "2" << "0";
        QTest::addRow("%s: rounding of letters", name) << biquadratic << "1" << "-3" << "2" << "abc";
        // The rounding must be a whole number; "2,0" is rejected even though its value is whole.
        QTest::addRow("%s: rounding 2,0", name) << biquadratic << "1" << "-3" << "2" << "2,0";
        QTest::addRow("%s: rounding with a trailing blank", name) << biquadratic << "1" << "-3" << "2" << "2 ";
        QTest::addRow("%s: bad rounding and bad a, one message", name) << biquadratic << "x" << "-3" << "2" << "x";
        // A zero a does not skip the rounding check.
        QTest::addRow("%s: a = 0 with a bad rounding", name) << biquadratic << "0" << "2" << "-8" << "x";
    }
}
// clang-format on

void TestEquations::equationFailures()
{
    QFETCH(bool, biquadratic);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, rounding);

    const EquationRequest request{a, b, c, rounding};
    const EquationOutcome outcome = biquadratic ? solve::biquadratic(request, u',') : solve::quadratic(request, u',');
    // Failure yields exactly this one message, no discriminant line and no root lines, so nothing
    // on screen is overwritten.
    QCOMPARE(outcome.messages, QStringList{kInvalid});
    QCOMPARE(outcome.discriminant, std::nullopt);
    QCOMPARE(outcome.roots, QStringList());
}

// Coefficients in the order a1 b1 c1 / a2 b2 c2; xLine and yLine empty when
// they keep their text.
// clang-format off
void TestEquations::system_data()
{
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("xLine");
    QTest::addColumn<QString>("yLine");
    QTest::addColumn<bool>("plotted");

    // No message is expected on the rows that use this list.
    const QStringList no;
    const QStringList invalid{kInvalid};
    // x + y = 3 and x − y = 1 give x = 2, y = 1.
    QTest::newRow("unique: X = 2, Y = 1") << QStringList{"1", "1", "3", "1", "-1", "1"} << "0" << no << kUnique
                                          << "Ответ: X= 2" << "Y= 1" << true;
    // The determinant is 9 − 18 = −9; x = (9 − 12) / −9 = 1/3 and y = (6 − 9) / −9 = 1/3.
    QTest::newRow("unique in thirds") << QStringList{"3", "6", "3", "3", "3", "2"} << "2" << no << kUnique
                                      << "Ответ: X= 0,33" << "Y= 0,33" << true;
    // The determinant is −8 − 15 = −23; x = 37/23 ≈ 1,609 and y = 29/23 ≈ 1,261.
    QTest::newRow("unique in 23rds") << QStringList{"2", "3", "7", "5", "-4", "3"} << "3" << no << kUnique
                                     << "Ответ: X= 1,609" << "Y= 1,261" << true;
    // Coefficients accept a leading blank and a $ or x prefix for hexadecimal: $1 is 1 and x3 is
    // 3.
    QTest::newRow("hexadecimal and a leading blank") << QStringList{"$1", " 1", "x3", "1", "-1", "1"} << "1" << no
                                                     << kUnique << "Ответ: X= 2,0" << "Y= 1,0" << true;
    // The quotients differ by about 2·10^-19 and the products need 63 bits.
    QTest::newRow("unique only in extended precision")
        << QStringList{"2147483647", "2147483646", "1", "2147483646", "2147483645", "1"} << "0" << no << kUnique
        << "Ответ: X= 1" << "Y= -1" << true;
    // When the system is not unique the answer lines are written without a value.
    QTest::newRow("infinitely many") << QStringList{"1", "2", "3", "2", "4", "6"} << "0" << no << kMany << "Ответ: X="
                                     << "Y=" << true;
    // The ratios 1/−2, −2/4 and 3/−6 are all −0,5, so signs must not break the equality test.
    QTest::newRow("infinitely many, negative quotients") << QStringList{"1", "-2", "3", "-2", "4", "-6"} << "0" << no
                                                         << kMany << "Ответ: X=" << "Y=" << true;
    // All three ratios are 1/3, which has no exact binary form, so the many-solutions case must
    // not depend on comparing those quotients exactly.
    QTest::newRow("infinitely many, quotients of a third") << QStringList{"1", "3", "5", "3", "9", "15"} << "0" << no
                                                           << kMany << "Ответ: X=" << "Y=" << true;
    QTest::newRow("none") << QStringList{"1", "2", "3", "2", "4", "7"} << "0" << no << kNone << "Ответ: X=" << "Y="
                          << true;
    // 2/4 and 3/6 are both 1/2, but 4/9 differs, so the lines are parallel.
    QTest::newRow("none: quotients 1/2, 1/2, 4/9") << QStringList{"2", "3", "4", "4", "6", "9"} << "0" << no << kNone
                                                  << "Ответ: X=" << "Y=" << true;
    // Outside the unique case the rounding text is never parsed, so "abc" raises no message.
    QTest::newRow("not unique: the rounding text is not read")
        << QStringList{"1", "2", "3", "2", "4", "6"} << "abc" << no << kMany << "Ответ: X=" << "Y=" << true;
    // The verdict is still written, but the message appears and neither answer line nor the plot
    // is produced.
    QTest::newRow("unique with a bad rounding: verdict only")
        << QStringList{"1", "1", "3", "1", "-1", "1"} << "abc" << invalid << kUnique << "" << "" << false;

    const QStringList good{"1", "1", "3", "1", "-1", "1"};
    const char *names[] = {"a1", "b1", "c1", "a2", "b2", "c2"};
    // Each of the six coefficients in turn is set to zero and then to 1,5; both values are
    // rejected with no verdict and no plot.
    for (int i = 0; i < 6; ++i) {
        QStringList zero = good;
        zero[i] = QStringLiteral("0");
        QTest::addRow("%s = 0", names[i]) << zero << "0" << invalid << "" << "" << "" << false;
        QStringList decimal = good;
        decimal[i] = QStringLiteral("1,5");
        QTest::addRow("%s = 1,5", names[i]) << decimal << "0" << invalid << "" << "" << "" << false;
    }
    QTest::newRow("empty field") << QStringList{"1", "1", "3", "1", "", "1"} << "0" << invalid << "" << "" << ""
                                 << false;
    // Trailing blanks are rejected, although a leading blank is accepted above.
    QTest::newRow("trailing blank") << QStringList{"1", "1", "3 ", "1", "-1", "1"} << "0" << invalid << "" << ""
                                    << "" << false;
    // 2147483648 is 2^31, one past the largest 32-bit signed integer.
    QTest::newRow("beyond 32 bits") << QStringList{"2147483648", "1", "3", "1", "-1", "1"} << "0" << invalid << ""
                                    << "" << "" << false;
    QTest::newRow("zero and a bad rounding, one message") << QStringList{"0", "1", "3", "1", "-1", "1"} << "abc"
                                                          << invalid << "" << "" << "" << false;
}
// clang-format on

void TestEquations::system()
{
    QFETCH(QStringList, coefficients);
    QFETCH(QString, rounding);
    QFETCH(QStringList, messages);
    QFETCH(QString, verdict);
    QFETCH(QString, xLine);
    QFETCH(QString, yLine);
    QFETCH(bool, plotted);

    const auto &k = coefficients;
    // The six coefficients and the rounding go in, in the order a1 b1 c1 a2 b2 c2.
    const SystemOutcome outcome = solve::linearSystem({k[0], k[1], k[2], k[3], k[4], k[5], rounding}, u',');
    // An empty expected text means the solver must leave that line unset (nullopt), and the screen
    // then keeps its text.
    const auto line = [](const QString &text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
    QCOMPARE(outcome.messages, messages);
    QCOMPARE(outcome.verdict, line(verdict));
    QCOMPARE(outcome.xLine, line(xLine));
    QCOMPARE(outcome.yLine, line(yLine));
    // The plot is present exactly when the expected outcome carries no message.
    QCOMPARE(outcome.plot.has_value(), plotted);
}

// Each line a·x + b·y = c is sampled as y = (c − a·x) / b at x = −4 and x = 4.
void TestEquations::systemPlot_data()
{
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<QList<QPointF>>("points");  // first line at -4 and 4, then the second

    // y = 3 − x gives 7 and −1; y = x − 1 gives −5 and 3.
    QTest::newRow("lines crossing at (2, 1)")
        << QStringList{"1", "1", "3", "1", "-1", "1"} << QList<QPointF>{{-4, 7}, {4, -1}, {-4, -5}, {4, 3}};
    QTest::newRow("the same line twice") << QStringList{"1", "2", "3", "2", "4", "6"}
                                         << QList<QPointF>{{-4, 3.5}, {4, -0.5}, {-4, 3.5}, {4, -0.5}};
    // The second line is y = (7 − 2x) / 4: 15/4 = 3,75 and −1/4 = −0,25, a constant 0,25 above the
    // first line.
    QTest::newRow("parallel lines") << QStringList{"1", "2", "3", "2", "4", "7"}
                                    << QList<QPointF>{{-4, 3.5}, {4, -0.5}, {-4, 3.75}, {4, -0.25}};
    // y = (7 − 2x) / 3 gives 5 and −1/3; y = (5x − 3) / 4 gives −23/4 = −5,75 and 17/4 = 4,25.
    QTest::newRow("negative b") << QStringList{"2", "3", "7", "5", "-4", "3"}
                                << QList<QPointF>{{-4, 5}, {4, -1.0 / 3}, {-4, -5.75}, {4, 4.25}};
}

void TestEquations::systemPlot()
{
    QFETCH(QStringList, coefficients);
    QFETCH(QList<QPointF>, points);

    const auto &k = coefficients;
    // The rounding is fixed at 0 because only the plot points are compared here.
    const SystemOutcome outcome = solve::linearSystem({k[0], k[1], k[2], k[3], k[4], k[5], QStringLiteral("0")}, u',');
    // QVERIFY returns from the slot on failure, so the plot is never dereferenced when it is
    // absent.
    QVERIFY(outcome.plot);
    const QList<QPointF> plotted{outcome.plot->first[0], outcome.plot->first[1], outcome.plot->second[0],
                                 outcome.plot->second[1]};
    // The expected −1/3 is computed in double, so the plot must reach that same value for the
    // exact comparison to pass.
    QCOMPARE(plotted, points);
}

// Builds main without creating a QApplication, matching the tests' need for no window.
QTEST_APPLESS_MAIN(TestEquations)
#include "tst_equations.moc"
