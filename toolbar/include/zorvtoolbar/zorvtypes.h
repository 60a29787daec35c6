// Identifiers, enumerations, dispatch ids, event ids and error numbers of the
// ZorvToolbar control, shared by the control and every host.
#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace Zorv {

// Identity: the component registry binds to these.
inline constexpr char ProgId[] = "ZorvToolbarProject.ZorvToolbar";
inline constexpr char ClassId[] = "{8F7AC55D-92A2-11D1-A99D-444553540000}";
inline constexpr char TypeLibraryId[] = "{8F7AC56D-92A2-11D1-A99D-444553540000}";
inline constexpr char InterfaceId[] = "{85BDC513-E9D4-11D1-A99F-444553540000}";
inline constexpr char EventInterfaceId[] = "{85BDC514-E9D4-11D1-A99F-444553540000}";
inline constexpr char LibraryTitle[] = "ZorvToolbar";
inline constexpr char HelpFileName[] = "ZorvtHelp.html";
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 1;
inline constexpr int VersionRevision = 33;

// Enumerations (32-bit signed). Two of them share constant names with
// different values, so every enumeration is scoped.
enum class enmButtonState : qint32 { zorvtDisabled = -1, zorvtOffToolbar = 0, zorvtUp = 1, zorvtDown = 2 };
enum class enmButtonToolbarStyles : qint32 {
    zorvtWindows3x = 0,
    zorvtWindows95 = 1,
    zorvtInternetExplorer = 2,
    zorvtCaptionToolbar = 3
};
enum class enmAllButtonInfo : qint32 { zorvtDescription = 0, zorvtPictureFile = 1, zorvtMine = 2, zorvtCount = 3 };
enum class enmSetButtonInfo : qint32 { zorvtDescription = 0, zorvtButtonIndex = 1, zorvtCount = 2 };
enum class enmPositionNums : qint32 { zorvtStart = -1, zorvtEnd = -2 };
enum class enmDeactivateExtra : qint32 {
    zorvtDeactivateFirstOnly = 0,
    zorvtDeactivateAllCopies = 1,
    zorvtDeactivateAllButtons = 2
};

// Dispatch ids of the members of the control's interface.
namespace DispId {
inline constexpr qint32 Unknown = -1;   // names no member
inline constexpr qint32 AddButton = 0x6003001B;
inline constexpr qint32 AddButtonS = 0x6003001C;
inline constexpr qint32 AddButtonP = 0x6003001D;
inline constexpr qint32 RemoveButton = 0x6003001E;
inline constexpr qint32 ActivateButton = 0x6003001F;
inline constexpr qint32 DeactivateButton = 0x60030020;
inline constexpr qint32 ShowToolbar = 0x60030021;
inline constexpr qint32 HideToolbar = 0x60030022;
inline constexpr qint32 ShowCustomiseDlg = 0x60030023;
inline constexpr qint32 ChangeButtonDescription = 0x60030024;
inline constexpr qint32 ChangeButtonState = 0x60030025;
inline constexpr qint32 GetToolbarSetButtonInfo = 0x60030026;
inline constexpr qint32 GetToolbarAllButtonInfo = 0x60030027;
inline constexpr qint32 ToolbarCaption = -518;
inline constexpr qint32 ToolbarLeft = 0x68030007;
inline constexpr qint32 ToolbarTop = 0x68030006;
inline constexpr qint32 ToolbarAutoSize = -500;
inline constexpr qint32 ToolbarBPR = 0x68030005;
inline constexpr qint32 ToolbarStyle = 0x68030004;
inline constexpr qint32 ToolbarFixed = 0x68030003;
inline constexpr qint32 ToolbarHeight = 0x68030002;
inline constexpr qint32 ToolbarWidth = 0x68030001;
inline constexpr qint32 ToolbarVisible = 0x68030000;
inline constexpr qint32 ToolbarShowAbout = -552;
inline constexpr qint32 ToolbarUseMDI = 0x6803FE0D;
inline constexpr qint32 TempHideToolbar = 0x6003FE2F;
inline constexpr qint32 TempShowToolbar = 0x6003FE30;
} // namespace DispId

