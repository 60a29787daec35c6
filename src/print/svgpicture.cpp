/*
 * Draws a picture through QSvgGenerator into a memory buffer, cuts the drawing out of the
 * generated document and wraps it in a minimal svg element with a viewBox of the given size. The
 * result is returned as a percent-encoded data URL.
 */
#include "svgpicture.h"

#include "pictures.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace yw {

QByteArray PictureSvgDataUrl(Picture picture, QSize size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter(&generator);
        PaintPicture(painter, QRectF(QPointF(0, 0), size), picture);
    }
    // The drawing is what follows the generator's (empty) definitions, up to
    // the document's end; its title and description are left behind.
    const QByteArray document = buffer.data();
    const qsizetype defsEnd = document.indexOf("</defs>");
    const qsizetype svgEnd = document.lastIndexOf("</svg>");
    // 7 is the length of "</defs>"; without both markers in order the drawing is empty.
    QByteArray drawing = defsEnd >= 0 && svgEnd > defsEnd ? document.mid(defsEnd + 7, svgEnd - defsEnd - 7) : QByteArray();
    // Every run of whitespace becomes one space, keeping the URL short.
    drawing = QString::fromUtf8(drawing).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed().toUtf8();
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + QByteArray::number(size.width())
                           + ' ' + QByteArray::number(size.height()) + "\">" + drawing + "</svg>";
    // Spaces and the listed punctuation stay as they are; other characters are percent-encoded.
    return "data:image/svg+xml," + svg.toPercentEncoding(" /:=,.-");
}

} // namespace yw
