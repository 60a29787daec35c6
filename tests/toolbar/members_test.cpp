// The interface members, their arguments and their errors.
#include "toolbartesting.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace Zorv;
using namespace ZorvTest;

namespace {

// Keeps only values that differ from their default, so the test can see exactly what save wrote.
struct MapBag : PropertyBag {
    QVariant readProperty(const QString &key) const override { return values.value(key); }
    void writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue) override
    {
        if (value != defaultValue)
            values.insert(key, value);
    }
    QVariantMap values;
};

class MembersTest : public ControlTest {};

struct ActivationCase {
    int position;
    QList<qint32> expected;   // toolbar after activating button 4 at the position
};

class ActivationPosition : public ControlTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationPosition, InsertsWhereTheRulesSay)
{
    addButtons(4);
    activate({1, 2, 3});
    ASSERT_TRUE(call("ActivateButton", {4, GetParam().position}).ok());
    EXPECT_EQ(toolbarIndices(), GetParam().expected);
}

// Position 0 and any negative other than -2 insert at the front, and -2 appends. A 1-based
// position inserts before the entry already there, and anything past the last entry appends.
INSTANTIATE_TEST_SUITE_P(Positions, ActivationPosition,
                         ::testing::Values(ActivationCase{0, {4, 1, 2, 3}}, ActivationCase{-7, {4, 1, 2, 3}},
                                           ActivationCase{-1, {4, 1, 2, 3}}, ActivationCase{-2, {1, 2, 3, 4}},
                                           ActivationCase{2, {1, 4, 2, 3}}, ActivationCase{4, {1, 2, 3, 4}},
                                           ActivationCase{99, {1, 2, 3, 4}}));

TEST_F(MembersTest, OmittedPositionAppendsAndIndexZeroIsASeparator)
{
    addButtons(1);
    activate({1});
    // An omitted (invalid) position appends, and button index 0 adds a separator.
    ASSERT_TRUE(call("ActivateButton", {0, QVariant()}).ok());
    EXPECT_EQ(toolbarIndices(), (QList<qint32>{1, 0}));
    EXPECT_TRUE(control->model().entry(2).isSeparator());
}

TEST_F(MembersTest, CopiesShareStateDescriptionAndDeactivationModes)
{
    addButtons(2);
    activate({1, 2, 1});
    // State and description are set by button index, and both reach every toolbar copy of button
    // 1, here positions 1 and 3.
    ASSERT_TRUE(call("ChangeButtonState", {1, -1}).ok());
    ASSERT_TRUE(call("ChangeButtonDescription", {1, QStringLiteral("Renamed")}).ok());
    EXPECT_EQ(control->model().entry(1).state, enmButtonState::zorvtDisabled);
    EXPECT_EQ(control->model().entry(3).state, enmButtonState::zorvtDisabled);
    // GetToolbarSetButtonInfo takes a toolbar position, while GetToolbarAllButtonInfo takes an
    // available-button index; info kind 0 is the description.
    EXPECT_EQ(call("GetToolbarSetButtonInfo", {3, 0}).value.toString(), QStringLiteral("Renamed"));
    EXPECT_EQ(call("GetToolbarAllButtonInfo", {1, 0}).value.toString(), QStringLiteral("Renamed"));

    // Without a mode, only the first copy is removed. Mode 1 removes every copy, and once none is
    // left the same call fails with 10003.
    ASSERT_TRUE(call("DeactivateButton", {1}).ok());
    EXPECT_EQ(toolbarIndices(), (QList<qint32>{2, 1}));
    activate({1});
    ASSERT_TRUE(call("DeactivateButton", {1, 1}).ok());
    EXPECT_EQ(toolbarIndices(), (QList<qint32>{2}));
    EXPECT_EQ(errorOf(call("DeactivateButton", {1})), 10003);
}

TEST_F(MembersTest, ReactivatedCopyStartsUp)
{
    addButtons(1);
    activate({1});
    ASSERT_TRUE(call("ChangeButtonState", {1, -1}).ok());
    // The new copy starts up although the existing copy is disabled: the earlier state change does
    // not reach a copy added afterwards.
    activate({1});
    EXPECT_EQ(control->model().entry(2).state, enmButtonState::zorvtUp);
}

TEST_F(MembersTest, DeactivateAllOnEmptyToolbarSucceedsWhateverTheIndex)
{
    // Mode 2 on an empty toolbar does not check the index at all.
    EXPECT_TRUE(call("DeactivateButton", {12345, 2}).ok());
    EXPECT_EQ(control->model().toolbarCount(), 0);
}

