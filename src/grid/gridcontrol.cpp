/*
 * Implements a scrollable grid of rows and columns in which each cell has text, a picture, palette
 * colours and alignments. A current cell anchors a rectangular selection whose opposite corner
 * moves. Rows own their cells and an optional list of texts made on first use; columns carry
 * widths and alignment, and sizes are kept in pixels but read and written in twips. Scrolling
 * moves by whole lines through m_topRow and m_leftCol, which the scroll bars only mirror, with
 * m_settingBars keeping the bars' own signals from feeding back. Mutators take a Snapshot before
 * changing anything and call raiseEvents afterwards, so signals fire only for real changes, while
 * changed() repaints and notifies the GridAnnouncer.
 */
#include "gridcontrol.h"

#include "gridaccessible.h"
#include "pictures.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QApplication>
#include <QScopedValueRollback>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

namespace yw {
namespace {

Qt::Alignment toQt(CellAlign align)
{
    // Entries follow CellAlign's order: left, centre, then right horizontally, each with top,
    // middle and bottom.
    static constexpr Qt::Alignment table[] = {
        Qt::AlignLeft | Qt::AlignTop, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignBottom,
        Qt::AlignHCenter | Qt::AlignTop, Qt::AlignCenter, Qt::AlignHCenter | Qt::AlignBottom,
        Qt::AlignRight | Qt::AlignTop, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignBottom};
    // General and any value past it fall back to left and vertically centred.
    return align < CellAlign::General ? table[int(align)] : Qt::AlignLeft | Qt::AlignVCenter;
}

QRect alignedRect(const QRect &area, QSize size, CellAlign align)
{
    // Always left-to-right, so alignment is not mirrored in right-to-left layouts.
    return QStyle::alignedRect(Qt::LeftToRight, toQt(align), size, area);
}

// Applies `set` to line `index`, or to every line for -1; false when there
// is no such line.
template <typename Line, typename Set>
bool applyToLines(std::vector<Line> &lines, int index, Set set)
{
    // -1 addresses every line. Any other negative or past-the-end index is refused without calling
    // set.
    if (index == -1) {
        for (Line &line : lines)
            set(line);
        return true;
    }
    if (index < 0 || index >= int(lines.size()))
        return false;
    set(lines[size_t(index)]);
    return true;
}

// Rows and columns alike are lines with a size in pixels; these walk them.
// The first line of the last page: from there the last line ends at the edge.
template <typename Line, typename Size>
int firstOfLastPage(const std::vector<Line> &lines, int extent, Size size)
{
    int first = int(lines.size());
    int used = 0;
    // Lines are added from the end while they still fit. Heights 20, 20, 20, 20 in 50 pixels take
    // 40 for the last two, so the answer is 2.
    while (first > 0 && used + size(lines[size_t(first - 1)]) <= extent) {
        used += size(lines[size_t(first - 1)]);
        --first;
    }
    // An empty list gives 0. A last line taller than the view leaves first at the size, which is
    // clamped back to that last line.
    return qMax(0, qMin(first, int(lines.size()) - 1));
}

// Where line `index` starts when line `first` is at 0 (stops past `limit`).
template <typename Line, typename Size>
int offsetOf(const std::vector<Line> &lines, int first, int index, int limit, Size size)
{
    int offset = 0;
    // Stopping once the offset reaches limit spares walking far-off lines; such an offset only
    // says that the line starts beyond the limit.
    for (int i = first; i < index && offset < limit; ++i)
        offset += size(lines[size_t(i)]);
    return offset;
}

// The line under `pos` when line `first` is at 0, or -1.
template <typename Line, typename Size>
int lineAt(const std::vector<Line> &lines, int first, int pos, Size size)
{
    if (pos < 0)
        return -1;
    // Positions past the last line's end return -1.
    for (int i = first, end = 0; i < int(lines.size()); ++i) {
        end += size(lines[size_t(i)]);
        if (pos < end)
            return i;
    }
    return -1;
}

int toPixels(int twips)
{
    // Rounds to the nearest pixel and clamps into the quint16 range that line sizes are stored in;
    // negative input becomes 0.
    return std::clamp((twips + GridControl::TwipsPerPixel / 2) / GridControl::TwipsPerPixel, 0, 0xFFFF);
}

constexpr auto RowSize = [](const auto &row) { return int(row.height); };
constexpr auto ColSize = [](const auto &col) { return int(col.width); };

} // namespace


// Accessibility is installed before anything can ask the grid for its interface.
GridControl::GridControl(QWidget *parent) : QAbstractScrollArea(parent), m_announcer(new GridAnnouncer(this))
{
    InstallGridAccessibility();
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Tracking sends mouseMove even with no button held.
    viewport()->setMouseTracking(true);
    // paintEvent covers the whole viewport, cells and background alike, so Qt need not clear it
    // first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setScrollBars(ScrollBars::Both);
    // A user moving a bar scrolls the grid. Bar changes that the grid makes itself are skipped
    // through m_settingBars.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_settingBars)
            setTopRow(value);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_settingBars)
            setLeftCol(value);
    });
    m_autoScroll = new QTimer(this);
    connect(m_autoScroll, &QTimer::timeout, this, &GridControl::autoScrollStep);
}

