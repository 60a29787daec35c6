#pragma once
// The ten most recently used planners: kept in memory by the main window and
// written back whole to the settings file after every open or save.

#include "context.h"

#include <QList>
#include <QString>
#include <array>

namespace yw {

struct RecentFile {
    QString path;
    QString name1;
    QString name2;
    bool operator==(const RecentFile &) const = default;
};

// One row of a recent-planner list box.
struct RecentPlannerItem {
    QString text;
    int index = 0;     // entry 1..10
    QString path;
};

// What the File menu shows: item i (0..9) belongs to entry i + 1.
struct RecentFilesMenu {
    std::array<bool, 10> visible{};
    std::array<QString, 10> captions;
    bool separatorVisible = false;
};

class RecentFiles {
public:
    static constexpr int Count = 10;

    // Entry 1 (most recent) to 10; an empty entry beyond the range.
    const RecentFile &entry(int index) const;
    void setEntry(int index, const RecentFile &file);

    // Loads the ten entries from RecentFile01 .. RecentFile10.
    void GetRecentFilesFromINI(const AppPaths &paths);

    // Moves the path (matched without regard to case) or adds it at the top
    // with the titles, pushing the oldest out; a second match is dropped.
    void moveToTop(const QString &path, const QString &name1, const QString &name2);

    // Skips the sample planner and the temporary file; otherwise moves the
    // path to the top with the current planner's titles, writes all ten
    // entries and shows message 1 when a write failed. True when the list changed.
    bool UpdateRecentFileList(Context &context, const QString &path);

    // The rows of a recent-planner list box, entries with a path only.
    QList<RecentPlannerItem> ListRecentPlanners() const;

    // The File menu's recent items: entries with a path that is not the sample
    // planner, each at its own item; the separator shows when any item does.
    RecentFilesMenu ShowRecentFilesOnMenu(const AppPaths &paths) const;

    // "Name1 / Name2 (path)", "Name1 (path)", "Name2 (path)" or "(path)".
    static QString ListText(const RecentFile &file);

private:
    std::array<RecentFile, Count> m_entries;
};

} // namespace yw
