#include "conversion.h"

#include "extended.h"
#include "positivity.h"

#include "qtnumbers.h"
#include "texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace convert {

// The tables' constants and their last digits are those of the 64-bit
// mantissa of extended precision.
static_assert(std::numeric_limits<long double>::digits == 64, "extended precision long double required");

namespace {

using calc::toDouble;

const QString kBeforeUnit = QStringLiteral("  ");

// The largest rounding digits the guarded-reading flow passes on.
constexpr std::int32_t kRoundingLimit = 100'000'000;

// A rule's steps applied to a written value, each constant as a value on
// the way; an addition or subtraction before a multiplication or division
// is put in parentheses: "(Фаренгейт − 32)·0,5555555556".
QString chainOf(const Rule &rule, QString written, QChar separator)
{
    bool sum = false;
    for (const Step &step : rule.steps) {
        const QString constant = calc::stepNumber(double(step.constant), separator);
        switch (step.op) {
        case Step::Multiply:
        case Step::Divide:
            if (sum)
                written = u'(' + written + u')';
            written += step.op == Step::Multiply ? u'·' + constant : QStringLiteral(" / ") + constant;
            sum = false;
            break;
        case Step::Add:
        case Step::Subtract:
            written += (step.op == Step::Add ? QStringLiteral(" + ") : QStringLiteral(" − ")) + constant;
            sum = true;
            break;
        }
    }
    return written;
}

bool onlyScales(const Rule &rule)
{
    return std::all_of(rule.steps.begin(), rule.steps.end(),
                       [](const Step &step) { return step.op == Step::Multiply || step.op == Step::Divide; });
}

const Rule *ruleFor(const Quantity &quantity, const QString &from, const QString &to)
{
    const std::vector<const Rule *> rules = rulesFor(quantity, from, to);
    return rules.empty() ? nullptr : rules.back();
}

// The worked solution of a conversion of `typed`, read as `value` (0 when
// it could not be read), to `y`.
QStringList stepsOf(const Quantity &quantity, const Request &request, const QString &typed, double value, double y,
                    QChar separator)
{
    const Rule *rule = ruleFor(quantity, request.from, request.to);
    if (!rule)
        return {};
    QStringList lines;
    QString written = calc::typedValue(typed);
    if (quantity.signDrop && value < 0) {
        // The value is converted without its sign.
        const QString dropped = calc::stepNumber(std::fabs(value), separator);
        lines << u'|' + written + QStringLiteral("| = ") + dropped;
        written = dropped;
    }
    if (rule->steps.empty())
        return lines << written + QStringLiteral(" = ") + calc::stepNumber(y, separator);
    return lines << chainOf(*rule, written, separator) + QStringLiteral(" = ") + calc::stepNumber(y, separator);
}

// Sets the answer line: the number, two blanks and the target unit.
void setAnswer(Outcome &outcome, const Quantity &quantity, double y, int digits, QChar separator, const QString &to)
{
    outcome.number = quantity.format == NumberFormat::General ? calc::FloatToStrGeneral(y, digits, separator)
                                                              : calc::FloatToStrF(y, digits, separator);
    outcome.answer = calc::kAnswerPrefix + outcome.number + kBeforeUnit + to;
}

// The value field and the rounding list, as a failure names them.
calc::FieldFault valueFault(const Request &request, const QString &reason)
{
    return {QStringLiteral("Edit1"), QString(), request.value, reason};
}
calc::FieldFault roundingFault(const Request &request, const QString &reason)
{
    return {QString(), calc::kRoundingName, request.rounding, reason};
}

Outcome guardedConversion(const Quantity &quantity, const Request &request, QChar separator)
{
    Outcome outcome;
    const auto value = calc::StrToFloat(request.value, separator);
    if (!value) {
        outcome.messages << calc::kInvalidValue;
        outcome.faults.push_back(
            valueFault(request, *calc::numberFault(request.value, calc::InputKind::Real, separator)));
        return outcome;
    }
    const auto y = convertValue(quantity, *value, request.from, request.to);
    if (!y)
        return outcome;
    // The rounding text is read only once a rule fires.
    const auto digits = calc::StrToInt(request.rounding);
    if (!digits) {
        outcome.messages << calc::kInvalidValue;
        outcome.faults.push_back(
            roundingFault(request, *calc::numberFault(request.rounding, calc::InputKind::Whole, separator)));
        return outcome;
    }
    setAnswer(outcome, quantity, *y, *digits, separator, request.to);
    outcome.steps = stepsOf(quantity, request, request.value, *value, *y, separator);
    return outcome;
}

Outcome guardedReading(const Quantity &quantity, const Request &request, QChar separator)
{
    Outcome outcome;
    double x = 0;
    std::int32_t digits = 0;
    QString typed = QStringLiteral("0");
    if (const auto value = calc::StrToFloat(request.value, separator)) {
        x = *value;
        typed = request.value;
        if (const auto rounding = calc::StrToInt(request.rounding)) {
            digits = *rounding;
        } else {
            outcome.messages << calc::kInvalidValue;
            outcome.faults.push_back(
                roundingFault(request, *calc::numberFault(request.rounding, calc::InputKind::Whole, separator)));
        }
    } else {
        outcome.messages << calc::kInvalidValue;
        outcome.faults.push_back(
            valueFault(request, *calc::numberFault(request.value, calc::InputKind::Real, separator)));
    }
    if (digits >= kRoundingLimit) {
        outcome.messages << kRoundingTooLarge;
        outcome.faults.push_back(roundingFault(request, QStringLiteral("значение для округления слишком большое")));
        return outcome;
    }
    if (const auto y = convertValue(quantity, x, request.from, request.to)) {
        setAnswer(outcome, quantity, *y, digits, separator, request.to);
        outcome.steps = stepsOf(quantity, request, typed, x, *y, separator);
    }
    return outcome;
}

}  // namespace

