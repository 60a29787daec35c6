/*
 * Builds the main window's menu bar, keeping each action in a public member, and later updates
 * those actions from the window's state. `build` must run first, since every other method here
 * uses the actions it makes. Recent files, coloured labels and meetings each have ten fixed slots:
 * they are created hidden or with a placeholder caption and filled in later. `apply` sets enabled
 * states from a `CommandState`; the other methods set captions, visibility and checks.
 */
#include "mainmenus.h"

#include "cellview.h"
#include "planner.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace yw {

namespace {
// Qt reads "&&" as one ampersand; captions that come from the planner keep theirs.
QString literalCaption(const QString &text)
{
    // For example, "R&D" becomes "R&&D", which shows as "R&D" with no access key.
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return out;
}
} // namespace

void MainMenus::build(QMenuBar *bar)
{
    // Every plain item is added through this helper, with its caption given as Latin-1 text.
    auto add = [](QMenu *menu, const char *caption) { return menu->addAction(QString::fromLatin1(caption)); };

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFileNew = add(mnuFile, "&New...");
    mnuFileOpen = add(mnuFile, "&Open...");
    mnuFileSave = add(mnuFile, "&Save");
    // The desktop's usual shortcuts; the chart's key table leaves Ctrl with a
    // letter to them.
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = add(mnuFile, "Save &As...");
    mnuFileBackup = add(mnuFile, "&Backup...");
    mnuFileRestore = add(mnuFile, "&Restore...");
    mnuFile->addSeparator();
    mnuFileReadNotes = add(mnuFile, "Read No&tes");
    mnuFilePrintNotes = add(mnuFile, "Pr&int Notes");
    mnuFile->addSeparator();
    mnuFilePrint = add(mnuFile, "&Print...");
    mnuFilePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFile->addSeparator();
    mnuFileExportCsv = add(mnuFile, "Export as CS&V...");
    mnuFileExportICalendar = add(mnuFile, "Export as iCa&lendar...");
    mnuFilePublishWebPage = add(mnuFile, "Publish as &Web Page...");
    mnuFile->addSeparator();
    // Ten recent-file slots, hidden until `showRecentFiles` fills them; their separator stays
    // hidden while none is shown.
    for (QAction *&item : mnuRecentFile) {
        item = mnuFile->addAction(QString());
        item->setVisible(false);
    }
    mnuRecentSeparator = mnuFile->addSeparator();
    mnuRecentSeparator->setVisible(false);
    mnuFileExit = add(mnuFile, "E&xit");
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEditUndo = add(mnuEdit, "&Undo");
    mnuEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditUndo->setEnabled(false);
    mnuEdit->addSeparator();
    mnuEditAddName = add(mnuEdit, "&Add Name...");
    mnuEditDeleteName = add(mnuEdit, "&Delete Name");
    mnuEditChangeName = add(mnuEdit, "&Change Name...");
    mnuEditMoveName = add(mnuEdit, "&Move Name...");
    mnuEdit->addSeparator();
    mnuEditColouredLabels = add(mnuEdit, "Coloured &Labels...");
    mnuEdit->addSeparator();
    mnuEditMeetings = add(mnuEdit, "Mee&tings...");
    mnuEdit->addSeparator();
    mnuEditBankHoliday = add(mnuEdit, "Remove Bank &Holiday");
    mnuEditImportBankHolidays = add(mnuEdit, "&Import Bank Holidays...");

    mnuMove = bar->addMenu(QStringLiteral("&Move"));
    mnuMoveHomePosition = add(mnuMove, "&Home Position");
    mnuMove->addSeparator();
    mnuMoveStartDate = add(mnuMove, "&Start Date");
    mnuMoveEndDate = add(mnuMove, "&End Date");
    mnuMoveCurrentDate = add(mnuMove, "&Current Date");
    mnuMoveMonthForwards = add(mnuMove, "Month &Forwards");
    mnuMoveMonthBackwards = add(mnuMove, "Month &Backwards");
    mnuMove->addSeparator();
    mnuMoveTopName = add(mnuMove, "&Top Name");
    mnuMoveLastName = add(mnuMove, "&Last Name");

    mnuSymbols = bar->addMenu(QStringLiteral("&Symbols"));
    // Access keys throughout, so a booking is a few keys: Alt+S, L, A.
    const char *symbols[] = {"Bank &Holiday", "&Conference", "&Seminar", "&Training",
                             "&Entertainment", "Tra&vel", "&Financial"};
    // Seven top-level symbols, then the Leave and Projects submenus with five and four entries.
    for (int i = 0; i < 7; ++i)
        mnuSymbol[i] = add(mnuSymbols, symbols[i]);
    mnuSymbolLeaves = mnuSymbols->addMenu(QStringLiteral("&Leave"));
    const char *leaves[] = {"Leave &Requested", "Leave &Approved", "&Sick leave", "Ma&ternity leave", "&Other Leave"};
    for (int i = 0; i < 5; ++i)
        mnuSymbolLeave[i] = add(mnuSymbolLeaves, leaves[i]);
    mnuSymbolProjects = mnuSymbols->addMenu(QStringLiteral("&Projects"));
    const char *projects[] = {"Project p&lanning", "Project &development", "Project &report",
                              "Project pr&esentation"};
    for (int i = 0; i < 4; ++i)
        mnuSymbolProject[i] = add(mnuSymbolProjects, projects[i]);
    mnuSymbolLabels = mnuSymbols->addMenu(QStringLiteral("Coloured La&bels"));
    // The label items show only their colour name in brackets until `setLabelCaptions` sets the
    // planner's captions; the loop takes the first ten entries of `LabelColourNames()`.
    for (int i = 0; i < 10; ++i)
        mnuSymbolsLabel[i] = mnuSymbolLabels->addAction(QStringLiteral("(") + LabelColourNames().at(i) + QLatin1Char(')'));
    mnuSymbolsMeetings = mnuSymbols->addMenu(QStringLiteral("&Meetings"));
    for (QAction *&item : mnuSymbolsMeeting) {
        item = mnuSymbolsMeetings->addAction(QString());
        item->setVisible(false);
    }
    mnuSymbolDelete = add(mnuSymbols, "&Delete");
    mnuSymbolRepeat = add(mnuSymbols, "&Repeat...");
    mnuSymbols->addSeparator();
    mnuSymbolUndo = add(mnuSymbols, "&Undo");
    // Shown here too; it acts only while this menu has the keyboard, so the
    // Edit menu's Ctrl+Z stays the window's one.
    mnuSymbolUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuSymbolUndo->setShortcutContext(Qt::WidgetShortcut);
    mnuSymbolUndo->setEnabled(false);

    mnuOptions = bar->addMenu(QStringLiteral("&Options"));
    mnuOptionsDateRange = add(mnuOptions, "&Date Range...");
    mnuOptionsFile = add(mnuOptions, "&File Details...");
    mnuOptionsAutoSave = mnuOptions->addMenu(QStringLiteral("&AutoSave"));
    // The action group makes the five autosave modes exclusive, and Off is checked until
    // `setAutoSaveMode` says otherwise.
    autoSaveGroup = new QActionGroup(mnuOptionsAutoSave);
    const char *modes[] = {"&Off", "Save on &Exit", "Save on &Change", "Save every &5 mins", "Save every &1 min"};
    for (int i = 0; i < 5; ++i) {
        mnuAutoSave[i] = add(mnuOptionsAutoSave, modes[i]);
        mnuAutoSave[i]->setCheckable(true);
        autoSaveGroup->addAction(mnuAutoSave[i]);
    }
    mnuAutoSave[0]->setChecked(true);
    mnuOptionsShowInits = add(mnuOptions, "&Show department/initials");
    mnuOptionsShowInits->setCheckable(true);
    mnuOptionsShowDays = add(mnuOptions, "Show &days");
    mnuOptionsShowDays->setCheckable(true);
    // Checked by default; the main window then sets it from the settings file.
    mnuOptionsShowDays->setChecked(true);
    mnuOptionsLeaveTotals = add(mnuOptions, "Leave &Totals...");

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelpContents = add(mnuHelp, "&Contents");
    mnuHelp->addSeparator();
    mnuHelpThisScreen = add(mnuHelp, "&This screen");
    mnuHelpGettingStarted = add(mnuHelp, "&Getting started");
    mnuHelpHowToUse = add(mnuHelp, "How to use &Yearwall");
    mnuHelpHowDoI = add(mnuHelp, "&How do I?");
    mnuHelpSample = add(mnuHelp, "&Sample planner");
    mnuHelp->addSeparator();
    mnuHelpAbout = add(mnuHelp, "&About Yearwall");
}

