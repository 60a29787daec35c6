#pragma once
// The wall chart: the week-dates grid (GridTop), the names grid (GridSide)
// and the cell grid (Grid), kept in step as one table, with the label above
// the names and the key-capture box that holds the focus.
//
// The cell grid derives each cell's picture and week shading from the
// planner while it paints (a cell styler), so a picture can never disagree
// with its cell code and a change needs only a repaint of its rectangle.

#include "cellrect.h"
#include "cellview.h"
#include "keyboardcursor.h"

#include "chartcolours.h"
#include "navigation.h"
#include "planner.h"
#include "runstate.h"
#include "selection.h"

#include <QSet>
#include <QWidget>
#include <functional>

class QLabel;

namespace yw {

class GridControl;
class PictureStore;

// The key-capture box: holds the keyboard focus for the main window.
class CaptureBox : public QWidget {
    Q_OBJECT
public:
    explicit CaptureBox(QWidget *parent = nullptr);
signals:
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, bool *consumed);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; }
};

class PlannerView : public QWidget {
    Q_OBJECT
public:
    // Geometry of the wall chart, in pixels.
    static constexpr int CellHeight = 12;
    static constexpr int CellWidth = 20;
    static constexpr int NameRowHeight = 24;
    static constexpr int WeekRowHeight = 16;
    static constexpr int SideGridWidth = 154;
    static constexpr int Margin = 8;
    static constexpr int TopMargin = 4;
    // The days under the weeks: a row of letters and a row of day numbers.
    static constexpr int DayRowHeight = 11;

    PlannerView(Planner &planner, RunState &state, const PictureStore &pictures, QWidget *parent = nullptr);

    GridControl *GridTop;
    GridControl *GridDays;   // the day letters and numbers under the weeks, column for column with Grid
    GridControl *GridSide;
    GridControl *Grid;
    QLabel *lblWkBeg;
    CaptureBox *picCapture;

    // The empty view before any planner is open.
    void ClearGrids();
    // Builds the three grids for the planner just read (suppressing events):
    // sizes and formats, names, week dates, cells, spare rows; then the first
    // name line is current. progress gets 0..100 while the cells are drawn.
    void rebuild(const std::function<void(int)> &progress = {});
    void BuildGrids();
    void FillNameColumn();
    void FillWeekDates();
    // Letters ("M".."F") and day numbers under the weeks.
    void FillDays();
    void DrawAllCells(const std::function<void(int)> &progress = {});
    void UpdateNamesVisible(bool keepInView);
    void HighlightCurrentName();
    // A names-grid row and two cell-grid rows for name line k (the planner's
    // own rows are the caller's).
    void InsertNameRows(int k);
    void BlankGridDataRows();
    void applyShowInits();      // column widths and label caption for ShowInits
    // Lays the grids out for the view's size (the window's Resize handler).
    void layoutGrids();
    // The day letters and numbers under the weeks, on or off.
    void setShowDays(bool on);
    bool showDays() const { return m_showDays; }
    // Height of the week dates, and of the days under them when shown.
    int headerHeight() const;

    // After the planner's name lines changed (lines, rows and notes already
    // in place): the grids follow, line k or `to` becomes current and in view.
    void nameLineInserted(int k);
    void nameLineChanged(int k);
    void nameLineRemoved(int k);
    void nameLineMoved(int to);
    // Scrolls line k to the top of the names grid when it is out of view.
    void bringNameIntoView(int k);
    // The names grid's current-row handling (highlight and status bar).
    void currentRowHandling() { sideRowColChange(); }

    int GridSideNamesVisible() const { return m_namesVisible; }
    int SavedTopRow() const { return m_savedTopRow; }
    int SavedLeftCol() const { return m_savedLeftCol; }
    int currentName() const;
    void setCurrentName(int line);
    int leftWeek() const;

    // Scrolls so the current week is the leftmost week in view (the last
    // week when the planner ended before it).
    void scrollToCurrentWeek();
    // Carries out a move: current line first, then the scroll position.
    void applyMove(const MoveTarget &target);
    GridLayout layoutState() const;
    GridView viewState() const;

    GridSelection selection() const;
    void setSelection(const GridSelection &selection);
    // The keyboard's half-day cursor (Ctrl+arrows, Ctrl+Shift+arrows): the
    // current line follows the cursor's line and the view keeps it in sight.
    // A cursor out of view across starts again at the first day in view.
    void moveCursor(CursorStep step, bool extend);
    // After the current line was changed by a key or a click on a name: the
    // selection takes the same half-days of the new current line.
    void selectionFollowsCurrentLine();
    // Scrolls a selection that lies wholly out of view into view (its first
    // line and week); nothing when any of it is in view.
    void bringSelectionIntoView();
    // Scrolls so that the cell is in view, its line current.
    void bringCellIntoView(int row, int col);
    // Repaints the cells of the rectangle after their codes changed.
    void repaintCells(const CellRect &rect);
    // Raises selectionReport for the selection as it is now.
    void reportSelection();

    // The names grid's height for an area of this many pixels: whole name
    // rows plus one pixel.
    static int SideGridHeight(int area);

signals:
    // The view moved or the current name changed: update the status bar.
    void viewChanged();
    // Third status-bar panel: the selection report.
    void selectionReport(const QString &text);
    // Who and when the selection covers ("Ben Carter, Tue 9 Feb am to Thu 11 Feb pm").
    void selectionNamed(const QString &text);
    void nameDoubleClicked();
    void cellDoubleClicked(int row, int column);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The colours of the three grids and the label for the desktop's palette.
    void applyChartColours();
    // Accessible names and the words of the three grids (plannerviewaccess.cpp).
    void setUpAccessibility();
    void gridScroll();
    // gridScroll for a planner without names: whole weeks only.
    void weeksScroll();
    // The weeks grid to the cell grid's first week, and back when it allows less.
    void followWeeks();
    void sideScroll();
    void sideRowColChange();
    void gridSelChange();
    void gridMouseMove(int xTwips, int yTwips);
    // The current line follows a selection made with the mouse.
    void currentLineFollowsSelection();
    void formatNameColumns();

    static quint64 noteKey(int row, int col) { return quint64(quint32(row)) << 32 | quint32(col); }

    Planner &m_planner;
    RunState &m_state;
    const PictureStore &m_pictures;
    int m_namesVisible = 0;
    int m_savedTopRow = 0;
    int m_savedLeftCol = 0;
    int m_lastSideRow = -1;
    bool m_showDays = true;
    CellToolTip m_toolTip;
    ChartColours m_colours;
    QSet<quint64> m_noteCells;   // the cells carrying notes, gathered for each paint
};

} // namespace yw
