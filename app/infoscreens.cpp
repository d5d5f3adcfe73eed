/*
 * Provides two pieces. TRzURLLabel is an underlined label in the highlight colour that opens its
 * target on a left-button release inside it or on Enter. InfoScreen is the base of fixed-size
 * modal dialogs: it adds the shared background, gives a helper for coloured labels, and centres
 * the dialog on the primary screen at each show the program makes.
 */
#include "infoscreens.h"

#include "desktoplinks.h"
#include "screen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

TRzURLLabel::TRzURLLabel(const QString &text, const QUrl &target, const calc::Context &context, QWidget *parent)
    : QLabel(text, parent), m_target(target), m_context(context)
{
    QFont font = this->font();
    font.setUnderline(true);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Highlight));
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
    // A click opens the link without keeping the focus, so that Enter goes
    // on to the screen's default button.
    setFocusPolicy(Qt::TabFocus);
}

void TRzURLLabel::openTarget()
{
    // A link opener in the context replaces all desktop handling.
    if (m_context.openLink) {
        m_context.openLink(m_target);
        return;
    }
    const calc::Context &context = m_context;
    const QString name = text();
    const QUrl target = m_target;
    // A missing local file is reported before any opener is started.
    if (target.isLocalFile() && !QFileInfo::exists(target.toLocalFile())) {
        context.showMessage(links::missingFileMessage(name, target));
        return;
    }
    // The callback gets copies of the name and target, and reports a failure only once the opener
    // has ended or failed.
    const bool started = links::openWith(links::desktopOpener(), target, this, [&context, name, target](bool opened) {
        if (!opened)
            context.showMessage(links::cannotOpenMessage(name, target));
    });
    // Without the desktop's opener, Qt's own search for a browser.
    if (!started && !QDesktopServices::openUrl(target))
        context.showMessage(links::cannotOpenMessage(name, target));
}

void TRzURLLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release inside the label opens it, so dragging off the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openTarget();
    QLabel::mouseReleaseEvent(event);
}

void TRzURLLabel::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter are used up here; other keys go on to QLabel.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openTarget();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TRzURLLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The dotted focus frame shows only while the label has focus, which it gets by Tab.
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

InfoScreen::InfoScreen(const QString &caption, QSize clientSize, const calc::Context &context)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context)
{
    setWindowTitle(caption);
    setFont(calc::arial(11));
    setFixedSize(clientSize);
    setModal(true);
    Image1 = calc::addBackground(this, QStringLiteral("Image1"));
}

QLabel *InfoScreen::addLabel(const char *name, const QString &text, const QRect &geometry, int pixelHeight, bool bold,
                             const QColor &colour)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setFont(calc::arial(pixelHeight, bold));
    label->setGeometry(geometry);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}

void InfoScreen::FormShow() { calc::copyBackground(Image1); }

void InfoScreen::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Without a primary screen the dialog stays where it is.
        if (screen)
            move(screen->availableGeometry().center() - rect().center());
        FormShow();
    }
    QDialog::showEvent(event);
}
