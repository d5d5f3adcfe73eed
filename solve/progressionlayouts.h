// Where the captions and fields of a progression screen stand: the layout
// record each progression screen registers beside its record, under the
// same name ("arithmetic", "geometric"). No widgets.
#pragma once

#include "registry.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace progressions {

// A caption or field of one screen, placed as designed.
struct Control {
    enum Kind { Label, Edit };
    Kind kind;
    const char *name;
    QRect geometry;  // a label's width and height are its text's when empty
    int pixelHeight;
    QString text;
};

struct Layout {
    QString objectName;
    QSize clientSize;
    QPoint position;
    int modeListWidth;
    QPoint legend;       // Label11, three lines
    QPoint legendIndex;  // Label12, the lowered "1"
    QString legendText;
    int roundingTailX;  // Label7
    int buttonX;        // Button1
    std::vector<Control> controls;
};

inline const Layout &layout(const char *name) { return calc::Registry<Layout>::get(name); }

}  // namespace progressions
