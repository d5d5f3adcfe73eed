/*
 * Reads the settings store, applies its values one by one to a SettingsTarget, and writes them
 * back. Reading maps what files::readRegularFile found onto a StoreFile state and parses the bytes
 * with parseSettings. Loading applies each value as soon as it is read and stops at the first one
 * missing or malformed. Saving rereads the file, overlays the snapshot and replaces the file
 * through a temporary copy beside it that is renamed over it. removeLeftovers deletes such copies
 * whose saving process is gone, matching the names that replaceFile creates.
 */
#include "settingsstore.h"

#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

// Loading and saving both use these names, so a value saved under one of them is found again only
// under that same name.
const QString kTop = QStringLiteral("FormTop1.6.1Pro");
const QString kLeft = QStringLiteral("FormLeft1.6.1Pro");
const QString kTrackPosition = QStringLiteral("TrackPosition1.6.1Pro");
const QString kCustomBackground = QStringLiteral("PhonSvoi1.6.1Pro");
const QString kPictureFileName = QStringLiteral("PhonSvoiName1.6.1Pro");
const std::array<QString, kGroupCount> kGroups = {
    QStringLiteral("FormGlMen1.6.1Pro"), QStringLiteral("FormPlo1.6.1Pro"), QStringLiteral("FormPer1.6.1Pro"),
    QStringLiteral("FormReZad1.6.1Pro"), QStringLiteral("FormRaz1.6.1Pro"), QStringLiteral("FormOb1.6.1Pro"),
};
const QString kHeight = QStringLiteral("Form1.Heigh1.6.1Pro");
const QString kStretch = QStringLiteral("Strech1.6.1Pro");

// std::to_chars writes no terminator, so the length comes from result.ptr; a 32-bit int needs at
// most 11 characters ("-2147483648"), which fits the buffer.
QString integerText(int value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// An unfinished copy is named ".<file>~saving-<pid>-<six characters>": hidden,
// and naming the process that writes it.
QString copyPrefix(const QString &fileName) { return QLatin1Char('.') + fileName + QStringLiteral("~saving-"); }

// SIGXFSZ ends the program by default when a write meets the file size
// limit; while saving, the write fails with EFBIG instead.
class FileSizeSignalIgnored
{
public:
    // Ignores SIGXFSZ and keeps the previous action; the destructor puts it back, and because
    // copying is deleted it is put back exactly once.
    FileSizeSignalIgnored()
    {
        struct sigaction ignore {
        };
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &m_previous);
    }
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &m_previous, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored &) = delete;
    FileSizeSignalIgnored &operator=(const FileSizeSignalIgnored &) = delete;

private:
    struct sigaction m_previous {
    };
};

// A write may take only part of the buffer, so the loop goes on from where it stopped; EINTR is
// retried, and a write of zero bytes sets errno to EIO so that the caller's systemReason still has
// an error to report.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += written;
    }
    return true;
}

// The umask can only be read by setting it, so it is set to 0 and restored at once; with a mask of
// 022 the new file gets 0644.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

constexpr files::Access kWrite = files::Access::Write;

// failed is true even when reason is empty, so ok() does not depend on the text.
SaveOutcome saveFailure(const QString &reason) { return {reason, true}; }

