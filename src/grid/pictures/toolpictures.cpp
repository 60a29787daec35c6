// The toolbar pictures, drawn in a 20 × 20 design box. Symbol, meeting and
// label buttons reuse the cell drawings of the same subjects.

#include "picturepainters.h"
#include "pictures.h"
#include "sketch.h"

#include <QPainterPath>

namespace yw {
namespace {

// Black and ArrowBlue are shared by several pictures. Every coordinate in this file is in the 20 ×
// 20 design units that PaintToolPicture's Sketch maps onto the target rectangle.
const QColor Black(0x00, 0x00, 0x00);
const QColor ArrowBlue(0x00, 0x40, 0xD0);

// A door 8 units wide with its knob at (9, 10.5). The arrow starts at x = 8, inside the door, and
// runs to the right edge at 19, so it is drawn last to lie over the door.
void door(QPainter &p)
{
    p.setPen(DesignPen(QColor(0x50, 0x28, 0x08), 1));
    p.setBrush(QColor(0xA8, 0x68, 0x30));
    p.drawRect(QRectF(3, 2, 8, 16));
    p.setBrush(QColor(0xFF, 0xD0, 0x00));
    p.drawEllipse(QPointF(9, 10.5), 0.8, 0.8);
    DrawArrow(p, QPointF(8, 10), QPointF(19, 10), ArrowBlue, 2.2, 4);
}

// A page whose top-right corner is cut from (13, 3) to (17, 7); the polyline draws the fold's
// crease. Four yellow strokes through (4, 4) then make a star over the page's top-left corner: one
// horizontal, one vertical and two diagonal.
void newPage(QPainter &p)
{
    p.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(13, 3), QPointF(17, 7), QPointF(17, 19), QPointF(5, 19)}));
    p.drawPolyline(QPolygonF({QPointF(13, 3), QPointF(13, 7), QPointF(17, 7)}));
    p.setPen(DesignPen(QColor(0xF0, 0xC0, 0x00), 1.2));
    p.drawLine(QPointF(1, 4), QPointF(7, 4));
    p.drawLine(QPointF(4, 1), QPointF(4, 7));
    p.drawLine(QPointF(2, 2), QPointF(6, 6));
    p.drawLine(QPointF(6, 2), QPointF(2, 6));
}

// The back of the folder, with its tab, is drawn first. The lighter front is then drawn over it,
// sharing the bottom edge at y = 17; its top edge reaches x = 19, past the back's right side at
// 15, which slants the front open.
void folder(QPainter &p)
{
    p.setPen(DesignPen(QColor(0x80, 0x60, 0x00), 1));
    p.setBrush(QColor(0xE8, 0xC0, 0x30));
    p.drawPolygon(QPolygonF({QPointF(1.5, 5), QPointF(6, 5), QPointF(7.5, 6.5), QPointF(15, 6.5),
                             QPointF(15, 17), QPointF(1.5, 17)}));
    p.setBrush(QColor(0xFF, 0xE0, 0x60));
    p.drawPolygon(QPolygonF({QPointF(4.5, 10), QPointF(19, 10), QPointF(15, 17), QPointF(1.5, 17)}));
}

// The coloured blocks are filled first and the grid lines drawn over them. The lines fall at x =
// 6, 10 and 14 and at y = 7, 10, 13 and 16, so each block covers whole cells; for example the red
// block at (6, 7) fills the cell from x 6–10 and y 7–10. The outline comes last so it lies over
// the cells' edges.
void planner(QPainter &p)
{
    p.setPen(Qt::NoPen);
    const QColor colours[] = {QColor(0xFF, 0, 0), QColor(0, 0xC0, 0), QColor(0, 0, 0xFF),
                              QColor(0xFF, 0xFF, 0)};
    p.fillRect(QRectF(2, 3, 16, 14), Qt::white);
    p.fillRect(QRectF(6, 7, 4, 3), colours[0]);
    p.fillRect(QRectF(10, 10, 8, 3), colours[1]);
    p.fillRect(QRectF(2, 13, 8, 4), colours[2]);
    p.fillRect(QRectF(14, 3, 4, 4), colours[3]);
    p.setPen(DesignPen(QColor(0x60, 0x60, 0x60), 0.6));
    p.setBrush(Qt::NoBrush);
    for (qreal x = 6; x < 18; x += 4)
        p.drawLine(QPointF(x, 3), QPointF(x, 17));
    for (qreal y = 7; y < 17; y += 3)
        p.drawLine(QPointF(2, y), QPointF(18, y));
    p.setPen(DesignPen(Black, 1));
    p.drawRect(QRectF(2, 3, 16, 14));
}