TEST_F(MembersTest, RemoveButtonKeepsToolbarCopies)
{
    addButtons(3);
    activate({3});
    // Valid indices run from 1 to the available count, here 3.
    EXPECT_EQ(errorOf(call("RemoveButton", {0})), 10002);
    EXPECT_EQ(errorOf(call("RemoveButton", {4})), 10002);
    ASSERT_TRUE(call("RemoveButton", {3}).ok());
    // Info kind 3 is the available count, now down to 2, while the toolbar copy keeps button 3's
    // description.
    EXPECT_EQ(call("GetToolbarAllButtonInfo", {0, 3}).value.toInt(), 2);
    EXPECT_EQ(toolbarIndices(), (QList<qint32>{3}));
    EXPECT_EQ(call("GetToolbarSetButtonInfo", {1, 0}).value.toString(), QStringLiteral("Button 3"));
}

struct ErrorCase {
    const char *member;
    QVariantList args;
    qint32 error;
};

class MemberErrors : public ControlTest, public ::testing::WithParamInterface<ErrorCase> {};

// Every failing member must report the full error record and leave both the toolbar and the
// available list untouched.
TEST_P(MemberErrors, FailWithTheirNumberAndChangeNothing)
{
    addButtons(2);
    activate({1, 2});
    const QList<qint32> before = toolbarIndices();
    const DispatchResult result = call(GetParam().member, GetParam().args);
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->number, GetParam().error);
    EXPECT_EQ(result.error->description, errorDescription(GetParam().error));
    EXPECT_EQ(result.error->source, QStringLiteral("tlbTest"));
    EXPECT_EQ(result.error->helpContext, 400);
    EXPECT_TRUE(result.error->helpFile.endsWith(QStringLiteral("/Help/ZorvtHelp.html")));
    EXPECT_TRUE(QFileInfo::exists(result.error->helpFile)) << result.error->helpFile.toStdString();
    EXPECT_EQ(toolbarIndices(), before);
    EXPECT_EQ(control->model().availableCount(), 2);
}

// States 2 and 0 are rejected with 10005. A missing file gives 10001 for AddButtonS but 10006 for
// AddButton, which also refuses a number or a null icon. A toolbar position out of range gives 9,
// but 40000 gives 6. A string where a number belongs gives 13, a missing argument 449, an extra
// one 450, and an unknown member 438.
INSTANTIATE_TEST_SUITE_P(
    Errors, MemberErrors,
    ::testing::Values(ErrorCase{"ChangeButtonState", {1, 2}, 10005}, ErrorCase{"ChangeButtonState", {1, 0}, 10005},
                      // the index is checked before the state
                      ErrorCase{"ChangeButtonState", {3, 7}, 10002}, ErrorCase{"ChangeButtonDescription", {-1, "x"}, 10002},
                      ErrorCase{"ActivateButton", {3}, 10002}, ErrorCase{"DeactivateButton", {0, 0}, 10003},
                      ErrorCase{"AddButtonS", {"/no/such/file.png", "x"}, 10001},
                      ErrorCase{"AddButton", {"/no/such/file.png", "x"}, 10006},
                      ErrorCase{"AddButton", {42, "x"}, 10006}, ErrorCase{"AddButton", {QIcon(), "x"}, 10006},
                      ErrorCase{"GetToolbarSetButtonInfo", {3, 0}, 9}, ErrorCase{"GetToolbarAllButtonInfo", {-1, 1}, 9},
                      ErrorCase{"GetToolbarSetButtonInfo", {40000, 0}, 6},
                      ErrorCase{"ActivateButton", {"one"}, 13}, ErrorCase{"ActivateButton", {}, 449},
                      ErrorCase{"ShowToolbar", {1}, 450}, ErrorCase{"NoSuchMember", {}, 438}));

TEST_F(MembersTest, DeactivatingAButtonNotShownFails)
{
    addButtons(2);
    activate({1});
    // Button 2 exists but is not on the toolbar, which fails with the same 10003 as a button with
    // no copy left.
    EXPECT_EQ(errorOf(call("DeactivateButton", {2})), 10003);
}

TEST_F(MembersTest, FreshControlCountsAreZeroAndUnknownInfoIsEmpty)
{
    // Info kind 2 on the toolbar side and kind 3 on the available side are counts, both 0 on a
    // fresh control.
    EXPECT_EQ(call("GetToolbarSetButtonInfo", {0, 2}).value.toInt(), 0);
    EXPECT_EQ(call("GetToolbarAllButtonInfo", {0, 3}).value.toInt(), 0);
    const DispatchResult unknown = call("GetToolbarAllButtonInfo", {0, 9});
    EXPECT_TRUE(unknown.ok());
    // An unknown info kind succeeds with an invalid QVariant rather than an error.
    EXPECT_FALSE(unknown.value.isValid());
}

