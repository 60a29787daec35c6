/*
 * Wraps a Qt calendar so the name line window can set a date one part at a time and read it back
 * as text. Each setter takes the current selection, swaps one part and hands all three to
 * setParts, which clamps them into a real date and turns the page to it; a click and a keyboard
 * choice both come out as the one clicked signal.
 */
#include "monthcalendar.h"

#include "dateconversion.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

namespace yw {

MonthCalendar::MonthCalendar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("calDate"));
    m_calendar = new QCalendarWidget(this);
    m_calendar->setGridVisible(true);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, &MonthCalendar::clicked);
    // activated comes from Enter or a double click, so it reaches the same signal as a single
    // click.
    connect(m_calendar, &QCalendarWidget::activated, this, &MonthCalendar::clicked);
}

void MonthCalendar::setParts(int year, int month, int day)
{
    year = qBound(1000, year, 9999);
    month = qBound(1, month, 12);
    // The day is clamped to this month's length: with 31 March 2023 selected, setMonth(2) gives 28
    // February.
    const int last = QDate(year, month, 1).daysInMonth();
    const QDate date(year, month, qBound(1, day, last));
    m_calendar->setSelectedDate(date);
    m_calendar->setCurrentPage(date.year(), date.month());
}

void MonthCalendar::setYear(int year)
{
    const QDate d = date();
    setParts(year, d.month(), d.day());
}

void MonthCalendar::setMonth(int month)
{
    const QDate d = date();
    setParts(d.year(), month, d.day());
}

void MonthCalendar::setDay(int day)
{
    const QDate d = date();
    setParts(d.year(), d.month(), day);
}

QDate MonthCalendar::date() const
{
    return m_calendar->selectedDate();
}

QString MonthCalendar::dateText() const
{
    return NameLineDateText(date());
}

} // namespace yw
