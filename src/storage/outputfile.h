#pragma once
// The one rule for every file the program writes as an output of a planner
// (PDF and notes PDF, JSON, CSV, iCalendar, web page, print to file), from
// the command line and from the windows alike: an output never replaces a
// planner, and is written at once or not at all.

#include <QByteArray>
#include <QString>

namespace yw {

// Why path may not take an output, in words ("it is a planner file, which an
// output never replaces"); empty when it may. Refused: a folder, anything
// but a regular file, the planner the output is made from (source, when
// given), any file that starts with the planner header line, a planner
// another program holds, and a read-only file. Nothing at path is opened
// in a way that could wait.
QString OutputRefusal(const QString &path, const QString &source = {});

// The rule, then the write: the content replaces or creates path through a
// file beside it renamed into place (never through a link another user made,
// never onto a link to nothing). False, with the reason in words, when
// refused or when the write fails; nothing is then written.
bool WriteOutputFile(const QString &path, const QByteArray &content, const QString &source = {},
                     QString *reason = nullptr);

} // namespace yw
