// The toolbar window as assistive technology sees it: a toolbar named by
// its caption whose children are its buttons, each an accessible push
// button named by its description, with its pressed and disabled states and
// a press action that clicks it. Works for the window of any host.
#pragma once

#include "toolbarwindow.h"

namespace Zorv {

// Every toolbar window holds one use of the accessibility factory; the
// factory goes with the last window, before the library could be unloaded.
void AcquireToolbarAccessibility();
void ReleaseToolbarAccessibility();

// Tells assistive technology how the entries changed from `before` to `now`.
void AnnounceToolbarButtons(ToolbarWindow *window, const QList<ToolbarWindow::AccessibleButton> &before,
                            const QList<ToolbarWindow::AccessibleButton> &now);

} // namespace Zorv
