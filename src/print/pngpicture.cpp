#include "pngpicture.h"

#include "pictures.h"

#include <QBuffer>
#include <QImage>

namespace yw {

QByteArray PicturePngDataUrl(Picture picture, QSize size, qreal devicePixelRatio)
{
    QImage image = RenderPicture(picture, size, devicePixelRatio);
    image.setDevicePixelRatio(1.0);   // no resolution written: the style sheet gives the size
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return "data:image/png;base64," + buffer.data().toBase64();
}

} // namespace yw
