#include "lookuplayouts.h"

namespace reference {

namespace {

// The layout of a screen with one value: the list's caption and the list,
// then the value's caption and the value, across the window.
LookupLayout singleValue(QSize clientSize, QPoint position, const char *listName, const char *valueName,
                         bool resizable = false)
{
    const int width = clientSize.width() - 32;
    return {clientSize,
            position,
            resizable,
            listName,
            QRect(16, 40, width, 18),
            QRect(16, 62, width, 26),
            QRect(16, 120, width, 18),
            {{valueName, QRect(16, 144, width, 30), 21, {}}}};
}

// "Характеристика:" over the row captions on the left, "Выберите планету:"
// over the list on the right, then one row per characteristic.
LookupLayout planetsLayout()
{
    const auto row = [](const char *name, int k, int pixelHeight) {
        const int y = 76 + 25 * k;
        return LookupLayout::Value{name, QRect(112, y, 342, pixelHeight == 16 ? 22 : 32), pixelHeight,
                                   QRect(16, y + 2, 92, 18)};
    };
    return {QSize(462, 208),
            QPoint(262, 260),
            false,
            "RzComboBox4",
            QRect(250, 12, 196, 18),
            QRect(250, 34, 196, 26),
            QRect(16, 12, 200, 18),
            {row("Label5", 0, 16), row("Label11", 1, 16), row("Label7", 2, 16), row("Label9", 3, 16),
             row("Label10", 4, 13)}};
}

// clang-format off
const calc::Registration<LookupLayout> kDensities("densities", [] {
    return singleValue(QSize(377, 247), QPoint(296, 242), "RzComboBox1", "Label3");
});
const calc::Registration<LookupLayout> kSpeeds("speeds", [] {
    return singleValue(QSize(411, 252), QPoint(279, 240), "RzComboBox3", "Label5");
});
const calc::Registration<LookupLayout> kMountains("mountains", [] {
    return singleValue(QSize(392, 246), QPoint(288, 243), "RzComboBox3", "Label5");
});
// The lakes screen may be resized.
const calc::Registration<LookupLayout> kLakes("lakes", [] {
    return singleValue(QSize(392, 246), QPoint(288, 226), "RzComboBox3", "Label5", true);
});
const calc::Registration<LookupLayout> kRivers("rivers", [] {
    return singleValue(QSize(392, 246), QPoint(288, 243), "RzComboBox4", "Label5");
});
const calc::Registration<LookupLayout> kPlanets("planets", planetsLayout);
// clang-format on

}  // namespace

}  // namespace reference
