/*
 * Builds the window caption from the mode letter. It gives the product name alone, or the name
 * followed by the left week's date, one of the planner's two names, or the current file path.
 */
#include "titlecaption.h"

#include "planner.h"

namespace yw {

QString TitleBarCaption(QChar mode, const Planner &planner, const QString &leftWeekDate,
                        const QString &currentFilePath)
{
    const QString product = QStringLiteral("Yearwall");
    switch (mode.unicode()) {
    case 'Y': return product + QStringLiteral(" - ") + leftWeekDate;
    case '1': return product + QStringLiteral("  - ") + planner.name1;
    case '2': return product + QStringLiteral(" - ") + planner.name2;
    case 'F': return product + QStringLiteral(" - ") + currentFilePath;
    default: return product;
    }
}

} // namespace yw
