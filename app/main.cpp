#include "Unit1.h"
#include "context.h"
#include "artwork.h"
#include "platform.h"
#include "screens.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QLocale>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cfenv>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// QT_LOGGING_RULES="kalkort.platform.info=true" tells the platform the
// program runs on and when its main window is first on the screen.
Q_LOGGING_CATEGORY(lcPlatform, "kalkort.platform", QtWarningMsg)

int g_terminatePipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_terminatePipe[1], &byte, 1);
}

// SIGTERM and SIGINT close the main window as its title bar does, so the
// program ends the usual way (a session logout, a test driver).
void closeOnTerminate()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_terminatePipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_terminatePipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(g_terminatePipe[0], &byte, 1);
        if (Form1)
            Form1->close();
    });
    struct sigaction action {
    };
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Says once when the main window is first on the screen.
void tellWhenShown()
{
    if (!lcPlatform().isInfoEnabled())
        return;
    auto *watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, watch, [watch] {
        if (Form1 && Form1->windowHandle() && Form1->windowHandle()->isExposed()) {
            qCInfo(lcPlatform) << "main window on the screen";
            watch->deleteLater();
        }
    });
    watch->start(10);
}

}  // namespace

int main(int argc, char *argv[])
{
    // Arithmetic never traps: division by zero gives an infinity, invalid
    // operations give NaN.
    fedisableexcept(FE_ALL_EXCEPT);

    // Qt's X11 platform where a Wayland session offers X11 too: there the
    // main window can be placed where it was left. Programs started from
    // here make their own choice.
    const QByteArray chosen = platform::chosenPlatform(platform::currentSession());
    if (!chosen.isEmpty())
        qputenv("QT_QPA_PLATFORM", chosen);
    QApplication application(argc, argv);
    if (!chosen.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    qCInfo(lcPlatform).noquote() << "platform" << QGuiApplication::platformName()
                                 << (chosen.isEmpty() ? "(Qt's choice)" : "(the program's choice)");
    QCoreApplication::setApplicationName(QStringLiteral("kalkort"));
    // Desktops match the windows to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KALKORT_ID));
    translations::installQtTranslations();
    const QString separator = QLocale::system().decimalPoint();
    calc::Context::standard().decimalSeparator = separator.isEmpty() ? QChar(u'.') : separator.front();
    closeOnTerminate();

    createScreens();
    Form1->show();
    tellWhenShown();
    // The emblem is every window's icon; drawn once the main window is up.
    QTimer::singleShot(0, Form1, [] { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(artwork::emblem()))); });
    const int status = application.exec();
    destroyScreens();
    return status;
}
