// Reading a file that must be a regular file of bounded size. Whatever else
// stands under the name (a FIFO, a device, a directory, or a link to one) is
// refused before it is opened, so that reading never blocks and never has
// side effects.
//
// Also the program's own Russian reasons for failed file operations, and
// file names as Linux has them: any bytes but '/' and NUL, UTF-8 or not.
#pragma once

#include <QByteArray>
#include <QString>

namespace files {

// Why a file was not read.
enum class Problem {
    None,
    Missing,     // nothing under the name (ENOENT), a link to nothing included
    NotRegular,  // a FIFO, a device, a directory...
    TooLarge,    // more than the limit
    System,      // another error of the system: errorNumber tells which
};

struct Contents {
    QByteArray bytes;
    QString error;  // why the file was not read, in Russian; empty on success (and for an unknown error)
    Problem problem = Problem::None;
    int errorNumber = 0;  // with Problem::Missing and Problem::System
    bool ok() const { return problem == Problem::None; }
};

// The whole file, when it is a regular file of at most maxBytes. It is opened
// without blocking and checked again once open, in case the name was
// swapped in between. The name is turned into bytes by encodeName.
Contents readRegularFile(const QString &path, qint64 maxBytes);

// The reasons given for a file of the wrong kind and for one too large.
QString notRegularReason();
QString tooLargeReason();

// What was being done when the error came.
enum class Access { Read, Write };

// The program's own Russian text for an error number: the one table of
// reasons that every file message uses, whatever language the system's
// messages are in. Empty for an error outside the table, which a message
// then leaves out rather than give it in another language.
QString systemReason(int errorNumber, Access access = Access::Read);

// "<sentence>: <reason>." or, without a reason, "<sentence>."
QString withReason(const QString &sentence, const QString &reason);

// File names. A Linux name is bytes; a QString holds it thus: bytes that
// are UTF-8 as their characters, every other byte b (0x80 to 0xFF) as the
// lone surrogate U+DC00 + b. encodeName gives the bytes back exactly.
QString decodeName(const QByteArray &bytes);
QByteArray encodeName(const QString &name);
// The name as a message shows it: each byte that is not UTF-8 as U+FFFD.
QString displayName(const QString &name);

// A name as a file dialog gives it, each byte that is not UTF-8 made into
// U+FFFD, turned back into the real file's name (in decodeName's form):
// every part of the path that does not exist as given and holds U+FFFD is
// matched against the names in its folder. A name that exists as given, or
// matches no file, or more than one, is returned as it was.
QString chosenName(const QString &name);

}  // namespace files
