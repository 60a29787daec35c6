/*
 * Reads a date as a person types it by trying four regular expressions in turn: year first,
 * numbers with the day first, day then month name, and month name then day. The first pattern that
 * matches decides the result. FullYear widens two-digit years, MonthOfName reads English month
 * names, and Valid accepts only four-digit years and real calendar days. Named combines these for
 * the month-name forms and uses today's year when none is written. NameLineDateText writes the
 * fixed dd/mm/yyyy form back out.
 */
#include "dateconversion.h"

#include <QRegularExpression>

namespace yw {

namespace {

// Only two-digit years are widened, about a pivot: "29" gives 2029 and "30" gives 1930. Other
// lengths stay as written, so "1999" gives 1999.
int FullYear(const QString &digits)
{
    const int year = digits.toInt();
    if (digits.size() != 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// 1..12 for an English month name or its first three letters ("Sept" too).
int MonthOfName(const QString &name)
{
    static const char *const names[] = {"january", "february", "march", "april", "may", "june",
                                        "july", "august", "september", "october", "november", "december"};
    const QString lower = name.toLower();
    // Fewer than three letters never match, so "Ma" is read as neither March nor May.
    if (lower.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        const QString full = QString::fromLatin1(names[m]);
        // The full name or exactly its first three letters, plus "sept": "Octo" matches nothing.
        if (full == lower || full.left(3) == lower || (m == 8 && lower == QLatin1String("sept")))
            return m + 1;
    }
    return 0;
}

std::optional<QDate> Valid(int year, int month, int day)
{
    // Four-digit years only: the stored form has room for no other.
    if (year < 1000 || year > 9999)
        return std::nullopt;
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// A day, a month name and an optional year (empty: the year of today).
std::optional<QDate> Named(const QString &day, const QString &monthName, const QString &year, const QDate &today)
{
    const int month = MonthOfName(monthName);
    if (month == 0)
        return std::nullopt;
    if (year.isEmpty())
        return today.isValid() ? Valid(today.year(), month, day.toInt()) : std::nullopt;
    return Valid(FullYear(year), month, day.toInt());
}

} // namespace

std::optional<QDate> ConvertToDate(const QString &text, const QDate &today)
{
    // The year first: always year, month, day.
    static const QRegularExpression yearFirst(QStringLiteral(R"(^(\d{4}) *([/.-]) *(\d{1,2}) *\2 *(\d{1,2})$)"));
    // The backreference \2 makes both separators the same, so "3/10-1999" is refused. The captures
    // are day, separator, month and year.
    static const QRegularExpression numeric(QStringLiteral(R"(^(\d{1,2}) *([/.-]) *(\d{1,2}) *\2 *(\d{4}|\d{2})$)"));
    // "3 Oct 1999", "3-Oct-99", "3 Oct".
    static const QRegularExpression dayFirst(
        QStringLiteral(R"(^(\d{1,2})(?: +|-| *- *)([A-Za-z]+)\.?(?:,?(?: +|-| *- *)(\d{4}|\d{2}))?$)"));
    // "Oct 3, 1999", "October 3 1999", "Oct 3".
    static const QRegularExpression monthFirst(
        QStringLiteral(R"(^([A-Za-z]+)\.? *(\d{1,2})(?:(?:, *| +)(\d{4}))?$)"));
    // Blanks around the text are dropped before matching, but blanks inside are left to the
    // patterns.
    const QString s = text.trimmed();
    // The year-first form is tried first, so a leading four-digit number is always read as a year.
    if (const auto m = yearFirst.match(s); m.hasMatch())
        return Valid(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    if (const auto m = numeric.match(s); m.hasMatch())
        return Valid(FullYear(m.captured(4)), m.captured(3).toInt(), m.captured(1).toInt());
    if (const auto m = dayFirst.match(s); m.hasMatch())
        return Named(m.captured(1), m.captured(2), m.captured(3), today);
    if (const auto m = monthFirst.match(s); m.hasMatch())
        return Named(m.captured(2), m.captured(1), m.captured(3), today);
    return std::nullopt;
}

QString NameLineDateText(const QDate &date)
{
    // Each part is zero-padded, so 3 Oct 1999 gives "03/10/1999".
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

} // namespace yw
