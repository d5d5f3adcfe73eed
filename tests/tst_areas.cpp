// The area formulas alone, against values worked out apart from the program
// (data/generate_areas.py): the evaluation order in extended precision, the
// result stored as a double, and the constants to their last digit.
#include "areas.h"
#include "figures.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>

namespace {

using Formula = std::function<double(const std::vector<double> &)>;

// Each lambda passes the vector's elements by position to one area function, so an input line in
// the data file must list its values in that function's parameter order.
const std::map<QString, Formula> &formulas()
{
    using V = std::vector<double>;
    // A function-local static: the table is built on the first call and then shared by every row
    // of formulas().
    static const std::map<QString, Formula> table = {
        {"triangleBySideAndHeight", [](const V &v) { return area::triangleBySideAndHeight(v[0], v[1]); }},
        {"triangleByThreeSides", [](const V &v) { return area::triangleByThreeSides(v[0], v[1], v[2]); }},
        {"rectangleByTwoSides", [](const V &v) { return area::rectangleByTwoSides(v[0], v[1]); }},
        {"rectangleByDiagonalAndSide", [](const V &v) { return area::rectangleByDiagonalAndSide(v[0], v[1]); }},
        {"squareBySide", [](const V &v) { return area::squareBySide(v[0]); }},
        {"squareByDiagonal", [](const V &v) { return area::squareByDiagonal(v[0]); }},
        {"parallelogram", [](const V &v) { return area::parallelogram(v[0], v[1]); }},
        {"circleByRadius", [](const V &v) { return area::circleByRadius(v[0]); }},
        {"circleByDiameter", [](const V &v) { return area::circleByDiameter(v[0]); }},
        {"trapezoid", [](const V &v) { return area::trapezoid(v[0], v[1], v[2]); }},
        {"polygonByInradius", [](const V &v) { return area::polygonByInradius(v[0], v[1], v[2]); }},
        {"polygonByCircumradius", [](const V &v) { return area::polygonByCircumradius(v[0], v[1], v[2]); }},
        {"ellipse", [](const V &v) { return area::ellipse(v[0], v[1]); }},
        {"semicircleByRadius", [](const V &v) { return area::semicircleByRadius(v[0]); }},
        {"semicircleByDiameter", [](const V &v) { return area::semicircleByDiameter(v[0]); }},
    };
    // Returns a reference to that one static table, so the lookup and the call in formulas() both
    // use the same map.
    return table;
}

// A double with 18 significant digits, as the expected values are written.
QString digits18(double value) { return std::isnan(value) ? QStringLiteral("NAN") : QString::asprintf("%.17e", value); }

}  // namespace

// Two data-driven pairs. formulas checks each area function against text expectations read from a
// file. figures checks each figure mode through area::compute, which formats the answer as the
// screens do.
class TestAreas : public QObject
{
    Q_OBJECT
private slots:
    void formulas_data();
    void formulas();
    void figures_data();
    void figures();
};

// Reads data/areas.txt. Each data line has four tab-separated fields: the formula name, its
// space-separated inputs, the expected 18-digit text, and a fourth field that only goes into the
// row name.
void TestAreas::formulas_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<std::vector<double>>("inputs");
    QTest::addColumn<QString>("expected");

    // QFINDTESTDATA looks the file up beside the test source or binary, so the test does not
    // depend on the working directory.
    QFile data(QFINDTESTDATA("data/areas.txt"));
    // If the file cannot be opened, the data function stops and reports the file name.
    QVERIFY2(data.open(QIODevice::ReadOnly | QIODevice::Text), "data/areas.txt");
    // Counts every physical line, including the skipped ones, so the number in a row name is the
    // file's own line number.
    int line = 0;
    while (!data.atEnd()) {
        // readLine keeps the newline; trimmed() strips it together with any surrounding blanks
        // before the checks below.
        const QString text = QString::fromUtf8(data.readLine()).trimmed();
        ++line;
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QStringList fields = text.split(u'\t');
        // A line without exactly four fields fails, and the line's text is the message.
        QVERIFY2(fields.size() == 4, qPrintable(text));
        std::vector<double> inputs;
        for (const QString &input : fields[1].split(u' '))
            inputs.push_back(input.toDouble());
        // The row name carries the line number, the name, the inputs and the fourth field, so a
        // failing row points straight to its place in the file.
        QTest::addRow("%d %s %s (%s)", line, qPrintable(fields[0]), qPrintable(fields[1]), qPrintable(fields[3]))
            << fields[0] << inputs << fields[2];
    }
}

// Compares text, not numbers. At 18 significant digits every distinct double prints differently,
// so a result one unit in the last place off fails the comparison. A NaN result must match the
// literal NAN.
void TestAreas::formulas()
{
    QFETCH(QString, formula);
    QFETCH(std::vector<double>, inputs);
    QFETCH(QString, expected);

    // Checking the name first turns an unknown name into a readable failure instead of an
    // exception from at().
    QVERIFY2(::formulas().count(formula), qPrintable(formula));
    // The '::' is needed because the slot formulas() hides the namespace-scope function of the
    // same name.
    QCOMPARE(digits18(::formulas().at(formula)(inputs)), expected);
}

