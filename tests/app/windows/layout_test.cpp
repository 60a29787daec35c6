// The windows as they are drawn: dialogs of one size stay that size (no
// minimise, maximise or resize), no caption is cut, and the open month
// calendar of the name line window leaves its buttons free.

#include "dialogfixture.h"

#include "frmaddline.h"
#include "frmbackup.h"
#include "frmcolours.h"
#include "frmdates.h"
#include "frmemptyfile.h"
#include "frminfo.h"
#include "frmmove.h"
#include "frmnewfile.h"
#include "frmwelcome.h"
#include "monthcalendar.h"
#include "titlewidth.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace yw;
using namespace yw::test;

namespace {

// Names a widget in a failure message by what the user sees: a label or button by its text, a
// group box by its title, anything else by its class name.
QString Describe(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return QStringLiteral("label \"%1\"").arg(label->text());
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return QStringLiteral("button \"%1\"").arg(button->text());
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return QStringLiteral("frame \"%1\"").arg(box->title());
    return QString::fromLatin1(w->metaObject()->className());
}

// The captions the window cuts: a label or button smaller than its text
// needs (a wrapped label: shorter than its lines), a frame narrower than its
// title, or a control reaching outside the control it lies in.
QStringList Clipped(QWidget &window)
{
    // The window is shown and its events handled first, so the layouts have given every child its
    // final geometry before any size is compared.
    window.show();
    QCoreApplication::processEvents();
    QStringList clipped;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // Hidden children and children that are windows of their own are skipped, since a separate
        // window's geometry is not measured inside its parent.
        if (!w->isVisibleTo(&window) || w->isWindow())
            continue;
        // geometry() is in the parent's coordinates, so a child not contained in the parent's
        // rect() spills over its edge, whatever kind of widget it is.
        bool cut = !w->parentWidget()->rect().contains(w->geometry());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // A label without text has nothing to cut, and the continue skips it entirely,
            // including the containment check above.
            if (label->text().isEmpty())
                continue;
            // A wrapped label's size hint does not tell how tall it must be at its actual width,
            // so its height is compared with heightForWidth at that width; for example, a label
            // whose text needs three lines at its width but is given the height of two counts as
            // cut.
            cut = cut || (label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                                            : label->width() < label->sizeHint().width()
                                                  || label->height() < label->sizeHint().height());
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QPushButton *>(w)) {
            // Check boxes, radio buttons and push buttons are cut when either side is smaller than
            // their size hint.
            cut = cut || w->width() < w->sizeHint().width() || w->height() < w->sizeHint().height();
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            // Only the width of a group box is checked, against its minimum size hint.
            cut = cut || box->width() < box->minimumSizeHint().width();
        }
        if (cut)
            clipped << Describe(w);
    }
    return clipped;
}

// Joins the cut captions with commas, so an empty string means nothing was cut and a failing
// EXPECT_EQ prints every cut caption.
std::string ClippedText(QWidget &window)
{
    return Clipped(window).join(QStringLiteral(", ")).toStdString();
}

// A dialog of one size offers neither minimise nor maximise and cannot be resized.
void ExpectFixed(QDialog &window)
{
    // Shown and its events handled, so the sizes and flags checked are those of the window as it
    // appears.
    window.show();
    QCoreApplication::processEvents();
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << window.objectName().toStdString();
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        << window.objectName().toStdString();
    // Qt applies the chosen title-bar hints instead of the platform's defaults only while
    // CustomizeWindowHint is set.
    EXPECT_TRUE(window.windowFlags() & Qt::CustomizeWindowHint) << window.objectName().toStdString();
    // A window manager that minimises it anyway gets it straight back.
    window.setWindowState(Qt::WindowMinimized);
    // The wait gives the window time to handle the state change before the test looks at it.
    QTest::qWait(20);
    EXPECT_FALSE(window.isMinimized()) << window.objectName().toStdString();
}

// The fixture's planner gets, in addition, a line with a long group and name, one note and one
// meeting, so every window below is drawn with its largest texts and has something to show.
class WindowLayout : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The longest group and name the layout keeps.
        addLine(QStringLiteral("Western Europe Research Group"), QStringLiteral("Bartholomew Montgomery-Smythe"),
                QStringLiteral("BMS"));
        planner.notes = {{0, 2, QStringLiteral("one")}};
        planner.meetings = {{'a', QStringLiteral("Board")}};
    }
};

TEST_F(WindowLayout, NewPlannerWindowShowsEveryCaptionAndTheFileNameOnTwoLines)
{
    frmNewFile::Start start;
    start.hasNames = start.hasLabels = start.hasMeetings = true;
    const QString path = QStringLiteral("/home/bartholomew/Documents/Planners/Western Europe/research-2026.yrw");
    // The path function is the one cmdBrowse calls, so the click below fills in the long path, as
    // the later check on details().path confirms.
    frmNewFile w(QLatin1Char('N'), start, [&path] { return path; }, {});
    w.txtName01->setText(QStringLiteral("Western Europe Research Group"));
    w.txtName02->setText(QStringLiteral("Bartholomew Montgomery-Smythe"));
    w.cmdBrowse->click();
    EXPECT_EQ(ClippedText(w), std::string());
    ExpectFixed(w);
    EXPECT_EQ(w.details().path, path);
    // The fourth title option's caption must hold exactly one line break, that is, two lines.
    EXPECT_EQ(w.optTitle[3]->text().count(QLatin1Char('\n')), 1);
    // However the long path is shown, the label must still end with the file name.
    EXPECT_TRUE(w.lblFilePath->text().endsWith(QStringLiteral("research-2026.yrw")));

    // The 'C' mode, built without a path function, is only checked for cut captions.
    frmNewFile details(QLatin1Char('C'), start, {}, {});
    EXPECT_EQ(ClippedText(details), std::string());
}

