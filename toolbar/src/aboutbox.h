// The control's About box.
#pragma once

#include <QString>

class QWidget;

namespace Zorv {

// "ZorvToolbar control", a line break, then "Version 1.01.033, Build number 1.1".
QString aboutTitleText();
// The first system information program found on the PATH, or empty.
QString systemInfoProgram();
// Shows the About box modally; failures are ignored.
void showAboutBox(QWidget *parent);

} // namespace Zorv
