/*
 * Turns the texts of a screen's fields into an Outcome for formulas whose inputs must be positive.
 * Each text is checked and read, the formula runs when at least one value is positive, and its
 * absolute value is rounded into the answer line. An unreadable field stops the work with the
 * conversion-failure message. Non-positive fields are marked as faults, and the invalid message
 * follows any answer.
 */
#include "positivity.h"

#include "qtnumbers.h"
#include "texts.h"

#include <algorithm>
#include <cmath>

namespace calc {

std::optional<double> parseInput(const InputText &input, QChar decimalSeparator)
{
    // Whole inputs go through StrToInt, so they accept hex prefixes and stay within int32; other
    // inputs go through StrToFloat.
    if (input.kind == InputKind::Whole) {
        const auto whole = StrToInt(input.text);
        if (!whole)
            return std::nullopt;
        return double(*whole);
    }
    return StrToFloat(input.text, decimalSeparator);
}

std::optional<int> roundingDigits(const QString &text)
{
    const auto digits = StrToInt(text);
    if (!digits)
        return std::nullopt;
    // A negative count of places is read as 0.
    return std::max(*digits, 0);
}

Outcome computePositive(const std::vector<InputText> &inputs, const QString &rounding, const Formula &formula,
                        const PositivityTexts &texts, QChar decimalSeparator, const StepWriter &steps)
{
    Outcome outcome;
    std::vector<double> values;
    values.reserve(inputs.size());
    bool unreadable = false;
    for (const InputText &input : inputs) {
        if (const auto fault = numberFault(input.text, input.kind, decimalSeparator)) {
            outcome.faults.push_back({input.field, input.letter, input.text, *fault});
            unreadable = true;
        } else if (const auto value = parseInput(input, decimalSeparator)) {
            values.push_back(*value);
        }
    }
    // Any unreadable field stops the work before the formula runs; the outcome then holds the
    // faults and the message but no answer.
    if (unreadable) {
        outcome.messages << texts.conversionFailure;
        return outcome;
    }
    const auto positive = [](double v) { return v > 0; };
    // With no positive value, the formula is not run and the outcome carries no answer.
    if (std::any_of(values.begin(), values.end(), positive)) {
        const double raw = formula(values);
        // The answer shows the absolute value: a formula giving -6 still answers 6.
        const double result = std::fabs(raw);
        // The rounding text is read only when there is something to show.
        const auto digits = roundingDigits(rounding);
        if (!digits) {
            outcome.faults.push_back(
                {QString(), kRoundingName, rounding, *numberFault(rounding, InputKind::Whole, u'.')});
            outcome.messages << texts.conversionFailure;
            return outcome;
        }
        outcome.number = FloatToStrF(result, *digits, decimalSeparator);
        outcome.answer = kAnswerPrefix + outcome.number;
        if (steps) {
            outcome.steps = steps(values, raw);
            // The area or volume is the formula's value without its sign.
            if (raw < 0)
                outcome.steps << QStringLiteral("|") + stepNumber(raw, decimalSeparator) + QStringLiteral("| = ") +
                                     stepNumber(result, decimalSeparator);
        }
    }
    // Non-positive inputs are marked as faults even when an answer was computed from the others.
    for (std::size_t k = 0; k < inputs.size(); ++k)
        if (!positive(values[k]))
            outcome.faults.push_back({inputs[k].field, inputs[k].letter, inputs[k].text, kNotPositive});
    if (!std::all_of(values.begin(), values.end(), positive))
        outcome.messagesAfter << texts.invalid;
    return outcome;
}

}  // namespace calc
