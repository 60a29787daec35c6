#pragma once
// The main window's status bar: the name, date and selection panels, and
// apart from them who holds the planner while this program only views it.

#include <QLabel>

class QStatusBar;

namespace yw {

// A status-bar panel that reports clicks.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class MainStatusBar {
public:
    // Span names who and when the selection covers; it stands between the
    // date and the selection report, which keep their numbers.
    enum Panel { Name, Date, Selection, Span, PanelCount };

    explicit MainStatusBar(QStatusBar *bar);

    StatusPanel *panel(Panel which) const { return m_panels[which]; }
    QString text(int panel) const;
    void setText(Panel which, const QString &text);
    // The text at once, before a long run goes on (a save, say).
    void showNow(Panel which, const QString &text);
    // Blanks every panel, keeping its width.
    void clear();
    // Empty when this program may edit the planner.
    void setShareStatus(const QString &text);

private:
    StatusPanel *m_panels[PanelCount] = {};
    QLabel *m_readOnly = nullptr;
};

} // namespace yw
