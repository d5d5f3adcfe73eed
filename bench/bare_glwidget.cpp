// The baseline of bench/first_open.sh for the solid screens: a bare Qt window
// like the main window, then a second window that is one QOpenGLWidget of the
// model view's size, shown for the first time and, once closed, again. Prints
// "first second" in milliseconds from the showing to the window's first frame
// on the display.
//   bench_bare_glwidget [seconds to wait after start-up (2)]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QOpenGLWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows the window; milliseconds to its first frame.
double show(QWidget &window)
{
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsed = -1;
    struct Watch : QObject {
        QWidget *window;
        std::function<void()> onFrame;
        bool seen = false;
        bool eventFilter(QObject *receiver, QEvent *event) override
        {
            if (!seen && event->type() == QEvent::Expose && receiver == window->windowHandle() &&
                window->windowHandle()->isExposed()) {
                seen = true;
                QTimer::singleShot(0, this, onFrame);
            }
            return false;
        }
    } watch;
    watch.window = &window;
    watch.onFrame = [&] {
        elapsed = double(clock.nsecsElapsed()) / 1e6;
        loop.quit();
    };
    qApp->installEventFilter(&watch);
    QTimer::singleShot(0, &loop, [&] {
        clock.start();
        window.show();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return elapsed;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget main;
    main.setWindowTitle(QStringLiteral("bare window"));
    main.setFixedSize(215, 637);
    main.move(399, 29);
    main.show();
    settle(argc > 1 ? int(QByteArray(argv[1]).toDouble() * 1000) : 2000);

    QWidget window;
    window.setWindowTitle(QStringLiteral("bare OpenGL window"));
    window.setFixedSize(210, 170);
    window.move(232, 254);
    auto *surface = new QOpenGLWidget(&window);
    surface->setGeometry(window.rect());
    const double first = show(window);
    window.close();
    settle(300);
    const double second = show(window);
    window.close();
    std::printf("bare QOpenGLWidget\t%.1f\t%.1f\n", first, second);
    return 0;
}
