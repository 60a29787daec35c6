/*
 * Presents each GridControl to Qt's accessibility framework as a table and reports its changes. A
 * factory, installed once, gives every grid a GridTableAccessible. That table makes one
 * GridCellAccessible per cell or header position on first request, registers it with QAccessible
 * and keeps its id in a hash, so repeated queries return the same object. Cells hold only a grid
 * pointer and a position, and read texts, selection and geometry from the grid on every call.
 * GridAnnouncer gathers change notices through a zero-interval single-shot timer and, once the
 * triggering event has finished, compares cursor, selection and cell name with what it saw last to
 * decide which events to send; its model-reset event makes the table drop its cached cells.
 */
#include "gridaccessible.h"

#include "gridcontrol.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace yw {

namespace {

// What a grid control shows assistive technology, with the defaults of
// GridControl::AccessibleTexts filled in.
int TableRows(const GridControl *grid)
{
    const auto &texts = grid->accessibleTexts();
    // The callback may only shorten the table, because its result is clamped to 0..rows(): with
    // rows() at 10, a callback returning 12 gives 10 and one returning -3 gives 0. Without a
    // callback every grid row is exposed.
    return qBound(0, texts.rowCount ? texts.rowCount() : grid->rows(), grid->rows());
}

QString CellText(const GridControl *grid, int row, int col)
{
    const auto &texts = grid->accessibleTexts();
    // A cell callback replaces the grid's own texts entirely, even for cells whose text matrix is
    // empty.
    return texts.cell ? texts.cell(row, col) : grid->textMatrix(row, col);
}

bool InTable(const GridControl *grid, int row, int col)
{
    // Bounds use the exposed row count rather than rows(), so rows hidden by the rowCount callback
    // have no cell interface.
    return row >= 0 && row < TableRows(grid) && col >= 0 && col < grid->cols();
}

class GridTableAccessible;

// One cell, or one row or column header, of a grid's table: it names a
// position and reads everything else from the grid when asked, so it never
// shows stale words.
class GridCellAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
public:
    enum class Kind { Cell, RowHeader, ColumnHeader };

    // Only the position is stored and nothing read from the grid is kept, so the same object stays
    // correct when texts or the selection change.
    GridCellAccessible(GridControl *grid, Kind kind, int row, int col)
        : m_grid(grid), m_kind(kind), m_row(row), m_col(col)
    {
    }

    Kind kind() const { return m_kind; }

