// The progression screens without any window: every mode of both screens,
// the failures and their answer lines, the powers of a ratio q <= 0 taken
// directly, and digits of the extended-precision formulas and of the
// logarithm path worked out independently (tests/data/progressions.py).
#include "progressions.h"

#include <QtTest>

namespace {

// The failure texts that click() puts into Outcome::messages; a row's message list is compared
// whole, so the count and order of messages both matter.
const QString kInvalid = QStringLiteral("Ошибка! Вы ввели неправильное значение!!!");
const QString kQOne = QStringLiteral("Ошибка! q не должно быть равно единице!!!");
const QString kQBelowOne = QStringLiteral("Ошибка! |q| должен быть меньше 1!!!");
const QString kUnknown = QStringLiteral("Ответ: ?");

// Item texts must equal the screen's mode items exactly, including the double blank in kInfinite;
// the "item text differs" row shows that one extra blank makes a click do nothing.
const QString kDifference = QStringLiteral("Разность прогрессии");
const QString kTerm = QStringLiteral("n-ый член прогрессии");
const QString kSum1 = QStringLiteral("Сумму n первых членов (1)");
const QString kSum2 = QStringLiteral("Сумму n первых членов (2)");
const QString kInfinite = QStringLiteral("Сумма бесконечной геометр. прог. при  | q | < 1");

// Only the name "arithmetic" selects the arithmetic record; any other name, misspelled ones
// included, falls through to the geometric record.
const progressions::Screen &screenNamed(const QString &name)
{
    return progressions::record(name == u"arithmetic" ? "arithmetic" : "geometric");
}

// "Edit5=3;Edit1=-2" -> {Edit5: "3", Edit1: "-2"}.
QHash<QString, QString> fieldsOf(const QString &text)
{
    QHash<QString, QString> fields;
    // SkipEmptyParts turns an empty fields string into an empty hash, so click() then finds no
    // field at all, which the "rounding limit before the inputs" row relies on.
    for (const QString &pair : text.split(u';', Qt::SkipEmptyParts)) {
        // Splits at the first '=' only. "Edit2=" therefore stores an empty value, which is not the
        // same as a missing key. A pair with no '=' would get -1 here, making both key and value
        // the whole pair; every row here has an '='.
        const qsizetype eq = pair.indexOf(u'=');
        fields.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return fields;
}

}  // namespace

// Runs with no application object or widget and calls progressions::record, click and power
// directly.
class TestProgressions : public QObject
{
    Q_OBJECT
private slots:
    void itemsInOrder_data();
    void itemsInOrder();
    void clicks_data();
    void clicks();
    void power_data();
    void power();
};

// Arithmetic starts with the difference mode, while geometric drops it and ends with the infinite
// sum; each row also pins the window caption.
void TestProgressions::itemsInOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("caption");

    QTest::newRow("arithmetic") << "arithmetic" << QStringList{kDifference, kTerm, kSum1, kSum2}
                                << QStringLiteral("Арифметическая прогрессия");
    QTest::newRow("geometric") << "geometric" << QStringList{kTerm, kSum1, kSum2, kInfinite}
                               << QStringLiteral("Геометрическая прогрессия");
}

void TestProgressions::itemsInOrder()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, items);
    QFETCH(QString, caption);
    QStringList actual;
    // Item texts are collected in the stored order of Screen::modes, so QCOMPARE checks both which
    // modes exist and their order.
    for (const progressions::Mode &mode : screenNamed(screen).modes)
        actual << mode.item;
    QCOMPARE(actual, items);
    QCOMPARE(screenNamed(screen).caption, caption);
}

