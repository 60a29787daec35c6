#pragma once
// The temporary planner copy "~yrtemp.tmp": home of a planner without a name
// and the last good version of the planner, refreshed after every open and save.

#include "paths.h"

#include <QByteArray>

namespace yw {

// Writes content as the temporary copy, in the user's private temporary
// folder only; false when that folder is not private or the write failed.
bool RefreshTempCopy(const AppPaths &paths, const QByteArray &content);

} // namespace yw
