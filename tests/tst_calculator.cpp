// Finding and starting the desktop's calculator, with fake calculators in
// temporary application folders and a temporary PATH.
#include "calculator.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Creates the file's parent folders, then writes every byte. It returns false if the file cannot
// be opened or the write comes up short. With executable set, it adds the owner's execute bit, so
// the fake can be started as a program.
bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    // The mkpath result is not checked here; a missing folder shows up as the open below failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    if (executable)
        return file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return true;
}

// A fake calculator: writes its arguments, one a line, to "<its path>.ran"
// and then stays running for a while.
QByteArray fakeProgram() { return "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s\\n' \"$@\" > \"$0.ran\"\nexec sleep 3\n"; }

// Builds a minimal desktop entry with a fixed Name. The extra text is appended after the
// Categories line unchanged, so it must bring its own trailing newline, as "TryExec=missing\n"
// does.
QByteArray entry(const QByteArray &exec, const QByteArray &categories, const QByteArray &extra = {})
{
    return "[Desktop Entry]\nType=Application\nName=Счёты\nExec=" + exec + "\nCategories=" + categories + "\n" + extra;
}

// A folder tree for one case: apps1/ and apps2/ for desktop entries, bin/
// for programs.
struct Fixture {
    // The QTemporaryDir deletes itself, and all it holds, when the Fixture goes out of scope, so
    // no case sees another case's files.
    QTemporaryDir root;
    // These three only build paths and create nothing. Each case either calls mkpath on them or
    // lets writeFile create the folders.
    QString apps1() const { return root.filePath(u"apps1"_s); }
    QString apps2() const { return root.filePath(u"apps2"_s); }
    QString bin() const { return root.filePath(u"bin"_s); }
};

// Sets an environment variable for the life of the object.
class ScopedEnv
{
public:
    // Records both the old value and whether the variable was set at all, before overwriting it.
    // This lets the destructor tell a variable that was set but empty from one that was unset.
    ScopedEnv(const char *name, const QString &value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    // Puts back the old value, or unsets a variable that had no value. Objects are destroyed in
    // reverse order, so the environment is restored even when a QVERIFY returns early.
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char *name_;
    QByteArray old_;
    bool had_;
};

using Entries = QList<std::pair<QString, QByteArray>>;  // path under the root, text

}  // namespace

class TestCalculator : public QObject
{
    Q_OBJECT
private slots:
    void splitExec_data();
    void splitExec();
    void parseDesktopEntry();
    void findCalculator_data();
    void findCalculator();
    void startsDetachedWithoutWaiting();
    void startsNothingWhenThereIsNone();
    void tellsWhyNothingStarted_data();
    void tellsWhyNothingStarted();
};

// An empty "words" list means splitExec must refuse the line and return no value.
void TestCalculator::splitExec_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("words");  // empty: refused

    QTest::newRow("a program") << u"calc"_s << QStringList{u"calc"_s};
    // File field codes such as %U and %f are dropped entirely, not replaced by anything.
    QTest::newRow("file codes dropped") << u"calc %U %f"_s << QStringList{u"calc"_s};
    QTest::newRow("blanks between words")
        << u"  calc   --one\t--two "_s << QStringList{u"calc"_s, u"--one"_s, u"--two"_s};
    // Double quotes group a word that contains blanks, and the quotes themselves are removed.
    QTest::newRow("quoted word with blanks")
        << u"\"/opt/my calc/run\" --mode \"a b\""_s << QStringList{u"/opt/my calc/run"_s, u"--mode"_s, u"a b"_s};
    QTest::newRow("escapes inside quotes") << u"calc \"a\\\"b\\\\c\\$d\""_s << QStringList{u"calc"_s, u"a\"b\\c$d"_s};
    // %c becomes the name passed as the second argument, %% becomes a single %, and %k becomes the
    // entry path passed as the third argument.
    QTest::newRow("percent, name and entry")
        << u"calc --title=%c 100%% %k"_s << QStringList{u"calc"_s, u"--title=Счёты"_s, u"100%"_s, u"/e/calc.desktop"_s};
    // The words are never handed to a shell, so ";rm" and "$HOME" reach the program literally.
    QTest::newRow("no shell: ; and $ are plain characters")
        << u"calc ;rm $HOME"_s << QStringList{u"calc"_s, u";rm"_s, u"$HOME"_s};
    // A quote that is never closed makes the whole line refused, not cut short.
    QTest::newRow("unbalanced quote") << u"calc \"--mode"_s << QStringList{};
    // Once %U is dropped no program name is left, and that counts as a refusal.
    QTest::newRow("nothing but a field code") << u"%U"_s << QStringList{};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestCalculator::splitExec()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, words);
    // "Счёты" and "/e/calc.desktop" are what %c and %k expand to in the rows above.
    const std::optional<QStringList> split = reference::splitExec(exec, u"Счёты"_s, u"/e/calc.desktop"_s);
    if (words.isEmpty()) {
        QVERIFY(!split);
        return;
    }
    QVERIFY(split);
    QCOMPARE(*split, words);
}

