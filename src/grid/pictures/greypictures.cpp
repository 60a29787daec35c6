// The grey variants of the pictures. Rather than a second set of drawings,
// the drawings paint through a small paint device whose engine passes every
// shape on to the real painter with its colours turned to greys; so the
// result stays vector art on any target (printer, PDF, preview image).

#include "pictures.h"

#include <QGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace yw {
namespace {

// qGray weighs red, green and blue into one grey level; the alpha is kept, so a half-transparent
// colour stays half-transparent.
QColor greyOf(const QColor &colour)
{
    const int g = qGray(colour.rgb());
    return QColor(g, g, g, colour.alpha());
}

QBrush greyBrush(QBrush brush)
{
    // For a gradient, only the stops are greyed. A QBrush built from a gradient starts with no
    // transform, so the original's transform is copied back to keep the gradient in the same
    // place.
    if (const QGradient *gradient = brush.gradient()) {
        QGradient grey = *gradient;
        QGradientStops stops = grey.stops();
        for (QGradientStop &stop : stops)
            stop.second = greyOf(stop.second);
        grey.setStops(stops);
        QBrush out(grey);
        out.setTransform(brush.transform());
        return out;
    }
    // A NoBrush brush is handed back as it is, so shapes that were meant to stay unfilled stay
    // unfilled.
    if (brush.style() != Qt::NoBrush)
        brush.setColor(greyOf(brush.color()));
    return brush;
}

QPen greyPen(QPen pen)
{
    pen.setBrush(greyBrush(pen.brush()));
    return pen;
}

// Reports every feature, so QPainter passes shapes, brushes and transforms straight to this engine
// instead of breaking them down first. m_base is the target's transform at construction, and every
// transform of the grey painter is applied on top of it.
class GreyEngine final : public QPaintEngine {
public:
    explicit GreyEngine(QPainter &target)
        : QPaintEngine(QPaintEngine::AllFeatures), m_target(target), m_base(target.worldTransform())
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the parts of the state marked dirty are copied, each pen and brush greyed first. The
    // grey painter's transform is multiplied onto m_base, so coordinates relative to `rect` land
    // where the caller's transform puts them.
    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_target.setPen(greyPen(state.pen()));
        if (dirty & DirtyBrush)
            m_target.setBrush(greyBrush(state.brush()));
        if (dirty & DirtyTransform)
            m_target.setWorldTransform(state.transform() * m_base);
        if (dirty & DirtyHints)
            m_target.setRenderHints(state.renderHints());
        if (dirty & DirtyOpacity)
            m_target.setOpacity(state.opacity());
        if (dirty & DirtyBrushOrigin)
            m_target.setBrushOrigin(state.brushOrigin());
    }

    void drawPath(const QPainterPath &path) override { m_target.drawPath(path); }
    void drawRects(const QRectF *rects, int count) override { m_target.drawRects(rects, count); }
    void drawLines(const QLineF *lines, int count) override { m_target.drawLines(lines, count); }
    void drawEllipse(const QRectF &rect) override { m_target.drawEllipse(rect); }
    void drawPoints(const QPointF *points, int count) override { m_target.drawPoints(points, count); }
    // The engine's drawing modes map onto QPainter calls: polyline mode strokes an open line, and
    // winding and odd-even modes pick the matching fill rule.
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            m_target.drawPolyline(points, count);
        else
            m_target.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override
    {
        // Pixmaps cannot be greyed shape by shape, so they are converted to an 8-bit grey image
        // and drawn as that.
        m_target.drawImage(rect, pixmap.toImage().convertToFormat(QImage::Format_Grayscale8), source);
    }

private:
    QPainter &m_target;
    QTransform m_base;
};

// Stands in for the target's device: same size and resolution, own engine.
class GreyDevice final : public QPaintDevice {
public:
    explicit GreyDevice(QPainter &target) : m_engine(target), m_device(target.device()) {}
    ~GreyDevice() override = default;
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    // Each metric is taken from the target's device, so the grey painter sees the same size and
    // resolution, and fonts and pen widths come out as they would on the target.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_device->width();
        case PdmHeight: return m_device->height();
        case PdmWidthMM: return m_device->widthMM();
        case PdmHeightMM: return m_device->heightMM();
        case PdmNumColors: return m_device->colorCount();
        case PdmDepth: return m_device->depth();
        case PdmDpiX: return m_device->logicalDpiX();
        case PdmDpiY: return m_device->logicalDpiY();
        case PdmPhysicalDpiX: return m_device->physicalDpiX();
        case PdmPhysicalDpiY: return m_device->physicalDpiY();
        case PdmDevicePixelRatio: return qRound(m_device->devicePixelRatio());
        case PdmDevicePixelRatioScaled: return qRound(m_device->devicePixelRatio() * devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    // Mutable because paintEngine() is const yet must hand out a pointer that can be changed.
    mutable GreyEngine m_engine;
    QPaintDevice *m_device;
};

} // namespace

void PaintPicture(QPainter &painter, const QRectF &rect, Picture picture, PictureInk ink)
{
    // With no active painter there is no device to copy metrics from, so the picture is painted
    // directly; Colour needs no greying at all.
    if (ink == PictureInk::Colour || !painter.isActive()) {
        PaintPicture(painter, rect, picture);
        return;
    }
    // Starting the grey painter sends its initial pen, brush and transform through the engine to
    // `painter`. save/restore undo those changes, and the inner scope ends the grey painter and
    // its device before the restore.
    painter.save();
    {
        GreyDevice device(painter);
        QPainter grey(&device);
        PaintPicture(grey, rect, picture);
    }
    painter.restore();
}

Picture PrintPicture(int index)
{
    // The print indices follow the id order: index 1 is HolidayRequested and index 3 is
    // HolidayRequested + 2, OtherLeave. Any index outside 1..17 gives the null picture.
    if (index >= 1 && index <= 15)
        return Picture{PictureId::HolidayRequested + (index - 1)};
    if (index == 16)
        return Picture{PictureId::BankHoliday};
    if (index == 17)
        return Picture{PictureId::MeetingOther};
    return {};
}

} // namespace yw
