// Volume of solids: metric, old Russian and English units, sized in cubic
// metres. Every pair is the quotient of the two sizes.
#include "conversion.h"

namespace convert {

namespace {

Quantity build()
{
    const std::vector<UnitFactor> units = {
        {QStringLiteral("Кубический метр"), 1.0L},
        {QStringLiteral("Кубический дециметер"), 0.001L},
        {QStringLiteral("Кубический сантиметер"), 0.000001L},
        {QStringLiteral("Кубический миллиметер"), 1e-9L},
        {QStringLiteral("Кубическая сажень"), 9.7127L},
        {QStringLiteral("Кубический аршин"), 0.359729L},
        {QStringLiteral("Кубический фут"), 0.0283168L},  // 0.3048 m cubed
        {QStringLiteral("Кубический дюйм"), 0.0000163871L},
        {QStringLiteral("Кубический ярд"), 0.764555L},
    };
    return {.caption = QStringLiteral("Меры объёма тел"),
            .heading = QStringLiteral("Перевод объёмов"),
            .units = unitNames(units),
            .rules = rulesFromFactors(units, {}),
            .signDrop = true};
}

Layout places() { return measuresLayout({377, 246}, {316, 254}); }

const calc::Registration<Quantity> kQuantity("solid-volume", build);
const calc::Registration<Layout> kLayout("solid-volume", places);

}  // namespace

}  // namespace convert
