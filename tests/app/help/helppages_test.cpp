// The help pages as files: every topic a window opens has a page, every
// page is reachable from the contents, every link and symbol picture of a
// page resolves, and the search finds pages by their words.

#include "helptopics.h"
#include "pictures.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

using namespace yw;

namespace {

// Pages are read straight from the help folder of the source tree, built by joining the
// YEARWALL_SOURCE_DIR string literal with the folder's path, so the checks cover the pages as they
// are kept in the sources.
const QString HelpFolder = QStringLiteral(YEARWALL_SOURCE_DIR "/resources/help");

QString readPage(const QString &page)
{
    // A page that cannot be opened reads as an empty string, so each caller treats empty text as a
    // missing page.
    QFile file(HelpFolder + QLatin1Char('/') + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList attributeValues(const QString &html, const QString &attribute)
{
    // Matches only double-quoted values, e.g. href="print.html#top" gives print.html#top; the
    // capture stops at the next quote, so a value is never joined across attributes.
    const QRegularExpression re(QStringLiteral("%1=\"([^\"]*)\"").arg(attribute));
    QStringList values;
    for (auto it = re.globalMatch(html); it.hasNext();)
        values << it.next().captured(1);
    return values;
}

QStringList allPages()
{
    // Sorted by name, so the parameterised tests below are generated in a fixed order on every
    // run.
    return QDir(HelpFolder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QString pageTestName(const QString &page)
{
    // Test names may hold only letters, digits and underscores, so task-holidays.html becomes
    // task_holidays: chop(5) drops the five characters of ".html" and each hyphen becomes an
    // underscore.
    QString name = page;
    name.chop(5);
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

// The topic numbers every window and Help menu item opens.
class HelpTopicPage : public ::testing::TestWithParam<int> {};

TEST_P(HelpTopicPage, HasAPageOfItsOwnWithATitle)
{
    // Unknown topic numbers open the contents page, so any other topic mapping to the page of
    // topic 0 has no page table entry of its own.
    const QString page = HelpTopics::pageOf(GetParam());
    if (GetParam() != 0)
        EXPECT_NE(page, HelpTopics::pageOf(0)) << "topic " << GetParam() << " falls back to the contents";
    const QString html = readPage(page);
    // Asserted rather than expected, because the title check that follows needs the page's text.
    ASSERT_FALSE(html.isEmpty()) << page.toStdString() << " is missing";
    EXPECT_FALSE(HelpIndex::titleOf(html).isEmpty()) << page.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Topics, HelpTopicPage,
                         ::testing::Values(0, 15, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100, 110, 120, 130, 140, 150,
                                           160),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // Topic 0 is named Contents and every other topic Topic plus its
                             // number, e.g. Topic150, so a failing topic can be found in the test
                             // list.
                             return info.param == 0 ? std::string("Contents")
                                                    : "Topic" + std::to_string(info.param);
                         });

TEST(HelpTopics, UnknownTopicOpensTheContents)
{
    // Numbers above and below the known ones both fall back to the contents.
    EXPECT_EQ(HelpTopics::pageOf(999), QStringLiteral("index.html"));
    EXPECT_EQ(HelpTopics::pageOf(-1), QStringLiteral("index.html"));
}

TEST(HelpTopics, EveryTopicAndTaskPageExistsAndEveryPageIsListed)
{
    QSet<QString> listed;
    // Checks in both directions: each page named in the topic and task tables exists, then each
    // html file in the folder appears in one of the tables, and the set ignores pages named more
    // than once.
    for (const HelpTopic &t : HelpTopics::all() + HelpTopics::tasks()) {
        EXPECT_TRUE(QFileInfo::exists(HelpFolder + QLatin1Char('/') + t.page)) << t.page.toStdString();
        listed.insert(t.page);
    }
    for (const QString &page : allPages())
        EXPECT_TRUE(listed.contains(page)) << page.toStdString() << " is not in the table of pages";
}

// Checks of every page of the folder.
class HelpPage : public ::testing::TestWithParam<QString> {
protected:
    // Runs once before the first test of the suite, as the title and picture checks call into the
    // application.
    static void SetUpTestSuite() { test::App(); }
};

TEST_P(HelpPage, LinksResolveToPagesOfTheHelp)
{
    const QString html = readPage(GetParam());
    for (const QString &href : attributeValues(html, QStringLiteral("href"))) {
        // Links starting with http leave the help and are not checked against the folder.
        if (href.startsWith(QLatin1String("http")))
            continue;
        // The part before any '#' is the file, e.g. print.html#top gives print.html, since the
        // fragment names a place inside a page.
        const QString file = href.section(QLatin1Char('#'), 0, 0);
        EXPECT_TRUE(QFileInfo::exists(HelpFolder + QLatin1Char('/') + file))
            << GetParam().toStdString() << " links to " << href.toStdString();
    }
}

TEST_P(HelpPage, PicturesAreDrawingsOfTheProgram)
{
    const QString html = readPage(GetParam());
    for (const QString &src : attributeValues(html, QStringLiteral("src"))) {
        // Each image of a page must be a picture: source, so pages show drawings produced by the
        // program rather than image files; ASSERT stops at the first failure of a page.
        ASSERT_TRUE(src.startsWith(QLatin1String("picture:")))
            << GetParam().toStdString() << " shows an image file " << src.toStdString();
        // mid(8) drops the eight characters of "picture:", so picture:B looks up the key B.
        const std::optional<HelpPicture> picture = HelpPictureFor(src.mid(8));
        ASSERT_TRUE(picture.has_value()) << GetParam().toStdString() << ": " << src.toStdString();
        const QImage image = RenderPicture(picture->picture, picture->size);
        ASSERT_FALSE(image.isNull());
        // Scans row by row and stops at the first pixel with any opacity; an image that is
        // transparent everywhere fails as drawing nothing.
        bool painted = false;
        for (int y = 0; y < image.height() && !painted; ++y)
            for (int x = 0; x < image.width() && !painted; ++x)
                painted = qAlpha(image.pixel(x, y)) != 0;
        EXPECT_TRUE(painted) << src.toStdString() << " draws nothing";
    }
}

TEST_P(HelpPage, IsReachableFromTheContentsAndLinksBack)
{
    const QString page = GetParam();
    const QString html = readPage(page);
    EXPECT_FALSE(HelpIndex::titleOf(html).isEmpty());
    if (page == QLatin1String("index.html"))
        return;
    // The contents must link to the page by its exact file name, so a link with a fragment does
    // not count.
    EXPECT_TRUE(attributeValues(readPage(QStringLiteral("index.html")), QStringLiteral("href")).contains(page))
        << page.toStdString() << " is not on the contents page";
    // Each page apart from the contents must also link straight back to index.html.
    EXPECT_TRUE(attributeValues(html, QStringLiteral("href")).contains(QStringLiteral("index.html")));
}

std::vector<QString> PageList()
{
    const QStringList pages = allPages();
    // ValuesIn needs a standard container, so the sorted page list is copied into a vector.
    return {pages.begin(), pages.end()};
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpPage, ::testing::ValuesIn(PageList()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             return pageTestName(info.param).toStdString();
                         });

TEST(HelpPictures, KeysNameTheCellAndToolbarDrawings)
{
    // Single-character keys name cell drawings at 18 by 10; keys after "tool:" name toolbar
    // drawings at 20 by 20, and the tool name's case matters, as tool:Exit is found while
    // tool:exit is not.
    EXPECT_EQ(HelpPictureFor(QStringLiteral("B"))->picture.base, PictureId::HolidayApproved);
    EXPECT_EQ(HelpPictureFor(QStringLiteral("O"))->picture.base, PictureId::ProjectPresentation);
    EXPECT_EQ(HelpPictureFor(QStringLiteral("9"))->picture.base, PictureId::Label9);
    EXPECT_EQ(HelpPictureFor(QStringLiteral("z"))->picture.base, PictureId::MeetingZ);
    EXPECT_EQ(HelpPictureFor(QStringLiteral("="))->picture.base, PictureId::MeetingOther);
    EXPECT_EQ(HelpPictureFor(QStringLiteral("tool:Edit"))->picture.base, PictureId::ToolEdit);
    EXPECT_EQ(HelpPictureFor(QStringLiteral("tool:UnDo"))->picture.base, PictureId::ToolUndo);
    EXPECT_EQ(HelpPictureFor(QStringLiteral("tool:edit6"))->picture.base, PictureId::ToolMeetings);
    EXPECT_EQ(HelpPictureFor(QStringLiteral("B"))->size, QSize(18, 10));
    EXPECT_EQ(HelpPictureFor(QStringLiteral("tool:Exit"))->size, QSize(20, 20));
    // Rejected keys include an unknown single character, an empty key, "tool:" with nothing after
    // it, an edit number beyond the known ones, a wrong case and keys longer than one character.
    for (const char *bad : {"P", "#", "", "tool:", "tool:edit7", "tool:exit", "AB", "bank2"})
        EXPECT_FALSE(HelpPictureFor(QString::fromLatin1(bad)).has_value()) << bad;
}

class HelpSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::App(); }
    // Each test builds a fresh index from the folder, so no test sees another's searches.
    void SetUp() override { index.build(HelpFolder); }
    QStringList pages(const QString &query) const
    {
        // Keeps the order of the hits, so the first entry is the best-ranked page.
        QStringList found;
        for (const HelpIndex::Hit &hit : index.search(query))
            found << hit.page;
        return found;
    }
    HelpIndex index;
};

TEST_F(HelpSearch, FindsPagesHoldingEveryWordWithPagesAboutThemFirst)
{
    // Every html page of the folder is in the index.
    EXPECT_EQ(index.pageCount(), allPages().size());
    const QStringList quick = pages(QStringLiteral("QuickBackup"));
    ASSERT_FALSE(quick.isEmpty());
    EXPECT_TRUE(quick.contains(QStringLiteral("backup-restore.html")));
    EXPECT_FALSE(quick.contains(QStringLiteral("meetings.html")));
    // Both words on the page; a page titled with them first.
    const QStringList bank = pages(QStringLiteral("Bank HOLIDAY"));
    ASSERT_FALSE(bank.isEmpty());
    EXPECT_EQ(bank.first(), QStringLiteral("task-holidays.html"));
    // A word finds its longer forms.
    EXPECT_TRUE(pages(QStringLiteral("print")).contains(QStringLiteral("print.html")));
    // "meet" finds meetings.html, so a query word matches words it begins.
    EXPECT_TRUE(pages(QStringLiteral("meet")).contains(QStringLiteral("meetings.html")));
}

TEST_F(HelpSearch, NothingForEmptyOrUnknownWordsAndMarkupIsNotSearched)
{
    // An empty query, or one of only spaces and commas, has no words and finds nothing.
    EXPECT_TRUE(pages(QString()).isEmpty());
    EXPECT_TRUE(pages(QStringLiteral("  ,, ")).isEmpty());
    // One unknown word empties the result even beside a known one, as every word must be on a
    // page.
    EXPECT_TRUE(pages(QStringLiteral("holiday xyzzyplugh")).isEmpty());
    // Attribute names of the markup are not indexed, so "href" matches no page.
    EXPECT_TRUE(pages(QStringLiteral("href")).isEmpty());
}

TEST(HelpIndexWords, TitleAndWordsComeFromTheTextNotTheMarkup)
{
    test::App();
    const QString html = QStringLiteral("<html><head><title>t</title></head><body><h1>Don't <b>panic</b></h1>"
                                        "<p>Bank&nbsp;holidays &amp; <a href=\"x.html\">notes</a></p></body></html>");
    // The title comes from the h1 heading with its inner tags removed, not from the title element,
    // which here holds only "t".
    EXPECT_EQ(HelpIndex::titleOf(html), QStringLiteral("Don't panic"));
    const QStringList words = HelpIndex::wordsOf(html);
    // Words are lowercased with the apostrophe dropped, so "Don't" is stored as dont.
    EXPECT_TRUE(words.contains(QStringLiteral("dont")));
    EXPECT_TRUE(words.contains(QStringLiteral("holidays")));
    EXPECT_TRUE(words.contains(QStringLiteral("notes")));
    EXPECT_FALSE(words.contains(QStringLiteral("href")));
    // The entity between Bank and holidays separates the two words and is not itself a word, and
    // the link's attribute name is not indexed while its text is.
    EXPECT_FALSE(words.contains(QStringLiteral("nbsp")));
}
