/*
 * Performs the fraction screen's four operations on working values held as doubles that contain
 * whole numbers, and writes a worked solution for them. The plain click reads the four texts into
 * Values, reduces each input fraction, combines them and reports the result twice as Effects:
 * unreduced, then reduced. A text that is not a whole number, or a zero denominator, yields a
 * message instead. The worked click runs the plain one, then rebuilds the written steps from the
 * texts and the final Values, with a note when a common factor remains.
 */
#include "fractions.h"

#include "qtnumbers.h"
#include "texts.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace fractions {

namespace {

constexpr int kPasses = 6;
constexpr std::int32_t kPrimes[] = {5, 3, 2};

// Extended precision for the products, so that a sum of two products of
// 32-bit numbers is exact before it is stored as a double.
double product(double a, double b) { return static_cast<double>(static_cast<long double>(a) * b); }

double sumOfProducts(double a, double b, double c, double d, int sign)
{
    return static_cast<double>(static_cast<long double>(a) * b + sign * (static_cast<long double>(c) * d));
}

Effects failure() { return {Message{calc::kInvalidValue}}; }

}  // namespace

std::optional<std::int32_t> wholeNumber(double value)
{
    // nearbyint rounds in the current rounding mode, ties to even by default: 2.5 gives 2 and −3.5
    // gives −4. The negated range test below also refuses NaN, for which every comparison is
    // false. It refuses 2147483647.6 as well, which rounds to 2147483648.
    const double rounded = std::nearbyint(value);
    // Checked before the conversion: converting a double outside the range
    // of the integer type is undefined.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

bool reduce(double &n, double &d)
{
    // Each prime divides at most once per pass, so at most 5^6, 3^6 and 2^6 come out. For 60/90
    // the first pass divides by 5, 3 and 2 to give 2/3. For 128/256 the six passes leave 2/4, with
    // a factor of 2 still common.
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const std::int32_t prime : kPrimes) {
            const auto wholeN = wholeNumber(n);
            const auto wholeD = wholeNumber(d);
            // A value past the 32-bit range fails before any division. For example, a result
            // denominator of 100000·100000 = 10^10 stops the reduction at the first test.
            if (!wholeN || !wholeD)
                return false;
            if (*wholeN % prime == 0 && *wholeD % prime == 0) {
                n /= prime;
                d /= prime;
            }
        }
    }
    return true;
}

Shown shown(double numerator, double denominator, QChar decimalSeparator)
{
    return {calc::FloatToStrF(numerator, 0, decimalSeparator), calc::FloatToStrF(denominator, 0, decimalSeparator)};
}

// Success adds no effect and failure adds only the message, so the click's list holds just what is
// shown.
Effects reduceFirst(Values &values) { return reduce(values.n1, values.d1) ? Effects{} : failure(); }

Effects reduceSecond(Values &values) { return reduce(values.n2, values.d2) ? Effects{} : failure(); }

Effects reduceAnswer(Values &values, QChar decimalSeparator)
{
    if (!reduce(values.an, values.ad))
        return failure();
    return {shown(values.an, values.ad, decimalSeparator)};
}

void combine(Values &values, Operation operation)
{
    switch (operation) {
    case Operation::Add:
    case Operation::Subtract: {
        const int sign = operation == Operation::Add ? 1 : -1;
        // With equal denominators only the numerators are added or subtracted: 1/4 + 3/4 gives
        // 4/4, which the result reduction turns into 1/1. Otherwise cross products are used: 1/2 −
        // 1/3 gives (1·3 − 1·2)/(2·3) = 1/6.
        if (values.d1 == values.d2) {
            values.an =
                static_cast<double>(static_cast<long double>(values.n1) + sign * static_cast<long double>(values.n2));
            values.ad = values.d1;
        } else {
            values.an = sumOfProducts(values.n1, values.d2, values.n2, values.d1, sign);
            values.ad = product(values.d1, values.d2);
        }
        break;
    }
    case Operation::Multiply:
        values.an = product(values.n1, values.n2);
        values.ad = product(values.d1, values.d2);
        break;
    case Operation::Divide:
        values.an = product(values.n1, values.d2);
        values.ad = product(values.d1, values.n2);
        break;
    }
}

