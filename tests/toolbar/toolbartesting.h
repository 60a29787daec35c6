// Shared helpers of the toolbar tests: the application object, an event
// recorder, a control in run mode on a shown host window, and pictures.
#pragma once

#include "toolbarcontrol.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace ZorvTest {

QApplication &application();

struct RaisedEvent {
    qint32 id;
    QVariantList args;
};

class EventRecorder : public Zorv::EventSink {
public:
    void raiseEvent(qint32 eventId, const QVariantList &args) override { events.push_back({eventId, args}); }
    int count(qint32 id) const;
    std::vector<RaisedEvent> events;
};

// A 20 x 20 picture: button-face-free white ground with a black square
// from (5, 5) to (14, 14).
QImage squarePicture();

// Makes sure the application exists before any widget of a fixture.
struct WithApplication {
    WithApplication() { application(); }
};

class ControlTest : public ::testing::Test, protected WithApplication {
protected:
    ControlTest();
    ~ControlTest() override;

    Zorv::DispatchResult call(const char *member, const QVariantList &args = {});
    Zorv::DispatchResult get(const char *member);
    Zorv::DispatchResult let(const char *member, const QVariant &value);
    // Adds n picture buttons and activates the given indices in order.
    void addButtons(int n);
    void activate(std::initializer_list<int> indices);
    qint32 errorOf(const Zorv::DispatchResult &result) const { return result.error ? result.error->number : 0; }
    QList<qint32> toolbarIndices() const;
    Zorv::ToolbarWindow *window() const;
    // Runs the event loop for a while, so timers and posted events run.
    static void settle(int milliseconds = 20);

    QWidget host;
    EventRecorder recorder;
    std::unique_ptr<Zorv::ToolbarControl> control;
};

} // namespace ZorvTest
