#pragma once
// One row of a recent-planner list box: the text shown and the path behind it.

#include <QList>
#include <QString>

namespace yw {

struct RecentListItem {
    QString text;
    QString path;
};
using RecentListItems = QList<RecentListItem>;

} // namespace yw
