// The settings of the main window and its windows: sections of their own in
// the settings file, read and written as the older sections are.

#include "clsini.h"

namespace yw {

namespace {

// Section names of the settings file, one per window or feature kept here.
const QString View = QStringLiteral("View");
const QString Toolbars = QStringLiteral("Toolbars");
const QString LeaveTotals = QStringLiteral("Leave Totals");
const QString Backup = QStringLiteral("Backup");

// Writes booleans as the words "True" and "False", the form the readers below compare against.
QString TrueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// Only the exact text "False" turns days off, so a missing key, an empty value or any other word
// reads as true.
bool clsINI::IniShowDays() const
{
    return read(View, QStringLiteral("ShowDays")) != QLatin1String("False");
}

void clsINI::setIniShowDays(bool on)
{
    write(View, QStringLiteral("ShowDays"), TrueFalse(on));
}

// known is true only when the stored Shown value is exactly "True" or "False", which tells a
// toolbar saved before apart from one never saved; left and top are read either way.
clsINI::FloatingToolbar clsINI::IniFloatingToolbar(const QString &name) const
{
    FloatingToolbar toolbar;
    const QString shown = read(Toolbars, name + QStringLiteral("Shown"));
    toolbar.known = shown == QLatin1String("True") || shown == QLatin1String("False");
    toolbar.shown = shown == QLatin1String("True");
    toolbar.left = ProfileNumber(read(Toolbars, name + QStringLiteral("Left")));
    toolbar.top = ProfileNumber(read(Toolbars, name + QStringLiteral("Top")));
    return toolbar;
}

// All three keys go through one writeStrings call on the Toolbars section; a failed write sets
// m_error rather than throwing.
void clsINI::setIniFloatingToolbar(const QString &name, const FloatingToolbar &toolbar)
{
    const ProfileFile::KeyValues keyValues = {{name + QStringLiteral("Shown"), TrueFalse(toolbar.shown)},
                                              {name + QStringLiteral("Left"), QString::number(toolbar.left)},
                                              {name + QStringLiteral("Top"), QString::number(toolbar.top)}};
    if (!m_file.writeStrings(Toolbars, keyValues))
        m_error = true;
}

// An invalid QSize comes back unless both numbers are positive, e.g. Width 700 with Height 0 gives
// QSize(), not 700 by 0.
QSize clsINI::IniLeaveTotalsSize() const
{
    const int width = ProfileNumber(read(LeaveTotals, QStringLiteral("Width")));
    const int height = ProfileNumber(read(LeaveTotals, QStringLiteral("Height")));
    return width > 0 && height > 0 ? QSize(width, height) : QSize();
}

void clsINI::setIniLeaveTotalsSize(const QSize &size)
{
    const ProfileFile::KeyValues keyValues = {{QStringLiteral("Width"), QString::number(size.width())},
                                              {QStringLiteral("Height"), QString::number(size.height())}};
    if (!m_file.writeStrings(LeaveTotals, keyValues))
        m_error = true;
}

// Trimming turns the single space that setIniBackupFolder stores for an empty folder back into an
// empty string.
QString clsINI::IniBackupFolder() const
{
    return read(Backup, QStringLiteral("Folder")).trimmed();
}

void clsINI::setIniBackupFolder(const QString &folder)
{
    // An empty folder is stored as one space rather than as an empty value; IniBackupFolder trims
    // it back to empty.
    write(Backup, QStringLiteral("Folder"), folder.isEmpty() ? QStringLiteral(" ") : folder);
}

} // namespace yw
