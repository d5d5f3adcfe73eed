// Finding and starting the desktop's calculator: the first installed
// application whose desktop entry lists the category "Calculator", failing
// that the first common calculator program on the PATH. The program is
// started directly, without a shell and without waiting; when there is none,
// the user is told which programs would do. No widgets.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace reference {

struct Command {
    QString program;  // an absolute path
    QStringList arguments;
};

// The fields of a desktop entry's "[Desktop Entry]" group that choosing a
// calculator needs.
struct DesktopEntry {
    QString type;
    QString exec;
    QString tryExec;
    QString name;
    QStringList categories;
    bool hidden = false;
};

// Reads the "[Desktop Entry]" group of a desktop entry file's text.
DesktopEntry parseDesktopEntry(const QString &text);

// Splits an Exec value into program and arguments by the desktop entry
// quoting rules, dropping the field codes (%f, %U, ...) a launch without
// files leaves empty; nullopt when the quoting is broken or nothing is left.
std::optional<QStringList> splitExec(const QString &exec, const QString &name, const QString &entryPath);

// The programs tried on the PATH when no desktop entry names a calculator.
const QStringList &commonCalculators();

// The calculator to start: desktop entries are looked for in
// `applicationFolders` (earlier folders hide entries of the same id in later
// ones) and programs in `pathFolders`; nullopt when there is none.
std::optional<Command> findCalculator(const QStringList &applicationFolders, const QStringList &pathFolders);

// The freedesktop application folders and the PATH of this process.
QStringList applicationFolders();
QStringList pathFolders();

// Starts the calculator found in the folders of this process, detached.
// Returns false when there is none or it could not be started.
bool startCalculator();
// The same, telling `tell` in a sentence for the user why there is no
// calculator when it returns false.
bool startCalculator(const std::function<void(const QString &)> &tell);
// The same, telling it through the showMessage of a screen's context.
template <typename Context>
requires requires(const Context &context, const QString &text) { context.showMessage(text); }
bool startCalculator(const Context &context)
{
    return startCalculator([&context](const QString &text) { context.showMessage(text); });
}

// What the user is told when no calculator is installed.
QString noCalculatorMessage();
// What the user is told when the calculator `program` could not be started.
QString calculatorFailedMessage(const QString &program);

}  // namespace reference
