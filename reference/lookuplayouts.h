// Where the controls of a lookup screen stand: the layout record each
// lookup screen registers beside its fact table, under the same name
// ("densities", "planets"). No widgets.
#pragma once

#include "registry.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace reference {

// Where a lookup screen puts its controls, in client pixels.
struct LookupLayout {
    QSize clientSize;
    QPoint position;
    // The lakes screen may be resized; it opens with an outer size of
    // 400 x 280 wherever the window system reports its frame.
    bool resizable = false;
    const char *listName;
    QRect listCaption;
    QRect list;
    QRect valueCaption;
    struct Value {
        const char *name;
        QRect geometry;
        int pixelHeight;
        QRect caption;  // the row caption, on the planets screen
    };
    std::vector<Value> values;
};

inline const LookupLayout &lookupLayout(const char *name) { return calc::Registry<LookupLayout>::get(name); }

}  // namespace reference
