#include "equations.h"

#include "extended.h"
#include "positivity.h"
#include "qtnumbers.h"
#include "texts.h"

#include <cmath>

namespace solve {

namespace {

struct Coefficients {
    double a;
    double b;
    double c;
    int digits;
};

// The rounding text first, so that a bad one fails before anything is
// shown, then a, b and c. Nothing when a text is not a number; `faults`
// then names every field that is not one.
std::optional<Coefficients> read(const EquationRequest &request, QChar separator, std::vector<calc::FieldFault> &faults)
{
    const std::pair<const QString *, const char *> fields[] = {{&request.a, "a"}, {&request.b, "b"}, {&request.c, "c"}};
    for (std::size_t k = 0; k < 3; ++k)
        if (const auto fault = calc::numberFault(*fields[k].first, calc::InputKind::Real, separator))
            faults.push_back(
                {QStringLiteral("Edit%1").arg(k + 1), QLatin1String(fields[k].second), *fields[k].first, *fault});
    if (const auto fault = calc::numberFault(request.rounding, calc::InputKind::Whole, separator))
        faults.push_back({QString(), calc::kRoundingName, request.rounding, *fault});

    const auto digits = calc::StrToInt(request.rounding);
    if (!digits)
        return std::nullopt;
    const auto a = calc::StrToFloat(request.a, separator);
    if (!a)
        return std::nullopt;
    const auto b = calc::StrToFloat(request.b, separator);
    if (!b)
        return std::nullopt;
    const auto c = calc::StrToFloat(request.c, separator);
    if (!c)
        return std::nullopt;
    return Coefficients{*a, *b, *c, *digits};
}

// D = (b·b) − ((4·a)·c), in extended precision.
double discriminant(const Coefficients &k)
{
    const long double b = k.b;
    return calc::toDouble(b * b - 4.0L * k.a * k.c);
}

long double rootOf(double d) { return std::sqrt(static_cast<long double>(d)); }

// (−b ∓ √D) ÷ (2·a), in extended precision.
double root(const Coefficients &k, double d, bool plus)
{
    const long double sqrtD = rootOf(d);
    const long double b = k.b;
    return calc::toDouble((plus ? -b + sqrtD : -b - sqrtD) / (2.0L * k.a));
}

// The steps every equation starts with: the discriminant put together and
// what its sign says.
QStringList discriminantSteps(const EquationRequest &request, double d, QChar separator)
{
    using calc::operand;
    QStringList steps{QStringLiteral("D = b² − 4·a·c = ") + operand(request.b) + QStringLiteral("² − 4·") +
                      operand(request.a) + u'·' + operand(request.c) + QStringLiteral(" = ") +
                      calc::stepNumber(d, separator)};
    if (d > 0)
        steps << QStringLiteral("D > 0: два корня.");
    else if (d == 0)
        steps << QStringLiteral("D = 0: два равных корня.");
    else if (d < 0)
        steps << QStringLiteral("D < 0: корней нет.");
    return steps;
}

// "X1 = (−b − √D) / (2·a) = (3 − 1) / (2·1) = 1", for a root named `name`.
QString rootStep(const QString &name, const EquationRequest &request, double d, bool plus, double value,
                 QChar separator)
{
    const QString sign = plus ? QStringLiteral(" + ") : QStringLiteral(" − ");
    return name + QStringLiteral(" = (−b") + sign + QStringLiteral("√D) / (2·a) = (") + calc::negated(request.b) +
           sign + calc::stepNumber(rootOf(d), separator) + QStringLiteral(") / (2·") + calc::operand(request.a) +
           QStringLiteral(") = ") + calc::stepNumber(value, separator);
}

}  // namespace

EquationOutcome quadratic(const EquationRequest &request, QChar separator)
{
    EquationOutcome outcome;
    const auto k = read(request, separator, outcome.faults);
    if (!k) {
        outcome.messages << calc::kInvalidValue;
        return outcome;
    }
    const double d = discriminant(*k);
    outcome.discriminant = QStringLiteral("D= ") + calc::FloatToStrF(d, 0, separator);
    outcome.steps = discriminantSteps(request, d, separator);
    if (d < 0) {
        outcome.roots = {kNoSolutions, kNoSolutions};
        return outcome;
    }
    if (k->a == 0)
        outcome.steps << QStringLiteral("a = 0: на 2·a делить нельзя.");
    const double x1 = root(*k, d, false);
    const double x2 = root(*k, d, true);
    outcome.steps << rootStep(QStringLiteral("X1"), request, d, false, x1, separator)
                  << rootStep(QStringLiteral("X2"), request, d, true, x2, separator);
    outcome.roots = {
        QStringLiteral("X1= ") + calc::FloatToStrF(x1, k->digits, separator),
        QStringLiteral("X2= ") + calc::FloatToStrF(x2, k->digits, separator),
    };
    return outcome;
}

EquationOutcome biquadratic(const EquationRequest &request, QChar separator)
{
    EquationOutcome outcome;
    const auto k = read(request, separator, outcome.faults);
    if (!k) {
        outcome.messages << calc::kInvalidValue;
        return outcome;
    }
    const double d = discriminant(*k);
    outcome.discriminant = QStringLiteral("D= ") + calc::FloatToStrF(d, 0, separator);
    outcome.steps = discriminantSteps(request, d, separator);
    if (d < 0) {
        outcome.roots = {kNoSolutions, kNoSolutions, kNoSolutions, kNoSolutions};
        return outcome;
    }

    double t1;
    double t2;
    if (k->a == 0 && k->b != 0) {
        // b·t + c = 0: one t for both pairs.
        t1 = t2 = calc::toDouble(-static_cast<long double>(k->c) / k->b);
        outcome.steps << QStringLiteral("a = 0: b·t + c = 0, t = −c / b = ") + calc::negated(request.c) +
                             QStringLiteral(" / ") + calc::operand(request.b) + QStringLiteral(" = ") +
                             calc::stepNumber(t1, separator);
    } else {
        t1 = root(*k, d, false);
        t2 = root(*k, d, true);
        if (k->a == 0)
            outcome.steps << QStringLiteral("a = 0: на 2·a делить нельзя.");
        outcome.steps << rootStep(QStringLiteral("t1"), request, d, false, t1, separator)
                      << rootStep(QStringLiteral("t2"), request, d, true, t2, separator);
    }

    // The two roots of one t, or "Нет решений" twice; an undefined t fails
    // the test.
    const auto pair = [&](const QString &name, double t) -> std::pair<QString, QString> {
        if (!(t >= 0)) {
            outcome.steps << name + QStringLiteral(" < 0: X² = ") + name + QStringLiteral(" корней не даёт.");
            return {kNoSolutions, kNoSolutions};
        }
        const double s = calc::toDouble(std::sqrt(static_cast<long double>(t)));
        outcome.steps << QStringLiteral("X = ±√") + name + QStringLiteral(" = ±√") + calc::stepNumber(t, separator) +
                             QStringLiteral(" = ±") + calc::stepNumber(s, separator);
        return {QStringLiteral("X= ") + calc::FloatToStrF(s, k->digits, separator),
                QStringLiteral("X= ") + calc::FloatToStrF(-s, k->digits, separator)};
    };
    const auto [plus1, minus1] = pair(QStringLiteral("t1"), t1);
    const auto [plus2, minus2] = pair(QStringLiteral("t2"), t2);
    outcome.roots = {plus1, plus2, minus1, minus2};
    return outcome;
}

}  // namespace solve
