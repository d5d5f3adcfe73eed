// The context menu of a field or a list: what Qt offers there (a text
// field's edit commands; nothing on a selection-only list), then, after a
// separator, the commands a screen gives that control. Every command given
// to a control is one of its actions (QWidget::actions), so commands given
// from different places end up in the one menu, in the order given.
#pragma once

class QAction;
class QMenu;
class QWidget;

namespace calc {

// Adds the command to the control's context menu.
void offerInMenu(QWidget *control, QAction *command);

// The menu the control shows on a right click or the menu key, made now;
// the caller owns it.
QMenu *contextMenuOf(QWidget *control);

}  // namespace calc
