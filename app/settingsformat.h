// The text of the settings store: plain "name=value" lines in UTF-8.
//
// Lines end in a line feed, a carriage return and line feed, or a carriage
// return alone (an old Mac file); a value never holds a raw line end.
// Values are kept as text and never turned into other types here. A line
// longer than kMaxLineBytes is skipped whole, so no part of it is ever read
// as a value of its own; the parse counts such lines, so that the user can
// be told.
//
// Escapes, in names and values: "\\" is a backslash, "\n" a line feed, "\r"
// a carriage return, and "\xHH" (two hexadecimal digits) the byte 0xHH. A
// byte that is not part of UTF-8 text (of a file name that is not UTF-8, say)
// is written as "\xHH", so that any Linux file name goes to the file and back
// byte for byte; the strings hold such bytes as files::decodeName does. A
// backslash before any other character stands for that character. Files
// written before "\xHH" existed never hold it (their backslashes are
// doubled), so they read the same.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

namespace store {

inline constexpr qsizetype kMaxLineBytes = 8192;

// The stored values by name.
using StoredValues = QMap<QString, QString>;

struct ParsedSettings {
    StoredValues values;
    int skippedLines = 0;  // lines longer than kMaxLineBytes
};

ParsedSettings parseSettings(QByteArrayView text);
StoredValues parseSettingsText(QByteArrayView text);
QByteArray settingsText(const StoredValues &values);

// The line that stores `value` under `name`, line end not counted, as
// settingsText writes it.
QByteArray settingsLine(const QString &name, const QString &value);

}  // namespace store
