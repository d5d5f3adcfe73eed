/*
 * Formats numbers and typed texts for the lines of a worked solution and words why an input failed
 * to convert. Computed values go through stepNumber; typed texts keep the user's digits but take a
 * typographic minus; patterns put each typed text at {k}, or at [k] in brackets when negative.
 * numberFault sorts a failure as empty, not whole, out of range, comma or not a number.
 */
#include "steps.h"

#include "qtnumbers.h"

#include <QRegularExpression>

#include <cmath>

namespace calc {

namespace {

// The Unicode minus sign, used in place of the hyphen in every shown number.
const QChar kMinus(0x2212);

// A text that has the form of a number, whatever its size: an optional
// sign, digits with at most one point or comma, an optional exponent.
bool looksLikeNumber(const QString &text)
{
    // Matches "12", "1,5", ".5" and "3e-4"; not "1.2.3" or "e5".
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)?$)"));
    return number.match(text).hasMatch();
}

}  // namespace

QString stepNumber(double value, QChar decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? kMinus + QStringLiteral("INF") : QStringLiteral("INF");
    // Also catches negative zero, which would otherwise show a minus.
    if (value == 0)
        return QStringLiteral("0");
    // Ten significant digits; 1e20 comes out as "1e+20", and toInt turns "+20" into 20, giving
    // "1E20", while 1.5e-07 gives "1,5E−7" with a comma separator.
    QString text = QString::number(value, 'g', 10);
    const qsizetype e = text.indexOf(u'e');
    QString exponent;
    if (e >= 0) {
        exponent = QStringLiteral("E") + QString::number(text.mid(e + 1).toInt());
        text.truncate(e);
    }
    text.replace(u'.', decimalSeparator);
    text += exponent;
    return text.replace(u'-', kMinus);
}

QString typedValue(const QString &text)
{
    QString value = text.trimmed();
    return value.replace(u'-', kMinus);
}

QString operand(const QString &text)
{
    const QString value = typedValue(text);
    // A negative operand is bracketed, so a product reads "2·(−3)" rather than "2·−3".
    return value.startsWith(kMinus) ? u'(' + value + u')' : value;
}

QString negated(const QString &text)
{
    QString value = typedValue(text);
    const bool negative = value.startsWith(kMinus);
    if (negative || value.startsWith(u'+'))
        value.remove(0, 1);
    // Zero has no sign.
    static const QRegularExpression zero(QStringLiteral(R"(^[0.,]*$)"));
    // "−3" gives "3", "+3" gives "−3", "5" gives "−5", and "0,0" stays "0,0".
    if (negative || zero.match(value).hasMatch())
        return value;
    return kMinus + value;
}

QString fill(QString pattern, const QStringList &texts)
{
    for (qsizetype k = 0; k < texts.size(); ++k)
        pattern.replace(u'{' + QString::number(k) + u'}', texts[k]);
    return pattern;
}

QString substitute(QString pattern, const QStringList &typed)
{
    for (qsizetype k = 0; k < typed.size(); ++k) {
        // Brackets first, so [k] and {k} in one pattern each get their own form of the same text.
        pattern.replace(u'[' + QString::number(k) + u']', operand(typed[k]));
        pattern.replace(u'{' + QString::number(k) + u'}', typedValue(typed[k]));
    }
    return pattern;
}

Steps written(const QString &substitution)
{
    return [substitution](const Work &w) {
        QString line = substitute(substitution, w.typed);
        // π becomes 3.141592654 after the substitution, and the line ends with " = " and the
        // result.
        line.replace(u'π', stepNumber(3.14159265358979323846, w.separator));
        return QStringList{line + QStringLiteral(" = ") + stepNumber(w.result, w.separator)};
    };
}

QString stepOperand(double value, QChar decimalSeparator)
{
    const QString text = stepNumber(value, decimalSeparator);
    return text.startsWith(kMinus) ? u'(' + text + u')' : text;
}

std::optional<QString> numberFault(const QString &text, InputKind kind, QChar decimalSeparator)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return kEmptyField;
    // A whole text of digits that still fails to convert is out of range; one shaped like a
    // number, such as "2,5", is not whole.
    if (kind == InputKind::Whole) {
        if (StrToInt(text))
            return std::nullopt;
        static const QRegularExpression whole(QStringLiteral(R"(^[+-]?\d+$)"));
        if (whole.match(trimmed).hasMatch())
            return kOutOfRange;
        return looksLikeNumber(trimmed) ? kNotWhole : kNotANumber;
    }
    if (StrToFloat(text, decimalSeparator))
        return std::nullopt;
    // With a comma separator, "2.5" is reported as written with the wrong separator rather than as
    // not a number.
    if (decimalSeparator == u',' && trimmed.contains(u'.') && !trimmed.contains(u',')) {
        QString comma = text;
        comma.replace(u'.', u',');
        if (StrToFloat(comma, decimalSeparator) || looksLikeNumber(trimmed))
            return kCommaSeparator;
    }
    // Number-shaped text without the other separator, such as "1e999", is out of range; with a dot
    // separator "2,5" is not a number.
    return looksLikeNumber(trimmed) && !trimmed.contains(decimalSeparator == u',' ? u'.' : u',') ? kOutOfRange
                                                                                                 : kNotANumber;
}

QString faultLine(QString name, const QString &text, const QString &reason)
{
    name = name.trimmed();
    // The colon is added only once: both "a" and "a:" give "a: «x» — reason.".
    if (!name.endsWith(u':'))
        name += u':';
    return name + QStringLiteral(" «") + text + QStringLiteral("» — ") + reason + u'.';
}

}  // namespace calc
