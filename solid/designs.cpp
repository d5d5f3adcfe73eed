#include "designs.h"

namespace solid {

namespace {

const BottomLayout kStandardBottom{{240, 32}, {5, 160}, {80, 152}, {236, 160}, "Label6", "Label7", 200, 232};
const BottomLayout kSphereBottom{{240, 32}, {5, 152}, {80, 144}, {236, 152}, "Label6", "Label7", 192, 224};
const BottomLayout kTruncatedConeBottom{{248, 32}, {5, 152}, {88, 144}, {244, 152}, "Label7", "Label8", 192, 232};
const BottomLayout kTallFieldsBottom{{240, 32}, {5, 168}, {80, 160}, {236, 168}, "Label6", "Label7", 200, 232};

const Measurement kRadius{"Label2", "Радиус (r)", "Edit1"};

// The root on the way comes from the same function the volume is worked with.
QStringList truncatedPyramidSteps(const calc::Work &w)
{
    const QChar s = w.separator;
    const long double root = truncatedPyramidRoot(w.values[1], w.values[2]);
    return {calc::substitute(QStringLiteral("√(S·S1) = √({1}·[2]) = "), w.typed) + calc::stepNumber(root, s),
            calc::substitute(QStringLiteral("V = {0}·({1} + [2] + "), w.typed) + calc::stepNumber(root, s) +
                QStringLiteral(") / 3 = ") + calc::stepNumber(w.result, s)};
}

// clang-format off
const calc::Registration<SolidDesign> kCylinder("cylinder", [] {
    return SolidDesign{"Form45", "Цилиндр", "Объём цилиндра", Solid::Cylinder,
                       {kRadius, {"Label3", "Высота (h)", "Edit2"}}, false,
                       {QStringLiteral("V = π·r²·h")}, calc::written(QStringLiteral("V = π·[0]²·[1]"))};
});
const calc::Registration<SolidLayout> kCylinderLayout("cylinder", [] {
    return SolidLayout{{368, 260}, {292, 148}, {{{80, 40}, 1}, {{80, 96}, 1}}, kStandardBottom};
});

const calc::Registration<SolidDesign> kCone("cone", [] {
    return SolidDesign{"Form46", "Конус", "Объём конуса", Solid::Cone,
                       {kRadius, {"Label3", "Высота (h)", "Edit2"}}, true,
                       {QStringLiteral("V = π·r²·h / 3")}, calc::written(QStringLiteral("V = π·[0]²·[1] / 3"))};
});
const calc::Registration<SolidLayout> kConeLayout("cone", [] {
    return SolidLayout{{368, 266}, {319, 217}, {{{80, 40}, 1}, {{80, 96}, 1}}, kStandardBottom};
});

const calc::Registration<SolidDesign> kSphere("sphere", [] {
    return SolidDesign{"Form47", "Сфера", "Объём сферы", Solid::Sphere, {{"Label2", "Радиус (R)", "Edit1"}}, false,
                       {QStringLiteral("V = 4·π·R³ / 3")}, calc::written(QStringLiteral("V = 4·π·[0]³ / 3"))};
});
const calc::Registration<SolidLayout> kSphereLayout("sphere", [] {
    return SolidLayout{{368, 258}, {309, 246}, {{{80, 64}, 1}}, kSphereBottom};
});

const calc::Registration<SolidDesign> kTruncatedCone("truncated-cone", [] {
    return SolidDesign{"Form48", "Усечённый конус", "Объём усечённого конуса", Solid::TruncatedCone,
                       {kRadius, {"Label3", "Радиус (r1)", "Edit2"}, {"Label5", "Высота (h)", "Edit3"}}, false,
                       {QStringLiteral("V = π·h·(r1² + r² + r·r1) / 3")},
                       calc::written(QStringLiteral("V = π·[2]·([1]² + [0]² + [0]·[1]) / 3"))};
});
const calc::Registration<SolidLayout> kTruncatedConeLayout("truncated-cone", [] {
    return SolidLayout{{368, 258}, {298, 210}, {{{88, 40}, 1}, {{88, 72}, 1}, {{88, 104}, 1}}, kTruncatedConeBottom};
});

const calc::Registration<SolidDesign> kPyramid("pyramid", [] {
    return SolidDesign{"Form49", "Пирамида", "Объём пирамиды", Solid::Pyramid,
                       {{"Label2", "Площадь основ.(S)", "Edit1"}, {"Label3", "Высота (h)", "Edit2"}}, false,
                       {QStringLiteral("V = S·h / 3")}, calc::written(QStringLiteral("V = {0}·[1] / 3"))};
});
const calc::Registration<SolidLayout> kPyramidLayout("pyramid", [] {
    return SolidLayout{{368, 266}, {310, 151}, {{{80, 48}, 2}, {{80, 96}, 1}}, kStandardBottom};
});

const calc::Registration<SolidDesign> kTruncatedPyramid("truncated-pyramid", [] {
    return SolidDesign{"Form50", "Усечённая пирамида", "Объём усечённой пирамиды", Solid::TruncatedPyramid,
                       {{"Label2", "Высота (h)", "Edit1"}, {"Label3", "Площадь основ.(S)", "Edit2"},
                        {"Label5", "Площадь основ.(S1)", "Edit3"}}, false,
                       {QStringLiteral("V = h·(S + S1 + √(S·S1)) / 3")}, truncatedPyramidSteps};
});
const calc::Registration<SolidLayout> kTruncatedPyramidLayout("truncated-pyramid", [] {
    return SolidLayout{{368, 266}, {302, 241}, {{{80, 40}, 1}, {{80, 80}, 2}, {{80, 120}, 2}}, kTallFieldsBottom};
});

const calc::Registration<SolidDesign> kPrism("prism", [] {
    return SolidDesign{"Form51", "Призма", "Объём призмы", Solid::Prism,
                       {{"Label2", "Высота (h)", "Edit1"}, {"Label3", "Площадь основания (S)", "Edit2"}}, false,
                       {QStringLiteral("V = S·h")}, calc::written(QStringLiteral("V = {1}·[0]"))};
});
const calc::Registration<SolidLayout> kPrismLayout("prism", [] {
    return SolidLayout{{368, 266}, {297, 183}, {{{80, 40}, 1}, {{80, 80}, 3}}, kTallFieldsBottom};
});
// clang-format on

}  // namespace

}  // namespace solid
