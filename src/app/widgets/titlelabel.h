#pragma once
// Labels of the program's small windows: the large bold title, and plain
// labels for the user's own texts.

#include <QLabel>

namespace yw {

// A label for texts the user typed: shown as plain text.
inline QLabel *PlainLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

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
