/*
 * Tests the print window together with its font and printer setup windows, using the planner,
 * context and settings paths that DialogTest provides. The PrintWindow fixture fills the planner
 * with name lines and opens frmPrint with a Services set. Its callbacks count saves and answer
 * printer setup, preview and font requests from fixture fields, which a test sets before clicking
 * the button that calls them. Tests then click controls and check labels, preview title and image,
 * enabled states, and what Save writes to the planner and to the settings read back through
 * clsINI. One test prints through clsPrint to a PDF file and checks the page size written there.
 */
#include "dialogfixture.h"
#include "clsprint.h"
#include "frmprint.h"
#include "frmprintersetup.h"
#include "frmprintfont.h"
#include "printfonts.h"
#include "scriptedmessenger.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QScrollArea>
#include <QFontDatabase>
#include <QSpinBox>
#include <QTemporaryDir>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace yw;
using namespace yw::test;

namespace {

// The fields below steer the window's callbacks, so a test sets them before the click that calls
// one.
class PrintWindow : public DialogTest {
protected:
    // Each saveAfterChange call adds one: Cancel must leave it at 0, and a single Save brings it
    // to 1.
    int saves = 0;
    // When set, and setupChoice is not, printer setup returns the window's own choice with only
    // its copies replaced; when unset, setup answers nullopt, as if it were cancelled.
    std::optional<int> setupCopies;
    // Returned as it stands and checked first, so it wins over setupCopies.
    std::optional<PrinterChoice> setupChoice;
    // The family the font window selects by exact match before OK; unset leaves the window's own
    // selection.
    std::optional<QString> pickFamily;
    // Run on the preview window when Preview is clicked; with none set, showing the preview does
    // nothing.
    std::function<void(frmPrintPreview &)> previewScript;

    // Each line is "Person n", with n following on from the lines already there, and its type is
    // the single character given. Each line also adds two grid rows of spaces as wide as the
    // planner's columns. For example, addLines(25, …) then addLines(5, …) gives Person 1 to Person
    // 30 and 60 grid rows.
    void addLines(int count, const QString &group, char type)
    {
        for (int i = 0; i < count; ++i) {
            planner.nameLines.append(NameLine::make(group, QStringLiteral("Person %1").arg(planner.nameCount() + 1),
                                                    QStringLiteral("P"), QString(QChar(type))));
            planner.gridDataRows.append(QByteArray(planner.columnCount(), ' '));
            planner.gridDataRows.append(QByteArray(planner.columnCount(), ' '));
        }
    }

