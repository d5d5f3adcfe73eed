#include "screensearch.h"

#include "access.h"
#include "groupbar.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include <algorithm>

namespace {

// The field lies over the bar's border and the top of its first group.
constexpr int kMargin = 8;
constexpr int kFieldHeight = 22;
// The item's name in the list, for Enter.
constexpr int kNameRole = Qt::UserRole;

QStringList groupOrder(const TRzGroupBar *bar)
{
    QStringList groups;
    for (const TRzGroup *group : bar->groups())
        groups << group->objectName();
    return groups;
}

}  // namespace

const QString ScreenSearch::kFieldName = QStringLiteral("Поиск экрана");
const QString ScreenSearch::kNothingFound = QStringLiteral("Ничего не найдено");

ScreenSearch::ScreenSearch(QWidget *window, TRzGroupBar *bar, std::vector<itemsearch::Item> items,
                           std::function<void(const QString &)> openItem)
    : QObject(window), m_window(window), m_bar(bar), m_items(std::move(items)), m_openItem(std::move(openItem)),
      m_field(new QLineEdit(window)), m_list(new QListWidget(window)), m_shortcut(new QAction(kFieldName, window))
{
    m_field->setObjectName(QStringLiteral("SearchEdit1"));
    m_field->setPlaceholderText(kFieldName);
    m_field->setGeometry(kMargin, kMargin, window->width() - 2 * kMargin, kFieldHeight);
    m_field->hide();
    calc::setSpokenName(m_field, kFieldName);
    m_field->installEventFilter(this);

    m_list->setObjectName(QStringLiteral("SearchList1"));
    // The field keeps the focus; the list only shows what Enter opens.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->hide();
    calc::setSpokenName(m_list, QStringLiteral("Найденные экраны"));

    m_shortcut->setObjectName(QStringLiteral("SearchShortcut1"));
    m_shortcut->setShortcut(QKeySequence::Find);
    m_shortcut->setShortcutContext(Qt::WindowShortcut);
    window->addAction(m_shortcut);
    connect(m_shortcut, &QAction::triggered, this, [this] { open(); });

    // Letters the bar's caption bars and items leave alone come up to the bar.
    bar->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &ScreenSearch::refresh);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        m_list->setCurrentItem(item);
        choose();
    });
}

void ScreenSearch::open(const QString &typed)
{
    if (!m_open) {
        m_open = true;
        QWidget *focus = QApplication::focusWidget();
        m_focusBefore = focus && focus->window() == m_window ? focus : nullptr;
        m_field->setGeometry(kMargin, kMargin, m_window->width() - 2 * kMargin, kFieldHeight);
        m_field->raise();
        m_field->show();
    }
    m_field->setFocus(Qt::ShortcutFocusReason);
    // What is typed next goes after the letter that opened the search.
    if (!typed.isEmpty())
        m_field->setText(typed);
    refresh();
}

void ScreenSearch::close(bool restoreFocus)
{
    if (!m_open)
        return;
    m_open = false;
    QPointer<QWidget> before = m_focusBefore;
    m_focusBefore = nullptr;
    if (restoreFocus && before && before->isVisible())
        before->setFocus(Qt::OtherFocusReason);
    m_list->hide();
    m_field->hide();
    m_field->clear();
}

void ScreenSearch::refresh()
{
    m_list->clear();
    const QString typed = m_field->text();
    if (!m_open || typed.isEmpty()) {
        m_list->hide();
        return;
    }
    const std::vector<itemsearch::Item> found = itemsearch::find(m_items, groupOrder(m_bar), typed);
    for (const itemsearch::Item &item : found) {
        auto *row = new QListWidgetItem(item.caption, m_list);
        row->setData(kNameRole, item.name);
    }
    if (found.empty()) {
        auto *row = new QListWidgetItem(kNothingFound, m_list);
        row->setFlags(Qt::NoItemFlags);
    } else {
        m_list->setCurrentRow(0);
    }
    // Under the field, as tall as its rows, within the window.
    const int top = m_field->geometry().bottom() + 1;
    const int rows = m_list->count() * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth();
    m_list->setGeometry(kMargin, top, m_field->width(), std::min(rows, m_window->height() - top - kMargin));
    m_list->raise();
    m_list->show();
}

void ScreenSearch::move(int step)
{
    const int found = m_list->item(0) && m_list->item(0)->flags() != Qt::NoItemFlags ? m_list->count() : 0;
    if (found == 0)
        return;
    m_list->setCurrentRow(std::clamp(m_list->currentRow() + step, 0, found - 1));
}

void ScreenSearch::choose()
{
    QListWidgetItem *chosen = m_list->currentItem();
    if (!chosen || chosen->flags() == Qt::NoItemFlags)
        return;
    const QString name = chosen->data(kNameRole).toString();
    close(true);
    m_openItem(name);
}

bool ScreenSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar && event->type() == QEvent::KeyPress) {
        // A letter typed on a caption bar or an item begins a search with it.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && !key->text().isEmpty() && key->text().front().isLetter()) {
            open(key->text());
            return true;
        }
        return false;
    }
    if (watched != m_field)
        return false;
    if (event->type() == QEvent::FocusOut) {
        // The field's own context menu takes the focus only for a while.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            close(false);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Up:
        move(-1);
        return true;
    case Qt::Key_Down:
        move(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose();
        return true;
    case Qt::Key_Escape:
        close(true);
        return true;
    default:
        return false;
    }
}
