// yearwall-holidays FIRSTYEAR YEARS: writes the England and Wales bank
// holidays of those years as an iCalendar file on standard output. The
// calendar shipped in resources/ is made with it.

#include "bankholidayrules.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const int first = argc == 3 ? std::atoi(argv[1]) : 0;
    const int years = argc == 3 ? std::atoi(argv[2]) : 0;
    if (first < 1900 || first > 9000 || years < 1 || years > 100) {
        std::fputs("Usage: yearwall-holidays FIRSTYEAR YEARS\n", stderr);
        return 1;
    }
    QString problem;
    const QByteArray text = yw::EnglandAndWalesCalendar(first, years, &problem);
    if (text.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
        return 2;
    }
    return std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) ? 0 : 3;
}
