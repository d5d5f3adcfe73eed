/*
 * Gives the file code its Russian reasons, a lossless mapping between Linux file-name bytes and
 * QString, and a capped reader of regular files. decodeName turns valid UTF-8 into characters and
 * every other byte from 0x80 to 0xFF into U+DC80 to U+DCFF, which encodeName turns back into that
 * byte, so any byte name survives the round trip. chosenName resolves a name holding U+FFFD,
 * folder by folder, to the one existing entry whose QFile::decodeName text matches.
 * readRegularFile checks the path with stat, opens it, checks again with fstat and reads at most
 * maxBytes.
 */
#include "regularfile.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

QString notRegularReason() { return QStringLiteral("это не обычный файл"); }

QString tooLargeReason() { return QStringLiteral("файл слишком большой"); }

// Unknown error numbers give an empty reason, which withReason then leaves out.
QString systemReason(int errorNumber, Access access)
{
    switch (errorNumber) {
    case ENOENT:
        return QStringLiteral("файл не найден");
    case EACCES:
        return access == Access::Read ? QStringLiteral("нет прав на чтение") : QStringLiteral("нет прав на запись");
    case EPERM:
        return QStringLiteral("действие не разрешено");
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case ENOTDIR:
        return QStringLiteral("часть пути не папка");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EDQUOT:
        return QStringLiteral("превышена дисковая квота");
    case EFBIG:
        return QStringLiteral("превышен допустимый размер файла");
    case EROFS:
        return QStringLiteral("файловая система только для чтения");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("нет такого устройства");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ENOMEM:
        return QStringLiteral("не хватает памяти");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят");
    case EEXIST:
        return QStringLiteral("файл уже существует");
    case ESTALE:
        return QStringLiteral("файл на сетевом диске больше недоступен");
    default:
        return {};
    }
}

QString withReason(const QString &sentence, const QString &reason)
{
    // withReason("A", "") gives "A.", and withReason("A", "b") gives "A: b.".
    return reason.isEmpty() ? sentence + QLatin1Char('.') : sentence + QStringLiteral(": ") + reason + QLatin1Char('.');
}

// ---- names -------------------------------------------------------------------

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // U+DC80 ... U+DCFF stand for the bytes 0x80 ... 0xFF

// The length of the UTF-8 sequence at `i`, or 0 when the byte there does not
// start a well-formed one (overlong forms, surrogates and code points past
// U+10FFFF are not well-formed). `code` is its code point.
int utf8Sequence(const QByteArray &bytes, qsizetype i, char32_t &code)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char first = byte(i);
    int length = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 could only start overlong two-byte forms and 0xF5 upward only code points past
    // U+10FFFF, so they and the continuation bytes 0x80 to 0xBF fall to the final branch.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        least = 0x80;
        code = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        least = 0x800;
        code = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        least = 0x10000;
        code = first & 0x07;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused as overlong; ED A0 80 decodes to 0xD800
    // and is refused as a surrogate.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

void appendUtf8(QByteArray &out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

bool exists(const QByteArray &path)
{
    struct stat status {
    };
    // lstat, so a symbolic link counts as existing even when its target does not.
    return ::lstat(path.constData(), &status) == 0;
}

// The one name in `folder` that a dialog would show as `shown`; empty when
// there is none or more than one.
QByteArray matchingEntry(const QByteArray &folder, const QString &shown)
{
    DIR *dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return {};
    QByteArray found;
    int matches = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Several byte names can give the same text, so every entry is compared and counted rather
        // than taking the first.
        if (QFile::decodeName(name) == shown) {
            found = name;
            ++matches;
        }
    }
    ::closedir(dir);
    return matches == 1 ? found : QByteArray();
}

}  // namespace

// ASCII bytes map to themselves and a well-formed UTF-8 sequence to its character; any other byte
// b becomes U+DC00 + b. For 'a', 0xE9, 'b', the 0xE9 starts no complete sequence because 'b' is no
// continuation byte, giving a, U+DCE9, b.
QString decodeName(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const unsigned char first = static_cast<unsigned char>(bytes[i]);
        if (first < 0x80) {
            name += QChar(char16_t(first));
            ++i;
            continue;
        }
        char32_t code = 0;
        const int length = utf8Sequence(bytes, i, code);
        if (length == 0) {
            name += QChar(char16_t(kEscapeBase + first));
            ++i;
            continue;
        }
        name += QString::fromUcs4(&code, 1);
        i += length;
    }
    return name;
}

