#pragma once
// Initialisation-file access with profile-string semantics: [section] lines
// and key=value lines, ";" comments. Section and key names match without
// regard to case, values are trimmed and at most MaxValueLength characters of
// a value are seen. CR LF line ends.
//
// Text: a file that is valid UTF-8 (file names of this platform) is read as
// UTF-8; any other is read as Windows-1252, as other programs write it (a
// recent-file list separated by the single byte FE). A write keeps the file
// in Windows-1252 while every line fits that code page, else the whole file
// becomes UTF-8.
//
// Reading: the file is read once and its lines kept while it stays the same
// file, so an object that serves many reads costs one read. Whether it is the
// same file is asked of its identity, size and time at every read, and a file
// changed so recently that its time cannot tell a later change is read again.

#include "fileaccess.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace yw {

class ProfileFile {
public:
    static constexpr int MaxValueLength = 143;
    // Files beyond this size are not settings files: read as empty, never rewritten.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    explicit ProfileFile(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }

    // The value of the key, or defaultValue when the file, section or key is missing.
    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;

    // Replaces the first matching key line (or adds it at the end of its
    // section, or adds the section at the end of the file); every other line
    // stays as it was. Line breaks inside the value become spaces. The new
    // file is written beside the old one, flushed to disk and renamed into
    // place, so a crash never leaves half a file. The folder is created when
    // missing. False when the file could not be written. A write always
    // starts from the file as it is now, never from lines kept for reading.
    bool writeString(const QString &section, const QString &key, const QString &value) const;

    // Several keys of one section in one rewrite of the file.
    using KeyValues = QList<std::pair<QString, QString>>;
    bool writeStrings(const QString &section, const KeyValues &keyValues) const;

    // Replaces the whole file with text, the same way.
    bool writeWhole(const QByteArray &content) const;

private:
    // The file's text as read: its lines without line ends, and whether it
    // was read as Windows-1252. False when it cannot be read (a missing file
    // reads as no lines).
    struct Text {
        QStringList lines;
        bool windows1252 = false;
    };
    static bool ReadText(const QString &path, Text &text);

    // The kept text, read again when the file changed.
    const Text *current() const;

    QString m_path;
    mutable bool m_kept = false;
    mutable bool m_readable = false;
    mutable Text m_text;
    mutable FileStamp m_stamp;
    mutable qint64 m_readAtNs = 0;
};

} // namespace yw