// The text checks several rules at once. The comment line before the group is skipped, and blanks
// around "=" are trimmed. The localized Name[ru] does not replace Name, and \s in Exec becomes a
// blank. Categories split on ";", where \; is an escaped semicolon and the trailing ";" adds no
// empty item. The Exec and Hidden keys of the later [Desktop Action New] group do not override the
// main group.
void TestCalculator::parseDesktopEntry()
{
    const reference::DesktopEntry parsed = reference::parseDesktopEntry(
        u"# comment\n[Desktop Entry]\nType = Application\nName=Calc\nName[ru]=Калькулятор\n"
        "Exec=calc\\s--x\nCategories=Utility;Calculator;Semi\\;colon;\nHidden=false\n"
        "[Desktop Action New]\nExec=other\nHidden=true\n"_s);
    QCOMPARE(parsed.type, u"Application"_s);
    QCOMPARE(parsed.name, u"Calc"_s);
    QCOMPARE(parsed.exec, u"calc --x"_s);
    QCOMPARE(parsed.categories, (QStringList{u"Utility"_s, u"Calculator"_s, u"Semi;colon"_s}));
    QVERIFY(!parsed.hidden);
}

// Entries are paths under the fixture root, so an entry row can also put a file into bin/. An
// empty "program" means no calculator may be found. When one is found, its expected program is
// that name inside bin/.
void TestCalculator::findCalculator_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("programs");  // executables in bin/
    QTest::addColumn<QString>("program");       // file name in bin/; empty: none found
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("a calculator entry") << Entries{{u"apps1/abacus.desktop"_s,
                                                    entry("abacus %U", "Utility;Calculator;")}}
                                        << QStringList{u"abacus"_s} << u"abacus"_s << QStringList{};
    // gnome-calculator is also executable in bin/, yet the calculator desktop entry is chosen
    // first. Its arguments after the program name are kept.
    QTest::newRow("the entry before the PATH")
        << Entries{{u"apps2/abacus.desktop"_s, entry("abacus --basic", "Calculator")}}
        << QStringList{u"abacus"_s, u"gnome-calculator"_s} << u"abacus"_s << QStringList{u"--basic"_s};
    // Categories must match "Calculator" exactly; "Calculators" does not count. "editor" is not a
    // calculator name, so the PATH search finds nothing either.
    QTest::newRow("an entry of another category")
        << Entries{{u"apps1/editor.desktop"_s, entry("editor", "Utility;TextEditor;Calculators;")}}
        << QStringList{u"editor"_s} << QString() << QStringList{};
    // b.desktop is written first, but a.desktop wins, so the order comes from the entry ids and
    // not from the disk.
    QTest::newRow("first entry in id order") << Entries{{u"apps1/b.desktop"_s, entry("second", "Calculator;")},
                                                        {u"apps1/a.desktop"_s, entry("first", "Calculator;")}}
                                             << QStringList{u"first"_s, u"second"_s} << u"first"_s << QStringList{};
    // The first entry's program is not in bin/, so the search moves on to the next entry instead
    // of failing.
    QTest::newRow("an entry whose program is missing is passed over")
        << Entries{{u"apps1/a.desktop"_s, entry("missing", "Calculator;")},
                   {u"apps1/b.desktop"_s, entry("present", "Calculator;")}}
        << QStringList{u"present"_s} << u"present"_s << QStringList{};
    // A TryExec that names a missing program rejects the entry even though its Exec program
    // exists. "present" is not a calculator name on the PATH, so the result is none.
    QTest::newRow("TryExec missing") << Entries{{u"apps1/a.desktop"_s,
                                                 entry("present", "Calculator;", "TryExec=missing\n")}}
                                     << QStringList{u"present"_s} << QString() << QStringList{};
    // The hidden entry in the earlier folder masks the visible entry with the same id in apps2.
    // The PATH offers no fallback for "abacus", so nothing is found.
    QTest::newRow("a hidden entry hides the same id in a later folder")
        << Entries{{u"apps1/abacus.desktop"_s, entry("abacus", "Calculator;", "Hidden=true\n")},
                   {u"apps2/abacus.desktop"_s, entry("abacus", "Calculator;")}}
        << QStringList{u"abacus"_s} << QString() << QStringList{};
    // apps1 comes before apps2 in the folder list, so its entry wins even though the apps2 file
    // was written first.
    QTest::newRow("an earlier folder wins") << Entries{{u"apps2/abacus.desktop"_s, entry("second", "Calculator;")},
                                                       {u"apps1/abacus.desktop"_s, entry("first", "Calculator;")}}
                                            << QStringList{u"first"_s, u"second"_s} << u"first"_s << QStringList{};
    // Entries in subfolders of an applications folder are found too.
    QTest::newRow("entries in subfolders")
        << Entries{{u"apps1/kde/abacus.desktop"_s, entry("abacus", "Qt;Calculator;")}} << QStringList{u"abacus"_s}
        << u"abacus"_s << QStringList{};
    // Turning the Type into "Link" makes the entry ineligible even with the Calculator category.
    QTest::newRow("not an application") << Entries{{u"apps1/abacus.desktop"_s,
                                                    entry("abacus", "Calculator;").replace("Application", "Link")}}
                                        << QStringList{u"abacus"_s} << QString() << QStringList{};
    // With no entries, the PATH folders are searched by name. kcalc is chosen although xcalc and
    // galculator exist too, so the pick depends on the name and not on the order the files were
    // created.
    QTest::newRow("PATH: the first common calculator")
        << Entries{} << QStringList{u"xcalc"_s, u"kcalc"_s, u"galculator"_s} << u"kcalc"_s << QStringList{};
    // gnome-calculator is written through the entries column, without the execute bit, so it is
    // skipped and xcalc is used.
    QTest::newRow("PATH: a program that is not executable is passed over")
        << Entries{{u"bin/gnome-calculator"_s, "not executable"}} << QStringList{u"xcalc"_s} << u"xcalc"_s
        << QStringList{};
    QTest::newRow("none") << Entries{} << QStringList{} << QString() << QStringList{};
}

