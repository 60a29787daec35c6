// The working state of the customise dialog: the available rows, the
// future toolbar rows, the selections, the scroll positions and which
// buttons are enabled. The dialog only shows it.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace Zorv {

struct CustomiseRow {
    QImage picture;
    QString caption;
    qint32 buttonIndex = 0;
};

class CustomiseModel {
public:
    static constexpr int RowHeight = 20;
    static constexpr int VisibleRows = 10;

    // allRows: row 0 is "Space", row i the available entry i.
    // currentRows: the toolbar entries from left to right.
    CustomiseModel(QList<CustomiseRow> allRows, QList<CustomiseRow> currentRows);

    const QList<CustomiseRow> &allRows() const { return m_all; }
    // Current rows are 1-based: row r is currentRows()[r - 1].
    const QList<CustomiseRow> &currentRows() const { return m_current; }
    int currentCount() const { return int(m_current.size()); }

    int selectedAll() const { return m_selectedAll; }
    int selectedCurrent() const { return m_selectedCurrent; }
    bool removeEnabled() const { return m_removeEnabled; }
    bool moveUpEnabled() const { return m_moveUpEnabled; }
    bool moveDownEnabled() const { return m_moveDownEnabled; }

    int allScrollMaximum() const;
    bool currentScrollEnabled() const { return m_currentScrollEnabled; }
    int currentScrollMaximum() const { return m_currentScrollMaximum; }
    int currentScroll() const { return m_currentScroll; }
    void setCurrentScroll(int value);

    void selectAll(int row);
    void selectCurrent(int row);
    void add();
    void remove();
    void moveUp();
    void moveDown();

    QList<qint32> buttonIndices() const;

private:
    void refreshSetSelection();

    QList<CustomiseRow> m_all;
    QList<CustomiseRow> m_current;
    int m_selectedAll = 0;
    int m_selectedCurrent = 1;
    bool m_removeEnabled = false;
    bool m_moveUpEnabled = false;
    bool m_moveDownEnabled = false;
    bool m_currentScrollEnabled = false;
    int m_currentScrollMaximum = 0;
    int m_currentScroll = 0;
};

} // namespace Zorv
