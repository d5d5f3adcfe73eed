#include "settingsformat.h"

#include "regularfile.h"

namespace store {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Backslash, line feed and carriage return are escaped so that any file
// name fits on one line; a byte that is not UTF-8 is written as "\xHH".
void appendEscaped(QByteArray &out, const QString &text)
{
    static const char digits[] = "0123456789ABCDEF";
    const QByteArray bytes = files::encodeName(text);
    // Bytes that files::decodeName takes as UTF-8 are written as they are.
    const QString decoded = files::decodeName(bytes);
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const char16_t unit = decoded[i].unicode();
        if (unit >= 0xDC80 && unit <= 0xDCFF) {
            const int byte = unit - 0xDC00;
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
            continue;
        }
        switch (unit) {
        case u'\\':
            out += "\\\\";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        default:
            if (QChar::isHighSurrogate(unit) && i + 1 < decoded.size()) {
                out += QStringView(decoded).sliced(i, 2).toUtf8();
                ++i;
            } else {
                out += QStringView(decoded).sliced(i, 1).toUtf8();
            }
        }
    }
}

QString unescape(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            if (next == 'x' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
                c = char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
                i += 2;
            } else {
                c = next == 'n' ? '\n' : next == 'r' ? '\r' : next;
            }
        }
        out += c;
    }
    return files::decodeName(out);
}

}  // namespace

ParsedSettings parseSettings(QByteArrayView text)
{
    ParsedSettings parsed;
    qsizetype start = 0;
    while (start < text.size()) {
        // A line ends at a line feed or a carriage return; the line feed of a
        // CR LF pair then ends an empty line.
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        if (line.size() > kMaxLineBytes) {
            ++parsed.skippedLines;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        parsed.values.insert(unescape(line.first(equals)), unescape(line.sliced(equals + 1)));
    }
    return parsed;
}

StoredValues parseSettingsText(QByteArrayView text) { return parseSettings(text).values; }

QByteArray settingsLine(const QString &name, const QString &value)
{
    QByteArray line;
    appendEscaped(line, name);
    line += '=';
    appendEscaped(line, value);
    return line;
}

QByteArray settingsText(const StoredValues &values)
{
    QByteArray text;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        text += settingsLine(it.key(), it.value());
        text += '\n';
    }
    return text;
}

}  // namespace store
