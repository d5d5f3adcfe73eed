// The settings store against real files: the load order and where it
// stops, what a save writes, saves that fail or are killed, and files under
// the store's name that are no store at all.
#include "asnobody.h"
#include "placement.h"
#include "regularfile.h"
#include "settingsformat.h"
#include "settingsstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Tests a settings store and some window placement helpers with QtTest, each row running against
// files in a fresh temporary folder that init makes. Loads go through readStore and loadSettings
// into a Recorder, whose whole list of applied calls is compared, so both the values and their
// order are checked. Saves go either through saveSettings in this process or through the separate
// SETTINGS_SAVER tool, which the tests time, kill or start with options. Store text is built from
// kStored, whose order matches the calls listed in kApplied, and the placement rows use fixed
// screen rectangles. The metatype declaration lets LoadOutcome travel in QTest data columns.
Q_DECLARE_METATYPE(store::LoadOutcome)

namespace {

// Records what the load applies, one line per call.
class Recorder : public store::SettingsTarget
{
public:
    // Each override appends one line here, so comparing this list to an expected QStringList
    // checks which setters ran, with what values and in what order; booleans are recorded as 0 or
    // 1.
    QStringList calls;
    void setTop(int v) override { calls << QStringLiteral("top %1").arg(v); }
    void setLeft(int v) override { calls << QStringLiteral("left %1").arg(v); }
    void setTrackPosition(int v) override { calls << QStringLiteral("track %1").arg(v); }
    void setCustomBackground(int v) override { calls << QStringLiteral("custom %1").arg(v); }
    void loadPictureFile(const QString &name) override { calls << QStringLiteral("picture ") + name; }
    void setGroupOpened(int g, bool o) override { calls << QStringLiteral("group %1 %2").arg(g).arg(int(o)); }
    void setHeight(int v) override { calls << QStringLiteral("height %1").arg(v); }
    void apply() override { calls << QStringLiteral("apply"); }
    void setStretch(bool s) override { calls << QStringLiteral("stretch %1").arg(int(s)); }
};

// The values in the order the load reads them, as a first run leaves them.
const QList<QPair<QString, QString>> kStored = {
    {"FormTop1.6.1Pro", "29"},  {"FormLeft1.6.1Pro", "399"}, {"TrackPosition1.6.1Pro", "5"}, {"PhonSvoi1.6.1Pro", "0"},
    {"FormGlMen1.6.1Pro", "0"}, {"FormPlo1.6.1Pro", "1"},    {"FormPer1.6.1Pro", "1"},       {"FormReZad1.6.1Pro", "0"},
    {"FormRaz1.6.1Pro", "0"},   {"FormOb1.6.1Pro", "0"},     {"Form1.Heigh1.6.1Pro", "637"}, {"Strech1.6.1Pro", "1"},
};
// What loading kStored applies.
const QStringList kApplied = {"top 29",     "left 399",  "track 5",   "custom 0",  "group 0 0",
                              "group 1 1",  "group 2 1", "group 3 0", "group 4 0", "group 5 0",
                              "height 637", "apply",     "stretch 1"};

// Writes each pair as name=value plus a newline, in list order and without any escaping, so tests
// control exactly which bytes reach the file; an empty list gives an empty file.
QByteArray storeText(const QList<QPair<QString, QString>> &values)
{
    QByteArray text;
    for (const auto &[name, value] : values)
        text += name.toUtf8() + '=' + value.toUtf8() + '\n';
    return text;
}

// kStored with some values changed.
QList<QPair<QString, QString>> changed(std::initializer_list<QPair<QString, QString>> changes)
{
    // Starts from a copy of kStored and overwrites the value of each matching name, so lines keep
    // their positions; a name not in kStored is ignored rather than added.
    QList<QPair<QString, QString>> values = kStored;
    for (const auto &[name, value] : changes)
        for (auto &entry : values)
            if (entry.first == name)
                entry.second = value;
    return values;
}

// Shorthand for changing a single value of kStored.
QList<QPair<QString, QString>> replaced(const QString &name, const QString &value) { return changed({{name, value}}); }

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from this helper, not from the calling test, so a failed write is
// recorded as a failure while the caller goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Mirrors the program's two steps: reading the file into stored values, then applying them to the
// target.
store::LoadOutcome loadFile(const QString &path, Recorder &recorder)
{
    return store::loadSettings(store::readStore(path), recorder);
}

// Runs the settings tool on the file; false when it did not end in time.
bool runTool(QProcess &tool, const QStringList &arguments, int milliseconds)
{
    // On a timeout the tool is killed and waited for, so the QProcess is never left running. Only
    // a normal exit counts as success, so a run ended by a signal gives false; callers check the
    // exit code themselves.
    tool.start(QStringLiteral(SETTINGS_SAVER), arguments);
    if (!tool.waitForFinished(milliseconds)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit;
}

store::SettingsSnapshot sampleSnapshot()
{
    // Every field differs from kStored (top -4 against 29, left 1300 against 399, only group 3
    // opened, height 309, stretch off), so a save that kept an old value would show up in the
    // file.
    store::SettingsSnapshot snapshot;
    snapshot.top = -4;
    snapshot.left = 1300;
    snapshot.trackPosition = 12;
    snapshot.customBackground = 0;
    snapshot.groups = {false, false, false, true, false, false};
    snapshot.outerHeight = 309;
    snapshot.stretch = false;
    return snapshot;
}

}  // namespace

// Each private slot is a test; a slot ending in _data fills the rows for the test of the same
// name, which QFETCH then reads one row at a time.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and before each data row, so every row gets an
    // empty folder.
    void init();

