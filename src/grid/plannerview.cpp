/*
 * Lays out four GridControls and a bordered header label: week dates across the top, day letters
 * and numbers under them, names down the side, and a cell grid with two rows per name. A one-pixel
 * CaptureBox beside them takes all the keys. Only the cell grid scrolls. gridScroll snaps its
 * position to whole weeks and first-of-pair rows, pushes that to the other grids, and saves it, so
 * that layoutGrids can restore it after a resize. Cell contents are not stored in the grids:
 * stylers read the planner's data and notes at paint time, so a refresh shows any change.
 * SuppressEventsScope marks changes made here in code, and the handlers ignore the signals those
 * changes raise.
 */
#include "plannerview.h"

#include "bankholidays.h"
#include "cellview.h"
#include "selectionspan.h"
#include "gridcontrol.h"
#include "pictures.h"
#include "celldrawing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolTip>

namespace yw {

namespace {
constexpr QRgb LightRed = 0xFFFFC0C0;   // a bank holiday's day, as on the published web page
// Grid sizes and positions are given in twips. Pixel values are multiplied by this, and mouse
// positions that arrive in twips are divided by it.
constexpr int Twips = GridControl::TwipsPerPixel;

// The desktop's sans-serif font at the planner's 8 points.
QFont plannerFont(qreal points = 8)
{
    // Starting from the application font keeps the desktop's family; only the size and weight
    // change.
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(false);
    return font;
}
} // namespace

// StrongFocus lets the box take focus through setFocus. With input methods off, keys reach
// keyPressEvent without input-method composition.
CaptureBox::CaptureBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picCapture"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

// A connected slot reports through the pointer that it handled the key. The flag is read right
// after emit, so this needs a direct connection. Keys no slot handles go to QWidget's default
// handling, which ignores them and so passes them on to the parent.
void CaptureBox::keyPressEvent(QKeyEvent *event)
{
    bool consumed = false;
    emit keyPressed(event->key(), event->modifiers(), &consumed);
    if (consumed)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

PlannerView::PlannerView(Planner &planner, RunState &state, const PictureStore &pictures, QWidget *parent)
    : QWidget(parent), m_planner(planner), m_state(state), m_pictures(pictures)
{
    // It is one pixel square at the left margin, so it can hold the focus without covering the
    // grids.
    picCapture = new CaptureBox(this);
    picCapture->setGeometry(Margin, 0, 1, 1);

    GridTop = new GridControl(this);
    GridTop->setObjectName(QStringLiteral("GridTop"));
    GridDays = new GridControl(this);
    GridDays->setObjectName(QStringLiteral("GridDays"));
    GridSide = new GridControl(this);
    GridSide->setObjectName(QStringLiteral("GridSide"));
    Grid = new GridControl(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    lblWkBeg = new QLabel(QStringLiteral("Week beginning"), this);
    lblWkBeg->setObjectName(QStringLiteral("lblWkBeg"));

    // Only the cell grid shows scroll bars and scrolls; the other two follow
    // it, and the wheel over them scrolls it.
    GridTop->setScrollBars(GridControl::ScrollBars::None);
    GridSide->setScrollBars(GridControl::ScrollBars::None);
    GridTop->followScrolling(Grid, Qt::Horizontal);
    GridDays->setScrollBars(GridControl::ScrollBars::None);
    GridDays->followScrolling(Grid, Qt::Horizontal);
    GridDays->setToolTip(QStringLiteral("Shows the days of the weeks"));
    GridSide->followScrolling(Grid, Qt::Vertical);
    Grid->setScrollBars(GridControl::ScrollBars::Both);
    GridTop->setToolTip(QStringLiteral("Shows planner dates"));
    GridSide->setToolTip(QStringLiteral("Shows a list of employees"));
    Grid->setToolTip(QStringLiteral("Shows icons to represent activities"));

    // GridDays is left out because it gets its own smaller font below.
    for (GridControl *g : {GridTop, GridSide, Grid})
        g->setFont(plannerFont());
    GridSide->setHighlight(false);
    GridTop->setHighlight(false);
    GridDays->setFont(plannerFont(7));
    GridDays->setHighlight(false);
    // Bank holidays in red; the planner says which columns they are.
    GridDays->setCellStyler([this](int, int col, CellStyle &style) {
        const bool bankHoliday = IsBankHolidayColumn(m_planner, col, 0);
        style.back = bankHoliday ? LightRed : m_colours.dateBack;
        style.fore = bankHoliday ? m_colours.dateText : m_colours.nameText;
    });

    applyChartColours();
    lblWkBeg->setAutoFillBackground(true);
    lblWkBeg->setFrameShape(QFrame::Box);
    lblWkBeg->setAlignment(Qt::AlignCenter);
    lblWkBeg->setFont(plannerFont(8.25));

    // The cell grid paints each cell from its code: picture and week shading.
    // The cells carrying notes are gathered once per paint.
    Grid->viewport()->installEventFilter(this);
    // Cells outside gridDataRows, such as the spare rows added by UpdateNamesVisible, get only the
    // week shading and no picture. If no picture resolves for a code, an empty Picture is used.
    Grid->setCellStyler([this](int row, int col, CellStyle &style) {
        const bool shaded = IsShadedWeek(col);
        style.back = shaded ? m_colours.shadedWeek : m_colours.week;
        if (row < m_planner.gridDataRows.size() && col < m_planner.gridDataRows.at(row).size()) {
            const char code = m_planner.gridDataRows.at(row).at(col);
            const bool note = m_noteCells.contains(noteKey(row, col));
            style.picture = ResolveCellPicture(m_pictures, ChooseCellPicture(code, note, shaded)).value_or(Picture{});
        }
    });
    // The current name line is red, the others black (inverted under a
    // high-contrast palette).
    GridSide->setCellStyler([this](int row, int, CellStyle &style) {
        // Comparing with GridSide->row() at paint time means that moving the current row needs
        // only a repaint to recolour the names.
        const bool current = row == GridSide->row();
        style.fore = current ? m_colours.currentNameText : m_colours.nameText;
        style.back = current ? m_colours.currentNameBack : m_colours.nameBack;
    });

    connect(Grid, &GridControl::scrolled, this, &PlannerView::gridScroll);
    connect(Grid, &GridControl::selChange, this, &PlannerView::gridSelChange);
    connect(Grid, &GridControl::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { gridMouseMove(x, y); });
    // A double-click reports the cell grid's current row and column.
    connect(Grid, &GridControl::dblClick, this, [this] { emit cellDoubleClicked(Grid->row(), Grid->col()); });
    // The weeks grid limits its own position when its width changes; the
    // view is then put in step again and the panels read it back.
    connect(GridTop, &GridControl::scrolled, this, &PlannerView::gridScroll);
    connect(GridSide, &GridControl::scrolled, this, &PlannerView::sideScroll);
    connect(GridSide, &GridControl::rowColChange, this, &PlannerView::sideRowColChange);
    connect(GridSide, &GridControl::dblClick, this, &PlannerView::nameDoubleClicked);
    // The grids never keep the focus: the capture box takes every key.
    connect(GridTop, &GridControl::gotFocus, this, [this] { picCapture->setFocus(); });
    connect(GridDays, &GridControl::gotFocus, this, [this] { picCapture->setFocus(); });
    // The x position in twips is turned into pixels and then into a column. Nothing changes off
    // the columns or before the planner's start date is known.
    connect(GridDays, &GridControl::mouseMove, this, [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int) {
        const int col = GridDays->colAt(x / Twips);
        if (col < 0 || !m_state.calendar.plannerStart.isValid())
            return;
        const QDate date = m_state.calendar.dateOfColumn(col);
        GridDays->setToolTip(DayName(date.dayOfWeek()) + QLatin1Char(' ') + FormatWeekDate(date)
                             + (IsBankHolidayColumn(m_planner, col, 0) ? QStringLiteral(": Bank Holiday") : QString()));
    });
    // A click on a name: the selection goes to that line.
    GridSide->viewport()->installEventFilter(this);
    connect(GridSide, &GridControl::gotFocus, this, [this] { picCapture->setFocus(); });
    // The capture box takes the focus only while this window is active; otherwise the focus stays
    // on the grid.
    connect(Grid, &GridControl::gotFocus, this, [this] {
        if (isActiveWindow())
            picCapture->setFocus();
    });
    // The cell grid starts at Margin + SideGridWidth − 2, two pixels into the names grid. Raising
    // it keeps the cells on top where the two overlap.
    Grid->raise();
    setUpAccessibility();
    // The grids start empty, with 30 week columns and no names.
    ClearGrids();
}

bool PlannerView::eventFilter(QObject *watched, QEvent *event)
{
    // When the left button is released over the names, GridSide has already moved its current row,
    // and the selection is moved onto that line. The filter always returns the base result, so the
    // event still reaches the viewport.
    if (event->type() == QEvent::MouseButtonRelease && watched == GridSide->viewport()
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_planner.nameCount() > 0) {
        selectionFollowsCurrentLine();
    }
    // The filter runs before the viewport paints, so the note set is current for every styler call
    // in that paint.
    if (event->type() == QEvent::Paint && watched == Grid->viewport()) {
        m_noteCells.clear();
        for (const Note &note : m_planner.notes)
            m_noteCells.insert(noteKey(note.row, note.column));
    }
    return QWidget::eventFilter(watched, event);
}

// Rounds down to whole name rows and adds one pixel for the last grid line. For example, with name
// rows of 16 pixels, an area of 100 gives 6 × 16 + 1 = 97. A negative area gives 1.
int PlannerView::SideGridHeight(int area)
{
    return qMax(0, area) / NameRowHeight * NameRowHeight + 1;
}

void PlannerView::ClearGrids()
{
    // With no names, weekCount goes back to 30 to match the 30 empty week columns set just above.
    SuppressEventsScope suppress(m_state);
    Grid->setRows(0);
    Grid->setCols(0);
    GridSide->setRows(0);
    GridSide->setCols(0);
    GridTop->setRows(1);
    GridTop->setCols(30);
    m_planner.weekCount = m_planner.nameLines.isEmpty() ? 30 : m_planner.weekCount;
    GridTop->setRowHeight(0, WeekRowHeight * Twips);
    GridTop->setColWidth(-1, 5 * CellWidth * Twips - Twips);
    GridTop->setColAlignment(-1, CellAlign::LeftBottom);
    GridDays->setCols(0);
    applyShowInits();
}

// The cell grid gets two rows per name. Week columns are 5 cells wide, so each week header sits
// over its five day columns.
void PlannerView::BuildGrids()
{
    SuppressEventsScope suppress(m_state);
    const int names = m_planner.nameCount();
    Grid->setRows(0);
    Grid->setCols(m_planner.columnCount());
    Grid->setRows(2 * names);
    Grid->setRowHeight(-1, CellHeight * Twips);
    Grid->setColWidth(-1, CellWidth * Twips);
    Grid->setColAlignment(-1, CellAlign::CentreCentre);

    GridSide->setRows(0);
    GridSide->setCols(2);
    GridSide->setRows(names);
    GridSide->setRowHeight(-1, NameRowHeight * Twips);
    formatNameColumns();

    GridTop->setRows(1);
    GridTop->setCols(m_planner.weekCount);
    GridTop->setRowHeight(0, WeekRowHeight * Twips);
    GridTop->setColWidth(-1, 5 * CellWidth * Twips);
    GridTop->setColAlignment(-1, CellAlign::CentreCentre);
    layoutGrids();
}

// Widths are in twips. With initials, 1450 + 850 = 2300, the same total width as the single name
// column used without them.
void PlannerView::formatNameColumns()
{
    if (m_planner.showInits) {
        GridSide->setColWidth(0, 1450);
        GridSide->setColWidth(1, 850);
    } else {
        GridSide->setColWidth(0, 2300);
    }
    GridSide->setColAlignment(0, CellAlign::LeftCentre);
    GridSide->setColAlignment(1, CellAlign::CentreCentre);
}

// The current name row is remembered and set back after the refill, provided that row still
// exists.
void PlannerView::applyShowInits()
{
    lblWkBeg->setText(m_planner.showInits ? QStringLiteral("Department/initials") : QStringLiteral("Employee"));
    if (GridSide->cols() > 0) {
        SuppressEventsScope suppress(m_state);
        const int row = GridSide->row();
        formatNameColumns();
        FillNameColumn();
        if (row < GridSide->rows())
            GridSide->setRow(row);
        if (m_planner.showInits)
            HighlightCurrentName();
    }
}

// Nothing is filled until the names grid has a row for every name. NameColumnTexts also gets the
// previous line's index, which is −1 for the first line.
void PlannerView::FillNameColumn()
{
    const int names = m_planner.nameCount();
    if (names == 0 || GridSide->rows() < names)
        return;
    SuppressEventsScope suppress(m_state);
    for (int i = 0; i < names; ++i) {
        const NameColumnText text = NameColumnTexts(m_planner, i, i - 1);
        GridSide->setTextMatrix(i, 0, text.first);
        GridSide->setTextMatrix(i, 1, text.second);
    }
}

// Week columns beyond the calendar's list of dates get empty text.
void PlannerView::FillWeekDates()
{
    const QStringList &dates = m_state.calendar.weekDates;
    for (int w = 0; w < GridTop->cols(); ++w)
        GridTop->setTextMatrix(0, w, w < dates.size() ? dates.at(w) : QString());
}

// The letters repeat every five columns, one per weekday of a week column. With no valid planner
// start there are no day columns, so the loop does nothing.
void PlannerView::FillDays()
{
    SuppressEventsScope suppress(m_state);
    const int columns = m_planner.columnCount();
    GridDays->setRows(2);
    GridDays->setCols(m_state.calendar.plannerStart.isValid() ? columns : 0);
    GridDays->setRowHeight(-1, DayRowHeight * Twips);
    GridDays->setColWidth(-1, CellWidth * Twips);
    GridDays->setColAlignment(-1, CellAlign::CentreCentre);
    static const char *const letters[] = {"M", "T", "W", "T", "F"};
    for (int c = 0; c < GridDays->cols(); ++c) {
        GridDays->setTextMatrix(0, c, QLatin1String(letters[c % 5]));
        GridDays->setTextMatrix(1, c, QString::number(m_state.calendar.dateOfColumn(c).day()));
    }
}

void PlannerView::setShowDays(bool on)
{
    if (on == m_showDays)
        return;
    m_showDays = on;
    layoutGrids();
}

// In pixels: the week row, plus two day rows when the days are shown.
int PlannerView::headerHeight() const
{
    return WeekRowHeight + (m_showDays ? 2 * DayRowHeight : 0);
}

// The step is rows / 50, but at least 1. For example, 120 rows give a step of 2 and reports of 0,
// 1, … 99, then a final 100. With no rows, only 100 is reported.
void PlannerView::DrawAllCells(const std::function<void(int)> &progress)
{
    // The cell grid paints from the planner, so drawing every cell is one
    // repaint; progress is still reported row by row for the status window.
    const int rows = 2 * m_planner.nameCount();
    if (progress) {
        if (rows == 0)
            progress(100);
        for (int j = 0; j < rows; j += qMax(1, rows / 50))
            progress(int(qint64(j + 1) * 100 / rows));
        if (rows > 0)
            progress(100);
    }
    Grid->refresh();
}

// m_namesVisible counts the whole name rows that fit in the names grid's pixel height. The two
// extra cell rows are added or removed only when the need for them changes, so repeated calls do
// not stack them.
void PlannerView::UpdateNamesVisible(bool keepInView)
{
    SuppressEventsScope suppress(m_state);
    const int names = m_planner.nameCount();
    m_namesVisible = GridSide->height() / NameRowHeight;
    // The two spare rows exist exactly while not all names fit.
    const bool want = m_namesVisible < names;
    const bool have = Grid->rows() > 2 * GridSide->rows();
    if (want && !have) {
        Grid->addItem(QString());
        Grid->addItem(QString());
        Grid->setRowHeight(Grid->rows() - 2, 12);
        Grid->setRowHeight(Grid->rows() - 1, 12);
    } else if (!want && have) {
        while (Grid->rows() > 2 * names)
            Grid->removeItem(2 * names);
    }
    // If the top name is past the last full page, the view scrolls back so the last name sits at
    // the bottom. For example, with 20 names, 8 visible and top 15, the top becomes 12 and the
    // cell grid's top row becomes 24.
    if (keepInView && m_namesVisible < GridSide->rows()
        && GridSide->topRow() > GridSide->rows() - m_namesVisible) {
        GridSide->setTopRow(GridSide->rows() - m_namesVisible);
        Grid->setTopRow(2 * GridSide->topRow());
    }
}

// Redraw is turned off around the changes so the names grid repaints once. last is the last name
// in view, or the last name when all of them fit.
void PlannerView::HighlightCurrentName()
{
    const int names = m_planner.nameCount();
    if (names == 0)
        return;
    SuppressEventsScope suppress(m_state);
    GridSide->setRedraw(false);
    const int cur = GridSide->row();
    const int top = GridSide->topRow();
    const int last = m_namesVisible < names ? qMin(names - 1, top + m_namesVisible - 1) : names - 1;
    // With initials, a group's name shows only on the top visible line and where the group
    // changes, so the top line always names its group even when the view starts in the middle of
    // one.
    if (m_planner.showInits) {
        for (int d = top; d <= last; ++d) {
            const NameLine &line = m_planner.nameLines.at(d);
            const bool show = d == top || line.group != m_planner.nameLines.at(d - 1).group;
            GridSide->setTextMatrix(d, 0, show ? line.group.trimmed() : QString());
        }
    }
    // The current row is set again, which makes the name styler colour it.
    GridSide->setRow(cur);
    GridSide->setRedraw(true);
}

// Both cell rows are inserted at 2k, so the new pair ends up at 2k and 2k + 1, above the rows that
// used to start there. wasEmpty is read before the inserts, because they change the row count.
void PlannerView::InsertNameRows(int k)
{
    SuppressEventsScope suppress(m_state);
    const bool wasEmpty = Grid->cols() == 0 || Grid->rows() == 0;
    if (GridSide->cols() == 0)
        GridSide->setCols(2);
    GridSide->addItem(QString(), k);
    GridSide->setRowHeight(k, NameRowHeight * Twips);
    Grid->addItem(QString(), 2 * k);
    Grid->addItem(QString(), 2 * k);
    Grid->setRowHeight(2 * k, CellHeight * Twips);
    Grid->setRowHeight(2 * k + 1, CellHeight * Twips);
    if (wasEmpty) {
        Grid->setCols(m_planner.columnCount());
        Grid->setColWidth(-1, CellWidth * Twips);
        formatNameColumns();
    }
}

// Two rows per name, each holding columnCount Empty codes. Any earlier data is replaced.
void PlannerView::BlankGridDataRows()
{
    m_planner.gridDataRows = QList<QByteArray>(2 * m_planner.nameCount(),
                                               QByteArray(m_planner.columnCount(), CellCode::Empty));
}

// Suppression ends before setCurrentName and scrollToCurrentWeek, because sideRowColChange and
// gridScroll do nothing while it is on. m_lastSideRow is −1, so setCurrentName(0) is not skipped
// as an unchanged row.
void PlannerView::rebuild(const std::function<void(int)> &progress)
{
    {
        SuppressEventsScope suppress(m_state);
        GridSide->setRows(0);
        BuildGrids();
        FillNameColumn();
        FillWeekDates();
        FillDays();
        DrawAllCells(progress);
        UpdateNamesVisible(false);
        applyShowInits();
        m_savedTopRow = 0;
        m_savedLeftCol = 0;
        m_lastSideRow = -1;
        Grid->setTopRow(0);
        Grid->setLeftCol(0);
        GridTop->setLeftCol(0);
        if (m_planner.nameCount() > 0) {
            GridSide->setTopRow(0);
            Grid->setRow(0);
            Grid->setCol(0);
        }
    }
    if (m_planner.nameCount() > 0)
        setCurrentName(0);
    scrollToCurrentWeek();
    // The keyboard starts on the first line's Monday morning of the week in view.
    if (m_planner.nameCount() > 0) {
        setSelection({0, Grid->leftCol(), 0, Grid->leftCol()});
        reportSelection();
    }
}

void PlannerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutGrids();
}

// The horizontal bar is counted only when the content does not fit beside a vertical bar, when
// there is one. The cell grid is then made taller by the bar's height, so its visible rows still
// match the names grid.
void PlannerView::layoutGrids()
{
    const int top = TopMargin;
    const int scrollBar = Grid->horizontalScrollBar()->sizeHint().height();
    const int verticalBarWidth = Grid->verticalScrollBar()->sizeHint().width();
    const int daysHeight = headerHeight() - WeekRowHeight;
    const int gridsTop = top + headerHeight();
    const int sideHeight = SideGridHeight(height() - gridsTop - scrollBar - Margin);
    const int gridLeft = Margin + SideGridWidth - 2;
    const int gridWidth = qMax(0, width() - gridLeft - Margin);

    lblWkBeg->setGeometry(Margin, top, SideGridWidth - 1, 17 + daysHeight);
    GridSide->setGeometry(Margin, gridsTop, SideGridWidth, sideHeight);
    UpdateNamesVisible(false);
    // The cells show as many rows as the names grid; the horizontal bar,
    // when the weeks do not all fit, lies below them.
    const bool vertical = Grid->contentHeight() > sideHeight;
    const bool horizontal = Grid->contentWidth() > gridWidth - (vertical ? verticalBarWidth : 0);
    Grid->setGeometry(gridLeft, gridsTop, gridWidth, sideHeight + (horizontal ? scrollBar : 0));
    GridTop->setGeometry(gridLeft, top, qMax(0, gridWidth - (vertical ? verticalBarWidth : 0)), 17);
    // The days lie under the weeks, their last grid line under the cells.
    GridDays->setGeometry(gridLeft, top + WeekRowHeight, GridTop->width(), daysHeight + 1);
    GridDays->setVisible(m_showDays);
    // Back to the accepted position, then whatever the grids allow at this
    // size is read back (with or without names), so the panels and the
    // title name the week in view.
    {
        // The saved position is set back under suppression. The unsuppressed gridScroll then reads
        // back what the grids allowed at this size.
        SuppressEventsScope suppress(m_state);
        if (m_planner.nameCount() > 0)
            Grid->setTopRow(m_savedTopRow);
        Grid->setLeftCol(m_savedLeftCol);
    }
    gridScroll();
}

int PlannerView::currentName() const
{
    return GridSide->row();
}

// The handler is called directly. It does nothing while events are suppressed or when the row
// equals m_lastSideRow.
void PlannerView::setCurrentName(int line)
{
    if (line >= 0 && line < GridSide->rows()) {
        GridSide->setRow(line);
        sideRowColChange();
    }
}

int PlannerView::leftWeek() const
{
    return GridTop->leftCol();
}

GridLayout PlannerView::layoutState() const
{
    GridLayout layout;
    layout.nameCount = m_planner.nameCount();
    layout.namesVisible = m_namesVisible;
    layout.weekCount = m_planner.weekCount;
    layout.currentWeekIndex = m_state.calendar.currentWeekIndex;
    return layout;
}

GridView PlannerView::viewState() const
{
    return {Grid->topRow(), Grid->leftCol(), GridSide->topRow(), GridSide->row()};
}

// The week is bounded to the existing weeks. For example, a current week index of 40 with 30 weeks
// gives week 29 and column 145.
void PlannerView::scrollToCurrentWeek()
{
    const int weeks = m_planner.weekCount;
    const int week = qBound(0, m_state.calendar.currentWeekIndex, qMax(0, weeks - 1));
    Grid->setLeftCol(5 * week);
    gridScroll();
}

// Each part of the target is applied only when it is set. Only a scroll change needs gridScroll,
// because setCurrentName already brings the cell grid in step.
void PlannerView::applyMove(const MoveTarget &target)
{
    if (target.currentRow)
        setCurrentName(*target.currentRow);
    if (target.topRow)
        Grid->setTopRow(*target.topRow);
    if (target.leftCol)
        Grid->setLeftCol(*target.leftCol);
    if (target.topRow || target.leftCol)
        gridScroll();
}

GridSelection PlannerView::selection() const
{
    return {Grid->row(), Grid->col(), Grid->rowSel(), Grid->colSel()};
}

void PlannerView::setSelection(const GridSelection &s)
{
    SuppressEventsScope suppress(m_state);
    Grid->setRow(s.row);
    Grid->setCol(s.col);
    Grid->setRowSel(s.rowSel);
    Grid->setColSel(s.colSel);
}

void PlannerView::repaintCells(const CellRect &)
{
    // Pictures come from the planner at paint time: a repaint shows the change.
    Grid->refresh();
}

// Used when there are no names, so only the columns are brought in step. A column that is not at
// the start of a week goes back to it; for example, 13 becomes 10.
void PlannerView::weeksScroll()
{
    ScrollRequest request;
    request.leftCol = Grid->leftCol();
    request.savedLeftCol = m_savedLeftCol;
    const int column = SynchroniseWeeks(layoutState(), request);
    {
        SuppressEventsScope suppress(m_state);
        Grid->setLeftCol(column);
        if (Grid->leftCol() % 5 != 0)
            Grid->setLeftCol(Grid->leftCol() / 5 * 5);
        followWeeks();
        m_savedLeftCol = Grid->leftCol();
    }
    emit viewChanged();
}

// GridTop has one column per 5 cell columns. If it stops short, for example at the end of the
// weeks, the cell grid is pulled back to match, and the days grid follows the cell grid column for
// column.
void PlannerView::followWeeks()
{
    GridTop->setLeftCol(Grid->leftCol() / 5);
    // The weeks grid may allow less than the cell grid: the cells follow it.
    if (GridTop->leftCol() != Grid->leftCol() / 5)
        Grid->setLeftCol(5 * GridTop->leftCol());
    GridDays->setLeftCol(Grid->leftCol());
}

// Snaps the position to whole weeks and to the first of each name's two rows. For example, left
// column 13 becomes 10, and top row 7 becomes 6, so the names grid's top becomes 3. The current
// name is then kept on screen: with names top 3 and 8 visible, a current name of 1 becomes 3 and
// one of 15 becomes 10.
void PlannerView::gridScroll()
{
    if (m_state.suppressEvents)
        return;
    if (m_planner.nameCount() == 0) {
        weeksScroll();
        return;
    }
    ScrollRequest request;
    request.leftCol = Grid->leftCol();
    request.topRow = Grid->topRow();
    request.savedLeftCol = m_savedLeftCol;
    request.savedTopRow = m_savedTopRow;
    request.sideTopRow = GridSide->topRow();
    request.currentRow = GridSide->row();
    const std::optional<ScrollResult> result = SynchroniseScroll(layoutState(), request);
    if (!result)
        return;

    SuppressEventsScope suppress(m_state);
    Grid->setRedraw(false);
    GridSide->setRedraw(false);
    Grid->setLeftCol(result->leftCol);
    Grid->setTopRow(result->topRow);
    // The grid may have limited the values: keep whole weeks and morning rows.
    if (Grid->leftCol() % 5 != 0)
        Grid->setLeftCol(Grid->leftCol() / 5 * 5);
    if (Grid->topRow() % 2 != 0)
        Grid->setTopRow(Grid->topRow() - 1);
    followWeeks();
    const int sideTopBefore = request.sideTopRow;
    GridSide->setTopRow(Grid->topRow() / 2);
    const int sideTop = GridSide->topRow();
    const int visible = qMax(1, m_namesVisible);
    const int cur = GridSide->row();
    bool moved = false;
    if (cur < sideTop || cur >= sideTop + visible) {
        GridSide->setRow(cur < sideTop ? sideTop : qMin(GridSide->rows() - 1, sideTop + visible - 1));
        moved = true;
    }
    if (sideTop != sideTopBefore || moved)
        HighlightCurrentName();
    Grid->setRedraw(true);
    GridSide->setRedraw(true);
    // The names grid may have limited its top row, so the cell grid is set again to stay at twice
    // that row.
    if (Grid->topRow() != 2 * GridSide->topRow())
        Grid->setTopRow(2 * GridSide->topRow());
    m_savedLeftCol = Grid->leftCol();
    m_savedTopRow = Grid->topRow();
    // Recording the new row makes the rowColChange that follows it count as already handled.
    if (moved)
        m_lastSideRow = GridSide->row();
    emit viewChanged();
}

// Keeps the names grid from scrolling past the last full page; for example, 20 names with 8
// visible allow a top of at most 12. When every name fits, last is negative and nothing is
// limited.
void PlannerView::sideScroll()
{
    const int last = m_planner.nameCount() - qMax(1, m_namesVisible);
    if (GridSide->topRow() > last && last >= 0)
        GridSide->setTopRow(last);
}

// The highlight is redone and viewChanged is emitted under suppression. The cell grid is then
// aligned to the names grid at two rows per name.
void PlannerView::sideRowColChange()
{
    if (m_state.suppressEvents || GridSide->row() == m_lastSideRow)
        return;
    {
        SuppressEventsScope suppress(m_state);
        GridSide->setRedraw(false);
        HighlightCurrentName();
        m_lastSideRow = GridSide->row();
        emit viewChanged();
    }
    if (GridSide->topRow() != Grid->topRow() / 2)
        Grid->setTopRow(2 * GridSide->topRow());
    GridSide->setRedraw(true);
}

// The bounded end row is written back under suppression, so any selChange it raises is ignored
// here. The current line then follows, and the keys go back to the capture box.
void PlannerView::gridSelChange()
{
    if (m_state.suppressEvents)
        return;
    const int names = m_planner.nameCount();
    const int clamped = ClampSelectionRow(Grid->rowSel(), Grid->rows(), names);
    if (clamped != Grid->rowSel()) {
        SuppressEventsScope suppress(m_state);
        Grid->setRowSel(clamped);
    }
    currentLineFollowsSelection();
    reportSelection();
    picCapture->setFocus();
}

void PlannerView::currentLineFollowsSelection()
{
    const int line = Grid->rowSel() / 2;
    if (line < m_planner.nameCount() && line != currentName() && GridSide->rowIsVisible(line))
        setCurrentName(line);
}

// The grid is refreshed only when the selection actually moved, but the selection is reported in
// every case.
void PlannerView::selectionFollowsCurrentLine()
{
    const int line = currentName();
    if (line < 0 || line >= m_planner.nameCount())
        return;
    const GridSelection moved = SelectionOnLine(selection(), line);
    if (moved != selection()) {
        setSelection(moved);
        Grid->refresh();
    }
    reportSelection();
}

void PlannerView::bringCellIntoView(int row, int col)
{
    const int names = m_planner.nameCount();
    if (names == 0 || row < 0 || row >= 2 * names || col < 0 || col >= Grid->cols())
        return;
    const int line = row / 2;
    if (line != currentName())
        setCurrentName(line);
    const int visible = qMax(1, m_namesVisible);
    const int sideTop = GridSide->topRow();
    const bool lineInView = line >= sideTop && line < sideTop + visible;
    const bool colInView = col >= Grid->leftCol() && col <= Grid->lastVisibleCol();
    if (lineInView && colInView)
        return;
    if (!lineInView)
        Grid->setTopRow(2 * (line < sideTop ? line : line - visible + 1));
    if (!colInView) {
        // Whole weeks: back to the week's Monday, or on until the day shows.
        int left = col < Grid->leftCol() ? col / 5 * 5 : Grid->leftCol();
        while (col > Grid->lastVisibleCol() && left < col) {
            left += 5;
            Grid->setLeftCol(left);
            if (Grid->leftCol() != left)
                break;   // as far as the grid goes
        }
        if (col < Grid->leftCol())
            Grid->setLeftCol(left);
    }
    gridScroll();
}

// If Left or Right is pressed while the cursor is outside the view and no range is being extended,
// the cursor jumps to the first day in view on the same row. That row is bounded to the name rows.
void PlannerView::moveCursor(CursorStep step, bool extend)
{
    const int names = m_planner.nameCount();
    if (names == 0 || Grid->cols() == 0)
        return;
    GridSelection s = selection();
    const bool outOfView = s.colSel < Grid->leftCol() || s.colSel > Grid->lastVisibleCol();
    if (!extend && outOfView && (step == CursorStep::Left || step == CursorStep::Right)) {
        // The view was moved by weeks: the cursor lands on the first day in view.
        const int row = qBound(0, s.rowSel, 2 * names - 1);
        s = {row, Grid->leftCol(), row, Grid->leftCol()};
    } else {
        s = MoveCursor(s, step, extend, names, Grid->cols());
    }
    setSelection(s);
    bringCellIntoView(s.rowSel, s.colSel);
    Grid->refresh();
    reportSelection();
}

void PlannerView::bringSelectionIntoView()
{
    // The selection is bounded to the name rows and the existing columns. It counts as in view
    // when any part of it overlaps the view.
    const CellRect r = selection().normalised().clipped(2 * m_planner.nameCount(), Grid->cols());
    if (r.isEmpty())
        return;
    const int visible = qMax(1, m_namesVisible);
    const int firstRow = 2 * GridSide->topRow();
    const int lastRow = firstRow + 2 * visible - 1;
    const bool rowsInView = r.bottom >= firstRow && r.top <= lastRow;
    const bool colsInView = r.right >= Grid->leftCol() && r.left <= Grid->lastVisibleCol();
    if (rowsInView && colsInView)
        return;
    // The view moves to the selection's top-left corner, snapped to a name's first row and a
    // week's Monday; for example, row 7 becomes 6 and column 12 becomes 10.
    if (!rowsInView)
        Grid->setTopRow(r.top / 2 * 2);
    if (!colsInView)
        Grid->setLeftCol(r.left / 5 * 5);
    gridScroll();
}

void PlannerView::reportSelection()
{
    const int names = m_planner.nameCount();
    const GridSelection s = selection();
    QString text;
    if (s.isSingleCell()) {
        // For a single cell outside the data, the Empty code is used. Rows past the names, such as
        // the spare rows, give empty text.
        const char code = s.row < m_planner.gridDataRows.size() && s.col < m_planner.gridDataRows.at(s.row).size()
                              ? m_planner.gridDataRows.at(s.row).at(s.col) : CellCode::Empty;
        text = s.row < 2 * names ? CellDescription(m_planner, s.row, s.col, code) : QString();
    } else {
        text = SelectedCellsText(s);
    }
    emit selectionReport(text);
    emit selectionNamed(SelectionSpanText(m_planner, m_state.calendar, s));
}

void PlannerView::gridMouseMove(int xTwips, int yTwips)
{
    CellToolTip::View view;
    view.topRow = Grid->topRow();
    view.leftCol = Grid->leftCol();
    view.gridRows = Grid->rows();
    view.gridCols = Grid->cols();
    // spareRows is true while the two extra rows are present. The tooltip changes only when
    // pointerMoved returns a value.
    view.spareRows = Grid->rows() > 2 * m_planner.nameCount();
    if (const std::optional<QString> tip = m_toolTip.pointerMoved(m_planner, view, xTwips / Twips, yTwips / Twips))
        Grid->setToolTip(*tip);
}

} // namespace yw
