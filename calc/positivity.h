// The rule of the area and solid screens: parse the inputs in order; when at
// least one is greater than 0, show the absolute value of the formula; then,
// unless every input is greater than 0, report the input as invalid. A
// conversion failure (an input, or the rounding text when it is read) shows
// only its message and leaves the answer line as it was. No widgets.
#pragma once

#include "outcome.h"

#include <functional>
#include <vector>

namespace calc {

struct InputText {
    QString text;
    InputKind kind;
    // The field's name, and its name in the formula where no caption names
    // it: for the lines of a failure.
    QString field = {};
    QString letter = {};
};

using Formula = std::function<double(const std::vector<double> &)>;
// The worked solution of a computed result, from the values read and the
// formula's result (before its sign is dropped).
using StepWriter = std::function<QStringList(const std::vector<double> &values, double result)>;

struct PositivityTexts {
    QString conversionFailure;
    QString invalid;
};

// The parsed value of a text, nothing on a conversion failure.
std::optional<double> parseInput(const InputText &input, QChar decimalSeparator);

// The rounding digits of a rounding list's text: its whole number, negative
// counts taken as 0; nothing when the text is not a whole number.
std::optional<int> roundingDigits(const QString &text);

// The outcome also carries the worked solution that `steps` writes, and the
// fields that were wrong: every text that is not a number, every value not
// greater than 0, and the rounding text when it was read and is not a
// whole number.
Outcome computePositive(const std::vector<InputText> &inputs, const QString &rounding, const Formula &formula,
                        const PositivityTexts &texts, QChar decimalSeparator, const StepWriter &steps = {});

}  // namespace calc