// Disables only the six top-level menus, so items inside keep their own states until `apply` sets
// them again.
void MainMenus::disableAll()
{
    for (QMenu *m : {mnuFile, mnuEdit, mnuMove, mnuSymbols, mnuOptions, mnuHelp})
        m->menuAction()->setEnabled(false);
}

// Copies each flag of the command state onto its menu or item.
void MainMenus::apply(const CommandState &s)
{
    mnuFile->menuAction()->setEnabled(s.fileMenu);
    mnuOptions->menuAction()->setEnabled(s.optionsMenu);
    mnuHelp->menuAction()->setEnabled(s.helpMenu);
    mnuEdit->menuAction()->setEnabled(s.editMenu);
    mnuSymbols->menuAction()->setEnabled(s.symbolsMenu);
    mnuMove->menuAction()->setEnabled(s.moveMenu);
    mnuFileSave->setEnabled(s.save);
    mnuFileBackup->setEnabled(s.backup);
    mnuFileRestore->setEnabled(s.restore);
    mnuFileReadNotes->setEnabled(s.readNotes);
    mnuFilePrintNotes->setEnabled(s.printNotes);
    mnuFilePrint->setEnabled(s.print);
    mnuOptionsDateRange->setEnabled(s.dateRange);
    mnuOptionsFile->setEnabled(s.fileDetails);
    mnuOptionsAutoSave->menuAction()->setEnabled(s.autoSave);
    mnuEditAddName->setEnabled(s.addName);
    mnuEditDeleteName->setEnabled(s.deleteName);
    mnuEditChangeName->setEnabled(s.changeName);
    mnuEditMoveName->setEnabled(s.moveName);
    mnuEditColouredLabels->setEnabled(s.colouredLabels);
    mnuEditMeetings->setEnabled(s.meetings);
    mnuEditBankHoliday->setEnabled(s.removeBankHoliday);
    // The exchange commands need people; the import writes, as placing a bank holiday does.
    mnuFileExportCsv->setEnabled(s.print);
    mnuFileExportICalendar->setEnabled(s.print);
    mnuFilePublishWebPage->setEnabled(s.print);
    mnuOptionsLeaveTotals->setEnabled(s.print);
    mnuEditImportBankHolidays->setEnabled(s.removeBankHoliday);
}