namespace {

const QChar kMinus(0x2212);

// A whole working value as the solution writes it.
QString whole(double value, QChar separator) { return calc::stepNumber(value, separator); }
// The same as a factor after an operator: in parentheses when negative.
QString factor(double value, QChar separator) { return calc::stepOperand(value, separator); }
QString fraction(double n, double d, QChar separator) { return whole(n, separator) + u'/' + whole(d, separator); }

// Euclid's algorithm on absolute values: for 2 and 4 the remainders are 2 and then 0, giving 2.
// With both arguments 0 it returns 0, which the caller's divisor > 1 test passes over.
long long greatestDivisor(long long a, long long b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Which texts are not whole numbers, and which denominators are 0.
std::vector<calc::FieldFault> faultsOf(const Inputs &inputs, QChar separator)
{
    std::vector<calc::FieldFault> faults;
    // Each entry pairs a text with the field and letter a fault names. The flag marks the two
    // denominators, which must also not be 0. A denominator is tested for 0 only when its text is
    // a valid whole number, so a field gives at most one fault.
    const std::tuple<const QString *, const char *, const char *, bool> fields[] = {{&inputs.n1, "Edit1", "a", false},
                                                                                    {&inputs.d1, "Edit2", "b", true},
                                                                                    {&inputs.n2, "Edit3", "c", false},
                                                                                    {&inputs.d2, "Edit4", "d", true}};
    for (const auto &[text, field, letter, denominator] : fields) {
        if (const auto fault = calc::numberFault(*text, calc::InputKind::Whole, separator))
            faults.push_back({QLatin1String(field), QLatin1String(letter), *text, *fault});
        else if (denominator && calc::StrToInt(*text) == 0)
            faults.push_back({QLatin1String(field), QLatin1String(letter), *text, calc::kZeroDenominator});
    }
    return faults;
}

}  // namespace

QStringList notation()
{
    return {QStringLiteral("a/b + c/d = (a·d + c·b) / (b·d)"), QStringLiteral("a/b − c/d = (a·d − c·b) / (b·d)"),
            QStringLiteral("a/b · c/d = (a·c) / (b·d)"), QStringLiteral("a/b / c/d = (a·d) / (b·c)")};
}

Effects click(Values &values, Operation operation, const Inputs &inputs, QChar decimalSeparator, Worked &worked)
{
    // Cleared first, so the result holds only this click's faults, steps and notes.
    worked = {};
    worked.faults = faultsOf(inputs, decimalSeparator);
    Effects effects = click(values, operation, inputs, decimalSeparator);
    const bool failed = std::any_of(effects.begin(), effects.end(),
                                    [](const Effect &effect) { return std::holds_alternative<Message>(effect); });
    // When a field is at fault, the faults explain the message and no steps are written. A failure
    // with no fault gets the out-of-range step instead.
    if (failed && !worked.faults.empty())
        return effects;
    if (failed) {
        // A value beyond the whole numbers the program reduces.
        worked.steps << QStringLiteral("Число вышло за пределы допустимого диапазона.");
        return effects;
    }
    const QChar s = decimalSeparator;
    // The inputs as read, and as the program reduced them.
    const double read[4] = {double(*calc::StrToInt(inputs.n1)), double(*calc::StrToInt(inputs.d1)),
                            double(*calc::StrToInt(inputs.n2)), double(*calc::StrToInt(inputs.d2))};
    // A step is written for an input only when reduction changed it: 6/8 read and 3/4 kept gives
    // "6/8 = 3/4".
    if (read[0] != values.n1 || read[1] != values.d1)
        worked.steps << fraction(read[0], read[1], s) + QStringLiteral(" = ") + fraction(values.n1, values.d1, s);
    if (read[2] != values.n2 || read[3] != values.d2)
        worked.steps << fraction(read[2], read[3], s) + QStringLiteral(" = ") + fraction(values.n2, values.d2, s);

    // The result before the program reduced it: the one shown first.
    const Shown &unreduced = std::get<Shown>(effects[effects.size() - 2]);
    // The effect before last is the unreduced Shown because a successful click adds exactly two
    // effects: unreduced, then reduced.
    const QString first = fraction(values.n1, values.d1, s), second = fraction(values.n2, values.d2, s);
    // Operands that follow an operator go through factor, so a negative one gets parentheses. The
    // leading number of each bracket is written plainly.
    const QString n1 = factor(values.n1, s), d1 = factor(values.d1, s), n2 = factor(values.n2, s),
                  d2 = factor(values.d2, s);
    QString combined;
    switch (operation) {
    case Operation::Add:
    case Operation::Subtract: {
        const QString sign = operation == Operation::Add ? QStringLiteral(" + ") : QStringLiteral(" − ");
        // Makes the same choice as combine: equal denominators give (a + c) / b, for example 1/4 +
        // 3/4 = (1 + 3) / 4.
        if (values.d1 == values.d2)
            combined = first + sign + second + QStringLiteral(" = (") + whole(values.n1, s) + sign + n2 +
                       QStringLiteral(") / ") + d1;
        else
            combined = first + sign + second + QStringLiteral(" = (") + whole(values.n1, s) + u'·' + d2 + sign + n2 +
                       u'·' + d1 + QStringLiteral(") / (") + whole(values.d1, s) + u'·' + d2 + u')';
        break;
    }
    case Operation::Multiply:
        combined = first + QStringLiteral(" · ") + second + QStringLiteral(" = (") + whole(values.n1, s) + u'·' + n2 +
                   QStringLiteral(") / (") + whole(values.d1, s) + u'·' + d2 + u')';
        break;
    case Operation::Divide:
        combined = first + QStringLiteral(" / ") + second + QStringLiteral(" = (") + whole(values.n1, s) + u'·' + d2 +
                   QStringLiteral(") / (") + whole(values.d1, s) + u'·' + n2 + u')';
        break;
    }
    const QString unreducedText = unreduced.numerator + u'/' + unreduced.denominator;
    // The unreduced text comes from shown(). Its hyphen-minus signs are swapped for U+2212 before
    // it is written or compared with the reduced fraction. The second step appears only when the
    // two texts differ.
    worked.steps << combined + QStringLiteral(" = ") + QString(unreducedText).replace(u'-', kMinus);
    const QString reduced = fraction(values.an, values.ad, s);
    if (reduced != QString(unreducedText).replace(u'-', kMinus))
        worked.steps << QString(unreducedText).replace(u'-', kMinus) + QStringLiteral(" = ") + reduced;
    // The program reduces by 5, 3 and 2 only; a common factor may be left.
    const long long divisor = greatestDivisor((long long)values.an, (long long)values.ad);
    // Both values must be whole for the casts to keep them. For 128/256, reduced to 2/4, the
    // divisor is 2 and the note reads 2/4 = 1/2.
    if (divisor > 1 && values.an == std::trunc(values.an) && values.ad == std::trunc(values.ad))
        worked.notes << QStringLiteral("Дробь можно сократить ещё: ") + reduced + QStringLiteral(" = ") +
                            fraction(values.an / double(divisor), values.ad / double(divisor), s) +
                            QStringLiteral(" (НОД = ") + QString::number(divisor) + QStringLiteral(").");
    return effects;
}

Effects click(Values &values, Operation operation, const Inputs &inputs, QChar decimalSeparator)
{
    // The denominators first: a bad text or a 0 ends the click at once.
    const auto d1 = calc::StrToInt(inputs.d1);
    // d1 must parse before d2 is read. A zero in either is refused only once both parse.
    if (!d1)
        return failure();
    const auto d2 = calc::StrToInt(inputs.d2);
    if (!d2 || *d1 == 0 || *d2 == 0)
        return failure();

    // Then all four, each stored as it is read.
    const QString *texts[] = {&inputs.n1, &inputs.n2, &inputs.d1, &inputs.d2};
    double *targets[] = {&values.n1, &values.n2, &values.d1, &values.d2};
    for (int k = 0; k < 4; ++k) {
        const auto whole = calc::StrToInt(*texts[k]);
        if (!whole)
            return failure();
        *targets[k] = *whole;
    }

    // The inputs are reduced before combining, so the products are formed from smaller numbers.
    // The Shown pushed after combine is the unreduced result.
    Effects effects = reduceFirst(values);
    for (Effect &effect : reduceSecond(values))
        effects.push_back(std::move(effect));
    combine(values, operation);
    effects.push_back(shown(values.an, values.ad, decimalSeparator));
    for (Effect &effect : reduceAnswer(values, decimalSeparator))
        effects.push_back(std::move(effect));
    return effects;
}

}  // namespace fractions
