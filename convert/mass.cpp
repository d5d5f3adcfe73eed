// Mass: metric, old Russian, English and troy units, sized in kilograms.
#include "conversion.h"

namespace convert {

namespace {

// The names that appear in deviations are held in constants, so that each pair there names exactly
// the strings in the unit list.
const QString kKilogram = QStringLiteral("Килограмм");
const QString kTonne = QStringLiteral("Метрич. тонна");
const QString kCentner = QStringLiteral("Метрич. центнер");
const QString kCarat = QStringLiteral("Карат");
const QString kPound = QStringLiteral("Фунт");
const QString kTradePound = QStringLiteral("Торговый фунт");
const QString kPennyweight = QStringLiteral("Пеннивейт");

// The from- and to-lists follow the order of units. rulesFromFactors takes the seven pairs listed
// in deviations in the form given there.
Quantity build()
{
    // Two different pounds are listed: the Russian pound at 0.40951241 kg and the trade pound at
    // 0.45359243 kg.
    const std::vector<UnitFactor> units = {
        {kKilogram, 1.0L},
        {kTonne, 1000.0L},
        {kCentner, 100.0L},
        {QStringLiteral("Грамм"), 0.001L},
        {QStringLiteral("Миллиграм"), 0.000001L},
        {kCarat, 0.0002L},
        {QStringLiteral("Пуд"), 16.38L},
        {kPound, 0.40951241L},
        {QStringLiteral("Лот"), 0.012797L},
        {QStringLiteral("Золотник"), 0.004266L},
        {QStringLiteral("Доля"), 0.0000444L},
        {QStringLiteral("Англ. тонна"), 1016.047L},
        {QStringLiteral("Англ. центнер"), 50.802352L},
        {kTradePound, 0.45359243L},
        {QStringLiteral("Торговая унция"), 0.028349527L},
        {kPennyweight, 0.001555174L},
        {QStringLiteral("Гран"), 0.000064798919L},
    };
    // Pairs computed in another form than the factor quotient, and the two
    // whose constants are the table's own.
    const std::vector<Rule> deviations = {
        {kKilogram, kTonne, {{Step::Divide, 1000.0L}}},
        {kKilogram, kCentner, {{Step::Divide, 100.0L}}},
        {kKilogram, kCarat, {{Step::Multiply, 1000000.0L}, {Step::Divide, 200.0L}}},
        {kTonne, kCarat, {{Step::Multiply, 1000000000.0L}, {Step::Divide, 200.0L}}},
        {kCentner, kCarat, {{Step::Multiply, 100000000.0L}, {Step::Divide, 200.0L}}},
        {kTradePound, kPound, {{Step::Multiply, 0.453592432L / 0.40951241L}}},
        {kPennyweight, kTonne, {{Step::Multiply, 0.0000015551742L}}},
    };
    // In deviations, kilogram to carat works out as 1 × 1000000 / 200 = 5000, which is also 1 /
    // 0.0002. Two pairs use constants of their own rather than the quotient. Trade pound to pound
    // uses the nine-digit 0.453592432. Pennyweight to tonne uses 0.0000015551742, not 0.001555174
    // / 1000.
    return {.caption = QStringLiteral("Меры массы"),
            .heading = QStringLiteral("Перевод единиц масс"),
            .units = unitNames(units),
            .rules = rulesFromFactors(units, deviations),
            .signDrop = true};
}

// Default places; only the window's size, 377 by 246, and its position are given.
Layout places() { return {.clientSize = {377, 246}, .position = {232, 254}}; }

// Shares the name "mass" with the layout below.
const calc::Registration<Quantity> kQuantity("mass", build);
const calc::Registration<Layout> kLayout("mass", places);

}  // namespace

}  // namespace convert
