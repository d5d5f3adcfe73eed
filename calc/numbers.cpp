/*
 * Reads and writes numbers in the program's text forms. StrToFloat and StrToInt take UTF-16 text
 * with optional leading blanks and sign, and return nothing for text they cannot read or a value
 * out of range. StrToFloat collects the significant digits and the decimal scale itself, then
 * leaves the correctly rounded conversion to std::from_chars on an ASCII literal it builds.
 * FloatToStrF and FloatToStrGeneral both start from the 18 significant digits toDecimal gives.
 * FloatToStrF rounds them half up in decimal, through roundDigits, to a fixed count of places;
 * FloatToStrGeneral drops trailing zeros. Both switch to an E form outside their positional range.
 */
#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace calc {

namespace {

// Only the space character counts as a blank; a tab or other whitespace makes the text unreadable.
constexpr char16_t kBlank = u' ';

bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// -1 marks a character that is no hex digit; StrToInt treats it as unreadable text.
int hexValue(char16_t c)
{
    if (isAsciiDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Skips the leading blanks and reads an optional sign; true for a minus.
bool readSign(std::u16string_view text, std::size_t &i)
{
    while (i < text.size() && text[i] == kBlank)
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    return negative;
}

// Exponent values beyond this are saturated; any number with such an exponent
// is far outside the range of double either way.
constexpr std::int64_t kExponentLimit = 100'000'000;

}  // namespace

std::optional<double> StrToFloat(std::u16string_view text, char16_t decimalSeparator)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    const bool negative = readSign(text, i);

    // Significant digits without leading zeros; `fractionDigits` counts how
    // many of all mantissa digits (zeros included) stood after the separator.
    std::string significant;
    std::int64_t fractionDigits = 0;
    bool anyDigit = false;
    bool separator = false;

    // Leading zeros are dropped but still counted after the separator: with ',' as separator,
    // "0,0120" leaves significant "120" with fractionDigits 4.
    auto takeDigits = [&](bool afterSeparator) {
        while (i < n && isAsciiDigit(text[i])) {
            anyDigit = true;
            if (afterSeparator)
                ++fractionDigits;
            if (!significant.empty() || text[i] != u'0')
                significant.push_back(static_cast<char>(text[i]));
            ++i;
        }
    };

    takeDigits(false);
    // The separator counts only when it is not a digit itself, and only one is read.
    if (i < n && text[i] == decimalSeparator && !isAsciiDigit(decimalSeparator)) {
        separator = true;
        ++i;
        takeDigits(true);
    }
    // Empty text, blanks alone or a bare sign end here as unreadable.
    if (!anyDigit && !separator)
        return std::nullopt;

    std::int64_t exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        // An exponent mark needs at least one digit after its sign, so "1e" and "1e-" are
        // unreadable.
        if (i >= n || !isAsciiDigit(text[i]))
            return std::nullopt;
        while (i < n && isAsciiDigit(text[i])) {
            // Past the limit, further digits are still consumed but no longer added, which keeps
            // the exponent, and scale below, far from int64 overflow.
            if (exponent < kExponentLimit)
                exponent = exponent * 10 + (text[i] - u'0');
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < n && text[i] == kBlank)
        ++i;
    // Trailing blanks are allowed; any other character left over makes the whole text unreadable.
    if (i != n)
        return std::nullopt;

    // A zero keeps its sign: "-0" and "-0,000" give -0.0.
    const double zero = negative ? -0.0 : 0.0;
    if (significant.empty())
        return zero;

    // value = significant x 10^scale; the leading digit stands at 10^lead.
    const std::int64_t scale = exponent - fractionDigits;
    // Example: "12,5e3" gives significant "125", fractionDigits 1 and exponent 3, so scale 2 and
    // lead 4, the value 1.25 x 10^4.
    const std::int64_t lead = scale + static_cast<std::int64_t>(significant.size()) - 1;
    // A double's largest value lies near 10^308 and its smallest above 10^-324, so leads beyond
    // ±400 are decided without from_chars: too large is unreadable, too small is a signed zero.
    if (lead > 400)
        return std::nullopt;
    if (lead < -400)
        return zero;

    std::string literal = std::move(significant);
    literal.push_back('e');
    // The literal is plain ASCII such as "125e2", which from_chars reads in scientific form and
    // rounds to the nearest double.
    literal += std::to_string(scale);

    double value = 0;
    const auto [end, error] =
        std::from_chars(literal.data(), literal.data() + literal.size(), value, std::chars_format::scientific);
    if (error == std::errc::result_out_of_range) {
        // A range error with lead 0 or more is taken as overflow and rejected; below that it is
        // taken as underflow and read as zero.
        if (lead >= 0)
            return std::nullopt;
        return zero;
    }
    if (error != std::errc() || end != literal.data() + literal.size())
        return std::nullopt;
    if (!std::isfinite(value))
        return std::nullopt;
    // The literal carries no sign, so the sign read at the start is applied last.
    return negative ? -value : value;
}

std::optional<std::int32_t> StrToInt(std::u16string_view text)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    const bool negative = readSign(text, i);

