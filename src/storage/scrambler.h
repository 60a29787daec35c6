#pragma once
// The start-date scrambler: a keyless, self-inverse character scrambler over
// a 128-character alphabet, with random filler around the plain text.

#include <QRandomGenerator>
#include <QString>
#include <stdexcept>

namespace yw {

struct PropertyError : std::runtime_error {
    PropertyError(int number, const QString &source)
        : std::runtime_error("Invalid property value"), number(number), source(source) {}
    int number;
    QString source;
};

class clsEncrypt {
public:
    explicit clsEncrypt(QRandomGenerator *random = nullptr);

    QString Text() const { return m_text; }
    void setText(const QString &text);               // throws PropertyError 380
    QString EncryptedText() const { return m_encryptedText; }
    void setEncryptedText(const QString &text);      // throws PropertyError 380
    int Length() const { return m_length; }
    void setLength(int length);                      // throws PropertyError 380
    int Position() const { return m_position; }
    void setPosition(int position);                  // throws PropertyError 380

    void Encrypt();
    void Decrypt();

    static QString Scramble(const QString &text);

private:
    QRandomGenerator m_ownRandom;
    QRandomGenerator *m_random;
    QString m_text;
    QString m_encryptedText;
    int m_length = 0;
    int m_position = 0;
};

QString ScrambleStartDate(const QString &yyyymmdd, QRandomGenerator *random = nullptr);
QString UnscrambleStartDate(const QString &field);

} // namespace yw
