/*
 * Scrambles text by XOR-ing each character's place in a fixed 128-character alphabet with a 15-bit
 * linear congruential stream that starts at zero on every call, so Scramble undoes itself and
 * serves both Encrypt and Decrypt. clsEncrypt pads the text with random printable filler to sit at
 * Position in a field of Length characters, then takes it back out by position after unscrambling.
 */
#include "scrambler.h"

#include <QDateTime>

namespace yw {

namespace {

// The generator and alphabet: files written with other values cannot be
// read back, so these are fixed for good.
constexpr unsigned GeneratorMultiplier = 4229;   // ≡ 1 (mod 4): full period mod 2^15
constexpr unsigned GeneratorIncrement = 7919;    // odd
constexpr unsigned GeneratorMask = 0x7FFF;       // modulo 2^15
constexpr int AlphabetSize = 128;
constexpr char16_t FirstPrintable = 0x20;        // the 95 printable ASCII characters
constexpr char16_t LastPrintable = 0x7E;
// The 33 upper-half characters: À (C0) to à (E0), letters that no editor
// trims or folds, and never the field separator FE.
constexpr char16_t FirstUpper = 0xC0;
constexpr int PrintableCount = LastPrintable - FirstPrintable + 1;
static_assert(PrintableCount + 33 == AlphabetSize);

// Other characters get -1; Scramble leaves them as they are and does not advance the stream for
// them, which keeps both passes in step.
int alphabetIndex(char16_t c)
{
    if (c >= FirstPrintable && c <= LastPrintable)
        return c - FirstPrintable;
    if (c >= FirstUpper && c < FirstUpper + 33)
        return PrintableCount + (c - FirstUpper);
    return -1;
}

char16_t alphabetChar(int index)
{
    return index < PrintableCount ? char16_t(FirstPrintable + index)
                                  : char16_t(FirstUpper + index - PrintableCount);
}

constexpr int StartDateLength = 23;
constexpr int StartDatePosition = 11;
constexpr int PlainDateLength = 8;

} // namespace

clsEncrypt::clsEncrypt(QRandomGenerator *random)
    : m_ownRandom(quint32(QDateTime::currentMSecsSinceEpoch())), m_random(random ? random : &m_ownRandom)
{
}

void clsEncrypt::setText(const QString &text)
{
    if (text.isEmpty())
        throw PropertyError(380, QStringLiteral("clsEncrypt.Text"));
    m_text = text;
}

void clsEncrypt::setEncryptedText(const QString &text)
{
    // The source names Text for this property too: it is the text the caller sees.
    if (text.isEmpty())
        throw PropertyError(380, QStringLiteral("clsEncrypt.Text"));
    m_encryptedText = text;
}

void clsEncrypt::setLength(int length)
{
    if (length <= 0)
        throw PropertyError(380, QStringLiteral("clsEncrypt.Length"));
    m_length = length;
}

void clsEncrypt::setPosition(int position)
{
    if (position <= 0)
        throw PropertyError(380, QStringLiteral("clsEncrypt.Position"));
    m_position = position;
}

QString clsEncrypt::filler(int count)
{
    QString out;
    // Filler comes only from the printable part, so every filler character is scrambled too.
    for (int i = 0; i < count; ++i)
        out.append(QChar(char16_t(FirstPrintable + m_random->bounded(PrintableCount))));
    return out;
}

void clsEncrypt::Encrypt()
{
    const int before = qMax(0, m_position - 1);
    // Example: Length 23, Position 11 and an eight-character date give 10 filler characters before
    // and 23 - 11 - 8 + 1 = 5 after, 23 in all.
    const int after = qMax(0, m_length - m_position - int(m_text.size()) + 1);
    m_encryptedText = Scramble(filler(before) + m_text + filler(after));
}

void clsEncrypt::Decrypt()
{
    m_text = Scramble(m_encryptedText).mid(m_position - 1, m_length);
}

QString clsEncrypt::Scramble(const QString &text)
{
    QString out = text;
    unsigned state = 0;
    for (QChar &c : out) {
        const int index = alphabetIndex(c.unicode());
        if (index < 0)
            continue;
        state = (GeneratorMultiplier * state + GeneratorIncrement) & GeneratorMask;
        // Example: the first step gives state 7919, whose low seven bits are 111; 'A' (index 33)
        // becomes index 33 XOR 111 = 78, which is 'n'. The result always stays within 0..127,
        // inside the alphabet.
        c = QChar(alphabetChar(index ^ int(state & 0x7F)));
    }
    return out;
}

QString ScrambleStartDate(const QString &yyyymmdd, QRandomGenerator *random)
{
    if (yyyymmdd.isEmpty())
        return {};
    clsEncrypt encrypt(random);
    encrypt.setLength(StartDateLength);
    encrypt.setPosition(StartDatePosition);
    encrypt.setText(yyyymmdd);
    encrypt.Encrypt();
    return encrypt.EncryptedText();
}

QString UnscrambleStartDate(const QString &field)
{
    // An eight-character field is taken as a date stored unscrambled and is returned unchanged.
    if (field.size() == PlainDateLength)
        return field;
    if (field.isEmpty())
        return {};
    clsEncrypt encrypt;
    encrypt.setLength(PlainDateLength);
    encrypt.setPosition(StartDatePosition);
    encrypt.setEncryptedText(field);
    encrypt.Decrypt();
    return encrypt.Text();
}

} // namespace yw
