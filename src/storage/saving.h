#pragma once
// Saving the planner: the save itself, the save question, the save after
// each change, and the File Save and Save As commands.

#include <QString>

namespace yw {

class StorageSession;

// Writes the whole planner to path: status "Saving planner....." (or
// "AutoSaving planner....."), LastFilePath := path, the planner checked by
// the validator, written beside the file, flushed and renamed over it, the
// hold kept (not for the temporary file), temporary copy refreshed, Changed
// cleared, recent list updated, "Planner saved." (or "Planner AutoSaved.").
// Refused before anything is written: a value the layout cannot carry
// (message 104), a path this program does not hold (message 105), and a
// held planner whose file is no longer the one held (moved, replaced or
// turned into a link by someone else; checked just before the new file is
// put in place: message 110, "Planner save error."). A file that cannot be
// created or put in place, or held again: "Planner save error." and message
// 29; a failed write: "Planner save error" and message 32. On failure the
// old file stays whole and held, and Changed keeps its value.
bool SavePlannerFile(StorageSession &session, const QString &path, bool isAutoSave);

// 0 nothing to save, 6 save (asked, or AutoSave mode 1 with a named
// planner), 7 do not save, 2 cancel (message 49 with the title).
int AskToSave(StorageSession &session, const QString &title);

// After every edit: unless the planner is read-only or the sample, Changed
// := true, and in AutoSave mode 2 the planner is saved at once.
void SaveAfterChange(StorageSession &session);

// The one way to ask "save before …" (closing, opening another planner, a
// new planner, a restore, a change of size, …): the save question, and on
// Yes a File Save that must succeed. True when the action may go on; false
// when the user cancelled, or the save was cancelled or failed.
bool SaveBefore(StorageSession &session, const QString &title);

// File Save: message 20 for the sample planner; a planner without a name
// goes through the Save dialog. The first save of a fresh installation
// becomes DefaultFile. True when the planner was saved.
bool FileSave(StorageSession &session);

// File Save As: the Save dialog (which asks before replacing a file), then
// the save under the chosen name, which this program then holds (the file
// held before is released). A destination another program holds is refused
// with message 101; a failed save leaves CurrentFilePath and the hold on the
// planner that was open. True when saved.
bool FileSaveAs(StorageSession &session);

} // namespace yw