    void load_data();
    void load();
    void loadStopsAtEachMissingValue_data();
    void loadStopsAtEachMissingValue();
    void saveWritesEveryValue_data();
    void saveWritesEveryValue();
    void saveThenLoadRoundTrip();
    void staleFileNameIsKept();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void killedSavesLeaveAReadableFile();
    void notAStore_data();
    void notAStore();
    void leftoversOfThisProgramOnly();
    void oldMacLineEnds();
    void namesRoundTripByteForByte();
    void filesWrittenBeforeReadTheSame();
    void unreadableStore();
    void pictureNameFits();

    void placement_data();
    void placement();
    void reachable_data();
    void reachable();
    void reachableHeight_data();
    void reachableHeight();

private:
    // The store lies in its own kalkort subfolder, so that folder's permissions can be changed
    // without touching the temporary root.
    QString m_path;
    // Held through a pointer so init can replace it; dropping the old QTemporaryDir removes its
    // tree by default.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the path is set here; the store file itself is written by each test as it needs.
    m_path = m_dir->filePath(QStringLiteral("kalkort/kalkort.conf"));
    QDir().mkpath(QFileInfo(m_path).absolutePath());
}

void TestSettings::load_data()
{
    // A marker value is needed because an empty QByteArray is itself a row, the empty file.
    QTest::addColumn<QByteArray>("file");  // "absent": no file at all
    QTest::addColumn<store::LoadOutcome>("outcome");
    QTest::addColumn<QStringList>("calls");

    using store::LoadOutcome;
    QTest::newRow("no file") << QByteArray("absent") << LoadOutcome::FirstRun << QStringList{};
    QTest::newRow("empty file") << QByteArray() << LoadOutcome::FirstRun << QStringList{};
    QTest::newRow("every value") << storeText(kStored) << LoadOutcome::Complete << kApplied;
    // A stretch value of 2 is applied as stretch 0; kApplied.mid(0, 12) is every call up to and
    // including apply.
    QTest::newRow("stretch 2") << storeText(replaced("Strech1.6.1Pro", "2")) << LoadOutcome::Complete
                               << (kApplied.mid(0, 12) << "stretch 0");
    // Any stretch value other than 1 or 2 applies no stretch call, yet the load still counts as
    // complete.
    QTest::newRow("stretch 7 changes nothing")
        << storeText(replaced("Strech1.6.1Pro", "7")) << LoadOutcome::Complete << kApplied.mid(0, 12);
    // Groups follow kStored order: FormGlMen is group 0, FormPlo 1, FormPer 2, FormReZad 3,
    // FormRaz 4 and FormOb 5, so setting only FormReZad to 1 opens only group 3.
    QTest::newRow("only Решение задач opened")
        << storeText(changed({{"FormPlo1.6.1Pro", "0"},
                              {"FormPer1.6.1Pro", "0"},
                              {"FormReZad1.6.1Pro", "1"},
                              {"Form1.Heigh1.6.1Pro", "309"}}))
        << LoadOutcome::Complete
        << QStringList{"top 29",    "left 399",  "track 5",   "custom 0",   "group 0 0", "group 1 0", "group 2 0",
                       "group 3 1", "group 4 0", "group 5 0", "height 309", "apply",     "stretch 1"};
    // A nonzero group value other than 1 still opens the group.
    QTest::newRow("a group stored as 5 is opened")
        << storeText(replaced("FormOb1.6.1Pro", "5")) << LoadOutcome::Complete
        << (QStringList(kApplied).replaceInStrings("group 5 0", "group 5 1"));

    // The name is placed right after the flag at index 4, and its picture call comes right after
    // "custom 1", ahead of the groups.
    auto custom = replaced("PhonSvoi1.6.1Pro", "1");
    custom.insert(4, {"PhonSvoiName1.6.1Pro", "/home/user/Рисунки/фон.jpg"});
    QStringList customCalls = kApplied;
    customCalls[3] = "custom 1";
    customCalls.insert(4, "picture /home/user/Рисунки/фон.jpg");
    QTest::newRow("own picture") << storeText(custom) << LoadOutcome::Complete << customCalls;
    // Flag 1 without a name stops the load after "custom 1": nothing further is applied and the
    // outcome is FirstRun.
    QTest::newRow("own picture without its name")
        << storeText(replaced("PhonSvoi1.6.1Pro", "1")) << LoadOutcome::FirstRun
        << kApplied.mid(0, 3) + QStringList{"custom 1"};
    // Flag 2 needs no name line and is passed on as it is.
    QTest::newRow("flag 2 is a built-in picture")
        << storeText(replaced("PhonSvoi1.6.1Pro", "2")) << LoadOutcome::Complete
        << (QStringList(kApplied).replaceInStrings("custom 0", "custom 2"));
    QTest::newRow("negative position") << storeText(replaced("FormTop1.6.1Pro", "-5")) << LoadOutcome::Complete
                                       << (QStringList(kApplied).replaceInStrings("top 29", "top -5"));

    // Each mistyped top stops the load before its first call. The list covers letters, a decimal
    // comma, values past the int range (2147483648 is INT_MAX + 1), spaces on either side, an
    // empty value, a plus sign, hex forms, the @Variant and @ByteArray forms, and digits of
    // another script.
    for (const char *bad : {"12abc", "1,5", "99999999999", "2147483648", " 29", "29 ", "", "+29", "0x1D", "$1D",
                            "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1d)", "@ByteArray(29)", "٢٩"})
        QTest::newRow(qPrintable(QStringLiteral("top mistyped as '%1'").arg(QString::fromUtf8(bad))))
            << storeText(replaced("FormTop1.6.1Pro", QString::fromUtf8(bad))) << LoadOutcome::FirstRun << QStringList{};
    // Height comes before apply, so a bad height leaves the ten calls from top through group 5 and
    // no apply.
    QTest::newRow("height mistyped") << storeText(replaced("Form1.Heigh1.6.1Pro", "1,5")) << LoadOutcome::FirstRun
                                     << kApplied.mid(0, 10);
    // Names carrying another version suffix match nothing, so the file reads as a first run.
    QTest::newRow("values of another version are ignored")
        << QByteArray("FormTop1.6.0Pro=29\nFormLeft1.6.0Pro=399\n") << LoadOutcome::FirstRun << QStringList{};
    // A carriage return before the newline is not kept as part of the value.
    QTest::newRow("Windows line ends") << storeText(kStored).replace("\n", "\r\n") << LoadOutcome::Complete << kApplied;

    // The 500 KB top line is over the line limit and is skipped; kStored.mid(1) leaves out the
    // real top line, so top is missing and nothing is applied.
    QByteArray longValue = "FormTop1.6.1Pro=" + QByteArray(500 * 1024, '2') + '\n';
    QTest::newRow("a 500 KB value is skipped")
        << longValue + storeText(kStored.mid(1)) << LoadOutcome::FirstRun << QStringList{};
    // Skipping an over-long line does not lose the lines that follow it.
    QTest::newRow("a 500 KB line before the values")
        << QByteArray(500 * 1024, 'z') + '\n' + storeText(kStored) << LoadOutcome::Complete << kApplied;

    // A value hidden in a long line, where a reader taking the line in 8 KB
    // pieces would see a line of its own.
    QByteArray forged(20 * 1024, 'x');
    // The forged pairs sit at offsets 8192 and 16384, where 8 KB pieces would begin. Because the
    // whole line is skipped and withoutLeft drops the real left, the load stops after "top 29";
    // applying left=5000 would have let it go on.
    forged.replace(8192, 21, "FormLeft1.6.1Pro=5000");
    forged.replace(16384, 21, "FormLeft1.6.1Pro=5000");
    auto withoutLeft = kStored;
    withoutLeft.removeAt(1);
    QTest::newRow("a 20 KB line hiding a value cannot set it")
        << forged + '\n' + storeText(withoutLeft) << LoadOutcome::FirstRun << QStringList{"top 29"};

    // The longest line read is 8 KB long, line end not counted.
    const QByteArray nameValue = "PhonSvoiName1.6.1Pro=";
    // Builds a name line exactly lineBytes long before its line end: the 21-byte prefix plus
    // padding of 'n'. For 8192 that is 8171 'n'. The store with flag 1 follows it, and the name
    // line coming first in the file does not matter, because values are looked up by name.
    auto withName = [&](qsizetype lineBytes, const char *lineEnd) {
        auto values = replaced("PhonSvoi1.6.1Pro", "1");
        QByteArray text = storeText(values);
        return QByteArray(nameValue + QByteArray(lineBytes - nameValue.size(), 'n') + lineEnd) + text;
    };
    QStringList longName = kApplied;
    longName[3] = "custom 1";
    longName.insert(4, "picture " + QString(8192 - nameValue.size(), u'n'));
    // Line ends are not counted, so the same 8192 bytes followed by CR LF still fit.
    QTest::newRow("a line of exactly the limit is read") << withName(8192, "\n") << LoadOutcome::Complete << longName;
    QTest::newRow("a line of exactly the limit is read, CR LF")
        << withName(8192, "\r\n") << LoadOutcome::Complete << longName;
    // At 8193 bytes the name line is dropped, so the flag has no name and the load stops after
    // "custom 1".
    QTest::newRow("a line one byte over the limit is skipped")
        << withName(8193, "\n") << LoadOutcome::FirstRun << kApplied.mid(0, 3) + QStringList{"custom 1"};

    // Thirteen values need a few hundred bytes: a file over a megabyte is no store.
    const QByteArray values = storeText(kStored);
    // The padding makes values + padding + newline exactly 1024 * 1024 bytes; the padding line is
    // over the line limit and is skipped, while the values are read.
    const QByteArray padding(1024 * 1024 - values.size() - 1, '#');
    QTest::newRow("a file of exactly a megabyte") << values + padding + '\n' << LoadOutcome::Complete << kApplied;
    // One more '#' puts the file one byte past a megabyte, so none of it is read, not even the
    // valid values at its start.
    QTest::newRow("a file one byte over a megabyte") << values + padding + "#\n"
                                                     << LoadOutcome::FirstRun << QStringList{};
    QByteArray garbage(64 * 1024, '\0');
    // A fixed seed makes the garbage the same bytes on every run, so a failing row can be
    // repeated.
    QRandomGenerator generator(20261210);
    for (char &c : garbage)
        c = char(generator.bounded(256));
    QTest::newRow("binary garbage") << garbage << LoadOutcome::FirstRun << QStringList{};
    // The newline ends the garbage's last line, so the values after it start their own lines;
    // garbage after them changes nothing already read.
    QTest::newRow("binary garbage around the values")
        << garbage + '\n' + storeText(kStored) + garbage << LoadOutcome::Complete << kApplied;
}

