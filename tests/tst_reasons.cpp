// Every file message gives its reason in the program's own Russian, from
// one table, whatever language the system's messages are in: CTest runs
// this suite with LANGUAGE=en, where the C library's texts are English. A
// reason outside the table is left out, never given in another language.
#include "asnobody.h"
#include "constants.h"
#include "pictures.h"
#include "regularfile.h"
#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Creates the parent folders first, so a path under a folder that does not exist yet still works.
// The result of mkpath is not checked: if it fails, the open fails too. Returns true only when the
// file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Russian words, blanks and punctuation: no Latin letter.
bool russian(const QString &text)
{
    // Both expressions are static, so they are compiled once. The text must contain at least one
    // Cyrillic letter, so an empty string or bare punctuation fails. Any Latin letter A–Z fails
    // too, which is how an English text from the C library is caught.
    static const QRegularExpression latin(u"[A-Za-z]"_s);
    static const QRegularExpression cyrillic(u"\\p{Cyrillic}"_s);
    return !text.contains(latin) && text.contains(cyrillic);
}

}  // namespace

// Each private slot is a test case run in declaration order. A slot ending in _data supplies the
// rows for the slot of the same name.
class TestReasons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void table_data();
    void table();
    void outsideTheTable();
    void pictureMessages_data();
    void pictureMessages();
    void settingsMessages();
    void pageMessages();

private:
    // One temporary folder for the whole run, removed with the test object. pictureMessages_data,
    // settingsMessages and pageMessages create their files inside it.
    QTemporaryDir m_dir;
};

void TestReasons::initTestCase()
{
    // The folder must exist before the chmod to 0755 that follows. QTemporaryDir creates it for
    // its owner only, and the chmod lets other users reach the files inside.
    QVERIFY(m_dir.isValid());
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    // Logs the language setting and the C library's own text for ENOENT, so a failure log shows
    // which language the system messages were in.
    qInfo("LANGUAGE=%s; the C library says \"%s\" for ENOENT", qgetenv("LANGUAGE").constData(), std::strerror(ENOENT));
}

void TestReasons::table_data()
{
    // Each row is one errno value that the table must know.
    QTest::addColumn<int>("error");
    QTest::newRow("no such file") << ENOENT;
    QTest::newRow("permission denied") << EACCES;
    QTest::newRow("is a directory") << EISDIR;
    QTest::newRow("not a directory") << ENOTDIR;
    QTest::newRow("too many symbolic links") << ELOOP;
    QTest::newRow("name too long") << ENAMETOOLONG;
    QTest::newRow("no space") << ENOSPC;
    QTest::newRow("quota exceeded") << EDQUOT;
    QTest::newRow("file too large") << EFBIG;
    QTest::newRow("read-only file system") << EROFS;
    QTest::newRow("input/output error") << EIO;
}

void TestReasons::table()
{
    QFETCH(int, error);
    // A reason in the table must exist for both kinds of access, not just one.
    for (const files::Access access : {files::Access::Read, files::Access::Write}) {
        const QString reason = files::systemReason(error, access);
        QVERIFY2(russian(reason), qPrintable(reason));
        // The reason is set after a colon in the middle of a sentence, so it must be all lower
        // case. The caller adds the closing full stop, so the reason has none.
        QCOMPARE(reason, reason.toLower());  // inside a sentence
        QVERIFY(!reason.endsWith(u'.'));
    }
}

void TestReasons::outsideTheTable()
{
    // Zero is no error at all, and 99999 is beyond any errno; like EINVAL, EDOM and ERANGE, both
    // give an empty reason.
    for (const int error : {0, EINVAL, EDOM, ERANGE, 99999})
        QCOMPARE(files::systemReason(error), QString());
    // With an empty reason, withReason adds only the full stop, with no colon and no blank.
    QCOMPARE(files::withReason(u"Не удалось загрузить рисунок «a.jpg»"_s, QString()),
             u"Не удалось загрузить рисунок «a.jpg»."_s);
    QCOMPARE(pictures::failureMessage(u"/a.jpg"_s, QString()), u"Не удалось загрузить рисунок «/a.jpg»."_s);
    QCOMPARE(store::saveFailureMessage(u"/a.conf"_s, QString()), u"Не удалось сохранить настройки в файл «/a.conf»."_s);
}

