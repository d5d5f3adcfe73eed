// Finding an item of the main window by a part of its text, as typed into
// the main window's search field. No widgets.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace itemsearch {

struct Item {
    QString name;     // "RzGroup2Items9"
    QString group;    // "RzGroup2"
    int place;        // in its group, top to bottom, from 0
    QString caption;  // "Меры объёма тел"
};

// The text as the search compares it: in lower case, with "ё" read as "е".
QString folded(const QString &text);

// The items whose caption contains the typed text, ignoring case and taking
// "е" and "ё" for the same letter, in the order the group bar shows them:
// group by group as `groups` lists them top to bottom, then by their places.
// Nothing for an empty text, nor of a group `groups` does not list.
std::vector<Item> find(const std::vector<Item> &items, const QStringList &groups, const QString &typed);

}  // namespace itemsearch
