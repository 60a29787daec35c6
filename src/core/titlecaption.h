#pragma once
// The main window's caption for a planner's TitleBarMode, which printouts
// also carry in their heading.

#include <QChar>
#include <QString>

namespace yw {

struct Planner;

QString TitleBarCaption(QChar mode, const Planner &planner, const QString &leftWeekDate,
                        const QString &currentFilePath);

} // namespace yw