// Replaces the file with `bytes` through a copy beside it, renamed over it
// once complete. Returns the reason on failure.
SaveOutcome replaceFile(const QString &filePath, const QByteArray &bytes)
{
    QString target = filePath;
    mode_t mode = newFileMode();
    struct stat status {
    };
    const QByteArray name = QFile::encodeName(filePath);
    // stat follows links, so a link to a regular file passes here and the file it names keeps its
    // own permission bits.
    if (::stat(name.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return saveFailure(files::notRegularReason());
        // A link to a regular file: the file it names is replaced, the link stays.
        target = QFileInfo(filePath).canonicalFilePath();
        if (target.isEmpty())
            return saveFailure(files::systemReason(ENOENT, kWrite));
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
        mode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        return saveFailure(files::systemReason(errno, kWrite));
    } else if (::lstat(name.constData(), &status) == 0) {
        return saveFailure(files::notRegularReason());  // a link to nothing: where it points is not ours to create
    }

    const QFileInfo info(target);
    // A first save may have no folder yet; mkpath creates every missing folder of the path.
    if (!QDir().mkpath(info.absolutePath()))
        return saveFailure(QStringLiteral("не удалось создать папку «%1»").arg(info.absolutePath()));
    // For "kalkort.conf" written by process 1234 this gives ".kalkort.conf~saving-1234-XXXXXX";
    // mkostemp replaces the six X in place, which is why the name is a writable QByteArray, and
    // creating the copy in the target's folder keeps the rename on one file system.
    QByteArray copy = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + copyPrefix(info.fileName()) +
                                        QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    const int fd = ::mkostemp(copy.data(), O_CLOEXEC);
    if (fd < 0)
        return saveFailure(files::systemReason(errno, kWrite));

    // Only the first error is kept: a failing close does not overwrite the reason of an earlier
    // failed write, fchmod or fsync.
    QString error;
    bool failed = false;
    {
        const FileSizeSignalIgnored guard;
        // fchmod and fsync come before the rename, so the file only appears under its name once it
        // has its mode and its data are on disk.
        if (!writeAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
            error = files::systemReason(errno, kWrite);
            failed = true;
        }
    }
    if (::close(fd) != 0 && !failed) {
        error = files::systemReason(errno, kWrite);
        failed = true;
    }
    // rename replaces the target in one step, so readers see either the old file or the whole new
    // one.
    if (!failed && ::rename(copy.constData(), QFile::encodeName(target).constData()) != 0) {
        error = files::systemReason(errno, kWrite);
        failed = true;
    }
    // On any failure the copy is unlinked, so it is not left beside the file.
    if (failed) {
        ::unlink(copy.constData());
        return saveFailure(error);
    }
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced does not fail the save: the file has already been
    // replaced.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

void removeLeftoversIn(const QString &folderPath, const QString &fileName)
{
    QDir folder(folderPath);
    // Matches only names of the form replaceFile creates for this file, such as
    // ".kalkort.conf~saving-1234-a1B2c3": a pid of 1 to 10 digits and six letters or digits.
    const QRegularExpression copy(QStringLiteral("^") + QRegularExpression::escape(copyPrefix(fileName)) +
                                  QStringLiteral("([0-9]{1,10})-[A-Za-z0-9]{6}$"));
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = copy.match(entry);
        if (!match.hasMatch())
            continue;
        // kill with signal 0 only tests whether the process exists; EPERM means it exists under
        // another user, so its copy is kept too. The pid is range-checked before the cast to
        // pid_t.
        bool number = false;
        const qint64 pid = match.captured(1).toLongLong(&number);
        // A copy whose saving process still runs is being written.
        if (!number || pid <= 0 || pid > std::numeric_limits<pid_t>::max() ||
            (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(entry));
        struct stat status {
        };
        // lstat does not follow links, and only a regular file owned by the effective user is
        // unlinked.
        if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
}

}  // namespace

QString settingsFilePath()
{
    // On Linux the generic configuration folder is usually ~/.config, which gives
    // ~/.config/kalkort/kalkort.conf.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kalkort/kalkort.conf");
}

StoreFile readStoreFile(const QString &filePath)
{
    StoreFile file;
    // The reason is copied in every case, and it may be empty.
    const files::Contents contents = files::readRegularFile(filePath, kMaxFileBytes);
    file.reason = contents.error;
    // A FIFO, a device or a directory (NotRegular) and a file over kMaxFileBytes (TooLarge) are
    // both reported as NotAStore.
    switch (contents.problem) {
    case files::Problem::None: {
        ParsedSettings parsed = parseSettings(contents.bytes);
        file.state = StoreFile::State::Read;
        file.values = std::move(parsed.values);
        file.skippedLines = parsed.skippedLines;
        break;
    }
    case files::Problem::Missing:
        file.state = StoreFile::State::Missing;
        break;
    case files::Problem::NotRegular:
    case files::Problem::TooLarge:
        file.state = StoreFile::State::NotAStore;
        break;
    case files::Problem::System:
        file.state = StoreFile::State::Unreadable;
        break;
    }
    return file;
}

StoredValues readStore(const QString &filePath) { return readStoreFile(filePath).values; }

QString readFailureMessage(const QString &filePath, const QString &reason)
{
    return files::withReason(QStringLiteral("Не удалось прочитать настройки из файла «%1»").arg(filePath), reason) +
           QStringLiteral(" Программа работает с настройками по умолчанию и не будет перезаписывать этот файл.");
}

QString skippedLinesMessage(const QString &filePath, int lines)
{
    return QStringLiteral("В файле настроек «%1» пропущено строк длиннее %2 байт: %3. Значения из них не прочитаны.")
        .arg(filePath)
        .arg(kMaxLineBytes)
        .arg(lines);
}

bool pictureNameFits(const QString &fileName)
{
    // The line is measured as settingsText would write it, so each byte that is not UTF-8 counts
    // four ("\xHH") and each backslash two.
    return settingsLine(kPictureFileName, fileName).size() <= kMaxLineBytes;
}

QString pictureNameTooLongMessage(const QString &fileName)
{
    // The limit shown is the room left for the name: kMaxLineBytes less the line of an empty name,
    // 8192 - 21 = 8171 for a 20-character key plus "=".
    return QStringLiteral("Рисунок «%1» нельзя выбрать: путь к нему слишком длинный, чтобы запомнить его в настройках "
                          "(больше %2 байт).")
        .arg(files::displayName(fileName))
        .arg(kMaxLineBytes - settingsLine(kPictureFileName, QString()).size());
}

void removeLeftovers(const QString &filePath)
{
    const QFileInfo file(filePath);
    removeLeftoversIn(file.absolutePath(), file.fileName());
    // Saves through a link write their copy beside the file it names.
    const QString target = file.canonicalFilePath();
    // A save through a link writes its copy beside the file the link names, so that folder is
    // searched as well when the canonical path differs.
    if (!target.isEmpty() && target != file.absoluteFilePath()) {
        const QFileInfo real(target);
        removeLeftoversIn(real.absolutePath(), real.fileName());
    }
}

std::optional<int> parseStoredInteger(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    const QString text = value.toString();
    // More than 12 characters cannot be a 32-bit integer, even with a sign and a leading zero;
    // only ASCII is passed on because from_chars reads chars.
    if (text.isEmpty() || text.size() > 12)
        return std::nullopt;
    std::string ascii;
    for (QChar c : text) {
        if (c.unicode() > 127)
            return std::nullopt;
        ascii.push_back(char(c.unicode()));
    }
    int result = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
    // The whole text must be consumed and stay in range: "12abc" stops at 'a', "+5" and " 5" are
    // rejected, and "2147483648" is out of range; "-0012" is accepted as -12.
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return result;
}

LoadOutcome loadSettings(const StoredValues &stored, SettingsTarget &target)
{
    return loadSettings(
        [&stored](const QString &name) {
            const auto it = stored.constFind(name);
            return it == stored.cend() ? QVariant() : QVariant(*it);
        },
        target);
}

LoadOutcome loadSettings(const std::function<QVariant(const QString &)> &stored, SettingsTarget &target)
{
    auto integer = [&](const QString &name) { return parseStoredInteger(stored(name)); };

    // Each value is applied as soon as it is read, so a file with top and left but no track
    // position calls setTop and setLeft and then returns FirstRun.
    const auto top = integer(kTop);
    if (!top)
        return LoadOutcome::FirstRun;
    target.setTop(*top);
    const auto left = integer(kLeft);
    if (!left)
        return LoadOutcome::FirstRun;
    target.setLeft(*left);

    const auto track = integer(kTrackPosition);
    if (!track)
        return LoadOutcome::FirstRun;
    target.setTrackPosition(*track);

    const auto custom = integer(kCustomBackground);
    if (!custom)
        return LoadOutcome::FirstRun;
    target.setCustomBackground(*custom);
    // Only the flag 1 needs a picture name; that name is taken as text, and an empty one still
    // counts as present.
    if (*custom == 1) {
        const QVariant name = stored(kPictureFileName);
        if (!name.isValid())
            return LoadOutcome::FirstRun;
        target.loadPictureFile(name.toString());
    }

    for (int group = 0; group < kGroupCount; ++group) {
        const auto opened = integer(kGroups[group]);
        if (!opened)
            return LoadOutcome::FirstRun;
        // Any nonzero value opens the group.
        target.setGroupOpened(group, *opened != 0);
    }

    const auto height = integer(kHeight);
    if (!height)
        return LoadOutcome::FirstRun;
    target.setHeight(*height);

    // apply() runs before the stretch value is read, so a missing stretch returns FirstRun after
    // everything else has been applied.
    target.apply();

    const auto stretch = integer(kStretch);
    if (!stretch)
        return LoadOutcome::FirstRun;
    // Any other integer is still valid: stretch is left unchanged and the result is Complete.
    if (*stretch == 1)
        target.setStretch(true);
    else if (*stretch == 2)
        target.setStretch(false);
    return LoadOutcome::Complete;
}

SaveOutcome saveSettings(const QString &filePath, const SettingsSnapshot &snapshot)
{
    // Values of other versions and a stale picture name stay as they are.
    StoredValues values = readStore(filePath);
    // readStore gives no values for a file it could not read, so then only the snapshot's values
    // are written.
    values.insert(kTop, integerText(snapshot.top));
    values.insert(kLeft, integerText(snapshot.left));
    values.insert(kTrackPosition, integerText(snapshot.trackPosition));
    values.insert(kCustomBackground, integerText(snapshot.customBackground));
    if (snapshot.customBackground == 1)
        values.insert(kPictureFileName, snapshot.pictureFileName);
    for (int group = 0; group < kGroupCount; ++group)
        values.insert(kGroups[group], integerText(snapshot.groups[group] ? 1 : 0));
    values.insert(kHeight, integerText(snapshot.outerHeight));
    // Stretch is stored as 1 or 2, never 0, which are the values loadSettings acts on.
    values.insert(kStretch, integerText(snapshot.stretch ? 1 : 2));
    return replaceFile(filePath, settingsText(values));
}

QString saveFailureMessage(const QString &filePath, const QString &reason)
{
    return files::withReason(QStringLiteral("Не удалось сохранить настройки в файл «%1»").arg(filePath), reason);
}

}  // namespace store
