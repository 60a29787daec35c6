/*
 * Paints toolbar cells pixel by pixel into a QImage. chooseLook picks raised, pressed or flat from
 * the style, hover and state. drawFrame draws the style's 3-D frame and returns the offset where
 * the picture goes, and drawPicture composites the picture there, embossing it when disabled.
 * Every primitive goes through setPixel, which clips to the image and, on a high-density image,
 * fills the whole block of device pixels for each logical pixel.
 */
#include "buttonpainter.h"

#include <QPainter>

namespace Zorv {

Look chooseLook(qint32 style, bool hovered, enmButtonState state)
{
    // The pressed look needs both the pointer over the button and the down state; a down button
    // that is not hovered falls through to Flat or Raised.
    if (hovered && state == enmButtonState::zorvtDown)
        return Look::Pressed;
    if (style == qint32(enmButtonToolbarStyles::zorvtInternetExplorer) && !hovered)
        return Look::Flat;
    return Look::Raised;
}

// One pixel of the drawing: on an image at a device pixel ratio above 1,
// the block of device pixels that covers it, so frames keep their shape.
static void setPixel(QImage &image, int x, int y, const QColor &colour)
{
    const qreal r = image.devicePixelRatio();
    // At ratio 1 a logical pixel is one device pixel; points outside the image are dropped.
    if (r == 1.0) {
        if (image.rect().contains(x, y))
            image.setPixelColor(x, y, colour);
        return;
    }
    // At r = 1.5, logical x 1 covers device pixels int(1.5) = 1 through int(3.0) - 1 = 2, and x 2
    // covers 3 through int(4.5) - 1 = 3, so neighbouring blocks neither overlap nor leave gaps.
    const QRect block(QPoint(int(x * r), int(y * r)), QPoint(int((x + 1) * r) - 1, int((y + 1) * r) - 1));
    const QRect inside = block & image.rect();
    for (int py = inside.top(); py <= inside.bottom(); ++py)
        for (int px = inside.left(); px <= inside.right(); ++px)
            image.setPixelColor(px, py, colour);
}

void drawLine(QImage &image, QPoint p, QPoint q, const QColor &colour)
{
    // Steps by the sign of each axis difference, so the line must be horizontal or vertical as the
    // header requires; p equal to q draws nothing.
    const int dx = q.x() > p.x() ? 1 : (q.x() < p.x() ? -1 : 0);
    const int dy = q.y() > p.y() ? 1 : (q.y() < p.y() ? -1 : 0);
    for (QPoint at = p; at != q; at += QPoint(dx, dy))
        setPixel(image, at.x(), at.y(), colour);
}

void drawBox(QImage &image, QPoint p, QPoint q, const QColor &colour)
{
    for (int x = p.x(); x <= q.x(); ++x) {
        setPixel(image, x, p.y(), colour);
        setPixel(image, x, q.y(), colour);
    }
    for (int y = p.y(); y <= q.y(); ++y) {
        setPixel(image, p.x(), y, colour);
        setPixel(image, q.x(), y, colour);
    }
}

void fillBox(QImage &image, QPoint p, QPoint q, const QColor &colour)
{
    for (int y = p.y(); y <= q.y(); ++y)
        for (int x = p.x(); x <= q.x(); ++x)
            setPixel(image, x, y, colour);
}

void drawSeparator(QImage &image, QPoint cell, const Metrics &m, const Colours &c)
{
    fillBox(image, cell, cell + QPoint(m.separatorWidth - 1, m.buttonHeight - 1), c.face);
}

namespace {

struct Line {
    QPoint from;
    QPoint to;
};

// Lines of the sunken and raised 3-D edges of the 32-bit-era looks.
void drawModernFrame(QImage &image, Look look, QPoint o, int w, int h, const Colours &c)
{
    // The outer ring, and the column and row just inside the right and bottom edges, are repainted
    // in face colour first, so edges left by a previous look are overwritten.
    drawBox(image, o, o + QPoint(w - 1, h - 1), c.face);
    drawBox(image, o, o + QPoint(w - 2, h - 2), c.face);
    if (look == Look::Pressed) {
        const Line dark[] = {{{1, 1}, {w - 2, 1}}, {{1, 1}, {1, h - 2}}, {{2, 2}, {w - 3, 2}}, {{2, 2}, {2, h - 3}}};
        for (const Line &l : dark)
            drawLine(image, o + l.from, o + l.to, c.shadow);
        const Line light[] = {{{w - 2, 1}, {w - 2, h - 2}}, {{1, h - 2}, {w - 2, h - 2}}};
        for (const Line &l : light)
            drawLine(image, o + l.from, o + l.to, c.highlight);
        return;
    }
    // Flat draws the raised lines in face colour, so an Internet Explorer style button shows edges
    // only while hovered.
    const QColor &light = look == Look::Flat ? c.face : c.highlight;
    const QColor &dark = look == Look::Flat ? c.face : c.shadow;
    drawLine(image, o + QPoint(1, 1), o + QPoint(w - 2, 1), light);
    drawLine(image, o + QPoint(1, 1), o + QPoint(1, h - 2), light);
    const Line shadowLines[] = {{{w - 2, 1}, {w - 2, h - 2}},
                                {{w - 3, 2}, {w - 3, h - 2}},
                                {{1, h - 2}, {w - 2, h - 2}},
                                {{2, h - 3}, {w - 2, h - 3}}};
    for (const Line &l : shadowLines)
        drawLine(image, o + l.from, o + l.to, dark);
}

// Four lines: the top and left edge in one colour, right and bottom in the other.
void drawEdges(QImage &image, QPoint o, const Line (&lines)[4], const QColor &topLeft, const QColor &bottomRight)
{
    drawLine(image, o + lines[0].from, o + lines[0].to, topLeft);
    drawLine(image, o + lines[1].from, o + lines[1].to, topLeft);
    drawLine(image, o + lines[2].from, o + lines[2].to, bottomRight);
    drawLine(image, o + lines[3].from, o + lines[3].to, bottomRight);
}

} // namespace

QPoint drawFrame(QImage &image, qint32 style, Look look, QPoint o, const Metrics &m, const Colours &c)
{
    const int w = m.buttonWidth;
    const int h = m.buttonHeight;
    const bool pressed = look == Look::Pressed;
    const QColor &topLeft = pressed ? c.shadow : c.highlight;
    const QColor &bottomRight = pressed ? c.highlight : c.shadow;
    switch (enmButtonToolbarStyles(style)) {
    case enmButtonToolbarStyles::zorvtWindows95:
    case enmButtonToolbarStyles::zorvtInternetExplorer:
        drawModernFrame(image, look, o, w, h, c);
        // Picture offset: a pressed modern button moves its picture one pixel further down and
        // right than a raised one.
        return pressed ? QPoint(3, 3) : QPoint(2, 2);
    case enmButtonToolbarStyles::zorvtCaptionToolbar: {
        drawBox(image, o, o + QPoint(w - 1, h - 1), c.face);
        const Line lines[4] = {{{0, 0}, {w - 1, 0}}, {{0, 0}, {0, h - 1}}, {{w - 1, 1}, {w - 1, h - 1}},
                               {{1, h - 1}, {w - 1, h - 1}}};
        drawEdges(image, o, lines, topLeft, bottomRight);
        return QPoint(1, 1);
    }
    case enmButtonToolbarStyles::zorvtWindows3x: {
        drawBox(image, o, o + QPoint(w - 1, h - 1), c.face);
        const Line lines[4] = {{{1, 1}, {w - 3, 1}}, {{1, 1}, {1, h - 3}}, {{w - 3, 1}, {w - 3, h - 3}},
                               {{1, h - 3}, {w - 3, h - 3}}};
        drawEdges(image, o, lines, topLeft, bottomRight);
        // A black outline with its right and bottom sides at w-2 and h-2, around the edge lines
        // drawn at 1 and w-3.
        drawBox(image, o, o + QPoint(w - 2, h - 2), Qt::black);
        return QPoint(2, 2);
    }
    }
    // An unknown style draws nothing and puts the picture at the cell corner.
    return QPoint(0, 0);
}

QImage embossed(const QImage &rendered, const Colours &c)
{
    QImage result(rendered.size(), QImage::Format_RGB32);
    result.fill(c.face);
    // A grey level below 192 counts as dark; lighter pixels stay face colour.
    const auto isDark = [&](int x, int y) { return qGray(rendered.pixel(x, y)) < 192; };
    for (int pass = 0; pass < 2; ++pass) {
        // The highlight pass runs first, so the shadow pass overwrites it where the two overlap,
        // leaving highlight only on the lower-right fringe.
        const int shift = pass == 0 ? 1 : 0;
        const QColor &colour = pass == 0 ? c.highlight : c.shadow;
        for (int y = 0; y < rendered.height(); ++y)
            for (int x = 0; x < rendered.width(); ++x)
                if (isDark(x, y))
                    setPixel(result, x + shift, y + shift, colour);
    }
    return result;
}

void drawPicture(QImage &image, const QImage &picture, bool disabled, QPoint at, const Metrics &m, const Colours &c)
{
    if (picture.isNull() || m.imageWidth <= 0 || m.imageHeight <= 0)
        return;
    // Drawing onto a face-filled RGB32 image flattens any transparency against the button face
    // before embossing or scaling.
    QImage rendered(picture.size(), QImage::Format_RGB32);
    rendered.fill(c.face);
    {
        QPainter painter(&rendered);
        painter.drawImage(0, 0, picture);
    }
    if (disabled)
        rendered = embossed(rendered, c);
    // The picture comes at the image's resolution (sharp on a scaled
    // display); only a picture of another size is stretched.
    const qreal r = image.devicePixelRatio();
    const QSize pixels = (QSizeF(m.imageWidth, m.imageHeight) * r).toSize();
    QImage stretched = rendered.size() == pixels
        ? rendered
        : rendered.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    stretched.setDevicePixelRatio(r);
    QPainter painter(&image);
    // Source mode replaces the cell's pixels outright instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, stretched);
}

} // namespace Zorv
