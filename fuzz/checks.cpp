/*
 * Five fuzz checks, found by name, each take raw bytes and return an empty string when the input
 * passes or is fairly refused, or a sentence naming the failure. The planner-file check writes the
 * bytes into one temporary work folder and opens them through a scripted session. It then requires
 * the file read, the in-memory read, the title and name readers and the validator to agree, and a
 * save and reopen to give the same planner and the same bytes. The settings check writes a
 * settings file dated an hour back, reads every setting, then writes a font name and the
 * recent-file list and expects each to read back without touching the rest. The JSON,
 * holiday-calendar and date-text checks test import and export, bank-holiday marking and the
 * stored date form in the same way.
 */
#include "checks.h"

#include "clsini.h"
#include "context.h"
#include "dateconversion.h"
#include "fileaccess.h"
#include "fixedclock.h"
#include "holidaycalendar.h"
#include "opening.h"
#include "plannerfile.h"
#include "plannerjson.h"
#include "plannervalidator.h"
#include "recentfiles.h"
#include "scriptedfilechooser.h"
#include "scriptedmessenger.h"
#include "weekcalendar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <array>

namespace yw::fuzz {

namespace {

// A fixed day, so a failed input fails again whenever it is replayed.
const QDate Today(2026, 6, 17);

// The files the checks write live in one private folder of the temporary
// folder (scripts/fuzz.sh points TMPDIR at memory), so a run costs no disk.
const QString &WorkFolder()
{
    // A static QTemporaryDir is made on the first call and lives until the process ends, so every
    // check in a run reuses one folder and overwrites its files by fixed names.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/yearwall-fuzz-XXXXXX"));
    static const QString path = folder.path();
    return path;
}

AppPaths WorkPaths()
{
    // Every path sits under the work folder, so the settings, temp, program and data folders a
    // check uses are kept apart from the real ones.
    const QString root = WorkFolder();
    AppPaths paths;
    paths.settingsFile = root + QStringLiteral("/config/YEARWALL.INI");
    paths.tempFolder = root + QStringLiteral("/temp");
    paths.programFolder = root + QStringLiteral("/program");
    paths.dataFolder = root + QStringLiteral("/data");
    return paths;
}

bool WriteFile(const QString &path, QByteArrayView content)
{
    // The parent folders are made first, because the settings file sits in a config subfolder that
    // may not exist yet; a short write counts as failure.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(content.data(), content.size()) == content.size();
}

// Dates the file an hour back, as a settings file usually is, so that its
// reader keeps what it read.
bool MakeOld(const QString &path)
{
    QFile file(path);
    // The file is opened first because setFileTime needs an open file; failing to open or to set
    // the time returns false.
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

// The program's parts that opening a planner talks to, scripted.
struct Session {
    Planner planner;
    RunState state;
    ScriptedMessenger messenger;
    FixedClock clock{Today};
    ScriptedFileChooser chooser;
    AppPaths paths = WorkPaths();
    // Declared after every member it refers to, so members initialised in declaration order all
    // exist when the context is built from them.
    Context context{planner, state, messenger, clock, chooser, paths};
};

// Opens the bytes as a planner file the way the program does.
int OpenBytes(QByteArrayView bytes, Planner &out, int &messages)
{
    // Every call overwrites the same file name, so inputs do not pile up in the work folder.
    const QString path = WorkFolder() + QStringLiteral("/planner.yrw");
    if (!WriteFile(path, bytes))
        return -1;
    Session session;
    // A fresh session per open, so the message count covers this input only.
    const int result = ReadPlannerAside(session.context, path, true, out);
    messages = int(session.messenger.shown.size());
    return result;
}

// The first field where two planners differ, for a readable failure.
QString Difference(const Planner &a, const Planner &b)
{
    // Fields are tested in a fixed order and the first differing name is returned; quick backup
    // state and path count as one field.
    const auto differs = [](const char *what, bool same) { return same ? QString() : QString::fromLatin1(what); };
    for (const QString &d : {differs("name1", a.name1 == b.name1), differs("name2", a.name2 == b.name2),
                             differs("titleBarMode", a.titleBarMode == b.titleBarMode),
                             differs("startDate", a.startDate == b.startDate),
                             differs("weekCount", a.weekCount == b.weekCount),
                             differs("quickBackup", a.quickBackupOn == b.quickBackupOn
                                                        && a.quickBackupFilePath == b.quickBackupFilePath),
                             differs("showInits", a.showInits == b.showInits),
                             differs("printAction", a.printAction == b.printAction),
                             differs("printGroups", a.printGroups == b.printGroups),
                             differs("employeeTypeDescriptions",
                                     a.employeeTypeDescriptions == b.employeeTypeDescriptions),
                             differs("nameLines", a.nameLines == b.nameLines),
                             differs("colouredLabels", a.colouredLabels == b.colouredLabels),
                             differs("meetings", a.meetings == b.meetings), differs("notes", a.notes == b.notes),
                             differs("gridDataRows", a.gridDataRows == b.gridDataRows)})
        if (!d.isEmpty())
            return d;
    // When every listed field matches but the planners still differ, the difference lies outside
    // the list and is reported as "something".
    return a == b ? QString() : QStringLiteral("something");
}

// The planner as the layout gives it back: the spaces around the fields it
// trims and the quick backup path only while quick backup is on are not kept.
Planner Normalised(Planner planner)
{
    if (!planner.quickBackupOn)
        planner.quickBackupFilePath.clear();
    for (QString &description : planner.employeeTypeDescriptions)
        description = TrimSpaces(description);
    for (NameLine &line : planner.nameLines)
        line = NameLine::make(TrimSpaces(line.group), TrimSpaces(line.name), TrimSpaces(line.initials),
                              TrimSpaces(line.employeeType), TrimSpaces(line.workStartDate),
                              TrimSpaces(line.workFinishDate), TrimSpaces(line.birthDate));
    for (Note &note : planner.notes)
        note.text = TrimSpaces(note.text);
    return planner;
}

// Saves the planner as the saver does, opens the result and compares.
QString SaveAndReopen(const Planner &planner, const char *what)
{
    // Seed 17 is used again for the second write below, so both writes see the same random stream
    // and equal planners must give equal bytes.
    QRandomGenerator random(17);
    const QByteArray saved = WritePlanner(planner, random);
    Planner reopened;
    int messages = 0;
    // The saved bytes go through the same opening path as fuzzed input; the message count is not
    // checked here.
    const int result = OpenBytes(saved, reopened, messages);
    if (result != PlannerOk)
        return QStringLiteral("%1 saved does not open again (error %2)").arg(QLatin1String(what)).arg(result);
    // The original is normalised rather than the reopened copy, which has already lost what the
    // layout drops.
    if (const QString d = Difference(Normalised(planner), reopened); !d.isEmpty())
        return QStringLiteral("%1 saved and opened again differs in %2").arg(QLatin1String(what), d);
    QRandomGenerator again(17);
    // Writing the reopened planner must reproduce the saved file exactly, so the format is stable
    // after one round trip.
    if (WritePlanner(reopened, again) != saved)
        return QStringLiteral("%1 saved twice gives two files").arg(QLatin1String(what));
    return {};
}

// ---------------------------------------------------------------------------
// Settings

// Every setting as its reader gives it, the recent files apart.
QStringList Settings(const AppPaths &paths)
{
    // Each call builds a new reader on the file, so two calls are two separate reads.
    const clsINI ini(paths);
    return {ini.IniDefaultFile(), QString::number(ini.IniAutoSave()), QString::number(ini.IniPrintLines()),
            QString::number(ini.IniPrintWeeks()), ini.IniPrintFontName(), QString::number(ini.IniPrintFontSize()),
            QString::number(ini.IniPrintFontBold()), QString::number(ini.IniPrintFontItalic()),
            QString::number(ini.IniQuickPrintOn()), QString::number(ini.IniPrintCopies()),
            QString::number(ini.IniPrintOrientation()), QString::number(ini.IniPrintInColour()),
            QString::number(ini.IniPrintGraphics()), QString::number(ini.IniPrintStyle())};
}
// Position of the font name in the list Settings returns; it must follow that list if the list is
// reordered.
constexpr int FontNameSetting = 4;

std::array<RecentFile, RecentFiles::Count> Entries(const RecentFiles &files)
{
    std::array<RecentFile, RecentFiles::Count> out;
    // The reader numbers entries from 1, the array from 0.
    for (int i = 0; i < RecentFiles::Count; ++i)
        out[i] = files.entry(i + 1);
    return out;
}

// A value as the settings file gives it back: line breaks written as
// spaces, read trimmed and at most MaxValueLength characters long.
QString ReadBack(QString value)
{
    // Example: "  Times\r\nNew " becomes "  Times  New " and then "Times  New", cut to
    // MaxValueLength if longer.
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value.trimmed().left(ProfileFile::MaxValueLength);
}

// A recent-file entry as written in one value and read back.
RecentFile ReadBack(const RecentFile &file)
{
    const QChar separator = RecentFieldSeparator();
    // The three fields are joined into one value before trimming and cutting, since one entry is
    // stored as one value; both act on the whole value, not on each field.
    const QStringList parts = ReadBack(file.path + separator + file.name1 + separator + file.name2).split(separator);
    // Extra separators fold into the third field, and missing parts read as empty strings.
    return {parts.value(0), parts.value(1), parts.mid(2).join(separator)};
}

} // namespace

QString CheckPlannerFile(QByteArrayView input)
{
    Planner read;
    int messages = 0;
    const int result = OpenBytes(input, read, messages);
    if (result < 0)
        return {};   // the work folder is full: no verdict on the input
    // A refusal passes only when a message told the user why; a silent refusal is a failure.
    if (result != PlannerOk)
        return messages > 0 ? QString() : QStringLiteral("refused (error %1) without a message").arg(result);
    // A file that opens must open without any message.
    if (messages > 0)
        return QStringLiteral("opened, yet a message was shown");

    const QByteArray bytes = input.toByteArray();
    Planner inMemory;
    // The same bytes read in memory on the same fixed day must also be accepted and give an equal
    // planner.
    if (ReadCheckedPlanner(bytes, Today, inMemory) != PlannerOk || inMemory != read)
        return QStringLiteral("the checks on the file and on its bytes disagree");
    // The partial readers (the recent list's titles, the names copied into
    // a new planner) see what the full read sees.
    const PlannerTitles titles = ReadPlannerTitles(bytes);
    if (titles.name1 != read.name1 || titles.name2 != read.name2 || titles.titleBarMode != read.titleBarMode
        || titles.startDate != read.startDate)
        return QStringLiteral("the titles read alone differ from the full read");
    QList<NameLine> names;
    // The name reader must both succeed and return exactly the lines the full read gave.
    if (!ReadPlannerNames(bytes, names) || names != read.nameLines)
        return QStringLiteral("the names read alone differ from the full read");
    if (const QString problem = PlannerProblem(read); !problem.isEmpty())
        return QStringLiteral("a planner that opens fails the validator: ") + problem;
    // Last, the planner that opened must survive a save and reopen unchanged.
    return SaveAndReopen(read, "a planner that opens");
}

QString CheckSettingsFile(QByteArrayView input)
{
    // Input layout: the settings file bytes, then optionally a NUL followed by four values
    // separated by \x01: recent path, first name, second name, font name.
    const qsizetype end = input.indexOf('\0');
    const QByteArrayView file = end < 0 ? input : input.first(end);
    QStringList values = end < 0 ? QStringList{QStringLiteral("/home/ann/plans/Team \u00E9t\u00E9.yrw"),
                                               QStringLiteral("Sales"), QStringLiteral("North"),
                                               QStringLiteral("Liberation Sans")}
                                 : QString::fromUtf8(input.sliced(end + 1)).split(QLatin1Char('\x01'));
    // Missing values become empty strings, so indexes 0 to 3 always exist; values past the fourth
    // are ignored.
    while (values.size() < 4)
        values.append(QString());

    const AppPaths paths = WorkPaths();
    // A file that cannot be written or dated back gives no verdict on the input.
    if (!WriteFile(paths.settingsFile, file) || !MakeOld(paths.settingsFile))
        return {};
    // Two fresh reads of one unchanged file must give the same settings.
    const QStringList before = Settings(paths);
    if (Settings(paths) != before)
        return QStringLiteral("two reads of one file differ");
    RecentFiles recent;
    // The recent list is loaded, listed and put on the menu from the fuzzed file; only the loaded
    // entries are compared later.
    recent.GetRecentFilesFromINI(paths);
    recent.ListRecentPlanners();
    recent.ShowRecentFilesOnMenu(paths);

    // One plain setting.
    const QString font = values[3];
    bool fontWritten = false;
    {
        // The block ends this writer before the file is read back.
        clsINI ini(paths);
        ini.setIniPrintFontName(font);
        fontWritten = !ini.IniFileError();
    }
    // When the write reports an error no verdict is given on the font.
    if (fontWritten) {
        QStringList expected = before;
        const QStringList after = Settings(paths);
        // A font name that reads back empty is expected to read as Arial; for example a name of
        // only "\r\n" trims to nothing.
        expected[FontNameSetting] = ReadBack(font).isEmpty() ? QStringLiteral("Arial") : ReadBack(font);
        // The message tells a value that did not stick from one that disturbed another setting.
        if (after != expected)
            return after[FontNameSetting] != expected[FontNameSetting]
                       ? QStringLiteral("the font name written does not read back")
                       : QStringLiteral("writing the font name changed another setting");
        RecentFiles reread;
        reread.GetRecentFilesFromINI(paths);
        // Writing one plain setting must leave the recent-file entries as loaded.
        if (Entries(reread) != Entries(recent))
            return QStringLiteral("writing the font name changed the recent-file list");
    }

    // The newest planner, written as the program writes the list.
    const QStringList settled = Settings(paths);
    const RecentFile newest{values[0], values[1], values[2]};
    // The new entry goes to the top, then every entry is copied out as path and names in the form
    // the writer takes.
    recent.moveToTop(newest.path, newest.name1, newest.name2);
    std::array<std::array<QString, 3>, RecentFiles::Count> entries;
    for (int i = 0; i < RecentFiles::Count; ++i)
        entries[i] = {recent.entry(i + 1).path, recent.entry(i + 1).name1, recent.entry(i + 1).name2};
    bool written = false;
    {
        clsINI ini(paths);
        ini.IniRecentFiles(entries);
        written = !ini.IniFileError();
    }
    if (written) {
        RecentFiles reread;
        reread.GetRecentFilesFromINI(paths);
        std::array<RecentFile, RecentFiles::Count> expected = Entries(recent);
        // Each expected entry goes through the one-value read-back, since its three fields share
        // one stored value.
        for (RecentFile &file : expected)
            file = ReadBack(file);
        if (Entries(reread) != expected)
            return QStringLiteral("the recent-file list written does not read back");
        if (Settings(paths) != settled)
            return QStringLiteral("writing the recent-file list changed another setting");
    }

    return {};
}

QString CheckJsonImport(QByteArrayView input)
{
    Planner planner;
    QString error;
    // A refusal passes only when it comes with a reason.
    if (!PlannerFromJson(input.toByteArray(), Today, planner, error))
        return error.isEmpty() ? QStringLiteral("refused without a reason") : QString();
    if (const QString problem = PlannerProblem(planner); !problem.isEmpty())
        return QStringLiteral("an imported planner fails the validator: ") + problem;
    if (const QString problem = SaveAndReopen(planner, "an imported planner"); !problem.isEmpty())
        return problem;
    // The export must import again, on the same fixed day.
    const QByteArray exported = QJsonDocument(PlannerToJson(planner)).toJson();
    Planner again;
    if (!PlannerFromJson(exported, Today, again, error))
        return QStringLiteral("its export does not import: ") + error;
    // The export gives the start date as the Monday of its week, where the
    // program shows the planner starting anyway.
    Planner onMonday = planner;
    // Example: a start of 20240103, a Wednesday, is expected back as 20240101.
    onMonday.startDate = MondayOnOrBefore(ParseStartDate(planner.startDate)).toString(QStringLiteral("yyyyMMdd"));
    if (const QString d = Difference(onMonday, again); !d.isEmpty())
        return QStringLiteral("exported and imported again differs in ") + d;
    return {};
}

QString CheckHolidayCalendar(QByteArrayView input)
{
    // A fixed end date, so the result does not depend on the day of the run.
    const HolidayCalendar calendar = ReadHolidayCalendar(input.toByteArray(), QDate(2027, 12, 31));
    // A problem must come with no days, and days with no problem must come with at least one day.
    if (!calendar.problem.isEmpty())
        return calendar.days.isEmpty() ? QString() : QStringLiteral("a problem, and days to use");
    if (calendar.days.isEmpty())
        return QStringLiteral("no days and no problem");
    for (qsizetype i = 0; i < calendar.days.size(); ++i) {
        if (!calendar.days[i].date.isValid())
            return QStringLiteral("an invalid date");
        // Dates must rise strictly, so a repeated day fails as well as one out of order.
        if (i > 0 && calendar.days[i - 1].date >= calendar.days[i].date)
            return QStringLiteral("days out of order or twice");
    }

    // Two lines over a year from Monday 5 January 2026.
    Planner planner;
    planner.startDate = QStringLiteral("20260105");
    planner.weekCount = 52;
    planner.nameLines = {NameLine::make(QStringLiteral("Office"), QStringLiteral("Ann"), QStringLiteral("AN"),
                                        QStringLiteral("1")),
                         NameLine::make(QStringLiteral("Office"), QStringLiteral("Bob"), QStringLiteral("BO"),
                                        QStringLiteral("2"))};
    ResetLabelDescriptions(planner);
    // Four empty rows, two per name line, so every column starts unmarked.
    for (int i = 0; i < 4; ++i)
        planner.gridDataRows.append(QByteArray(planner.columnCount(), CellCode::Empty));
    const HolidayMarking marking = MarkBankHolidays(planner, calendar.days);
    // The four groups, marked, already marked, weekend and outside the span, must add up to the
    // number of days read.
    const qsizetype sorted = marking.marked.size() + marking.alreadyMarked.size() + marking.weekends.size()
                             + marking.outside.size();
    if (sorted != calendar.days.size())
        return QStringLiteral("%1 days, %2 sorted").arg(calendar.days.size()).arg(sorted);
    // One changed column per day marked.
    if (marking.columns.size() != marking.marked.size())
        return QStringLiteral("columns changed and days marked differ");
    for (int column : marking.columns) {
        if (column < 0 || column >= planner.columnCount())
            return QStringLiteral("a column off the planner");
        // A marked column must hold the bank-holiday code in all four rows.
        for (const QByteArray &row : planner.gridDataRows)
            if (row[column] != CellCode::BankHoliday)
                return QStringLiteral("a marked column without the symbol on every line");
    }
    if (const QString problem = PlannerProblem(planner); !problem.isEmpty())
        return QStringLiteral("the marked planner fails the validator: ") + problem;
    // A marking must always give a report, even when nothing was marked.
    if (HolidayMarkingReport(marking, calendar).isEmpty())
        return QStringLiteral("no report");
    return {};
}

QString CheckDateText(QByteArrayView input)
{
    // Text not taken as a date gives no verdict.
    const std::optional<QDate> date = ConvertToDate(QString::fromUtf8(input));
    if (!date)
        return {};
    // The stored form has a four-digit year, so an accepted date must lie in 1000 to 9999.
    if (!date->isValid() || date->year() < 1000 || date->year() > 9999)
        return QStringLiteral("accepted a date the stored form cannot hold");
    const QString stored = NameLineDateText(*date);
    // The stored text must be exactly DateWidth characters and read back as the same date, as must
    // the ISO form.
    if (stored.size() != NameLine::DateWidth)
        return QStringLiteral("the stored form is not ten characters: ") + stored;
    if (ConvertToDate(stored) != date)
        return QStringLiteral("the stored form reads as another date: ") + stored;
    if (ConvertToDate(date->toString(Qt::ISODate)) != date)
        return QStringLiteral("the ISO form reads as another date");
    return {};
}

std::span<const FuzzCheck> FuzzChecks()
{
    // These names are what FindCheck matches, exactly and with case.
    static const std::array<FuzzCheck, 5> checks{{{"plannerfile", CheckPlannerFile},
                                                  {"settings", CheckSettingsFile},
                                                  {"json", CheckJsonImport},
                                                  {"holidays", CheckHolidayCalendar},
                                                  {"datetext", CheckDateText}}};
    return checks;
}

CheckFunction FindCheck(QStringView name)
{
    for (const FuzzCheck &check : FuzzChecks())
        if (name == QLatin1String(check.name))
            return check.run;
    // An unknown name gives null, which callers must test before calling.
    return nullptr;
}

} // namespace yw::fuzz
