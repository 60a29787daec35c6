// Saving and loading the stored properties through a property bag.
#include "storedproperties.h"
#include "toolbartesting.h"

#include <zorvhost.h>

using namespace Zorv;
using namespace ZorvTest;

namespace {

// Only values that differ from the defaults for the given name are written, so saving untouched
// defaults leaves the bag empty.
TEST(StoredPropertiesTest, DefaultsAreNotWritten)
{
    MapPropertyBag bag;
    saveProperties(StoredProperties::defaults(QStringLiteral("tlbEdit")), QStringLiteral("tlbEdit"), bag);
    EXPECT_TRUE(bag.values.isEmpty());
}

TEST(StoredPropertiesTest, RoundTripKeepsEveryChangedValue)
{
    StoredProperties p = StoredProperties::defaults(QStringLiteral("tlbEdit"));
    p.toolbarCaption = QStringLiteral("Editing");
    p.toolbarLeft = 1500;
    p.toolbarTop = -30;
    p.toolbarAutoSize = false;
    p.toolbarUseMdi = true;
    p.toolbarBpr = 4;
    p.toolbarStyle = 3;
    p.toolbarFixed = true;
    MapPropertyBag bag;
    saveProperties(p, QStringLiteral("tlbEdit"), bag);
    // Eight fields were changed from their defaults, so eight keys are written, and loading with
    // the same name restores each one.
    EXPECT_EQ(bag.values.size(), 8);
    const StoredProperties back = loadProperties(bag, QStringLiteral("tlbEdit"));
    EXPECT_EQ(back.toolbarCaption, p.toolbarCaption);
    EXPECT_EQ(back.toolbarLeft, p.toolbarLeft);
    EXPECT_EQ(back.toolbarTop, p.toolbarTop);
    EXPECT_EQ(back.toolbarAutoSize, p.toolbarAutoSize);
    EXPECT_EQ(back.toolbarUseMdi, p.toolbarUseMdi);
    EXPECT_EQ(back.toolbarBpr, p.toolbarBpr);
    EXPECT_EQ(back.toolbarStyle, p.toolbarStyle);
    EXPECT_EQ(back.toolbarFixed, p.toolbarFixed);
}

TEST(StoredPropertiesTest, AbsentKeysGiveDefaults)
{
    // With an empty bag the caption falls back to the name passed to loadProperties. AutoSize
    // true, BPR 10 and Style 1 are the defaults.
    const StoredProperties p = loadProperties(MapPropertyBag(), QStringLiteral("tlbBasic"));
    EXPECT_EQ(p.toolbarCaption, QStringLiteral("tlbBasic"));
    EXPECT_TRUE(p.toolbarAutoSize);
    EXPECT_EQ(p.toolbarBpr, 10);
    EXPECT_EQ(p.toolbarStyle, 1);
}

TEST(StoredPropertiesTest, AnUnreadableValueIsSkippedOnItsOwn)
{
    MapPropertyBag bag;
    bag.values.insert(QStringLiteral("ToolbarBPR"), QStringLiteral("many"));
    bag.values.insert(QStringLiteral("ToolbarAutoSize"), QStringLiteral("perhaps"));
    bag.values.insert(QStringLiteral("ToolbarLeft"), QStringLiteral("99999999999"));
    bag.values.insert(QStringLiteral("ToolbarTop"), QStringLiteral("120"));
    bag.values.insert(QStringLiteral("ToolbarFixed"), QStringLiteral("True"));
    // Each bad value leaves its own field at 0 or false rather than at its default: BPR becomes 0,
    // not 10, and AutoSize false, not true. 99999999999 is not accepted, so Left is 0. Readable
    // keys beside them still load, and keys absent from the bag keep their defaults.
    const StoredProperties p = loadProperties(bag, QStringLiteral("tlbBasic"));
    EXPECT_EQ(p.toolbarBpr, 0);
    EXPECT_FALSE(p.toolbarAutoSize);
    EXPECT_EQ(p.toolbarLeft, 0);
    EXPECT_EQ(p.toolbarTop, 120);
    EXPECT_TRUE(p.toolbarFixed);
    EXPECT_EQ(p.toolbarStyle, 1);
    EXPECT_EQ(p.toolbarCaption, QStringLiteral("tlbBasic"));
}

class LoadedControlTest : public ::testing::Test, protected WithApplication {};

TEST_F(LoadedControlTest, LoadingCreatesAHiddenWindowAtTheStoredPlace)
{
    QWidget host;
    host.resize(300, 200);
    MapPropertyBag bag;
    bag.values.insert(QStringLiteral("ToolbarLeft"), 1500);
    bag.values.insert(QStringLiteral("ToolbarTop"), 750);
    bag.values.insert(QStringLiteral("ToolbarCaption"), QStringLiteral("Planner Symbols"));
    // The second Ambient value true is run mode. Loading in run mode creates the toolbar window
    // but leaves it hidden.
    ToolbarControl control(&host, {QStringLiteral("tlbPlanner"), true});
    control.load(bag);
    ASSERT_NE(control.toolbarWindow(), nullptr);
    EXPECT_TRUE(control.toolbarWindow()->isHidden());
    // Stored places are in twips, and the window lands at 1500 / 15 = 100 and 750 / 15 = 50
    // pixels, a rate of 15 twips per pixel here.
    EXPECT_EQ(control.toolbarWindow()->pos(), QPoint(100, 50));
    EXPECT_EQ(control.toolbarWindow()->windowTitle(), QStringLiteral("Planner Symbols"));
}

TEST_F(LoadedControlTest, DesignModeHasNoWindowAndReportsStoredValues)
{
    QWidget host;
    // false in the Ambient selects design mode. initNew creates no window, yet ToolbarLeft still
    // returns the value it was given, while width and visibility read as 0 and false.
    ToolbarControl control(&host, {QStringLiteral("tlbDesign"), false});
    control.initNew();
    EXPECT_EQ(control.toolbarWindow(), nullptr);
    ASSERT_TRUE(control.invoke(DispId::ToolbarLeft, CallKind::PropertyLet, {300}).ok());
    EXPECT_EQ(control.invoke(DispId::ToolbarLeft, CallKind::PropertyGet).value.toInt(), 300);
    EXPECT_EQ(control.invoke(DispId::ToolbarWidth, CallKind::PropertyGet).value.toInt(), 0);
    EXPECT_FALSE(control.invoke(DispId::ToolbarVisible, CallKind::PropertyGet).value.toBool());
}

} // namespace
