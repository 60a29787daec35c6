// The published page in a real browser: headless Chromium lays it out, a
// small hook added to a copy of the page scrolls it and reports where things
// landed, and a screenshot shows what a reader sees there.

#include "pictures.h"
#include "printfixture.h"
#include "qtapp.h"
#include "webpage.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

using namespace yw;

namespace {

const QString Browser = QStringLiteral("/usr/bin/chromium");

// Reports the boxes of a few elements in the document's title, after
// scrolling the page down and to the right.
const QByteArray ScrollHook = R"(<script>
scrollTo(200, 400);
function rect(e){const r=e.getBoundingClientRect();return [r.left,r.top,r.width,r.height].map(Math.round);}
function box(s){return rect(document.querySelector(s));}
document.title=JSON.stringify({scroll:[scrollX,scrollY],name:box('#n30'),week:rect(document.getElementById('w2024-01-22').parentElement),
holiday:box('i[title^="Person30, Monday am, 22 Jan 2024"]'),bank:box('i[title^="Person31, Wednesday am, 17 Jan 2024"]'),
chart:box('.chart'),scripts:document.scripts.length});
</script>)";

// Reports, once the page has followed its link, where the linked week's
// heading and the first name landed and how far the page can scroll.
QByteArray LinkHook(const QString &week)
{
    return R"(<script>
addEventListener('load',()=>setTimeout(()=>{
function rect(e){const r=e.getBoundingClientRect();return [r.left,r.top,r.width,r.height].map(Math.round);}
const d=document.documentElement;
document.title=JSON.stringify({week:rect(document.getElementById(')" + week.toUtf8() + R"(').parentElement),
name:rect(document.getElementById('n1')),scroll:[scrollX,d.scrollWidth-d.clientWidth],view:[d.clientWidth,d.clientHeight]});
},200));
</script>)";
}

class WebPageInBrowser : public WithTestApp, public PrintFixture {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        if (!QFileInfo(Browser).isExecutable())
            GTEST_SKIP() << "Chromium is not installed";
        ASSERT_TRUE(dir.isValid());
        planner.weekCount = 20;
        planner.showInits = false;
        rebuildCalendar();
        addLines(60, QStringLiteral("Sales"), '1');
        planner.nameLines[0] = NameLine::make(QStringLiteral("Sales"), QStringLiteral("<script>alert(1)</script>"),
                                              QStringLiteral("X"), QStringLiteral("1"));
        for (int c = 15; c < 20; ++c)   // Person30 on holiday the week of 22 Jan
            planner.gridDataRows[2 * 29][c] = planner.gridDataRows[2 * 29 + 1][c] = 'B';
        for (QByteArray &row : planner.gridDataRows)   // 17 Jan a bank holiday
            row[12] = CellCode::BankHoliday;
        planner.notes = {{2 * 29, 15, QStringLiteral("Skiing & back on the 29th")}};
    }

    // The layout the page reports in its title, opened at the fragment.
    QJsonObject layoutAt(const QString &path, const QString &fragment)
    {
        QUrl url = QUrl::fromLocalFile(path);
        url.setFragment(fragment);
        const QString dom = QString::fromUtf8(browse(url.toString(), {QStringLiteral("--dump-dom")}));
        const QRegularExpressionMatch title = QRegularExpression(QStringLiteral("<title>(.*)</title>")).match(dom);
        QString json = title.captured(1);
        json.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        return QJsonDocument::fromJson(json.toUtf8()).object();
    }

    // The browser's run on the page; its standard output.
    QByteArray browse(const QString &page, const QStringList &mode)
    {
        QProcess process;
        QStringList args = {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                            QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                            QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                            QStringLiteral("--disable-sync"), QStringLiteral("--hide-scrollbars"),
                            QStringLiteral("--force-device-scale-factor=1"),
                            QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("profile")),
                            QStringLiteral("--window-size=1000,1300"), QStringLiteral("--run-all-compositor-stages-before-draw"),
                            QStringLiteral("--virtual-time-budget=3000")};
        args += mode;
        args << (page.startsWith(QLatin1String("file:")) ? page : QUrl::fromLocalFile(page).toString());
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(Browser, args);
        EXPECT_TRUE(process.waitForFinished(60000)) << "the browser did not finish";
        return process.readAllStandardOutput();
    }

    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // The colour most of a picture's pixels have.
    static QRgb mainColour(Picture picture)
    {
        const QImage image = RenderPicture(picture, QSize(18, 10)).convertToFormat(QImage::Format_ARGB32);
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    ++counts[image.pixel(x, y)];
        QRgb best = 0;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it.value() > counts.value(best))
                best = it.key();
        return best;
    }

    // The share of the box's pixels within a small distance of the colour.
    static double share(const QImage &image, const QRect &box, QRgb colour)
    {
        int near = 0, all = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                ++all;
                if (qAbs(qRed(p) - qRed(colour)) + qAbs(qGreen(p) - qGreen(colour)) + qAbs(qBlue(p) - qBlue(colour)) < 40)
                    ++near;
            }
        return all ? double(near) / all : 0;
    }

    static QRect rectOf(const QJsonObject &layout, const char *key)
    {
        const QVariantList v = layout.value(QLatin1String(key)).toArray().toVariantList();
        return v.size() == 4 ? QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()) : QRect();
    }
};

