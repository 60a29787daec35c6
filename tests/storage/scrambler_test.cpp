/*
 * Tests clsEncrypt and the start-date helpers built on it. Scramble is its own inverse, keeps
 * length and leaves foreign and control characters unchanged. Encrypt pads text with fresh random
 * printable filler to a set length around a set position, and Decrypt recovers it. Invalid
 * property values throw PropertyError 380 naming the property. ScrambleStartDate and
 * UnscrambleStartDate round-trip a date through a 23-character field and read plain or broken
 * fields without throwing.
 */
#include "scrambler.h"

#include <functional>
#include <gtest/gtest.h>

using namespace yw;

namespace {

bool isPrintableAscii(QChar c)
{
    // True for codes 0x20 through 0x7E inclusive.
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

} // namespace

TEST(Scrambler, IsItsOwnInverseAndLeavesForeignCharactersInPlace)
{
    const QString samples[] = {
        QStringLiteral("abc"), QStringLiteral("  19990104   x~"), QStringLiteral("\u00C0\u00E0 mixed \u20AC\u00FE\r\n"),
        QString(300, QLatin1Char('z')),
    };
    for (const QString &plain : samples) {
        const QString scrambled = clsEncrypt::Scramble(plain);
        EXPECT_EQ(clsEncrypt::Scramble(scrambled), plain);
        ASSERT_EQ(scrambled.size(), plain.size());
        for (qsizetype i = 0; i < plain.size(); ++i) {
            // The euro sign, 0xFE and any character below space must pass through unchanged.
            if (plain[i] == QChar(0x20AC) || plain[i] == QChar(0xFE) || plain[i] < QLatin1Char(' ')) {
                EXPECT_EQ(scrambled[i], plain[i]);
            }
        }
    }
    // A plain date must actually change when scrambled.
    EXPECT_NE(clsEncrypt::Scramble(QStringLiteral("19990104")), QStringLiteral("19990104"));
}

TEST(Scrambler, StaysInsideTheAlphabetWithoutTheSeparator)
{
    // 95 printable ASCII characters plus the 33 from 0xC0 to 0xE0 make 128. Each round doubles
    // this to 256, 512 and 1024, so far positions are checked too.
    QString everyCharacter;
    for (char16_t c = 0x20; c <= 0x7E; ++c)
        everyCharacter.append(QChar(c));
    for (char16_t c = 0xC0; c <= 0xE0; ++c)
        everyCharacter.append(QChar(c));
    for (int round = 0; round < 4; ++round) {
        for (QChar c : clsEncrypt::Scramble(everyCharacter))
            EXPECT_TRUE(isPrintableAscii(c) || (c.unicode() >= 0xC0 && c.unicode() <= 0xE0)) << int(c.unicode());
        everyCharacter += everyCharacter;
    }
}

TEST(Scrambler, PadsWithRandomPrintableFillerAroundTheText)
{
    // A fixed seed makes the filler repeatable.
    QRandomGenerator random(42);
    clsEncrypt encrypt(&random);
    encrypt.setLength(23);
    // Position 11 counts from 1, so the eight-character text occupies mid(10, 8) of the 23.
    encrypt.setPosition(11);
    encrypt.setText(QStringLiteral("19990104"));
    encrypt.Encrypt();
    // EncryptedText comes back scrambled; scrambling it again shows the plain padded layout.
    const QString padded = clsEncrypt::Scramble(encrypt.EncryptedText());
    ASSERT_EQ(padded.size(), 23);
    EXPECT_EQ(padded.mid(10, 8), QStringLiteral("19990104"));
    for (QChar c : padded)
        EXPECT_TRUE(isPrintableAscii(c));

    const QString first = encrypt.EncryptedText();
    encrypt.Encrypt();
    // Each Encrypt draws new filler, so the result differs even for the same text.
    EXPECT_NE(encrypt.EncryptedText(), first) << "fresh filler on each call";

    // Decrypt is given the date's length of 8, with the position still 11, and recovers the date.
    encrypt.setLength(8);
    encrypt.Decrypt();
    EXPECT_EQ(encrypt.Text(), QStringLiteral("19990104"));
}

TEST(Scrambler, InvalidPropertyValuesRaise380WithTheirSource)
{
    clsEncrypt encrypt;
    struct Case { std::function<void()> set; const char *source; };
    // Both text setters report "clsEncrypt.Text"; zero and negative lengths and position 0 are
    // rejected.
    const Case cases[] = {
        {[&] { encrypt.setText(QString()); }, "clsEncrypt.Text"},
        {[&] { encrypt.setEncryptedText(QString()); }, "clsEncrypt.Text"},
        {[&] { encrypt.setLength(0); }, "clsEncrypt.Length"},
        {[&] { encrypt.setLength(-4); }, "clsEncrypt.Length"},
        {[&] { encrypt.setPosition(0); }, "clsEncrypt.Position"},
    };
    for (const Case &c : cases) {
        try {
            c.set();
            // Reached only when the setter did not throw.
            ADD_FAILURE() << c.source << " accepted an invalid value";
        } catch (const PropertyError &e) {
            EXPECT_EQ(e.number, 380);
            EXPECT_EQ(e.source, QLatin1String(c.source));
        }
    }
}

TEST(StartDate, ScramblesToTwentyThreeCharactersAndBack)
{
    QRandomGenerator random(3);
    const QString field = ScrambleStartDate(QStringLiteral("20240603"), &random);
    EXPECT_EQ(field.size(), 23);
    EXPECT_FALSE(field.contains(QStringLiteral("20240603")));
    EXPECT_EQ(UnscrambleStartDate(field), QStringLiteral("20240603"));
    // The generator has moved on, so a second field for the same date differs.
    EXPECT_NE(ScrambleStartDate(QStringLiteral("20240603"), &random), field);
}

TEST(StartDate, PlainDatesAndBrokenFieldsAreReadWithoutFailing)
{
    EXPECT_EQ(UnscrambleStartDate(QStringLiteral("19990104")), QStringLiteral("19990104"));
    EXPECT_EQ(UnscrambleStartDate(QString()), QString());
    // Fewer than 11 characters leave nothing at the position, so the result is empty.
    EXPECT_EQ(UnscrambleStartDate(QStringLiteral("short")), QString()) << "nothing at position 11";
    // From position 11 to the end of 14 characters leaves 14 - 10 = 4.
    EXPECT_EQ(UnscrambleStartDate(QString(14, QLatin1Char('x'))).size(), 4);
}