// Nine swatches in a 3 × 3 grid, each 5 units square at a 6-unit pitch. Index i gives column i % 3
// and row i / 3; for example i = 5 gives column 2, row 1, with its top-left corner at (13.5, 7.5).
// The last square ends at 1.5 + 12 + 5 = 18.5.
void palette(QPainter &p)
{
    const unsigned colours[] = {0xFF0000, 0xFFFF00, 0x00C000, 0x0000FF, 0xFF00FF, 0x00FFFF,
                                0x000000, 0x844200, 0xFF8400};
    p.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 0.5));
    for (int i = 0; i < 9; ++i) {
        p.setBrush(QColor::fromRgb(colours[i]));
        p.drawRect(QRectF(1.5 + (i % 3) * 6, 1.5 + (i / 3) * 6, 5, 5));
    }
}

// The curve starts at (7, 6), bows out to the right and comes back to (7, 16). The triangle's box
// spans y 2 to 10 around that start point and points left, so it forms the arrow's head.
void undoArrow(QPainter &p)
{
    QPainterPath curve;
    curve.moveTo(7, 6);
    curve.cubicTo(14, 4, 19, 9, 16, 14);
    curve.cubicTo(14, 17, 9, 17, 7, 16);
    p.setPen(DesignPen(ArrowBlue, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    DrawTriangle(p, QRectF(1, 2, 7, 8), Direction::Left, ArrowBlue);
}

// save and restore keep the translate and rotate from reaching the pictures drawn after this one
// under the same Sketch. Coordinates run along the pencil's own axis: the body goes from −8 to 3
// and the point from 3 to 7. The 45° turn is about (13, 12).
void pencil(QPainter &p)
{
    p.save();
    p.translate(13, 12);
    p.rotate(45);
    p.setPen(DesignPen(QColor(0x60, 0, 0), 0.7));
    p.setBrush(QColor(0xE0, 0x10, 0x10));
    p.drawRect(QRectF(-2, -8, 4, 11));
    p.setBrush(QColor(0xF0, 0xD0, 0xA0));
    p.drawPolygon(QPolygonF({QPointF(-2, 3), QPointF(2, 3), QPointF(0, 7)}));
    p.restore();
}

// Flat caps make each stroke end exactly at its given points. Both bars are 9 units long and cross
// at (14.5, 15), over the lower right of the list page.
void plusOrMinus(QPainter &p, bool plus)
{
    const QColor green(0x00, 0x90, 0x00);
    const QColor red(0xD0, 0x00, 0x00);
    p.setPen(QPen(plus ? green : red, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(10, 15), QPointF(19, 15));
    if (plus)
        p.drawLine(QPointF(14.5, 10.5), QPointF(14.5, 19.5));
}

// Each case draws into the box already mapped by the caller's Sketch. Any id not listed here draws
// nothing and leaves the rectangle blank.
void paintTool(QPainter &p, PictureId id)
{
    switch (id) {
    case PictureId::ToolExit: door(p); break;
    case PictureId::ToolNew: newPage(p); break;
    case PictureId::ToolOpen: folder(p); break;
    case PictureId::ToolSave: DrawFloppy(p, QRectF(2.5, 2.5, 15, 15)); break;
    // Two floppies offset by 6 units; the second is drawn later, so it overlaps the first.
    case PictureId::ToolBackup:
        DrawFloppy(p, QRectF(1.5, 1.5, 11, 11));
        DrawFloppy(p, QRectF(7.5, 7.5, 11, 11));
        break;
    case PictureId::ToolBackupFloppy:
        DrawFloppy(p, QRectF(6.5, 6.5, 12, 12));
        DrawArrow(p, QPointF(1, 2), QPointF(8, 9), ArrowBlue, 1.8, 3.5);
        break;
    case PictureId::ToolBackupDrive:
        p.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(QColor(0xC8, 0xC8, 0xC8));
        p.drawRect(QRectF(1.5, 11.5, 17, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0xC0, 0x00));
        p.drawEllipse(QPointF(15.5, 14.5), 1, 1);
        DrawArrow(p, QPointF(10, 1), QPointF(10, 10.5), ArrowBlue, 2.2, 4);
        break;
    // The incoming sheet is drawn before the printer, so the body covers its lower part. The
    // outgoing sheet is drawn after it, so it lies over the body. The pen and brush are set again
    // rather than relying on what DrawPrinter leaves on the painter.
    case PictureId::ToolPrint:
        p.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 9, 8));
        DrawPrinter(p, QRectF(1.5, 8.5, 17, 7));
        p.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 14.5, 9, 4));
        break;
    case PictureId::ToolPrintOptions: DrawPrinter(p, QRectF(1.5, 6.5, 17, 9)); break;
    case PictureId::ToolLeft: DrawTriangle(p, QRectF(5, 3, 9, 14), Direction::Left, Black); break;
    case PictureId::ToolRight: DrawTriangle(p, QRectF(6, 3, 9, 14), Direction::Right, Black); break;
    case PictureId::ToolUp: DrawTriangle(p, QRectF(3, 5, 14, 9), Direction::Up, Black); break;
    case PictureId::ToolDown: DrawTriangle(p, QRectF(3, 6, 14, 9), Direction::Down, Black); break;
    case PictureId::ToolHome: p.fillRect(QRectF(5, 5, 10, 10), Black); break;
    case PictureId::ToolPlanner: planner(p); break;
    case PictureId::ToolEdit: DrawListPage(p, QRectF(3.5, 1.5, 13, 17)); break;
    case PictureId::ToolBankHoliday: DrawSun(p, QPointF(10, 10), 4.2, 3.6); break;
    case PictureId::ToolBlank:
        p.setPen(DesignPen(QColor(0xE0, 0x00, 0x00), 3));
        p.drawLine(QPointF(4, 4), QPointF(16, 16));
        p.drawLine(QPointF(16, 4), QPointF(4, 16));
        break;
    case PictureId::ToolUndo: undoArrow(p); break;
    case PictureId::ToolNotAvailable:
        DrawChequer(p, QRectF(2, 2, 16, 16), QColor(0x80, 0x80, 0x80), Qt::white);
        p.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        break;
    // Both ids share the page. The flag given to plusOrMinus picks a green plus or a red minus.
    case PictureId::ToolAddName:
    case PictureId::ToolDeleteName:
        DrawListPage(p, QRectF(1.5, 1.5, 12, 16));
        plusOrMinus(p, id == PictureId::ToolAddName);
        break;
    case PictureId::ToolChangeName:
        DrawListPage(p, QRectF(1.5, 1.5, 12, 16));
        pencil(p);
        break;
    case PictureId::ToolMoveName:
        DrawListPage(p, QRectF(1.5, 1.5, 11, 17));
        DrawTriangle(p, QRectF(13, 2, 6, 6), Direction::Up, ArrowBlue);
        DrawTriangle(p, QRectF(13, 12, 6, 6), Direction::Down, ArrowBlue);
        break;
    case PictureId::ToolLabels: palette(p); break;
    default: break;
    }
}

} // namespace

// Each branch opens its own Sketch, so the 20 × 20 mapping lasts only until the function returns.
void PaintToolPicture(QPainter &p, const QRectF &rect, PictureId id)
{
    // The meeting button reuses the cell drawing of the same subject, inset by one unit on each
    // side of the design box.
    if (id == PictureId::ToolMeetings) {
        Sketch sketch(p, rect, 20, 20);
        PaintCellPicture(p, QRectF(1, 1, 18, 18), PictureId::MeetingOther);
        return;
    }
    // The range test and the offset assume Swatch0 to Swatch9 are consecutive in the enum. The
    // offset gives the label index 0–9; for example Swatch3 gives 3.
    if (id >= PictureId::Swatch0 && id <= PictureId::Swatch9) {
        Sketch sketch(p, rect, 20, 20);
        p.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(QColor::fromRgb(LabelPictureColour(int(id) - int(PictureId::Swatch0))));
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        return;
    }
    Sketch sketch(p, rect, 20, 20);
    paintTool(p, id);
}

} // namespace yw
