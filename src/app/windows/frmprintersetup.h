#pragma once
// Printer setup (the print window's "Printer setup..."): the printer, or a
// PDF file instead of it, the paper, the orientation and the copies. What
// it returns is kept by the print commands for the rest of the session.

#include "systemprinter.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace yw {

class frmPrinterSetup : public QDialog {
    Q_OBJECT
public:
    // `printers`: the installed printers, the default first.
    frmPrinterSetup(const PrinterChoice &choice, const QStringList &printers, QWidget *parent = nullptr);

    // The choice as the window shows it (after OK: what to keep).
    PrinterChoice choice() const;

    QComboBox *cmbPrinter, *cmbPaper;
    QCheckBox *chkToFile;
    QRadioButton *optPortrait, *optLandscape;
    QSpinBox *spnCopies;
    QPushButton *cmdOK, *cmdCancel;

private:
    void selectPrinterPaper();

    PrinterChoice m_given;
};

} // namespace yw