TEST_F(MembersTest, AddButtonKeepsFileOrPictureAndMine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(squarePicture().save(file));
    // The third argument sets info kind 2, which is true when the argument is left out. A file
    // keeps its path as kind 1, while a picture has an empty path.
    ASSERT_TRUE(call("AddButton", {file, QStringLiteral("From file"), false}).ok());
    ASSERT_TRUE(call("AddButton", {QPixmap::fromImage(squarePicture()), QStringLiteral("From picture")}).ok());
    ASSERT_TRUE(call("AddButtonS", {file, QStringLiteral("S")}).ok());
    EXPECT_EQ(call("GetToolbarAllButtonInfo", {1, 1}).value.toString(), file);
    EXPECT_EQ(call("GetToolbarAllButtonInfo", {1, 2}).value.toBool(), false);
    EXPECT_EQ(call("GetToolbarAllButtonInfo", {2, 1}).value.toString(), QString());
    EXPECT_EQ(call("GetToolbarAllButtonInfo", {2, 2}).value.toBool(), true);
    EXPECT_EQ(call("GetToolbarAllButtonInfo", {3, 2}).value.toBool(), true);
}

TEST_F(MembersTest, PicturesAreSharedWithTheHost)
{
    const QIcon icon(QPixmap::fromImage(squarePicture()));
    ASSERT_TRUE(call("AddButtonP", {icon, QStringLiteral("Shared")}).ok());
    activate({1});
    // Equal cacheKey values show that the available list and the toolbar entry both hold the very
    // icon passed in.
    EXPECT_EQ(control->model().available(1).buttonPicture.cacheKey(), icon.cacheKey());
    EXPECT_EQ(control->model().entry(1).buttonPicture.cacheKey(), icon.cacheKey());
}

TEST_F(MembersTest, ButtonsPerRowRefusesZeroAndKeepsItsValue)
{
    ASSERT_TRUE(let("ToolbarBPR", 4).ok());
    // Zero and negative counts fail with 10004 and leave the previous 4 in place.
    EXPECT_EQ(errorOf(let("ToolbarBPR", 0)), 10004);
    EXPECT_EQ(errorOf(let("ToolbarBPR", -3)), 10004);
    EXPECT_EQ(get("ToolbarBPR").value.toInt(), 4);
}

TEST_F(MembersTest, MembersAnswerByDispatchIdAndName)
{
    // Names are matched without regard to case.
    EXPECT_EQ(control->dispatchId(QStringLiteral("toolbarcaption")), DispId::ToolbarCaption);
    EXPECT_EQ(control->memberName(DispId::TempShowToolbar), QStringLiteral("TempShowToolbar"));
    ASSERT_TRUE(control->invoke(DispId::ToolbarCaption, CallKind::PropertyLet, {QStringLiteral("Editing")}).ok());
    EXPECT_EQ(control->invoke(DispId::ToolbarCaption, CallKind::PropertyGet).value.toString(), QStringLiteral("Editing"));
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Editing"));
    // ToolbarHeight can be read but not let; a let answers 438, like an unknown member.
    EXPECT_EQ(errorOf(control->invoke(DispId::ToolbarHeight, CallKind::PropertyLet, {5})), 438);
}

TEST_F(MembersTest, TempHideTwiceThenShowLeavesItHidden)
{
    call("ShowToolbar");
    // TempShow returns to the visibility seen by the latest TempHide, and here that visibility was
    // already hidden.
    call("TempHideToolbar");
    call("TempHideToolbar");
    call("TempShowToolbar");
    EXPECT_FALSE(get("ToolbarVisible").value.toBool());
}

TEST_F(MembersTest, TempHideThenShowRestoresVisibility)
{
    call("ShowToolbar");
    call("TempHideToolbar");
    EXPECT_FALSE(get("ToolbarVisible").value.toBool());
    call("TempShowToolbar");
    EXPECT_TRUE(get("ToolbarVisible").value.toBool());
}

TEST_F(MembersTest, TempShowWithoutTempHideHides)
{
    call("ShowToolbar");
    // With no TempHide before it, TempShow hides the toolbar.
    call("TempShowToolbar");
    EXPECT_FALSE(get("ToolbarVisible").value.toBool());
}

TEST_F(MembersTest, LeftReportsTheWindowNotTheStoredValue)
{
    // Positions are in twips at 15 per pixel here, so 1500 is 100 pixels.
    ASSERT_TRUE(let("ToolbarLeft", 1500).ok());
    EXPECT_EQ(window()->pos().x(), 100);
    window()->move(200, window()->pos().y());   // the user moves it
    // The getter reads the window's current place (200 pixels = 3000 twips), but save writes the
    // last value let, 1500.
    EXPECT_EQ(get("ToolbarLeft").value.toInt(), 3000);
    MapBag bag;
    control->save(bag);
    EXPECT_EQ(bag.values.value(QStringLiteral("ToolbarLeft")).toInt(), 1500);
}

} // namespace
