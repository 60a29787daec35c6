/*
 * Fits the planner's name-line fields to their fixed widths and holds the constant symbol,
 * label-colour and employee-type tables. It also turns cell codes, label texts and note texts into
 * the wording the status bar and labels show.
 */
#include "planner.h"

namespace yw {

// Cuts first, then pads, so the result is always exactly width characters: fit("Johnson", 6) gives
// "Johnso" and fit("Smith", 6) gives "Smith ".
QString NameLine::fit(const QString &value, int width)
{
    QString out = value.left(width);
    if (out.size() < width)
        out.append(QString(width - out.size(), QLatin1Char(' ')));
    return out;
}

NameLine NameLine::make(const QString &group, const QString &name, const QString &initials,
                        const QString &employeeType, const QString &workStartDate,
                        const QString &workFinishDate, const QString &birthDate)
{
    // Every field passes through fit, so the line matches the fixed layout whatever lengths the
    // caller passes; the three dates default to empty and so become ten spaces each.
    NameLine line;
    line.group = fit(group, GroupWidth);
    line.name = fit(name, NameWidth);
    line.initials = fit(initials, InitialsWidth);
    line.employeeType = fit(employeeType, EmployeeTypeWidth);
    line.workStartDate = fit(workStartDate, DateWidth);
    line.workFinishDate = fit(workFinishDate, DateWidth);
    line.birthDate = fit(birthDate, DateWidth);
    return line;
}

std::array<QString, 5> Planner::defaultEmployeeTypeDescriptions()
{
    return {QStringLiteral("Professional"), QStringLiteral("Support"), QStringLiteral("Contract"),
            QStringLiteral("Other"), QStringLiteral("General")};
}

// Order matters: entry i describes code 'A' + i, which is how CodeDescription indexes it.
const QStringList &SymbolDescriptions()
{
    static const QStringList table = {
        QStringLiteral("Holiday requested"), QStringLiteral("Holiday approved"),
        QStringLiteral("Non-holiday leave"), QStringLiteral("Conference"),
        QStringLiteral("Seminar"), QStringLiteral("Training"),
        QStringLiteral("Entertaining"), QStringLiteral("Sick leave"),
        QStringLiteral("Maternity leave"), QStringLiteral("Travelling"),
        QStringLiteral("Financial"), QStringLiteral("Project planning"),
        QStringLiteral("Project development"), QStringLiteral("Project report"),
        QStringLiteral("Project presentation")};
    return table;
}

const QStringList &SymbolShortDescriptions()
{
    static const QStringList table = {
        QStringLiteral("Hdy?"), QStringLiteral("Hdy"), QStringLiteral("Out"),
        QStringLiteral("Conf"), QStringLiteral("Sem"), QStringLiteral("Trng"),
        QStringLiteral("Ent"), QStringLiteral("Sick"), QStringLiteral("MatLv"),
        QStringLiteral("Trav"), QStringLiteral("Fin"), QStringLiteral("PPlan"),
        QStringLiteral("PDev"), QStringLiteral("PRept"), QStringLiteral("PPres")};
    return table;
}

const QStringList &LabelColourNames()
{
    static const QStringList table = {
        QStringLiteral("Red"), QStringLiteral("Yellow"), QStringLiteral("Green"),
        QStringLiteral("Blue"), QStringLiteral("Purple"), QStringLiteral("Turquoise"),
        QStringLiteral("Black"), QStringLiteral("Brown"), QStringLiteral("Orange"),
        QStringLiteral("Dark green")};
    return table;
}

// Same order as LabelColourNames, so entry i of both tables belongs to digit i.
const std::array<unsigned, 10> &LabelColours()
{
    static const std::array<unsigned, 10> table = {0xFF0000, 0xFFFF00, 0x00FF00, 0x0000FF, 0xFF00FF,
                                                   0x00FFFF, 0x000000, 0x800000, 0xFF8000, 0x008000};
    return table;
}

void ResetLabelDescriptions(Planner &planner)
{
    // An empty list gets LabelCount entries; a non-empty one keeps its length and only has each
    // entry overwritten.
    if (planner.colouredLabels.isEmpty())
        planner.colouredLabels = QStringList(CellCode::LabelCount, UnusedLabel());
    else
        planner.colouredLabels.fill(UnusedLabel());
}

QString CodeDescription(const Planner &planner, char code)
{
    if (code == CellCode::Empty)
        return QStringLiteral("(Empty cell)");
    if (code == CellCode::NotAvailable)
        return QStringLiteral("Employee not available on this date.");
    if (code == CellCode::BankHoliday)
        return QStringLiteral("Bank holiday");
    // Symbols index the fixed table by their offset from 'A': 'C' gives entry 2, "Non-holiday
    // leave".
    if (CellCode::isSymbol(code))
        return SymbolDescriptions().at(code - CellCode::FirstSymbol);
    if (CellCode::isLabel(code)) {
        // A digit with no entry in a short label list falls through to the fallback text below.
        const int i = code - '0';
        if (i < planner.colouredLabels.size())
            return planner.colouredLabels.at(i);
    } else if (CellCode::isMeeting(code)) {
        // When two meetings share a letter, the first one in the list wins.
        for (const Meeting &m : planner.meetings)
            if (m.letter == code)
                return m.description;
    }
    return QStringLiteral("(No description for this symbol)");
}

QString EscapeAmpersand(const QString &text)
{
    QString out = text;
    // Only the first "& " is doubled: "R & D" becomes "R && D", while "A&B" and any later "& "
    // stay as they are.
    const int at = out.indexOf(QStringLiteral("& "));
    if (at >= 0)
        out.insert(at + 1, QLatin1Char('&'));
    return out;
}

QString JoinLines(const QString &text)
{
    QString out = text;
    // Only CR LF pairs are replaced; a lone LF or CR stays in the text.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("/"));
    return out;
}

} // namespace yw
