/*
 * Reads and writes the program's settings through a ProfileFile, one key per call. Each getter
 * reads a string through read() and converts it: numbers go through ProfileNumber and are then
 * range-checked, clamped or defaulted, and flags are compared as text. Each setter writes a text
 * form through write() or writeStrings, and any failure latches m_error for the object's lifetime.
 * Recent-file entries pack three fields with RecentFieldSeparator, and quick-backup keys come from
 * a SHA-256 hash of the planner path. DefaultContent builds the initial file, and CreateINIFile
 * writes it whole.
 */
#include "clsini.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace yw {

namespace {

const QString Defaults = QStringLiteral("Defaults");
const QString Printing = QStringLiteral("Printing");

// These are exactly the texts readTrue compares against. Printing flags are matched
// case-sensitively, while Print Options flags are compared more loosely by optionOn.
QString TrueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString RecentKey(int index)
{
    // The index is zero-padded to two digits: 3 gives RecentFile03 and 10 gives RecentFile10.
    return QStringLiteral("RecentFile%1").arg(index, 2, 10, QLatin1Char('0'));
}

QString RecentValue(const QString &path, const QString &name1, const QString &name2)
{
    const QChar separator = RecentFieldSeparator();
    return path + separator + name1 + separator + name2;
}

bool ValidRecentIndex(int index)
{
    // Indexes outside 1..RecentFileCount make the recent-file methods do nothing or return empty.
    return index >= 1 && index <= clsINI::RecentFileCount;
}

} // namespace

int ProfileNumber(const QString &text)
{
    // Scanning stops at the first character that cannot continue the number, so there is no
    // exponent. For example, "1e3" yields 1 and "  12.5x" yields the text "12.5".
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    const auto digits = [&] {
        while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
            ++i;
    };
    digits();
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        digits();
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    if (!ok || std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);   // the default mode rounds halves to even
    // Values beyond the int range are saturated rather than wrapped. For example, "99999999999"
    // gives INT_MAX.
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

clsINI::clsINI(const AppPaths &paths)
    : m_file(paths.settingsFile), m_tempFile(paths.tempFile()),
      m_exists(QFileInfo::exists(paths.settingsFile))
{
}

QString clsINI::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    return m_file.readString(section, key, defaultValue);
}

void clsINI::write(const QString &section, const QString &key, const QString &value)
{
    // m_error only ever goes from false to true. A later successful write does not clear it.
    if (!m_file.writeString(section, key, value))
        m_error = true;
}

int clsINI::readNumber(const QString &key, int missing) const
{
    const QString value = read(Printing, key);
    // A missing or empty value gives the caller's default, but text that is not a number gives 0.
    // For example, NumberOfLines=abc reads as 0 and is clamped to 10, while a missing key gives
    // 25.
    return value.isEmpty() ? missing : ProfileNumber(value);
}

bool clsINI::readTrue(const QString &key) const
{
    // Only the exact text True counts: true, TRUE or " True" read as false.
    return read(Printing, key) == QLatin1String("True");
}

QString clsINI::IniDefaultFile() const
{
    return read(Defaults, QStringLiteral("DefaultFile"));
}

void clsINI::setIniDefaultFile(const QString &path)
{
    write(Defaults, QStringLiteral("DefaultFile"), path.isEmpty() ? QStringLiteral(" ") : path);
}

int clsINI::IniAutoSave() const
{
    const int mode = ProfileNumber(read(Defaults, QStringLiteral("AutoSave")));
    // A missing key parses as 0, which is also the fallback for any mode outside 0..4.
    return mode >= 0 && mode <= 4 ? mode : 0;
}

void clsINI::setIniAutoSave(int mode)
{
    write(Defaults, QStringLiteral("AutoSave"), QString::number(mode));
}

void clsINI::IniRecentFile(int index, const QString &path, const QString &name1, const QString &name2)
{
    // An index outside 1..10 is dropped silently and does not set m_error.
    if (ValidRecentIndex(index))
        write(Defaults, RecentKey(index), RecentValue(path, name1, name2));
}

void clsINI::IniRecentFiles(const std::array<std::array<QString, 3>, RecentFileCount> &entries)
{
    ProfileFile::KeyValues keyValues;
    for (int i = 0; i < RecentFileCount; ++i)
        keyValues.append({RecentKey(i + 1), RecentValue(entries[i][0], entries[i][1], entries[i][2])});
    if (!m_file.writeStrings(Defaults, keyValues))
        m_error = true;
}

