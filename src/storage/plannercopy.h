#pragma once
// The line-by-line planner copy with rollback used by backups, the quick
// backup and the backup before a size change.

#include <QString>

namespace yw {

class StorageSession;

// Copies source to destination, each line ending in CR LF. The destination's
// old content is kept in a rollback copy in the private temporary folder and
// put back when the copy fails; when no rollback copy can be made, the
// destination is not touched and the copy fails. While this program holds
// the planner, the source's attribute is cleared first and the source claimed
// again afterwards. False on failure (the caller shows its own message).
bool CopyPlannerFile(StorageSession &session, const QString &source, const QString &destination);

} // namespace yw
