#include "dialogfixture.h"
#include "frmprint.h"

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

class PrintWindow : public DialogTest {
protected:
    int saves = 0;
    std::optional<int> setupCopies;

    void addLines(int count, const QString &group, char type)
    {
        for (int i = 0; i < count; ++i) {
            planner.nameLines.append(NameLine::make(group, QStringLiteral("Person %1").arg(planner.nameCount() + 1),
                                                    QStringLiteral("P"), QString(QChar(type))));
            planner.gridDataRows.append(QByteArray(planner.columnCount(), ' '));
            planner.gridDataRows.append(QByteArray(planner.columnCount(), ' '));
        }
    }

    std::unique_ptr<frmPrint> open(int leftWeek = 0)
    {
        frmPrint::Services services;
        services.saveAfterChange = [this] { ++saves; };
        services.printerSetup = [this](int) { return setupCopies; };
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
    EXPECT_EQ(window->fraPreview->title(), QStringLiteral("Preview (page  1 of 2) :"));
    EXPECT_TRUE(window->cmdOK->isEnabled());
    window->spnPreview->cmdUp->click();
    EXPECT_EQ(window->previewPage(), 2);
    window->spnPreview->cmdUp->click();
    EXPECT_EQ(window->previewPage(), 2);

    window->chkPrintType[0]->click();
    window->chkPrintType[1]->click();
    EXPECT_EQ(window->fraPreview->title(), QStringLiteral("Preview (page  0 of 0) :"));
    EXPECT_FALSE(window->cmdOK->isEnabled());
    EXPECT_TRUE(window->cmdSave->isEnabled());
    // A blank page, landscape.
    const QImage blank = window->previewImage();
    EXPECT_GT(blank.width(), blank.height());
    EXPECT_EQ(blank.pixelColor(blank.width() / 2, blank.height() / 2), QColor(Qt::white));

    window->chkPrintType[1]->click();
    EXPECT_EQ(window->fraPreview->title(), QStringLiteral("Preview (page  1 of 1) :"));
    EXPECT_TRUE(window->cmdOK->isEnabled());
}

TEST_F(PrintWindow, OpeningAndCancellingChangesNothing)
{
    addLines(3, QStringLiteral("Sales"), '1');
    addLines(3, QStringLiteral("Admin"), '2');
    const Planner before = planner;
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
    ASSERT_EQ(window->lstGroups->count(), 4);
    EXPECT_EQ(window->lstGroups->item(1)->checkState(), Qt::Checked);   // "Sales", inside "Sales North"
    EXPECT_EQ(window->lstGroups->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(window->lstGroups->item(3)->checkState(), Qt::Unchecked);
    EXPECT_EQ(window->lblGroups->text(), QStringLiteral("2 departments"));
    // Only one type has lines: the type boxes cannot be changed.
    EXPECT_FALSE(window->chkPrintCompact->isEnabled());

    window->lstGroups->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(window->lblGroups->text(), QStringLiteral("All departments"));
    EXPECT_EQ(window->lstGroups->item(3)->checkState(), Qt::Checked);
    window->lstGroups->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(window->lstGroups->item(0)->checkState(), Qt::Unchecked);
    window->cmdSave->click();
    EXPECT_EQ(planner.printGroups, QStringLiteral("Sales North\u00FEAdmin"));
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(window->cmdSave->isEnabled());
}

TEST_F(PrintWindow, OneGroupDisablesTheDepartmentChoices)
{
    addLines(3, QStringLiteral("Sales"), '1');
    addLines(3, QStringLiteral("Sales"), '3');
    auto window = open();
    EXPECT_EQ(window->lblGroups->text(), QStringLiteral("Sales"));
    EXPECT_FALSE(window->cmdGroups->isEnabled());
    EXPECT_FALSE(window->chkPrintGroups->isEnabled());
    EXPECT_FALSE(window->chkPrintType[1]->isEnabled());   // no support staff
    EXPECT_TRUE(window->chkPrintType[2]->isEnabled());
}

TEST_F(PrintWindow, WeeksStopAtThePlannerEndAndSetupCopiesBelowTwoAreIgnored)
{
    addLines(3, QStringLiteral("Sales"), '1');
    clsINI(paths).setIniPrintWeeks(8);
    clsINI(paths).setIniPrintCopies(3);
    auto window = open(planner.weekCount - 4);
    EXPECT_EQ(window->lblWeeks->text(), QStringLiteral("4"));
    window->spnWeeks->cmdUp->click();
    EXPECT_EQ(window->lblWeeks->text(), QStringLiteral("4"));
    window->spnWeeks->cmdDown->click();
    EXPECT_EQ(window->lblWeeks->text(), QStringLiteral("3"));
    window->spnWeeks->cmdDown->click();
    EXPECT_EQ(window->lblWeeks->text(), QStringLiteral("3"));

    setupCopies = 1;
    window->cmdSetup->click();
    EXPECT_EQ(window->lblCopies->text(), QStringLiteral("3"));
    setupCopies = 5;
    window->cmdSetup->click();
    EXPECT_EQ(window->lblCopies->text(), QStringLiteral("5"));

    window->optPrintOrientation[1]->click();
    window->cmdSave->click();
    const clsINI ini(paths);
    EXPECT_EQ(ini.IniPrintCopies(), 5);
    EXPECT_EQ(ini.IniPrintWeeks(), 3);
    EXPECT_EQ(ini.IniPrintOrientation(), 1);
    // Portrait now: the preview box is taller than wide.
    const QImage page = window->previewImage();
    EXPECT_GT(page.height(), page.width());
}

} // namespace
