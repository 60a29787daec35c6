#pragma once
// A FileChooser for tests: records every dialog request and returns the
// queued paths in order; an empty queue answers as a cancelled dialog.

#include "interaction.h"

#include <QList>
#include <QStringList>

namespace yw {

class ScriptedFileChooser final : public FileChooser {
public:
    QList<FileDialogRequest> requests;   // every dialog asked for, in order
    QStringList paths;                   // paths still to return, front first

    ScriptedFileChooser() = default;
    explicit ScriptedFileChooser(QStringList scripted) : paths(std::move(scripted)) {}

    QString choose(const FileDialogRequest &request) override
    {
        requests.append(request);
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
};

} // namespace yw