void TestProgressions::clicks_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("answer");  // empty: the answer line is left as it was

    const QString a = QStringLiteral("arithmetic");
    const QString g = QStringLiteral("geometric");
    // The char literals are read as UTF-8. An empty message list means no message is expected, and
    // an empty answer means the optional answer stays unset.
    auto row = [](const char *name, const QString &screen, const QString &item, const char *fields,
                  const char *rounding, const QStringList &messages, const char *answer) {
        QTest::newRow(name) << screen << item << QString::fromUtf8(fields) << QString::fromUtf8(rounding) << messages
                            << QString::fromUtf8(answer);
    };

    // Arithmetic progression.
    row("difference a2 = 5, a5 = 11", a, kDifference, "Edit1=5;Edit2=2;Edit3=11;Edit4=5", "0", {}, "Ответ: d = 2");
    // The pairs are swapped, and (5 − 11)/(2 − 5) is still 2, so it does not matter which known
    // term comes first.
    row("difference, later term first", a, kDifference, "Edit1=11;Edit2=5;Edit3=5;Edit4=2", "0", {}, "Ответ: d = 2");
    // (4 − 10)/(3 − 1) = −3. A rounding of "1" prints one decimal after the comma separator,
    // giving "-3,0".
    row("difference falling", a, kDifference, "Edit1=10;Edit2=1;Edit3=4;Edit4=3", "1", {}, "Ответ: d = -3,0");
    // The indices need not be whole: (2 − 1)/(1 − 0,5) = 2, printed with two decimals.
    row("difference, indices not whole", a, kDifference, "Edit1=1;Edit2=0,5;Edit3=2;Edit4=1", "2", {},
        "Ответ: d = 2,00");
    // (2 − 1)/(4 − 1) = 1/3, cut to the three decimals that the rounding asks for.
    row("difference of a third", a, kDifference, "Edit1=1;Edit2=1;Edit3=2;Edit4=4", "3", {}, "Ответ: d = 0,333");
    // With equal indices the message appears but the answer stays unset. An unreadable index, in
    // the next row, sets "Ответ: ?" instead.
    row("difference, equal indices", a, kDifference, "Edit1=1;Edit2=3;Edit3=2;Edit4=3", "0", {kInvalid}, "");
    row("difference, bad index", a, kDifference, "Edit1=1;Edit2=3;Edit3=2;Edit4=x", "0", {kInvalid}, "Ответ: ?");
    // 1 + (10 − 1)·2 = 19.
    row("term a1 = 1, d = 2, n = 10", a, kTerm, "Edit5=1;Edit7=2;Edit6=10", "0", {}, "Ответ: 19");
    // 1 + 3·(−0,5) = −0,5.
    row("term with a negative difference", a, kTerm, "Edit5=1;Edit7=-0,5;Edit6=4", "1", {}, "Ответ: -0,5");
    // Sum (1) reads Edit7 as the last term: (1 + 19)/2·10 = 100.
    row("sum (1) a1 = 1, an = 19, n = 10", a, kSum1, "Edit5=1;Edit7=19;Edit6=10", "0", {}, "Ответ: Sn = 100");
    // Sum (2) reads Edit7 as the difference: (2·1 + 9·2)/2·10 = 100.
    row("sum (2) a1 = 1, d = 2, n = 10", a, kSum2, "Edit5=1;Edit7=2;Edit6=10", "0", {}, "Ответ: Sn = 100");
    // (2·(−5) + 3·3)/2·4 = −2.
    row("sum (2) a1 = -5, d = 3, n = 4", a, kSum2, "Edit5=-5;Edit7=3;Edit6=4", "0", {}, "Ответ: Sn = -2");
    // Only the fields of the chosen mode are parsed, so the "x" values are ignored: (2 + 4)/2·3 =
    // 9.
    row("sum (1) of the two-term fields is not read", a, kSum1,
        "Edit1=x;Edit2=x;Edit3=x;Edit4=x;Edit5=2;Edit7=4;Edit6=3", "0", {}, "Ответ: Sn = 9");
    // On the arithmetic screen 100000000 is rejected as a rounding. The geometric screen accepts
    // it, as the "no rounding limit" row shows.
    row("rounding limit", a, kTerm, "Edit5=1;Edit7=2;Edit6=10", "100000000", {kInvalid}, "Ответ: ?");
    // 99999999 is accepted, but the answer shows only 18 decimals, so large roundings print at
    // that width.
    row("rounding just below the limit", a, kTerm, "Edit5=1;Edit7=2;Edit6=10", "99999999", {},
        "Ответ: 19,000000000000000000");
    // The rounding is checked before the inputs: there are no fields at all, yet only one kInvalid
    // message appears.
    row("rounding limit before the inputs", a, kTerm, "", "100000000", {kInvalid}, "Ответ: ?");
    // The rounding must be a whole number; "2,0" is refused even though its value is whole.
    row("rounding not a whole number", a, kTerm, "Edit5=1;Edit7=2;Edit6=10", "2,0", {kInvalid}, "Ответ: ?");
    // A missing field counts as bad input and sets the answer to "?".
    row("empty input", a, kSum2, "Edit5=1;Edit6=10", "0", {kInvalid}, "Ответ: ?");
    // click() receives ',' as the decimal separator, so "1.5" does not parse.
    row("point under a comma", a, kTerm, "Edit5=1.5;Edit7=2;Edit6=10", "0", {kInvalid}, "Ответ: ?");
    // Surrounding blanks are accepted, and so are exponents with E or e: n = 1e1 = 10, giving 19.
    row("blanks and exponent", a, kTerm, "Edit5= 1 ;Edit7=2E0;Edit6=1e1", "0", {}, "Ответ: 19");
    // With no item chosen and with an inexact item text alike, nothing is reported and the answer
    // stays unset.
    row("no item selected", a, QString(), "Edit5=1;Edit7=2;Edit6=10", "0", {}, "");
    row("item text differs", a, QStringLiteral("n-ый член прогрессии "), "Edit5=1;Edit7=2;Edit6=10", "0", {}, "");
    // Extended precision: 0,1 + 0,2 is kept exactly before it is halved.
    row("sum (1) in extended precision", a, kSum1, "Edit5=0,1;Edit7=0,2;Edit6=3", "18", {},
        "Ответ: Sn = 0,450000000000000011");
    // The exact result is (2·0,1 + 2·0,2)/2·3 = 0,9. The digits past the sixteenth decimal depend
    // on the precision the formula is carried out in.
    row("sum (2) in extended precision", a, kSum2, "Edit5=0,1;Edit7=0,2;Edit6=3", "18", {},
        "Ответ: Sn = 0,900000000000000022");
    // (0,7 − 0,1)/(4 − 1) = 0,2 exactly on paper.
    row("difference in extended precision", a, kDifference, "Edit1=0,1;Edit2=1;Edit3=0,7;Edit4=4", "18", {},
        "Ответ: d = 0,199999999999999983");
    // 0,1 + 3·0,7 = 2,2 on paper.
    row("term in extended precision", a, kTerm, "Edit5=0,1;Edit7=0,7;Edit6=4", "18", {}, "Ответ: 2,199999999999999730");
    // (1E308 − 1)·1E308 overflows, and the answer prints it as "INF" rather than as a message.
    row("term beyond the range of double", a, kTerm, "Edit5=0;Edit7=1E308;Edit6=1E308", "0", {}, "Ответ: INF");

    // Geometric progression.
    row("term b1 = 3, q = 2, n = 4", g, kTerm, "Edit5=3;Edit1=2;Edit2=4", "0", {}, "Ответ: 24");
    // n = 1 means q⁰, so the answer is b1 itself.
    row("term, first", g, kTerm, "Edit5=3;Edit1=0,5;Edit2=1", "0", {}, "Ответ: 3");
    // 0,5³⁹ ≈ 1,818989E-12, shown at 18 decimals.
    row("term q = 0,5", g, kTerm, "Edit5=1;Edit1=0,5;Edit2=40", "18", {}, "Ответ: 0,000000000001818989");
    // The power n − 1 = 0,5 need not be whole: 4^0,5 = 2.
    row("term, index not whole", g, kTerm, "Edit5=1;Edit1=4;Edit2=1,5", "0", {}, "Ответ: 2");
    // Powers of q > 0 through ln and exp; a direct power differs in these digits.
    row("term through the logarithm, q = 1,5", g, kTerm, "Edit5=1;Edit1=1,5;Edit2=327", "2", {},
        "Ответ: 2,54536725115835359E57");
    row("term through the logarithm, q = 2,5", g, kTerm, "Edit5=1;Edit1=2,5;Edit2=166", "2", {},
        "Ответ: 4,5719495651291004E65");
    // A ratio q <= 0 takes the power directly.
    row("term q = -2", g, kTerm, "Edit5=3;Edit1=-2;Edit2=4", "0", {}, "Ответ: -24");
    // 3·(−2)⁴ = 48.
    row("term q = -2, odd power", g, kTerm, "Edit5=3;Edit1=-2;Edit2=5", "0", {}, "Ответ: 48");
    // n = 0 gives the power −1: 3/(−2) = −1,5.
    row("term q = -2, negative power", g, kTerm, "Edit5=3;Edit1=-2;Edit2=0", "1", {}, "Ответ: -1,5");
    // (−2)^1,5 has no real value, so the answer prints "NAN".
    row("term q = -2, power not whole", g, kTerm, "Edit5=3;Edit1=-2;Edit2=2,5", "0", {}, "Ответ: NAN");
    row("term q = 0", g, kTerm, "Edit5=3;Edit1=0;Edit2=4", "0", {}, "Ответ: 0");
    // 0⁰ is taken as 1, so the answer is b1 = 3.
    row("term q = 0 to the power 0", g, kTerm, "Edit5=3;Edit1=0;Edit2=1", "0", {}, "Ответ: 3");
    // 0 to the power −1 is infinite.
    row("term q = 0 to a negative power", g, kTerm, "Edit5=3;Edit1=0;Edit2=0", "0", {}, "Ответ: INF");
    // The power is −3. The answer is "INF", not "-INF", matching the power row for minus zero.
    row("term q = -0 to a negative power", g, kTerm, "Edit5=3;Edit1=-0;Edit2=-2", "0", {}, "Ответ: INF");
    // "0," parses as zero, and 0^1,5 = 0.
    row("term q = 0, power not whole", g, kTerm, "Edit5=3;Edit1=0,;Edit2=2,5", "0", {}, "Ответ: 0");
    // Sum (1) takes bn from Edit2: (512·2 − 1)/(2 − 1) = 1023.
    row("sum (1) b1 = 1, q = 2, bn = 512", g, kSum1, "Edit5=1;Edit1=2;Edit2=512", "0", {}, "Ответ: 1023");
    // ((−8)·(−2) − 1)/(−2 − 1) = −5.
    row("sum (1) q = -2", g, kSum1, "Edit5=1;Edit1=-2;Edit2=-8", "0", {}, "Ответ: -5");
    row("sum (1) q = 1", g, kSum1, "Edit5=1;Edit1=1;Edit2=1", "0", {kQOne}, "Ответ: ?");
    // The empty bn is reported instead of the q = 1 message, so inputs are read before q is
    // checked.
    row("sum (1) bad term before q = 1", g, kSum1, "Edit5=1;Edit1=1;Edit2=", "0", {kInvalid}, "Ответ: ?");
    // (2¹⁰ − 1)/(2 − 1) = 1023.
    row("sum (2) b1 = 1, q = 2, n = 10", g, kSum2, "Edit5=1;Edit1=2;Edit2=10", "0", {}, "Ответ: 1023");
    row("sum (2) q = 1", g, kSum2, "Edit5=1;Edit1=1;Edit2=10", "0", {kQOne}, "Ответ: ?");
    // ((−2)⁴ − 1)/(−3) = −5.
    row("sum (2) q = -2", g, kSum2, "Edit5=1;Edit1=-2;Edit2=4", "0", {}, "Ответ: -5");
    // 3·(0⁴ − 1)/(0 − 1) = 3.
    row("sum (2) q = 0", g, kSum2, "Edit5=3;Edit1=0;Edit2=4", "0", {}, "Ответ: 3");
    // n = 0 gives (−1)⁰ − 1 = 0, so the sum is 0 even though q − 1 = −2.
    row("sum (2) q = -1, no terms", g, kSum2, "Edit5=3;Edit1=-1;Edit2=0", "0", {}, "Ответ: 0");
    // (−2)^0,5 makes the whole sum NAN.
    row("sum (2) q = -2, count not whole", g, kSum2, "Edit5=1;Edit1=-2;Edit2=0,5", "0", {}, "Ответ: NAN");
    row("sum (2) through the logarithm, q = 1,5", g, kSum2, "Edit5=1;Edit1=1,5;Edit2=334", "2", {},
        "Ответ: 1,30469957303515297E59");
    row("sum (2) through the logarithm, q = 2,5", g, kSum2, "Edit5=1;Edit1=2,5;Edit2=194", "2", {},
        "Ответ: 1,05747576554818725E77");
    // 1/(1 − 0,5) = 2.
    row("infinite sum b1 = 1, q = 0,5", g, kInfinite, "Edit5=1;Edit1=0,5", "0", {}, "Ответ: S = 2");
    // 1/1,5 ≈ 0,6667 at four decimals.
    row("infinite sum q = -0,5", g, kInfinite, "Edit5=1;Edit1=-0,5", "4", {}, "Ответ: S = 0,6667");
    // "0," is what the screen writes into q when this mode is chosen; it reads as 0, so S = b1 =
    // 7.
    row("infinite sum of the q field as chosen", g, kInfinite, "Edit5=7;Edit1=0,", "0", {}, "Ответ: S = 7");
    // |q| = 1 fails the bound for either sign of q.
    row("infinite sum q = 1", g, kInfinite, "Edit5=1;Edit1=1", "0", {kQBelowOne}, "Ответ: ?");
    row("infinite sum q = -1", g, kInfinite, "Edit5=1;Edit1=-1", "0", {kQBelowOne}, "Ответ: ?");
    // Edit2 is not read in this mode, so "x" there causes no failure.
    row("infinite sum ignores the hidden field", g, kInfinite, "Edit5=1;Edit1=0,5;Edit2=x", "0", {}, "Ответ: S = 2");
    // The geometric screen accepts 100000000 and prints 18 decimals.
    row("no rounding limit", g, kTerm, "Edit5=3;Edit1=2;Edit2=4", "100000000", {}, "Ответ: 24,000000000000000000");
    row("geometric rounding not a number", g, kTerm, "Edit5=3;Edit1=2;Edit2=4", "abc", {kInvalid}, "Ответ: ?");
    row("geometric bad input", g, kInfinite, "Edit5=;Edit1=0,5", "0", {kInvalid}, "Ответ: ?");
}

