/*
 * Maps a design box of w × h units onto a target rectangle and provides the drawing helpers the
 * pictures share. A Sketch saves the painter, sets up the mapping and restores the painter when
 * destroyed, so it must stay in scope for the whole drawing. The helpers draw in whatever
 * coordinates are current when they are called, and most of them wrap their own pen and brush
 * changes in save/restore. DesignPen gives the round caps and joins most of the strokes use.
 */
#include "sketch.h"

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace yw {

Sketch::Sketch(QPainter &painter, const QRectF &target, qreal w, qreal h, Fit fit)
    : m_painter(painter)
{
    m_painter.save();
    qreal sx = target.width() / w;
    qreal sy = target.height() / h;
    // Keeping the shape uses the smaller scale on both axes and centres the result. A 14 × 10 box
    // in a 36 × 20 target gets sx = sy = 2, so it is drawn 28 wide, starting 4 from the left.
    if (fit == Fit::KeepAspect)
        sx = sy = qMin(sx, sy);
    // The translation puts the scaled box's centre on the target's centre; with Stretch it is
    // simply the target's top-left.
    m_painter.translate(target.center().x() - w * sx / 2, target.center().y() - h * sy / 2);
    m_painter.scale(sx, sy);
}

Sketch::~Sketch()
{
    // Pairs with the save in the constructor, undoing both the translation and the scale.
    m_painter.restore();
}

QPen DesignPen(const QColor &colour, qreal width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void DrawFittedText(QPainter &painter, const QRectF &box, const QString &text,
                    const QColor &colour, bool bold)
{
    // The outlines are made once per text: printing a page draws the same
    // few letters thousands of times.
    static QHash<QString, QPainterPath> outlines;
    // A suffix of 'b' or 'r' gives bold and regular outlines of the same text separate cache
    // entries.
    const QString key = text + (bold ? QLatin1Char('b') : QLatin1Char('r'));
    auto found = outlines.constFind(key);
    if (found == outlines.constEnd()) {
        QFont font;
        font.setStyleHint(QFont::SansSerif);
        font.setFamily(QStringLiteral("Sans Serif"));
        // The outline is made at 100 pixels and only scaled down later, so its curves stay smooth
        // at any size.
        font.setPixelSize(100);
        font.setBold(bold);
        QPainterPath outline;
        outline.addText(0, 0, font, text);
        found = outlines.insert(key, outline);
    }
    const QPainterPath &path = *found;
    const QRectF bounds = path.boundingRect();
    // Text with no visible outline, such as an empty string, has empty bounds and would divide by
    // zero below, so nothing is drawn.
    if (bounds.isEmpty())
        return;
    // One scale for both axes keeps the letter's shape, and the smaller ratio makes sure it fits
    // the box on both sides.
    const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    painter.save();
    painter.translate(box.center());
    painter.scale(scale, scale);
    // Applied last, so it acts first: the outline's centre moves to the origin, is scaled, and
    // then lands on the box's centre.
    painter.translate(-bounds.center());
    painter.fillPath(path, colour);
    painter.restore();
}

void DrawQuestionMark(QPainter &painter, const QRectF &box, const QColor &colour, qreal width)
{
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath hook;
    // The hook rises from 30% of the height, arches over the top and ends at the centre at 70% of
    // the height. The dot sits just inside the bottom edge with a radius of 0.6 × width.
    hook.moveTo(box.left() + 0.1 * w, box.top() + 0.3 * h);
    hook.cubicTo(box.left() + 0.1 * w, box.top() - 0.05 * h, box.right() - 0.05 * w,
                 box.top() - 0.05 * h, box.right() - 0.1 * w, box.top() + 0.3 * h);
    hook.cubicTo(box.right() - 0.15 * w, box.top() + 0.5 * h, box.center().x(),
                 box.top() + 0.45 * h, box.center().x(), box.top() + 0.7 * h);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(DesignPen(colour, width));
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(box.center().x(), box.bottom() - width / 2), width * 0.6,
                        width * 0.6);
    painter.restore();
}

void DrawArrow(QPainter &painter, QPointF from, QPointF to, const QColor &colour, qreal width,
               qreal head)
{
    const QPointF d = to - from;
    const qreal length = qSqrt(d.x() * d.x() + d.y() * d.y());
    // A zero-length arrow has no direction, and dividing by its length would fail, so nothing is
    // drawn.
    if (length <= 0)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    // The shaft stops where the head begins, and its flat cap keeps it from poking past the tip.
    // From (0, 0) to (10, 0) with head 3, the shaft ends at (7, 0) and the head's corners are (7,
    // ±2.1).
    const QPointF base = to - u * head;
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({to, base + n * head * 0.7, base - n * head * 0.7}));
    painter.restore();
}

