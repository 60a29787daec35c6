#pragma once
// Every picture the program draws, by identity. A Picture is a drawing with
// at most one drawing laid over it; two bytes, so grids store one per cell.

#include <QtGlobal>

namespace yw {

enum class PictureId : quint8 {
    None,
    // 18 × 10 cell pictures: the fifteen symbols "A".."O" in order.
    HolidayRequested, HolidayApproved, OtherLeave, Conference, Seminar, Training,
    Entertaining, SickLeave, MaternityLeave, Travelling, Financial, ProjectPlanning,
    ProjectDevelopment, ProjectReport, ProjectPresentation,
    BankHoliday, NotAvailable,
    Label0, Label9 = Label0 + 9,                 // solid swatches of the label colours
    MeetingOther,                                // "=" the red meeting table
    MeetingA, MeetingZ = MeetingA + 25,          // capital letter on light grey
    NoteMark, NoteMark2,                         // blue / dark blue corner triangle
    BlankNote, BlankNoteShaded,                  // empty white / light cyan cell with the mark
    // 20 × 20 toolbar pictures.
    ToolExit, ToolNew, ToolOpen, ToolSave, ToolBackup, ToolBackupFloppy, ToolBackupDrive,
    ToolPrint, ToolPrintOptions, ToolLeft, ToolUp, ToolHome, ToolDown, ToolRight,
    ToolPlanner, ToolEdit,
    ToolBankHoliday, ToolBlank, ToolUndo, ToolNotAvailable,
    ToolAddName, ToolDeleteName, ToolChangeName, ToolMoveName, ToolLabels, ToolMeetings,
    Swatch0, Swatch9 = Swatch0 + 9,              // label colours as toolbar buttons
    Count
};

inline PictureId operator+(PictureId id, int offset)
{
    return PictureId(int(id) + offset);
}

inline bool IsCellPicture(PictureId id)
{
    return id >= PictureId::HolidayRequested && id <= PictureId::BlankNoteShaded;
}

struct Picture {
    PictureId base = PictureId::None;
    PictureId overlay = PictureId::None;

    bool isNull() const { return base == PictureId::None && overlay == PictureId::None; }
    bool operator==(const Picture &) const = default;
};

} // namespace yw
