#pragma once
// The numbered message catalogue and ShowMessage.

#include "interaction.h"

#include <QString>

namespace yw {

// The box for a catalogue number with its argument inserted. path stands for
// the current planner path where a text names it. An unknown number gives the
// "Unknown error" box.
MessageBoxText CatalogueMessage(int number, const QString &argument = {},
                                const QString &path = {});

// Builds the box and shows it; returns the Answer.
int ShowMessage(Messenger &messenger, int number, const QString &argument = {},
                const QString &path = {});

} // namespace yw
