/*
 * Shows leave totals per person, for a year chosen in a combo box or for the whole planner, with
 * people placed under group heading rows. count recounts from the planner on each year change and
 * applies the last sort again. sortByColumn sorts the current totals again without recounting.
 * Both end in fill, which rebuilds the whole table from m_totals. Copy and Export work on m_totals
 * as last counted and sorted, through LeaveTotalsText and the injected export callback.
 */
#include "frmleavetotals.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace yw {

frmLeaveTotals::frmLeaveTotals(const Planner &planner, int thisYear,
                               std::function<void(const LeaveTotals &)> exportTotals, QWidget *parent)
    : QDialog(parent), m_planner(planner), m_exportTotals(std::move(exportTotals))
{
    setObjectName(QStringLiteral("frmLeaveTotals"));
    setWindowTitle(QStringLiteral("Yearwall (Leave Totals)"));

    cmbYear = new QComboBox(this);
    const QList<int> years = PlannerYears(planner);
    for (int year : years)
        cmbYear->addItem(QString::number(year), year);
    // This entry carries LeaveTotals::WholePlanner as its data, and count passes that to
    // CountLeave in place of a year.
    cmbYear->addItem(QStringLiteral("Whole planner"), LeaveTotals::WholePlanner);
    // This year when the planner covers it, else its first year.
    const int index = cmbYear->findData(thisYear);
    cmbYear->setCurrentIndex(index >= 0 ? index : 0);
    auto *yearLabel = new QLabel(QStringLiteral("&Year:"), this);
    yearLabel->setBuddy(cmbYear);

    grdTotals = new QTableWidget(this);
    grdTotals->setAccessibleName(QStringLiteral("Leave totals"));
    grdTotals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTotals->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTotals->verticalHeader()->hide();
    grdTotals->verticalHeader()->setDefaultSectionSize(grdTotals->fontMetrics().height() + 6);
    grdTotals->horizontalHeader()->setSectionsClickable(true);
    grdTotals->horizontalHeader()->setSortIndicatorShown(true);
    // Header clicks go to sortByColumn, which also sets the header's sort indicator.
    connect(grdTotals->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmLeaveTotals::sortByColumn);

    cmdCopy = new QPushButton(QStringLiteral("&Copy"), this);
    cmdExport = new QPushButton(QStringLiteral("&Export..."), this);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setDefault(true);
    connect(cmdCopy, &QPushButton::clicked, this, &frmLeaveTotals::copyToClipboard);
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        if (m_exportTotals)
            m_exportTotals(m_totals);
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the current index is set, so the constructor's own count call is the first
    // count.
    connect(cmbYear, &QComboBox::currentIndexChanged, this, [this] { count(); });

    auto *top = new QHBoxLayout;
    top->addWidget(yearLabel);
    top->addWidget(cmbYear);
    top->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdExport);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdTotals);
    layout->addLayout(buttons);
    resize(900, 520);
    count();
}

void frmLeaveTotals::count()
{
    m_totals = CountLeave(m_planner, cmbYear->currentData().toInt());
    // The saved column is capped at the total column, because another year may produce fewer
    // columns.
    if (m_sortColumn >= 0)
        SortLeaveTotals(m_totals, std::min(m_sortColumn, m_totals.totalColumn()), m_descending);
    fill();
}

void frmLeaveTotals::sortByColumn(int column)
{
    // A second click on the same header turns the order round.
    m_descending = column == m_sortColumn ? !m_descending : column >= LeaveTotals::FirstCodeColumn;
    m_sortColumn = column;
    SortLeaveTotals(m_totals, column, m_descending);
    fill();
    grdTotals->horizontalHeader()->setSortIndicator(column, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmLeaveTotals::fill()
{
    const QStringList headers = m_totals.headers();
    // clear removes the items and header labels but not the spans, so the spans left by the last
    // fill are cleared separately.
    grdTotals->clear();
    grdTotals->clearSpans();
    grdTotals->setColumnCount(int(headers.size()));
    grdTotals->setHorizontalHeaderLabels(headers);
    // A heading row above each group's people, as on the wall chart.
    QList<int> sectionRows;
    int rows = 0;
    QString group;
    for (qsizetype i = 0; i < m_totals.rows.size(); ++i) {
        // A heading is added whenever the group changes between neighbouring rows, so a sort that
        // splits a group's people heads that group more than once.
        if (i == 0 || m_totals.rows[i].group != group) {
            group = m_totals.rows[i].group;
            sectionRows << rows++;
        }
        ++rows;
    }
    grdTotals->setRowCount(rows);
    int row = 0;
    group.clear();
    QFont bold = grdTotals->font();
    bold.setBold(true);
    for (qsizetype i = 0; i < m_totals.rows.size(); ++i) {
        const LeaveTotalsRow &person = m_totals.rows[i];
        if (i == 0 || person.group != group) {
            group = person.group;
            auto *heading = new QTableWidgetItem(group.isEmpty() ? QStringLiteral("(No group)") : group);
            heading->setFont(bold);
            grdTotals->setItem(row, 0, heading);
            // The heading spans every column of its row.
            grdTotals->setSpan(row, 0, 1, int(headers.size()));
            ++row;
        }
        for (int c = 0; c < headers.size(); ++c) {
            auto *item = new QTableWidgetItem(m_totals.cellText(person, c));
            // Code columns and the columns after them are right-aligned as numbers.
            if (c >= LeaveTotals::FirstCodeColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == m_totals.totalColumn())
                item->setFont(bold);
            grdTotals->setItem(row, c, item);
        }
        ++row;
    }
    // The tooltip goes on the last header, and only when there are headers at all.
    if (!headers.isEmpty())
        grdTotals->horizontalHeaderItem(int(headers.size()) - 1)
            ->setToolTip(QStringLiteral("Days of leave: the five leave symbols; the other symbols have their own columns"));
    grdTotals->resizeColumnsToContents();
}

void frmLeaveTotals::copyToClipboard()
{
    // Copies the totals as last counted and sorted, not the table's items.
    QApplication::clipboard()->setText(LeaveTotalsText(m_totals));
}

} // namespace yw