void TestCalculator::findCalculator()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, programs);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    Fixture fixture;
    QVERIFY(fixture.root.isValid());
    // All three folders are created up front, so cases with no entries still pass existing, empty
    // folders.
    QVERIFY(QDir().mkpath(fixture.apps1()) && QDir().mkpath(fixture.apps2()) && QDir().mkpath(fixture.bin()));
    for (const auto &[path, text] : entries)
        QVERIFY(writeFile(fixture.root.filePath(path), text));
    for (const QString &name : programs)
        QVERIFY(writeFile(fixture.bin() + u'/' + name, fakeProgram(), true));

    // The applications folders are passed in search order, and bin/ is the only PATH folder.
    const std::optional<reference::Command> found =
        reference::findCalculator({fixture.apps1(), fixture.apps2()}, {fixture.bin()});
    if (program.isEmpty()) {
        // On an unexpected find, the message shows the program that was returned.
        QVERIFY2(!found, found ? qPrintable(found->program) : "");
        return;
    }
    QVERIFY(found);
    // The program is compared as a full path in bin/, so the finder must resolve the name against
    // the PATH folders it was given.
    QCOMPARE(found->program, fixture.bin() + u'/' + program);
    QCOMPARE(found->arguments, arguments);
}

// Checks the whole launch through the environment. startCalculator is given no folders here, so it
// must read XDG_DATA_HOME, XDG_DATA_DIRS and PATH itself.
void TestCalculator::startsDetachedWithoutWaiting()
{
    Fixture fixture;
    // The %U field code must vanish, and the quoted "два слова" must arrive as one argument.
    QVERIFY(writeFile(fixture.root.filePath(u"home/applications/abacus.desktop"_s),
                      entry("abacus --mode \"два слова\" %U", "Utility;Calculator;")));
    QVERIFY(writeFile(fixture.bin() + u"/abacus"_s, fakeProgram(), true));
    // The system applications folder exists but holds nothing, so only the home entry can match.
    QVERIFY(QDir().mkpath(fixture.root.filePath(u"system/applications"_s)));
    const ScopedEnv home("XDG_DATA_HOME", fixture.root.filePath(u"home"_s));
    const ScopedEnv system("XDG_DATA_DIRS", fixture.root.filePath(u"system"_s));
    // The PATH holds only bin/. The fake script sets its own PATH so that it can still find printf
    // and sleep.
    const ScopedEnv path("PATH", fixture.bin());

    QElapsedTimer timer;
    timer.start();
    QVERIFY(reference::startCalculator());
    // The fake runs for three seconds; the launcher does not wait for it.
    QVERIFY(timer.elapsed() < 2000);
    const QString ran = fixture.bin() + u"/abacus.ran"_s;
    // The detached program writes its file some time after the call returns, so this polls until
    // the file has content.
    QTRY_VERIFY(QFileInfo(ran).size() > 0);
    QFile file(ran);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The script prints only "$@", one argument per line, so the program path itself does not
    // appear.
    QCOMPARE(QString::fromUtf8(file.readAll()), u"--mode\nдва слова\n"_s);
}

