/*
 * Replaces Qt's own context menu of a field or list with a menu built afresh on each request.
 * offerInMenu gives a control one event filter and appends the command to the control's actions.
 * On a context-menu event, the filter asks contextMenuOf for the text field's standard items
 * followed by those actions, then pops that menu up.
 */
#include "fieldmenu.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace calc {

namespace {

// The filter's object name lets offerInMenu find an existing filter, so each control gets one
// filter however many commands it is given.
const char *const kMenuName = "kalkortFieldMenu";

// Shows the control's menu in place of Qt's own. On an editable list the
// event goes to the list's line edit.
class FieldMenu : public QObject
{
public:
    explicit FieldMenu(QWidget *control) : QObject(control), m_control(control)
    {
        setObjectName(QLatin1String(kMenuName));
        control->installEventFilter(this);
        if (auto *list = qobject_cast<QComboBox *>(control); list && list->lineEdit())
            list->lineEdit()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        QMenu *menu = contextMenuOf(m_control);
        // A new menu is made for every request, so it deletes itself once closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        // Consuming the event keeps Qt's own menu from opening as well.
        return true;
    }

private:
    QWidget *m_control;
};

}  // namespace

void offerInMenu(QWidget *control, QAction *command)
{
    if (!control->findChild<FieldMenu *>(QLatin1String(kMenuName), Qt::FindDirectChildrenOnly))
        new FieldMenu(control);
    control->addAction(command);
}

QMenu *contextMenuOf(QWidget *control)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    if (auto *list = qobject_cast<QComboBox *>(control))
        edit = list->lineEdit();
    QMenu *menu = edit ? edit->createStandardContextMenu() : new QMenu(control);
    const QList<QAction *> commands = control->actions();
    // The separator stands only between two non-empty parts.
    if (!commands.isEmpty() && !menu->isEmpty())
        menu->addSeparator();
    menu->addActions(commands);
    return menu;
}

}  // namespace calc
