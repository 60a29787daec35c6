// The control's windows in any host: quitting, the control's end and a new
// window while one of its dialogs is open, and style changes from a handler.
#include "toolbartesting.h"

#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace Zorv;
using namespace ZorvTest;

namespace {

class LifetimeTest : public ControlTest {
protected:
    LifetimeTest()
    {
        addButtons(3);
        activate({1, 2});
    }

    // Deletes what was deleted later, as the host's event loop would.
    static void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(LifetimeTest, AHostQuitsWhileAFloatingToolbarIsShown)
{
    call("ShowToolbar");
    ASSERT_TRUE(window()->isVisible());
    // quit() asks every window to close; a toolbar that refused would keep
    // the program running. The timer only ends a test that hangs.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    hang.start(3000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(LifetimeTest, AProgramCloseGoesThrough)
{
    call("ShowToolbar");
    EXPECT_TRUE(window()->close());
    EXPECT_FALSE(get("ToolbarVisible").value.toBool());
    call("ShowToolbar");
    EXPECT_TRUE(get("ToolbarVisible").value.toBool());
}

enum class Dialog { Customise, About };
enum class Disturbance { ControlEnds, CaptionStyle, Docked };

struct DialogCase {
    Dialog dialog;
    Disturbance disturbance;
};

std::string dialogCaseName(const ::testing::TestParamInfo<DialogCase> &info)
{
    const char *dialog = info.param.dialog == Dialog::Customise ? "Customise" : "About";
    const char *disturbance = info.param.disturbance == Disturbance::ControlEnds ? "ControlEnds"
        : info.param.disturbance == Disturbance::CaptionStyle                   ? "StyleBecomesCaption"
                                                                                 : "ToolbarDocks";
    return std::string(dialog) + "WhileThe" + disturbance;
}

void PrintTo(const DialogCase &c, std::ostream *os)
{
    *os << dialogCaseName({c, 0});
}

class OpenDialogTest : public LifetimeTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(OpenDialogTest, SurvivesTheControlChanging)
{
    const DialogCase c = GetParam();
    call("ShowToolbar");
    QPointer<QDialog> seen;
    bool rescued = false;
    QTimer::singleShot(0, qApp, [&] {
        seen = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(seen, nullptr);
        // The dialogs belong to the host form and are centred on it.
        EXPECT_EQ(seen->parentWidget(), &host);
        if (c.disturbance == Disturbance::ControlEnds) {
            control.reset();
            return;
        }
        let("ToolbarStyle", c.disturbance == Disturbance::CaptionStyle ? 3 : 1);
        if (c.disturbance == Disturbance::Docked)
            let("ToolbarFixed", true);
        runDeferredDeletes();
        if (seen)
            seen->reject();
    });
    // Only a dialog nobody closed is closed here, and the test then fails.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        if (QWidget *open = QApplication::activeModalWidget()) {
            rescued = true;
            open->close();
        }
    });
    rescue.start(2000);
    ToolbarControl *raw = control.get();
    raw->invoke(*raw->dispatchId(c.dialog == Dialog::Customise ? QStringLiteral("ShowCustomiseDlg")
                                                                : QStringLiteral("ToolbarShowAbout")),
                CallKind::Method);
    EXPECT_FALSE(rescued);
    runDeferredDeletes();
    EXPECT_TRUE(seen.isNull());
    if (control) {
        EXPECT_EQ(toolbarIndices(), (QList<qint32>{1, 2}));
        EXPECT_EQ(recorder.count(EventId::ToolbarChanged), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, OpenDialogTest,
    ::testing::Values(DialogCase{Dialog::Customise, Disturbance::ControlEnds},
                      DialogCase{Dialog::Customise, Disturbance::CaptionStyle},
                      DialogCase{Dialog::Customise, Disturbance::Docked},
                      DialogCase{Dialog::About, Disturbance::ControlEnds},
                      DialogCase{Dialog::About, Disturbance::CaptionStyle},
                      DialogCase{Dialog::About, Disturbance::Docked}),
    dialogCaseName);

// A host whose KeyDown handler changes how the toolbar is shown.
class RestylingHost : public EventRecorder {
public:
    std::function<void()> onKeyDown;
    void raiseEvent(qint32 eventId, const QVariantList &args) override
    {
        EventRecorder::raiseEvent(eventId, args);
        if (eventId == EventId::KeyDown && onKeyDown)
            onKeyDown();
    }
};

TEST_F(LifetimeTest, AKeyDownHandlerMayChangeTheStyle)
{
    call("ShowToolbar");
    RestylingHost restyling;
    restyling.onKeyDown = [this] { let("ToolbarStyle", 3); };
    control->setEventSink(&restyling);
    const QPointer<QWidget> old = window();
    QTest::keyPress(old.data(), Qt::Key_A);
    // The window the key went to still exists until its event is over.
    ASSERT_FALSE(old.isNull());
    EXPECT_FALSE(old->isVisible());
    EXPECT_NE(window(), old.data());
    EXPECT_EQ(restyling.count(EventId::KeyDown), 1);
    runDeferredDeletes();
    EXPECT_TRUE(old.isNull());
    call("ShowToolbar");
    EXPECT_TRUE(window()->isVisible());
}

} // namespace
