// frmCustomise: the dialog in which the user rebuilds the toolbar.
#pragma once

#include "customisemodel.h"

#include <QDialog>

class QPushButton;
class QScrollBar;

namespace Zorv {

// A panel of 20-pixel rows (picture and caption) with its scroll bar.
class RowListPanel : public QWidget {
    Q_OBJECT

public:
    RowListPanel(const QString &name, int firstRow, QWidget *parent);

    void setRows(const QList<CustomiseRow> &rows, int selected);
    QScrollBar *scrollBar() const { return m_scrollBar; }

signals:
    void rowPressed(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_firstRow;   // number of the first row: 0 for the all list, 1 for the current one
    QList<CustomiseRow> m_rows;
    int m_selected = -1;
    QScrollBar *m_scrollBar;
};

class CustomiseDialog : public QDialog {
    Q_OBJECT

public:
    CustomiseDialog(CustomiseModel model, QWidget *parent);

    const CustomiseModel &model() const { return m_model; }

private:
    void showModel();
    QPushButton *addButton(const char *name, const QString &text, int x, int y);

    CustomiseModel m_model;
    RowListPanel *m_allPanel;
    RowListPanel *m_setPanel;
    QPushButton *m_remove;
    QPushButton *m_moveUp;
    QPushButton *m_moveDown;
};

} // namespace Zorv