QString clsINI::recentField(int index, int field) const
{
    if (!ValidRecentIndex(index))
        return {};
    const QString value = read(Defaults, RecentKey(index));
    // The last field keeps the rest of the value.
    const QStringList parts = value.split(RecentFieldSeparator());
    // A missing key reads as an empty value that splits into one empty part. Field 0 is then
    // empty, and fields 1 and 2 fall past the end here.
    if (field >= parts.size())
        return {};
    // Field 2 rejoins everything after the second separator, so a third name containing the
    // separator survives. For example, "pþAþBþC" gives "BþC".
    return field == 2 ? parts.mid(2).join(RecentFieldSeparator()) : parts[field];
}

QString clsINI::IniRecentFilePath(int index) const { return recentField(index, 0); }
QString clsINI::IniRecentFileName01(int index) const { return recentField(index, 1); }
QString clsINI::IniRecentFileName02(int index) const { return recentField(index, 2); }

int clsINI::IniPrintLines() const
{
    // Values outside 10..30 are clamped rather than rejected. For example, 50 reads as 30.
    return std::clamp(readNumber(QStringLiteral("NumberOfLines"), 25), 10, 30);
}

void clsINI::setIniPrintLines(int lines)
{
    write(Printing, QStringLiteral("NumberOfLines"), QString::number(lines));
}

int clsINI::IniPrintWeeks() const
{
    return std::clamp(readNumber(QStringLiteral("NumberOfWeeks"), 4), 3, 8);
}

void clsINI::setIniPrintWeeks(int weeks)
{
    write(Printing, QStringLiteral("NumberOfWeeks"), QString::number(weeks));
}

QString clsINI::IniPrintFontName() const
{
    const QString name = read(Printing, QStringLiteral("FontName"));
    // An empty or missing font name falls back to Arial.
    return name.isEmpty() ? QStringLiteral("Arial") : name;
}

void clsINI::setIniPrintFontName(const QString &name)
{
    write(Printing, QStringLiteral("FontName"), name);
}

int clsINI::IniPrintFontSize() const
{
    // The font size is not range-checked. Text that is not a number reads as 0, and a missing key
    // reads as 10.
    return readNumber(QStringLiteral("FontSize"), 10);
}

void clsINI::setIniPrintFontSize(int size)
{
    write(Printing, QStringLiteral("FontSize"), QString::number(size));
}

bool clsINI::IniPrintFontBold() const { return readTrue(QStringLiteral("FontBold")); }

void clsINI::setIniPrintFontBold(bool bold)
{
    write(Printing, QStringLiteral("FontBold"), TrueFalse(bold));
}

bool clsINI::IniPrintFontItalic() const { return readTrue(QStringLiteral("FontItalic")); }

void clsINI::setIniPrintFontItalic(bool italic)
{
    write(Printing, QStringLiteral("FontItalic"), TrueFalse(italic));
}

bool clsINI::IniQuickPrintOn() const
{
    const QString value = read(Printing, QStringLiteral("QuickPrint"));
    // A missing key means quick print is on. Any text other than On, including off or ON, means
    // off.
    return value.isEmpty() || value == QLatin1String("On");
}

void clsINI::setIniQuickPrintOn(bool on)
{
    write(Printing, QStringLiteral("QuickPrint"), on ? QStringLiteral("On") : QStringLiteral("Off"));
}

int clsINI::IniPrintCopies() const
{
    // Zero, negative or unparsable values read as 1 copy.
    return std::max(readNumber(QStringLiteral("PrintCopies"), 1), 1);
}

void clsINI::setIniPrintCopies(int copies)
{
    write(Printing, QStringLiteral("PrintCopies"), QString::number(copies));
}

int clsINI::IniPrintOrientation() const
{
    const int orientation = readNumber(QStringLiteral("PrintOrientation"), 2);
    // Anything but 1 means landscape. The default file's Landscape parses to 0, which gives 2.
    return orientation == 1 ? 1 : 2;
}

void clsINI::setIniPrintOrientation(int orientation)
{
    write(Printing, QStringLiteral("PrintOrientation"), QString::number(orientation));
}

bool clsINI::IniPrintInColour() const { return readTrue(QStringLiteral("PrintInColour")); }

void clsINI::setIniPrintInColour(bool colour)
{
    write(Printing, QStringLiteral("PrintInColour"), TrueFalse(colour));
}

bool clsINI::IniPrintGraphics() const { return readTrue(QStringLiteral("PrintGraphics")); }

void clsINI::setIniPrintGraphics(bool graphics)
{
    write(Printing, QStringLiteral("PrintGraphics"), TrueFalse(graphics));
}

int clsINI::IniPrintStyle() const
{
    const int style = readNumber(QStringLiteral("PrintStyle"), 0);
    // Out-of-range styles fall back to 0 rather than being clamped.
    return style >= 0 && style <= 3 ? style : 0;
}

void clsINI::setIniPrintStyle(int style)
{
    write(Printing, QStringLiteral("PrintStyle"), QString::number(style));
}

namespace {
const QString WebPage = QStringLiteral("Web Page");
}