GridControl::~GridControl() = default;

GridControl::Snapshot GridControl::snapshot() const
{
    // The anchor (row, col), the moving corner (rowSel, colSel) and the scroll position, as
    // compared by raiseEvents.
    return {m_row, m_col, m_rowSel, m_colSel, m_topRow, m_leftCol};
}

void GridControl::raiseEvents(const Snapshot &before)
{
    const Snapshot now = snapshot();
    // rowColChange reports only a move of the anchor.
    if (now.row != before.row || now.col != before.col)
        emit rowColChange();
    // Any corner moving counts as a selection change, which also reaches the announcer.
    if (now.row != before.row || now.col != before.col || now.rowSel != before.rowSel
        || now.colSel != before.colSel) {
        m_announcer->changed();
        emit selChange();
    }
    if (now.topRow != before.topRow || now.leftCol != before.leftCol)
        emit scrolled();
}

// Counts and structure ------------------------------------------------------

bool GridControl::setRows(int count)
{
    // The cell limit counts a grid with no columns as one cell per row, so rows cannot grow
    // without bound there either.
    if (count < 0 || count > MaxLines || qint64(count) * qMax<qint64>(cols(), 1) > MaxCells)
        return false;
    const Snapshot before = snapshot();
    const size_t width = m_cols.size();
    m_rows.resize(size_t(count));
    // Existing rows are matched to the column count; new rows get blank cells and no texts.
    for (Row &r : m_rows)
        if (r.cells.size() != width)
            r.cells.resize(width);
    // structureChanged clamps the cursor before raiseEvents compares, so the signals report the
    // clamped position.
    structureChanged();
    raiseEvents(before);
    return true;
}

bool GridControl::setCols(int count)
{
    if (count < 0 || count > MaxLines || qint64(count) * qMax<qint64>(rows(), 1) > MaxCells)
        return false;
    const Snapshot before = snapshot();
    m_cols.resize(size_t(count));
    for (Row &r : m_rows) {
        r.cells.resize(size_t(count));
        // Rows without texts keep their empty list, which stands for all-empty texts.
        if (!r.texts.isEmpty())
            r.texts.resize(count);
    }
    structureChanged();
    raiseEvents(before);
    return true;
}

bool GridControl::addItem(const QString &text, int index)
{
    // -1 appends, and so does an index equal to rows().
    if (index == -1)
        index = rows();
    if (index < 0 || index > rows() || rows() >= MaxLines
        || qint64(rows() + 1) * qMax<qint64>(cols(), 1) > MaxCells)
        return false;
    const Snapshot before = snapshot();
    Row r;
    r.cells.resize(m_cols.size());
    if (!text.isEmpty() && !m_cols.empty()) {
        // Tab-separated parts fill columns from the left: with 3 columns, "a\tb" gives "a", "b"
        // and "", and parts beyond the last column are dropped. With no columns the text is
        // ignored.
        const QStringList parts = text.split(QLatin1Char('\t'));
        r.texts = QStringList(cols(), QString());
        for (int c = 0; c < qMin(cols(), int(parts.size())); ++c)
            r.texts[c] = parts.at(c);
    }
    m_rows.insert(m_rows.begin() + index, std::move(r));
    structureChanged();
    raiseEvents(before);
    return true;
}

bool GridControl::removeItem(int index)
{
    if (index < 0 || index >= rows())
        return false;
    const Snapshot before = snapshot();
    m_rows.erase(m_rows.begin() + index);
    structureChanged();
    raiseEvents(before);
    return true;
}

void GridControl::clear()
{
    for (Row &r : m_rows) {
        // Rows, columns and their sizes stay; only cell contents and formats go, and the palette
        // is emptied with them.
        std::fill(r.cells.begin(), r.cells.end(), Cell{});
        r.texts.clear();
    }
    m_palette.clear();
    changed();
}

void GridControl::refresh()
{
    // A grid painted by its styler changes its contents this way.
    m_announcer->changed();
    viewport()->update();
}

// Keeps the current cell, the selection and the scroll position inside the
// grid after rows or columns came or went.
void GridControl::structureChanged()
{
    // With no rows or columns the cursor is held at 0 rather than -1.
    const int lastRow = qMax(0, rows() - 1);
    const int lastCol = qMax(0, cols() - 1);
    m_row = qMin(m_row, lastRow);
    m_rowSel = qMin(m_rowSel, lastRow);
    m_col = qMin(m_col, lastCol);
    m_colSel = qMin(m_colSel, lastCol);
    // The scroll range is recomputed before the announcer resets the table, so geometry read
    // afterwards is current.
    updateScrollRange();
    m_announcer->structureChanged();
    changed();
}

void GridControl::changed()
{
    // The announcer is told even while redraw is off.
    m_announcer->changed();
    if (m_redraw)
        viewport()->update();
}

// Scrolling -------------------------------------------------------------------

QSize GridControl::viewSize() const
{
    // A visible grid uses its laid-out viewport.
    if (isVisible())
        return viewport()->size();
    // Hidden widgets are laid out only when shown: work from the outer size.
    QSize size = contentsRect().size();
    // Only bars that would be shown take room away.
    if (verticalScrollBar()->isVisibleTo(this))
        size.rwidth() -= verticalScrollBar()->sizeHint().width();
    if (horizontalScrollBar()->isVisibleTo(this))
        size.rheight() -= horizontalScrollBar()->sizeHint().height();
    return size;
}

