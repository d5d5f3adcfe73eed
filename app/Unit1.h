// The main window: the group bar whose items open the other screens, and
// the hidden holder of the current background picture. Its items are the
// items of the screen table. It knows no other screen: an item's click, its
// first showing and its closing are reported through signals, and the place
// that creates the screens answers them; only "Выход" is its own.
#pragma once

#include "context.h"
#include "controls.h"
#include "groupbar.h"
#include "placement.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class ScreenSearch;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr QPoint kDesignedPosition{399, 29};
    static constexpr QSize kClientSize{215, 637};

    explicit TForm1(const calc::Context &context = calc::Context::standard());

    TRzGroupBar *RzGroupBar1;
    TRzGroup *RzGroup2, *RzGroup3, *RzGroup4;
    calc::TImage *Image1;
    TRzGroup *RzGroup5, *RzGroup1, *RzGroup6;
    // Finding a screen by typing: the field and the list of what it finds,
    // hidden while the search is closed.
    QLineEdit *SearchEdit1;
    QListWidget *SearchList1;
    ScreenSearch *search() const { return m_search; }

    // The item of a group by its handler's number (RzGroup1Items7 is
    // "Правильный многоугольник").
    TRzGroupItem *item(const TRzGroup *group, int index) const;
    // An item by its name ("RzGroup1Items7").
    TRzGroupItem *item(const QString &name) const;

    // Sets the height the window has with its frame and title bar.
    void setOuterHeight(int outerHeight);
    // Applies a restored place and height: the designed place when the title
    // bar would not lie whole within a work area, a height within the work area.
    void keepReachable();
    // Moves the window's frame, title bar included, as the settings screen's
    // placement choice says.
    void place(placement::Choice choice);

signals:
    // The window is shown for the first time: the settings are due.
    void firstShown();
    // The window closes: the settings are to be saved.
    void closing();
    // An item was clicked (by its name, "RzGroup1Items7").
    void itemClicked(const QString &item);

public slots:
    void FormShow();
    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_shown = false;
    ScreenSearch *m_search;
    // A group opened: the others close and the window grows by its items.
    void openGroup(TRzGroup *group);
    // A group closed: the window shrinks to its caption bar.
    void closeGroup(TRzGroup *group);
};

extern TForm1 *Form1;