void TestProgressions::clicks()
{
    QFETCH(QString, screen);
    QFETCH(QString, item);
    QFETCH(QString, fields);
    QFETCH(QString, rounding);
    QFETCH(QStringList, messages);
    QFETCH(QString, answer);

    // The separator is fixed at ',', as every field in the rows is written.
    const progressions::Outcome outcome =
        progressions::click(screenNamed(screen), item, fieldsOf(fields), rounding, u',');
    QCOMPARE(outcome.messages, messages);
    // An unset answer compares as an empty string, which is what an empty answer column expects.
    QCOMPARE(outcome.answer.value_or(QString()), answer);
}

void TestProgressions::power_data()
{
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("negative, even") << -3.0 << 2.0 << 9.0;
    QTest::newRow("negative, odd") << -3.0 << 3.0 << -27.0;
    QTest::newRow("negative, power 0") << -3.0 << 0.0 << 1.0;
    // (−2)⁻³ = −1/8.
    QTest::newRow("negative, negative odd") << -2.0 << -3.0 << -0.125;
    QTest::newRow("negative, not whole") << -2.0 << 0.5 << nan;
    QTest::newRow("zero, positive") << 0.0 << 3.0 << 0.0;
    QTest::newRow("zero, power 0") << 0.0 << 0.0 << 1.0;
    QTest::newRow("zero, negative") << 0.0 << -1.0 << inf;
    // The expected +inf is checked with its sign, so the result's sign is pinned.
    QTest::newRow("minus zero, negative odd") << -0.0 << -1.0 << inf;
    // The expected value is +0, not −0; only the signbit check below can tell the two apart.
    QTest::newRow("minus zero, odd") << -0.0 << 3.0 << 0.0;
    QTest::newRow("positive, power 0") << 5.0 << 0.0 << 1.0;
    // 1 raised to a huge power stays exactly 1.
    QTest::newRow("one, any power") << 1.0 << 1e6 << 1.0;
}

void TestProgressions::power()
{
    QFETCH(double, q);
    QFETCH(double, exponent);
    QFETCH(double, expected);
    // The result is converted to double before it is compared.
    const double result = static_cast<double>(progressions::power(q, exponent));
    // NaN never compares equal, so NaN rows check isnan instead.
    if (std::isnan(expected))
        QVERIFY(std::isnan(result));
    else {
        QCOMPARE(result, expected);
        // −0.0 == 0.0, so the sign bit is compared separately to pin the minus-zero rows.
        QCOMPARE(std::signbit(result), std::signbit(expected));
    }
}

// No QApplication is created, so record, click and power must work without any GUI.
QTEST_APPLESS_MAIN(TestProgressions)
#include "tst_progressions.moc"