int GridControl::maxTopRow() const
{
    // The largest TopRow, the first row of the last page.
    return firstOfLastPage(m_rows, viewSize().height(), RowSize);
}

int GridControl::maxLeftCol() const
{
    return firstOfLastPage(m_cols, viewSize().width(), ColSize);
}

void GridControl::updateScrollRange()
{
    const int maxTop = maxTopRow();
    const int maxLeft = maxLeftCol();
    // Clamping first keeps a shrunken grid from scrolling past its last page.
    m_topRow = qMin(m_topRow, maxTop);
    m_leftCol = qMin(m_leftCol, maxLeft);
    // Only the value changes are ignored: the range changes must reach the
    // scroll area, which shows and hides the bars by them.
    const QScopedValueRollback<bool> setting(m_settingBars, true);
    verticalScrollBar()->setRange(0, maxTop);
    // Bars count lines, not pixels. The page step is the number of lines on the last page: 10 rows
    // with a maximum top of 7 give 3.
    verticalScrollBar()->setPageStep(qMax(1, rows() - maxTop));
    verticalScrollBar()->setValue(m_topRow);
    horizontalScrollBar()->setRange(0, maxLeft);
    horizontalScrollBar()->setPageStep(qMax(1, cols() - maxLeft));
    horizontalScrollBar()->setValue(m_leftCol);
}

void GridControl::setTopRow(int row)
{
    const Snapshot before = snapshot();
    // Out-of-range rows are clamped; an unchanged top row returns with no repaint or signal.
    m_topRow = std::clamp(row, 0, maxTopRow());
    if (m_topRow == before.topRow)
        return;
    {
        const QScopedValueRollback<bool> setting(m_settingBars, true);
        // The guard keeps the bar's valueChanged from calling back into setTopRow.
        verticalScrollBar()->setValue(m_topRow);
    }
    changed();
    raiseEvents(before);
}

void GridControl::setLeftCol(int col)
{
    const Snapshot before = snapshot();
    m_leftCol = std::clamp(col, 0, maxLeftCol());
    if (m_leftCol == before.leftCol)
        return;
    {
        const QScopedValueRollback<bool> setting(m_settingBars, true);
        horizontalScrollBar()->setValue(m_leftCol);
    }
    changed();
    raiseEvents(before);
}

void GridControl::setScrollBars(ScrollBars bars)
{
    m_scrollBars = bars;
    // Each bar allowed is then shown only when there is something to scroll.
    const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void GridControl::followScrolling(GridControl *leader, Qt::Orientation wheelAxis)
{
    // A follower turns its wheel into scrolling of the leader, and never auto-scrolls itself
    // during a drag.
    m_leader = leader;
    m_wheelAxis = wheelAxis;
}

int GridControl::contentHeight() const
{
    // An unbounded limit makes offsetOf sum every line.
    return offsetOf(m_rows, 0, rows(), std::numeric_limits<int>::max(), RowSize);
}

int GridControl::contentWidth() const
{
    return offsetOf(m_cols, 0, cols(), std::numeric_limits<int>::max(), ColSize);
}

void GridControl::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    const Snapshot before = snapshot();
    // A new size can lower the maximum top row or left column, which can scroll the grid.
    updateScrollRange();
    raiseEvents(before);
}