void DrawTriangle(QPainter &painter, const QRectF &box, Direction direction, const QColor &colour)
{
    QPolygonF triangle;
    switch (direction) {
    case Direction::Up:
        triangle = {QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()};
        break;
    case Direction::Down:
        triangle = {box.topLeft(), box.topRight(), QPointF(box.center().x(), box.bottom())};
        break;
    case Direction::Left:
        triangle = {QPointF(box.left(), box.center().y()), box.topRight(), box.bottomRight()};
        break;
    case Direction::Right:
        triangle = {box.topLeft(), QPointF(box.right(), box.center().y()), box.bottomLeft()};
        break;
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
    painter.restore();
}

void DrawChequer(QPainter &painter, const QRectF &box, const QColor &dark, const QColor &light)
{
    painter.fillRect(box, light);
    // One square per unit of the box, with every other row shifted by one. A 14 × 10 box gives 14
    // × 10 squares; any fractional width or height is left in the light colour.
    for (int y = 0; y < int(box.height()); ++y)
        for (int x = y % 2; x < int(box.width()); x += 2)
            painter.fillRect(QRectF(box.left() + x, box.top() + y, 1, 1), dark);
}

void DrawSun(QPainter &painter, QPointF centre, qreal radius, qreal rayLength)
{
    painter.save();
    painter.setPen(DesignPen(QColor(0xE0, 0xA0, 0x00), radius * 0.35));
    // Eight rays at 45° steps, each starting a quarter-radius outside the disc. With radius 2 and
    // ray length 1.4 they run from 2.5 to 3.9 units from the centre.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        const QPointF u(qCos(a), qSin(a));
        painter.drawLine(centre + u * radius * 1.25, centre + u * (radius * 1.25 + rayLength));
    }
    painter.setPen(DesignPen(QColor(0xE0, 0xA0, 0x00), radius * 0.2));
    painter.setBrush(QColor(0xFF, 0xFF, 0x00));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void DrawListPage(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setPen(DesignPen(QColor(0x80, 0x80, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xFF, 0x60));
    painter.drawRect(box);
    painter.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 1));
    // The four lines split the page into five equal bands and stop 2 units short of each side.
    const qreal step = box.height() / 5;
    for (int i = 1; i < 5; ++i) {
        const qreal y = box.top() + i * step;
        painter.drawLine(QPointF(box.left() + 2, y), QPointF(box.right() - 2, y));
    }
    painter.restore();
}

void DrawFloppy(QPainter &painter, const QRectF &box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    painter.save();
    painter.setPen(DesignPen(QColor(0x00, 0x20, 0x60), 1));
    painter.setBrush(QColor(0x20, 0x50, 0xC0));
    painter.drawRect(box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(box.left() + 0.2 * w, box.top(), 0.6 * w, 0.4 * h));
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(QRectF(box.left() + 0.25 * w, box.top() + 0.6 * h, 0.5 * w, 0.4 * h));
    painter.restore();
}

void DrawPrinter(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(QColor(0xB0, 0xB0, 0xB0));
    painter.drawRoundedRect(box, 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x00, 0xC0, 0x00));
    painter.drawEllipse(QPointF(box.right() - 2.5, box.top() + 2.5), 1, 1);
    painter.restore();
}

void DrawMeetingTable(QPainter &painter, const QRectF &box, const QColor &fill,
                      const QColor &outline, const QColor &chairs)
{
    const qreal w = box.width();
    const qreal h = box.height();
    // The table takes the middle 76% of the width and the middle 40% of the height.
    const QRectF table(box.left() + 0.12 * w, box.top() + 0.3 * h, 0.76 * w, 0.4 * h);
    painter.save();
    // Pen widths never drop below 0.9 for the chairs and 0.7 for the outline; for a 10-high box
    // these give 1.0 and 0.7.
    painter.setPen(DesignPen(chairs, qMax(0.9, h * 0.1)));
    for (int i = 0; i < 4; ++i) {
        // One chair above and one below each quarter of the table. For a 16-wide box the table is
        // 12.16 wide, so each chair is about 2 units long.
        const qreal x = table.left() + (i + 0.5) * table.width() / 4;
        const qreal half = table.width() / 12;
        painter.drawLine(QPointF(x - half, box.top() + 0.12 * h), QPointF(x + half, box.top() + 0.12 * h));
        painter.drawLine(QPointF(x - half, box.bottom() - 0.12 * h), QPointF(x + half, box.bottom() - 0.12 * h));
    }
    painter.setPen(DesignPen(outline, qMax(0.7, h * 0.07)));
    painter.setBrush(fill);
    painter.drawRoundedRect(table, table.height() / 3, table.height() / 3);
    painter.restore();
}

} // namespace yw
