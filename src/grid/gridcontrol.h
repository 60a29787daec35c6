#pragma once
// The grid control of the wall chart: a custom-painted table of cells with
// texts, pictures and colours, a current cell and a rectangular selection.
//
// Storage: every cell keeps a compact five-byte format (picture handle,
// palette indices of its back and fore colours, text and picture alignment);
// texts are kept only for rows that have them. Painting covers only the cells
// in view and blits each picture from a per-grid cache of rendered drawings.
// Besides the stored format, an owner may install a CellStyler, which is asked
// for every cell in view at paint time and may replace the stored picture and
// colours. The planner grid can thereby derive its pictures from the planner
// while painting, so picture and cell code never disagree; the stored format
// is what a styler starts from and what a grid without one shows.
//
// Events are Qt signals raised synchronously, also from inside property
// changes made by the program: selChange, scrolled, rowColChange, dblClick,
// mouseMove and gotFocus. Sizes given in twips use 15 twips to a pixel.

#include "pictureid.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QStaticText>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

namespace yw {

enum class CellAlign : quint8 {
    LeftTop, LeftCentre, LeftBottom,
    CentreTop, CentreCentre, CentreBottom,
    RightTop, RightCentre, RightBottom,
    General   // texts left-centre, numbers right-centre; follows the column's alignment
};

// What a cell in view is painted with; a CellStyler may change it.
struct CellStyle {
    QRgb back = 0;
    QRgb fore = 0;
    Picture picture;
};

class GridAnnouncer;

class GridControl : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class FillStyle { Single, Repeat };
    enum class ScrollBars { None, Horizontal, Vertical, Both };
    using CellStyler = std::function<void(int row, int col, CellStyle &style)>;

    // What assistive technology reads of the grid (it sees an accessible
    // table, gridaccessible.h). Unset parts: every row, the cells' texts, no
    // row headers, no column headers.
    struct AccessibleTexts {
        std::function<int()> rowCount;   // the rows that belong to the table
        std::function<QString(int row, int col)> cell;
        std::function<QString(int row)> rowHeader;
        std::function<QString(int col)> columnHeader;
    };

    static constexpr int TwipsPerPixel = 15;
    static constexpr int DefaultRowHeight = 16;   // pixels
    static constexpr int DefaultColWidth = 64;    // pixels
    // Larger sizes are refused, so odd input cannot exhaust memory.
    static constexpr qint64 MaxCells = 16 * 1024 * 1024;
    static constexpr int MaxLines = 1 << 20;

    explicit GridControl(QWidget *parent = nullptr);
    ~GridControl() override;

    // Row and column counts; 0 empties the grid. False when refused (negative
    // or too large), leaving the grid as it was.
    int rows() const { return int(m_rows.size()); }
    bool setRows(int rows);
    int cols() const { return int(m_cols.size()); }
    bool setCols(int cols);

    // First row and column in view; limited to the scroll range, so the last
    // page ends with the last row at the bottom and the last column at the right.
    int topRow() const { return m_topRow; }
    void setTopRow(int row);
    int leftCol() const { return m_leftCol; }
    void setLeftCol(int col);

    // Current cell and the opposite corner of the selection. Setting the row
    // or column of the current cell collapses the selection onto it; values
    // outside the grid are ignored.
    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);
    int rowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int colSel() const { return m_colSel; }
    void setColSel(int col);
    // The selection as a normalised rectangle of cells (columns x, rows y).
    QRect selection() const;

    // Properties of the current cell; set them over the whole selection with
    // FillStyle::Repeat.
    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillStyle(FillStyle style) { m_fillStyle = style; }
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString &text);
    Picture cellPicture() const { return cellPictureAt(m_row, m_col); }
    void setCellPicture(Picture picture);
    CellAlign cellAlignment() const;
    void setCellAlignment(CellAlign align);
    CellAlign cellPictureAlignment() const;
    void setCellPictureAlignment(CellAlign align);
    QColor cellBackColor() const;
    void setCellBackColor(const QColor &colour);
    QColor cellForeColor() const;
    void setCellForeColor(const QColor &colour);

    // Direct access to any cell, without moving the current cell or raising events.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    Picture cellPictureAt(int row, int col) const;
    void setCellPictureAt(int row, int col, Picture picture);

    CellAlign colAlignment(int col) const;
    void setColAlignment(int col, CellAlign align);   // -1: every column

    // Sizes in twips, stored as whole pixels; -1 means every row or column.
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // False suspends painting until set true again.
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);

    bool rowIsVisible(int row) const;
    bool colIsVisible(int col) const;
    // The last row and column with any part in view (-1 for an empty grid).
    int lastVisibleRow() const;
    int lastVisibleCol() const;

    // Inserts a row before index (at the end for -1); tabs separate the texts
    // of its cells. False when the index is outside 0..rows.
    bool addItem(const QString &text, int index = -1);
    // Removes the row; false when there is no such row.
    bool removeItem(int index);
    // Empties every cell: texts, pictures, colours and alignments.
    void clear();
    void refresh();

    ScrollBars scrollBars() const { return m_scrollBars; }
    void setScrollBars(ScrollBars bars);

    // Makes this grid a part of `leader`'s table that never scrolls on its
    // own: the mouse wheel over it scrolls the leader along `wheelAxis`, and
    // a drag past its edges does not scroll it. Null makes it independent.
    void followScrolling(GridControl *leader, Qt::Orientation wheelAxis);

    // Total height of the rows and width of the columns, in pixels.
    int contentHeight() const;
    int contentWidth() const;

    // Grid-wide colours: cells without colours of their own, the selection,
    // the grid lines and the area beyond the last row and column.
    void setBackColor(const QColor &colour);
    void setForeColor(const QColor &colour);
    void setBackColorSel(const QColor &colour);
    void setForeColorSel(const QColor &colour);
    void setGridColor(const QColor &colour);
    void setBackColorBkg(const QColor &colour);
    // Whether the selection is shown in the selection colours.
    void setHighlight(bool on);

    void setCellStyler(CellStyler styler);

    // While a drag holds the pointer past the view's edge, the grid scrolls
    // a line every this many milliseconds: the farther out, the faster.
    // 0 when distance (pixels past the edge) is not positive.
    static int autoScrollInterval(int distance);
    bool isAutoScrolling() const;

    void setAccessibleTexts(AccessibleTexts texts);
    const AccessibleTexts &accessibleTexts() const { return m_accessibleTexts; }
    // The widget that takes the keyboard for this grid, which hands the focus
    // on to it. While the grid or its owner has the focus the cursor (the
    // selection's moving corner, RowSel and ColSel) carries a focus frame
    // and is the focus assistive technology follows.
    void setKeyboardOwner(QWidget *owner);
    bool hasKeyboardCursor() const;

    // Position of a cell in the viewport (empty when out of view), and the
    // cell under a viewport point (-1 when none).
    QRect cellRect(int row, int col) const;
    int rowAt(int y) const;
    int colAt(int x) const;