bool GridControl::viewportEvent(QEvent *event)
{
    // A scroll bar that came or went changed the room for rows and columns.
    if (event->type() == QEvent::Resize) {
        const Snapshot before = snapshot();
        updateScrollRange();
        raiseEvents(before);
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void GridControl::wheelEvent(QWheelEvent *event)
{
    if (!m_leader) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Scroll the leader along this grid's axis, as many lines a notch as the
    // desktop's wheel scrolls; part of a notch waits for the next event. The
    // event stops here, so it never reaches the leader along its other axis.
    event->accept();
    const QPoint delta = event->angleDelta();
    // Vertical rotation is used when present, else horizontal; an inverted event's sign is flipped
    // back.
    m_wheelTurn += (event->inverted() ? -1 : 1) * (delta.y() != 0 ? delta.y() : delta.x());
    // One notch is 120 units of angle delta and the rest waits, so two half-notch events of 60
    // scroll once, on the second.
    const int notches = m_wheelTurn / 120;
    m_wheelTurn -= notches * 120;
    // Turning forward gives a positive delta and so scrolls up: one notch with three wheel lines
    // moves the leader's top row by −3.
    const int lines = -notches * QApplication::wheelScrollLines();
    if (m_wheelAxis == Qt::Vertical)
        m_leader->setTopRow(m_leader->topRow() + lines);
    else
        m_leader->setLeftCol(m_leader->leftCol() + lines);
}

void GridControl::scrollContentsBy(int, int)
{
    // The scroll bars only mirror TopRow and LeftCol; painting follows those.
}

bool GridControl::rowIsVisible(int row) const
{
    // A partly shown row counts as visible.
    return row >= m_topRow && row < rows()
        && offsetOf(m_rows, m_topRow, row, viewSize().height(), RowSize) < viewSize().height();
}

bool GridControl::colIsVisible(int col) const
{
    return col >= m_leftCol && col < cols()
        && offsetOf(m_cols, m_leftCol, col, viewSize().width(), ColSize) < viewSize().width();
}

int GridControl::lastVisibleRow() const
{
    // The row under the view's last pixel. When the rows end above it, the last row is answered
    // instead, which is -1 with no rows.
    const int row = lineAt(m_rows, m_topRow, qMax(0, viewSize().height() - 1), RowSize);
    return row >= 0 ? row : rows() - 1;
}

int GridControl::lastVisibleCol() const
{
    const int col = lineAt(m_cols, m_leftCol, qMax(0, viewSize().width() - 1), ColSize);
    return col >= 0 ? col : cols() - 1;
}

// Current cell and selection ----------------------------------------------------

bool GridControl::validCell(int row, int col) const
{
    return row >= 0 && row < rows() && col >= 0 && col < cols();
}

void GridControl::setSelection(int row, int col, int rowSel, int colSel)
{
    // No range check happens here; callers pass positions already checked.
    const Snapshot before = snapshot();
    m_row = row;
    m_col = col;
    m_rowSel = rowSel;
    m_colSel = colSel;
    const Snapshot now = snapshot();
    // Only a real change repaints and notifies; raiseEvents compares again for the signals.
    if (now.row != before.row || now.col != before.col || now.rowSel != before.rowSel
        || now.colSel != before.colSel)
        changed();
    raiseEvents(before);
}

void GridControl::setRow(int row)
{
    // Moves the anchor and collapses the selection onto it; out-of-range rows are ignored.
    if (row >= 0 && row < rows())
        setSelection(row, m_col, row, m_col);
}

void GridControl::setCol(int col)
{
    if (col >= 0 && col < cols())
        setSelection(m_row, col, m_row, col);
}

void GridControl::setRowSel(int row)
{
    // Moves only the corner, so the anchor stays and the selection stretches.
    if (row >= 0 && row < rows())
        setSelection(m_row, m_col, row, m_colSel);
}

void GridControl::setColSel(int col)
{
    if (col >= 0 && col < cols())
        setSelection(m_row, m_col, m_rowSel, col);
}

QRect GridControl::selection() const
{
    // Normalised so either corner may be the larger: anchor row 5, column 2 with corner row 3,
    // column 4 spans columns 2–4 on x and rows 3–5 on y.
    return QRect(QPoint(qMin(m_col, m_colSel), qMin(m_row, m_rowSel)),
                 QPoint(qMax(m_col, m_colSel), qMax(m_row, m_rowSel)));
}

// Cell properties -----------------------------------------------------------------

const GridControl::Cell *GridControl::cellAt(int row, int col) const
{
    return validCell(row, col) ? &m_rows[size_t(row)].cells[size_t(col)] : nullptr;
}

template <typename F>
void GridControl::forEachTarget(F apply)
{
    // Nothing happens while the anchor is outside the grid.
    if (!validCell(m_row, m_col))
        return;
    // Repeat applies a property to every selected cell; otherwise only the anchor cell takes it.
    const QRect area = m_fillStyle == FillStyle::Repeat ? selection() : QRect(m_col, m_row, 1, 1);
    for (int r = area.top(); r <= area.bottom(); ++r)
        for (int c = area.left(); c <= area.right(); ++c)
            apply(m_rows[size_t(r)], c);
    // One repaint for the whole area.
    changed();
}

void GridControl::setText(const QString &text)
{
    forEachTarget([&](Row &r, int c) {
        // A row's text list is made the first time any of its cells gets text.
        if (r.texts.isEmpty())
            r.texts = QStringList(cols(), QString());
        r.texts[c] = text;
    });
}

void GridControl::setCellPicture(Picture picture)
{
    forEachTarget([&](Row &r, int c) { r.cells[size_t(c)].picture = picture; });
}

CellAlign GridControl::cellAlignment() const
{
    const Cell *cell = cellAt(m_row, m_col);
    // The low four bits of align hold the text alignment, and the high four bits hold the
    // picture's.
    return cell ? CellAlign(cell->align & 0x0F) : CellAlign::General;
}

void GridControl::setCellAlignment(CellAlign align)
{
    forEachTarget([&](Row &r, int c) {
        quint8 &a = r.cells[size_t(c)].align;
        a = quint8((a & 0xF0) | quint8(align));
    });
}

CellAlign GridControl::cellPictureAlignment() const
{
    const Cell *cell = cellAt(m_row, m_col);
    return cell ? CellAlign(cell->align >> 4) : CellAlign::CentreCentre;
}

void GridControl::setCellPictureAlignment(CellAlign align)
{
    // Pictures have no General placement, so it is stored as LeftCentre.
    const CellAlign a = align == CellAlign::General ? CellAlign::LeftCentre : align;
    forEachTarget([&](Row &r, int c) {
        quint8 &bits = r.cells[size_t(c)].align;
        bits = quint8((bits & 0x0F) | quint8(a) << 4);
    });
}

// Index 0 means the grid's default colour, so palette entries are numbered from 1 and at most 255
// fit in a quint8. An exact match is reused before a new entry is added.
quint8 GridControl::paletteIndex(const QColor &colour)
{
    const QRgb rgb = colour.rgb();
    const auto found = std::find(m_palette.begin(), m_palette.end(), rgb);
    if (found != m_palette.end())
        return quint8(found - m_palette.begin() + 1);
    if (m_palette.size() < 255) {
        m_palette.push_back(rgb);
        return quint8(m_palette.size());
    }
    // A full palette takes the nearest colour it has.
    const auto distance = [rgb](QRgb other) {
        // Distance is the sum of the channel differences; among equally close entries, the first
        // wins.
        return qAbs(qRed(rgb) - qRed(other)) + qAbs(qGreen(rgb) - qGreen(other))
            + qAbs(qBlue(rgb) - qBlue(other));
    };
    const auto nearest = std::min_element(m_palette.begin(), m_palette.end(),
                                          [&](QRgb a, QRgb b) { return distance(a) < distance(b); });
    return quint8(nearest - m_palette.begin() + 1);
}

QRgb GridControl::paletteColour(quint8 index, QRgb fallback) const
{
    // 0 selects the fallback; any other index is one more than the palette position.
    return index == 0 ? fallback : m_palette[index - 1u];
}

QColor GridControl::cellBackColor() const
{
    const Cell *cell = cellAt(m_row, m_col);
    // An anchor outside the grid reads as the default colour.
    return QColor::fromRgb(paletteColour(cell ? cell->back : 0, m_backColor));
}

void GridControl::setCellBackColor(const QColor &colour)
{
    // The colour is looked up once, before the loop, so every target shares one index.
    const quint8 index = paletteIndex(colour);
    forEachTarget([&](Row &r, int c) { r.cells[size_t(c)].back = index; });
}

QColor GridControl::cellForeColor() const
{
    const Cell *cell = cellAt(m_row, m_col);
    return QColor::fromRgb(paletteColour(cell ? cell->fore : 0, m_foreColor));
}

void GridControl::setCellForeColor(const QColor &colour)
{
    const quint8 index = paletteIndex(colour);
    forEachTarget([&](Row &r, int c) { r.cells[size_t(c)].fore = index; });
}

QString GridControl::textMatrix(int row, int col) const
{
    if (!validCell(row, col))
        return {};
    const QStringList &texts = m_rows[size_t(row)].texts;
    // A row without a text list has empty text in every cell.
    return texts.isEmpty() ? QString() : texts.at(col);
}

void GridControl::setTextMatrix(int row, int col, const QString &text)
{
    if (!validCell(row, col))
        return;
    QStringList &texts = m_rows[size_t(row)].texts;
    if (texts.isEmpty())
        texts = QStringList(cols(), QString());
    texts[col] = text;
    changed();
}

Picture GridControl::cellPictureAt(int row, int col) const
{
    const Cell *cell = cellAt(row, col);
    return cell ? cell->picture : Picture{};
}

void GridControl::setCellPictureAt(int row, int col, Picture picture)
{
    // Only the cell's own rectangle is repainted, and only when it is in view and redraw is on.
    if (!validCell(row, col))
        return;
    m_rows[size_t(row)].cells[size_t(col)].picture = picture;
    if (m_redraw) {
        const QRect rect = cellRect(row, col);
        if (!rect.isEmpty())
            viewport()->update(rect);
    }
}

CellAlign GridControl::colAlignment(int col) const
{
    return col >= 0 && col < cols() ? m_cols[size_t(col)].align : CellAlign::General;
}

void GridControl::setColAlignment(int col, CellAlign align)
{
    if (applyToLines(m_cols, col, [align](Column &c) { c.align = align; }))
        changed();
}

int GridControl::rowHeight(int row) const
{
    // Stored as pixels, so a height set in twips reads back as a whole number of pixels times
    // TwipsPerPixel.
    return row >= 0 && row < rows() ? m_rows[size_t(row)].height * TwipsPerPixel : 0;
}

void GridControl::setRowHeight(int row, int twips)
{
    // Negative twips restore the default size; other values are rounded to pixels.
    const quint16 pixels = quint16(twips < 0 ? DefaultRowHeight : toPixels(twips));
    // A changed size reshapes the scroll range, so sizesChanged follows.
    if (applyToLines(m_rows, row, [pixels](Row &r) { r.height = pixels; }))
        sizesChanged();
}

int GridControl::colWidth(int col) const
{
    return col >= 0 && col < cols() ? m_cols[size_t(col)].width * TwipsPerPixel : 0;
}

void GridControl::setColWidth(int col, int twips)
{
    const quint16 pixels = quint16(twips < 0 ? DefaultColWidth : toPixels(twips));
    if (applyToLines(m_cols, col, [pixels](Column &c) { c.width = pixels; }))
        sizesChanged();
}

void GridControl::sizesChanged()
{
    // The range update may scroll, which raiseEvents then reports.
    const Snapshot before = snapshot();
    updateScrollRange();
    changed();
    raiseEvents(before);
}

void GridControl::setRedraw(bool on)
{
    m_redraw = on;
    // Updates are disabled on the viewport itself, so nothing paints until redraw is back on, when
    // one full repaint follows.
    viewport()->setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

void GridControl::setBackColor(const QColor &colour) { m_backColor = colour.rgb(); changed(); }
void GridControl::setForeColor(const QColor &colour) { m_foreColor = colour.rgb(); changed(); }
void GridControl::setBackColorSel(const QColor &colour) { m_backColorSel = colour.rgb(); changed(); }
void GridControl::setForeColorSel(const QColor &colour) { m_foreColorSel = colour.rgb(); changed(); }
void GridControl::setGridColor(const QColor &colour) { m_gridColor = colour.rgb(); changed(); }
void GridControl::setBackColorBkg(const QColor &colour) { m_backColorBkg = colour.rgb(); changed(); }
void GridControl::setHighlight(bool on) { m_highlight = on; changed(); }

void GridControl::setCellStyler(CellStyler styler)
{
    m_styler = std::move(styler);
    changed();
}

void GridControl::setAccessibleTexts(AccessibleTexts texts)
{
    // The exposed rows and headers may change with the callbacks, so the accessible table is
    // reset.
    m_accessibleTexts = std::move(texts);
    m_announcer->structureChanged();
}

void GridControl::setKeyboardOwner(QWidget *owner)
{
    // The filter moves from the old owner to the new one, so focus changes of a widget that takes
    // keys for the grid show and announce the cursor.
    if (m_keyboardOwner)
        m_keyboardOwner->removeEventFilter(this);
    m_keyboardOwner = owner;
    if (owner)
        owner->installEventFilter(this);
}

bool GridControl::hasKeyboardCursor() const
{
    return hasFocus() || (m_keyboardOwner && m_keyboardOwner->hasFocus());
}

bool GridControl::eventFilter(QObject *watched, QEvent *event)
{
    // The owner's focus changes show or hide the cursor frame; gaining focus also announces the
    // cursor.
    if (watched == m_keyboardOwner && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        viewport()->update();
        if (event->type() == QEvent::FocusIn)
            m_announcer->focusEntered();
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// Geometry ------------------------------------------------------------------------

QRect GridControl::cellRect(int row, int col) const
{
    // Empty for invalid cells, for cells above TopRow or left of LeftCol, and for cells starting
    // past the view. A cell cut by the view's edge keeps its full size.
    if (!validCell(row, col) || row < m_topRow || col < m_leftCol)
        return {};
    const QSize view = viewSize();
    const int y = offsetOf(m_rows, m_topRow, row, view.height(), RowSize);
    const int x = offsetOf(m_cols, m_leftCol, col, view.width(), ColSize);
    if (y >= view.height() || x >= view.width())
        return {};
    return QRect(x, y, m_cols[size_t(col)].width, m_rows[size_t(row)].height);
}

int GridControl::rowAt(int y) const
{
    return lineAt(m_rows, m_topRow, y, RowSize);
}

int GridControl::colAt(int x) const
{
    return lineAt(m_cols, m_leftCol, x, ColSize);
}

// Mouse and focus -------------------------------------------------------------------

void GridControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int r = rowAt(event->position().toPoint().y());
    const int c = colAt(event->position().toPoint().x());
    // Clicks below the last row or right of the last column hit nothing and are ignored.
    if (r < 0 || c < 0)
        return;
    m_selecting = true;
    // Shift extends from the anchor; a plain click moves both corners to the cell.
    if (event->modifiers() & Qt::ShiftModifier)
        setSelection(m_row, m_col, r, c);
    else
        setSelection(r, c, r, c);
}

void GridControl::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // The signal reports the position within the whole control, in twips.
    const QPoint onGrid = viewport()->mapTo(this, pos);
    emit mouseMove(event->buttons(), event->modifiers(), onGrid.x() * TwipsPerPixel,
                   onGrid.y() * TwipsPerPixel);
    // Dragging extends only while the press started on a cell and the left button is still down.
    if (m_selecting && (event->buttons() & Qt::LeftButton)) {
        dragTo(pos);
        followPointer(pos);
    }
}

int GridControl::autoScrollInterval(int distance)
{
    if (distance <= 0)
        return 0;
    // Milliseconds, shorter further out: 1 pixel past gives 150, 25 gives 150 / 3 = 50, and 200
    // gives 150 / 21 = 7, raised to the floor of 15.
    return std::max(15, 150 / (1 + distance / 10));
}

bool GridControl::isAutoScrolling() const
{
    return m_autoScroll->isActive();
}

// Past an edge the view scrolls on a timer, so a selection can be stretched
// over lines and weeks out of view without moving the mouse (a follower
// never scrolls itself).
void GridControl::followPointer(QPoint pos)
{
    m_dragPos = pos;
    const QSize view = viewSize();
    // How far the pointer is outside the view on any side, 0 while inside.
    const int past = std::max({-pos.x(), pos.x() - (view.width() - 1), -pos.y(), pos.y() - (view.height() - 1), 0});
    const int interval = m_leader ? 0 : autoScrollInterval(past);
    if (interval == 0) {
        m_autoScroll->stop();
        return;
    }
    const bool wasRunning = m_autoScroll->isActive();
    // The interval is updated while the timer runs, so the speed follows the pointer.
    m_autoScroll->setInterval(interval);
    if (!wasRunning) {
        m_autoScroll->start();
        autoScrollStep();   // the first step at once, as the pointer leaves
    }
}

void GridControl::autoScrollStep()
{
    // The timer stops itself once the button is released or the grid is hidden.
    if (!m_selecting || !isVisible()) {
        m_autoScroll->stop();
        return;
    }
    const QSize view = viewSize();
    // At most one line per axis per tick, after which the selection is stretched to the new edge
    // cell.
    if (m_dragPos.y() >= view.height())
        setTopRow(m_topRow + 1);
    else if (m_dragPos.y() < 0)
        setTopRow(m_topRow - 1);
    if (m_dragPos.x() >= view.width())
        setLeftCol(m_leftCol + 1);
    else if (m_dragPos.x() < 0)
        setLeftCol(m_leftCol - 1);
    dragTo(m_dragPos);
}

// Extends the selection to the cell under the pointer, or the cell at the
// edge nearest to a pointer outside the view.
void GridControl::dragTo(QPoint pos)
{
    const QSize view = viewSize();
    // A pointer outside is clamped to the view's edge pixels. When the lines end before that edge,
    // the last line is taken instead; with no rows or columns, nothing is selected.
    int r = rowAt(std::clamp(pos.y(), 0, qMax(0, view.height() - 1)));
    int c = colAt(std::clamp(pos.x(), 0, qMax(0, view.width() - 1)));
    if (r < 0)
        r = rows() - 1;
    if (c < 0)
        c = cols() - 1;
    if (r >= 0 && c >= 0)
        setSelection(m_row, m_col, r, c);
}

void GridControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Releasing ends the drag and any auto-scroll.
        m_selecting = false;
        m_autoScroll->stop();
    }
}

void GridControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit dblClick();
}