TEST_F(WindowLayout, BackupWindowShowsTheWholeQuickBackupText)
{
    // Both modes of the backup window are checked for cut text; only the 'B' one is also checked
    // for a fixed size.
    frmBackup backup(QLatin1Char('B'), true, QStringLiteral("/media/stick/team.yrw"), {});
    EXPECT_EQ(ClippedText(backup), std::string());
    ExpectFixed(backup);
    frmBackup restore(QLatin1Char('R'), false, QStringLiteral("/media/stick/team.yrw"), {});
    EXPECT_EQ(ClippedText(restore), std::string());
}

TEST_F(WindowLayout, DateRangeMoveLabelsMeetingsAndNoteWindowsAreFixedAndWhole)
{
    frmDates dates(QDate(2024, 1, 1), 10, 5, {});
    EXPECT_EQ(ClippedText(dates), std::string());
    ExpectFixed(dates);
    frmMove move(planner, 0);
    EXPECT_EQ(ClippedText(move), std::string());
    ExpectFixed(move);
    // 'C' and 'M' are the modes that the text table's tests use for the labels window and the
    // meetings window.
    for (QChar mode : {QLatin1Char('C'), QLatin1Char('M')}) {
        frmColours colours(context, pictures, mode);
        EXPECT_EQ(ClippedText(colours), std::string());
        ExpectFixed(colours);
    }
    // The dialog mode is cleared before the note window is built, as the note case of the text
    // table also does.
    state.dialogMode.clear();
    frmInfo note(context, pictures, 1, 2, false);
    EXPECT_EQ(ClippedText(note), std::string());
    ExpectFixed(note);
    frmWelcome welcome;
    EXPECT_EQ(ClippedText(welcome), std::string());
    ExpectFixed(welcome);
    EXPECT_GE(welcome.width(), 520);
    frmEmptyFile empty({{QStringLiteral("A"), 1, QStringLiteral("/plans/a.yrw")}}, {});
    EXPECT_EQ(ClippedText(empty), std::string());
    ExpectFixed(empty);
}

TEST_F(WindowLayout, NameLineWindowIsFixedAndItsCalendarLeavesTheButtonsFree)
{
    const NameLine edited = planner.nameLines[0];
    // The same line is edited in both modes, 'A' and 'C', with a long name typed in.
    for (char mode : {'A', 'C'}) {
        frmAddLine w(planner, state.calendar, messenger, clock, mode, 0, edited);
        w.txtName->setText(QStringLiteral("Bartholomew Montgomery-Smythe"));
        EXPECT_EQ(ClippedText(w), std::string()) << mode;
        ExpectFixed(w);
        // Each of the three date boxes has its own calendar button; the second click closes the
        // calendar again, so each calendar is checked while it is the only one open.
        for (int i = 0; i < 3; ++i) {
            w.cmdCalendar[i]->click();
            ASSERT_TRUE(w.CalendarOpen());
            const QRect calendar = w.calDate->geometry();
            // The open calendar must be at least its minimum height, so it is not squeezed to make
            // room.
            EXPECT_GE(calendar.height(), w.calDate->minimumSizeHint().height());
            for (QPushButton *button : {w.cmdOK, w.cmdCancel, w.cmdAnother, w.cmdHelp})
                EXPECT_FALSE(calendar.intersects(button->geometry())) << button->text().toStdString();
            EXPECT_FALSE(calendar.intersects(w.txtDate[i]->geometry()));
            w.cmdCalendar[i]->click();
        }
    }
}

TEST_F(WindowLayout, NameLineWindowOpensWithItsGroupSelectedForTyping)
{
    frmAddLine w(planner, state.calendar, messenger, clock, 'A', 0, NameLine());
    w.show();
    w.activateWindow();
    // Waiting until the window is active makes focusWidget() the control that takes the first key
    // presses.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.cmbGroup->currentText(), QStringLiteral("Western Europe Research Group"));
    // Typing replaces the group instead of appending to it only if its text is selected when the
    // window opens, so "Sales" must be all that remains.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sales"));
    EXPECT_EQ(w.cmbGroup->currentText(), QStringLiteral("Sales"));
}

TEST_F(WindowLayout, TheEmployeeTypeBoxIsWideEnoughForItsTitle)
{
    frmAddLine w(planner, state.calendar, messenger, clock, 'A', 0, NameLine());
    w.txtName->setText(QStringLiteral("Ann Lee"));
    w.show();
    bool looked = false;
    // The zero-length timer runs inside the event loop of the modal box that the click below
    // opens; if the ASSERT fails it only leaves the lambda, looked stays false and the last check
    // fails.
    QTimer::singleShot(0, [&looked] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Yearwall (Employee type)"));
        // The box must be at least the width that WidthForTitle gives for its title.
        EXPECT_GE(box->width(), WidthForTitle(*box, box->windowTitle()));
        looked = true;
        box->reject();
    });
    w.cmdChange[0]->click();
    EXPECT_TRUE(looked);
}

} // namespace