void TestSettings::load()
{
    QFETCH(QByteArray, file);
    QFETCH(store::LoadOutcome, outcome);
    QFETCH(QStringList, calls);

    // With "absent" nothing is written, so the fresh folder holds no store file.
    if (file != "absent")
        writeAll(m_path, file);
    Recorder recorder;
    QCOMPARE(loadFile(m_path, recorder), outcome);
    QCOMPARE(recorder.calls, calls);
}

void TestSettings::loadStopsAtEachMissingValue_data()
{
    // One row per stored name, named after it; k is the index of the value left out.
    QTest::addColumn<int>("missing");
    for (int k = 0; k < kStored.size(); ++k)
        QTest::newRow(qPrintable(kStored[k].first)) << k;
}

// Everything before the missing value is applied, nothing after it.
void TestSettings::loadStopsAtEachMissingValue()
{
    QFETCH(int, missing);
    auto values = kStored;
    values.removeAt(missing);
    writeAll(m_path, storeText(values));
    Recorder recorder;
    QCOMPARE(loadFile(m_path, recorder), store::LoadOutcome::FirstRun);
    // The picture is applied before the stretch value is read.
    const int applied = kStored[missing].first == QLatin1String("Strech1.6.1Pro") ? 12 : missing;
    QCOMPARE(recorder.calls, kApplied.mid(0, applied));
}

