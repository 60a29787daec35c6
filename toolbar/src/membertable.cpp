/*
 * Describes each member of the dispatch interface in a fixed static table, and converts host
 * values to the argument types those members take. Looking a member up by id or by
 * case-insensitive name scans the table and returns a pointer into it, or null when there is no
 * match. coerce converts a QVariant to one ArgType. It returns 0 after writing the result through
 * out, or an error number before writing anything. The integer paths share toInteger, and Bool
 * reuses it for numeric input.
 */
#include "membertable.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cmath>
#include <limits>

namespace Zorv {

namespace {

// Shorthand for required parameters of the common types.
constexpr ParamSpec I32{ArgType::Int32};
constexpr ParamSpec I16{ArgType::Int16};
constexpr ParamSpec Txt{ArgType::Text};

// Each entry holds the id, name, method flag, get flag, let flag, property type and up to three
// parameters. A slot left at its default has type None, which ends the list. AddButton's optional
// Bool defaults to -1, which the Bool coercion reads as true because it is nonzero. ToolbarHeight
// and ToolbarWidth can be read but not written.
const MemberSpec Members[] = {
    {DispId::AddButton, "AddButton", true, false, false, ArgType::None,
     {{ArgType::Any}, Txt, {ArgType::Bool, true, -1}}},
    {DispId::AddButtonS, "AddButtonS", true, false, false, ArgType::None, {Txt, Txt}},
    {DispId::AddButtonP, "AddButtonP", true, false, false, ArgType::None, {{ArgType::Picture}, Txt}},
    {DispId::RemoveButton, "RemoveButton", true, false, false, ArgType::None, {I32}},
    {DispId::ActivateButton, "ActivateButton", true, false, false, ArgType::None,
     {I32, {ArgType::Int32, true, qint32(enmPositionNums::zorvtEnd)}}},
    {DispId::DeactivateButton, "DeactivateButton", true, false, false, ArgType::None,
     {I32, {ArgType::Int32, true, qint32(enmDeactivateExtra::zorvtDeactivateFirstOnly)}}},
    {DispId::ShowToolbar, "ShowToolbar", true, false, false, ArgType::None, {}},
    {DispId::HideToolbar, "HideToolbar", true, false, false, ArgType::None, {}},
    {DispId::ShowCustomiseDlg, "ShowCustomiseDlg", true, false, false, ArgType::None, {}},
    {DispId::ChangeButtonDescription, "ChangeButtonDescription", true, false, false, ArgType::None, {I32, Txt}},
    {DispId::ChangeButtonState, "ChangeButtonState", true, false, false, ArgType::None, {I32, I32}},
    {DispId::GetToolbarSetButtonInfo, "GetToolbarSetButtonInfo", true, false, false, ArgType::None, {I16, I32}},
    {DispId::GetToolbarAllButtonInfo, "GetToolbarAllButtonInfo", true, false, false, ArgType::None, {I16, I32}},
    {DispId::ToolbarCaption, "ToolbarCaption", false, true, true, ArgType::Text, {}},
    {DispId::ToolbarLeft, "ToolbarLeft", false, true, true, ArgType::Int32, {}},
    {DispId::ToolbarTop, "ToolbarTop", false, true, true, ArgType::Int32, {}},
    {DispId::ToolbarAutoSize, "ToolbarAutoSize", false, true, true, ArgType::Bool, {}},
    {DispId::ToolbarBPR, "ToolbarBPR", false, true, true, ArgType::Int32, {}},
    {DispId::ToolbarStyle, "ToolbarStyle", false, true, true, ArgType::Int32, {}},
    {DispId::ToolbarFixed, "ToolbarFixed", false, true, true, ArgType::Bool, {}},
    {DispId::ToolbarHeight, "ToolbarHeight", false, true, false, ArgType::Int32, {}},
    {DispId::ToolbarWidth, "ToolbarWidth", false, true, false, ArgType::Int32, {}},
    {DispId::ToolbarVisible, "ToolbarVisible", false, true, true, ArgType::Bool, {}},
    {DispId::ToolbarShowAbout, "ToolbarShowAbout", true, false, false, ArgType::None, {}},
    {DispId::ToolbarUseMDI, "ToolbarUseMDI", false, true, true, ArgType::Bool, {}},
    {DispId::TempHideToolbar, "TempHideToolbar", true, false, false, ArgType::None, {}},
    {DispId::TempShowToolbar, "TempShowToolbar", true, false, false, ArgType::None, {}},
};

// Bool and QString are left out here because callers handle them separately.
bool isNumeric(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// Takes the value as a double, rejects values that are not finite, rounds to the nearest integer
// and then checks the range. For example, "2.5" gives 2, 3.5 gives 4, and 40000 as Int16 gives
// Overflow.
qint32 toInteger(const QVariant &value, qint64 low, qint64 high, QVariant *out)
{
    double number = 0;
    if (isNumeric(value)) {
        number = value.toDouble();
    } else switch (value.metaType().id()) {
    // True counts as -1 and False as 0.
    case QMetaType::Bool: number = value.toBool() ? -1 : 0; break;
    case QMetaType::QString: {
        bool ok = false;
        // Surrounding spaces are ignored. An empty or non-numeric text fails to parse and gives
        // TypeMismatch.
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return ErrorNumber::TypeMismatch;
        break;
    }
    default: return ErrorNumber::TypeMismatch;
    }
    // NaN and infinities count as overflow, not as a type mismatch.
    if (!std::isfinite(number))
        return ErrorNumber::Overflow;
    // Half-way values round to even, as automation coercion does.
    const double rounded = std::nearbyint(number);
    // The range is checked after rounding. For Int16, 32767.4 passes, but 32767.6 rounds to 32768
    // and overflows.
    if (rounded < double(low) || rounded > double(high))
        return ErrorNumber::Overflow;
    *out = qint32(rounded);
    return 0;
}

} // namespace

// Counts parameters up to the first None, at most three. A parameter placed after a gap is not
// counted.
int MemberSpec::paramCount() const
{
    int n = 0;
    while (n < 3 && params[n].type != ArgType::None)
        ++n;
    return n;
}

const MemberSpec *findMember(qint32 id)
{
    for (const MemberSpec &m : Members)
        if (m.id == id)
            return &m;
    return nullptr;
}

const MemberSpec *findMember(const QString &name)
{
    // The comparison ignores case, so "showtoolbar" finds ShowToolbar. The first match in table
    // order is returned.
    for (const MemberSpec &m : Members)
        if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

qint32 coerce(const QVariant &value, ArgType type, QVariant *out)
{
    switch (type) {
    // Int16 accepts -32768 to 32767 after rounding.
    case ArgType::Int16: return toInteger(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), out);
    case ArgType::Int32: return toInteger(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), out);
    case ArgType::Text:
        switch (value.metaType().id()) {
        case QMetaType::QString: *out = value; return 0;
        // A boolean becomes the text "True" or "False".
        case QMetaType::Bool: *out = value.toBool() ? QStringLiteral("True") : QStringLiteral("False"); return 0;
        default:
            if (!isNumeric(value))
                return ErrorNumber::TypeMismatch;
            *out = value.toString();
            return 0;
        }
    case ArgType::Bool:
        // The texts "true" and "false" are matched first, ignoring case and surrounding spaces.
        // Other texts go on to numeric parsing, so "0" gives false, "3" gives true and "yes" gives
        // TypeMismatch.
        if (value.metaType().id() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
                *out = true;
                return 0;
            }
            if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
                *out = false;
                return 0;
            }
        }
        if (value.metaType().id() == QMetaType::Bool) {
            *out = value.toBool();
            return 0;
        } else {
            QVariant number;
            const qint32 error = toInteger(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), &number);
            if (error != 0)
                return error;
            *out = number.toInt() != 0;
            return 0;
        }
    case ArgType::Picture:
        switch (value.metaType().id()) {
        case QMetaType::QIcon: *out = value; return 0;
        // Pixmaps and images are wrapped in a QIcon, so callers only ever receive icons.
        case QMetaType::QPixmap: *out = QIcon(value.value<QPixmap>()); return 0;
        case QMetaType::QImage: *out = QIcon(QPixmap::fromImage(value.value<QImage>())); return 0;
        default: return ErrorNumber::TypeMismatch;
        }
    case ArgType::Any:
    // Any and None pass the value through unchanged.
    case ArgType::None: *out = value; return 0;
    }
    // Reached only for a value outside the enumeration.
    return ErrorNumber::TypeMismatch;
}

} // namespace Zorv