void GridControl::focusInEvent(QFocusEvent *event)
{
    // The frame is repainted and the cursor announced after the base handler, and gotFocus is
    // emitted last.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    m_announcer->focusEntered();
    emit gotFocus();
}

void GridControl::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Repaints to remove the cursor frame.
    viewport()->update();
}

// Painting ------------------------------------------------------------------------

const QPixmap &GridControl::pictureImage(Picture picture, QSize size)
{
    const qreal ratio = viewport()->devicePixelRatioF();
    // The key packs both picture ids, the pixel size and the device pixel ratio in quarter steps,
    // so a change of screen scale renders afresh.
    const quint64 key = quint64(picture.base) | quint64(picture.overlay) << 8
        | quint64(size.width() & 0xFFFF) << 16 | quint64(size.height() & 0xFFFF) << 32
        | quint64(qRound(ratio * 4) & 0xFFFF) << 48;
    auto found = m_pictureCache.find(key);
    if (found == m_pictureCache.end())
        found = m_pictureCache.insert(key, QPixmap::fromImage(RenderPicture(picture, size, ratio)));
    return *found;
}

void GridControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const QRect exposed = event->rect();
    const QSize view = viewport()->size();

    // Left edges of the columns in view, and the right edge of the last one.
    std::vector<int> xs;
    std::vector<int> columns;
    // Columns from LeftCol up to the view's right edge; the last one may be cut off.
    for (int c = m_leftCol, x = 0; c < cols() && x < view.width(); ++c) {
        xs.push_back(x);
        columns.push_back(c);
        x += m_cols[size_t(c)].width;
    }
    const int right = xs.empty() ? 0 : xs.back() + m_cols[size_t(columns.back())].width;
    // xs has one more entry than columns, the right edge: widths 50 and 60 in a 100-pixel view
    // give xs 0, 50, 110 and right 110.
    xs.push_back(right);

    const QRect sel = selection();
    // One style per visible column, filled again for each row.
    std::vector<CellStyle> styles(columns.size());
    QList<QLine> lines;
    int y = 0;
    for (int r = m_topRow; r < rows() && y < view.height(); ++r) {
        const Row &rowData = m_rows[size_t(r)];
        const int h = rowData.height;
        // Rows outside the exposed area and zero-height rows are not painted, though their heights
        // still count toward y.
        if (y + h > exposed.top() && y < exposed.bottom() + 1 && h > 0) {
            paintRow(painter, r, y, columns, xs, sel, styles, exposed);
            // Each row's bottom pixel line is its grid line.
            lines.append(QLine(0, y + h - 1, right - 1, y + h - 1));
        }
        y += h;
    }
    for (size_t i = 1; i < xs.size(); ++i)
        lines.append(QLine(xs[i] - 1, 0, xs[i] - 1, y - 1));
    if (!columns.empty() && y > 0) {
        painter.setPen(QColor::fromRgb(m_gridColor));
        painter.drawLines(lines);
    }
    // Space right of the last column and below the last row takes the background colour.
    if (right < view.width())
        painter.fillRect(QRect(right, 0, view.width() - right, view.height()), QColor::fromRgb(m_backColorBkg));
    if (y < view.height())
        painter.fillRect(QRect(0, y, right, view.height() - y), QColor::fromRgb(m_backColorBkg));
    // Drawn last, so it lies over the cells.
    if (hasKeyboardCursor())
        paintFocusFrame(painter);
}

