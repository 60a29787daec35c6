#pragma once
// Writing an export (CSV, iCalendar): at once or not at all, never over a
// planner file or a file marked read-only.

#include <QByteArray>
#include <QString>

namespace yw {

// Replaces or creates path with content through a file beside it that is
// renamed into place, so a failure leaves nothing half-written. False, with
// the reason in words, when the path is refused or the write fails.
bool WriteExportFile(const QString &path, const QByteArray &content, QString *reason);

} // namespace yw