// clang-format off
void TestSettings::saveWritesEveryValue_data()
{
    // Both rows set a picture name; only with flag 1 does the name line appear, so with flag 0 the
    // name is not written.
    QTest::addColumn<int>("custom");
    QTest::addColumn<QStringList>("lines");
    const QStringList common = {
        "Form1.Heigh1.6.1Pro=309", "FormGlMen1.6.1Pro=0", "FormLeft1.6.1Pro=1300", "FormOb1.6.1Pro=0",
        "FormPer1.6.1Pro=0",       "FormPlo1.6.1Pro=0",   "FormRaz1.6.1Pro=0",     "FormReZad1.6.1Pro=1",
        "FormTop1.6.1Pro=-4",      "Strech1.6.1Pro=2",    "TrackPosition1.6.1Pro=12",
    };
    // Stretch off is written as 2, the value the load turns into "stretch 0".
    QTest::newRow("built-in picture: twelve values") << 0 << (QStringList(common) << "PhonSvoi1.6.1Pro=0");
    // The name is written raw after the first '=', so its space and '=' need no escape.
    QTest::newRow("own picture: thirteen values")
        << 1 << (QStringList(common) << "PhonSvoi1.6.1Pro=1" << "PhonSvoiName1.6.1Pro=/tmp/a b=c.jpg");
}
// clang-format on

void TestSettings::saveWritesEveryValue()
{
    QFETCH(int, custom);
    QFETCH(QStringList, lines);
    store::SettingsSnapshot snapshot = sampleSnapshot();
    snapshot.customBackground = custom;
    snapshot.pictureFileName = QStringLiteral("/tmp/a b=c.jpg");
    QVERIFY(store::saveSettings(m_path, snapshot).ok());
    // Lines are sorted on both sides, so the order in which the save writes them is not checked.
    QStringList written = QString::fromUtf8(readAll(m_path)).split(u'\n', Qt::SkipEmptyParts);
    written.sort();
    lines.sort();
    QCOMPARE(written, lines);
    // Nothing but the file is left in the folder.
    QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"kalkort.conf"});
}

void TestSettings::saveThenLoadRoundTrip()
{
    store::SettingsSnapshot snapshot = sampleSnapshot();
    snapshot.customBackground = 1;
    // The name holds a newline, backslashes and an '=', all of which must survive escaping on save
    // and unescaping on load.
    snapshot.pictureFileName = QStringLiteral("/tmp/строка\nвторая\\C:\\path=1.jpg");
    QVERIFY(store::saveSettings(m_path, snapshot).ok());
    Recorder recorder;
    QCOMPARE(loadFile(m_path, recorder), store::LoadOutcome::Complete);
    QCOMPARE(recorder.calls, (QStringList{"top -4", "left 1300", "track 12", "custom 1",
                                          "picture " + snapshot.pictureFileName, "group 0 0", "group 1 0", "group 2 0",
                                          "group 3 1", "group 4 0", "group 5 0", "height 309", "apply", "stretch 0"}));
}

void TestSettings::staleFileNameIsKept()
{
    // The name line comes before the flag here, and sampleSnapshot has no picture name.
    writeAll(m_path, "PhonSvoiName1.6.1Pro=/old/picture.bmp\nPhonSvoi1.6.1Pro=1\n");
    // A save with flag 0 writes no name line, yet the old name must stay in the file while the
    // flag is rewritten to 0.
    QVERIFY(store::saveSettings(m_path, sampleSnapshot()).ok());
    const QByteArray text = readAll(m_path);
    QVERIFY(text.contains("PhonSvoiName1.6.1Pro=/old/picture.bmp\n"));
    QVERIFY(text.contains("PhonSvoi1.6.1Pro=0\n"));
}

void TestSettings::failedSaveKeepsTheOldFile_data()
{
    // Each row passes options to the tool and gives the errno whose text the message must carry;
    // the first expects EFBIG from a 120-byte size limit combined with a 2000-long name.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("reason");  // the error number the message gives
    QTest::newRow("full disk") << QStringList{"--file-size-limit", "120", "--name-length", "2000"} << EFBIG;
    QTest::newRow("read-only folder") << QStringList{"--read-only"} << EACCES;
}

