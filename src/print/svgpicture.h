#pragma once
// A picture of the picture store as SVG markup, drawn by the same vector
// drawing that paints grid cells and printed pages.

#include "pictureid.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace yw {

// The picture at `size` as a `data:` URL of an SVG document, for a style
// sheet to define once and every element of a class to show as its
// background: a browser draws thousands of those far faster than as many
// `<svg><use>` elements.
QByteArray PictureSvgDataUrl(Picture picture, QSize size);

} // namespace yw
