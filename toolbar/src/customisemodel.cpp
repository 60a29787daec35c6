/*
 * Holds the customise dialog's two lists and works out from them the selection, which buttons are
 * enabled and how far the current list can scroll. Available rows are indexed from 0, and row 0
 * stands for a space. Current rows are numbered from 1. Every method that changes the current list
 * or its selection ends by calling refreshSetSelection. That call clamps the selection and
 * recomputes the flags and the scroll range, so the getters only agree with the lists if any new
 * mutator also calls it last.
 */
#include "customisemodel.h"

#include <algorithm>

namespace Zorv {

CustomiseModel::CustomiseModel(QList<CustomiseRow> allRows, QList<CustomiseRow> currentRows)
    : m_all(std::move(allRows)), m_current(std::move(currentRows))
{
    // Even an empty available list gets a "Space" row, so that index 0 always exists for selectAll
    // and add.
    if (m_all.isEmpty())
        m_all.append({QImage(), QStringLiteral("Space"), 0});
    refreshSetSelection();
}

int CustomiseModel::allScrollMaximum() const
{
    const int n = int(m_all.size()) - 1;
    // Rows run from 0 to n. With 25 rows, n is 24 and the maximum is 24 - 9 = 15. With 10 rows or
    // fewer it is 0.
    return n > VisibleRows - 1 ? n - (VisibleRows - 1) : 0;
}

void CustomiseModel::setCurrentScroll(int value)
{
    // The bound is the maximum that the last refreshSetSelection stored.
    m_currentScroll = std::clamp(value, 0, m_currentScrollMaximum);
}

void CustomiseModel::selectAll(int row)
{
    // A row outside the list is ignored, and the previous selection stays.
    if (row >= 0 && row < m_all.size())
        m_selectedAll = row;
}

void CustomiseModel::selectCurrent(int row)
{
    // Any value is accepted here because refreshSetSelection clamps it straight away.
    m_selectedCurrent = row;
    refreshSetSelection();
}

void CustomiseModel::refreshSetSelection()
{
    const int r = currentCount();
    // With an empty list the range is [0, 0] and the selection becomes 0. Otherwise it is [1, r]:
    // with r = 3, a selection of 5 becomes 3.
    m_selectedCurrent = std::clamp(m_selectedCurrent, std::min(1, r), r);
    if (r == 0) {
        m_removeEnabled = m_moveUpEnabled = m_moveDownEnabled = false;
        return;
    }
    m_removeEnabled = true;
    // With a single row both moves are disabled.
    m_moveUpEnabled = m_selectedCurrent != 1;
    m_moveDownEnabled = m_selectedCurrent != r;
    if (r > VisibleRows) {
        m_currentScrollEnabled = true;
        m_currentScrollMaximum = r - VisibleRows;
        // Keeps the scroll inside the new maximum: with 14 rows at scroll 4, removing one gives a
        // maximum of 3 and a scroll of 3.
        m_currentScroll = std::min(m_currentScroll, m_currentScrollMaximum);
    } else {
        m_currentScrollEnabled = false;
        m_currentScrollMaximum = 0;
        m_currentScroll = 0;
    }
}

void CustomiseModel::add()
{
    // Row 0 adds a blank space with button index 0. Any other row copies the picture and caption
    // and stores the available-row index as its button index.
    if (m_selectedAll == 0)
        m_current.append({QImage(), QStringLiteral("Space"), 0});
    else
        m_current.append({m_all.at(m_selectedAll).picture, m_all.at(m_selectedAll).caption, m_selectedAll});
    refreshSetSelection();
}

void CustomiseModel::remove()
{
    if (!m_removeEnabled)
        return;
    // The selection is 1-based, so its list index is one less.
    m_current.removeAt(m_selectedCurrent - 1);
    refreshSetSelection();
}

void CustomiseModel::moveUp()
{
    if (!m_moveUpEnabled)
        return;
    // Swaps with the entry before it. moveUpEnabled guarantees a selection of at least 2.
    m_current.swapItemsAt(m_selectedCurrent - 1, m_selectedCurrent - 2);
    --m_selectedCurrent;
    refreshSetSelection();
}

void CustomiseModel::moveDown()
{
    if (!m_moveDownEnabled)
        return;
    // List index selectedCurrent is the entry after the selected one. moveDownEnabled guarantees
    // it exists.
    m_current.swapItemsAt(m_selectedCurrent - 1, m_selectedCurrent);
    ++m_selectedCurrent;
    refreshSetSelection();
}

QList<qint32> CustomiseModel::buttonIndices() const
{
    QList<qint32> indices;
    for (const CustomiseRow &row : m_current)
        indices.append(row.buttonIndex);
    return indices;
}

} // namespace Zorv
