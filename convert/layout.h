// Where the controls of a conversion screen stand: the layout record each
// conversion screen registers beside its quantity, under the same name. No
// widgets.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

namespace convert {

// The controls of a conversion screen that take the keyboard focus.
enum class Control { Value, FromList, ToList, Rounding, Button };

// The window of a conversion screen: where its controls stand (top-left
// corners in client pixels), how wide its unit lists are, the order the Tab
// key visits its controls in, and the window's own size and place.
struct Layout {
    QPoint heading{128, 16};
    QPoint valueCaption{8, 64};
    QPoint value{80, 56};
    QPoint fromList{224, 56};
    QPoint toCaption{104, 104};
    QPoint toList{128, 96};
    QPoint roundingCaption{16, 152};
    QPoint roundingList{112, 144};
    QPoint roundingTail{263, 152};
    QPoint button{136, 184};
    QPoint answer{16, 216};
    int fromListWidth = 129;
    int toListWidth = 129;
    // The controls in Tab order; the first has the focus when the screen
    // first opens. Empty: the order they are made in (value, lists, rounding
    // list, button), the value field first.
    std::vector<Control> tabOrder;
    // The hidden Enter item's name.
    const char *enterItem = "jkujk1";
    // The text after the rounding list.
    QString roundingTailText = QStringLiteral("нулей после запятой");
    QSize clientSize;
    QPoint position;
};

// The Tab orders the screens use: from the value field through the button
// to the lists backwards, or from the rounding list through the lists
// backwards to the value field and the button.
inline const std::vector<Control> kValueFirst = {Control::Value, Control::Button, Control::Rounding, Control::ToList,
                                                 Control::FromList};
inline const std::vector<Control> kRoundingFirst = {Control::Rounding, Control::ToList, Control::FromList,
                                                    Control::Value, Control::Button};

// The two layouts most screens share, each screen changing a place or two.
// The measures (area, solid and liquid volume, angle, energy): the value row
// at 56, unit lists 161 and 169 wide.
inline Layout measuresLayout(QSize clientSize, QPoint position)
{
    return {.fromList = {208, 56},
            .fromListWidth = 161,
            .toListWidth = 169,
            .tabOrder = kValueFirst,
            .clientSize = clientSize,
            .position = position};
}
// Pressure, force and power: the value row at 48, the rounding row at 128.
inline Layout mechanicsLayout(QSize clientSize, QPoint position)
{
    return {.valueCaption = {16, 56},
            .value = {88, 48},
            .fromList = {232, 48},
            .toCaption = {128, 96},
            .toList = {160, 88},
            .roundingCaption = {24, 136},
            .roundingList = {120, 128},
            .roundingTail = {271, 136},
            .button = {144, 168},
            .answer = {16, 200},
            .fromListWidth = 145,
            .toListWidth = 145,
            .tabOrder = kValueFirst,
            .clientSize = clientSize,
            .position = position};
}

}  // namespace convert
