// Finding the component by its ProgID and driving it only through the
// published interface.
#include "toolbartesting.h"

#include <zorvhost.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Zorv;
using namespace ZorvTest;

namespace {

class RegistryTest : public ::testing::Test, protected WithApplication {};

TEST_F(RegistryTest, FindsThePluginBesideTheExecutableByProgId)
{
    // The default registry searches the folders from defaultFolders(), which start with the
    // executable's own folder.
    const std::optional<ComponentInfo> info = ComponentRegistry().find(QStringLiteral("zorvtoolbarproject.zorvtoolbar"));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->classId, QLatin1String(ClassId));
    EXPECT_TRUE(info->fileName.endsWith(QStringLiteral("libzorvtoolbar.so")));
}

TEST_F(RegistryTest, UnknownProgIdAndForeignLibrariesGiveAClearError)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath(QStringLiteral("libjunk.so")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library at all");
    junk.close();
    QWidget host;
    QString error;
    // One folder holds a file with a library suffix but no plugin metadata, and the other does not
    // exist. create returns null, and the error text names the ProgID.
    ComponentRegistry registry({dir.path(), dir.filePath(QStringLiteral("missing"))});
    EXPECT_EQ(registry.create(QLatin1String(ProgId), &host, {QStringLiteral("x"), true}, nullptr, &error), nullptr);
    EXPECT_TRUE(error.contains(QLatin1String(ProgId)));
}

TEST_F(RegistryTest, EnvironmentFoldersAreSearchedAfterTheProgramsOwn)
{
    qputenv(ComponentRegistry::EnvironmentVariable, "/opt/a:/opt/b");
    const QStringList folders = ComponentRegistry::defaultFolders();
    // The variable is removed before any assertion, so a failing check cannot return early and
    // leave it set for later tests.
    qunsetenv(ComponentRegistry::EnvironmentVariable);
    // Two folders come from the program's location and two from the colon-separated variable, in
    // that order.
    ASSERT_EQ(folders.size(), 4);
    EXPECT_EQ(folders.first(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(folders.at(1).endsWith(QStringLiteral("lib/yearwall/components")));
    EXPECT_EQ(folders.mid(2), (QStringList{QStringLiteral("/opt/a"), QStringLiteral("/opt/b")}));
}

TEST_F(RegistryTest, HostCreatesAButtonAndReceivesItsClick)
{
    QWidget host;
    host.resize(300, 200);
    host.show();
    MapPropertyBag bag;
    bag.values.insert(QStringLiteral("ToolbarFixed"), true);
    // The control is reached only through the registry and HostedControl. The bag fixes the
    // toolbar, and the ambient name tlbBasic later appears as the error source.
    auto control = ComponentRegistry().create(QLatin1String(ProgId), &host, {QStringLiteral("tlbBasic"), true}, &bag);
    ASSERT_NE(control, nullptr);
    QSignalSpy clicks(control.get(), &HostedControl::clicked);

    QPixmap picture(20, 20);
    picture.fill(Qt::red);
    ASSERT_TRUE(control->call(QStringLiteral("AddButtonP"), {QIcon(picture), QStringLiteral("Close Yearwall")}).ok());
    ASSERT_TRUE(control->invoke(DispId::ActivateButton, CallKind::Method, {1}).ok());
    ASSERT_TRUE(control->call(QStringLiteral("ShowToolbar")).ok());
    // ToolbarHeight is reported in twips: 25 pixels at 15 twips per pixel gives 375.
    EXPECT_EQ(control->get(QStringLiteral("ToolbarHeight")).value.toInt(), 25 * 15);

    QWidget *window = control->control().toolbarWindow();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The click reaches the spy through the event loop, so the test waits for it instead of
    // reading the spy at once.
    ASSERT_TRUE(clicks.wait(1000));
    EXPECT_EQ(clicks.first().value(0).toInt(), 1);

    // State 2 is rejected for button 1 with error number 10005, and the error's source is the
    // control's ambient name.
    const DispatchResult bad = control->call(QStringLiteral("ChangeButtonState"), {1, 2});
    ASSERT_TRUE(bad.error.has_value());
    EXPECT_EQ(bad.error->number, 10005);
    EXPECT_EQ(bad.error->source, QStringLiteral("tlbBasic"));
}

} // namespace
