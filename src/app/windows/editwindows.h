#pragma once
// What the editing windows share: where they stand, and how a caption made
// for a mnemonic-reading label is shown.

#include <QString>

class QWidget;

namespace yw {

// Mid-height, right edge 100 twips left of the screen's right edge.
void CentreRight(QWidget *window);

// A caption escaped for a label that reads "&" as a mnemonic (EscapeAmpersand)
// shown by a Qt label, which shows every "&" as it is.
QString ShownCaption(const QString &caption);

} // namespace yw
