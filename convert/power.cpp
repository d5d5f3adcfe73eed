// Power: four units, each pair with its own constant; a pair and its reverse
// are not exact reciprocals.
#include "conversion.h"

namespace convert {

namespace {

Quantity build()
{
    const QStringList units = {QStringLiteral("Кгм/сек."), QStringLiteral("Лош. сила(ЛС)"),
                               QStringLiteral("Англ. лош. сила(HP)"), QStringLiteral("Международный киловатт(KW)")};
    // Row: from-unit, column: to-unit.
    const std::vector<std::vector<Cell>> cells = {
        {kSame, 0.01333L, 0.01315L, 0.00981L},
        {75.0L, kSame, 0.9863L, 0.7355L},
        {76.05L, 1.0139L, kSame, 0.7457L},
        {101.98L, 1.36L, 1.341L, kSame},
    };
    return {.caption = QStringLiteral("Единицы мощности"),
            .heading = QStringLiteral("Перевод единиц мощности"),
            .units = units,
            .rules = rulesFromMatrix(units, cells)};
}

Layout places()
{
    Layout layout = mechanicsLayout({421, 235}, {293, 245});
    layout.heading = {136, 16};
    layout.fromList = {224, 48};
    layout.button = {160, 168};
    layout.fromListWidth = 185;
    layout.toListWidth = 177;
    layout.tabOrder = kRoundingFirst;
    return layout;
}

const calc::Registration<Quantity> kQuantity("power", build);
const calc::Registration<Layout> kLayout("power", places);

}  // namespace

}  // namespace convert
