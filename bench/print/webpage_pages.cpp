// Writes the pages the browser check lays out: the 500-line, 26-week chart
// with nothing marked and with a fifth of the half-days marked, and the page
// of the same chart with every half-day marked.
//     webpage_pages DIRECTORY   -> empty.html, busy.html, full.html

#include "benchapp.h"
#include "outputfile.h"
#include "wallchart.h"
#include "webpage.h"

#include <QDir>
#include <cstdio>

using namespace yw;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: webpage_pages DIRECTORY\n");
        return 2;
    }
    EnsureBenchApp();
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    WebPageOptions options;
    options.weeks = 26;
    for (const auto &[name, filled] : {std::pair{"empty.html", 0}, std::pair{"busy.html", 20}, std::pair{"full.html", 100}}) {
        const BenchWallChart chart(filled);
        const QString path = dir.filePath(QLatin1String(name));
        QString reason;
        if (!WriteOutputFile(path, WebPage(chart.planner, chart.calendar, options, QDateTime(QDate(2024, 1, 3), QTime(9, 0))), {},
                             &reason)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(reason));
            return 1;
        }
    }
    return 0;
}
