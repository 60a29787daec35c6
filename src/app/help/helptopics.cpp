/*
 * Maps help topic numbers to HTML page files, maps short keys in help text to pictures, and builds
 * a word index over a folder of help pages for searching. The topic and task lists are fixed
 * tables built once on first use. HelpIndex::build must run before search: it reads each page's
 * first h1 as its title and counts every lowercased word. search keeps only pages that contain
 * every query word, or a longer word starting with it, and ranks them by score.
 */
#include "helptopics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

namespace yw {

const QList<HelpTopic> &HelpTopics::all()
{
    // The numbers are topic ids, not positions. They are sparse (0, 15, 20, …), so pageOf finds a
    // page by scanning the list rather than by indexing it.
    static const QList<HelpTopic> topics = {
        {0, QStringLiteral("index.html"), QStringLiteral("Yearwall Help")},
        {15, QStringLiteral("welcome.html"), QStringLiteral("The welcome window")},
        {20, QStringLiteral("getting-started.html"), QStringLiteral("Getting started")},
        {30, QStringLiteral("how-to-use.html"), QStringLiteral("How to use Yearwall")},
        {40, QStringLiteral("main-window.html"), QStringLiteral("The planner window")},
        {50, QStringLiteral("file-details.html"), QStringLiteral("New planner and file details")},
        {60, QStringLiteral("empty-file.html"), QStringLiteral("A planner with no names")},
        {70, QStringLiteral("name-line.html"), QStringLiteral("Adding and changing a name")},
        {80, QStringLiteral("move-line.html"), QStringLiteral("Moving a name")},
        {90, QStringLiteral("coloured-labels.html"), QStringLiteral("Coloured labels")},
        {95, QStringLiteral("meetings.html"), QStringLiteral("Meetings")},
        {100, QStringLiteral("notes.html"), QStringLiteral("Notes")},
        {110, QStringLiteral("open-file.html"), QStringLiteral("Opening a planner")},
        {120, QStringLiteral("print.html"), QStringLiteral("Printing")},
        {130, QStringLiteral("backup-restore.html"), QStringLiteral("Backup and restore")},
        {140, QStringLiteral("date-range.html"), QStringLiteral("Changing the date range")},
        {150, QStringLiteral("leave-totals.html"), QStringLiteral("Leave totals")},
        {155, QStringLiteral("web-page.html"), QStringLiteral("Publishing a web page")},
        {160, QStringLiteral("how-do-i.html"), QStringLiteral("How do I?")},
    };
    return topics;
}

const QList<HelpTopic> &HelpTopics::tasks()
{
    // Task pages carry -1 and are not part of all(), so pageOf never returns one of them.
    static const QList<HelpTopic> pages = {
        {-1, QStringLiteral("task-start.html"), QStringLiteral("Start a planner")},
        {-1, QStringLiteral("task-team.html"), QStringLiteral("Add the team")},
        {-1, QStringLiteral("task-holidays.html"), QStringLiteral("Mark holidays and bank holidays")},
        {-1, QStringLiteral("task-undo.html"), QStringLiteral("Undo a change")},
        {-1, QStringLiteral("task-notes.html"), QStringLiteral("Write and read notes")},
        {-1, QStringLiteral("task-labels.html"), QStringLiteral("Use coloured labels and meetings")},
        {-1, QStringLiteral("task-print.html"), QStringLiteral("Print and publish to PDF")},
        {-1, QStringLiteral("task-backup.html"), QStringLiteral("Back up and restore a planner")},
        {-1, QStringLiteral("task-share.html"), QStringLiteral("Share a planner on a network folder")},
        {-1, QStringLiteral("task-autosave.html"), QStringLiteral("Save automatically with AutoSave")},
        {-1, QStringLiteral("task-dates.html"), QStringLiteral("Change the date range")},
        {-1, QStringLiteral("symbols.html"), QStringLiteral("The symbols")},
        {-1, QStringLiteral("keys.html"), QStringLiteral("Keys")},
    };
    return pages;
}

QString HelpTopics::pageOf(int topic)
{
    for (const HelpTopic &t : all())
        if (t.number == topic)
            return t.page;
    // An unknown topic falls back to the first entry, so pageOf(999) gives "index.html".
    return all().constFirst().page;
}

std::optional<HelpPicture> HelpPictureFor(const QString &key)
{
    const QSize cell(18, 10);
    const QSize tool(20, 20);
    // Each single-character range is an offset from a base PictureId, so the ids in each run must
    // follow one another in order. For example, 'C' gives HolidayRequested + 2 and 'z' gives
    // MeetingA + 25.
    if (key.size() == 1) {
        const QChar c = key.at(0);
        if (c >= QLatin1Char('A') && c <= QLatin1Char('O'))
            return HelpPicture{{PictureId::HolidayRequested + (c.unicode() - 'A')}, cell};
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return HelpPicture{{PictureId::Label0 + (c.unicode() - '0')}, cell};
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            return HelpPicture{{PictureId::MeetingA + (c.unicode() - 'a')}, cell};
        if (c == QLatin1Char('='))
            return HelpPicture{{PictureId::MeetingOther}, cell};
        if (c == QLatin1Char('-'))
            return HelpPicture{{PictureId::NotAvailable}, cell};
        return std::nullopt;
    }
    if (key == QLatin1String("bank"))
        return HelpPicture{{PictureId::BankHoliday}, cell};
    if (key == QLatin1String("note"))
        return HelpPicture{{PictureId::BlankNote}, cell};
    // Any other multi-character key must have the form "tool:Name"; mid(5) drops the prefix, so
    // "tool:Save" gives ToolExit + 3.
    if (!key.startsWith(QLatin1String("tool:")))
        return std::nullopt;
    const QString name = key.mid(5);
    // The position of each name in this array is its offset from ToolExit, so the order here must
    // match the order of the PictureId values.
    static const char *const basic[] = {"Exit", "New", "Open", "Save", "Backup", "BackupA", "BackupC", "Print",
                                        "PrintOpt", "Left", "Up", "Home", "Down", "Right", "Planner", "Edit"};
    for (int i = 0; i < 16; ++i)
        if (name == QLatin1String(basic[i]))
            return HelpPicture{{PictureId::ToolExit + i}, tool};
    static const char *const misc[] = {"BankHol", "Blank", "UnDo"};
    for (int i = 0; i < 3; ++i)
        if (name == QLatin1String(misc[i]))
            return HelpPicture{{PictureId::ToolBankHoliday + i}, tool};
    // "edit1" to "edit6" map to ToolAddName + 0 to ToolAddName + 5.
    for (int i = 0; i < 6; ++i)
        if (name == QStringLiteral("edit%1").arg(i + 1))
            return HelpPicture{{PictureId::ToolAddName + i}, tool};
    return std::nullopt;
}

QString HelpIndex::titleOf(const QString &html)
{
    // The pattern is non-greedy and dot-matches-all, so it takes only the first h1, even when that
    // h1 spans several lines. fromHtml removes inner tags and entities, and simplified collapses
    // the whitespace. A page with no h1 gets an empty title.
    static const QRegularExpression h1(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = h1.match(html);
    return m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified() : QString();
}

QStringList HelpIndex::wordsOf(const QString &html)
{
    // The text is split on runs of characters that are neither word characters nor apostrophes.
    // Apostrophes are then removed, so "don't" is stored as "dont", and pages and queries are
    // reduced to the same form.
    static const QRegularExpression nonWord(QStringLiteral("[^\\w']+"));
    QStringList words;
    const QString text = QTextDocumentFragment::fromHtml(html).toPlainText().toLower();
    for (const QString &w : text.split(nonWord, Qt::SkipEmptyParts)) {
        QString word = w;
        word.remove(QLatin1Char('\''));
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

void HelpIndex::build(const QString &folder)
{
    m_pages.clear();
    const QDir dir(folder);
    // Files are taken in name order, which makes ties in search come out in that order. A file
    // that cannot be opened is skipped without any message.
    for (const QString &file : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(f.readAll());
        Page page{file, titleOf(html), {}};
        // page.words counts how often each word occurs; search relies on its keys being sorted.
        for (const QString &word : wordsOf(html))
            ++page.words[word];
        m_pages.append(page);
    }
}

QList<HelpIndex::Hit> HelpIndex::search(const QString &query) const
{
    // The query is HTML-escaped before it goes through the same HTML-to-text path as the pages, so
    // a typed "<" is read as text and not as markup. A query with no words returns no hits.
    const QStringList wanted = wordsOf(query.toHtmlEscaped());
    QList<Hit> hits;
    if (wanted.isEmpty())
        return hits;
    for (const Page &page : m_pages) {
        int score = 0;
        bool all = true;
        for (const QString &word : wanted) {
            // A word matches itself and longer forms of it ("print" finds "printing").
            int count = 0;
            // lowerBound gives the first key not less than the word, and the sorted keys that
            // start with it follow one another. For "print", 2 of "print" plus 3 of "printing"
            // gives a count of 5.
            for (auto it = page.words.lowerBound(word); it != page.words.end() && it.key().startsWith(word); ++it)
                count += it.value();
            if (count == 0) {
                all = false;
                break;
            }
            score += count;
            // The title test is a case-insensitive substring match, and each query word found in
            // the title adds its own 20.
            if (page.title.contains(word, Qt::CaseInsensitive))
                score += 20;   // a page about the word before pages that only mention it
        }
        if (all)
            hits.append({page.file, page.title, score});
    }
    // A stable sort keeps pages with equal scores in their file-name order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) { return a.score > b.score; });
    return hits;
}

} // namespace yw