QByteArray encodeName(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes += char(unit - kEscapeBase);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, name[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            appendUtf8(bytes, 0xFFFD);  // half a pair stands for no byte
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QString displayName(const QString &name)
{
    QString shown = name;
    for (QChar &c : shown)
        if (c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF)
            c = QChar(QChar::ReplacementCharacter);
    return shown;
}

QString chosenName(const QString &name)
{
    // A name that is empty, exists as given, or holds no U+FFFD is returned unchanged; only
    // otherwise are folders searched.
    if (name.isEmpty() || exists(encodeName(name)) || !name.contains(QChar(QChar::ReplacementCharacter)))
        return name;
    const QStringList parts = name.split(QLatin1Char('/'));
    QByteArray path;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        if (k > 0)
            path += '/';
        const QString &part = parts[k];
        const QByteArray given = encodeName(part);
        // A part is kept as given when it is empty (the root or a doubled slash), when the path so
        // far plus it exists, or when it holds no U+FFFD.
        if (part.isEmpty() || exists(path + given) || !part.contains(QChar(QChar::ReplacementCharacter))) {
            path += given;
            continue;
        }
        // The folder searched is the path built so far without its trailing slash, "/" for the
        // root and the current directory for a first part: for "/x/a" plus U+FFFD, the third part
        // is looked for in "/x".
        const QByteArray folder = k == 0 ? QByteArray() : path.chopped(1).isEmpty() ? QByteArray("/") : path.chopped(1);
        const QByteArray entry = matchingEntry(folder, part);
        if (entry.isEmpty())
            return name;
        path += entry;
    }
    // The result goes through this file's decodeName, so encodeName gives back exactly the bytes
    // found.
    return exists(path) ? decodeName(path) : name;
}

// ---- reading -----------------------------------------------------------------

Contents readRegularFile(const QString &path, qint64 maxBytes)
{
    const auto failed = [](Problem problem, QString reason, int errorNumber = 0) {
        Contents contents;
        contents.problem = problem;
        contents.error = std::move(reason);
        contents.errorNumber = errorNumber;
        return contents;
    };
    const auto systemFailure = [&](int errorNumber) {
        return failed(errorNumber == ENOENT ? Problem::Missing : Problem::System, systemReason(errorNumber),
                      errorNumber);
    };

    const QByteArray name = encodeName(path);
    struct stat status {
    };
    // stat follows symbolic links, so a link to a regular file is accepted, while a folder, device
    // or FIFO is refused before anything is opened.
    if (::stat(name.constData(), &status) != 0)
        return systemFailure(errno);
    if (!S_ISREG(status.st_mode))
        return failed(Problem::NotRegular, notRegularReason());
    if (status.st_size > maxBytes)
        return failed(Problem::TooLarge, tooLargeReason());

    // O_NONBLOCK keeps open from waiting if a FIFO has replaced the file since stat, O_NOCTTY
    // keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out
    // of started programs.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemFailure(errno);
    Contents contents;
    // Checked again on the open descriptor, since the path may now name a different file from the
    // one stat saw.
    if (::fstat(fd, &status) != 0) {
        contents = systemFailure(errno);
    } else if (!S_ISREG(status.st_mode)) {
        contents = failed(Problem::NotRegular, notRegularReason());
    } else if (status.st_size > maxBytes) {
        contents = failed(Problem::TooLarge, tooLargeReason());
    } else {
        // One byte more than allowed tells a file that grew since fstat.
        contents.bytes.resize(qsizetype(status.st_size) + 1);
        qsizetype done = 0;
        while (done < contents.bytes.size()) {
            const ssize_t got = ::read(fd, contents.bytes.data() + done, size_t(contents.bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                contents = systemFailure(errno);
                break;
            }
            if (got == 0)
                break;
            done += got;
            // With maxBytes 100 and a 40-byte file the buffer starts at 41 bytes; if all 41 arrive
            // it grows to min(101, 82) = 82, and once done passes 100 the file is refused as too
            // large.
            if (done > maxBytes) {
                contents = failed(Problem::TooLarge, tooLargeReason());
                break;
            }
            if (done == contents.bytes.size())
                contents.bytes.resize(std::min<qint64>(maxBytes + 1, done * 2));
        }
        // Cut to the bytes actually read, dropping the spare byte.
        if (contents.ok())
            contents.bytes.truncate(done);
    }
    ::close(fd);
    if (!contents.ok())
        contents.bytes.clear();
    return contents;
}

}  // namespace files
