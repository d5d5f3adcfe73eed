/*
 * Solves a system of two linear equations with whole coefficients and writes out each step.
 * linearSystem checks all six coefficient texts and refuses the click if any is not a whole number
 * or is zero. It then compares the ratios a1/a2, b1/b2 and c1/c2 to choose between one solution,
 * infinitely many and none. Only when there is one solution does it apply Cramer's rule and read
 * the rounding text. Every accepted click ends with two points for each equation, at X = −4 and X
 * = 4, computed by pointAt for the chart.
 */
#include "system.h"

#include "extended.h"
#include "qtnumbers.h"
#include "texts.h"

namespace solve {

namespace {

// The coefficients of a·X + b·Y = c; by the time pointAt divides by b it is never zero, because
// linearSystem refuses zero coefficients.
struct Equation {
    double a;
    double b;
    double c;
};

// Y of a·X + b·Y = c at x, in extended precision.
QPointF pointAt(const Equation &e, double x)
{
    // Example: X + Y = 3 at x = −4 gives (3 − 1·(−4)) / 1 = 7, which is the point (−4, 7).
    return {x, calc::toDouble((static_cast<long double>(e.c) - static_cast<long double>(e.a) * x) / e.b)};
}

}  // namespace

SystemOutcome linearSystem(const SystemRequest &request, QChar separator)
{
    // Read in the order a1, a2, b1, b2, c1, c2.
    double k[6];
    // texts and fields share the index i, so k, texts and fields all follow the order a1, a2, b1,
    // b2, c1, c2; the two equations later take k[0], k[2], k[4] and k[1], k[3], k[5].
    const QString *texts[6] = {&request.a1, &request.a2, &request.b1, &request.b2, &request.c1, &request.c2};
    // The fields and their names in the formula, in that order.
    const char *const fields[6][2] = {{"Edit1", "a1"}, {"Edit4", "a2"}, {"Edit2", "b1"},
                                      {"Edit5", "b2"}, {"Edit3", "c1"}, {"Edit6", "c2"}};
    std::vector<calc::FieldFault> faults;
    // Every field is checked before any refusal, so the worked solution lists each bad or zero
    // field and not only the first; each field gets its own fault text, or "не должно быть равно
    // нулю" when it reads as zero.
    for (int i = 0; i < 6; ++i) {
        const auto fault = calc::numberFault(*texts[i], calc::InputKind::Whole, separator);
        if (fault || calc::StrToInt(*texts[i]) == 0)
            faults.push_back({QLatin1String(fields[i][0]), QLatin1String(fields[i][1]), *texts[i],
                              fault ? *fault : QStringLiteral("не должно быть равно нулю")});
    }
    // Both refusals below return the faults gathered above together with the invalid-value
    // outcome, with no quotient, step or chart.
    for (int i = 0; i < 6; ++i) {
        const auto value = calc::StrToInt(*texts[i]);
        if (!value) {
            auto failed = calc::invalidValue<SystemOutcome>();
            failed.faults = faults;
            return failed;
        }
        k[i] = *value;
    }
    for (double value : k) {
        if (value == 0) {
            auto failed = calc::invalidValue<SystemOutcome>();
            failed.faults = faults;
            return failed;
        }
    }
    const Equation first{k[0], k[2], k[4]};
    const Equation second{k[1], k[3], k[5]};

    // The quotients of the coefficients, compared exactly.
    const long double qa = static_cast<long double>(first.a) / second.a;
    const long double qb = static_cast<long double>(first.b) / second.b;
    const long double qc = static_cast<long double>(first.c) / second.c;
    bool unique = false;
    SystemOutcome outcome;
    using calc::operand;
    using calc::typedValue;
    const QChar s = separator;
    outcome.steps << QStringLiteral("a1 / a2 = ") + typedValue(request.a1) + QStringLiteral(" / ") +
                         operand(request.a2) + QStringLiteral(" = ") + calc::stepNumber(qa, s)
                  << QStringLiteral("b1 / b2 = ") + typedValue(request.b1) + QStringLiteral(" / ") +
                         operand(request.b2) + QStringLiteral(" = ") + calc::stepNumber(qb, s)
                  << QStringLiteral("c1 / c2 = ") + typedValue(request.c1) + QStringLiteral(" / ") +
                         operand(request.c2) + QStringLiteral(" = ") + calc::stepNumber(qc, s);
    // Unequal a and b ratios mean the lines cross; equal a and b ratios with an equal c ratio mean
    // the same line; anything else means parallel lines. For 1, 1, 3 and 1, −1, 1 the ratios are
    // 1, −1 and 3, so the lines cross.
    if (qa != qb)
        outcome.steps << QStringLiteral("a1 / a2 ≠ b1 / b2: прямые пересекаются в одной точке.");
    else if (qa == qc)
        outcome.steps << QStringLiteral("a1 / a2 = b1 / b2 = c1 / c2: прямые совпадают.");
    else
        outcome.steps << QStringLiteral("a1 / a2 = b1 / b2 ≠ c1 / c2: прямые параллельны.");
    // The verdict comes from three separate checks that match the three step texts above, and
    // exactly one of them holds for any three quotients.
    if (qa != qb) {
        outcome.verdict = kUniqueSolution;
        unique = true;
    }
    if (qc == qa && qa == qb && qb == qc)
        outcome.verdict = kInfinitelyMany;
    if (qa == qb && qb != qc && qc != qa)
        outcome.verdict = kNoSolution;

    // With no single solution the answer lines are reset to a bare "Ответ: X=" and "Y=", and the
    // rounding text is never read, so a bad rounding value does not refuse such a click.
    if (!unique) {
        outcome.xLine = kXLine;
        outcome.yLine = kYLine;
    } else {
        // Cramer's rule.
        using L = long double;
        // The determinants are formed in long double and converted back to double. For x + y = 3
        // and x − y = 1: Δ = 1·(−1) − 1·1 = −2, Δx = 3·(−1) − 1·1 = −4, Δy = 1·1 − 3·1 = −2, so X
        // = 2 and Y = 1.
        const double dx = calc::toDouble(L(first.c) * second.b - L(first.b) * second.c);
        const double dy = calc::toDouble(L(first.a) * second.c - L(first.c) * second.a);
        const double d = calc::toDouble(L(first.a) * second.b - L(first.b) * second.a);
        const double x = calc::toDouble(L(dx) / d);
        const double y = calc::toDouble(L(dy) / d);
        // The rounding text is read only here, once the verdict is out.
        const auto digits = calc::StrToInt(request.rounding);
        // A rounding text that is not a whole number refuses the click. The steps already written
        // are dropped and the outcome has no answer lines and no plot, so those keep their old
        // contents; the verdict set above stays.
        if (!digits) {
            outcome.messages << calc::kInvalidValue;
            outcome.steps.clear();
            outcome.faults.push_back({QString(), calc::kRoundingName, request.rounding,
                                      *calc::numberFault(request.rounding, calc::InputKind::Whole, separator)});
            return outcome;
        }
        // Cramer's rule, written out.
        const auto product = [&](const QString &p, const QString &q, const QString &r, const QString &t) {
            return typedValue(p) + u'·' + operand(q) + QStringLiteral(" − ") + operand(r) + u'·' + operand(t);
        };
        outcome.steps << QStringLiteral("Δ = a1·b2 − b1·a2 = ") +
                             product(request.a1, request.b2, request.b1, request.a2) + QStringLiteral(" = ") +
                             calc::stepNumber(d, s)
                      << QStringLiteral("Δx = c1·b2 − b1·c2 = ") +
                             product(request.c1, request.b2, request.b1, request.c2) + QStringLiteral(" = ") +
                             calc::stepNumber(dx, s)
                      << QStringLiteral("Δy = a1·c2 − c1·a2 = ") +
                             product(request.a1, request.c2, request.c1, request.a2) + QStringLiteral(" = ") +
                             calc::stepNumber(dy, s)
                      << QStringLiteral("X = Δx / Δ = ") + calc::stepNumber(dx, s) + QStringLiteral(" / ") +
                             calc::stepOperand(d, s) + QStringLiteral(" = ") + calc::stepNumber(x, s)
                      << QStringLiteral("Y = Δy / Δ = ") + calc::stepNumber(dy, s) + QStringLiteral(" / ") +
                             calc::stepOperand(d, s) + QStringLiteral(" = ") + calc::stepNumber(y, s);
        // X and Y use the same number of digits and the same separator.
        outcome.xLine = QStringLiteral("Ответ: X= ") + calc::FloatToStrF(x, *digits, separator);
        outcome.yLine = QStringLiteral("Y= ") + calc::FloatToStrF(y, *digits, separator);
    }

    // All three verdicts reach this line. For x + y = 3 the first line runs from (−4, 7) to (4,
    // −1).
    outcome.plot = SystemPlot{{pointAt(first, -4), pointAt(first, 4)}, {pointAt(second, -4), pointAt(second, 4)}};
    return outcome;
}

}  // namespace solve