TEST_F(WebPageInBrowser, ScrolledPageKeepsNamesAndDatesInViewAndShowsThePictures)
{
    WebPageOptions options;
    options.weeks = 20;
    QByteArray page = WebPage(planner, calendar, options, QDateTime(QDate(2024, 1, 3), QTime(9, 0)));
    page.replace("</body>", ScrollHook + "</body>");
    const QString path = write(QStringLiteral("chart.html"), page);

    const QString dom = QString::fromUtf8(browse(path, {QStringLiteral("--dump-dom")}));
    const QRegularExpressionMatch title = QRegularExpression(QStringLiteral("<title>(.*)</title>")).match(dom);
    ASSERT_TRUE(title.hasMatch()) << dom.left(500).toStdString();
    QString json = title.captured(1);
    json.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    const QJsonObject layout = QJsonDocument::fromJson(json.toUtf8()).object();
    ASSERT_FALSE(layout.isEmpty()) << json.toStdString();

    // The name typed as a script is text: the hook is the page's only script.
    EXPECT_EQ(layout.value(QStringLiteral("scripts")).toInt(), 1);
    EXPECT_TRUE(dom.contains(QStringLiteral(">&lt;script&gt;alert(1)&lt;/script&gt;</b>")));
    // The tooltip of the holiday's first half-day, note included.
    EXPECT_TRUE(dom.contains(QStringLiteral("title=\"Person30, Monday am, 22 Jan 2024: Holiday approved "
                                            "(Note : Skiing &amp; back on the 29th)\"")));

    const QRect name = rectOf(layout, "name"), week = rectOf(layout, "week"), holiday = rectOf(layout, "holiday"),
                bank = rectOf(layout, "bank");
    // The lines out of view are laid out only when scrolled to, at the height
    // they will have: the chart is its border, the two heading rows and 60
    // lines of two half-days high.
    EXPECT_EQ(rectOf(layout, "chart").height(), 1 + 19 + 15 + 60 * 2 * 13);
    EXPECT_EQ(layout.value(QStringLiteral("scroll")).toArray().at(0).toInt(), 200);
    EXPECT_EQ(name.left(), 0) << "the names column stays at the left edge";
    EXPECT_EQ(week.top(), 0) << "the week headings stay at the top";

    const QString shot = dir.filePath(QStringLiteral("chart.png"));
    browse(path, {QStringLiteral("--screenshot=") + shot});
    // Headless screenshots paint the document from its origin, with sticky
    // parts where the scrolled view has them: the view is the shot's part
    // from the scroll position on.
    const QImage whole(shot);
    ASSERT_FALSE(whole.isNull());
    const QImage image = whole.copy(200, 400, 800, 900);
    // The names column covers the cells scrolled under it: yellow as on
    // screen, with the name's dark letters.
    const QRect nameBox = name.adjusted(1, 1, -2, -2);
    EXPECT_GT(share(image, nameBox, qRgb(0xFF, 0xFF, 0x80)), 0.7);
    EXPECT_GT(share(image, nameBox, qRgb(0, 0, 0)) + share(image, nameBox, qRgb(40, 40, 40)), 0.0);
    EXPECT_GT(share(image, week.adjusted(1, 1, -2, -2), qRgb(0xFF, 0xFF, 0x80)), 0.5) << "yellow week heading";
    // The cells show their pictures as the grid draws them.
    const QRect pictureBox(holiday.left() + 1, holiday.top() + 1, 18, 10);
    const QRgb holidayColour = mainColour(Picture{PictureId::HolidayApproved});
    EXPECT_GT(share(image, pictureBox, holidayColour), 0.15);   // the note mark covers a corner
    EXPECT_LT(share(image, pictureBox.translated(-holiday.width(), 0), holidayColour), 0.05) << "the empty day before";
    const QRect bankBox(bank.left() + 1, bank.top() + 1, 18, 10);
    EXPECT_GT(share(image, bankBox, mainColour(Picture{PictureId::BankHoliday})), 0.3);
    // The empty half-days: the next line's Monday morning in the shaded week
    // of the holiday, the Friday before it unshaded, with the grid's lines:
    // light between days and half-days, dark between weeks and lines.
    const QRgb light = qRgb(0xC0, 0xC0, 0xC0), dark = qRgb(0x80, 0x80, 0x80);
    const QRect below = holiday.translated(0, 2 * 13);
    struct Area {
        const char *what;
        QRect box;
        QRgb colour;
    };
    for (const Area &area : {Area{"shaded week", QRect(below.left() + 2, below.top() + 2, 16, 8), qRgb(0xC0, 0xFF, 0xFF)},
                             Area{"unshaded week", QRect(below.left() - 19, below.top() + 2, 16, 8), qRgb(0xFF, 0xFF, 0xFF)},
                             Area{"line between weeks", QRect(below.left() - 1, below.top() + 1, 1, 10), dark},
                             Area{"line between days", QRect(below.left() + 20, below.top() + 1, 1, 10), light},
                             Area{"line between half-days", QRect(below.left() + 2, below.top() + 12, 16, 1), light},
                             Area{"line between lines", QRect(below.left() + 2, below.top() + 25, 16, 1), dark}})
        EXPECT_GT(share(image, area.box, area.colour), 0.9) << area.what;
}