void TestSettings::failedSaveKeepsTheOldFile()
{
    QFETCH(QStringList, options);
    QFETCH(int, reason);
    writeAll(m_path, storeText(kStored));
    const QByteArray before = readAll(m_path);
    const QString folder = QFileInfo(m_path).absolutePath();
    ::chmod(QFile::encodeName(m_dir->path()).constData(), 0755);

    // The read-only row passes no folder option to the tool. Root passes permission checks, so as
    // root the tool is asked to run as nobody, for whom a root-owned 0755 folder and a 0644 file
    // are not writable.
    if (options.contains("--read-only")) {
        options.clear();
        if (::geteuid() == 0)
            options << "--as-nobody";  // root writes anywhere; nobody does not
        else
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        ::chmod(QFile::encodeName(m_path).constData(), 0644);
    }
    QProcess saver;
    // "once" asks for a single save; the 10 s limit bounds a hung tool, and a crash fails here.
    QVERIFY(runTool(saver, QStringList{m_path, "once"} + options, 10000));
    QCOMPARE(saver.exitCode(), 3);  // the failure is reported
    // The message names the file and the reason.
    const QString message = QString::fromUtf8(saver.readAllStandardOutput()).trimmed();
    // In the program's own Russian, whatever the system's language.
    QCOMPARE(message,
             store::saveFailureMessage(m_path, reason == EFBIG ? QStringLiteral("превышен допустимый размер файла")
                                                               : QStringLiteral("нет прав на запись")));
    // The failed save must leave the old bytes in place.
    QCOMPARE(readAll(m_path), before);
    // Write permission is given back so leftovers can be removed and the temporary folder deleted
    // afterwards.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Whatever temporary copy the failed save left is removed, after which only the store may
    // remain.
    store::removeLeftovers(m_path);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kalkort.conf"});
}

void TestSettings::killedSavesLeaveAReadableFile()
{
    writeAll(m_path, storeText(kStored));
    // The seed is logged so a failing run can be repeated with the same kill times.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u", seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < 12; ++round) {
        QProcess saver;
        // "loop" makes the tool save again and again, so a kill lands somewhere inside a save.
        saver.start(QStringLiteral(SETTINGS_SAVER), {m_path, "loop"});
        QVERIFY(saver.waitForStarted());
        // bounded(5, 80) excludes its upper end, so the wait is 5 to 79 ms.
        QTest::qWait(int(random.bounded(5, 80)));
        ::kill(pid_t(saver.processId()), SIGKILL);
        QVERIFY(saver.waitForFinished(5000));

        // Copies left by the killed save are removed first; then the store must still load
        // completely, so it was never left half-written.
        store::removeLeftovers(m_path);
        Recorder recorder;
        QCOMPARE(loadFile(m_path, recorder), store::LoadOutcome::Complete);
        QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"kalkort.conf"});
    }
}

void TestSettings::notAStore_data()
{
    QTest::addColumn<QString>("kind");
    // Each kind is built by the test from its name; "other" is the link target for the link kinds.
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("directory") << "directory";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("link to a named pipe") << "pipe link";
    QTest::newRow("link to nothing") << "dangling link";
    QTest::newRow("100 MB of values") << "huge";
}

// Whatever stands under the store's name, a start reads no store (defaults
// and the welcome screen) within a second, and a save writes only to a
// regular file: anything else stays as it was and the failure is told.
void TestSettings::notAStore()
{
    QFETCH(QString, kind);
    const QByteArray path = QFile::encodeName(m_path);
    const QString other = m_dir->filePath(QStringLiteral("other"));
    const QByteArray otherPath = QFile::encodeName(other);
    if (kind == "pipe")
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    if (kind == "directory")
        QVERIFY(QDir().mkpath(m_path));
    if (kind == "pipe link") {
        QCOMPARE(::mkfifo(otherPath.constData(), 0600), 0);
        QVERIFY(QFile::link(other, m_path));
    }
    if (kind == "dangling link")
        QVERIFY(QFile::link(other, m_path));
    // Making a device node needs privileges; the fallback links to a system device this user
    // cannot write, and root that still cannot make one skips the row.
    if (kind == "device") {
        // A node of its own where one can be made: a save that wrote through
        // the link would replace this node, not one of the system's.
        if (::mknod(otherPath.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0)
            QVERIFY(QFile::link(other, m_path));
        else if (::geteuid() != 0)
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));  // out of reach of this user
        else
            QSKIP("no device node can be made here");
    }
    if (kind == "huge") {
        // Distinct short lines, the whole store at the end.
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray chunk;
        qint64 written = 0;
        // Lines ValueN=7N are gathered into chunks just over a megabyte and written until about
        // 100 MB; the full store is appended at the end, so only the size rule makes it
        // unreadable.
        for (int line = 0; written + chunk.size() < 100 * 1024 * 1024; ++line) {
            chunk += "Value" + QByteArray::number(line) + "=" + QByteArray::number(line * 7) + '\n';
            if (chunk.size() > 1024 * 1024) {
                QCOMPARE(file.write(chunk), chunk.size());
                written += chunk.size();
                chunk.clear();
            }
        }
        chunk += storeText(kStored);
        QCOMPARE(file.write(chunk), chunk.size());
    }
    struct stat before {
    };
    // lstat describes the link itself rather than its target, so the comparison afterwards shows
    // whether the link or node was replaced.
    QCOMPARE(::lstat(path.constData(), &before), 0);

    QElapsedTimer timer;
    timer.start();
    QProcess reader;
    // A pipe with no writer or a 100 MB file must not hold the read up: it has to end within a
    // second, and the 5 s limit kills a hung tool.
    QVERIFY2(runTool(reader, {m_path, "read"}, 5000), "the read ended");
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    // The output is what the test expects from the tool for a read that found no store.
    QCOMPARE(reader.readAllStandardOutput().trimmed(), QByteArray("first-run 0"));

    timer.restart();
    QProcess saver;
    QVERIFY2(runTool(saver, {m_path, "once"}, 5000), "the save ended");
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    if (kind == "huge") {
        // A regular file: replaced by a store of the values written.
        QCOMPARE(saver.exitCode(), 0);
        // The new store is small: the 100 MB of lines are gone, not kept.
        QVERIFY(QFileInfo(m_path).size() < 1000);
        Recorder recorder;
        QCOMPARE(loadFile(m_path, recorder), store::LoadOutcome::Complete);
        // The first call shows the tool's own top of 100 rather than the 29 at the end of the huge
        // file.
        QCOMPARE(recorder.calls.first(), QStringLiteral("top 100"));
        return;
    }
    // Every kind but the huge file refuses the save with exit code 3 and the not-a-regular-file
    // reason.
    QCOMPARE(saver.exitCode(), 3);
    const QString message = QString::fromUtf8(saver.readAllStandardOutput()).trimmed();
    QCOMPARE(message, store::saveFailureMessage(m_path, QStringLiteral("это не обычный файл")));
    struct stat after {
    };
    QCOMPARE(::lstat(path.constData(), &after), 0);
    // The same type and inode show that the entry was neither replaced nor removed.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    struct stat target {
    };
    if (kind == "device") {
        // stat follows the link, so this checks that the target is still a character device.
        QCOMPARE(::stat(path.constData(), &target), 0);
        QVERIFY(S_ISCHR(target.st_mode));
    }
    if (kind == "pipe link") {
        QCOMPARE(::stat(path.constData(), &target), 0);
        QVERIFY(S_ISFIFO(target.st_mode));
    }
    // The save did not create a file through the dangling link.
    if (kind == "dangling link")
        QVERIFY(!QFileInfo::exists(other));
    const QStringList left = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY2(left.size() <= 2, qPrintable(left.join(u' ')));  // the folder, and "other" when made
}

