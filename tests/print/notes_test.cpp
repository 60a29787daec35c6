// The notes printout with long notes: whole notes over several pages, every
// character printed, and Cancel within one page.

#include "printfixture.h"

#include <QRegularExpression>

using namespace yw;

namespace {

// At 10 points a line is 200 units: a page holds (32000 - 700 - 100) / 200 =
// 156 lines, 153 of them text lines under a note's three.
class LongNotes : public PrintFixture {
protected:
    LongNotes() { addLines(2, QStringLiteral("Sales"), '1'); }

    // "line 1" to "line n", one a line.
    static QString numberedLines(int n)
    {
        QStringList lines;
        for (int i = 1; i <= n; ++i)
            lines.append(QStringLiteral("line %1").arg(i));
        return lines.join(QStringLiteral("\r\n"));
    }

    // The texts drawn at the note indent, page by page.
    QList<QStringList> noteTexts(int pages) const
    {
        QList<QStringList> out;
        for (int p = 1; p <= pages; ++p) {
            QStringList texts;
            for (const DrawCall &call : target.of(DrawCall::Text, p))
                if (call.rect.x() == 1000)
                    texts.append(call.text);
            out.append(texts);
        }
        return out;
    }
};

TEST_F(LongNotes, ANoteTallerThanAPageRunsOnWithItsHeadingContinued)
{
    planner.notes.append({0, 0, QStringLiteral("short")});
    planner.notes.append({2, 1, numberedLines(400)});
    clsPrint print = makePrint();
    ASSERT_EQ(print.PrintAllNotes(target, messenger, progress), clsPrint::Result::Printed);
    // The short note leaves too little of page 1, so the long one starts on
    // page 2 and takes 153 + 153 + 94 lines.
    ASSERT_EQ(print.PrintTotalPages(), 4);
    const QList<QStringList> pages = noteTexts(4);
    EXPECT_EQ(pages.at(0), QStringList{QStringLiteral("short")});
    EXPECT_EQ(pages.at(1).first(), QStringLiteral("line 1"));
    EXPECT_EQ(pages.at(1).size(), 153);
    EXPECT_EQ(pages.at(2).first(), QStringLiteral("line 154"));
    EXPECT_EQ(pages.at(3).last(), QStringLiteral("line 400"));
    EXPECT_EQ(pages.at(1).size() + pages.at(2).size() + pages.at(3).size(), 400);
    const QString heading = QStringLiteral("Note on P2, Sales, for Tuesday am, 2 Jan 2024");
    EXPECT_TRUE(target.texts(2).contains(heading + QLatin1Char('.')));
    for (int p : {3, 4}) {
        EXPECT_TRUE(target.texts(p).contains(heading + QStringLiteral(" \u2026 continued"))) << p;
        EXPECT_TRUE(target.texts(p).contains(QStringLiteral("Page  %1 of  4").arg(p))) << p;
    }
    EXPECT_TRUE(target.texts(4).contains(QStringLiteral("End of notes")));
}

TEST_F(LongNotes, ATallNoteOnAFreshPageStartsThere)
{
    planner.notes.append({0, 0, numberedLines(200)});
    clsPrint print = makePrint();
    ASSERT_EQ(print.PrintAllNotes(target, messenger, progress), clsPrint::Result::Printed);
    ASSERT_EQ(print.PrintTotalPages(), 2);
    EXPECT_EQ(noteTexts(2).at(0).size(), 153);
    EXPECT_EQ(noteTexts(2).at(1).last(), QStringLiteral("line 200"));
}

TEST_F(LongNotes, EveryCharacterOfALongParagraphIsPrintedOnce)
{
    // 12 500 characters of words, no typed line break: about 100 lines.
    QString text;
    for (int i = 0; text.size() < 12500; ++i)
        text += QStringLiteral("word%1 ").arg(i % 97) + QString(QLatin1Char('x')).repeated(i % 11) + QLatin1Char(' ');
    planner.notes.append({1, 3, text});
    clsPrint print = makePrint();
    ASSERT_EQ(print.PrintAllNotes(target, messenger, progress), clsPrint::Result::Printed);
    QString printed;
    for (const QStringList &page : noteTexts(print.PrintTotalPages()))
        for (const QString &line : page) {
            EXPECT_LE(line.trimmed().size() * 100, 30900) << line.toStdString();
            printed += line;
        }
    EXPECT_EQ(printed, text);
}

TEST_F(LongNotes, CancelDuringPageTwoFinishesItAndAbortsTheJob)
{
    for (int i = 0; i < 10; ++i)
        planner.notes.append({i % 4, i, numberedLines(100)});
    clsPrint print = makePrint();
    progress.cancelAfterPage = 2;
    EXPECT_EQ(print.PrintAllNotes(target, messenger, progress), clsPrint::Result::Cancelled);
    EXPECT_GT(print.PrintTotalPages(), 5);
    // Pages are reported as they are made: two, then the run stops.
    EXPECT_EQ(progress.percents.size(), 2);
    EXPECT_TRUE(target.texts(2).contains(QStringLiteral("Page  2 of  %1").arg(print.PrintTotalPages())));
    EXPECT_TRUE(target.texts(3).isEmpty());
    EXPECT_EQ(target.count(DrawCall::KillDoc), 1);
    EXPECT_EQ(target.count(DrawCall::EndDoc), 0);
}

TEST(WrapTest, AWordWiderThanTheLineIsSplitAndTheWrapEnds)
{
    RecordingTarget target;
    target.setFont({QStringLiteral("Arial"), 10, false, false});
    const QString word = QString(QLatin1Char('w')).repeated(100000);
    const QStringList lines = clsPrint::WrapText(QStringLiteral("a ") + word, 1000, target);
    ASSERT_EQ(lines.size(), 1 + 100000 / 10);
    EXPECT_EQ(lines.first(), QStringLiteral("a "));
    EXPECT_EQ(lines.join(QString()), QStringLiteral("a ") + word);
}

} // namespace
