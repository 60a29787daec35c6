/*
 * Builds the backup and restore window and keeps its controls' rules, while the real work is left
 * to the caller's Actions callbacks. Mode 'B' shows the QuickBackup frame and fills the checkbox
 * and path from the arguments; every other mode hides that frame and shows only the path. The
 * m_suppress flag stays true until loading is done, so filling the path in backup mode is not
 * taken as an edit. After that, each path edit turns Apply on when QuickBackup is ticked and
 * enables Backup or Restore only for a non-blank path. A missing apply or run callback counts as
 * success.
 */
#include "frmbackup.h"

#include "editwindows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace yw {

frmBackup::frmBackup(QChar mode, bool quickBackupOn, const QString &shownPath, Actions actions, QWidget *parent)
    : QDialog(parent), m_mode(mode), m_actions(std::move(actions))
{
    // Any mode other than 'B', 'L' included, takes the restore captions and the restore branch at
    // the end.
    const bool backup = mode == QLatin1Char('B');
    setObjectName(QStringLiteral("frmBackup"));
    setWindowTitle(backup ? QStringLiteral("Yearwall (Backup)") : QStringLiteral("Yearwall (Restore)"));
    setModal(true);
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);

    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setToolTip(QStringLiteral("Click for help with this window"));
    fraBackup = new QGroupBox(backup ? QStringLiteral("Backup to...") : QStringLiteral("Restore planner"), this);
    txtBackup = new QLineEdit(fraBackup);
    txtBackup->setMinimumWidth(313);
    txtBackup->setToolTip(QStringLiteral("Shows the currently selected browse path"));
    cmdBrowse = new QPushButton(QStringLiteral("Browse..."), fraBackup);
    cmdBrowse->setToolTip(QStringLiteral("Click to browse for a path"));
    fraQuickBackup = new QGroupBox(this);
    chkQuickBackup = new QCheckBox(QStringLiteral("QuickBackup"), fraQuickBackup);
    chkQuickBackup->setToolTip(QStringLiteral("Allows an instant backup with current settings from the toolbar"));
    lblQuickBackup = new QLabel(fraQuickBackup);
    lblQuickBackup->setWordWrap(true);
    lblQuickBackup->setMinimumWidth(273);
    cmdBackup = new QPushButton(backup ? QStringLiteral("Backup") : QStringLiteral("Restore"), this);
    cmdBackup->setDefault(true);
    cmdBackup->setToolTip(QStringLiteral("Click when you are ready to save settings and backup or restore"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setToolTip(QStringLiteral("Click to exit without backing up or restoring"));
    cmdSave = new QPushButton(QStringLiteral("&Apply"), this);
    cmdSave->setToolTip(QStringLiteral("Click to save settings without backing up or restoring"));
    // Apply starts disabled. A QuickBackup click, or a path edit while QuickBackup is ticked,
    // enables it, and a successful apply disables it again.
    cmdSave->setEnabled(false);

    // Laid out as the window was drawn; the explanation wraps in full.
    auto *pathRow = new QHBoxLayout(fraBackup);
    pathRow->addWidget(txtBackup, 1);
    pathRow->addWidget(cmdBrowse);
    auto *quick = new QHBoxLayout(fraQuickBackup);
    quick->addWidget(chkQuickBackup, 0, Qt::AlignVCenter);
    quick->addSpacing(12);
    quick->addWidget(lblQuickBackup, 1);
    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(cmdHelp);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {cmdBackup, cmdCancel, cmdSave})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraBackup);
    layout->addWidget(fraQuickBackup);
    layout->addLayout(buttons);
    MakeFixedDialog(this);
    SetTabOrder({cmdHelp, txtBackup, cmdBrowse, chkQuickBackup, cmdBackup, cmdCancel, cmdSave});
    // Enter is the Backup (or Restore) button's key wherever the focus is.
    for (QPushButton *button : {cmdHelp, cmdBrowse, cmdCancel, cmdSave})
        button->setAutoDefault(false);
    txtBackup->setFocus();

    connect(txtBackup, &QLineEdit::textChanged, this, &frmBackup::pathEdited);
    // clicked fires only for user clicks and not for setChecked, so loading the checkbox below
    // never enables Apply. The m_suppress test covers any click that comes before loading ends.
    connect(chkQuickBackup, &QCheckBox::clicked, this, [this] {
        if (m_suppress)
            return;
        cmdSave->setEnabled(true);
        focusBackup();
    });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        // An empty result, from a cancelled browse or no browse callback, leaves the box as it
        // was. A new path reaches pathEdited through textChanged.
        const QString chosen = m_actions.browse ? m_actions.browse() : QString();
        if (!chosen.isEmpty())
            txtBackup->setText(chosen);
        focusBackup();
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        // When the callback reports failure, Apply stays enabled so the user can try again.
        if (!m_actions.apply || m_actions.apply(chkQuickBackup->isChecked(), path()))
            cmdSave->setEnabled(false);
    });
    connect(cmdBackup, &QPushButton::clicked, this, [this] {
        // A false return from run keeps the window open with its contents.
        if (!m_actions.run || m_actions.run(path()))
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The button and F1 both ask for topic 130, whatever the mode.
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(130); });

    if (backup) {
        chkQuickBackup->setChecked(quickBackupOn);
        // m_suppress is still true here, so the textChanged from this setText is ignored and Apply
        // stays disabled.
        txtBackup->setText(shownPath);
        m_suppress = false;
        lblQuickBackup->setText(QStringLiteral(
            "When QuickBackup is on, you can obtain an immediate backup of the current planner by clicking the "
            "backup button on the planner toolbar. Click File/Backup on the menu to select backup options."));
        // Backup is enabled even when the shown path is empty; the non-blank rule applies only
        // from the first edit on.
        cmdBackup->setEnabled(true);
    } else {
        fraQuickBackup->setVisible(false);
        m_suppress = false;
        // Filling the box counts as an edit: Restore is enabled by it.
        txtBackup->setText(shownPath);
        // pathEdited is also called directly because setText emits no textChanged when shownPath
        // is empty, and this way an empty path leaves Restore disabled. The checkbox is never
        // ticked in these modes, so Apply stays off.
        pathEdited();
    }
}

QString frmBackup::path() const
{
    // Blanks at either end are dropped, so a path of spaces only counts as empty.
    return txtBackup->text().trimmed();
}

void frmBackup::pathEdited()
{
    if (m_suppress)
        return;
    // An edit can turn Apply on but never turns it off.
    if (chkQuickBackup->isChecked())
        cmdSave->setEnabled(true);
    cmdBackup->setEnabled(!path().isEmpty());
}

void frmBackup::focusBackup()
{
    // Focus moves only to an enabled button, so with a blank path the focus stays where it was.
    if (cmdBackup->isEnabled())
        cmdBackup->setFocus();
}

void frmBackup::keyPressEvent(QKeyEvent *event)
{
    // Esc is Browse's key in this window, as in the other file windows.
    if (event->key() == Qt::Key_Escape) {
        cmdBrowse->click();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(130);
        return;
    }
    // Other keys go to QDialog, which handles Enter for the default Backup or Restore button.
    QDialog::keyPressEvent(event);
}

} // namespace yw
