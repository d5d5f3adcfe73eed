/*
 * Supplies the arithmetic and geometric screen layouts as fixed records and registers each under
 * its name at static initialisation, for layout() to fetch. Each record holds the window geometry,
 * the legend, and a list of captions and fields with their places and font heights.
 */
#include "progressionlayouts.h"

namespace progressions {

namespace {

Layout arithmeticLayout()
{
    // Label9 "d" and Label13 "a" (with its index Label14) share one place. The arithmetic modes
    // list one where the other is hidden, so the second field reads as d or as an.
    return {
        QStringLiteral("Form43"),
        QSize(424, 243),
        QPoint(303, 224),
        169,
        QPoint(264, 8),
        QPoint(274, 18),
        QStringLiteral("a  - первй член прогресии\nd -  разность прогрессии\nn -  индекс числа"),
        261,
        176,
        {
            // Two terms and their indices.
            {Control::Label, "Label2", QRect(16, 64, 118, 30), 12,
             QStringLiteral("Введите два любых числа прогрессии:")},
            {Control::Edit, "Edit1", QRect(136, 77, 100, 0), 13, {}},
            {Control::Edit, "Edit3", QRect(256, 77, 100, 0), 13, {}},
            {Control::Label, "Label3", QRect(16, 106, 0, 0), 12, QStringLiteral("Введите индексы чисел:")},
            {Control::Edit, "Edit2", QRect(224, 104, 25, 0), 11, {}},
            {Control::Edit, "Edit4", QRect(344, 104, 25, 0), 11, {}},
            // a1, then d or an, then n.
            {Control::Label, "Label5", QRect(16, 56, 0, 0), 15, QStringLiteral("a")},
            {Control::Label, "Label8", QRect(24, 64, 0, 0), 12, QStringLiteral("1")},
            {Control::Edit, "Edit5", QRect(40, 53, 217, 0), 13, {}},
            {Control::Label, "Label9", QRect(16, 88, 0, 0), 15, QStringLiteral("d")},
            {Control::Label, "Label13", QRect(16, 88, 0, 0), 15, QStringLiteral("a")},
            {Control::Label, "Label14", QRect(24, 96, 0, 0), 12, QStringLiteral("n")},
            {Control::Edit, "Edit7", QRect(40, 85, 217, 0), 13, {}},
            {Control::Label, "Label10", QRect(16, 120, 0, 0), 15, QStringLiteral("n")},
            {Control::Edit, "Edit6", QRect(40, 117, 217, 0), 13, {}},
        },
    };
}

Layout geometricLayout()
{
    // Label3 "n" and Label13 "b" (with its index Label5) also share a place. The sum mode (1)
    // shows bn there; the other modes show n or neither.
    return {
        QStringLiteral("Form44"),
        QSize(437, 243),
        QPoint(281, 212),
        273,
        QPoint(264, 48),
        QPoint(274, 58),
        QStringLiteral("b  - первй член прогресии\nq -  знаменатель прогрессии\nn -  индекс числа"),
        269,
        168,
        {
            {Control::Label, "Label8", QRect(16, 56, 0, 0), 15, QStringLiteral("b")},
            {Control::Label, "Label14", QRect(24, 64, 0, 0), 12, QStringLiteral("1")},
            {Control::Edit, "Edit5", QRect(40, 53, 217, 0), 13, {}},
            {Control::Label, "Label2", QRect(16, 88, 0, 0), 15, QStringLiteral("q")},
            {Control::Edit, "Edit1", QRect(40, 85, 217, 0), 13, {}},
            // n, or bn in "Сумму n первых членов (1)".
            {Control::Label, "Label3", QRect(16, 120, 0, 0), 15, QStringLiteral("n")},
            {Control::Label, "Label13", QRect(16, 120, 0, 0), 15, QStringLiteral("b")},
            {Control::Label, "Label5", QRect(24, 128, 0, 0), 12, QStringLiteral("n")},
            {Control::Edit, "Edit2", QRect(40, 117, 217, 0), 13, {}},
        },
    };
}

// Uses the same names as the screen records, so a screen and its layout are found with one key.
const calc::Registration<Layout> kArithmetic("arithmetic", arithmeticLayout);
const calc::Registration<Layout> kGeometric("geometric", geometricLayout);

}  // namespace

}  // namespace progressions
