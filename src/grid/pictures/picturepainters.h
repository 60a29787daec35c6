#pragma once
// The two halves of the drawings behind PaintPicture: the 18 × 10 cell
// pictures and the 20 × 20 toolbar pictures.

#include "pictureid.h"

#include <QRectF>

class QPainter;

namespace yw {

void PaintCellPicture(QPainter &painter, const QRectF &rect, PictureId id);
void PaintToolPicture(QPainter &painter, const QRectF &rect, PictureId id);

} // namespace yw