std::vector<Rule> rulesFromFactors(const std::vector<UnitFactor> &units, const std::vector<Rule> &deviations)
{
    std::vector<Rule> rules;
    rules.reserve(units.size() * units.size());
    for (const UnitFactor &a : units) {
        for (const UnitFactor &b : units) {
            const Rule *deviation = nullptr;
            for (const Rule &rule : deviations)
                if (rule.from == a.unit && rule.to == b.unit)
                    deviation = &rule;
            if (deviation)
                rules.push_back(*deviation);
            else if (a.unit == b.unit)
                rules.push_back({a.unit, b.unit, {}});
            else
                rules.push_back({a.unit, b.unit, {{Step::Multiply, a.factor / b.factor}}});
        }
    }
    return rules;
}

QStringList unitNames(const std::vector<UnitFactor> &units)
{
    QStringList names;
    for (const UnitFactor &unit : units)
        names << unit.unit;
    return names;
}

std::vector<Rule> rulesFromMatrix(const QStringList &units, const std::vector<std::vector<Cell>> &cells)
{
    const auto n = std::size_t(units.size());
    if (cells.size() != n)
        qFatal("a matrix table needs a row for each of its %zu units", n);
    std::vector<Rule> rules;
    rules.reserve(n * n);
    for (std::size_t a = 0; a < n; ++a) {
        if (cells[a].size() != n)
            qFatal("row %zu of a matrix table needs %zu cells", a + 1, n);
        for (std::size_t b = 0; b < n; ++b)
            rules.push_back({units[qsizetype(a)], units[qsizetype(b)], cells[a][b].steps});
    }
    return rules;
}

double apply(const Rule &rule, double x)
{
    long double y = x;
    for (const Step &step : rule.steps) {
        switch (step.op) {
        case Step::Multiply:
            y *= step.constant;
            break;
        case Step::Divide:
            y /= step.constant;
            break;
        case Step::Add:
            y += step.constant;
            break;
        case Step::Subtract:
            y -= step.constant;
            break;
        }
    }
    return toDouble(y);
}

std::vector<const Rule *> rulesFor(const Quantity &quantity, const QString &from, const QString &to)
{
    std::vector<const Rule *> matching;
    for (const Rule &rule : quantity.rules)
        if (rule.from == from && rule.to == to)
            matching.push_back(&rule);
    return matching;
}

std::optional<double> convertValue(const Quantity &quantity, double value, const QString &from, const QString &to)
{
    const double x = quantity.signDrop ? std::fabs(value) : value;
    const std::vector<const Rule *> rules = rulesFor(quantity, from, to);
    if (rules.empty())
        return std::nullopt;
    return apply(*rules.back(), x);
}

QStringList notation(const Quantity &quantity, const QString &from, const QString &to, QChar decimalSeparator)
{
    const Rule *rule = ruleFor(quantity, from, to);
    if (!rule)
        return {};
    if (onlyScales(*rule))
        return {QStringLiteral("1 ") + from + QStringLiteral(" = ") +
                calc::stepNumber(apply(*rule, 1.0), decimalSeparator) + u' ' + to};
    return {to + QStringLiteral(" = ") + chainOf(*rule, from, decimalSeparator)};
}

Outcome click(const Quantity &quantity, const Request &request, QChar decimalSeparator)
{
    return quantity.flow == ClickFlow::GuardedReading ? guardedReading(quantity, request, decimalSeparator)
                                                      : guardedConversion(quantity, request, decimalSeparator);
}

}  // namespace convert