// The cursor's frame (on the selection's moving corner): black outside,
// white inside, so it shows on any cell colour, selected or not, in any
// palette.
void GridControl::paintFocusFrame(QPainter &painter)
{
    const QRect cell = cellRect(m_rowSel, m_colSel);
    // Skipped for cells off the view (an empty rect) or too small for both frames.
    if (cell.width() < 3 || cell.height() < 3)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
}

void GridControl::paintRow(QPainter &painter, int r, int y, const std::vector<int> &columns,
                           const std::vector<int> &xs, const QRect &sel,
                           std::vector<CellStyle> &styles, const QRect &exposed)
{
    const Row &rowData = m_rows[size_t(r)];
    const int h = rowData.height;
    // With highlight off the selection is not coloured.
    const bool rowSelected = m_highlight && r >= sel.top() && r <= sel.bottom();

    // Backgrounds, one fill per run of equal colour.
    int runStart = 0;
    QRgb runColour = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const int c = columns[i];
        const Cell &cell = rowData.cells[size_t(c)];
        CellStyle &style = styles[i];
        // Palette colours come first, then the styler may change them, and selection colours
        // override both.
        style = {paletteColour(cell.back, m_backColor), paletteColour(cell.fore, m_foreColor), cell.picture};
        if (m_styler)
            m_styler(r, c, style);
        if (rowSelected && c >= sel.left() && c <= sel.right()) {
            style.back = m_backColorSel;
            style.fore = m_foreColorSel;
        }
        // A fill is drawn only when the colour changes: colours A, A, B give one fill over the
        // first two columns and one over the third. Fills include the grid-line pixels, which the
        // lines drawn later cover.
        if (i == 0 || style.back != runColour) {
            if (i > 0)
                painter.fillRect(QRect(runStart, y, xs[i] - runStart, h), QColor::fromRgb(runColour));
            runStart = xs[i];
            runColour = style.back;
        }
    }
    if (!columns.empty())
        painter.fillRect(QRect(runStart, y, xs.back() - runStart, h), QColor::fromRgb(runColour));

    // Pictures and texts inside the grid lines.
    for (size_t i = 0; i < columns.size(); ++i) {
        // The content excludes the grid line at the right and bottom edges.
        const QRect content(xs[i], y, xs[i + 1] - xs[i] - 1, h - 1);
        if (content.right() < exposed.left() || content.left() > exposed.right())
            continue;
        const int c = columns[i];
        const Cell &cell = rowData.cells[size_t(c)];
        const CellStyle &style = styles[i];
        if (!style.picture.isNull()) {
            // The base picture sets the size, or the overlay when there is no base.
            const QSize size = PictureSize(style.picture.base == PictureId::None ? style.picture.overlay
                                                                                : style.picture.base);
            const QRect target = alignedRect(content, size, CellAlign(cell.align >> 4));
            painter.drawPixmap(target.topLeft(), pictureImage(style.picture, size));
        }
        if (!rowData.texts.isEmpty() && !rowData.texts.at(c).isEmpty())
            paintText(painter, content, rowData.texts.at(c), style.fore,
                      CellAlign(cell.align & 0x0F), m_cols[size_t(c)].align);
    }
}

