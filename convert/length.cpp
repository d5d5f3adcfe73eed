// Length: metric, old Russian, English and nautical units, sized in metres.
// Every pair is the quotient of the two sizes.
#include "conversion.h"

namespace convert {

namespace {

// Each unit carries its size in metres, and no deviations are passed, so every pair comes from the
// two sizes. For example, 1 verst is 1066.8 / 2.1336 = 500 sazhens.
Quantity build()
{
    const std::vector<UnitFactor> units = {
        {QStringLiteral("Метр"), 1.0L},
        {QStringLiteral("Километр"), 1000.0L},
        {QStringLiteral("Сантиметр"), 0.01L},
        {QStringLiteral("Миллиметр"), 0.001L},
        {QStringLiteral("Микрон"), 0.000001L},
        {QStringLiteral("Верста"), 1066.8L},
        {QStringLiteral("Сажень"), 2.1336L},
        {QStringLiteral("Аршин"), 0.7112L},
        {QStringLiteral("Вершок"), 0.04445L},
        {QStringLiteral("Фут"), 0.3048L},
        {QStringLiteral("Дюйм"), 0.0254L},
        {QStringLiteral("Линия"), 0.00254L},
        {QStringLiteral("Точка"), 0.000254L},
        {QStringLiteral("Англ. миля"), 1609.34L},
        {QStringLiteral("Фурлонг"), 201.168L},
        {QStringLiteral("Цепь"), 20.1168L},
        {QStringLiteral("Поль,род или пэрч"), 5.0292L},
        {QStringLiteral("Ярд"), 0.9144L},
        {QStringLiteral("Морская миля"), 1853.2L},
    };
    // signDrop is set here, as on the other screens built from factors (liquid volume, mass and
    // solid volume), and not on any screen built from a matrix.
    return {.caption = QStringLiteral("Меры длины"),
            .heading = QStringLiteral("Перевод длин"),
            .units = unitNames(units),
            .rules = rulesFromFactors(units, {}),
            .signDrop = true};
}

// Every control keeps its place from the Layout defaults, and the Tab order is left empty, so the
// controls are visited in the order they are made.
Layout places() { return {.clientSize = {396, 246}, .position = {293, 240}}; }

const calc::Registration<Quantity> kQuantity("length", build);
const calc::Registration<Layout> kLayout("length", places);

}  // namespace

}  // namespace convert
