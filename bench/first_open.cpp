// The program's own start-up, then every item of the main window that opens a
// screen, opened for the first time and, once closed, again: prints per item
// the milliseconds from the item's opening to the screen's first frame on the
// display, first and second time. For a solid screen also the milliseconds of
// its first model: from "3D-модель>>" and the redraw to the model painted,
// a moment after the screen was first opened. Driven by bench/first_open.sh.
//   bench_first_open [seconds to wait after start-up (2)]
#include "Unit1.h"
#include "screens.h"
#include "solidscreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cfenv>
#include <cstdio>
#include <functional>

namespace {

// Calls `onFrame` once the window of `screen` has taken its first expose
// since the watch began, after the expose (and the frame it paints) is done.
class FrameWatch : public QObject
{
public:
    FrameWatch(std::function<QWidget *()> screen, std::function<void()> onFrame)
        : m_screen(std::move(screen)), m_onFrame(std::move(onFrame))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (m_seen || event->type() != QEvent::Expose)
            return false;
        auto *window = qobject_cast<QWindow *>(receiver);
        QWidget *screen = m_screen();
        if (window && screen && screen->windowHandle() == window && window->isExposed()) {
            m_seen = true;
            // The expose paints and flushes the frame before this runs.
            QTimer::singleShot(0, this, m_onFrame);
        }
        return false;
    }

private:
    std::function<QWidget *()> m_screen;
    std::function<void()> m_onFrame;
    bool m_seen = false;
};

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Milliseconds from opening the row's item to its screen's first frame.
double open(const screens::Row &row)
{
    const bool modal = row.opening == screens::Opening::Modal;
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsed = -1;
    FrameWatch watch(row.instance, [&] {
        elapsed = double(clock.nsecsElapsed()) / 1e6;
        if (modal)
            row.instance()->close();  // ends the modal loop, and the opening
        else
            loop.quit();
    });
    QTimer::singleShot(0, &loop, [&] {
        clock.start();
        screens::openItem(QLatin1String(row.item));
        if (modal)
            loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return elapsed;
}

// Milliseconds of the solid screen's first model, typed 10 in every field as
// a user would, then revealed and drawn; -1 for a screen of another kind.
double firstModel(const screens::Row &row)
{
    auto *solid = qobject_cast<solid::SolidScreen *>(row.instance());
    if (!solid)
        return -1;
    for (QLineEdit *field : solid->findChildren<QLineEdit *>())
        if (field->objectName().startsWith(QLatin1String("Edit")))
            field->setText(QStringLiteral("10"));
    QElapsedTimer clock;
    clock.start();
    solid->Button1->click();
    solid->Button3->click();
    solid->Panel1->repaint();
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    if (solid->Panel1->modelFrames() == 0)
        return -1;
    solid->Button1->click();
    return elapsed;
}

void close(const screens::Row &row)
{
    if (QWidget *screen = row.instance())
        screen->close();
    settle(300);
}

}  // namespace

int main(int argc, char *argv[])
{
    // As the program starts.
    fedisableexcept(FE_ALL_EXCEPT);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kalkort"));
    const QString separator = QLocale::system().decimalPoint();
    calc::Context::standard().decimalSeparator = separator.isEmpty() ? QChar(u'.') : separator.front();
    createScreens();
    Form1->show();
    // The user finds the item to click.
    settle(argc > 1 ? int(QByteArray(argv[1]).toDouble() * 1000) : 2000);

    // In the group bar's order, the items that open a screen.
    std::vector<const screens::Row *> rows;
    for (const TRzGroup *group : Form1->RzGroupBar1->groups())
        for (const TRzGroupItem *item : group->items())
            for (const screens::Row &row : screens::table())
                if (row.item && row.isScreen() && item->objectName() == QLatin1String(row.item))
                    rows.push_back(&row);

    for (const screens::Row *row : rows) {
        const double first = open(*row);
        // The user reads the screen and types.
        settle(300);
        const double model = firstModel(*row);
        close(*row);
        const double second = open(*row);
        close(*row);
        std::printf("%s\t%.1f\t%.1f\t%.1f\n", row->caption, first, second, model);
        std::fflush(stdout);
    }
    Form1->close();
    destroyScreens();
    return 0;
}
