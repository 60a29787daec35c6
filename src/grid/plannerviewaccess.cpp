// The wall chart for every user: its colours under the desktop's palette,
// and what assistive technology reads of its three grids.

#include "chartspeech.h"
#include "gridcontrol.h"
#include "plannerview.h"

#include <QEvent>
#include <QLabel>

namespace yw {

void PlannerView::applyChartColours()
{
    m_colours = ChartColoursFor(palette());
    for (GridControl *g : {GridTop, GridDays, GridSide, Grid}) {
        g->setGridColor(QColor::fromRgb(m_colours.gridLines));
        g->setBackColorBkg(QColor::fromRgb(m_colours.outside));
    }
    Grid->setBackColorSel(QColor::fromRgb(m_colours.selectionBack));
    Grid->setForeColorSel(QColor::fromRgb(m_colours.selectionText));
    GridSide->setBackColor(QColor::fromRgb(m_colours.nameBack));
    GridTop->setBackColor(QColor::fromRgb(m_colours.dateBack));
    GridTop->setForeColor(QColor::fromRgb(m_colours.dateText));

    QPalette labelPalette = lblWkBeg->palette();
    labelPalette.setColor(QPalette::Window, QColor::fromRgb(m_colours.dateBack));
    labelPalette.setColor(QPalette::WindowText, QColor::fromRgb(m_colours.dateText));
    lblWkBeg->setPalette(labelPalette);
}

void PlannerView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyChartColours();
}

void PlannerView::setUpAccessibility()
{
    picCapture->setAccessibleName(QStringLiteral("Wall chart keyboard"));
    picCapture->setAccessibleDescription(
        QStringLiteral("Up and Down choose a name, Left and Right move by a week, "
                       "Shift with Left and Right by four weeks, Page Up and Page Down by a page of names. "
                       "Ctrl with the arrows moves the selected half day, Ctrl and Shift stretch the selection."));
    GridTop->setAccessibleName(QStringLiteral("Week beginning dates"));
    GridDays->setAccessibleName(QStringLiteral("Days"));
    GridSide->setAccessibleName(QStringLiteral("Names"));
    Grid->setAccessibleName(QStringLiteral("Wall chart"));

    // The cell grid: half days of the name lines (never the spare rows),
    // named by their row's person and their column's day.
    GridControl::AccessibleTexts cells;
    cells.rowCount = [this] { return 2 * m_planner.nameCount(); };
    cells.cell = [this](int row, int col) { return CellSpeech(m_planner, m_state.calendar, row, col); };
    cells.rowHeader = [this](int row) { return RowHeaderSpeech(m_planner, row); };
    cells.columnHeader = [this](int col) { return ColumnHeaderSpeech(m_state.calendar, col); };
    Grid->setAccessibleTexts(std::move(cells));
    Grid->setKeyboardOwner(picCapture);

    // The names grid reads the whole name, whether it shows the name or the
    // group and initials.
    GridControl::AccessibleTexts names;
    names.rowCount = [this] { return m_planner.nameCount(); };
    names.cell = [this](int row, int col) {
        return col == 0 ? NameLineSpeech(m_planner, row) : GridSide->textMatrix(row, col);
    };
    GridSide->setAccessibleTexts(std::move(names));
}

} // namespace yw
