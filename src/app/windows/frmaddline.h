#pragma once
// The name line window: adds lines after the current one (a series of them
// with Another) or changes the current line. The checks that accept a line
// live in namelineform.h; this class holds the controls and their states.

#include "namelineform.h"
#include "planner.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace yw {

class Clock;
class Messenger;
class MonthCalendar;
struct WeekCalendar;

// A line the window accepted, with what the main window needs to apply it.
struct AcceptedNameLine {
    NameLine line;
    bool datesChanged = false;
    int startPosition = -1;
    int finishPosition = -1;
};

class frmAddLine : public QDialog {
    Q_OBJECT
public:
    // mode 'A' adds after currentIndex, 'C' changes editedLine (the current line).
    frmAddLine(const Planner &planner, const WeekCalendar &calendar, Messenger &messenger, const Clock &clock,
               char mode, int currentIndex, const NameLine &editedLine, QWidget *parent = nullptr);

    // Applies a line while the window stays open (Another).
    std::function<void(const AcceptedNameLine &)> applyLine;
    // The text input box of the Change buttons: the answer, or nothing for Cancel.
    std::function<std::optional<QString>(const QString &prompt, const QString &title, const QString &text)> askText;

    bool LineAccepted() const { return m_accepted.has_value(); }
    const AcceptedNameLine &accepted() const { return *m_accepted; }
    // The four type captions, as OK leaves them.
    std::array<QString, 4> typeDescriptions() const;
    bool CalendarOpen() const { return m_calendarFor >= 0; }

    QLabel *lblDesc;
    QLabel *lblGroup, *lblName, *lblInits;
    QComboBox *cmbGroup;
    QLineEdit *txtName, *txtInits;
    QLabel *lblDate[3];
    QLineEdit *txtDate[3];
    QPushButton *cmdClear[3], *cmdReset[3];
    QToolButton *cmdCalendar[3];
    MonthCalendar *calDate;
    QGroupBox *fraType;
    QRadioButton *optStatus[4];
    QPushButton *cmdChange[4];
    QPushButton *cmdOK, *cmdCancel, *cmdAnother, *cmdHelp;

signals:
    void helpRequested(int topic);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void addModeReset();
    void nameChanged();
    void dateChanged(int i);
    void clearDate(int i);
    void resetDate(int i);
    void toggleCalendar(int i);
    void openCalendar(int i);
    void closeCalendar();
    void calendarClicked();
    void changeType(int i);
    void showStoredDate(int i);
    void setDateControlsEnabled(bool enabled);
    void focusOK();
    // The line OK or Another accepts, or nothing when the window stays or closed.
    std::optional<AcceptedNameLine> validate();
    void ok();
    void another();
    void placeCalendar();

    const Planner &m_planner;
    const WeekCalendar &m_calendar;
    Messenger &m_messenger;
    const Clock &m_clock;
    char m_mode;
    NameLine m_edited;
    bool m_datesChanged = false;
    bool m_loading = false;
    int m_calendarFor = -1;
    std::optional<AcceptedNameLine> m_accepted;
};

} // namespace yw