QString clsINI::IniWebPageFolder() const
{
    // Trimming makes the single space written for an empty folder read back as empty.
    return read(WebPage, QStringLiteral("Folder")).trimmed();
}

void clsINI::setIniWebPageFolder(const QString &folder)
{
    write(WebPage, QStringLiteral("Folder"), folder.isEmpty() ? QStringLiteral(" ") : folder);
}

int clsINI::IniWebPageWeeks() const
{
    const int weeks = ProfileNumber(read(WebPage, QStringLiteral("Weeks")));
    // A missing key, a value outside 1..52 and text that is not a number all read as 0.
    return weeks >= 1 && weeks <= 52 ? weeks : 0;
}

void clsINI::setIniWebPageWeeks(int weeks)
{
    write(WebPage, QStringLiteral("Weeks"), QString::number(weeks));
}

QString clsINI::IniWebPageTypes() const
{
    QString digits;
    // Only the digits 1 to 5 are kept, each once, in first-seen order. For example, "3 1x35" gives
    // "315", and the stored space gives an empty result.
    for (const QChar c : read(WebPage, QStringLiteral("Types")))
        if (c >= QLatin1Char('1') && c <= QLatin1Char('5') && !digits.contains(c))
            digits += c;
    return digits;
}

void clsINI::setIniWebPageTypes(const QString &digits)
{
    // Written as a space when empty, as the default file is.
    write(WebPage, QStringLiteral("Types"), digits.isEmpty() ? QStringLiteral(" ") : digits);
}

namespace {
const QString QuickBackup = QStringLiteral("Quick Backup");

// One key per planner file, whatever characters its path holds.
QString PlannerKey(const QString &plannerPath)
{
    // The first 8 bytes of the hash become 16 hex characters after "Planner". The hash is of the
    // path text as given, so two spellings of the same file get different keys.
    const QByteArray hash = QCryptographicHash::hash(plannerPath.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("Planner") + QString::fromLatin1(hash.left(8).toHex());
}
} // namespace

QString clsINI::IniQuickBackupConfirmed(const QString &plannerPath) const
{
    return read(QuickBackup, PlannerKey(plannerPath)).trimmed();
}

void clsINI::setIniQuickBackupConfirmed(const QString &plannerPath, const QString &destination)
{
    write(QuickBackup, PlannerKey(plannerPath), destination);
}

namespace {
const QString PrintOptions = QStringLiteral("Print Options");

bool optionOn(const QString &value)
{
    // Unlike readTrue, surrounding spaces and letter case are ignored here, so " true " counts as
    // on.
    return value.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool clsINI::IniPrintKeyOfSymbols() const
{
    return optionOn(read(PrintOptions, QStringLiteral("KeyOfSymbols")));
}

void clsINI::setIniPrintKeyOfSymbols(bool on)
{
    write(PrintOptions, QStringLiteral("KeyOfSymbols"), TrueFalse(on));
}

bool clsINI::IniPrintDayLetters() const
{
    return optionOn(read(PrintOptions, QStringLiteral("DayLetters")));
}

void clsINI::setIniPrintDayLetters(bool on)
{
    write(PrintOptions, QStringLiteral("DayLetters"), TrueFalse(on));
}

// Only the Defaults and Printing sections are written. Every other getter falls back to its
// missing-key result after the file is created.
QByteArray clsINI::DefaultContent()
{
    static const char *const lines[] = {
        "[Defaults]",
        ";May be changed here or in the program.",
        ";If a default file is specified, it will be opened automatically",
        ";when Yearwall is run.",
        "DefaultFile=",
        ";AutoSave controls when planner is saved:",
        ";0=manual save, 1=AutoSave on exit, 2=AutoSave after every change,",
        ";3=AutoSave every 5 minutes, 4=AutoSave every 1 minute",
        "AutoSave=0",
        "",
        "[Printing]",
        ";May be changed here or within program.",
        ";Allowable report lines 10-30, allowable planner weeks to print 3-8.",
        ";Note that these values apply to all files.",
        ";QuickPrint allows an instant report to be printed from the toolbar.",
        "NumberOfLines=25",
        "NumberOfWeeks=4",
        "FontName=Arial",
        "FontSize=10",
        "FontBold=False",
        "FontItalic=False",
        "QuickPrint=Off",
        "PrintCopies=1",
        "PrintOrientation=Landscape",
        "PrintInColour=True",
        "PrintGraphics=True",
    };
    QByteArray content;
    for (const char *line : lines)
        content += QByteArray(line) + "\r\n";
    return content;
}

void clsINI::CreateINIFile()
{
    // The whole file is replaced, which drops every key that is not part of the default content.
    if (!m_file.writeWhole(DefaultContent()))
        m_error = true;
}

} // namespace yw
