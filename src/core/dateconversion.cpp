#include "dateconversion.h"

#include <QRegularExpression>

namespace yw {

namespace {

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
    if (lower.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        const QString full = QString::fromLatin1(names[m]);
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

} // namespace

std::optional<QDate> ConvertToDate(const QString &text)
{
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
    static const QRegularExpression numeric(QStringLiteral(R"(^(\d{1,2}) *([/.-]) *(\d{1,2}) *\2 *(\d{4}|\d{2})$)"));
    static const QRegularExpression named(
        QStringLiteral(R"(^(\d{1,2})(?: +|-| *- *)([A-Za-z]+)\.?,?(?: +|-| *- *)(\d{4}|\d{2})$)"));
    const QString s = text.trimmed();
    if (const auto m = iso.match(s); m.hasMatch())
        return Valid(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = numeric.match(s); m.hasMatch())
        return Valid(FullYear(m.captured(4)), m.captured(3).toInt(), m.captured(1).toInt());
    if (const auto m = named.match(s); m.hasMatch()) {
        const int month = MonthOfName(m.captured(2));
        if (month == 0)
            return std::nullopt;
        return Valid(FullYear(m.captured(3)), month, m.captured(1).toInt());
    }
    return std::nullopt;
}

QString NameLineDateText(const QDate &date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

} // namespace yw
