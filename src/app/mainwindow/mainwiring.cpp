// The main window's wiring: which command each menu item, toolbar button and
// toolbar key runs.

#include "frmyearwall.h"

#include "chartcommands.h"
#include "exchangecommands.h"
#include "filecommands.h"
#include "filepaths.h"
#include "frmabout.h"
#include "gridcontrol.h"
#include "labelnotecommands.h"
#include "maintoolbars.h"
#include "placement.h"
#include "plannerview.h"
#include "saving.h"
#include "webpagecommands.h"

#include <QCoreApplication>

namespace yw {

// Builds the toolbar component for the window's client area. When it cannot be created, the window
// keeps no toolbar object, and every connection below is made only after create() has succeeded.
void frmYearwall::createToolbars()
{
    m_toolbars = new MainToolbars(m_client, m_pictures, this);
    QString error;
    if (!m_toolbars->create(&error)) {
        // The planner still works from its menus and keys without the component.
        qWarning("Yearwall: toolbars unavailable: %s", qPrintable(error));
        // The object is deleted and the pointer cleared because placeCentralView reads a null
        // m_toolbars as a docked height of 0, so the view then fills the whole client area.
        delete m_toolbars;
        m_toolbars = nullptr;
        return;
    }
    // The grid's top is where a floating toolbar goes when the other floating toolbar is not
    // visible.
    m_toolbars->setGridWidget(m_view->Grid);
    // Each change in the docked toolbar's height lays the central view out again just below it.
    connect(m_toolbars, &MainToolbars::dockedHeightChanged, this, [this] { placeCentralView(); });
    connect(m_toolbars, &MainToolbars::basicClicked, this, &frmYearwall::basicClick);
    // Planner button n is passed to ApplySymbol as n - 1. Button 1 (bank holiday) becomes 0, and
    // the first label button, 17, becomes 16.
    connect(m_toolbars, &MainToolbars::plannerClicked, this, [this](int n) { ApplySymbol(n - 1); });
    // Edit buttons 1 to 4 run the same name-line commands as the Edit menu's Add, Delete, Change
    // and Move items. Any other index, such as 5 or 6 of the six edit buttons, does nothing here.
    connect(m_toolbars, &MainToolbars::editClicked, this, [this](int n) {
        switch (n) {
        case 1: m_names->ShowNameLineDialog('A'); break;
        case 2: m_names->DeleteNameLine(); break;
        case 3: m_names->ShowNameLineDialog('C'); break;
        case 4: m_names->MoveNameLine(); break;
        default: break;
        }
    });
    // A key pressed while a toolbar control has the focus arrives as a virtual-key code and a
    // shift mask. It is converted to a Qt key and modifiers and goes through the window's own key
    // handler, so the keyboard acts the same there as on the grid.
    connect(m_toolbars, &MainToolbars::keyDown, this, [this](int keyCode, int shift) {
        const auto [key, modifiers] = QtKeyOfKeyCode(keyCode, shift);
        handleKey(key, modifiers, nullptr);
    });
}

// The view starts below the docked toolbar. Its height is clamped at 0, so a client area shorter
// than the toolbar gives an empty view rather than a negative size. For example, a client 600
// pixels high under a 40-pixel toolbar gives a view at y = 40 that is 560 high.
void frmYearwall::placeCentralView()
{
    const int top = m_toolbars ? m_toolbars->dockedHeight() : 0;
    m_view->setGeometry(0, top, m_client->width(), qMax(0, m_client->height() - top));
}

// The index is the position of the clicked button on tlbBasic.
void frmYearwall::basicClick(int index)
{
    switch (index) {
    case 1:
        // Events already queued are handled before close() starts taking the window down.
        QCoreApplication::processEvents();
        close();
        break;
    case 2: FileCommands(*this).NewPlanner(); break;
    case 3: FileOpen(); break;
    case 4: FileSave(); break;
    // Indices 5, 6 and 7 all run the quick backup.
    case 5: case 6: case 7: FileCommands(*this).RunQuickBackup(); break;
    case 8: m_printCommands.QuickPrintOK(); break;
    case 9: m_printCommands.FilePrint(); break;
    case 10: Move(int(yw::Move::StartDate)); break;
    case 11: Move(int(yw::Move::TopName)); break;
    case 12: Move(int(yw::Move::HomePosition)); break;
    case 13: Move(int(yw::Move::LastName)); break;
    case 14: Move(int(yw::Move::EndDate)); break;
    // The Planner and Edit buttons show their toolbar only when it is hidden. The other floating
    // toolbar is passed so the new one can be placed below it when that one is visible.
    case 15:
        if (!m_toolbars->isToolbarVisible(MainToolbars::Toolbar::Planner))
            m_toolbars->ShowFloatingToolbar(MainToolbars::Toolbar::Planner, MainToolbars::Toolbar::Edit);
        break;
    case 16:
        if (!m_toolbars->isToolbarVisible(MainToolbars::Toolbar::Edit))
            m_toolbars->ShowFloatingToolbar(MainToolbars::Toolbar::Edit, MainToolbars::Toolbar::Planner);
        break;
    default:
        break;
    }
}

// FileCommands and ChartCommands are built as temporaries on each trigger, while m_exchange and
// m_webPage are created once here and kept. m_webPage is given *m_exchange, so the exchange
// commands must exist first.
void frmYearwall::connectMenus()
{
    MainMenus &m = m_menus;
    connect(m.mnuFileNew, &QAction::triggered, this, [this] { FileCommands(*this).NewPlanner(); });
    connect(m.mnuFileOpen, &QAction::triggered, this, &frmYearwall::FileOpen);
    connect(m.mnuFileBackup, &QAction::triggered, this, [this] { FileCommands(*this).FileBackupCommand(); });
    connect(m.mnuOptionsDateRange, &QAction::triggered, this, [this] { FileCommands(*this).DateRange(); });
    connect(m.mnuOptionsFile, &QAction::triggered, this, [this] { FileCommands(*this).FileDetails(); });
    connect(m.mnuFileSave, &QAction::triggered, this, &frmYearwall::FileSave);
    connect(m.mnuFileSaveAs, &QAction::triggered, this, &frmYearwall::FileSaveAs);
    connect(m.mnuFileRestore, &QAction::triggered, this, &frmYearwall::FileRestore);
    connect(m.mnuFilePrint, &QAction::triggered, this, [this] { m_printCommands.FilePrint(); });
    connect(m.mnuFilePrintNotes, &QAction::triggered, this, [this] { m_printCommands.FilePrintNotes(); });
    connect(m.mnuFileExit, &QAction::triggered, this, &QWidget::close);
    // Each recent-file action holds its path in data(), which is read when the action is
    // triggered, not when it is connected.
    for (QAction *item : m.mnuRecentFile)
        connect(item, &QAction::triggered, this, [this, item] { OpenPath(item->data().toString(), false); });

    connect(m.mnuFileReadNotes, &QAction::triggered, this, [this] { m_labelNotes->ReadNotes(); });
    connect(m.mnuEditColouredLabels, &QAction::triggered, this, [this] { m_labelNotes->ColouredLabels(); });
    connect(m.mnuEditMeetings, &QAction::triggered, this, [this] { m_labelNotes->Meetings(); });
    connect(m.mnuEditAddName, &QAction::triggered, this, [this] { m_names->ShowNameLineDialog('A'); });
    connect(m.mnuEditDeleteName, &QAction::triggered, this, [this] { m_names->DeleteNameLine(); });
    connect(m.mnuEditChangeName, &QAction::triggered, this, [this] { m_names->ShowNameLineDialog('C'); });
    connect(m.mnuEditMoveName, &QAction::triggered, this, [this] { m_names->MoveNameLine(); });
    connect(m.mnuEditBankHoliday, &QAction::triggered, this, &frmYearwall::RemoveBankHoliday);
    // After an import, each changed column is repainted from row 0 to row 2 * nameCount - 1, since
    // each name takes two grid rows. With 3 names, that is rows 0 to 5.
    m_exchange = std::make_unique<ExchangeCommands>(this, m_session, [this](const QList<int> &columns) {
        for (int column : columns)
            m_view->repaintCells(CellRect::spanning(0, column, 2 * m_planner.nameCount() - 1, column));
    });
    connect(m.mnuFileExportCsv, &QAction::triggered, this, [this] { m_exchange->ExportCsv(); });
    connect(m.mnuFileExportICalendar, &QAction::triggered, this, [this] { m_exchange->ExportICalendar(); });
    connect(m.mnuEditImportBankHolidays, &QAction::triggered, this, [this] { m_exchange->ImportBankHolidays(); });
    connect(m.mnuOptionsLeaveTotals, &QAction::triggered, this, [this] { m_exchange->ShowLeaveTotals(); });
    m_exchange->showHelp = [this](int topic) { ShowHelp(topic); };
    m_webPage = std::make_unique<WebPageCommands>(this, m_session, *m_exchange);
    connect(m.mnuFilePublishWebPage, &QAction::triggered, this, [this] { m_webPage->PublishWebPage(); });

    // Each Move menu action is paired with its Move value. The lambda copies move through an
    // init-capture because a structured binding cannot be captured directly before C++20.
    const std::pair<QAction *, yw::Move> moves[] = {
        {m.mnuMoveHomePosition, yw::Move::HomePosition}, {m.mnuMoveStartDate, yw::Move::StartDate},
        {m.mnuMoveEndDate, yw::Move::EndDate}, {m.mnuMoveCurrentDate, yw::Move::CurrentDate},
        {m.mnuMoveMonthForwards, yw::Move::MonthForwards}, {m.mnuMoveMonthBackwards, yw::Move::MonthBackwards},
        {m.mnuMoveTopName, yw::Move::TopName}, {m.mnuMoveLastName, yw::Move::LastName}};
    for (const auto &[action, move] : moves)
        connect(action, &QAction::triggered, this, [this, move = move] { Move(int(move)); });

    // The menu position is turned into ApplySymbol's argument by the matching Placement function.
    // There are 7 symbol items, 5 leave items, 4 project items and 10 items each for labels and
    // meetings.
    for (int i = 0; i < 7; ++i)
        connect(m.mnuSymbol[i], &QAction::triggered, this, [this, i] { ApplySymbol(Placement::fromSymbolMenu(i)); });
    for (int i = 0; i < 5; ++i)
        connect(m.mnuSymbolLeave[i], &QAction::triggered, this, [this, i] { ApplySymbol(Placement::fromLeaveMenu(i)); });
    for (int i = 0; i < 4; ++i)
        connect(m.mnuSymbolProject[i], &QAction::triggered, this, [this, i] { ApplySymbol(Placement::fromProjectMenu(i)); });
    for (int i = 0; i < 10; ++i) {
        connect(m.mnuSymbolsLabel[i], &QAction::triggered, this, [this, i] { ApplySymbol(Placement::fromLabelMenu(i)); });
        connect(m.mnuSymbolsMeeting[i], &QAction::triggered, this, [this, i] { ApplySymbol(Placement::fromMeetingMenu(i)); });
    }
    // Delete and Undo read the meeting count when they are triggered, not when they are connected,
    // so they follow meetings added or removed later.
    connect(m.mnuSymbolDelete, &QAction::triggered, this,
            [this] { ApplySymbol(Placement::clear(int(m_planner.meetings.size()))); });
    // The Symbol menu's Undo and the Edit menu's Undo run the same command.
    for (QAction *undo : {m.mnuSymbolUndo, m.mnuEditUndo})
        connect(undo, &QAction::triggered, this, [this] { ApplySymbol(Placement::undo(int(m_planner.meetings.size()))); });
    connect(m.mnuSymbolRepeat, &QAction::triggered, this, [this] { ChartCommands(*this).Repeat(); });

    for (int i = 0; i < 5; ++i)
        connect(m.mnuAutoSave[i], &QAction::triggered, this, [this, i] { SetAutoSave(m_session, i); });
    connect(m.mnuOptionsShowInits, &QAction::triggered, this, &frmYearwall::ToggleShowInits);
    connect(m.mnuOptionsShowDays, &QAction::triggered, this, &frmYearwall::ToggleShowDays);

    connect(m.mnuHelpContents, &QAction::triggered, this, [this] { ShowHelp(0); });
    connect(m.mnuHelpThisScreen, &QAction::triggered, this, [this] { ShowHelp(40); });
    connect(m.mnuHelpGettingStarted, &QAction::triggered, this, [this] { ShowHelp(20); });
    connect(m.mnuHelpHowToUse, &QAction::triggered, this, [this] { ShowHelp(30); });
    connect(m.mnuHelpHowDoI, &QAction::triggered, this, [this] { ShowHelp(160); });
    connect(m.mnuHelpSample, &QAction::triggered, this, [this] { OpenPath(PrepareSampleFile(m_paths), true); });
    // The floating toolbars are hidden while the modal About window is open and restored when it
    // closes.
    connect(m.mnuHelpAbout, &QAction::triggered, this, [this] {
        hideFloatingToolbars();
        frmAbout about(this);
        about.exec();
        restoreFloatingToolbars();
    });
}

} // namespace yw
