#pragma once
// A picture of the picture store as SVG markup, drawn by the same vector
// drawing that paints grid cells and printed pages.

#include "pictureid.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace yw {

// `<symbol id="id" viewBox="0 0 w h">…</symbol>` of the picture at its
// designed size, for a page to define once and reference with `<use>`.
QByteArray PictureSvgSymbol(Picture picture, const QString &id, QSize size);

} // namespace yw