    // Validity follows the grid's current shape. Once rows or columns are removed, or the grid is
    // destroyed and the QPointer turns null, an interface made earlier reports invalid until the
    // table deletes it. Headers are valid only while their text callback is set.
    bool isValid() const override
    {
        if (!m_grid)
            return false;
        switch (m_kind) {
        case Kind::Cell: return InTable(m_grid, m_row, m_col);
        case Kind::RowHeader: return m_grid->accessibleTexts().rowHeader && m_row >= 0 && m_row < TableRows(m_grid);
        case Kind::ColumnHeader:
            return m_grid->accessibleTexts().columnHeader && m_col >= 0 && m_col < m_grid->cols();
        }
        return false;
    }
    // A cell has no QObject of its own; its window comes from the grid's top-level widget.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    // The grid's interface, which the factory makes a GridTableAccessible; header lookups and
    // table() rely on that.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // Only the name is provided. Description, value and the other texts are empty, as is
        // everything for an invalid position.
        if (t != QAccessible::Name || !isValid())
            return {};
        switch (m_kind) {
        case Kind::Cell: return CellText(m_grid, m_row, m_col);
        case Kind::RowHeader: return m_grid->accessibleTexts().rowHeader(m_row);
        case Kind::ColumnHeader: return m_grid->accessibleTexts().columnHeader(m_col);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        // Headers have no geometry of their own. A cell scrolled out of view gets an empty rect
        // because cellRect returns one.
        if (m_kind != Kind::Cell || !isValid())
            return {};
        const QRect cell = m_grid->cellRect(m_row, m_col);
        if (cell.isEmpty())
            return {};
        // cellRect is in viewport coordinates, so it is mapped to the screen for assistive
        // technology.
        return QRect(m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override
    {
        switch (m_kind) {
        case Kind::Cell: return QAccessible::Cell;
        case Kind::RowHeader: return QAccessible::RowHeader;
        case Kind::ColumnHeader: return QAccessible::ColumnHeader;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        if (!m_grid->isEnabled())
            s.disabled = true;
        if (m_kind != Kind::Cell)
            return s;
        s.focusable = true;
        s.selectable = true;
        s.selected = isSelected();
        // Focus marks the selection's moving corner (rowSel, colSel), not its anchor, and only
        // while the grid or its keyboard owner holds the focus.
        s.focused = m_grid->hasKeyboardCursor() && m_grid->rowSel() == m_row && m_grid->colSel() == m_col;
        if (m_grid->cellRect(m_row, m_col).isEmpty())
            s.offscreen = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Headers expose neither the table-cell nor the action interface, so only cells report
        // indexes and accept setFocus.
        if (m_kind != Kind::Cell)
            return nullptr;
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return m_grid && m_grid->selection().contains(m_col, m_row); }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // QAccessibleActionInterface: assistive technology may move the current
    // cell here, as a click on the cell does.
    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString &name) override
    {
        // setRow and setCol each collapse the selection to one cell and raise their own events;
        // the announcer's timer merges both into one report of the final cell.
        if (name == setFocusAction() && isValid() && m_grid->isEnabled()) {
            m_grid->setRow(m_row);
            m_grid->setCol(m_col);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Becomes null when the grid is deleted, which makes isValid false and every later query
    // return an empty result.
    QPointer<GridControl> m_grid;
    Kind m_kind;
    int m_row;
    int m_col;
};

// The grid control as a table. Children are the column headers, when the
// grid has them, and then the cells row by row; row headers belong to the
// table without being among its children.
class GridTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTableAccessible(GridControl *grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // Registered cell interfaces are deleted with the table, so their ids do not outlive it.
    ~GridTableAccessible() override { forgetCells(); }

    GridControl *grid() const { return static_cast<GridControl *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // One column header child per grid column, and only while the columnHeader callback is set.
    int headerChildren() const { return grid()->accessibleTexts().columnHeader ? grid()->cols() : 0; }

    // For example, 3 columns, 4 exposed rows and column headers give 3 + 4 × 3 = 15 children.
    int childCount() const override { return headerChildren() + rowCount() * columnCount(); }

    QAccessibleInterface *child(int index) const override
    {
        const int headers = headerChildren();
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < headers)
            return item(GridCellAccessible::Kind::ColumnHeader, -1, index);
        const int cols = columnCount();
        // Cells follow the headers row by row. With 3 columns and 3 headers, index 7 is row (7 −
        // 3) / 3 = 1 and column (7 − 3) % 3 = 1. The range check above keeps a zero column count
        // from reaching the division, since childCount is then 0.
        return cellAt((index - headers) / cols, (index - headers) % cols);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *item = dynamic_cast<const GridCellAccessible *>(child);
        // Only valid items of this table get an index; anything else, including interfaces left
        // from before a reset, answers -1.
        if (!item || !item->isValid() || item->parent() != this)
            return -1;
        auto *cell = const_cast<GridCellAccessible *>(item);
        if (item->kind() == GridCellAccessible::Kind::ColumnHeader)
            return cell->columnIndex();
        if (item->kind() == GridCellAccessible::Kind::RowHeader)
            return -1;
        return headerChildren() + cell->rowIndex() * columnCount() + cell->columnIndex();
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates. rowAt and colAt work in viewport coordinates
        // and give -1 off the cells, which cellAt turns into null.
        const QPoint p = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        return cellAt(grid()->rowAt(p.y()), grid()->colAt(p.x()));
    }

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return InTable(grid(), row, column) ? item(GridCellAccessible::Kind::Cell, row, column) : nullptr;
    }
    int selectedCellCount() const override
    {
        const QRect s = selectionInTable();
        // The selection is one rectangle, so its count is its area within the exposed table:
        // columns 1–3 by rows 2–4 give 9.
        return s.isEmpty() ? 0 : s.width() * s.height();
    }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        const QRect s = selectionInTable();
        for (int r = s.top(); r <= s.bottom(); ++r)
            for (int c = s.left(); c <= s.right(); ++c)
                cells << cellAt(r, c);
        return cells;
    }
    QString columnDescription(int column) const override
    {
        const auto &header = grid()->accessibleTexts().columnHeader;
        return header && column >= 0 && column < columnCount() ? header(column) : QString();
    }
    QString rowDescription(int row) const override
    {
        const auto &header = grid()->accessibleTexts().rowHeader;
        return header && row >= 0 && row < rowCount() ? header(row) : QString();
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    // Columns are reported only when some row is exposed, and rows only when some column exists,
    // so the table is either fully empty or has both.
    int columnCount() const override { return TableRows(grid()) > 0 ? grid()->cols() : 0; }
    int rowCount() const override { return grid()->cols() > 0 ? TableRows(grid()) : 0; }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        const QRect s = selectionInTable();
        // A column counts as selected only when the selection covers every exposed row. With 5
        // rows, a selection over rows 0–4 and columns 2–3 gives {2, 3}; any shorter selection
        // gives none.
        if (!s.isEmpty() && s.top() == 0 && s.bottom() == rowCount() - 1)
            for (int c = s.left(); c <= s.right(); ++c)
                columns << c;
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        const QRect s = selectionInTable();
        // Likewise, a row counts only when the selection spans every exposed column.
        if (!s.isEmpty() && s.left() == 0 && s.right() == columnCount() - 1)
            for (int r = s.top(); r <= s.bottom(); ++r)
                rows << r;
        return rows;
    }
    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // Selecting replaces the current selection: the anchor goes to the row's first column and the
    // moving corner to its last. With no columns the last index is -1, and selectSpan refuses.
    bool selectRow(int row) override { return selectSpan(row, 0, row, columnCount() - 1); }
    bool selectColumn(int column) override { return selectSpan(0, column, rowCount() - 1, column); }
    // The grid holds a single rectangle, so one row or column cannot be taken out of it.
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Reached from GridAnnouncer::structureChanged's ModelReset event, which
    // QAccessible::updateAccessibility hands to the table interface; cells are then made anew on
    // request.
    void modelChange(QAccessibleTableModelChangeEvent *) override { forgetCells(); }

    QAccessibleInterface *rowHeader(int row) const
    {
        // Row headers are not children; cells reach them through rowHeaderCells.
        return grid()->accessibleTexts().rowHeader && row >= 0 && row < rowCount()
            ? item(GridCellAccessible::Kind::RowHeader, row, -1) : nullptr;
    }
    QAccessibleInterface *columnHeader(int column) const
    {
        return grid()->accessibleTexts().columnHeader && column >= 0 && column < columnCount()
            ? item(GridCellAccessible::Kind::ColumnHeader, -1, column) : nullptr;
    }

private:
    QRect selectionInTable() const
    {
        // The grid's selection has columns on x and rows on y. It is clipped to the exposed table
        // so rows hidden by the rowCount callback are not reported.
        return grid()->selection().intersected(QRect(0, 0, columnCount(), rowCount()));
    }

    bool selectSpan(int row, int col, int rowSel, int colSel)
    {
        if (!InTable(grid(), row, col) || !InTable(grid(), rowSel, colSel))
            return false;
        // Both corners were checked first, so a refused span changes nothing. The order matters
        // here: setRow and setCol collapse the selection onto the anchor, and only then do
        // setRowSel and setColSel stretch it to the far corner.
        grid()->setRow(row);
        grid()->setCol(col);
        grid()->setRowSel(rowSel);
        grid()->setColSel(colSel);
        return true;
    }

    // Each position keeps one interface (assistive technology holds on to
    // it by its id) until the rows or columns change.
    QAccessibleInterface *item(GridCellAccessible::Kind kind, int row, int col) const
    {
        // The kind takes the top two bits, row + 1 the bits from 31 up, and col + 1 the bits
        // below. The -1 that headers use for their missing row or column therefore packs as 0; a
        // column header at column 4 gets kind 2 on top and 5 in the lowest bits.
        const quint64 key = quint64(kind) << 62 | quint64(quint32(row + 1)) << 31 | quint32(col + 1);
        const auto found = m_items.constFind(key);
        if (found != m_items.constEnd())
            if (QAccessibleInterface *known = QAccessible::accessibleInterface(*found))
                return known;
        auto *created = new GridCellAccessible(grid(), kind, row, col);
        // The registry owns the new interface; only its id is kept here.
        m_items.insert(key, QAccessible::registerAccessibleInterface(created));
        return created;
    }

    void forgetCells()
    {
        // Deleting through QAccessible unregisters the ids, so assistive technology holding an old
        // one no longer reaches a stale position.
        for (const QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
        m_items.clear();
    }

    // Mutable because item() is called from the const accessors that create cells on demand.
    mutable QHash<quint64, QAccessible::Id> m_items;
};

QList<QAccessibleInterface *> GridCellAccessible::columnHeaderCells() const
{
    // A list of at most one header, empty when the grid is gone or has no column header callback.
    auto *table = m_grid ? dynamic_cast<GridTableAccessible *>(parent()) : nullptr;
    QAccessibleInterface *header = table ? table->columnHeader(m_col) : nullptr;
    return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
}

QList<QAccessibleInterface *> GridCellAccessible::rowHeaderCells() const
{
    auto *table = m_grid ? dynamic_cast<GridTableAccessible *>(parent()) : nullptr;
    QAccessibleInterface *header = table ? table->rowHeader(m_row) : nullptr;
    return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
}

QAccessibleInterface *GridFactory(const QString &className, QObject *object)
{
    // Qt asks factories with the object's class name. Only a widget of the grid's class gets a
    // table, and Qt keeps the interface returned.
    if (className == QLatin1String("yw::GridControl") && object && object->isWidgetType())
        return new GridTableAccessible(static_cast<GridControl *>(object));
    return nullptr;
}

void Send(QAccessibleEvent &&event)
{
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallGridAccessibility()
{
    // The local static's initializer runs once however many grids are built, so the factory is
    // installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

GridAnnouncer::GridAnnouncer(GridControl *grid) : QObject(grid), m_grid(grid)
{
    m_timer.setSingleShot(true);
    // A zero interval fires once control returns to the event loop, after the event that changed
    // the grid has finished.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { flush(); });
}

void GridAnnouncer::structureChanged()
{
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(m_grid, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
    // Forgetting the last name makes the next flush send NameChanged even when the cursor stays
    // put, since the cell behind it is a new interface.
    m_name.clear();
    changed();
}

void GridAnnouncer::changed()
{
    // A running timer is left alone, so many changes within one event produce a single flush.
    if (!m_timer.isActive())
        m_timer.start();
}

void GridAnnouncer::focusEntered()
{
    // Forces the next flush to send Focus even if the cursor did not move; being deferred, it
    // follows the focus event of the widget itself.
    m_forceFocus = true;
    changed();
}

void GridAnnouncer::flush()
{
    const int row = m_grid->rowSel();
    const int col = m_grid->colSel();
    const QRect selection = m_grid->selection();
    const bool moved = row != m_row || col != m_col || m_forceFocus;
    const bool selectionChanged = selection != m_selection;
    // The state is recorded before the isActive check, so enabling accessibility later does not
    // replay old moves.
    m_forceFocus = false;
    m_row = row;
    m_col = col;
    m_selection = selection;
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(m_grid);
    // The cell at the moving corner, or null when that lies outside the exposed table.
    QAccessibleInterface *cell = table && table->tableInterface() ? table->tableInterface()->cellAt(row, col) : nullptr;
    const QString name = cell ? cell->text(QAccessible::Name) : QString();
    if (selectionChanged)
        Send(QAccessibleEvent(m_grid, QAccessible::SelectionWithin));
    // Cell events need a cell and the keyboard cursor. A move sends Focus and Selection, while an
    // unmoved cursor whose text changed sends only NameChanged.
    if (cell && m_grid->hasKeyboardCursor()) {
        if (moved) {
            Send(QAccessibleEvent(cell, QAccessible::Focus));
            Send(QAccessibleEvent(cell, QAccessible::Selection));
        } else if (name != m_name) {
            Send(QAccessibleEvent(cell, QAccessible::NameChanged));
        }
    }
    // Kept even when nothing was sent, so a later content change is compared against the name the
    // cell had.
    m_name = name;
}

} // namespace yw
