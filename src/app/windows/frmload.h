#pragma once
// Shown while the start planner is read: the product and the planner titles.

#include <QWidget>

class QLabel;

namespace yw {

class frmLoad : public QWidget {
    Q_OBJECT
public:
    explicit frmLoad(QWidget *parent = nullptr);
    void setTitles(const QString &name1, const QString &name2);

    QLabel *lblName1;
    QLabel *lblName2;
};

} // namespace yw
