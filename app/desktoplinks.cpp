#include "desktoplinks.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>

extern char **environ;

namespace links {

namespace {

// Polls the opener until it ends, tells `done` once, and goes.
class OpenerWatch : public QObject
{
public:
    OpenerWatch(pid_t pid, std::function<void(bool)> done, QObject *owner)
        : QObject(owner), m_pid(pid), m_done(std::move(done))
    {
        connect(&m_timer, &QTimer::timeout, this, &OpenerWatch::poll);
        m_timer.start(kPollMs);
        m_patience.start();
    }

private:
    static constexpr int kPollMs = 50;

    void poll()
    {
        int status = 0;
        const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
        if (ended == 0) {
            // Still running: after a while it has opened the link; keep
            // watching only to collect its end.
            if (m_done && m_patience.hasExpired(kPatienceMs)) {
                tell(true);
                m_timer.setInterval(1000);
            }
            return;
        }
        tell(ended == m_pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        m_timer.stop();
        deleteLater();
    }

    void tell(bool opened)
    {
        if (auto done = std::exchange(m_done, nullptr))
            done(opened);
    }

    pid_t m_pid;
    std::function<void(bool)> m_done;
    QTimer m_timer;
    QElapsedTimer m_patience;
};

// The argument the opener takes: a local file by its path, else the URL.
QByteArray argumentOf(const QUrl &url)
{
    return url.isLocalFile() ? QFile::encodeName(url.toLocalFile()) : url.toString(QUrl::FullyEncoded).toUtf8();
}

QString shown(const QUrl &url) { return url.toDisplayString(QUrl::PreferLocalFile); }

}  // namespace

bool openWith(const QString &opener, const QUrl &url, QObject *owner, std::function<void(bool)> done)
{
    if (opener.isEmpty())
        return false;
    const QByteArray program = QFile::encodeName(opener);
    const QByteArray argument = argumentOf(url);
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(argument.constData()), nullptr};

    // A session of its own, so that what it starts outlives the program and
    // is not stopped with it from a terminal; no signal blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, program.constData(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return false;
    new OpenerWatch(pid, std::move(done), owner);
    return true;
}

QString desktopOpener() { return QStandardPaths::findExecutable(QStringLiteral("xdg-open")); }

QString cannotOpenMessage(const QString &name, const QUrl &url)
{
    return QStringLiteral("Не удалось открыть ссылку «%1» (%2): нет программы, которая её открывает.")
        .arg(name, shown(url));
}

QString missingFileMessage(const QString &name, const QUrl &url)
{
    return QStringLiteral("Не удалось открыть ссылку «%1»: файла «%2» нет.").arg(name, shown(url));
}

}  // namespace links
