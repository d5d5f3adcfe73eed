// Every screen of the program, and every item of the main window, in one
// table: a row is a screen's class, its place in the creation order and the
// item that opens it (its group, its place in the group and its caption), or
// an item that opens no screen and runs an action instead. Creation,
// destruction, the main window's groups and items and what an item opens all
// come from the table, and the screens are wired to each other here and
// nowhere else.
//
// The main window and the settings screen are made at start-up; every other
// screen is made the first time it is opened and then lives, hidden when
// closed, until the program ends. Made all at start, the screens would cost
// the program at rest more memory than its budget allows, for windows most
// runs never open.
#pragma once

#include "context.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace screens {

enum class Opening {
    None,    // opened by the program itself
    Show,    // shown non-modally, or brought to the front
    Modal,   // shown modally
    Solid,   // the other solid screens are closed first, then it is shown
    Action,  // no screen: the row's action runs
    Exit,    // no screen: the main window closes, as its title bar does
};

struct Row {
    // The screen's class; null on a row that opens no screen.
    const char *className;
    const QMetaObject *type;
    // Creates the single instance (the global FormN) and returns it.
    std::function<QWidget *(const calc::Context &)> create;
    // Destroys it and clears the global.
    std::function<void()> destroy;
    std::function<QWidget *()> instance;
    // The item that opens the screen ("RzGroup1Items7", in the group
    // "RzGroup1"), or null; its place in its group, top to bottom, from 0;
    // its caption.
    const char *item;
    int place;
    const char *caption;
    Opening opening;
    bool atStart;  // made at start-up rather than when first opened
    std::function<void(const calc::Context &)> action;

    bool isScreen() const { return className != nullptr; }
    // "RzGroup1" of "RzGroup1Items7".
    QString group() const;
};

// Where an item stands: its name, its place in its group, its caption.
struct Item {
    const char *name;
    int place;
    const char *caption;
};

// The row of a screen whose single instance is `global`.
template <typename Form>
Row row(Form *&global, Item item = {}, Opening opening = Opening::None, bool atStart = false)
{
    return {Form::staticMetaObject.className(),
            &Form::staticMetaObject,
            [&global](const calc::Context &context) -> QWidget * {
                global = new Form(context);
                return global;
            },
            [&global] {
                delete global;
                global = nullptr;
            },
            [&global]() -> QWidget * { return global; },
            item.name,
            item.place,
            item.caption,
            opening,
            atStart,
            {}};
}

// The main window's row: the main window's own module makes it.
Row mainWindowRow();

// In creation order, the main window first, the rows that open no screen last.
const std::vector<Row> &table();

// The row of a screen class; null when the table has none.
const Row *rowOf(const QMetaObject &type);

// The row's screen, made now if it has not been.
QWidget *screen(const Row &row);
// Makes every screen that has not been made, in the table's order.
void createAll();

// The context the screens made from now on are made with.
void setContext(const calc::Context &context);

// Opens what an item of the main window opens.
void openItem(const QString &item);

// False when the last save of the settings could not write the file.
bool lastSaveSucceeded();

}  // namespace screens

// Creates the screens of start-up, hidden, and wires the screens together
// with `context`, which must outlive them.
void createScreens(const calc::Context &context = calc::Context::standard());
// Destroys them in the reverse order.
void destroyScreens();

// Shows a screen non-modally, or brings it to the front when it is open.
void showScreen(QWidget *screen);
