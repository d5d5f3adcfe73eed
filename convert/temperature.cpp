// Temperature: four scales related by offsets, so every pair has its own
// formula.
#include "conversion.h"

namespace convert {

namespace {

// Kelvin is Celsius shifted by this.
constexpr long double kKelvinOffset = 273.15L;
// Scales a Fahrenheit difference to Celsius: 212 °F minus 32 is 180, and 180 × 5/9 is 100 °C.
constexpr long double kFiveNinths = 5.0L / 9.0L;
// The Fahrenheit-to-Réaumur factor, 0.8 × 5/9. For example, (212 − 32) × 4/9 = 80 °Ré.
constexpr long double kFourNinths = 4.0L / 9.0L;

// The two pure-scale pairs, Celsius to Réaumur and back, are plain factors (0.8 and 1.25). Every
// pair that involves an offset is a chain applied in order.
Quantity build()
{
    // Row and column index follow this order. Kelvin's row undoes its offset first, so 373.15 K
    // gives 100 before × 1.8 + 32 = 212 °F.
    const QStringList units = {QStringLiteral("Цельсий"), QStringLiteral("Фаренгейт"), QStringLiteral("Реомюр"),
                               QStringLiteral("Кельвин")};
    using S = Step;
    // Row: from-scale, column: to-scale; each formula in its own form.
    const std::vector<std::vector<Cell>> cells = {
        {kSame, chain({{S::Multiply, 1.8L}, {S::Add, 32.0L}}), 0.8L, chain({{S::Add, kKelvinOffset}})},
        {chain({{S::Subtract, 32.0L}, {S::Multiply, kFiveNinths}}), kSame,
         chain({{S::Subtract, 32.0L}, {S::Multiply, kFourNinths}}),
         chain({{S::Subtract, 32.0L}, {S::Multiply, kFiveNinths}, {S::Add, kKelvinOffset}})},
        {1.25L, chain({{S::Multiply, 2.25L}, {S::Add, 32.0L}}), kSame,
         chain({{S::Multiply, 1.25L}, {S::Add, kKelvinOffset}})},
        {chain({{S::Subtract, kKelvinOffset}}),
         chain({{S::Subtract, kKelvinOffset}, {S::Multiply, 1.8L}, {S::Add, 32.0L}}),
         chain({{S::Subtract, kKelvinOffset}, {S::Multiply, 0.8L}}), kSame},
    };
    // No format, flow or signDrop is set, so the record keeps all their defaults.
    return {.caption = QStringLiteral("Температура"),
            .heading = QStringLiteral("Перевод температур"),
            .units = units,
            .rules = rulesFromMatrix(units, cells)};
}

Layout places()
{
    // The default places and Tab order, with only the window's size and position given.
    Layout layout{.clientSize = {386, 237}, .position = {301, 236}};
    // The only change from the default tail text is the trailing full stop.
    layout.roundingTailText = QStringLiteral("нулей после запятой.");
    return layout;
}

// Registered under the same name as the layout, "temperature".
const calc::Registration<Quantity> kQuantity("temperature", build);
const calc::Registration<Layout> kLayout("temperature", places);

}  // namespace

}  // namespace convert