void TestSettings::leftoversOfThisProgramOnly()
{
    const QString folder = QFileInfo(m_path).absolutePath();
    writeAll(m_path, storeText(kStored));
    // The user's own files beside the store, named as people do.
    const QStringList own = {"kalkort.conf.backup", "kalkort.conf.old123",         "kalkort.conf~",
                             "kalkort.conf.AbC123", ".kalkort.conf~saving-backup", ".kalkort.conf~saving-12-copy"};
    for (const QString &name : own)
        writeAll(folder + u'/' + name, name.toUtf8() + "=mine\n");

    // A copy left by a save that was killed: its process has ended.
    QProcess ended;
    // Started without arguments only to get the id of a process that has then ended; a copy
    // carrying that id stands for a save that was killed.
    ended.start(QStringLiteral(SETTINGS_SAVER), QStringList{});
    QVERIFY(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    const QString killed = QStringLiteral(".kalkort.conf~saving-%1-Ab12Cd").arg(endedPid);
    // A copy a running save is writing (this process stands for it).
    const QString running = QStringLiteral(".kalkort.conf~saving-%1-Zz99Yy").arg(::getpid());
    writeAll(folder + u'/' + killed, "unfinished");
    writeAll(folder + u'/' + running, "being written");

    // Only the copy of the ended process may go: the expected list is the user's files, the store
    // and the running copy.
    store::removeLeftovers(m_path);
    QStringList expected = own;
    expected << "kalkort.conf" << running;
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);

    // A save neither removes the running copy nor leaves a copy of its own.
    QVERIFY(store::saveSettings(m_path, sampleSnapshot()).ok());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    // Contents are checked too, so the user's files were neither rewritten nor truncated.
    for (const QString &name : own)
        QCOMPARE(readAll(folder + u'/' + name), name.toUtf8() + "=mine\n");
}

// Lines that end in a carriage return alone (an old Mac file) are lines.
void TestSettings::oldMacLineEnds()
{
    QByteArray text = storeText(kStored);
    // Every newline becomes a lone CR, so no '\n' remains in the file.
    writeAll(m_path, QByteArray(text).replace('\n', '\r'));
    Recorder recorder;
    QCOMPARE(loadFile(m_path, recorder), store::LoadOutcome::Complete);
    QCOMPARE(recorder.calls, kApplied);

    // Mixed line ends, as an editor may leave them.
    const qsizetype half = text.indexOf("FormPer1.6.1Pro");
    // CR ends before FormPer and CR LF from there on; both parts must split into the same lines.
    writeAll(m_path, text.left(half).replace('\n', '\r') + text.mid(half).replace("\n", "\r\n"));
    Recorder mixed;
    QCOMPARE(loadFile(m_path, mixed), store::LoadOutcome::Complete);
    QCOMPARE(mixed.calls, kApplied);
}

// Any Linux file name goes to the file and back byte for byte: bytes that
// are not UTF-8 as "\xHH".
void TestSettings::namesRoundTripByteForByte()
{
    // The bytes \xff, \xfe, \xe9, \x80 and a \xd0 followed by '.' are not valid UTF-8, and a
    // backslash and a newline are included. encodeName must restore them exactly, while
    // displayName shows each bad byte as one U+FFFD, five in all.
    const QByteArray raw("/home/user/\xff\xfe/caf\xe9 \x80\\b\nc\xd0.jpg");
    const QString name = files::decodeName(raw);
    QCOMPARE(files::encodeName(name), raw);
    QCOMPARE(files::displayName(name), QStringLiteral("/home/user/\uFFFD\uFFFD/caf\uFFFD \uFFFD\\b\nc\uFFFD.jpg"));

    store::SettingsSnapshot snapshot = sampleSnapshot();
    snapshot.customBackground = 1;
    snapshot.pictureFileName = name;
    QVERIFY(store::saveSettings(m_path, snapshot).ok());
    const QByteArray text = readAll(m_path);
    // Each bad byte is written as uppercase \xHH, the backslash doubled and the newline as \n, so
    // the name stays on one line.
    QVERIFY2(text.contains("\nPhonSvoiName1.6.1Pro=/home/user/\\xFF\\xFE/caf\\xE9 \\x80\\\\b\\nc\\xD0.jpg\n"),
             text.constData());
    QVERIFY(QString::fromUtf8(text).toUtf8() == text);  // the file is UTF-8 text

    Recorder recorder;
    QCOMPARE(loadFile(m_path, recorder), store::LoadOutcome::Complete);
    // Index 4 is the picture call; mid(8) strips the 8 characters of "picture ", leaving the name.
    QCOMPARE(recorder.calls.value(4), QStringLiteral("picture ") + name);
    QCOMPARE(files::encodeName(recorder.calls.value(4).mid(8)), raw);

    // Saved again: the same bytes.
    QVERIFY(store::saveSettings(m_path, snapshot).ok());
    // Escaping is stable: saving the same snapshot again yields identical bytes.
    QCOMPARE(readAll(m_path), text);
}