void GridControl::paintText(QPainter &painter, const QRect &content, const QString &text, QRgb colour,
                            CellAlign cellAlign, CellAlign colAlign)
{
    // A cell's own alignment wins unless it is General, in which case the column's is used. If
    // both are General, text that parses as a number after trimming, such as " 42 ", goes right
    // and anything else goes left.
    CellAlign align = cellAlign == CellAlign::General ? colAlign : cellAlign;
    if (align == CellAlign::General) {
        bool number = false;
        text.trimmed().toDouble(&number);
        align = number ? CellAlign::RightCentre : CellAlign::LeftCentre;
    }
    // Each text is laid out once and kept (the font is the painter's for the
    // whole paint); a text wider than its cell is cut at the cell's edges.
    const QRect area = content.adjusted(2, 0, -2, 0);
    const QStaticText &laidOut = staticText(text);
    const QSize size = laidOut.size().toSize();
    const bool clip = size.width() > area.width() || size.height() > content.height();
    if (clip)
        painter.setClipRect(content);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawStaticText(alignedRect(area, size, align).topLeft(), laidOut);
    if (clip)
        painter.setClipping(false);
}

const QStaticText &GridControl::staticText(const QString &text)
{
    // Keyed by the text as given, before newlines are replaced.
    auto found = m_textCache.find(text);
    if (found == m_textCache.end()) {
        if (m_textCache.size() >= 8192)
            m_textCache.clear();   // the texts of a grid are few; a flood is not kept
        // Newlines become spaces, so a cell shows a single line.
        QStaticText laidOut(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        laidOut.setTextFormat(Qt::PlainText);
        // Laid out with the grid font, which paintEvent also gives the painter.
        laidOut.prepare(QTransform(), font());
        found = m_textCache.insert(text, laidOut);
    }
    return *found;
}

void GridControl::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // Laid-out texts depend on the font, so a new font empties the cache.
    if (event->type() == QEvent::FontChange)
        m_textCache.clear();
}

} // namespace yw
