#pragma once
// The line-by-line planner copy with rollback used by backups, the quick
// backup and the backup before a size change.

#include <QString>

namespace yw {

class StorageSession;

// Copies source to destination, each line ending in CR LF, replacing the
// destination in one step. The destination's old content is first kept in a
// rollback copy in the private temporary folder and put back should the
// destination be found changed after a failed copy; when no rollback copy can
// be made, the destination is not touched and the copy fails. When putting it
// back fails too, the rollback copy is kept and its path given in
// keptRollback (the caller names it to the user, message 103). The source's
// hold is left as it is. False on failure (the caller shows its own message).
bool CopyPlannerFile(StorageSession &session, const QString &source, const QString &destination,
                     QString *keptRollback = nullptr);

} // namespace yw
