#pragma once
// Small drawing helpers shared by the cell and toolbar pictures. Each picture
// is drawn in its own design units (1 unit = 1 pixel at the designed size)
// and mapped onto whatever rectangle it is asked to fill.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace yw {

// Maps a design box of w × h units onto a target rectangle for its lifetime:
// keeping the aspect (centred) or stretching to fill.
class Sketch {
public:
    enum class Fit { KeepAspect, Stretch };
    Sketch(QPainter &painter, const QRectF &target, qreal w, qreal h, Fit fit = Fit::KeepAspect);
    ~Sketch();
    Sketch(const Sketch &) = delete;
    Sketch &operator=(const Sketch &) = delete;

    QPainter &painter() { return m_painter; }

private:
    QPainter &m_painter;
};

QPen DesignPen(const QColor &colour, qreal width = 1.0);

// The text as a filled outline scaled to fit the box (centred, aspect kept),
// so it looks the same at every size.
void DrawFittedText(QPainter &painter, const QRectF &box, const QString &text,
                    const QColor &colour, bool bold = true);

// A question mark drawn as strokes within the box.
void DrawQuestionMark(QPainter &painter, const QRectF &box, const QColor &colour, qreal width);

// A filled arrow from `from` to `to` with a head of the given size.
void DrawArrow(QPainter &painter, QPointF from, QPointF to, const QColor &colour, qreal width,
               qreal head);

// A filled triangle pointing up, down, left or right inside the box.
enum class Direction { Up, Down, Left, Right };
void DrawTriangle(QPainter &painter, const QRectF &box, Direction direction, const QColor &colour);

// Grey and white chequer of one-unit squares over the box.
void DrawChequer(QPainter &painter, const QRectF &box, const QColor &dark, const QColor &light);

// A yellow sun with rays, centred at `centre`.
void DrawSun(QPainter &painter, QPointF centre, qreal radius, qreal rayLength);

// A yellow list page with ruled lines inside the box.
void DrawListPage(QPainter &painter, const QRectF &box);

// A blue floppy disk inside the box.
void DrawFloppy(QPainter &painter, const QRectF &box);

// A printer body inside the box.
void DrawPrinter(QPainter &painter, const QRectF &box);

// A meeting table in the given colour with chairs above and below.
void DrawMeetingTable(QPainter &painter, const QRectF &box, const QColor &fill,
                      const QColor &outline, const QColor &chairs);

} // namespace yw