    int base = 10;
    // Hex is marked by "$", "x" or "X", or by "0x" or "0X", after the sign: "-$1F" gives -31.
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;  // |INT32_MIN|
    std::uint64_t magnitude = 0;
    bool anyDigit = false;
    // Every remaining character must be a digit of the base, so unlike StrToFloat, trailing blanks
    // make the text unreadable. Checking the limit after each digit keeps magnitude small enough
    // that uint64 never overflows.
    for (; i < n; ++i) {
        const int digit = base == 16 ? hexValue(text[i]) : (isAsciiDigit(text[i]) ? text[i] - u'0' : -1);
        if (digit < 0)
            return std::nullopt;
        anyDigit = true;
        magnitude = magnitude * base + digit;
        if (magnitude > kLimit)
            return std::nullopt;
    }
    // Empty text, or a sign or prefix with no digits, is unreadable.
    if (!anyDigit)
        return std::nullopt;
    // 2^31 is allowed only with a minus: "-2147483648" gives INT32_MIN, while "2147483648" is
    // rejected below.
    if (negative)
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    if (magnitude > kLimit - 1)
        return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

namespace {

// Eighteen significant digits, one more than the 17 that tell any two doubles apart.
constexpr int kSignificantDigits = 18;

// The magnitude of a finite, non-zero value as its 18 most significant
// decimal digits and the decimal exponent of the first of them.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double magnitude)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal decimal;
    // With precision 17, to_chars writes one digit, a point and 17 more digits, then "e" and a
    // signed exponent. For example, 1234.5 gives "1.23450000000000000e+03", so digits
    // "123450000000000000" and exponent 3.
    const std::size_t e = text.find('e');
    for (std::size_t k = 0; k < e; ++k)
        if (text[k] != '.')
            decimal.digits.push_back(text[k]);
    // from_chars for integers does not accept a leading '+', so it is stepped over; a '-' is read
    // as part of the number.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), decimal.exponent);
    return decimal;
}

// Keeps the first `keep` digits, rounding half up on the decimal digits.
// Returns false when nothing is left (the value rounds to 0).
bool roundDigits(Decimal &decimal, int keep)
{
    if (keep >= static_cast<int>(decimal.digits.size()))
        return true;
    // A negative keep means the first digit lies at least two places past the last kept one, so
    // the value is below half a unit there: 0,0006 with 2 places has keep -1 and rounds to 0.
    if (keep < 0)
        return false;
    // Example with 2 places: 0,996 has exponent -1 and keep 2. Its third digit 6 rounds up, the
    // carry turns "99" into "00" and adds a leading 1, giving "100" with exponent 0, shown as
    // 1,00.
    const bool up = decimal.digits[keep] >= '5';
    decimal.digits.resize(keep);
    if (up) {
        int k = keep - 1;
        while (k >= 0 && decimal.digits[k] == '9')
            decimal.digits[k--] = '0';
        if (k >= 0) {
            ++decimal.digits[k];
        } else {
            decimal.digits.insert(decimal.digits.begin(), '1');
            ++decimal.exponent;
        }
    }
    // With keep 0, no digit is left unless the carry added one: 0,004 with 2 places gives false,
    // while 0,006 gives "1", that is 0,01.
    return decimal.digits.find_first_not_of('0') != std::string::npos;
}

std::u16string ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

std::u16string FloatToStrF(double value, int digits, char16_t decimalSeparator)
{
    if (std::isnan(value))
        return u"NAN";
    if (std::isinf(value))
        return value < 0 ? u"-INF" : u"INF";
    // Fixed places are capped at 18; a negative count means none.
    digits = std::clamp(digits, 0, kSignificantDigits);

    std::u16string out;
    Decimal decimal;
    bool nonZero = value != 0;
    if (nonZero) {
        decimal = toDecimal(std::fabs(value));
        const int integerDigits = decimal.exponent + 1;
        // Digits are kept up to the requested decimal place, but never beyond 18 significant ones:
        // 1234,5678 with 2 places keeps 6 digits, "123457".
        nonZero = roundDigits(decimal, std::min(kSignificantDigits, integerDigits + digits));
    }
    // A value that is zero or rounds to zero is printed without a minus, so -0,001 with 2 places
    // gives "0,00".
    if (!nonZero)
        decimal = Decimal{"0", 0};
    if (nonZero && value < 0)
        out.push_back(u'-');

    // Recomputed because a carry in roundDigits can raise the exponent.
    const int integerDigits = decimal.exponent + 1;
    // Places before the first or after the last stored digit read as zeros.
    auto digitAt = [&](int position) -> char16_t {
        return position >= 0 && position < static_cast<int>(decimal.digits.size()) ? decimal.digits[position] : u'0';
    };

    // Values from 10^18 up use an E form with the mantissa's trailing zeros dropped, and here
    // digits (up to 4) is the exponent's least width: 1.5 x 10^20 gives "1,5E20" with 2 places and
    // "1,5E0020" with 4.
    if (integerDigits > kSignificantDigits) {
        std::string significant = decimal.digits;
        significant.erase(significant.find_last_not_of('0') + 1);
        out.push_back(significant[0]);
        if (significant.size() > 1) {
            out.push_back(decimalSeparator);
            out += ascii(std::string_view(significant).substr(1));
        }
        std::string exponent = std::to_string(decimal.exponent);
        if (digits <= 4 && static_cast<int>(exponent.size()) < digits)
            exponent.insert(0, digits - exponent.size(), '0');
        out.push_back(u'E');
        out += ascii(exponent);
        return out;
    }

    // A value below 1 gets a single 0 before the separator; its fraction then starts with the
    // zeros digitAt gives for negative positions.
    if (integerDigits <= 0) {
        out.push_back(u'0');
    } else {
        for (int k = 0; k < integerDigits; ++k)
            out.push_back(digitAt(k));
    }
    if (digits > 0) {
        out.push_back(decimalSeparator);
        for (int k = 0; k < digits; ++k)
            out.push_back(digitAt(integerDigits + k));
    }
    return out;
}

std::u16string FloatToStrGeneral(double value, int exponentDigits, char16_t decimalSeparator)
{
    if (std::isnan(value))
        return u"NAN";
    if (std::isinf(value))
        return value < 0 ? u"-INF" : u"INF";
    if (value == 0)
        return u"0";

    Decimal decimal = toDecimal(std::fabs(value));
    // Trailing zeros are dropped; the leading digit is never 0, so at least one digit stays.
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    const std::string_view digits = decimal.digits;
    const int count = static_cast<int>(digits.size());
    // The value is 0.ddd x 10^point.
    const int point = decimal.exponent + 1;

    std::u16string out;
    if (value < 0)
        out.push_back(u'-');
    // The positional form covers 10^-4 <= value < 10^18, and the E form everything else. 2^-12
    // gives "0,000244140625" (point -3), 1234,5 gives "1234,5", and 1.5 x 10^20 gives "1,5E20"
    // with exponentDigits 2.
    if (point >= -3 && point <= kSignificantDigits) {
        if (point >= 1) {
            for (int k = 0; k < point; ++k)
                out.push_back(k < count ? char16_t(digits[k]) : u'0');
            if (count > point) {
                out.push_back(decimalSeparator);
                out += ascii(digits.substr(point));
            }
        } else {
            out.push_back(u'0');
            out.push_back(decimalSeparator);
            out.append(-point, u'0');
            out += ascii(digits);
        }
        return out;
    }

    out.push_back(digits[0]);
    if (count > 1) {
        out.push_back(decimalSeparator);
        out += ascii(digits.substr(1));
    }
    out.push_back(u'E');
    // The sign precedes the zero padding, so 2^-15 with exponentDigits 2 gives "3,0517578125E-05";
    // a positive exponent has no sign.
    if (decimal.exponent < 0)
        out.push_back(u'-');
    std::string exponent = std::to_string(std::abs(decimal.exponent));
    if (exponentDigits <= 4 && static_cast<int>(exponent.size()) < exponentDigits)
        exponent.insert(0, exponentDigits - exponent.size(), '0');
    out += ascii(exponent);
    return out;
}

}  // namespace calc
