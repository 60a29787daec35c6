#pragma once
// What the printouts draw on: the printer, a PDF file or the print dialog's
// preview. Positions and sizes are page units: 32000 × 32000 over the
// printable page whatever its shape. Drawing calls never throw; a failure is
// remembered (failed()) and the document calls report it, so the printout
// sees every failure after the page it happened on.

#include "pictures.h"

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>

namespace yw {

struct PrintFont {
    QString name = QStringLiteral("Arial");
    int size = 10;          // points
    bool bold = false;
    bool italic = false;
    bool operator==(const PrintFont &) const = default;
};

class PrintTarget {
public:
    static constexpr int PageScale = 32000;
    enum Orientation { Portrait = 1, Landscape = 2 };
    enum ColorMode { Monochrome = 1, Colour = 2 };

    virtual ~PrintTarget() = default;

    virtual bool isPrinter() const = 0;
    // Width and Height: the paper in the current orientation, or the preview
    // box, in twips.
    virtual QSizeF size() const = 0;
    // The preview box's size; a printer ignores it.
    virtual void setSize(const QSizeF &twips) = 0;
    virtual int orientation() const = 0;
    // false when refused; the printouts go on with the device's own setting.
    virtual bool setOrientation(int orientation) = 0;
    virtual bool setColorMode(int mode) = 0;
    // TwipsPerPixelX, TwipsPerPixelY.
    virtual QPointF twipsPerPixel() const = 0;

    virtual void setFont(const PrintFont &font) = 0;
    // The font as the device uses it.
    virtual PrintFont font() const = 0;
    virtual qreal textWidth(const QString &text) const = 0;
    virtual qreal textHeight(const QString &text) const = 0;

    // The text with its top-left corner at the point.
    virtual void drawText(const QPointF &topLeft, const QString &text) = 0;
    // A black line of the current draw width (in device pixels).
    virtual void drawLine(const QPointF &from, const QPointF &to) = 0;
    virtual void fillBox(const QRectF &box, QRgb colour) = 0;
    virtual void setDrawWidth(int pixels) = 0;
    virtual void paintPicture(const QRectF &box, Picture picture, PictureInk ink) = 0;
    // Cls: the preview is wiped white.
    virtual void clear() = 0;

    virtual bool newPage() = 0;
    virtual bool endDoc() = 0;
    virtual void killDoc() = 0;
    virtual bool failed() const = 0;

    // CurrentX, CurrentY and Print: the text at the print position, then the
    // start of the next line.
    QPointF current;
    void Print(const QString &text = {})
    {
        if (!text.isEmpty())
            drawText(current, text);
        current = QPointF(0, current.y() + textHeight(text.isEmpty() ? QStringLiteral("X") : text));
    }
};

} // namespace yw
