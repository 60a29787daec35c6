#pragma once
// The About box.

#include <QDialog>

namespace yw {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
};

} // namespace yw
