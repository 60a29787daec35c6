// The control's About box.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace Zorv {

// "ZorvToolbar control", a line break, then "Version 1.01.033, Build number 1.1".
QString aboutTitleText();
// The first system information program found on the PATH, or empty.
QString systemInfoProgram();
// The About box, not yet shown; the caller runs and deletes it.
QDialog *createAboutBox(QWidget *parent);

} // namespace Zorv
