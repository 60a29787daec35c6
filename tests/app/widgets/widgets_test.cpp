// The small widgets the windows share: the up-down spin with the keyboard,
// message boxes as wide as their titles with the normal pointer, and the
// two-line path of the file details window.

#include "../windowfixture.h"

#include "frmnewfile.h"
#include "qtmessenger.h"
#include "titlewidth.h"
#include "updown.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace yw;
using namespace yw::test;

namespace {

// A spin beside a text box, as the windows place them, counting its steps.
class SpinHost : public QWidget {
public:
    // The window is shown, activated and waited on so that focus changes and key clicks reach its
    // widgets; the wait's result is ignored. Focus starts in the text box, so a Tab is needed to
    // reach the spin.
    SpinHost()
    {
        box = new QLineEdit(this);
        spin = new UpDown(this);
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(box);
        layout->addWidget(spin);
        // Each signal moves value by one and records whether the spin was stepping by key, so a
        // page key with a page step of 10 leaves ten entries.
        connect(spin, &UpDown::up, this, [this] { value += 1, byKey << spin->steppingByKey(); });
        connect(spin, &UpDown::down, this, [this] { value -= 1, byKey << spin->steppingByKey(); });
        show();
        activateWindow();
        (void)QTest::qWaitForWindowActive(this);
        box->setFocus();
    }
    QLineEdit *box;
    UpDown *spin;
    int value = 0;
    QList<bool> byKey;
};

struct KeyCase {
    const char *name;
    Qt::Key key;
    // The expected change in value; the page keys move by the page step the test sets.
    int change;   // with a page step of 10
};

class SpinKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(SpinKeys, WorkTheArrowsOnceTabHasReachedTheSpin)
{
    App();
    SpinHost host;
    host.spin->setPageStep(10);
    QTest::keyClick(host.box, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), host.spin);
    QTest::keyClick(host.spin, GetParam().key);
    EXPECT_EQ(host.value, GetParam().change);
    // For PageDown, change is -10, so byKey must hold ten entries, all true: every step came from
    // the key.
    EXPECT_EQ(host.byKey, QList<bool>(qAbs(GetParam().change), true));
    // The spin keeps the focus after the key, so repeated keys keep working.
    EXPECT_EQ(QApplication::focusWidget(), host.spin);
}

INSTANTIATE_TEST_SUITE_P(Keys, SpinKeys,
                         testing::Values(KeyCase{"Up", Qt::Key_Up, 1}, KeyCase{"Down", Qt::Key_Down, -1},
                                         KeyCase{"PageUp", Qt::Key_PageUp, 10},
                                         KeyCase{"PageDown", Qt::Key_PageDown, -10}),
                         [](const auto &info) { return std::string(info.param.name); });

// Up, down, down gives 1 - 1 - 1 = -1; each step is recorded as not by key, and focus stays in the
// text box because the arrow buttons take no focus.
TEST(UpDown, ArrowsClickedWithTheMouseAreNoKeysAndTakeNoFocus)
{
    App();
    SpinHost host;
    host.spin->cmdUp->click();
    host.spin->cmdDown->click();
    host.spin->cmdDown->click();
    EXPECT_EQ(host.value, -1);
    EXPECT_EQ(host.byKey, (QList<bool>{false, false, false}));
    EXPECT_EQ(QApplication::focusWidget(), host.box);
    EXPECT_EQ(host.spin->cmdUp->focusPolicy(), Qt::NoFocus);
}

