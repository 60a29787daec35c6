#include "frmbackup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace yw {

namespace {

template <typename W>
W *place(W *widget, int x, int y, int w, int h)
{
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

frmBackup::frmBackup(QChar mode, bool quickBackupOn, const QString &shownPath, Actions actions, QWidget *parent)
    : QDialog(parent), m_mode(mode), m_actions(std::move(actions))
{
    const bool backup = mode == QLatin1Char('B');
    setObjectName(QStringLiteral("frmBackup"));
    setWindowTitle(backup ? QStringLiteral("Yearwall (Backup)") : QStringLiteral("Yearwall (Restore)"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);

    cmdHelp = place(new QPushButton(QStringLiteral("Help"), this), 344, 8, 75, 23);
    cmdHelp->setToolTip(QStringLiteral("Click for help with this window"));
    fraBackup = place(new QGroupBox(backup ? QStringLiteral("Backup to...") : QStringLiteral("Restore planner"), this),
                      8, 32, 409, 65);
    txtBackup = place(new QLineEdit(fraBackup), 8, 24, 313, 23);
    txtBackup->setToolTip(QStringLiteral("Shows the currently selected browse path"));
    cmdBrowse = place(new QPushButton(QStringLiteral("Browse..."), fraBackup), 328, 24, 75, 23);
    cmdBrowse->setToolTip(QStringLiteral("Click to browse for a path"));
    fraQuickBackup = place(new QGroupBox(this), 8, 104, 409, 81);
    chkQuickBackup = place(new QCheckBox(QStringLiteral("QuickBackup"), fraQuickBackup), 8, 32, 112, 17);
    chkQuickBackup->setToolTip(QStringLiteral("Allows an instant backup with current settings from the toolbar"));
    lblQuickBackup = place(new QLabel(fraQuickBackup), 128, 16, 273, 57);
    lblQuickBackup->setWordWrap(true);
    cmdBackup = place(new QPushButton(backup ? QStringLiteral("Backup") : QStringLiteral("Restore"), this),
                      184, 192, 75, 23);
    cmdBackup->setDefault(true);
    cmdBackup->setToolTip(QStringLiteral("Click when you are ready to save settings and backup or restore"));
    cmdCancel = place(new QPushButton(QStringLiteral("Cancel"), this), 264, 192, 75, 23);
    cmdCancel->setToolTip(QStringLiteral("Click to exit without backing up or restoring"));
    cmdSave = place(new QPushButton(QStringLiteral("&Apply"), this), 344, 192, 75, 23);
    cmdSave->setToolTip(QStringLiteral("Click to save settings without backing up or restoring"));
    cmdSave->setEnabled(false);
    setFixedSize(425, 223);

    connect(txtBackup, &QLineEdit::textChanged, this, &frmBackup::pathEdited);
    connect(chkQuickBackup, &QCheckBox::clicked, this, [this] {
        if (m_suppress)
            return;
        cmdSave->setEnabled(true);
        focusBackup();
    });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString chosen = m_actions.browse ? m_actions.browse() : QString();
        if (!chosen.isEmpty())
            txtBackup->setText(chosen);
        focusBackup();
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        if (!m_actions.apply || m_actions.apply(chkQuickBackup->isChecked(), path()))
            cmdSave->setEnabled(false);
    });
    connect(cmdBackup, &QPushButton::clicked, this, [this] {
        if (!m_actions.run || m_actions.run(path()))
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(130); });

    if (backup) {
        chkQuickBackup->setChecked(quickBackupOn);
        txtBackup->setText(shownPath);
        m_suppress = false;
        lblQuickBackup->setText(QStringLiteral(
            "When QuickBackup is on, you can obtain an immediate backup of the current planner by clicking the "
            "backup button on the planner toolbar. Click File/Backup on the menu to select backup options."));
        cmdBackup->setEnabled(true);
    } else {
        fraQuickBackup->setVisible(false);
        m_suppress = false;
        // Filling the box counts as an edit: Restore is enabled by it.
        txtBackup->setText(shownPath);
        pathEdited();
    }
}

QString frmBackup::path() const
{
    return txtBackup->text().trimmed();
}

void frmBackup::pathEdited()
{
    if (m_suppress)
        return;
    if (chkQuickBackup->isChecked())
        cmdSave->setEnabled(true);
    cmdBackup->setEnabled(!path().isEmpty());
}

void frmBackup::focusBackup()
{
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
    QDialog::keyPressEvent(event);
}

} // namespace yw
