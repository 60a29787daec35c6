#pragma once
// The hidden partial files a write leaves beside its destination while it
// runs (".team.yrw.yw-Ab3dE9xQ"), renamed over the destination when whole.
// A write killed half-way leaves one behind; the program that next holds the
// planner removes those that are old enough to be nobody's live write.

#include <QByteArray>
#include <QString>

namespace yw {

// A fresh partial name for a destination name, with a random suffix.
QByteArray PartialFileName(const QByteArray &destinationName);

// Whether entry is a partial file of destinationName: this program's naming,
// or the six-character suffix of earlier versions.
bool IsPartialFileOf(const QByteArray &entry, const QByteArray &destinationName);

// A partial file untouched this long is nobody's live write.
constexpr qint64 StalePartialSeconds = 5 * 60;

// Removes the stale partial files of the planner at realPath (a real path,
// as PlannerHold keeps it): regular files of its naming, unchanged for
// StalePartialSeconds. Returns how many were removed.
int RemoveStalePartialFiles(const QString &realPath);

} // namespace yw