// The escapes a file written before "\xHH" existed holds read as they did.
void TestSettings::filesWrittenBeforeReadTheSame()
{
    // In the file, \n is a newline and a doubled backslash is one backslash, so the text following
    // such a pair, as in the \x41 and \xFF here, stays as it stands rather than becoming a byte.
    // Names are unescaped too, and \r becomes a carriage return.
    writeAll(m_path, "PhonSvoiName1.6.1Pro=/home/user/строка\\nвторая\\\\C:\\\\path=1.jpg\\\\x41\\\\xFF\\\\\n"
                     "Other\\\\Name=a\\rb\n");
    const store::StoredValues values = store::readStore(m_path);
    QCOMPARE(values.value(QStringLiteral("PhonSvoiName1.6.1Pro")),
             QStringLiteral("/home/user/строка\nвторая\\C:\\path=1.jpg\\x41\\xFF\\"));
    QCOMPARE(values.value(QStringLiteral("Other\\Name")), QStringLiteral("a\rb"));
    QCOMPARE(values.size(), 2);
}

// A store file that is there but cannot be read is told apart from a
// missing one and from something that is no store at all.
void TestSettings::unreadableStore()
{
    writeAll(m_path, storeText(kStored));
    const QByteArray path = QFile::encodeName(m_path);
    ::chmod(QFile::encodeName(m_dir->path()).constData(), 0755);
    ::chmod(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(), 0755);
    // With mode 0 on the file and 0755 on the folders, a user other than the owner can reach the
    // file but not read it.
    QCOMPARE(::chmod(path.constData(), 0), 0);
    store::StoreFile file;
    {
        // Only the read inside this block runs while the AsNobody object lives.
        const support::AsNobody other;
        file = store::readStoreFile(m_path);
    }
    QCOMPARE(int(file.state), int(store::StoreFile::State::Unreadable));
    QCOMPARE(file.reason, QStringLiteral("нет прав на чтение"));
    QVERIFY(file.values.isEmpty());
    // The message says defaults are in use and that the file will not be overwritten.
    QCOMPARE(store::readFailureMessage(m_path, file.reason),
             QStringLiteral("Не удалось прочитать настройки из файла «%1»: нет прав на чтение. Программа работает с "
                            "настройками по умолчанию и не будет перезаписывать этот файл.")
                 .arg(m_path));

    // The same path then gives the other three states: readable, removed, and replaced by a
    // directory.
    QCOMPARE(::chmod(path.constData(), 0644), 0);
    file = store::readStoreFile(m_path);
    QCOMPARE(int(file.state), int(store::StoreFile::State::Read));
    QCOMPARE(file.values.size(), kStored.size());
    QVERIFY(QFile::remove(m_path));
    QCOMPARE(int(store::readStoreFile(m_path).state), int(store::StoreFile::State::Missing));
    QVERIFY(QDir().mkpath(m_path));
    QCOMPARE(int(store::readStoreFile(m_path).state), int(store::StoreFile::State::NotAStore));
}

// A name fits when its line is at most kMaxLineBytes long, escapes counted.
void TestSettings::pictureNameFits()
{
    // sizeof counts the terminating NUL, hence the + 1, so room is the limit minus the 21-byte
    // prefix; a limit of 8192 would give 8171.
    const qsizetype room = store::kMaxLineBytes - qsizetype(sizeof "PhonSvoiName1.6.1Pro=") + 1;
    QVERIFY(store::pictureNameFits(QString(room, u'n')));
    QVERIFY(!store::pictureNameFits(QString(room + 1, u'n')));
    // A backslash is written as two bytes, so half as many fit; with 8171 bytes of room, 4085 fit
    // (8170 bytes) and 4086 do not (8172).
    QVERIFY(store::pictureNameFits(QString(room / 2, u'\\')));
    QVERIFY(!store::pictureNameFits(QString(room / 2 + 1, u'\\')));
    // Each bad byte is written as four bytes (\xHH), so a quarter as many fit: 2042 take 8168
    // bytes and 2043 take 8172.
    QVERIFY(store::pictureNameFits(files::decodeName(QByteArray(room / 4, '\xff'))));
    QVERIFY(!store::pictureNameFits(files::decodeName(QByteArray(room / 4 + 1, '\xff'))));
    QVERIFY(store::pictureNameTooLongMessage(QStringLiteral("/a.jpg")).contains(QStringLiteral("«/a.jpg»")));
}

