#pragma once
// Texts that keep to their boxes on a printed page, and the notes' word wrap.

#include "printtarget.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>

namespace yw {

// A text made to fit a box on the target: drawn at the target's font when it
// fits, else at a smaller size down to three fifths of it, else cut with an
// ellipsis at that size (or empty when not even the ellipsis fits). A height
// of 0 leaves the height free. The
// target keeps the fitted size while this object lives, so the caller
// measures and draws the fitted text as it would the original; the font is
// put back when it goes.
class FittedText {
public:
    FittedText(PrintTarget &target, const QString &text, qreal width, qreal height = 0);
    ~FittedText();
    FittedText(const FittedText &) = delete;
    FittedText &operator=(const FittedText &) = delete;

    const QString &text() const { return m_text; }
    bool reduced() const { return m_changed; }

private:
    PrintTarget &m_target;
    PrintFont m_font;
    QString m_text;
    bool m_changed = false;
};

// The smallest size FittedText uses for a font of `size` points.
int FittedFloor(int size);

// Word wrap in one pass per paragraph, with each character's width measured
// once per run: no line is wider than the width (see Wrap).
class TextWrapper {
public:
    explicit TextWrapper(const PrintTarget &target) : m_target(target) {}

    // The start of every printed line after the first, as offsets into the
    // text; a typed line break (CR LF, CR or LF) starts a new line and is
    // not printed. Lines are cut after the last blank that keeps the line
    // within the width (the blank stays at its end); a word wider than the
    // line is cut before the character that overflows, with at least one
    // character on every line.
    struct Lines {
        QList<qsizetype> starts;   // the first line starts at 0
        QList<qsizetype> ends;     // one past each line's last character
        int count() const { return int(starts.size()); }
    };
    Lines wrap(const QString &text, qreal width);

private:
    qreal advance(QChar c);

    const PrintTarget &m_target;
    std::array<qreal, 256> m_latin{};
    std::array<bool, 256> m_known{};
    QHash<char16_t, qreal> m_other;
    QList<qreal> m_prefix;
};

} // namespace yw
