#pragma once
// Where a window first stands on the screen.

class QWidget;

namespace yw {

// Places a window at the centre of the screen.
void CentreForm(QWidget *window);

} // namespace yw
