/*
 * Finds the desktop calculator. It walks the application folders' desktop entries in id order,
 * reads each with parseDesktopEntry, and keeps the first visible Application entry in the
 * Calculator category whose TryExec and Exec programs resolve; splitExec turns that Exec into a
 * program and arguments. If no entry qualifies, the commonCalculators names are tried on the PATH
 * folders. resolveProgram searches the folders in order for a bare name and accepts a name with a
 * slash only as an absolute executable path. startCalculator runs the found Command detached and
 * reports either kind of failure through the tell callback.
 */
#include "calculator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

namespace reference {

namespace {

// The escapes of a desktop entry value: \s \n \t \r \\; in a list, "\;"
// keeps a semicolon inside an element.
QString unescapeValue(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash as the very last character has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case u's':
            out.append(u' ');
            break;
        case u'n':
            out.append(u'\n');
            break;
        case u't':
            out.append(u'\t');
            break;
        case u'r':
            out.append(u'\r');
            break;
        case u'\\':
            out.append(u'\\');
            break;
        // An unknown escape keeps both characters, so "\q" stays "\q" rather than losing the
        // backslash.
        default:
            out.append(u'\\').append(next);
            break;
        }
    }
    return out;
}

QStringList splitList(QStringView value)
{
    QStringList items;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // The "\;" escape is turned into a plain ';' here, before unescapeValue runs, so the
        // separator test below never sees it: "A\;B;C" gives "A;B" and "C".
        if (value[i] == u'\\' && i + 1 < value.size() && value[i + 1] == u';') {
            current.append(u';');
            ++i;
        } else if (value[i] == u';') {
            items.append(unescapeValue(current));
            current.clear();
        } else {
            current.append(value[i]);
        }
    }
    // A trailing ';' leaves current empty, so "A;B;" gives two items; empty items in the middle
    // are kept, so "A;;B" gives three.
    if (!current.isEmpty())
        items.append(unescapeValue(current));
    return items;
}

// A program named without a slash is looked for in the folders; one with a
// slash must be an absolute path. Either way it must be an executable file.
QString resolveProgram(const QString &program, const QStringList &pathFolders)
{
    const auto runnable = [](const QString &path) {
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    };
    // A name with a slash is never searched for in the folders: "bin/calc" is rejected, and
    // "/usr/bin/calc" is accepted only if it is an executable file.
    if (program.contains(u'/'))
        return QDir::isAbsolutePath(program) && runnable(program) ? program : QString();
    for (const QString &folder : pathFolders) {
        const QString path = QDir(folder).filePath(program);
        // The first folder holding an executable file of that name wins, so folder order decides
        // between two programs with the same name.
        if (runnable(path))
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    }
    return {};
}

// The desktop entry files of one folder and its subfolders, by desktop id
// (the relative path with '/' as '-'), in id order.
QList<std::pair<QString, QString>> entriesIn(const QString &folder)
{
    QList<std::pair<QString, QString>> entries;
    const QDir root(folder);
    // Unreadable files are left out here, so they never claim an id.
    QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A file at kde/calc.desktop below the folder gets the id "kde-calc.desktop".
        entries.append({root.relativeFilePath(path).replace(u'/', u'-'), path});
    }
    // Sorting the pairs orders them by id, so the choice does not depend on the order in which the
    // file system lists the files.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::optional<Command> commandOf(const QString &entryPath, const QStringList &pathFolders)
{
    QFile file(entryPath);
    // A desktop entry is a few kilobytes; a larger file is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return std::nullopt;
    const DesktopEntry entry = parseDesktopEntry(QString::fromUtf8(file.readAll()));
    // All three are required: the type must be exactly "Application", Hidden must not be "true",
    // and "Calculator" must be one of the listed categories.
    if (entry.type != u"Application" || entry.hidden || !entry.categories.contains(QStringLiteral("Calculator")))
        return std::nullopt;
    // An empty TryExec imposes no check; a TryExec that does not resolve to a runnable program
    // rules the whole entry out.
    if (!entry.tryExec.isEmpty() && resolveProgram(entry.tryExec, pathFolders).isEmpty())
        return std::nullopt;
    std::optional<QStringList> words = splitExec(entry.exec, entry.name, entryPath);
    if (!words)
        return std::nullopt;
    // takeFirst is sound because splitExec never returns an empty list; the words after the first
    // become the arguments unchanged.
    const QString program = resolveProgram(words->takeFirst(), pathFolders);
    if (program.isEmpty())
        return std::nullopt;
    return Command{program, *words};
}

}  // namespace

