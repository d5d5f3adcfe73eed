// Finding a screen by typing, on the main window. Ctrl+F, or a letter typed
// while the group bar has the focus, opens a field over the top of the bar
// ("Поиск экрана"); the items of every group whose text holds what is typed
// are listed under it in the bar's order, or "Ничего не найдено". Up and Down
// choose an item, Enter opens it as clicking it does, Escape or leaving the
// field closes the search. Closed, the field and the list are hidden and the
// window looks as it did.
#pragma once

#include "itemsearch.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;
class QWidget;
class TRzGroupBar;

class ScreenSearch : public QObject
{
    Q_OBJECT
public:
    static const QString kFieldName;  // "Поиск экрана"
    static const QString kNothingFound;

    // The search of `window` over `items`; `bar` is the group bar, whose
    // groups give the order, and `openItem` opens an item by its name.
    ScreenSearch(QWidget *window, TRzGroupBar *bar, std::vector<itemsearch::Item> items,
                 std::function<void(const QString &)> openItem);

    QLineEdit *field() const { return m_field; }
    QListWidget *list() const { return m_list; }
    // Ctrl+F.
    QAction *shortcut() const { return m_shortcut; }
    bool isOpen() const { return m_open; }

    // Shows the field with `typed` in it, and gives it the focus.
    void open(const QString &typed = QString());
    // Hides the field and the list; with `restoreFocus`, the focus goes back
    // to where it was before the search opened.
    void close(bool restoreFocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void move(int step);
    void choose();

    QWidget *m_window;
    TRzGroupBar *m_bar;
    std::vector<itemsearch::Item> m_items;
    std::function<void(const QString &)> m_openItem;
    QLineEdit *m_field;
    QListWidget *m_list;
    QAction *m_shortcut;
    QWidget *m_focusBefore = nullptr;
    bool m_open = false;
};
