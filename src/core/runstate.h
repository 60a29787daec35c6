#pragma once
// The program-wide run-time state that lives beside the planner for the
// lifetime of the main window. Plain values; whoever owns the planner owns this.

#include "weekcalendar.h"

#include <QString>
#include <QStringList>
#include <array>

namespace yw {

struct RunState {
    QString currentFilePath;
    QString lastFilePath;
    bool changed = false;
    bool updateable = false;     // true once this program holds the planner file
    QString dialogMode;          // one letter or empty
    int helpContextId = 40;
    bool helpUsed = false;
    QString helpFilePath;
    QStringList importantDates;
    WeekCalendar calendar;       // holds CurrentWeekIndex
    int welcomeChoice = 0;
    int autoSaveCount = -1;

    // SuppressEvents and its stack of earlier values.
    bool suppressEvents = false;
    std::array<bool, 16> suppressStack{};

    void PushSuppressEvents();
    void PopSuppressEvents();
    void ClearSuppressStack();
};

// Pushes on construction, pops on destruction: pairs the two in one scope.
class SuppressEventsScope {
public:
    explicit SuppressEventsScope(RunState &state) : m_state(state) { m_state.PushSuppressEvents(); }
    ~SuppressEventsScope() { m_state.PopSuppressEvents(); }
    SuppressEventsScope(const SuppressEventsScope &) = delete;
    SuppressEventsScope &operator=(const SuppressEventsScope &) = delete;

private:
    RunState &m_state;
};

} // namespace yw