DesktopEntry parseDesktopEntry(const QString &text)
{
    DesktopEntry entry;
    // Keys are read only inside [Desktop Entry]. Any other group header switches reading off until
    // that header appears again.
    bool inMainGroup = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        // Only the first '=' splits the line, so "Exec=env A=1 calc" has key "Exec" and value "env
        // A=1 calc". Localized keys such as "Name[ru]" match none of the names below and are
        // skipped; a key that is repeated keeps its last value.
        const qsizetype eq = line.indexOf(u'=');
        if (!inMainGroup || eq < 0)
            continue;
        const QStringView key = line.left(eq).trimmed();
        const QStringView value = line.mid(eq + 1).trimmed();
        if (key == u"Type")
            entry.type = unescapeValue(value);
        else if (key == u"Exec")
            entry.exec = unescapeValue(value);
        else if (key == u"TryExec")
            entry.tryExec = unescapeValue(value);
        else if (key == u"Name")
            entry.name = unescapeValue(value);
        else if (key == u"Categories")
            entry.categories = splitList(value);
        else if (key == u"Hidden")
            entry.hidden = value == u"true";
    }
    return entry;
}

std::optional<QStringList> splitExec(const QString &exec, const QString &name, const QString &entryPath)
{
    // Words: blanks separate them; inside double quotes \" \` \$ \\ stand
    // for the character itself.
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec[i + 1])) {
                word.append(exec[++i]);
            } else {
                word.append(c);
            }
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else if (c == u'"') {
            // An opening quote starts a word by itself, so "" standing alone yields an empty word.
            quoted = true;
            inWord = true;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    // A quote left open makes the whole Exec value unusable.
    if (quoted)
        return std::nullopt;
    if (inWord)
        words.append(word);

    // Field codes: a word that is only a file or URL code is dropped; %c is
    // the name, %k the entry's file, %% a percent sign, the others nothing.
    QStringList arguments;
    for (const QString &w : std::as_const(words)) {
        static const QStringList dropped = {QStringLiteral("%f"), QStringLiteral("%F"), QStringLiteral("%u"),
                                            QStringLiteral("%U"), QStringLiteral("%i"), QStringLiteral("%d"),
                                            QStringLiteral("%D"), QStringLiteral("%n"), QStringLiteral("%N")};
        // Only whole words are dropped: "--file=%f" is kept and becomes "--file=" below. For
        // example, Exec "my calc" --name=%c %U gives the words "my calc" and "--name=" followed by
        // the entry's name.
        if (dropped.contains(w))
            continue;
        QString out;
        for (qsizetype i = 0; i < w.size(); ++i) {
            // A '%' that ends a word is kept as it is; an unknown code such as %x adds nothing.
            if (w[i] != u'%' || i + 1 == w.size()) {
                out.append(w[i]);
                continue;
            }
            const QChar code = w[++i];
            if (code == u'%')
                out.append(u'%');
            else if (code == u'c')
                out.append(name);
            else if (code == u'k')
                out.append(entryPath);
        }
        arguments.append(out);
    }
    // An Exec made only of dropped codes, or one whose first word is empty, leaves no program to
    // run.
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return std::nullopt;
    return arguments;
}

const QStringList &commonCalculators()
{
    // These are tried in this order on the PATH, so the first one found wins when several are
    // installed.
    static const QStringList programs = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                         QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
                                         QStringLiteral("qalculate-qt"),     QStringLiteral("qalculate-gtk"),
                                         QStringLiteral("speedcrunch"),      QStringLiteral("xcalc")};
    return programs;
}

std::optional<Command> findCalculator(const QStringList &applicationFolders, const QStringList &pathFolders)
{
    // Ids are recorded before the entry is checked. An id first met in an earlier folder hides
    // every later entry with that id, even when the earlier entry is rejected, so a hidden entry
    // in an earlier folder removes the same calculator from later folders.
    QSet<QString> seen;
    for (const QString &folder : applicationFolders) {
        for (const auto &[id, path] : entriesIn(folder)) {
            if (seen.contains(id))
                continue;
            seen.insert(id);
            if (std::optional<Command> command = commandOf(path, pathFolders))
                return command;
        }
    }
    // The fallback is reached only when no desktop entry in any folder qualified.
    for (const QString &program : commonCalculators()) {
        const QString path = resolveProgram(program, pathFolders);
        if (!path.isEmpty())
            return Command{path, {}};
    }
    return std::nullopt;
}

// The folders come in Qt's order, and findCalculator treats earlier folders as taking precedence.
QStringList applicationFolders() { return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation); }

// Empty parts are dropped, so resolveProgram never receives an empty folder.
QStringList pathFolders() { return qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts); }

bool startCalculator()
{
    // This overload does nothing with the message, so failures go unreported.
    return startCalculator([](const QString &) {});
}

bool startCalculator(const std::function<void(const QString &)> &tell)
{
    const std::optional<Command> command = findCalculator(applicationFolders(), pathFolders());
    if (!command) {
        tell(noCalculatorMessage());
        return false;
    }
    // startDetached runs the program directly with its argument list, through no shell, and does
    // not wait for it to finish.
    if (!QProcess::startDetached(command->program, command->arguments)) {
        tell(calculatorFailedMessage(command->program));
        return false;
    }
    return true;
}

QString noCalculatorMessage()
{
    return QStringLiteral(
        "Калькулятор не найден: установите калькулятор рабочего стола (например, gnome-calculator или kcalc).");
}

QString calculatorFailedMessage(const QString &program)
{
    return QStringLiteral("Не удалось запустить калькулятор «%1».").arg(program);
}

}  // namespace reference
