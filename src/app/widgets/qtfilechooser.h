#pragma once
// The program's open and save dialogs.

#include "interaction.h"

class QWidget;

namespace yw {

class QtFileChooser final : public FileChooser {
public:
    explicit QtFileChooser(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    QString choose(const FileDialogRequest &request) override;

    // "Desc|pattern|Desc|pattern" → Qt's "Desc (pattern);;Desc (pattern)".
    static QString qtFilter(const QString &filter);

private:
    QWidget *m_parent;
};

} // namespace yw
