// Pixel-exact drawing of toolbar cells into the toolbar's backing image.
#pragma once

#include "buttonlayout.h"

#include <QColor>
#include <QImage>

namespace Zorv {

struct Colours {
    QColor face;       // button face
    QColor highlight;  // light 3-D edge
    QColor shadow;     // dark 3-D edge
};

enum class Look { Raised, Pressed, Flat };

// The look of a button from its style, state and whether it is hovered.
Look chooseLook(qint32 style, bool hovered, enmButtonState state);

// Line from p to q, axis-aligned: covers p and every pixel up to q, not q.
void drawLine(QImage &image, QPoint p, QPoint q, const QColor &colour);
// Outline of the box with corners p and q, both included.
void drawBox(QImage &image, QPoint p, QPoint q, const QColor &colour);
// Filled box with corners p and q, both included.
void fillBox(QImage &image, QPoint p, QPoint q, const QColor &colour);

void drawSeparator(QImage &image, QPoint cell, const Metrics &m, const Colours &c);

// Draws the frame of a button cell and returns the picture offset.
QPoint drawFrame(QImage &image, qint32 style, Look look, QPoint cell, const Metrics &m, const Colours &c);

// Renders a picture at its own size on a button-face ground, embossed when
// disabled, then copies it stretched to the image size at the given point.
void drawPicture(QImage &image, const QImage &picture, bool disabled, QPoint at, const Metrics &m,
                 const Colours &c);

// The disabled look of a rendered picture: its dark pixels drawn once in
// highlight one pixel down and right, then in shadow in place.
QImage embossed(const QImage &rendered, const Colours &c);

} // namespace Zorv
