/*
 * Asks what to do with a planner file that has no names: add some, leave it empty, or copy the
 * names of another planner, picked from the recent list or by browsing. Radio-button clicks go
 * through selectOption, which enables the list and Browse only for copying and, in that case,
 * enables OK only once a source path is known. chooseListRow and the Browse callback set that
 * path. OK records the checked option as m_choice and accepts, and callers read choice() and
 * sourcePath() afterwards.
 */
#include "frmemptyfile.h"

#include "editwindows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace yw {

frmEmptyFile::frmEmptyFile(const QList<RecentPlannerItem> &recent, std::function<QString()> browse,
                           bool addNamesAvailable, QWidget *parent)
    : QDialog(parent), m_recent(recent), m_browse(std::move(browse))
{
    setObjectName(QStringLiteral("frmEmptyFile"));
    setWindowTitle(QStringLiteral("Yearwall (Empty File)"));
    setModal(true);

    lblEmptyFile = new QLabel(QStringLiteral("This planner file has no names on it. Would you like to..."), this);
    const char *captions[] = {"Add some now", "Leave it empty for now", "Copy names from another planner"};
    for (int i = 0; i < 3; ++i)
        optEmptyFile[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
    lstPlanners = new QListWidget(this);
    lstPlanners->setAccessibleName(QStringLiteral("Planners to copy names from"));
    for (const RecentPlannerItem &item : m_recent)
        lstPlanners->addItem(item.text);
    // With no recent planners the list stays hidden, and Browse is the only way to pick a source
    // for copying.
    lstPlanners->setVisible(!m_recent.isEmpty());
    // The list and Browse start disabled because the option checked at start is never the copy
    // option.
    lstPlanners->setEnabled(false);
    cmdBrowse = new QPushButton(QStringLiteral("Browse"), this);
    cmdBrowse->setEnabled(false);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblEmptyFile);
    for (auto *opt : optEmptyFile)
        layout->addWidget(opt);
    layout->addWidget(lstPlanners);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdBrowse);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);
    lblEmptyFile->setMinimumWidth(460 - layout->contentsMargins().left() - layout->contentsMargins().right());
    MakeFixedDialog(this);
    TabToChosenOption({optEmptyFile[0], optEmptyFile[1], optEmptyFile[2]});

    optEmptyFile[0]->setEnabled(addNamesAvailable);
    // When adding names is unavailable, the window starts on leaving the file empty. setChecked
    // emits no clicked signal, so selectOption does not run here and OK keeps its enabled start.
    optEmptyFile[addNamesAvailable ? 0 : 1]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        connect(optEmptyFile[i], &QRadioButton::clicked, this, [this, i] { selectOption(i); });
    connect(lstPlanners, &QListWidget::currentRowChanged, this, &frmEmptyFile::chooseListRow);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        // An empty path, or no callback, leaves the window as it is. A chosen path becomes the
        // source and clicks OK at once, which records the checked option and accepts.
        const QString path = m_browse ? m_browse() : QString();
        if (path.isEmpty())
            return;
        m_source = path;
        cmdOK->setEnabled(true);
        cmdOK->click();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // The checked button decides the choice, with copy tested first; if none is checked the
        // choice is AddSomeNow.
        m_choice = optEmptyFile[2]->isChecked() ? CopyNames
                 : optEmptyFile[1]->isChecked() ? LeaveEmpty : AddSomeNow;
        accept();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(60); });
    cmdOK->setFocus();
}

void frmEmptyFile::selectOption(int index)
{
    // index is compared with the Choice values, which follow the button order 0 to 2.
    const bool copy = index == CopyNames;
    // The list is shown when there are recent planners (whether or not the
    // window is on the screen yet).
    const bool listed = !m_recent.isEmpty();
    lstPlanners->setEnabled(copy && listed);
    cmdBrowse->setEnabled(copy);
    if (copy) {
        // Selecting the first row runs chooseListRow through currentRowChanged, so the first
        // recent planner becomes the source.
        if (listed && lstPlanners->currentRow() < 0 && lstPlanners->count() > 0)
            lstPlanners->setCurrentRow(0);
        cmdOK->setEnabled(!m_source.isEmpty());
        if (m_source.isEmpty())
            cmdBrowse->setFocus();
    } else {
        cmdOK->setEnabled(true);
        cmdOK->setFocus();
    }
}

void frmEmptyFile::chooseListRow(int row)
{
    // A row of -1, reported when the list has no current row, or any row past the recent list is
    // ignored and leaves the source as it was.
    if (row < 0 || row >= m_recent.size())
        return;
    m_source = m_recent[row].path;
    cmdOK->setEnabled(true);
}

} // namespace yw