// Runs act on the message box as soon as it is up, then closes it.
void WhenBoxShown(const std::function<void(QMessageBox &)> &act)
{
    // A zero-delay timer fires once the modal box's own event loop runs, so the box is the active
    // modal widget by then. After the check, it clicks Yes when the box has one, or else Ok, which
    // ends the box and lets the caller return. The ASSERT only leaves the lambda.
    QTimer::singleShot(0, [act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
        box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
}

TEST(QtMessengerBox, IsAtLeastAsWideAsItsTitleAndShowsTheNormalPointer)
{
    App();
    QtMessenger messenger;
    const QString title = QStringLiteral("Yearwall (Save before changing the date range)");
    // A wait pointer is pushed first; the box must show the arrow and give the wait pointer back
    // afterwards, and the last line pops the one pushed here.
    QApplication::setOverrideCursor(Qt::WaitCursor);   // a long run is under way
    bool looked = false;
    WhenBoxShown([&](QMessageBox &box) {
        EXPECT_GE(box.width(), WidthForTitle(box, title));
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        looked = true;
    });
    // The Yes click from WhenBoxShown is what makes this call return AnswerYes.
    EXPECT_EQ(messenger.show({49, title, QStringLiteral("Save?"), MessageButtons::YesNoCancel, MessageIcon::Question, false}),
              AnswerYes);
    EXPECT_TRUE(looked);
    // The run's pointer is back.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}

TEST(TitleWidth, GrowsWithTheTitleAndLeavesRoomForTheButtons)
{
    App();
    QWidget window;
    const QFontMetrics metrics(window.font());
    const QString title = QStringLiteral("Yearwall (Employee type)");
    // Beyond the title's own text, more than 100 pixels are expected for the window's buttons, and
    // a longer title needs a wider window.
    EXPECT_GT(WidthForTitle(window, title), metrics.horizontalAdvance(title) + 100);
    EXPECT_GT(WidthForTitle(window, title + title), WidthForTitle(window, title));
}

struct TwoLineCase {
    const char *name;
    const char *text;
    int widthInChars;
    const char *expected;   // "\n" between the lines; "…" where shortened
};

class TwoLines : public testing::TestWithParam<TwoLineCase> {};

TEST_P(TwoLines, BreakAfterAFolderAndShortenTheRestInItsMiddle)
{
    App();
    // A typewriter font gives every character the same advance, so a width measured in 'x'
    // characters is a character count. For example, 16 characters fit "/home/ann/plans/" exactly,
    // and "team.yrw" goes to the second line.
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QString(GetParam().widthInChars, QLatin1Char('x')));
    const QString shown = TwoLineText(QString::fromUtf8(GetParam().text), metrics, width);
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().expected));
    // Whatever the break, no shown line may exceed the width.
    for (const QString &line : shown.split(QLatin1Char('\n')))
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TwoLines,
    testing::Values(TwoLineCase{"FitsOnOneLine", "/home/ann/team.yrw", 20, "/home/ann/team.yrw"},
                    TwoLineCase{"BreaksAfterTheLastFolderThatFits", "/home/ann/plans/team.yrw", 16,
                                "/home/ann/plans/\nteam.yrw"},
                    TwoLineCase{"ANameWithoutFoldersBreaksWhereItMust", "abcdefghijklmnop", 10, "abcdefghij\nklmnop"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TwoLineText, ShortensTheSecondLineInItsMiddleWhenItIsStillTooLong)
{
    App();
    const QFontMetrics metrics(QApplication::font());
    // "/srv/a/" fits the width of "/srv/a/xx", but "verylongfoldername/" does not, so the first
    // line ends after "a/". The remaining "verylongfoldername/planner.yrw" is still too wide, so
    // it must be shortened with an ellipsis (U+2026) in its middle while keeping its first and
    // last characters.
    const int width = metrics.horizontalAdvance(QStringLiteral("/srv/a/xx"));
    const QStringList lines =
        TwoLineText(QStringLiteral("/srv/a/verylongfoldername/planner.yrw"), metrics, width).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("/srv/a/"));
    EXPECT_TRUE(lines[1].contains(QChar(0x2026))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QLatin1Char('v')) && lines[1].endsWith(QLatin1Char('w'))) << lines[1].toStdString();
    EXPECT_LE(metrics.horizontalAdvance(lines[1]), width);
}

} // namespace
