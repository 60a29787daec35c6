#pragma once
// Where the list and note windows stand: at mid-height, their right edge
// 100 twips (about 7 pixels) left of the screen's right edge.

class QWidget;

namespace yw {

void CentreRight(QWidget *window);

} // namespace yw
