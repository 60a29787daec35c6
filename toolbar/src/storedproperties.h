// The eight stored properties and their saving to and loading from the
// host's property bag.
#pragma once

#include <zorvtoolbar/zorvcontrol.h>

namespace Zorv {

struct StoredProperties {
    QString toolbarCaption;
    qint32 toolbarLeft = 0;
    qint32 toolbarTop = 0;
    bool toolbarAutoSize = true;
    bool toolbarUseMdi = false;
    qint32 toolbarBpr = 10;
    qint32 toolbarStyle = qint32(enmButtonToolbarStyles::zorvtWindows95);
    bool toolbarFixed = false;

    // Defaults of a new instance; the caption is the control's own name.
    static StoredProperties defaults(const QString &controlName);
};

// Writes each property with its default, so a default value is not stored.
void saveProperties(const StoredProperties &properties, const QString &controlName, PropertyBag &bag);

// Reads each key with its default. A value that cannot be converted is
// skipped on its own and leaves that property at its zero value.
StoredProperties loadProperties(const PropertyBag &bag, const QString &controlName);

} // namespace Zorv
