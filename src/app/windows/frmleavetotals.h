#pragma once
// The leave totals window: for a chosen year (or the whole planner), one row
// per person with the days of each leave and absence code and the total of
// leave,
// people grouped under their group. Any column header sorts; Copy puts the
// table on the clipboard as tab-separated text; Export saves it as CSV.

#include "leavetotals.h"
#include "planner.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace yw {

class frmLeaveTotals : public QDialog {
    Q_OBJECT
public:
    // exportTotals saves the table shown (the commands' Export as CSV).
    frmLeaveTotals(const Planner &planner, int thisYear, std::function<void(const LeaveTotals &)> exportTotals,
                   QWidget *parent = nullptr);

    const LeaveTotals &totals() const { return m_totals; }
    QComboBox *cmbYear = nullptr;
    QTableWidget *grdTotals = nullptr;
    QPushButton *cmdCopy = nullptr, *cmdExport = nullptr, *cmdClose = nullptr;

    void sortByColumn(int column);
    void copyToClipboard();

private:
    void count();
    void fill();

    const Planner &m_planner;
    std::function<void(const LeaveTotals &)> m_exportTotals;
    LeaveTotals m_totals;
    int m_sortColumn = -1;
    bool m_descending = false;
};

} // namespace yw
