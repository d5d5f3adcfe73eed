/*
 * Keeps the items of listed groups whose folded caption contains the folded typed text, then
 * orders them group by group in the order of `groups` and by place within a group.
 */
#include "itemsearch.h"

#include <algorithm>

namespace itemsearch {

QString folded(const QString &text)
{
    QString lower = text.toLower();
    lower.replace(u'ё', u'е');
    return lower;
}

std::vector<Item> find(const std::vector<Item> &items, const QStringList &groups, const QString &typed)
{
    std::vector<Item> found;
    if (typed.isEmpty())
        return found;
    const QString wanted = folded(typed);
    for (const Item &item : items)
        if (groups.contains(item.group) && folded(item.caption).contains(wanted))
            found.push_back(item);
    // Stable, so items sharing both group and place keep their input order.
    std::stable_sort(found.begin(), found.end(), [&groups](const Item &a, const Item &b) {
        const qsizetype groupA = groups.indexOf(a.group);
        const qsizetype groupB = groups.indexOf(b.group);
        return groupA != groupB ? groupA < groupB : a.place < b.place;
    });
    return found;
}

}  // namespace itemsearch
