#pragma once
// What the editing windows share: where they stand, and how a caption made
// for a mnemonic-reading label is shown.

#include <QList>
#include <QString>

class QDialog;
class QRadioButton;
class QWidget;

namespace yw {

// A dialog of one size: the title bar offers neither minimise nor maximise
// (and a window manager that offers them anyway gets it straight back), the
// window cannot be resized, and unless it sizes itself (setFixedSize) its
// layout sets its size, growing with what it shows.
void MakeFixedDialog(QDialog *window, bool sizedByLayout = true);

// A window that comes straight back when it is minimised.
void KeepOnScreen(QWidget *window);

// Tab visits the widgets in this order (the order they are laid out in).
void SetTabOrder(const QList<QWidget *> &widgets);

// Tab into a group of options lands on the chosen one (the arrow keys move
// among them), as it does on the other desktops.
void TabToChosenOption(const QList<QRadioButton *> &options);

// Mid-height, right edge 100 twips left of the screen's right edge.
void CentreRight(QWidget *window);

// A caption escaped for a label that reads "&" as a mnemonic (EscapeAmpersand)
// shown by a Qt label, which shows every "&" as it is.
QString ShownCaption(const QString &caption);

} // namespace yw
