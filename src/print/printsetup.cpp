/*
 * Copies the saved print settings and the planner's print fields into a clsPrint, then has it
 * count its pages. It also reports how a print run ended. The groups, weeks and action strings are
 * derived here before the clsPrint receives them.
 */
#include "printsetup.h"

namespace yw {

QStringList PlannerGroups(const Planner &planner)
{
    QStringList groups;
    for (const NameLine &line : planner.nameLines) {
        // Group headings are skipped; only name lines contribute their group.
        if (line.isGroupHeading())
            continue;
        const QString group = line.group.trimmed();
        // Each group is kept once, at its first appearance.
        if (!groups.contains(group))
            groups.append(group);
    }
    return groups;
}

int WeeksToEnd(const Planner &planner, int leftWeek)
{
    // Example: 52 weeks from week 50 leaves 2; a left week past the end gives 0.
    return qMax(0, planner.weekCount - leftWeek);
}

QString ActionForCopies(const QString &digits, int copies)
{
    QStringList parts;
    // A copy count below 1 still gives one copy: "12" with 3 copies gives "12*12*12".
    for (int c = 0; c < qMax(1, copies); ++c)
        parts.append(digits);
    return parts.join(QLatin1Char('*'));
}

void SetUpPrintParameters(clsPrint &print, const clsINI &ini, const Planner &planner, int leftWeek)
{
    // Example: a setting of 26 weeks from week 40 of 52 prints 12.
    print.PrintWeeks = qMin(ini.IniPrintWeeks(), WeeksToEnd(planner, leftWeek));
    print.PrintLines = ini.IniPrintLines();
    print.PrintCopies = qMax(1, ini.IniPrintCopies());
    print.PrintStyle = ini.IniPrintStyle();
    print.PrintAction = planner.printAction.isEmpty() ? QString() : ActionForCopies(planner.printAction, print.PrintCopies);
    const QStringList groups = planner.printGroups.isEmpty() ? PlannerGroups(planner)
                                                             : planner.printGroups.split(QChar(0x00FE));
    // The group list is sized first, then filled from index 1.
    print.PrintGroupInit(int(groups.size()));
    for (int i = 0; i < groups.size(); ++i)
        print.setPrintGroup(i + 1, groups.at(i));
    print.PrintFontName = ini.IniPrintFontName();
    print.PrintFontSize = ini.IniPrintFontSize();
    print.PrintFontBold = ini.IniPrintFontBold();
    print.PrintFontItalic = ini.IniPrintFontItalic();
    // Any stored value other than 1 becomes 2.
    print.PrintOrientation = ini.IniPrintOrientation() == 1 ? 1 : 2;
    print.PrintInColour = ini.IniPrintInColour();
    print.PrintGraphics = ini.IniPrintGraphics();
    print.PrintKeyOfSymbols = ini.IniPrintKeyOfSymbols();
    print.PrintDayLetters = ini.IniPrintDayLetters();
    // The page count is taken last, after every setting it may depend on.
    print.CalculateTotalPages();
}

bool ReportPrintResult(clsPrint::Result result, Messenger &messenger)
{
    if (result == clsPrint::Result::Cancelled) {
        MessageBoxText box;
        box.title = QStringLiteral("Yearwall (Printing)");
        box.text = QStringLiteral("Printing has been cancelled.");
        box.icon = MessageIcon::Information;
        messenger.show(box);
    }
    return result == clsPrint::Result::Printed;
}

} // namespace yw
