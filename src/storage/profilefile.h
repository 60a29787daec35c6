#pragma once
// Initialisation-file access with profile-string semantics: [section] lines
// and key=value lines, ";" comments. Section and key names match without
// regard to case, values are trimmed and at most MaxValueLength characters of
// a value are seen. The file is UTF-8 (file names of this platform), CR LF
// line ends. Nothing is cached: every call reads the file again.

#include <QList>
#include <QString>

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
    // missing. False when the file could not be written.
    bool writeString(const QString &section, const QString &key, const QString &value) const;

    // Several keys of one section in one rewrite of the file.
    using KeyValues = QList<std::pair<QString, QString>>;
    bool writeStrings(const QString &section, const KeyValues &keyValues) const;

    // Replaces the whole file with text, the same way.
    bool writeWhole(const QByteArray &content) const;

private:
    QString m_path;
};

} // namespace yw
