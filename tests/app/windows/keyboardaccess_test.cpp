// Every window a command opens, as someone who cannot use the mouse or
// cannot see it meets it: every control has an accessible name (its label
// as buddy, its own text, or a name of its own where there is no label) and
// is reached with Tab, itself or through the control it is part of.

#include "windowfixture.h"

#include "frmemptyfile.h"
#include "frmwelcome.h"
#include "helpviewer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

using namespace yw;
using namespace yw::test;

namespace {

// The controls a person works with: buttons, boxes, lists, spins, sliders.
bool IsControl(const QWidget *w)
{
    // Scroll bars and a table's headers belong to their view.
    if (qobject_cast<const QScrollBar *>(w) || qobject_cast<const QHeaderView *>(w))
        return false;
    if (auto *edit = qobject_cast<const QLineEdit *>(w); edit && qobject_cast<const QAbstractSpinBox *>(w->parent()))
        return false;   // the text part of a spin box: the box speaks for it
    if (auto *edit = qobject_cast<const QLineEdit *>(w); edit && qobject_cast<const QComboBox *>(w->parent()))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || w->focusPolicy() != Qt::NoFocus;
}

QString Describe(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ')
        + (w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName());
}

bool TakesTab(const QWidget *w, const QWidget *window)
{
    for (; w && w != window; w = w->parentWidget())
        if (w->focusPolicy() & Qt::TabFocus)
            return true;
    return false;
}

// The control or the control it is part of (a spin's arrow buttons) takes
// Tab; an option is reached with the arrows from the one of its set that
// takes Tab (the chosen one).
bool ReachedWithTab(const QWidget *w, const QWidget *window)
{
    if (TakesTab(w, window))
        return true;
    auto *option = qobject_cast<const QRadioButton *>(w);
    if (!option || !option->autoExclusive())
        return false;
    const auto siblings = option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.begin(), siblings.end(), [&](const QRadioButton *other) {
        return other->autoExclusive() && other->isEnabled() && other->isVisibleTo(window) && TakesTab(other, window);
    });
}

// What keeps a window from being used by keyboard and screen reader alone.
QStringList AccessProblems(QWidget *window)
{
    QStringList problems;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !IsControl(w))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            problems << Describe(w) + QStringLiteral(": no accessible name");
        if (w->isEnabled() && !ReachedWithTab(w, window))
            problems << Describe(w) + QStringLiteral(": not reached with Tab");
    }
    return problems;
}

struct OpenedWindow {
    QString title;
    QStringList problems;
};

// Triggers `command`, audits the first modal window it shows and closes it.
// (Escape is not checked: in the file windows it is Browse's key.)
std::optional<OpenedWindow> AuditWindowOf(QAction *command)
{
    std::optional<OpenedWindow> seen;
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, &seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (++*tries > 400) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        seen = OpenedWindow{modal->windowTitle(), AccessProblems(modal)};
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    timer->start();
    command->trigger();
    QTest::qWait(20);
    return seen;
}

class KeyboardAccessTest : public WindowTest, public ::testing::WithParamInterface<const char *> {
protected:
    QAction *command(const QString &name)
    {
        MainMenus &m = window->menus();
        const std::pair<const char *, QAction *> commands[] = {
            {"FileNew", m.mnuFileNew},           {"FileOpen", m.mnuFileOpen},
            {"FileBackup", m.mnuFileBackup},
            {"FileReadNotes", m.mnuFileReadNotes}, {"FilePrint", m.mnuFilePrint},
            {"FilePublishWebPage", m.mnuFilePublishWebPage}, {"EditAddName", m.mnuEditAddName},
            {"EditChangeName", m.mnuEditChangeName}, {"EditMoveName", m.mnuEditMoveName},
            {"EditColouredLabels", m.mnuEditColouredLabels}, {"EditMeetings", m.mnuEditMeetings},
            {"OptionsDateRange", m.mnuOptionsDateRange}, {"OptionsFile", m.mnuOptionsFile},
            {"OptionsLeaveTotals", m.mnuOptionsLeaveTotals}, {"HelpAbout", m.mnuHelpAbout},
        };
        for (const auto &[key, action] : commands)
            if (name == QLatin1String(key))
                return action;
        return nullptr;
    }
};