signals:
    void selChange();
    void scrolled();
    void rowColChange();
    void dblClick();
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int xTwips, int yTwips);
    void gotFocus();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    struct Cell {
        Picture picture;
        quint8 back = 0;   // palette index; 0: the grid's colour
        quint8 fore = 0;
        quint8 align = DefaultAlign;   // text alignment low nibble, picture alignment high
    };
    static constexpr quint8 DefaultAlign = quint8(CellAlign::General) | quint8(CellAlign::CentreCentre) << 4;
    struct Row {
        std::vector<Cell> cells;
        QStringList texts;   // empty, or one text per column
        quint16 height = DefaultRowHeight;
    };
    struct Column {
        quint16 width = DefaultColWidth;
        CellAlign align = CellAlign::General;
    };
    // The values whose change raises an event, taken before a change.
    struct Snapshot {
        int row, col, rowSel, colSel, topRow, leftCol;
    };

    Snapshot snapshot() const;
    void raiseEvents(const Snapshot &before);
    bool validCell(int row, int col) const;
    const Cell *cellAt(int row, int col) const;
    template <typename F> void forEachTarget(F apply);
    quint8 paletteIndex(const QColor &colour);
    QRgb paletteColour(quint8 index, QRgb fallback) const;
    void setSelection(int row, int col, int rowSel, int colSel);
    void structureChanged();
    void sizesChanged();
    void changed();
    QSize viewSize() const;
    void updateScrollRange();
    int maxTopRow() const;
    int maxLeftCol() const;
    void dragTo(QPoint pos);
    // Starts, speeds up, slows down or stops the drag's scrolling for a pointer at pos.
    void followPointer(QPoint pos);
    void autoScrollStep();
    const QPixmap &pictureImage(Picture picture, QSize size);
    void paintRow(QPainter &painter, int row, int y, const std::vector<int> &columns,
                  const std::vector<int> &xs, const QRect &sel, std::vector<CellStyle> &styles,
                  const QRect &exposed);
    void paintText(QPainter &painter, const QRect &content, const QString &text, QRgb colour,
                   CellAlign cellAlign, CellAlign colAlign);
    // The text laid out in the grid's font, kept for the next paint.
    const QStaticText &staticText(const QString &text);

    void paintFocusFrame(QPainter &painter);

    std::vector<Row> m_rows;
    std::vector<Column> m_cols;
    std::vector<QRgb> m_palette;   // entry i is palette index i + 1
    int m_topRow = 0;
    int m_leftCol = 0;
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    int m_colSel = 0;
    FillStyle m_fillStyle = FillStyle::Single;
    ScrollBars m_scrollBars = ScrollBars::Both;
    bool m_redraw = true;
    bool m_highlight = true;
    bool m_selecting = false;
    QTimer *m_autoScroll = nullptr;
    QPoint m_dragPos;   // the pointer during a drag, in viewport pixels
    bool m_settingBars = false;   // the scroll bars are being set from TopRow and LeftCol
    QPointer<GridControl> m_leader;
    Qt::Orientation m_wheelAxis = Qt::Vertical;
    int m_wheelTurn = 0;   // wheel angle not yet scrolled, in eighths of a degree
    QRgb m_backColor = 0xFFFFFFFF;
    QRgb m_foreColor = 0xFF000000;
    QRgb m_backColorSel = 0xFF808080;
    QRgb m_foreColorSel = 0xFFFFFFFF;
    QRgb m_gridColor = 0xFFC0C0C0;
    QRgb m_backColorBkg = 0xFF808080;
    CellStyler m_styler;
    QHash<quint64, QPixmap> m_pictureCache;
    QHash<QString, QStaticText> m_textCache;

    AccessibleTexts m_accessibleTexts;
    QPointer<QWidget> m_keyboardOwner;
    GridAnnouncer *m_announcer;   // a child object
};

} // namespace yw
