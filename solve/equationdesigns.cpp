#include "equationdesigns.h"

namespace solve {

namespace {

// The example line and the raised digit over its first X.
Caption example(const QString &text) { return {"Label7", text, {16, 96}, 15}; }
Caption raisedOver(const char *name, const QString &digit, QPoint at, const QString &text, qsizetype letter)
{
    return {name, digit, at, 11, "Label7", text.left(letter + 1)};
}

// clang-format off
const calc::Registration<EquationDesign> kQuadratic("quadratic", [] {
    return EquationDesign{
        "Form11", QStringLiteral("Квадратное уравнение"), &quadratic,
        {QStringLiteral("Коэффициент при X²"), QStringLiteral("Коэффициент при X"), QStringLiteral("Свободный член")},
        true, true, {QStringLiteral("a·X² + b·X + c = 0")}};
});
const calc::Registration<EquationLayout> kQuadraticLayout("quadratic", [] {
    const QString text = QStringLiteral("Например:    - 5  X                   + 2 X               -124            =0");
    return EquationLayout{
        QSize(435, 271),
        QPoint(272, 207),
        {
            {"Label1", QStringLiteral("Квадратное уравнение"), {144, 8}, 13},
            {"Label2", QStringLiteral("Введите значения коэффициентов"), {128, 32}, 11},
            {"Label3", QStringLiteral("X"), {128, 64}, 16},
            {"Label4", QStringLiteral("2"), {144, 56}, 11},
            {"Label5", QStringLiteral("X"), {240, 64}, 16},
            {"Label6", QStringLiteral("= 0"), {384, 64}, 16},
            example(text),
            raisedOver("Label13", QStringLiteral("2"), {121, 87}, text, text.indexOf(u'X')),
            {"Label11", QStringLiteral("Округлить до:"), {48, 136}, 11},
            {"Label12", QStringLiteral("нулей после запятой"), {311, 136}, 11},
        },
        {QRect(40, 64, 81, 21), QRect(160, 64, 73, 21), QRect(280, 64, 81, 21)},
        {144, 128},
        {160, 160},
        {"Label8", QStringLiteral("D="), {40, 192}, 16},
        {{"Label9", QString(), {32, 224}, 11}, {"Label10", QString(), {32, 248}, 11}},
    };
});

const calc::Registration<EquationDesign> kBiquadratic("biquadratic", [] {
    return EquationDesign{
        "Form52", QStringLiteral("Биквадоатное уравнение"), &biquadratic,
        {QStringLiteral("Коэффициент при X⁴"), QStringLiteral("Коэффициент при X²"), QStringLiteral("Свободный член")},
        false, false, {QStringLiteral("a·X⁴ + b·X² + c = 0"), QStringLiteral("t = X²: a·t² + b·t + c = 0")}};
});
const calc::Registration<EquationLayout> kBiquadraticLayout("biquadratic", [] {
    const QString text = QStringLiteral("Например:    - 5  X                   + 2 X               -124        =0");
    const QString x = QStringLiteral("X=");
    return EquationLayout{
        QSize(408, 292),
        QPoint(235, 140),
        {
            {"Label1", QStringLiteral("Биквадратное уравнение"), {144, 8}, 13},
            {"Label2", QStringLiteral("Введите значения коэффициентов"), {128, 32}, 11},
            {"Label3", QStringLiteral("X"), {128, 64}, 16},
            {"Label4", QStringLiteral("4"), {143, 56}, 11},
            {"Label5", QStringLiteral("X"), {240, 64}, 16},
            {"Label14", QStringLiteral("2"), {253, 56}, 11},
            {"Label6", QStringLiteral("= 0"), {368, 64}, 16},
            example(text),
            raisedOver("Label13", QStringLiteral("4"), {121, 87}, text, text.indexOf(u'X')),
            raisedOver("Label15", QStringLiteral("2"), {253, 87}, text, text.lastIndexOf(u'X')),
            {"Label11", QStringLiteral("Округлить до:"), {16, 136}, 11},
            {"Label12", QStringLiteral("нулей после запятой"), {263, 136}, 11},
            {"Label18", QStringLiteral("Корни:"), {16, 208}, 11},
        },
        {QRect(40, 64, 81, 21), QRect(160, 64, 73, 21), QRect(280, 64, 81, 21)},
        {104, 128},
        {144, 160},
        {"Label8", QStringLiteral("D="), {16, 184}, 16},
        {{"Label9", x, {35, 224}, 11}, {"Label10", x, {35, 240}, 11}, {"Label16", x, {35, 256}, 11},
         {"Label17", x, {35, 272}, 11}},
    };
});
// clang-format on

}  // namespace

}  // namespace solve
