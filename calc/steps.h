// The worked solution of a computation, written as a teacher writes it in an
// exercise book: the formula, the formula with the values put in, each
// value worked out on the way, and, for a computation that failed, a line
// for each field that was wrong and why. No widgets.
//
// Notation: "·" multiplies, "−" (U+2212) is the minus sign, "/" divides,
// "²", "³" and "√" are written as such; "·" stands without blanks, "+", a
// binary "−", "/" between expressions and "=" with one blank each side.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace calc {

// How a field's text becomes a number: StrToFloat, or StrToInt taken as a double.
enum class InputKind { Real, Whole };

// A value worked out on the way: the separator given, at most 10
// significant digits, no trailing zeros, "−" for minus; "NAN", "INF", "−INF".
QString stepNumber(double value, QChar decimalSeparator);
inline QString stepNumber(long double value, QChar decimalSeparator)
{
    return stepNumber(double(value), decimalSeparator);
}

// A value as the user typed it: trimmed, its minus written "−".
QString typedValue(const QString &text);
// The same where it follows an operator or carries a power: a negative
// value in parentheses, "(−3)".
QString operand(const QString &text);
// The value with its sign changed, for "−b": "−3" gives "3", "3" gives "−3".
QString negated(const QString &text);

// Fills "{0}", "{1}"… of a pattern with the texts, in order.
QString fill(QString pattern, const QStringList &texts);

// Puts typed values into a formula: "{k}" is the k-th as typed
// (typedValue), "[k]" the same where it follows an operator or carries a
// power (operand): "S = {0}·[1] / 2".
QString substitute(QString pattern, const QStringList &typed);

// What a worked solution is written from: the inputs as typed and as read,
// in reading order, and the formula's result.
struct Work {
    QStringList typed;
    std::vector<double> values;
    double result;
    QChar separator;
};
using Steps = std::function<QStringList(const Work &)>;

// A formula worked in one line: the values put in (as `substitute` does),
// "π" written as its value, then " = " and the result.
Steps written(const QString &substitution);

// A value worked out on the way, in parentheses when negative, for where it
// follows an operator or carries a power.
QString stepOperand(double value, QChar decimalSeparator);

// A field that was wrong in a computation that failed: the field's name
// ("Edit1"; empty for the rounding list), its name in the formula where no
// caption beside it names it ("a"), the text as typed and the reason.
struct FieldFault {
    QString field;
    QString letter;
    QString text;
    QString reason;
};

// The reasons, as the solution writes them.
inline const QString kEmptyField = QStringLiteral("поле пустое");
inline const QString kNotANumber = QStringLiteral("не число");
inline const QString kNotWhole = QStringLiteral("нужно целое число");
inline const QString kOutOfRange = QStringLiteral("вне допустимого диапазона");
inline const QString kCommaSeparator = QStringLiteral("десятичный разделитель — запятая");
inline const QString kNotPositive = QStringLiteral("должно быть больше нуля");
inline const QString kZeroDenominator = QStringLiteral("знаменатель не может быть равен нулю");

// Why a text is not a number of its kind (StrToFloat, or StrToInt for a
// whole number); nothing when it is one.
std::optional<QString> numberFault(const QString &text, InputKind kind, QChar decimalSeparator);

// One line of a failure: the field's name with a colon, the text in «», " — ",
// the reason and a full stop: «Размер стороны: «abc» — не число.»
QString faultLine(QString name, const QString &text, const QString &reason);

// The name the rounding list goes by in a failure.
inline const QString kRoundingName = QStringLiteral("Округлить до");

// The prompt before any computation.
inline const QString kEnterValues = QStringLiteral("Введите значения и нажмите «Рассчитать».");

}  // namespace calc