TEST_P(KeyboardAccessTest, EveryControlIsNamedAndReachedWithTab)
{
    writeSettings(QString());
    const QString planner = writePlanner(QStringLiteral("team.yrw"), 3, 10);
    ASSERT_TRUE(makeWindow().Load(planner));
    // A note to read, for the notes window.
    window->planner().notes.append(Note{0, 5, QStringLiteral("Dentist at 9")});
    // Questions on the way (save first?) are answered No.
    messenger.answers = QList<int>(8, AnswerNo);
    QAction *action = command(QString::fromLatin1(GetParam()));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    const std::optional<OpenedWindow> opened = AuditWindowOf(action);
    ASSERT_TRUE(opened) << "no window was shown";
    EXPECT_TRUE(opened->problems.isEmpty()) << opened->title.toStdString() << ":\n"
                                            << opened->problems.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, KeyboardAccessTest,
                         ::testing::Values("FileNew", "FileOpen", "FileBackup", "FileReadNotes",
                                           "FilePrint", "FilePublishWebPage", "EditAddName", "EditChangeName",
                                           "EditMoveName", "EditColouredLabels", "EditMeetings", "OptionsDateRange",
                                           "OptionsFile", "OptionsLeaveTotals", "HelpAbout"),
                         [](const auto &info) { return std::string(info.param); });

// The access key of a menu caption ("&File" has F), or none.
QChar AccessKey(const QString &caption)
{
    for (qsizetype i = caption.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < caption.size();
         i = caption.indexOf(QLatin1Char('&'), i + 2)) {
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
    }
    return {};
}

// Every command of the menus is reached from the keyboard by its access
// keys, each its own within its menu (the recent files, labels and meetings
// take their captions from the planner and are reached with the arrows).
TEST_F(WindowTest, EveryMenuCommandHasItsOwnAccessKey)
{
    writeSettings(QString());
    ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("team.yrw"))));
    const MainMenus &m = window->menus();
    QSet<const QAction *> fromThePlanner;
    for (const QAction *a : m.mnuRecentFile)
        fromThePlanner << a;
    for (const QAction *a : m.mnuSymbolsLabel)
        fromThePlanner << a;
    for (const QAction *a : m.mnuSymbolsMeeting)
        fromThePlanner << a;
    std::function<void(const QList<QAction *> &, const QString &)> check = [&](const QList<QAction *> &actions,
                                                                                 const QString &where) {
        QHash<QChar, QString> taken;
        for (const QAction *action : actions) {
            if (action->isSeparator() || fromThePlanner.contains(action))
                continue;
            const QChar key = AccessKey(action->text());
            EXPECT_FALSE(key.isNull()) << (where + action->text()).toStdString() << " has no access key";
            // "&Date Range..." and "Show &days" keep the captions they are
            // given; D moves between the two and Enter chooses.
            const bool givenPair = action->text() == QLatin1String("Show &days")
                                   && taken.value(key) == QLatin1String("&Date Range...");
            if (!key.isNull() && taken.contains(key) && !givenPair)
                ADD_FAILURE() << (where + action->text()).toStdString() << " shares its access key with "
                              << taken.value(key).toStdString();
            taken.insert(key, action->text());
            if (action->menu())
                check(action->menu()->actions(), where + action->text() + QStringLiteral(" > "));
        }
    };
    check(window->menuBar()->actions(), QString());
}

// The windows of the start and of an empty planner, and the help window.
TEST_F(WindowTest, StartEmptyPlannerAndHelpWindowsAreNamedAndReachedWithTab)
{
    App();
    frmWelcome welcome(true);
    const QList<RecentPlannerItem> recent = {{QStringLiteral("A (a.yrw)"), 1, QStringLiteral("/plans/a.yrw")}};
    frmEmptyFile empty(recent, [] { return QString(); });
    empty.optEmptyFile[frmEmptyFile::CopyNames]->setChecked(true);
    HelpWindow help(QStringLiteral(YEARWALL_SOURCE_DIR "/resources/help"));
    for (QWidget *w : std::initializer_list<QWidget *>{&welcome, &empty, &help}) {
        w->show();
        const QStringList problems = AccessProblems(w);
        EXPECT_TRUE(problems.isEmpty()) << w->windowTitle().toStdString() << ":\n"
                                        << problems.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
