/*
 * Builds the printer setup dialog from a given PrinterChoice and the printer names, and reads the
 * edited choice back. The constructor fills the printer, paper, orientation and copies controls
 * from the choice. selectPrinterPaper picks the paper row, and it follows the current printer's
 * default paper until the choice says a paper was chosen. choice() starts from the given choice
 * and overwrites each field from the controls. m_given is the state the constructor, the
 * printer-change handler and choice() share.
 */
#include "frmprintersetup.h"

#include "printpaper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace yw {

frmPrinterSetup::frmPrinterSetup(const PrinterChoice &choice, const QStringList &printers, QWidget *parent)
    : QDialog(parent), m_given(choice)
{
    setObjectName(QStringLiteral("frmPrinterSetup"));
    setWindowTitle(QStringLiteral("Yearwall (Printer Setup)"));
    cmbPrinter = new QComboBox(this);
    cmbPrinter->addItems(printers);
    chkToFile = new QCheckBox(QStringLiteral("Print to &file (PDF)"), this);
    chkToFile->setToolTip(QStringLiteral("Prints to a PDF file, named at each print"));
    if (printers.isEmpty()) {
        // Without a printer only a file can be printed to.
        cmbPrinter->addItem(QStringLiteral("(No printer installed)"));
        cmbPrinter->setEnabled(false);
        chkToFile->setChecked(true);
        chkToFile->setEnabled(false);
    } else {
        // indexOf gives -1 for a name not in the list, including an empty one, and qMax turns that
        // into row 0, the first printer listed.
        cmbPrinter->setCurrentIndex(qMax(0, int(printers.indexOf(choice.printerName))));
        chkToFile->setChecked(choice.toFile);
    }
    cmbPaper = new QComboBox(this);
    for (const QString &name : PaperNames())
        cmbPaper->addItem(name, int(*PaperFromName(name)));
    optPortrait = new QRadioButton(QStringLiteral("&Portrait"), this);
    optLandscape = new QRadioButton(QStringLiteral("&Landscape"), this);
    (choice.orientation == PrintTarget::Portrait ? optPortrait : optLandscape)->setChecked(true);
    spnCopies = new QSpinBox(this);
    spnCopies->setRange(1, 99);
    // A copies value outside the spin box's range is clamped into it: 0 becomes 1 and 150 becomes
    // 99.
    spnCopies->setValue(qBound(1, choice.copies, 99));
    // This must come after the paper list is filled, since it looks rows up by their data.
    selectPrinterPaper();
    // Once a paper was chosen, changing the printer leaves the paper row alone; before that, each
    // printer change shows that printer's default paper.
    connect(cmbPrinter, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_given.paperChosen)
            selectPrinterPaper();
    });

    auto *orientation = new QHBoxLayout;
    orientation->addWidget(optPortrait);
    orientation->addWidget(optLandscape);
    orientation->addStretch();
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("P&rinter:"), cmbPrinter);
    form->addRow(QString(), chkToFile);
    form->addRow(QStringLiteral("P&aper:"), cmbPaper);
    form->addRow(QStringLiteral("Orientation:"), orientation);
    form->addRow(QStringLiteral("&Copies:"), spnCopies);
    // The choices are kept, not printed: the button says so.
    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QDialogButtonBox::Ok);
    cmdOK->setText(QStringLiteral("OK"));
    cmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    cmdOK->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void frmPrinterSetup::selectPrinterPaper()
{
    // The chosen paper, or the printer's own while none was chosen.
    QPageSize::PageSizeId paper = m_given.paper;
    // A disabled printer list means there is no printer, so its placeholder text is never asked
    // for a default paper.
    if (!m_given.paperChosen && cmbPrinter->isEnabled()) {
        const QPageSize size = QPrinterInfo::printerInfo(cmbPrinter->currentText()).defaultPageSize();
        // An invalid size, such as for a printer that reports no default, keeps the given paper.
        if (size.isValid())
            paper = size.id();
    }
    int index = cmbPaper->findData(int(paper));
    // A paper missing from the standard names is added as its own last row, so the combo can still
    // show it and choice() returns it unchanged.
    if (index < 0) {
        cmbPaper->addItem(PaperName(paper), int(paper));
        index = cmbPaper->count() - 1;
    }
    cmbPaper->setCurrentIndex(index);
}

PrinterChoice frmPrinterSetup::choice() const
{
    PrinterChoice choice = m_given;
    // With no printer the name is left empty rather than the placeholder text.
    choice.printerName = cmbPrinter->isEnabled() ? cmbPrinter->currentText() : QString();
    choice.toFile = chkToFile->isChecked();
    choice.paper = QPageSize::PageSizeId(cmbPaper->currentData().toInt());
    // Every choice read here counts its paper as chosen, so a dialog built from it later keeps
    // that paper when the printer changes.
    choice.paperChosen = true;
    choice.orientation = optPortrait->isChecked() ? PrintTarget::Portrait : PrintTarget::Landscape;
    choice.copies = spnCopies->value();
    return choice;
}

} // namespace yw
