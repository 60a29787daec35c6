#pragma once
// The large bold title of the program's small windows.

#include <QLabel>

namespace yw {

inline QLabel *TitleLabel(const QString &text, int points, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(points);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace yw