// Each mode of a figure computes its own formula from its inputs in order:
// one click through the record, as the screen makes it.
// clang-format off
void TestAreas::figures_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("answer");

    // compute is called with rounding "3" and a ',' separator, so answers carry three decimals
    // after a comma. Here 4 × 3 / 2 = 6 gives "Ответ: 6,000".
    QTest::newRow("triangle side and height") << "triangle" << "По стороне и высоте" << QStringList{"4", "3"}
                                              << "Ответ: 6,000";
    QTest::newRow("triangle three sides") << "triangle" << "По трём сторонам" << QStringList{"5", "4", "3"}
                                          << "Ответ: 6,000";
    QTest::newRow("rectangle two sides") << "rectangle" << "По двум сторонам" << QStringList{"2,5", "4"}
                                         << "Ответ: 10,000";
    // Side first, then diagonal: 3 and 5 give 3 × √(25 − 9) = 12.
    QTest::newRow("rectangle side then diagonal") << "rectangle" << "По диагонали и одной стороне"
                                                  << QStringList{"3", "5"} << "Ответ: 12,000";
    QTest::newRow("square side") << "square" << "Одной стороне" << QStringList{"2,5"} << "Ответ: 6,250";
    // Diagonal 3 gives 3² / 2 = 4,5.
    QTest::newRow("square diagonal") << "square" << "По диагонали" << QStringList{"3"} << "Ответ: 4,500";
    // Inputs use the comma too: 5 × 2,2 = 11.
    QTest::newRow("parallelogram") << "parallelogram" << "" << QStringList{"5", "2,2"} << "Ответ: 11,000";
    QTest::newRow("circle radius") << "circle" << "По радиусу" << QStringList{"2"} << "Ответ: 12,566";
    // Diameter 2 means radius 1, so the result is π ≈ 3,142.
    QTest::newRow("circle diameter") << "circle" << "По диаметру" << QStringList{"2"} << "Ответ: 3,142";
    QTest::newRow("trapezoid") << "trapezoid" << "" << QStringList{"3", "5", "2"} << "Ответ: 8,000";
    // n = 6 with lengths 1 and 2 gives 6 × 1 × 2 / 2 = 6.
    QTest::newRow("polygon inradius") << "polygon" << "По 1-ой формуле" << QStringList{"6", "1", "2"}
                                      << "Ответ: 6,000";
    // n = 4 with both lengths 2 gives 4 × 2 / 2 × √(4 − 1) ≈ 6,928.
    QTest::newRow("polygon circumradius") << "polygon" << "По 2-ой формуле" << QStringList{"4", "2", "2"}
                                          << "Ответ: 6,928";
    // π × 1 × 2 ≈ 6,283.
    QTest::newRow("ellipse") << "ellipse" << "" << QStringList{"1", "2"} << "Ответ: 6,283";
    QTest::newRow("semicircle radius") << "semicircle" << "По радиусу" << QStringList{"1"} << "Ответ: 1,571";
    // Diameter 4 means radius 2, and π × 2² / 2 ≈ 6,283.
    QTest::newRow("semicircle diameter") << "semicircle" << "По диаметру" << QStringList{"4"} << "Ответ: 6,283";
}
// clang-format on

void TestAreas::figures()
{
    QFETCH(QString, figure);
    QFETCH(QString, mode);
    QFETCH(QStringList, inputs);
    QFETCH(QString, answer);

    // area::figure returns a reference, and its address is stored here. The test's "polygon" key
    // maps to the figure id "regular-polygon".
    const std::map<QString, const area::Figure *> figures = {
        {"triangle", &area::figure("triangle")},       {"rectangle", &area::figure("rectangle")},
        {"square", &area::figure("square")},           {"parallelogram", &area::figure("parallelogram")},
        {"circle", &area::figure("circle")},           {"trapezoid", &area::figure("trapezoid")},
        {"polygon", &area::figure("regular-polygon")}, {"ellipse", &area::figure("ellipse")},
        {"semicircle", &area::figure("semicircle")}};
    // modeFor looks the mode up by its caption. A null result fails the row here, before it is
    // dereferenced.
    const area::Mode *chosen = area::modeFor(*figures.at(figure), mode);
    QVERIFY(chosen);
    // Makes sure the row supplies exactly one value per input of the mode, so no field is left
    // empty or extra.
    QCOMPARE(int(chosen->inputs.size()), int(inputs.size()));
    // The QStringList is copied into compute's input container through its iterator range. "3" and
    // ',' play the rounding text and decimal separator that a screen would supply.
    const calc::Outcome outcome = area::compute(*chosen, {inputs.begin(), inputs.end()}, "3", u',');
    // A missing answer compares as an empty string and fails against the expected line.
    QCOMPARE(outcome.answer.value_or(QString()), answer);
    // Valid inputs must produce no messages, either before or after the answer.
    QVERIFY(outcome.messages.isEmpty());
    QVERIFY(outcome.messagesAfter.isEmpty());
}

// QTEST_APPLESS_MAIN creates no QApplication; these checks need no widgets.
QTEST_APPLESS_MAIN(TestAreas)
#include "tst_areas.moc"
