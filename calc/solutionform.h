// The worked-solution window: one window, shared by every screen, that F1
// opens for the screen that has the focus. It shows the screen's worked
// solution (calc::Screen::solutionLines), follows the screen's every new
// computation while it is open, and moves to another screen on F1 there.
// On a window that computes nothing it shows the window's help.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace calc {

// The help a window other than a calculator screen shows on F1: its lines
// after the window's caption.
void setHelp(QWidget *window, const QStringList &lines);

}  // namespace calc

class TSolutionForm : public QWidget
{
    Q_OBJECT
public:
    // The one window, made when first asked for.
    static TSolutionForm *instance();
    // Opens the window for `window` (or the screen it belongs to), beside it.
    static void showFor(QWidget *window);
    // Makes F1 and the "Ход решения (F1)" menu items open the window.
    static void install();

    QTextBrowser *SolutionText;
    QPushButton *CopyButton;

    // The screen the window follows; null when closed.
    QWidget *screen() const { return m_screen; }

public slots:
    // Shows the followed screen's solution as it is now.
    void refresh();
    // Puts the whole text on the clipboard.
    void CopyButtonClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TSolutionForm();
    void follow(QWidget *screen);
    void placeBeside(QWidget *screen);

    QPointer<QWidget> m_screen;
    QMetaObject::Connection m_following;
};