    // leftWeek is passed on as the window's left week: open(2) makes the range start at week 2.
    // The caller owns the window, which lives as long as the pointer.
    std::unique_ptr<frmPrint> open(int leftWeek = 0)
    {
        frmPrint::Services services;
        services.saveAfterChange = [this] { ++saves; };
        // setupChoice comes first, then setupCopies; with neither, the setup is treated as
        // cancelled.
        services.printerSetup = [this](const PrinterChoice &given) -> std::optional<PrinterChoice> {
            if (setupChoice)
                return setupChoice;
            if (!setupCopies)
                return std::nullopt;
            PrinterChoice chosen = given;
            chosen.copies = *setupCopies;
            return chosen;
        };
        services.showPreview = [this](frmPrintPreview &preview) {
            if (previewScript)
                previewScript(preview);
        };
        services.chooseFont = [this](const PrintFont &given) {
            // The font window, closed with OK as it opened, or as a test chose.
            frmPrintFont fonts(given);
            if (pickFamily)
                fonts.lstFamilies->setCurrentItem(fonts.lstFamilies->findItems(*pickFamily, Qt::MatchExactly).value(0));
            fonts.accept();
            // font() is read after accept, so it holds the selection made above.
            return fonts.font();
        };
        auto window = std::make_unique<frmPrint>(context, leftWeek, QStringLiteral("Yearwall - 1 Jan 2024"), services);
        window->show();
        return window;
    }
};

TEST_F(PrintWindow, UntickingEveryTypeBlanksThePreviewAndDisablesPrint)
{
    addLines(25, QStringLiteral("Sales"), '1');
    addLines(5, QStringLiteral("Sales"), '2');
    auto window = open();
    // The 30 lines take two pages.
    EXPECT_EQ(window->fraPreview->title(), QStringLiteral("Preview (page  1 of 2) :"));
    EXPECT_TRUE(window->cmdOK->isEnabled());
    window->spnPreview->cmdUp->click();
    EXPECT_EQ(window->previewPage(), 2);
    // A further Up on the last page leaves it on page 2.
    window->spnPreview->cmdUp->click();
    EXPECT_EQ(window->previewPage(), 2);

    // chkPrintType[i] is for lines of type i + 1: these two boxes untick types 1 and 2, the only
    // types with lines.
    window->chkPrintType[0]->click();
    window->chkPrintType[1]->click();
    EXPECT_EQ(window->fraPreview->title(), QStringLiteral("Preview (page  0 of 0) :"));
    EXPECT_FALSE(window->cmdOK->isEnabled());
    // Save stays available because the type boxes changed, even with nothing to print.
    EXPECT_TRUE(window->cmdSave->isEnabled());
    // A blank page, landscape.
    const QImage blank = window->previewImage();
    EXPECT_GT(blank.width(), blank.height());
    EXPECT_EQ(blank.pixelColor(blank.width() / 2, blank.height() / 2), QColor(Qt::white));

    // Ticking type 2 again leaves only its 5 lines, which fit one page.
    window->chkPrintType[1]->click();
    EXPECT_EQ(window->fraPreview->title(), QStringLiteral("Preview (page  1 of 1) :"));
    EXPECT_TRUE(window->cmdOK->isEnabled());
}

TEST_F(PrintWindow, OpeningAndCancellingChangesNothing)
{
    addLines(3, QStringLiteral("Sales"), '1');
    addLines(3, QStringLiteral("Admin"), '2');
    const Planner before = planner;
    // If the settings file cannot be opened yet, the snapshot is empty bytes.
    const QByteArray settings = [&] {
        QFile file(paths.settingsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    auto window = open();
    window->cmdCancel->click();
    EXPECT_EQ(planner, before);
    QFile file(paths.settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), settings);
    EXPECT_EQ(saves, 0);
}

TEST_F(PrintWindow, SavedGroupsTickEveryGroupWhoseNameTheyContain)
{
    addLines(2, QStringLiteral("Sales"), '1');
    addLines(2, QStringLiteral("Sales North"), '1');
    addLines(2, QStringLiteral("Admin"), '1');
    planner.printGroups = QStringLiteral("Sales North");
    auto window = open();
    // Item 0 is the entry for all departments, followed by the three groups.
    ASSERT_EQ(window->lstGroups->count(), 4);
    // Saved groups are matched by containment, so "Sales" is ticked because it lies inside the
    // saved "Sales North".
    EXPECT_EQ(window->lstGroups->item(1)->checkState(), Qt::Checked);   // "Sales", inside "Sales North"
    EXPECT_EQ(window->lstGroups->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(window->lstGroups->item(3)->checkState(), Qt::Unchecked);
    // The label counts the ticked groups.
    EXPECT_EQ(window->lblGroups->text(), QStringLiteral("2 departments"));
    // Only one type has lines: the type boxes cannot be changed.
    EXPECT_FALSE(window->chkPrintCompact->isEnabled());

    // Ticking item 0 ticks every group, and unticking any one group then unticks item 0.
    window->lstGroups->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(window->lblGroups->text(), QStringLiteral("All departments"));
    EXPECT_EQ(window->lstGroups->item(3)->checkState(), Qt::Checked);
    window->lstGroups->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(window->lstGroups->item(0)->checkState(), Qt::Unchecked);
    window->cmdSave->click();
    // The saved string holds the ticked names in list order with a separator between them; "Sales"
    // is left out because it is unticked.
    EXPECT_EQ(planner.printGroups, QStringLiteral("Sales North\u00FEAdmin"));
    EXPECT_EQ(saves, 1);
    // Once saved, Save is disabled until the next change.
    EXPECT_FALSE(window->cmdSave->isEnabled());
}

TEST_F(PrintWindow, OneGroupDisablesTheDepartmentChoices)
{
    addLines(3, QStringLiteral("Sales"), '1');
    addLines(3, QStringLiteral("Sales"), '3');
    auto window = open();
    EXPECT_EQ(window->lblGroups->text(), QStringLiteral("Sales"));
    // With a single group there is no department to choose, so both controls are disabled.
    EXPECT_FALSE(window->cmdGroups->isEnabled());
    EXPECT_FALSE(window->chkPrintGroups->isEnabled());
    // Type boxes are enabled only for types that have lines, so type 2's box is off here.
    EXPECT_FALSE(window->chkPrintType[1]->isEnabled());   // no support staff
    EXPECT_TRUE(window->chkPrintType[2]->isEnabled());
}

TEST_F(PrintWindow, WeeksStopAtThePlannerEndAndSetupCopiesBelowTwoAreIgnored)
{
    addLines(3, QStringLiteral("Sales"), '1');
    clsINI(paths).setIniPrintWeeks(8);
    clsINI(paths).setIniPrintCopies(3);
    // With 8 weeks saved but the left week only four from the planner's end, the window shows 4,
    // and Up cannot pass it.
    auto window = open(planner.weekCount - 4);
    EXPECT_EQ(window->lblWeeks->text(), QStringLiteral("4"));
    window->spnWeeks->cmdUp->click();
    EXPECT_EQ(window->lblWeeks->text(), QStringLiteral("4"));
    window->spnWeeks->cmdDown->click();
    EXPECT_EQ(window->lblWeeks->text(), QStringLiteral("3"));
    window->spnWeeks->cmdDown->click();
    EXPECT_EQ(window->lblWeeks->text(), QStringLiteral("3"));

    // A setup answer of 1 copy is ignored and the label keeps the 3 from the settings; 5 is taken.
    setupCopies = 1;
    window->cmdSetup->click();
    EXPECT_EQ(window->lblCopies->text(), QStringLiteral("3"));
    setupCopies = 5;
    window->cmdSetup->click();
    EXPECT_EQ(window->lblCopies->text(), QStringLiteral("5"));

    // Index 1 is portrait and index 0 landscape, as the next test shows.
    window->optPrintOrientation[1]->click();
    // Save writes what the window shows: 3 weeks rather than the 8 read at opening, 5 copies and
    // portrait.
    window->cmdSave->click();
    const clsINI ini(paths);
    EXPECT_EQ(ini.IniPrintCopies(), 5);
    EXPECT_EQ(ini.IniPrintWeeks(), 3);
    EXPECT_EQ(ini.IniPrintOrientation(), 1);
    // Portrait now: the preview box is taller than wide.
    const QImage page = window->previewImage();
    EXPECT_GT(page.height(), page.width());
}

// ---- Font window -----------------------------------------------------------------

TEST_F(PrintWindow, TheFontWindowOpensOnTheFontThatPrintsAndKeepsArial)
{
    // The test expects Arial to be drawn as Liberation Sans, so it cannot run without that family.
    if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    const PrintFont arial{QStringLiteral("Arial"), 10, false, false};
    frmPrintFont window(arial);
    ASSERT_TRUE(window.lstFamilies->currentItem());
    // Arial is not in the list, so the window selects Liberation Sans, the family that draws it.
    EXPECT_EQ(window.lstFamilies->currentItem()->text(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(window.lstSizes->currentItem()->text(), QStringLiteral("10"));
    EXPECT_EQ(window.lstStyles->currentItem()->text(), QStringLiteral("Regular"));
    // Scalable Western fonts only, and sizes a page carries.
    for (int i = 0; i < window.lstFamilies->count(); ++i)
        EXPECT_TRUE(QFontDatabase::isScalable(window.lstFamilies->item(i)->text())) << i;
    // The size list runs from MinPrintFontSize to MaxPrintFontSize.
    EXPECT_EQ(frmPrintFont::sizes().first(), MinPrintFontSize);
    EXPECT_EQ(frmPrintFont::sizes().last(), MaxPrintFontSize);
    window.lstStyles->setCurrentRow(1);
    window.accept();
    // The family is untouched, so the font keeps the name "Arial"; choosing the style in row 1
    // sets the first flag.
    EXPECT_EQ(window.font(), (PrintFont{QStringLiteral("Arial"), 10, true, false}));

    frmPrintFont cancelled(PrintFont{QStringLiteral("Arial"), 200, false, true});
    // A size of 200 lies above the list, so the largest size is selected.
    EXPECT_EQ(cancelled.lstSizes->currentItem()->text(), QString::number(MaxPrintFontSize));
    cancelled.reject();
    EXPECT_EQ(cancelled.font().size, 200);   // the given font, untouched
}

TEST_F(PrintWindow, FontRoundTripKeepsArialInTheSettingsAndShowsItsTwin)
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    addLines(3, QStringLiteral("Sales"), '1');
    auto window = open();
    // The sample label shows Arial as Liberation Sans, while the settings keep "Arial".
    EXPECT_EQ(QFontInfo(window->lblFontTest->font()).family(), QStringLiteral("Liberation Sans"));
    window->cmdFonts->click();
    window->cmdSave->click();
    EXPECT_EQ(clsINI(paths).IniPrintFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(clsINI(paths).IniPrintFontSize(), 10);

    pickFamily = QStringLiteral("DejaVu Sans");
    window->cmdFonts->click();
    window->cmdSave->click();
    EXPECT_EQ(clsINI(paths).IniPrintFontName(), QStringLiteral("DejaVu Sans"));
}

// ---- Printer setup ---------------------------------------------------------------

TEST_F(PrintWindow, PrinterSetupOffersAFileWithoutPrintersAndItsButtonReadsOK)
{
    // With no printers, a file is the only target, so the box is ticked and cannot be changed.
    frmPrinterSetup window(PrinterChoice{}, {});
    EXPECT_EQ(window.cmdOK->text(), QStringLiteral("OK"));
    EXPECT_TRUE(window.chkToFile->isChecked());
    EXPECT_FALSE(window.chkToFile->isEnabled());
    window.cmbPaper->setCurrentText(QStringLiteral("A3"));
    window.optPortrait->setChecked(true);
    window.spnCopies->setValue(4);
    // choice() reads the widgets as they stand: the paper chosen from the combo marks paperChosen.
    const PrinterChoice choice = window.choice();
    EXPECT_TRUE(choice.toFile);
    EXPECT_EQ(choice.paper, QPageSize::A3);
    EXPECT_TRUE(choice.paperChosen);
    EXPECT_EQ(choice.orientation, PrintTarget::Portrait);
    EXPECT_EQ(choice.copies, 4);

    // With printers named, the file box can be unticked, and the given choice preselects the A3
    // paper.
    frmPrinterSetup printers(choice, {QStringLiteral("Office"), QStringLiteral("Hall")});
    EXPECT_TRUE(printers.chkToFile->isEnabled());
    EXPECT_EQ(printers.cmbPaper->currentText(), QStringLiteral("A3"));
    printers.chkToFile->setChecked(false);
    printers.cmbPrinter->setCurrentIndex(1);
    EXPECT_EQ(printers.choice().printerName, QStringLiteral("Hall"));
    EXPECT_FALSE(printers.choice().toFile);
}

TEST_F(PrintWindow, APrinterSetupOfA3LandscapeReachesThePrinter)
{
    addLines(3, QStringLiteral("Sales"), '1');
    clsINI(paths).setIniPrintOrientation(1);
    PrinterChoice a3;
    a3.paper = QPageSize::A3;
    a3.paperChosen = true;
    a3.orientation = PrintTarget::Landscape;
    a3.toFile = true;
    setupChoice = a3;
    auto window = open();
    // Portrait from the settings, before the setup.
    EXPECT_TRUE(window->optPrintOrientation[1]->isChecked());
    window->cmdSetup->click();
    // The setup's orientation is the printout's; the printer has its paper.
    EXPECT_TRUE(window->optPrintOrientation[0]->isChecked());
    EXPECT_TRUE(window->cmdSave->isEnabled());
    // The target size is in twips, 20 to a point. A3 is 841.89 by 1190.55 points, transposed for
    // landscape.
    EXPECT_EQ(window->printer().target().size(), QSizeF(QPageSize(QPageSize::A3).sizePoints()).transposed() * 20);
    const QImage preview = window->previewImage();
    // The preview keeps the landscape A3 proportion, about 1.414, within 0.02.
    EXPECT_NEAR(double(preview.width()) / preview.height(), 1190.55 / 841.89, 0.02);

    // Printed as the print commands print it: the PDF file has A3 landscape pages.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("a3.pdf"));
    SystemPrinter printer(a3, pdf);
    clsPrint print({planner, state.calendar, 0, QStringLiteral("Team"), QDateTime(QDate(2024, 1, 3), QTime(9, 0))});
    // FillPrint copies the window's options into the print job.
    window->FillPrint(print);
    ScriptedMessenger quiet;
    // A progress that never asks to cancel, so PrintPlanner runs to the end.
    struct : PrintProgress {
        void showProgress(int) override {}
        bool cancelRequested() override { return false; }
    } progress;
    ASSERT_EQ(print.PrintPlanner(printer.target(), quiet, progress), clsPrint::Result::Printed);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A landscape A3 page, 1191 by 842 points, with its width larger than its height.
    EXPECT_TRUE(file.readAll().contains("/MediaBox [0 0 1191.000000 842.000000]"));
}

// ---- A range of weeks, the options and the large preview ------------------------

TEST_F(PrintWindow, FromAndToPrintARangeInStripsAndTheOptionsAreSaved)
{
    addLines(25, QStringLiteral("Sales"), '1');
    auto window = open(2);
    // The strip the wall chart shows: four weeks from its left week.
    EXPECT_EQ(window->dtpFrom->date(), QDate(2024, 1, 15));
    EXPECT_EQ(window->dtpTo->date(), QDate(2024, 2, 9));
    EXPECT_EQ(window->fraPreview->title(), QStringLiteral("Preview (page  1 of 1) :"));
    // A one-strip range follows the weeks a page and its start.
    window->spnWeeks->cmdUp->click();
    EXPECT_EQ(window->dtpTo->date(), QDate(2024, 2, 16));
    window->spnWeeks->cmdDown->click();
    EXPECT_EQ(window->dtpTo->date(), QDate(2024, 2, 9));
    // Moving the start to week 0 moves the end with it, to the end of week 3, because the range is
    // one strip.
    window->dtpFrom->setDate(QDate(2024, 1, 1));
    EXPECT_EQ(window->dtpTo->date(), QDate(2024, 1, 26));
    // The whole planner: ten weeks in strips of four, the last of two.
    window->dtpTo->setDate(QDate(2024, 3, 8));
    EXPECT_EQ(window->fraPreview->title(), QStringLiteral("Preview (page  1 of 3) :"));
    clsPrint print({planner, state.calendar, 2, QStringLiteral("Team"), QDateTime(QDate(2024, 1, 3), QTime(9, 0))});
    window->FillPrint(print);
    EXPECT_EQ(print.PrintFromWeek, 0);
    EXPECT_EQ(print.PrintToWeek, 9);
    EXPECT_EQ(print.PrintStrips(), 3);
    // An end before the start brings the start back to its week.
    window->dtpFrom->setDate(QDate(2024, 1, 22));
    EXPECT_EQ(window->dtpTo->date(), QDate(2024, 3, 8));   // a range longer than a strip keeps its end
    // The new end lies in week 1, before the start in week 3, so the start moves back to the
    // beginning of week 1 and the range becomes week 1 alone.
    window->dtpTo->setDate(QDate(2024, 1, 10));
    EXPECT_EQ(window->dtpFrom->date(), QDate(2024, 1, 8));
    EXPECT_EQ(window->fromWeek(), 1);
    EXPECT_EQ(window->toWeek(), 1);

    window->chkKeyOfSymbols->click();
    window->chkDayLetters->click();
    EXPECT_TRUE(window->cmdSave->isEnabled());
    window->cmdSave->click();
    EXPECT_TRUE(clsINI(paths).IniPrintKeyOfSymbols());
    EXPECT_TRUE(clsINI(paths).IniPrintDayLetters());
    // The weeks a page are back at 4 after the Up and Down above.
    EXPECT_EQ(clsINI(paths).IniPrintWeeks(), 4);
}

TEST_F(PrintWindow, PreviewShowsTheRealPagesLargePagedAndZoomable)
{
    addLines(30, QStringLiteral("Sales"), '1');
    auto window = open();
    // The 30 lines need two pages a strip, as in the first test, and 8 weeks make two strips: four
    // pages in all.
    window->dtpTo->setDate(QDate(2024, 2, 23));   // 8 weeks: 2 strips of 2 pages
    bool shown = false;
    // Runs inside showPreview when Preview is clicked, while the preview window exists.
    previewScript = [&](frmPrintPreview &preview) {
        shown = true;
        preview.show();
        EXPECT_EQ(preview.lblPage->text(), QStringLiteral("Page 1 of 4"));
        EXPECT_FALSE(preview.cmdPrevious->isEnabled());
        preview.cmdNext->click();
        EXPECT_EQ(preview.page(), 2);
        preview.cmdLast->click();
        EXPECT_EQ(preview.lblPage->text(), QStringLiteral("Page 4 of 4"));
        EXPECT_FALSE(preview.cmdNext->isEnabled());
        // The whole page fits the view, much larger than the small preview.
        const QSize page = preview.picPage->pixmap().deviceIndependentSize().toSize();
        EXPECT_LE(page.height(), preview.scrPage->viewport()->height());
        EXPECT_GT(page.width(), 3 * window->picPreview->width());
        EXPECT_GT(page.width(), page.height());   // landscape
        // Fewer twips to a pixel draw the page larger, so zooming in lowers this value.
        const int fitted = preview.twipsPerPixel();
        preview.zoomIn();
        EXPECT_LT(preview.twipsPerPixel(), fitted);
        EXPECT_GT(preview.picPage->pixmap().deviceIndependentSize().width(), page.width());
        preview.zoomOut();
        EXPECT_EQ(preview.twipsPerPixel(), fitted);
        // A fitted page follows the window's size; a chosen zoom stays.
        preview.fitPage();
        const QSize full = preview.size();
        preview.resize(full / 2);
        // Lets the resize reach the preview before the zoom is read.
        QApplication::processEvents();
        // In fitted mode, a smaller window gives more twips to a pixel.
        EXPECT_GT(preview.twipsPerPixel(), fitted);
        // Zooming in must lower the value by at least one.
        const int chosen = preview.twipsPerPixel() - 1;
        preview.zoomIn();
        const int zoomed = preview.twipsPerPixel();
        EXPECT_LE(zoomed, chosen);
        preview.resize(full);
        QApplication::processEvents();
        // After a chosen zoom, resizing the window keeps that zoom.
        EXPECT_EQ(preview.twipsPerPixel(), zoomed);
        preview.fitPage();
        EXPECT_EQ(preview.twipsPerPixel(), fitted);
        // Drawn as printed: a white page with black grid and text.
        const QImage image = preview.picPage->pixmap().toImage();
        // Counts every second pixel in each direction whose gray value is below 96; more than 500
        // such pixels shows that grid and text were drawn.
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += qGray(image.pixel(x, y)) < 96;
        EXPECT_GT(dark, 500);
    };
    window->cmdPreview->click();
    EXPECT_TRUE(shown);
}

} // namespace
