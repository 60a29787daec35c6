#pragma once
// The drop-down month calendar of the name line window, on Qt's calendar
// widget, offering what the window relies on: set the year, month and day
// one after another, read the chosen date back as text, and a click.

#include <QWidget>

class QCalendarWidget;

namespace yw {

class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget *parent = nullptr);

    // Each keeps the other two parts; a day past the month's end is its last day.
    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);
    // The chosen date as "dd/mm/yyyy".
    QString dateText() const;
    QDate date() const;

    QCalendarWidget *widget() const { return m_calendar; }

signals:
    // A day was clicked (or chosen with the keyboard).
    void clicked();

private:
    void setParts(int year, int month, int day);

    QCalendarWidget *m_calendar;
};

} // namespace yw