// Dispatch ids of the events.
namespace EventId {
inline constexpr qint32 Click = 1;       // tIndex (32-bit)
inline constexpr qint32 KeyDown = 2;     // KeyCode (16-bit), Shift (16-bit)
inline constexpr qint32 KeyUp = 3;       // KeyCode (16-bit), Shift (16-bit)
inline constexpr qint32 KeyPress = 4;    // KeyAscii (16-bit)
inline constexpr qint32 ToolbarChanged = 5;
} // namespace EventId

inline QString eventName(qint32 eventId)
{
    switch (eventId) {
    case EventId::Click: return QStringLiteral("Click");
    case EventId::KeyDown: return QStringLiteral("KeyDown");
    case EventId::KeyUp: return QStringLiteral("KeyUp");
    case EventId::KeyPress: return QStringLiteral("KeyPress");
    case EventId::ToolbarChanged: return QStringLiteral("ToolbarChanged");
    }
    return QString();
}

// Shift argument bits of KeyDown and KeyUp.
namespace ShiftMask {
inline constexpr qint16 Shift = 1;
inline constexpr qint16 Ctrl = 2;
inline constexpr qint16 Alt = 4;
} // namespace ShiftMask

// Error numbers a call can fail with.
namespace ErrorNumber {
inline constexpr qint32 InvalidFile = 10001;
inline constexpr qint32 IndexOutOfRange = 10002;
inline constexpr qint32 IndexNotOnToolbar = 10003;
inline constexpr qint32 ZeroButtonsPerRow = 10004;
inline constexpr qint32 InvalidState = 10005;
inline constexpr qint32 InvalidParameter = 10006;
// General dispatch errors.
inline constexpr qint32 Overflow = 6;
inline constexpr qint32 SubscriptOutOfRange = 9;
inline constexpr qint32 TypeMismatch = 13;
inline constexpr qint32 MemberNotFound = 438;
inline constexpr qint32 ArgumentNotOptional = 449;
inline constexpr qint32 WrongArgumentCount = 450;
} // namespace ErrorNumber

inline constexpr qint32 ErrorHelpContext = 400;

inline QString errorDescription(qint32 number)
{
    switch (number) {
    case ErrorNumber::InvalidFile: return QStringLiteral("Invalid file, not found.");
    case ErrorNumber::IndexOutOfRange: return QStringLiteral("Button index is outside the allowed range.");
    case ErrorNumber::IndexNotOnToolbar: return QStringLiteral("Button index could not be found on the toolbar.");
    case ErrorNumber::ZeroButtonsPerRow: return QStringLiteral("Can't have 0 or less buttons on each row.");
    case ErrorNumber::InvalidState: return QStringLiteral("Button state can only be set to Disabled or Up.");
    case ErrorNumber::InvalidParameter: return QStringLiteral("Invalid parameter.");
    case ErrorNumber::Overflow: return QStringLiteral("Overflow");
    case ErrorNumber::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case ErrorNumber::TypeMismatch: return QStringLiteral("Type mismatch");
    case ErrorNumber::MemberNotFound: return QStringLiteral("Object doesn't support this property or method");
    case ErrorNumber::ArgumentNotOptional: return QStringLiteral("Argument not optional");
    case ErrorNumber::WrongArgumentCount:
        return QStringLiteral("Wrong number of arguments or invalid property assignment");
    }
    return QString();
}

// An error raised to the host by a call.
struct DispatchError {
    qint32 number = 0;
    QString description;
    QString source;     // the control's name on the host window
    QString helpFile;   // <library folder>/Help/ZorvtHelp.html
    qint32 helpContext = ErrorHelpContext;
};

// The outcome of one call: a value (invalid for none) or an error.
struct DispatchResult {
    QVariant value;
    std::optional<DispatchError> error;

    bool ok() const { return !error.has_value(); }
};

} // namespace Zorv
