#pragma once
// Small shared rules about the cells of GridDataRows.

#include "cellrect.h"
#include "planner.h"

namespace yw {

// "-" (not employed) and "*" (bank holiday) are kept by every placement but
// the bank holiday itself, and by Undo.
inline bool IsProtectedCode(char code)
{
    return code == CellCode::NotAvailable || code == CellCode::BankHoliday;
}

// The rectangle clipped to the planner's data rows and day columns.
inline CellRect ClipToPlanner(const CellRect &rect, const Planner &planner)
{
    return rect.clipped(int(planner.gridDataRows.size()), planner.columnCount());
}

} // namespace yw
