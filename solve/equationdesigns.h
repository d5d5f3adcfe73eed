// The screens of an equation in one unknown as data: each equation's record
// (its caption, the solver a click calls, what its fields are called) and,
// apart from it, its layout record (the window, its fixed texts and where
// its controls stand), both registered under the equation's name
// ("quadratic", "biquadratic"). No widgets.
#pragma once

#include "equations.h"
#include "registry.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace solve {

struct EquationDesign {
    const char *objectName;
    QString caption;
    EquationOutcome (*solve)(const EquationRequest &, QChar);
    // What screen readers call the three fields: the terms of the equation
    // stand beside them only as letters and raised digits.
    std::array<QString, 3> fieldNames;
    bool rootsHidden;  // until the first computation
    bool enter;        // Enter clicks "Рассчитать"
    // The equation as a school book writes it.
    QStringList notation = {};
};

// A fixed text: its label's name, text, top-left corner and height in pixels.
// A raised digit over a letter inside another label's text names that label
// and the text up to the letter; it then stands right after the letter
// whatever the font's widths, at its own height.
struct Caption {
    const char *name;
    QString text;
    QPoint position;
    int pixelHeight;
    const char *over = nullptr;
    QString before;
};

struct EquationLayout {
    QSize clientSize;
    QPoint position;
    std::vector<Caption> captions;  // in drawing order, the raised digits after the text they stand over
    std::vector<QRect> fields;      // Edit1, Edit2, Edit3
    QPoint roundingList;            // RzComboBox2
    QPoint button;                  // Button2
    Caption discriminant;           // Label8
    std::vector<Caption> roots;     // the root lines, top to bottom, as they read at start
};

inline const EquationDesign &equationDesign(const char *name) { return calc::Registry<EquationDesign>::get(name); }
inline const EquationLayout &equationLayout(const char *name) { return calc::Registry<EquationLayout>::get(name); }

}  // namespace solve