void MainMenus::showRecentFiles(const QList<QString> &paths)
{
    bool any = false;
    for (int i = 0; i < 10; ++i) {
        // With two paths, slots 0 and 1 are shown and slots 2 to 9 are hidden, and the separator
        // is shown. The data keeps the unescaped path, while the text has its ampersands doubled.
        const QString path = i < paths.size() ? paths[i] : QString();
        mnuRecentFile[i]->setText(literalCaption(path));
        mnuRecentFile[i]->setData(path);
        mnuRecentFile[i]->setVisible(!path.isEmpty());
        any = any || !path.isEmpty();
    }
    mnuRecentSeparator->setVisible(any);
}

void MainMenus::setLabelCaptions(const Planner &planner)
{
    for (int i = 0; i < 10; ++i)
        mnuSymbolsLabel[i]->setText(literalCaption(LabelMenuCaption(planner, i)));
}

void MainMenus::setMeetingCaptions(const QStringList &descriptions)
{
    for (int i = 0; i < 10; ++i) {
        // Only the first ten descriptions get slots, and the Meetings submenu is disabled when
        // there are none.
        const bool shown = i < descriptions.size();
        mnuSymbolsMeeting[i]->setVisible(shown);
        if (shown)
            mnuSymbolsMeeting[i]->setText(literalCaption(descriptions[i]));
    }
    mnuSymbolsMeetings->menuAction()->setEnabled(!descriptions.isEmpty());
}

void MainMenus::setUndoEnabled(bool enabled)
{
    mnuSymbolUndo->setEnabled(enabled);
    mnuEditUndo->setEnabled(enabled);
}

void MainMenus::setAutoSaveMode(int mode)
{
    // A mode outside 0 to 4 is ignored, so the previous check stays.
    if (mode >= 0 && mode < 5)
        mnuAutoSave[mode]->setChecked(true);
}

} // namespace yw