void TestSettings::placement_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("position");

    const QRect screen(0, 0, 1024, 738);
    // Centre rounds (1024 - 221) / 2 = 401.5 up to 402; the window is always placed at the area's
    // top, y = 0.
    QTest::newRow("centre rounds the half up") << int(placement::Choice::Centre) << screen << 221 << QPoint(402, 0);
    QTest::newRow("centre without a half") << int(placement::Choice::Centre) << screen << 222 << QPoint(401, 0);
    // Top right puts the right edge on the area's edge: 1024 - 221 = 803.
    QTest::newRow("top right") << int(placement::Choice::TopRight) << screen << 221 << QPoint(803, 0);
    QTest::newRow("top left") << int(placement::Choice::TopLeft) << screen << 221 << QPoint(0, 0);
    const QRect right(1280, 0, 1920, 1050);
    // 1280 + 1920 - 221 = 2979.
    QTest::newRow("top right of a second screen")
        << int(placement::Choice::TopRight) << right << 221 << QPoint(2979, 0);
    // Centre halves the distance from x = 0 to the area's right edge rather than to its left edge:
    // (1280 + 1920 - 221) / 2 = 1489.5, rounded up to 1490.
    QTest::newRow("centre of a second screen uses its right edge")
        << int(placement::Choice::Centre) << right << 221 << QPoint(1490, 0);
}

void TestSettings::placement()
{
    QFETCH(int, choice);
    QFETCH(QRect, workArea);
    QFETCH(int, width);
    QFETCH(QPoint, position);
    QCOMPARE(placement::place(placement::Choice(choice), workArea, width), position);
}

void TestSettings::reachable_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("titleBar");
    QTest::addColumn<bool>("reachable");

    // One screen 1280 x 1000 and a second one right of it, 800 x 600.
    QTest::newRow("inside") << QPoint(399, 29) << 217 << 20 << true;
    QTest::newRow("top-left corner") << QPoint(0, 0) << 217 << 20 << true;
    // 1063 + 217 = 1280 exactly meets the right edge; one pixel more is over.
    QTest::newRow("touching the right edge") << QPoint(1063, 0) << 217 << 20 << true;
    QTest::newRow("one pixel over the right edge") << QPoint(1064, 0) << 217 << 20 << false;
    QTest::newRow("one pixel over the left edge") << QPoint(-1, 100) << 217 << 20 << false;
    QTest::newRow("title bar one pixel above the top") << QPoint(399, -1) << 217 << 20 << false;
    // 980 + 20 = 1000 ends the title bar on the bottom edge.
    QTest::newRow("title bar touching the bottom") << QPoint(399, 980) << 217 << 20 << true;
    QTest::newRow("title bar one pixel below the bottom") << QPoint(399, 981) << 217 << 20 << false;
    QTest::newRow("only 10 x 20 pixels on the screen") << QPoint(1270, 500) << 217 << 20 << false;
    QTest::newRow("far right of every screen") << QPoint(5000, 29) << 217 << 20 << false;
    QTest::newRow("above every screen") << QPoint(399, -900) << 217 << 20 << false;
    QTest::newRow("whole on the second screen") << QPoint(1500, 100) << 217 << 20 << true;
    // The window spans 1200 to 1417, across the border of two touching screens; lying within
    // neither one alone, it is refused.
    QTest::newRow("across both screens") << QPoint(1200, 100) << 217 << 20 << false;
    // With no title bar the window's top row is what must be on screen: row 999 is, row 1000 is
    // not.
    QTest::newRow("no frame: the top row counts") << QPoint(399, 999) << 215 << 0 << true;
    QTest::newRow("no frame, below the bottom") << QPoint(399, 1000) << 215 << 0 << false;
    // Extreme values make sums such as x + width overflow an int; each such row must be refused.
    QTest::newRow("largest left, smallest top") << QPoint(INT_MAX, INT_MIN) << 217 << 20 << false;
    QTest::newRow("smallest left, largest top") << QPoint(INT_MIN, INT_MAX) << 217 << 20 << false;
    QTest::newRow("largest both") << QPoint(INT_MAX, INT_MAX) << INT_MAX << INT_MAX << false;
    QTest::newRow("right edge past the largest integer") << QPoint(INT_MAX - 100, 10) << 217 << 20 << false;
    QTest::newRow("title bar past the largest integer") << QPoint(10, INT_MAX - 5) << 217 << 20 << false;
    QTest::newRow("largest width") << QPoint(0, 0) << INT_MAX << 20 << false;
    QTest::newRow("largest title bar") << QPoint(0, 0) << 217 << INT_MAX << false;
}

void TestSettings::reachable()
{
    QFETCH(QPoint, place);
    QFETCH(int, width);
    QFETCH(int, titleBar);
    QFETCH(bool, reachable);
    const QList<QRect> areas = {QRect(0, 0, 1280, 1000), QRect(1280, 0, 800, 600)};
    QCOMPARE(placement::titleBarReachable(place.x(), place.y(), width, titleBar, areas), reachable);
    // A position that is not reachable is replaced by kDesigned; a reachable one is kept
    // unchanged.
    QCOMPARE(placement::reachablePosition(place.x(), place.y(), width, titleBar, areas),
             reachable ? place : placement::kDesigned);
}

void TestSettings::reachableHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("kept");
    // The height is kept within 176 (the minimum passed in) and 1000, the tallest of the two
    // areas.
    QTest::newRow("within") << 660 << 660;
    QTest::newRow("taller than the tallest screen") << 5000 << 1000;
    QTest::newRow("the largest height") << INT_MAX << 1000;
    QTest::newRow("below the minimum") << 100 << 176;
    QTest::newRow("negative") << -50 << 176;
    QTest::newRow("the smallest height") << INT_MIN << 176;
}

void TestSettings::reachableHeight()
{
    QFETCH(int, height);
    QFETCH(int, kept);
    const QList<QRect> areas = {QRect(0, 0, 1280, 1000), QRect(1280, 0, 800, 600)};
    QCOMPARE(placement::reachableHeight(height, 176, areas), kept);
}

// Runs the tests without creating a GUI application; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
