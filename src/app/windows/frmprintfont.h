#pragma once
// The print font window (the print window's "Font..."): the scalable
// Western fonts, their four styles and the sizes a page carries, without
// effects. It opens on the font that really prints the given name (the
// installed twin of "Arial"), and choosing that family again keeps the
// given name, so the settings keep "Arial".

#include "printtarget.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace yw {

class frmPrintFont : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintFont(const PrintFont &font, QWidget *parent = nullptr);

    // The chosen font after OK; the given one otherwise.
    PrintFont font() const;
    // The sizes offered, in points.
    static QList<int> sizes();

    QListWidget *lstFamilies, *lstStyles, *lstSizes;
    QLabel *lblSample;
    QPushButton *cmdOK, *cmdCancel;

private:
    PrintFont chosen() const;
    void showSample();

    PrintFont m_given;
    QString m_givenFamily;   // the family that prints the given name
};

} // namespace yw
