#pragma once
// The start-date scrambler: a keyless, self-inverse character scrambler over
// a 128-character alphabet, with random filler around the plain text.

#include <QRandomGenerator>
#include <QString>
#include <stdexcept>

namespace yw {

// A property set to an invalid value: number 380, source "clsEncrypt.<Property>".
struct PropertyError : std::runtime_error {
    PropertyError(int number, const QString &source)
        : std::runtime_error("Invalid property value"), number(number), source(source) {}
    int number;
    QString source;
};

class clsEncrypt {
public:
    // Filler comes from random when given, else from a generator seeded from the clock.
    explicit clsEncrypt(QRandomGenerator *random = nullptr);

    QString Text() const { return m_text; }
    void setText(const QString &text);               // throws PropertyError 380
    QString EncryptedText() const { return m_encryptedText; }
    void setEncryptedText(const QString &text);      // throws PropertyError 380
    int Length() const { return m_length; }
    void setLength(int length);                      // throws PropertyError 380
    int Position() const { return m_position; }
    void setPosition(int position);                  // throws PropertyError 380

    // EncryptedText := Scramble(Text padded to Length with Text at Position).
    void Encrypt();
    // Text := the Length characters at Position of Scramble(EncryptedText).
    void Decrypt();

    // Applying it twice gives the text back; characters outside the alphabet pass unchanged.
    static QString Scramble(const QString &text);

private:
    QString filler(int count);

    QRandomGenerator m_ownRandom;
    QRandomGenerator *m_random;
    QString m_text;
    QString m_encryptedText;
    int m_length = 0;
    int m_position = 0;
};

// 23 characters: the date at positions 11-18 among fresh filler, scrambled.
QString ScrambleStartDate(const QString &yyyymmdd, QRandomGenerator *random = nullptr);
// yyyymmdd; a plain 8-character field is returned as it is. An empty field
// gives an empty text (no exception), which the integrity check refuses.
QString UnscrambleStartDate(const QString &field);

} // namespace yw