void TestCalculator::startsNothingWhenThereIsNone()
{
    Fixture fixture;
    QVERIFY(QDir().mkpath(fixture.root.filePath(u"home/applications"_s)));
    QVERIFY(QDir().mkpath(fixture.bin()));
    // An entry of another category and a program that is not a calculator.
    QVERIFY(writeFile(fixture.root.filePath(u"home/applications/editor.desktop"_s), entry("editor", "TextEditor;")));
    QVERIFY(writeFile(fixture.bin() + u"/editor"_s, fakeProgram(), true));
    const ScopedEnv home("XDG_DATA_HOME", fixture.root.filePath(u"home"_s));
    // XDG_DATA_DIRS names a folder that is never created, so only the home folder has entries.
    const ScopedEnv system("XDG_DATA_DIRS", fixture.root.filePath(u"nowhere"_s));
    const ScopedEnv path("PATH", fixture.bin());

    QVERIFY(!reference::startCalculator());
    // Gives a wrongly started program time to write its .ran file before its absence is checked.
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(fixture.bin() + u"/editor.ran"_s));
}

void TestCalculator::tellsWhyNothingStarted_data()
{
    // A non-empty script is installed as bin/kcalc, a name the PATH search accepts.
    QTest::addColumn<QByteArray>("program");  // the calculator's script; empty: none installed
    QTest::addColumn<QString>("told");        // "%1": the calculator's path
    QTest::newRow("none installed") << QByteArray()
                                    << u"Калькулятор не найден: установите калькулятор рабочего стола "
                                       u"(например, gnome-calculator или kcalc)."_s;
    // The script exists and is executable, but its interpreter does not, so the start itself
    // fails.
    QTest::newRow("one that cannot run") << QByteArray("#!/nowhere/interpreter\n")
                                         << u"Не удалось запустить калькулятор «%1»."_s;
    // An empty "told" means the start succeeds and no message may be sent.
    QTest::newRow("one that runs") << fakeProgram() << QString();
}

// What the user is told when "Калькулятор Windows" starts nothing, once.
void TestCalculator::tellsWhyNothingStarted()
{
    QFETCH(QByteArray, program);
    QFETCH(QString, told);
    Fixture fixture;
    QVERIFY(QDir().mkpath(fixture.bin()));
    const QString path = fixture.bin() + u"/kcalc"_s;
    if (!program.isEmpty())
        QVERIFY(writeFile(path, program, true));
    const ScopedEnv home("XDG_DATA_HOME", fixture.root.filePath(u"home"_s));
    const ScopedEnv system("XDG_DATA_DIRS", fixture.root.filePath(u"nowhere"_s));
    const ScopedEnv paths("PATH", fixture.bin());

    QStringList messages;
    // The callback collects every message. The return value must be true exactly when no message
    // is expected.
    QCOMPARE(reference::startCalculator([&messages](const QString &text) { messages << text; }), told.isEmpty());
    // A failed start must report exactly one message. Where the text has %1, it is filled with the
    // full path of bin/kcalc.
    QCOMPARE(messages, told.isEmpty() ? QStringList() : QStringList{told.contains(u"%1") ? told.arg(path) : told});
}

// Runs the tests on a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
