/*
 * Holds the formulas and mode tables of the arithmetic and geometric progression screens, and
 * turns one click into an Outcome. Each Screen record, registered by name, lists modes matched by
 * the text of a list item. A mode names its input fields and letters, the formula taking the
 * parsed inputs in that order, the answer prefix and the worked-solution templates. click finds
 * the mode, gathers field faults, checks the rounding, and runs the formula in extended precision.
 * It returns a rounded answer with steps, or turns a Refusal into a message and a fault on the
 * refused input.
 */
#include "progressions.h"

#include "extended.h"

#include "qtnumbers.h"
#include "texts.h"

#include <cmath>
#include <limits>

namespace progressions {

// The power and exponential helpers rely on a 64-bit mantissa; where long double is only a double,
// the build stops here.
static_assert(std::numeric_limits<long double>::digits == 64, "extended precision long double required");

namespace {

// log2(e) to the 64 bits of extended precision.
constexpr long double kLog2E = 1.44269504088896340735992468100189214L;

using calc::toDouble;

Result value(long double x) { return toDouble(x); }

// e^x, taken as 2^(x * log2 e).
long double exponential(long double x) { return std::exp2(x * kLog2E); }

// --- Arithmetic progression -------------------------------------------------

Result difference(std::span<const double> x)
{
    // Inputs arrive in the order of the mode's field list: ai, i, aj, j. With ai = 5, i = 2, aj =
    // 11, j = 4 the difference is 6 / 2 = 3.
    const long double ai = x[0], i = x[1], aj = x[2], j = x[3];
    // Equal indices are refused before dividing. The 3 marks j, the fourth input, as the field at
    // fault, and false means the outcome carries no answer.
    if (i == j)
        return Refusal{calc::kInvalidValue, false, 3, QStringLiteral("индексы чисел не должны совпадать")};
    return value((aj - ai) / (j - i));
}

Result arithmeticTerm(std::span<const double> x)
{
    const long double a1 = x[0], d = x[1], n = x[2];
    // a1 = 2, d = 3, n = 5 gives 4·3 + 2 = 14.
    return value((n - 1) * d + a1);
}

Result arithmeticSumOfEnds(std::span<const double> x)
{
    const long double a1 = x[0], an = x[1], n = x[2];
    return value(((a1 + an) / 2) * n);
}

Result arithmeticSumOfTerms(std::span<const double> x)
{
    const long double a1 = x[0], d = x[1], n = x[2];
    return value(((2 * a1 + (n - 1) * d) / 2) * n);
}

// --- Geometric progression --------------------------------------------------

Result geometricTerm(std::span<const double> x)
{
    const long double b1 = x[0], q = x[1], n = x[2];
    // b1 = 3, q = 2, n = 4 gives power(2, 3)·3 = 24.
    return value(power(q, n - 1) * b1);
}

Result geometricSumOfEnds(std::span<const double> x)
{
    const long double b1 = x[0], q = x[1], bn = x[2];
    // q = 1 would divide by zero. The refusal points at input 1, which is q, and sets the answer
    // to the unknown-answer text.
    if (q == 1)
        return Refusal{kQIsOne, true, 1, QStringLiteral("q не должно быть равно единице")};
    // b1 = 1, q = 2, bn = 8 gives (16 − 1) / 1 = 15, the sum 1 + 2 + 4 + 8.
    return value((bn * q - b1) / (q - 1));
}

Result geometricSumOfTerms(std::span<const double> x)
{
    const long double b1 = x[0], q = x[1], n = x[2];
    if (q == 1)
        return Refusal{kQIsOne, true, 1, QStringLiteral("q не должно быть равно единице")};
    return value((power(q, n) - 1) * b1 / (q - 1));
}

Result infiniteSum(std::span<const double> x)
{
    const long double b1 = x[0], q = x[1];
    // Written negated so that any q failing |q| < 1, NaN included, is refused. b1 = 1 with q = 0.5
    // gives 2.
    if (!(std::fabs(q) < 1))
        return Refusal{kQNotBelowOne, true, 1, QStringLiteral("|q| должен быть меньше 1")};
    return value(b1 / (1 - q));
}

// modeFor matches the list's current text to these exactly, so both screens share the wording.
const QString kTermItem = QStringLiteral("n-ый член прогрессии");
const QString kSum1Item = QStringLiteral("Сумму n первых членов (1)");
const QString kSum2Item = QStringLiteral("Сумму n первых членов (2)");

const QString kAnswer = calc::kAnswerPrefix;
const QString kSumAnswer = QStringLiteral("Ответ: Sn = ");

Screen buildArithmetic()
{
    // The difference mode's inputs Edit1 to Edit4 lie in this group. The other modes put the group
    // in their second list and the a1, d and n rows in their first.
    const QStringList twoTerms = {"Label2", "Label3", "Edit1", "Edit2", "Edit3", "Edit4"};
    // The last value, 100'000'000, is the rounding limit: click refuses a rounding of 100000000 or
    // more on this screen, while the geometric screen has no limit.
    return {
        QStringLiteral("Арифметическая прогрессия"),
        QString(),
        {
            {QStringLiteral("Разность прогрессии"),
             twoTerms,
             {"Edit5", "Edit6", "Edit7", "Label5", "Label8", "Label9", "Label10", "Label13", "Label14"},
             std::nullopt,
             {"Edit1", "Edit2", "Edit3", "Edit4"},
             difference,
             QStringLiteral("Ответ: d = "),
             {"ai", "i", "aj", "j"},
             QStringLiteral("d = (aj − ai) / (j − i)"),
             QStringLiteral("d = ({2} − [0]) / ({3} − [1])")},
            {kTermItem,
             {"Edit5", "Edit6", "Edit7", "Label5", "Label8", "Label9", "Label10"},
             twoTerms + QStringList{"Label13", "Label14"},
             std::nullopt,
             {"Edit5", "Edit7", "Edit6"},
             arithmeticTerm,
             kAnswer,
             {"a1", "d", "n"},
             QStringLiteral("an = a1 + (n − 1)·d"),
             QStringLiteral("an = {0} + ({2} − 1)·[1]")},
            {kSum1Item,
             {"Edit5", "Edit6", "Edit7", "Label5", "Label8", "Label13", "Label14", "Label10"},
             QStringList{"Label9"} + twoTerms,
             std::nullopt,
             {"Edit5", "Edit7", "Edit6"},
             arithmeticSumOfEnds,
             kSumAnswer,
             {"a1", "an", "n"},
             QStringLiteral("Sn = (a1 + an)·n / 2"),
             QStringLiteral("Sn = ({0} + [1])·[2] / 2")},
            {kSum2Item,
             {"Edit5", "Edit6", "Edit7", "Label5", "Label8", "Label10", "Label9"},
             QStringList{"Label13", "Label14"} + twoTerms,
             std::nullopt,
             {"Edit5", "Edit7", "Edit6"},
             arithmeticSumOfTerms,
             kSumAnswer,
             {"a1", "d", "n"},
             QStringLiteral("Sn = (2·a1 + (n − 1)·d)·n / 2"),
             QStringLiteral("Sn = (2·[0] + ({2} − 1)·[1])·[2] / 2")},
        },
        100'000'000,
    };
}

Screen buildGeometric()
{
    return {
        QStringLiteral("Геометрическая прогрессия"),
        QStringLiteral("Edit1"),
        {
            {kTermItem,
             {"Label14", "Label2", "Label8", "Label3", "Edit2"},
             {"Label5", "Label13"},
             std::nullopt,
             {"Edit5", "Edit1", "Edit2"},
             geometricTerm,
             kAnswer,
             {"b1", "q", "n"},
             QStringLiteral("bn = b1·q^(n − 1)"),
             QStringLiteral("bn = {0}·[1]^({2} − 1)")},
            {kSum1Item,
             {"Label14", "Label2", "Label8", "Label5", "Label13", "Edit2"},
             {"Label3"},
             std::nullopt,
             {"Edit5", "Edit1", "Edit2"},
             geometricSumOfEnds,
             kAnswer,
             {"b1", "q", "bn"},
             QStringLiteral("Sn = (bn·q − b1) / (q − 1)"),
             QStringLiteral("Sn = ({2}·[1] − [0]) / ({1} − 1)")},
            {kSum2Item,
             {"Label14", "Label2", "Label8", "Label3", "Edit2"},
             {"Label5", "Label13"},
             std::nullopt,
             {"Edit5", "Edit1", "Edit2"},
             geometricSumOfTerms,
             kAnswer,
             {"b1", "q", "n"},
             QStringLiteral("Sn = b1·(q^n − 1) / (q − 1)"),
             QStringLiteral("Sn = {0}·([1]^[2] − 1) / ({1} − 1)")},
            {QStringLiteral("Сумма бесконечной геометр. прог. при  | q | < 1"),
             {"Label14", "Label2", "Label8"},
             {"Edit2", "Label3", "Label5", "Label13"},
             QStringLiteral("0,"),
             {"Edit5", "Edit1"},
             infiniteSum,
             QStringLiteral("Ответ: S = "),
             {"b1", "q"},
             QStringLiteral("S = b1 / (1 − q)"),
             QStringLiteral("S = {0} / (1 − [1])")},
        },
        std::nullopt,
    };
}

const calc::Registration<Screen> kArithmetic("arithmetic", buildArithmetic);
const calc::Registration<Screen> kGeometric("geometric", buildGeometric);

}  // namespace

long double power(long double q, long double exponent)
{
    // For positive q the power is e^(exponent·ln q) through the base-2 exponential. For example, q
    // = 2 with exponent 3 gives e^(3·ln 2) = 8 up to rounding.
    if (q > 0)
        return exponential(exponent * std::log(q));
    // q <= 0 (an entered -0 counts as 0): pow gives the signed power for a
    // whole exponent, 0 or an infinity for q = 0, and no number for a
    // non-whole power of a negative q.
    return std::pow(q == 0 ? 0.0L : q, exponent);
}

const Mode *modeFor(const Screen &screen, const QString &item)
{
    // The first mode whose item equals the given text wins; no match returns null.
    for (const Mode &mode : screen.modes)
        if (mode.item == item)
            return &mode;
    return nullptr;
}

Outcome click(const Screen &screen, const QString &item, const QHash<QString, QString> &fields, const QString &rounding,
              QChar decimalSeparator)
{
    // Starts as the failure outcome, with the invalid-value message and the unknown-answer text;
    // the faults are added below.
    Outcome failed{{calc::kInvalidValue}, kUnknownAnswer};
    const Mode *mode = modeFor(screen, item);
    // Every field that is wrong, for the worked solution.
    if (mode)
        for (qsizetype k = 0; k < mode->inputs.size(); ++k) {
            const QString &text = fields.value(mode->inputs[k]);
            if (const auto fault = calc::numberFault(text, calc::InputKind::Real, decimalSeparator))
                failed.faults.push_back({mode->inputs[k], mode->letters.value(k), text, *fault});
        }
    const auto digits = calc::StrToInt(rounding);
    // A rounding that is not a whole number, or is at or above the screen's limit, ends the click
    // with the field faults plus a rounding fault. The rounding fault is out-of-range when the
    // text parsed, and the parse fault otherwise.
    if (!digits || (screen.roundingLimit && *digits >= *screen.roundingLimit)) {
        failed.faults.push_back(
            {QString(), calc::kRoundingName, rounding,
             digits ? calc::kOutOfRange : *calc::numberFault(rounding, calc::InputKind::Whole, decimalSeparator)});
        return failed;
    }
    // With a valid rounding but no mode for the item, the outcome is empty.
    if (!mode)
        return {};
    std::vector<double> inputs;
    QStringList typed;
    for (const QString &field : mode->inputs) {
        const auto x = calc::StrToFloat(fields.value(field), decimalSeparator);
        // A text that does not parse returns the failure outcome with the faults gathered above.
        if (!x)
            return failed;
        inputs.push_back(*x);
        typed << fields.value(field);
    }

    const Result result = mode->formula(inputs);
    if (const auto *refusal = std::get_if<Refusal>(&result)) {
        // A refusal gives its own message, and its input index picks the field, letter and typed
        // text for its one fault. QStringList::value yields an empty string for an index out of
        // range.
        Outcome outcome{{refusal->message}, std::nullopt};
        if (refusal->unknownAnswer)
            outcome.answer = kUnknownAnswer;
        const int k = refusal->input;
        outcome.faults.push_back({mode->inputs.value(k), mode->letters.value(k), typed.value(k), refusal->reason});
        return outcome;
    }
    Outcome outcome;
    // number holds the result with as many decimals as the rounding gives, and answer puts the
    // mode's prefix before it. The steps fill the substitution template from both the typed texts
    // and the parsed values.
    outcome.number = calc::FloatToStrF(std::get<double>(result), *digits, decimalSeparator);
    outcome.answer = mode->prefix + outcome.number;
    outcome.steps = calc::written(mode->substitution)({typed, inputs, std::get<double>(result), decimalSeparator});
    return outcome;
}

}  // namespace progressions
