#pragma once
// A picture of the picture store as a PNG image, drawn by the same vector
// drawing that paints grid cells.

#include "pictureid.h"

#include <QByteArray>
#include <QSize>

namespace yw {

// The picture at `size` as a `data:` URL of a PNG image with
// `devicePixelRatio` pixels per unit of `size`: a browser draws thousands of
// bitmaps far faster than as many drawings from SVG, so the web page shows
// these on screen and keeps the drawings for printing.
QByteArray PicturePngDataUrl(Picture picture, QSize size, qreal devicePixelRatio);

} // namespace yw
