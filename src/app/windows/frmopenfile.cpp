#include "frmopenfile.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace yw {

frmOpenFile::frmOpenFile(const QList<RecentPlannerItem> &recent, std::function<QString()> browse,
                         std::function<bool(const QString &)> open, QWidget *parent)
    : QDialog(parent), m_recent(recent), m_browse(std::move(browse)), m_open(std::move(open))
{
    setObjectName(QStringLiteral("frmOpenFile"));
    setWindowTitle(QStringLiteral("Yearwall (Open file)"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);

    lblRecentFiles = new QLabel(QStringLiteral("Recently used planner files:"), this);
    lstPlanners = new QListWidget(this);
    lblRecentFiles->setBuddy(lstPlanners);
    // A list is not named by its label's buddy: its own name.
    lstPlanners->setAccessibleName(QStringLiteral("Recently used planner files"));
    for (const RecentPlannerItem &item : m_recent)
        lstPlanners->addItem(item.text);
    cmdBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblRecentFiles);
    layout->addWidget(lstPlanners);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdBrowse);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);
    setFixedSize(560, 300);

    connect(lstPlanners, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || row >= m_recent.size())
            return;
        m_selection = m_recent[row].path;
        cmdOK->setEnabled(true);
    });
    connect(lstPlanners, &QListWidget::itemDoubleClicked, this, [this] { ok(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString path = m_browse ? m_browse() : QString();
        if (path.isEmpty())
            return;
        QCoreApplication::processEvents();
        // Set after the pending events, which may move the list's current row.
        m_selection = path;
        ok();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmOpenFile::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(110); });
}

void frmOpenFile::keyPressEvent(QKeyEvent *event)
{
    // Esc activates Browse, as the window's cancel button is Browse.
    if (event->key() == Qt::Key_Escape) {
        cmdBrowse->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOpenFile::ok()
{
    if (m_selection.isEmpty())
        return;
    // The window stays up while the planner is read (hiding a modal window
    // would end it); when the open fails it simply offers another choice.
    if (m_open && m_open(m_selection))
        accept();
}

} // namespace yw
