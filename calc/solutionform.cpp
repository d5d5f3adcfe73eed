#include "solutionform.h"

#include "access.h"
#include "screen.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace calc {

namespace {

const char *const kHelp = "kalkortHelp";
const QSize kStartSize(440, 340);
constexpr int kGap = 8;

::TSolutionForm *g_form = nullptr;

// The text the window shows for a window, and the word its caption starts with.
QStringList linesOf(const QWidget *window, bool *computes)
{
    if (const auto *screen = qobject_cast<const Screen *>(window)) {
        *computes = screen->computes();
        return screen->solutionLines();
    }
    *computes = false;
    return QStringList{window->windowTitle()} + window->property(kHelp).toStringList();
}

}  // namespace

void setHelp(QWidget *window, const QStringList &lines) { window->setProperty(kHelp, lines); }

}  // namespace calc

using namespace calc;

TSolutionForm * ::TSolutionForm::instance()
{
    if (!g_form) {
        g_form = new TSolutionForm;
        // Lives until the program ends, whichever screens come and go.
        qAddPostRoutine([] {
            delete g_form;
            g_form = nullptr;
        });
    }
    return g_form;
}

void ::TSolutionForm::install() { setSolutionOpener(&::TSolutionForm::showFor); }

::TSolutionForm::TSolutionForm() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("SolutionForm"));
    setFont(arial(13));
    resize(kStartSize);
    SolutionText = new QTextBrowser(this);
    SolutionText->setObjectName(QStringLiteral("SolutionText"));
    SolutionText->setAccessibleName(QStringLiteral("Ход решения"));
    SolutionText->setOpenLinks(false);
    SolutionText->setFont(arial(15));
    CopyButton = new QPushButton(QStringLiteral("Копировать всё"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SolutionText);
    layout->addWidget(CopyButton, 0, Qt::AlignRight);
    connect(CopyButton, &QPushButton::clicked, this, &::TSolutionForm::CopyButtonClick);
}

void ::TSolutionForm::showFor(QWidget *window)
{
    if (!window)
        return;
    window = window->window();
    if (window == g_form)
        return;
    TSolutionForm *form = instance();
    const bool moved = form->m_screen != window || !form->isVisible();
    // A modal window blocks every window but its own: the solution window
    // is its child while it follows one.
    QWidget *owner = window->isModal() ? window : nullptr;
    if (form->parentWidget() != owner) {
        form->hide();
        form->setParent(owner, Qt::Window);
    }
    form->follow(window);
    if (moved)
        form->placeBeside(window);
    form->show();
    form->raise();
    form->activateWindow();
}

void ::TSolutionForm::follow(QWidget *screen)
{
    disconnect(m_following);
    m_screen = screen;
    if (auto *calculator = qobject_cast<Screen *>(screen))
        m_following = connect(calculator, &Screen::solutionChanged, this, &::TSolutionForm::refresh);
    refresh();
}

void ::TSolutionForm::refresh()
{
    if (!m_screen)
        return;
    bool computes = false;
    const QStringList lines = linesOf(m_screen, &computes);
    setWindowTitle((computes ? QStringLiteral("Ход решения — ") : QStringLiteral("Справка — ")) +
                   m_screen->windowTitle());
    SolutionText->setPlainText(lines.join(u'\n'));
}

void ::TSolutionForm::CopyButtonClick() { QGuiApplication::clipboard()->setText(SolutionText->toPlainText()); }

// Right of the screen where the desktop has room, else left of it, else
// below it; within the desktop's work area, never over the screen's
// answer line.
void ::TSolutionForm::placeBeside(QWidget *screen)
{
    const QRect frame = screen->frameGeometry();
    const QScreen *display = screen->screen() ? screen->screen() : QGuiApplication::primaryScreen();
    const QRect area = display->availableGeometry();
    // This window's frame is taken to be as thick as its screen's.
    const QSize decoration = frame.size() - screen->size();
    const QSize outer = (size() + decoration).boundedTo(area.size());
    if (size() + decoration != outer)
        resize(outer - decoration);
    QPoint at;
    if (frame.right() + kGap + outer.width() <= area.right())
        at = QPoint(frame.right() + kGap, frame.top());
    else if (frame.left() - kGap - outer.width() >= area.left())
        at = QPoint(frame.left() - kGap - outer.width(), frame.top());
    else
        at = QPoint(frame.left(), frame.bottom() + kGap);
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - outer.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - outer.height())));
    // move() places the frame's top-left corner.
    move(at);
}

void ::TSolutionForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ::TSolutionForm::closeEvent(QCloseEvent *event)
{
    // The focus goes back to the screen the window followed.
    disconnect(m_following);
    if (QWidget *screen = m_screen) {
        screen->raise();
        screen->activateWindow();
    }
    m_screen = nullptr;
    QWidget::closeEvent(event);
}
