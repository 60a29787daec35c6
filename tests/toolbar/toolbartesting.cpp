/*
 * Builds the shared test machinery: one process-wide QApplication, a sink that keeps every raised
 * event in order, and the ControlTest fixture. The fixture's WithApplication base is constructed
 * before its host member, so the application exists before any widget. The constructor then shows
 * the host, creates a run-mode control named tlbTest on it, routes its events to the recorder and
 * calls initNew. call, get and let invoke members by name, and settle lets timer-driven events
 * reach the recorder.
 */
#include "toolbartesting.h"

#include <QTest>

namespace ZorvTest {

QApplication &application()
{
    // argc and argv are static because QApplication keeps referring to them for its whole life.
    static int argc = 1;
    static char name[] = "toolbar_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics are gone by the time exit handlers run.
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

int EventRecorder::count(qint32 id) const
{
    return int(std::count_if(events.begin(), events.end(), [id](const RaisedEvent &e) { return e.id == id; }));
}

QImage squarePicture()
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            image.setPixelColor(x, y, Qt::black);
    return image;
}

ControlTest::ControlTest()
{
    host.setGeometry(50, 50, 400, 300);
    host.show();
    control = std::make_unique<Zorv::ToolbarControl>(&host, Zorv::Ambient{QStringLiteral("tlbTest"), true});
    control->setEventSink(&recorder);
    control->initNew();
}

ControlTest::~ControlTest()
{
    // Destroys the control while the host and the recorder still exist.
    control.reset();
}

Zorv::DispatchResult ControlTest::call(const char *member, const QVariantList &args)
{
    // The qualified name reaches Control's overload that takes the member name as text.
    return control->Zorv::Control::invoke(QLatin1String(member), Zorv::CallKind::Method, args);
}

Zorv::DispatchResult ControlTest::get(const char *member)
{
    return control->Zorv::Control::invoke(QLatin1String(member), Zorv::CallKind::PropertyGet);
}

Zorv::DispatchResult ControlTest::let(const char *member, const QVariant &value)
{
    return control->Zorv::Control::invoke(QLatin1String(member), Zorv::CallKind::PropertyLet, {value});
}

void ControlTest::addButtons(int n)
{
    for (int i = 1; i <= n; ++i)
        ASSERT_TRUE(call("AddButtonP", {QIcon(QPixmap::fromImage(squarePicture())), QStringLiteral("Button %1").arg(i)}).ok());
}

void ControlTest::activate(std::initializer_list<int> indices)
{
    for (int index : indices)
        ASSERT_TRUE(call("ActivateButton", {index}).ok());
}

QList<qint32> ControlTest::toolbarIndices() const
{
    QList<qint32> indices;
    for (const Zorv::ToolbarEntry &e : control->model().entries())
        indices.append(e.buttonIndex);
    return indices;
}

Zorv::ToolbarWindow *ControlTest::window() const
{
    return static_cast<Zorv::ToolbarWindow *>(control->toolbarWindow());
}

void ControlTest::settle(int milliseconds)
{
    QTest::qWait(milliseconds);
}

} // namespace ZorvTest