// A link to a week shows that week beside the names column; a link to one of
// the last weeks scrolls as far as the chart goes, with that week in view.
TEST_F(WebPageInBrowser, AWeekLinkShowsThatWeekBesideTheNames)
{
    WebPageOptions options;
    options.weeks = 20;
    const QByteArray page = WebPage(planner, calendar, options, QDateTime(QDate(2024, 1, 3), QTime(9, 0)));
    for (const char *week : {"w2024-01-22", "w2024-05-06"}) {
        const QString anchor = QString::fromLatin1(week);
        QByteArray linked = page;
        linked.replace("</body>", LinkHook(anchor) + "</body>");
        const QString path = write(anchor + QStringLiteral(".html"), linked);
        const QJsonObject layout = layoutAt(path, anchor);
        ASSERT_FALSE(layout.isEmpty()) << week;
        const QRect heading = rectOf(layout, "week"), name = rectOf(layout, "name");
        const QJsonArray scroll = layout.value(QStringLiteral("scroll")).toArray();
        const QJsonArray view = layout.value(QStringLiteral("view")).toArray();
        EXPECT_EQ(name.left(), 0) << week;
        EXPECT_GE(heading.top(), 0) << week;
        EXPECT_LT(heading.bottom(), view.at(1).toInt()) << week;
        if (anchor == QLatin1String("w2024-01-22")) {
            EXPECT_NEAR(heading.left(), name.right() + 1, 1) << "beside the names column";
        } else {   // the last weeks: scrolled to the end, the week in view right of the names
            EXPECT_EQ(scroll.at(0).toInt(), scroll.at(1).toInt());
            EXPECT_GE(heading.left(), name.right());
            EXPECT_LE(heading.right(), view.at(0).toInt());
        }
    }
}

} // namespace
