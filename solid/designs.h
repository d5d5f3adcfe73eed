// The solid screens as data: each solid's record (its texts, its
// measurements in reading order, the solid its volume and model are of) and,
// apart from it, its layout record (where the window and its controls
// stand), both registered under the solid's name ("cylinder",
// "truncated-cone"). No widgets.
#pragma once

#include "registry.h"
#include "steps.h"
#include "solids.h"

#include <QPoint>
#include <QSize>

#include <vector>

namespace solid {

// One measurement: its caption label left of its field.
struct Measurement {
    const char *labelName;
    const char *caption;  // UTF-8
    const char *editName;
};

struct SolidDesign {
    const char *objectName;
    const char *caption;  // UTF-8
    const char *heading;  // UTF-8
    Solid solid;
    std::vector<Measurement> fields;  // in reading order
    // The cone's model view differs: its timer is Timer2, its vertical track
    // bar is 14 pixels wide, the hint of TrackBar1 is shown, and it connects
    // its own (differently named) track-bar and timer handlers.
    bool coneModelView = false;
    // The volume's formula as a school book writes it, and its worked solution.
    QStringList notation = {};
    calc::Steps steps = {};
};

// Where a measurement's field stands; its caption is centred on the field's
// row, left of it, over `captionLines` lines.
struct FieldPlace {
    QPoint position;
    int captionLines;
};

// Where the controls below the fields stand.
struct BottomLayout {
    QPoint image;  // Image2
    QPoint roundingCaption;
    QPoint roundingList;
    QPoint afterCaption;
    const char *roundingCaptionName;
    const char *afterCaptionName;
    int buttonsY;  // Button1 and Button2
    int answerY;   // Label4
};

struct SolidLayout {
    QSize clientSize;  // narrow
    QPoint position;
    std::vector<FieldPlace> fields;  // as the design's measurements
    BottomLayout bottom;
};

inline const SolidDesign &design(const char *name) { return calc::Registry<SolidDesign>::get(name); }
inline const SolidLayout &layout(const char *name) { return calc::Registry<SolidLayout>::get(name); }
inline std::vector<const char *> designNames() { return calc::Registry<SolidDesign>::names(); }

}  // namespace solid
