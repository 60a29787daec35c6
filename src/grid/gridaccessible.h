#pragma once
// The grid control as assistive technology sees it: an accessible table
// whose children are its cells (and its column headers, when it has them),
// with row and column headers, the selection, and the cursor reported as the
// focus while the grid holds the keyboard. The cursor is the selection's
// moving corner (RowSel, ColSel): the cell a click or a key moves to, and the
// end a drag or an extending key moves. The words come from the
// grid's AccessibleTexts; the planner's own words are given by its owner.

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

namespace yw {

class GridControl;

// Makes every grid control answer as an accessible table (once per program).
void InstallGridAccessibility();

// Tells assistive technology what changed on one grid, once the event that
// changed it has run to its end: a move sets the row and the column one
// after the other, and only where it ends is announced.
class GridAnnouncer : public QObject {
public:
    explicit GridAnnouncer(GridControl *grid);

    // Rows or columns came or went: the table's cells are made anew.
    void structureChanged();
    // The selection, the cursor or a cell's contents may have changed.
    void changed();
    // The grid (or the widget that holds the keyboard for it) got the focus:
    // the cursor is announced after the focus of the widget itself.
    void focusEntered();

private:
    void flush();

    GridControl *m_grid;
    QTimer m_timer;
    bool m_forceFocus = false;
    int m_row = -1;
    int m_col = -1;
    QRect m_selection;
    QString m_name;
};

} // namespace yw
