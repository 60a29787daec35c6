#pragma once
// The settings file YEARWALL.INI: each property reads or writes its key at the
// moment it is used, so create one wherever a setting is needed and drop it.
// One object reads the file once for all its reads while the file stays
// unchanged, and drops what it read with itself.

#include "paths.h"
#include "profilefile.h"

#include <QSize>
#include <QString>
#include <array>

namespace yw {

// Field separator of a recent-file entry: path þ Name1 þ Name2.
inline QChar RecentFieldSeparator() { return QChar(0x00FE); }

// The numeric value of a setting: leading spaces skipped, an optional sign,
// digits and a fraction up to the first other character, rounded to the
// nearest integer (halves to even); 0 when there is no number. Clamped to int.
int ProfileNumber(const QString &text);

class clsINI {
public:
    static constexpr int RecentFileCount = 10;

    explicit clsINI(const AppPaths &paths);

    QString IniFilePath() const { return m_file.path(); }
    bool IniFileExists() const { return m_exists; }
    // Set by any failed write; never reset.
    bool IniFileError() const { return m_error; }
    QString IniTempFile() const { return m_tempFile; }

    // [Defaults]
    QString IniDefaultFile() const;
    void setIniDefaultFile(const QString &path);   // empty is written as a single space
    int IniAutoSave() const;                       // 0..4
    void setIniAutoSave(int mode);

    // RecentFileNN, index 1..10.
    void IniRecentFile(int index, const QString &path, const QString &name1, const QString &name2);
    // All ten keys in one write: entries[i] is entry i + 1, {path, name1, name2}.
    void IniRecentFiles(const std::array<std::array<QString, 3>, RecentFileCount> &entries);
    QString IniRecentFilePath(int index) const;
    QString IniRecentFileName01(int index) const;
    QString IniRecentFileName02(int index) const;

    // [Printing]
    int IniPrintLines() const;            // 10..30
    void setIniPrintLines(int lines);
    int IniPrintWeeks() const;            // 3..8
    void setIniPrintWeeks(int weeks);
    QString IniPrintFontName() const;
    void setIniPrintFontName(const QString &name);
    int IniPrintFontSize() const;
    void setIniPrintFontSize(int size);
    bool IniPrintFontBold() const;
    void setIniPrintFontBold(bool bold);
    bool IniPrintFontItalic() const;
    void setIniPrintFontItalic(bool italic);
    bool IniQuickPrintOn() const;
    void setIniQuickPrintOn(bool on);
    int IniPrintCopies() const;           // 1 or more
    void setIniPrintCopies(int copies);
    int IniPrintOrientation() const;      // 1 portrait, 2 landscape
    void setIniPrintOrientation(int orientation);
    bool IniPrintInColour() const;
    void setIniPrintInColour(bool colour);
    bool IniPrintGraphics() const;
    void setIniPrintGraphics(bool graphics);
    int IniPrintStyle() const;            // 0..3
    void setIniPrintStyle(int style);

    // [Web Page]: what "Publish as Web Page..." used last.
    QString IniWebPageFolder() const;
    void setIniWebPageFolder(const QString &folder);
    int IniWebPageWeeks() const;          // 1..52, 0 for the span to the planner's end
    void setIniWebPageWeeks(int weeks);
    QString IniWebPageTypes() const;      // employee type digits, empty for every line
    void setIniWebPageTypes(const QString &digits);

    // [Quick Backup]: the quick-backup destination the user confirmed on this
    // computer for each planner (the planner's real path, hashed, is the
    // key): a destination stored in a shared planner is used only once the
    // user has confirmed it here.
    QString IniQuickBackupConfirmed(const QString &plannerPath) const;
    void setIniQuickBackupConfirmed(const QString &plannerPath, const QString &destination);

    // Settings of the main window and its windows, each in a section of its
    // own (the sections above keep their lines as they are).

    // [View]: the day letters and numbers under the weeks; shown when missing.
    bool IniShowDays() const;
    void setIniShowDays(bool on);

    // [Toolbars]: a floating toolbar ("Planner", "Edit") as the program last
    // left it: shown or not, and where (twips, screen coordinates). known is
    // false until it was stored once: a first start.
    struct FloatingToolbar {
        bool known = false;
        bool shown = false;
        int left = 0;
        int top = 0;
    };
    FloatingToolbar IniFloatingToolbar(const QString &name) const;
    void setIniFloatingToolbar(const QString &name, const FloatingToolbar &toolbar);

    // [Leave Totals]: the window's size in pixels; not valid when never stored.
    QSize IniLeaveTotalsSize() const;
    void setIniLeaveTotalsSize(const QSize &size);

    // [Backup]: the folder of the last backup made or restored; empty when none.
    QString IniBackupFolder() const;
    void setIniBackupFolder(const QString &folder);

    // [Print Options]: additions to the planner printout, off until chosen.
    bool IniPrintKeyOfSymbols() const;    // the key lists the standard symbols
    void setIniPrintKeyOfSymbols(bool on);
    bool IniPrintDayLetters() const;      // day letters and numbers under the weeks
    void setIniPrintDayLetters(bool on);

    // Creates or replaces the file with the default content.
    void CreateINIFile();
    static QByteArray DefaultContent();

private:
    QString read(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    void write(const QString &section, const QString &key, const QString &value);
    int readNumber(const QString &key, int missing) const;
    bool readTrue(const QString &key) const;
    QString recentField(int index, int field) const;

    ProfileFile m_file;
    QString m_tempFile;
    bool m_exists = false;
    bool m_error = false;
};

} // namespace yw
