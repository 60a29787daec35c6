/*
 * Builds the default property set for a control and moves the eight stored properties to and from
 * the host's property bag. Saving and loading both compute the defaults from the control's name
 * first, so every key is written with, and read against, the default for that control. Loading
 * starts from an all-zero record and fills it one field at a time through readInto.
 */
#include "storedproperties.h"

#include "membertable.h"

namespace Zorv {

StoredProperties StoredProperties::defaults(const QString &controlName)
{
    StoredProperties p;
    p.toolbarCaption = controlName;
    return p;
}

void saveProperties(const StoredProperties &p, const QString &controlName, PropertyBag &bag)
{
    // The defaults are computed for this control's name, so the caption default follows the name.
    const StoredProperties d = StoredProperties::defaults(controlName);
    bag.writeProperty(QStringLiteral("ToolbarCaption"), p.toolbarCaption, d.toolbarCaption);
    bag.writeProperty(QStringLiteral("ToolbarLeft"), p.toolbarLeft, d.toolbarLeft);
    bag.writeProperty(QStringLiteral("ToolbarTop"), p.toolbarTop, d.toolbarTop);
    bag.writeProperty(QStringLiteral("ToolbarAutoSize"), p.toolbarAutoSize, d.toolbarAutoSize);
    bag.writeProperty(QStringLiteral("ToolbarUseMDI"), p.toolbarUseMdi, d.toolbarUseMdi);
    bag.writeProperty(QStringLiteral("ToolbarBPR"), p.toolbarBpr, d.toolbarBpr);
    bag.writeProperty(QStringLiteral("ToolbarStyle"), p.toolbarStyle, d.toolbarStyle);
    bag.writeProperty(QStringLiteral("ToolbarFixed"), p.toolbarFixed, d.toolbarFixed);
}

namespace {

// Assigns the stored value (or the default when absent) when it converts.
template <typename T>
void readInto(const PropertyBag &bag, const char *key, ArgType type, const T &defaultValue, T *target)
{
    const QVariant stored = bag.readProperty(QLatin1String(key));
    // An invalid variant means the key is absent, so the default is used. A present key is
    // converted with coerce, and a nonzero result leaves the target untouched.
    if (!stored.isValid()) {
        *target = defaultValue;
        return;
    }
    QVariant converted;
    if (coerce(stored, type, &converted) == 0)
        *target = converted.value<T>();
}

} // namespace

StoredProperties loadProperties(const PropertyBag &bag, const QString &controlName)
{
    const StoredProperties d = StoredProperties::defaults(controlName);
    // This starts from zeros, not defaults. A key that is present but fails to convert leaves its
    // zero here: a ToolbarBPR that won't convert to Int32 loads as 0, not 10.
    StoredProperties p{QString(), 0, 0, false, false, 0, 0, false};
    readInto(bag, "ToolbarCaption", ArgType::Text, d.toolbarCaption, &p.toolbarCaption);
    readInto(bag, "ToolbarLeft", ArgType::Int32, d.toolbarLeft, &p.toolbarLeft);
    readInto(bag, "ToolbarTop", ArgType::Int32, d.toolbarTop, &p.toolbarTop);
    readInto(bag, "ToolbarAutoSize", ArgType::Bool, d.toolbarAutoSize, &p.toolbarAutoSize);
    readInto(bag, "ToolbarUseMDI", ArgType::Bool, d.toolbarUseMdi, &p.toolbarUseMdi);
    readInto(bag, "ToolbarBPR", ArgType::Int32, d.toolbarBpr, &p.toolbarBpr);
    readInto(bag, "ToolbarStyle", ArgType::Int32, d.toolbarStyle, &p.toolbarStyle);
    readInto(bag, "ToolbarFixed", ArgType::Bool, d.toolbarFixed, &p.toolbarFixed);
    return p;
}

} // namespace Zorv
