/*
 * Keeps ten recent-planner entries in a fixed array, slot 0 the newest, loaded from the settings
 * file, reordered and written back whole after a planner is opened or saved, and turned into
 * list-box rows and File menu items. Callers number entries 1..Count while the array runs
 * 0..Count-1; an empty path marks an unused slot.
 */
#include "recentfiles.h"

#include "clsini.h"
#include "filepaths.h"

namespace yw {

const RecentFile &RecentFiles::entry(int index) const
{
    // A shared empty entry lets callers read any index without checking it first: an index of 0 or
    // 11 yields an empty path and titles.
    static const RecentFile none;
    return index >= 1 && index <= Count ? m_entries[index - 1] : none;
}

void RecentFiles::setEntry(int index, const RecentFile &file)
{
    // Out-of-range indexes are ignored rather than growing the list.
    if (index >= 1 && index <= Count)
        m_entries[index - 1] = file;
}

void RecentFiles::GetRecentFilesFromINI(const AppPaths &paths)
{
    const clsINI ini(paths);
    for (int i = 1; i <= Count; ++i)
        m_entries[i - 1] = {ini.IniRecentFilePath(i), ini.IniRecentFileName01(i), ini.IniRecentFileName02(i)};
}

void RecentFiles::moveToTop(const QString &path, const QString &name1, const QString &name2)
{
    const auto matches = [&](const RecentFile &file) {
        return file.path.compare(path, Qt::CaseInsensitive) == 0;
    };
    // Drop every match (at most one in a list this class wrote), then put the
    // path first: the rest keeps its order, the oldest falls off the end.
    std::array<RecentFile, Count> list;
    // Example: entries A..J and a path matching C in other case give the new path, A, B, D..J;
    // with no match they give the new path, A..I, and J is lost.
    list[0] = {path, name1, name2};
    int next = 1;
    for (const RecentFile &file : m_entries) {
        if (!matches(file) && next < Count)
            list[next++] = file;
    }
    m_entries = list;
}

bool RecentFiles::UpdateRecentFileList(Context &context, const QString &path)
{
    if (IsSampleFile(context.paths, path) || IsTempFile(context.paths, path))
        return false;
    moveToTop(path, context.planner.name1, context.planner.name2);
    // The settings writer takes each entry as three strings: path, first title, second title.
    std::array<std::array<QString, 3>, Count> entries;
    for (int i = 0; i < Count; ++i)
        entries[i] = {m_entries[i].path, m_entries[i].name1, m_entries[i].name2};
    clsINI ini(context.paths);
    ini.IniRecentFiles(entries);
    if (ini.IniFileError())
        context.showMessage(1);
    // True even when the write failed, since the list in memory has already changed.
    return true;
}

QString RecentFiles::ListText(const RecentFile &file)
{
    QString names;
    if (!file.name1.isEmpty() && !file.name2.isEmpty())
        names = file.name1 + QStringLiteral(" / ") + file.name2;
    else
        names = file.name1 + file.name2;
    const QString path = QLatin1Char('(') + file.path + QLatin1Char(')');
    return names.isEmpty() ? path : names + QLatin1Char(' ') + path;
}

QList<RecentPlannerItem> RecentFiles::ListRecentPlanners() const
{
    QList<RecentPlannerItem> items;
    for (int i = 1; i <= Count; ++i) {
        const RecentFile &file = m_entries[i - 1];
        if (!file.path.isEmpty())
            items.append({ListText(file), i, file.path});
    }
    return items;
}

RecentFilesMenu RecentFiles::ShowRecentFilesOnMenu(const AppPaths &paths) const
{
    RecentFilesMenu menu;
    for (int i = 0; i < Count; ++i) {
        const RecentFile &file = m_entries[i];
        if (file.path.isEmpty() || IsSampleFile(paths, file.path))
            continue;
        menu.visible[i] = true;
        menu.captions[i] = file.path;
        menu.separatorVisible = true;
    }
    return menu;
}

} // namespace yw