void TestReasons::pictureMessages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");

    const QString regular = m_dir.filePath(u"regular.jpg"_s);
    QVERIFY(writeFile(regular, "x"));
    const QString loop = m_dir.filePath(u"loop.jpg"_s);
    // A symbolic link that points to itself, so opening it fails with ELOOP.
    QVERIFY(QFile::link(loop, loop));
    QTest::newRow("no such file") << m_dir.filePath(u"missing.jpg"_s) << u"файл не найден"_s;
    // Uses a regular file as if it were a folder, which gives ENOTDIR.
    QTest::newRow("not a directory") << regular + u"/inside.jpg"_s << u"часть пути не папка"_s;
    QTest::newRow("a loop of links") << loop << u"слишком много символических ссылок"_s;
    // A name component of 300 letters plus ".jpg" is 304 characters, longer than a name may be, so
    // the open fails with ENAMETOOLONG.
    QTest::newRow("name too long") << m_dir.filePath(QString(300, u'x') + u".jpg"_s) << u"слишком длинное имя файла"_s;
}

void TestReasons::pictureMessages()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // The load must fail and leave the bare reason in picture.error. failureMessage then wraps it
    // as the path in guillemets, a colon, the reason and a full stop.
    const pictures::Picture picture = pictures::loadPictureFile(path);
    QVERIFY(!picture.ok());
    QCOMPARE(picture.error, reason);
    QCOMPARE(pictures::failureMessage(path, picture.error),
             u"Не удалось загрузить рисунок «%1»: %2."_s.arg(path, reason));
}

void TestReasons::settingsMessages()
{
    const QString folder = m_dir.filePath(u"settings"_s);
    QVERIFY(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    const QString path = folder + u"/kalkort.conf"_s;
    store::SettingsSnapshot snapshot;
    // The first save creates the file, so that its permissions can then be taken away.
    QVERIFY(store::saveSettings(path, snapshot).ok());

    // Read: a file without read permission.
    ::chmod(QFile::encodeName(path).constData(), 0);
    // Declared outside the scope so that the result outlives the AsNobody object. The permissions
    // are restored only after that object is gone.
    store::StoreFile file;
    {
        const support::AsNobody other;
        file = store::readStoreFile(path);
    }
    QCOMPARE(int(file.state), int(store::StoreFile::State::Unreadable));
    QCOMPARE(file.reason, u"нет прав на чтение"_s);
    ::chmod(QFile::encodeName(path).constData(), 0644);

    // Saved into a folder without write permission.
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    store::SaveOutcome denied;
    {
        const support::AsNobody other;
        // The effective user id is checked while the AsNobody object is alive. If it is still 0,
        // permission bits are not enforced, so a refused save cannot be provoked.
        if (::geteuid() == 0)
            QSKIP("no other user to be here");
        // The folder's mode is restored right after this scope, before any check that could end
        // the test early.
        denied = store::saveSettings(path, snapshot);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QVERIFY(!denied.ok());
    QCOMPARE(store::saveFailureMessage(path, denied.error),
             u"Не удалось сохранить настройки в файл «%1»: нет прав на запись."_s.arg(path));

    // Saved past the file size limit.
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit drops to 16 bytes. The hard limit stays as it was, so the saved limit
    // can be set back afterwards.
    const rlimit small{16, saved.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const store::SaveOutcome full = store::saveSettings(path, snapshot);
    // The limit is restored before the checks, so a failing check leaves no small limit behind for
    // the tests that follow.
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    QVERIFY(!full.ok());
    QCOMPARE(full.error, u"превышен допустимый размер файла"_s);
}

void TestReasons::pageMessages()
{
    const QString root = m_dir.filePath(u"pages"_s);
    QVERIFY(QDir().mkpath(root + u"/DATA"_s));
    const QString loop = root + u"/DATA/1.sch"_s;
    QVERIFY(QFile::link(loop, loop));
    // Points at a link to itself, so the read fails with ELOOP.
    const reference::RichText looped = reference::readRichText(loop, loop);
    QVERIFY(!looped.ok());
    // Only the end is checked: the reason, followed by the full stop the message adds.
    QVERIFY2(looped.error.endsWith(u": слишком много символических ссылок."_s), qPrintable(looped.error));

    const QString locked = root + u"/DATA/2.sch"_s;
    QVERIFY(writeFile(locked, "<p>x</p>"));
    ::chmod(QFile::encodeName(root).constData(), 0755);
    ::chmod(QFile::encodeName(root + u"/DATA"_s).constData(), 0755);
    ::chmod(QFile::encodeName(locked).constData(), 0);
    // Declared outside the scope for the same reason as in settingsMessages: the result must
    // survive the AsNobody object.
    reference::RichText unreadable;
    {
        const support::AsNobody other;
        // Looks for DATA/2.sch under root, the file whose read permission was removed above.
        unreadable = reference::loadConstant(2, {root});
    }
    QVERIFY(!unreadable.ok());
    QVERIFY2(unreadable.error.endsWith(u": нет прав на чтение."_s), qPrintable(unreadable.error));
}

// Builds main with a QCoreApplication and no GUI, then runs every slot of TestReasons.
QTEST_GUILESS_MAIN(TestReasons)
#include "tst_reasons.moc"
