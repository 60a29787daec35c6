#pragma once
// A window's place in the help: while the window is the active one,
// HelpContextId is its topic, and (unless the window handles F1 itself)
// F1 opens that topic through the main window's ShowHelp.

#include <QObject>

#include <functional>

class QWidget;

namespace yw {

struct RunState;

// The leave totals and web page windows' topics, next to the numbered topics
// of the other windows.
constexpr int LeaveTotalsHelpTopic = 150;
constexpr int WebPageHelpTopic = 155;

class WindowHelp : public QObject {
public:
    enum Key { WithF1, ContextOnly };

    // Lives as long as the window (it is the window's child).
    WindowHelp(QWidget *window, int topic, RunState &state, std::function<void(int)> showHelp, Key key = WithF1);

    int topic() const { return m_topic; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_topic;
    RunState &m_state;
};

} // namespace yw
