#pragma once
// The program's message boxes: a Qt message box with the catalogue's title,
// buttons and icon, after the system beep when the entry asks for it.

#include "interaction.h"

#include <QPointer>
#include <QWidget>

namespace yw {

class QtMessenger final : public Messenger {
public:
    explicit QtMessenger(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    int show(const MessageBoxText &box) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace yw
