/*
 * Fits a text into a box on a print target and wraps text into lines by character widths.
 * FittedText first shrinks the font and then cuts the text with an ellipsis. It changes the
 * target's font in its constructor and restores it in its destructor, so the fitted text must be
 * measured and drawn while the object lives. TextWrapper keeps each character's width across calls
 * to wrap and reuses one prefix-sum buffer.
 */
#include "textfit.h"

namespace yw {

// Three fifths rounded up and never below 1: size 10 gives (30 + 4) / 5 = 6, and size 11 gives 37
// / 5 = 7.
int FittedFloor(int size)
{
    return qMax(1, (size * 3 + 4) / 5);
}

FittedText::FittedText(PrintTarget &target, const QString &text, qreal width, qreal height)
    : m_target(target), m_font(target.font()), m_text(text)
{
    const auto fits = [&] {
        return target.textWidth(text) <= width && (height <= 0 || target.textHeight(text) <= height);
    };
    // Nothing changes here: the font stays as it is, and the destructor leaves the target alone.
    if (text.isEmpty() || fits())
        return;
    PrintFont smaller = m_font;
    const int floor = FittedFloor(m_font.size);
    // Steps down one point at a time, so the result is the largest size at or above the floor that
    // fits.
    while (smaller.size > floor) {
        --smaller.size;
        target.setFont(smaller);
        m_changed = true;
        if (fits())
            return;
    }
    // At the floor the width fits but the height still does not, so the text is kept whole.
    if (target.textWidth(text) <= width)
        return;
    const QString ellipsis(QChar(0x2026));
    if (target.textWidth(ellipsis) > width) {
        m_text.clear();
        return;
    }
    // The longest start of the text that fits with the ellipsis after it.
    const auto cut = [&](qsizetype n) {
        QString start = text.left(n);
        while (start.endsWith(QLatin1Char(' ')))
            start.chop(1);
        return start + ellipsis;
    };
    // Binary search for the longest start n in [0, size - 1] whose cut fits. n = 0 gives the bare
    // ellipsis, which fits by the check above, and the middle rounds up so that low = middle
    // always moves.
    qsizetype low = 0, high = text.size() - 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (target.textWidth(cut(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    m_text = cut(low);
}

FittedText::~FittedText()
{
    if (m_changed)
        m_target.setFont(m_font);
}

qreal TextWrapper::advance(QChar c)
{
    // Characters below 256 keep their widths in a flat array with a flag each, and others in a
    // hash; each is measured once per wrapper.
    const char16_t code = c.unicode();
    if (code < 256) {
        if (!m_known[code]) {
            m_latin[code] = m_target.textWidth(QString(c));
            m_known[code] = true;
        }
        return m_latin[code];
    }
    auto it = m_other.constFind(code);
    if (it == m_other.constEnd())
        it = m_other.insert(code, m_target.textWidth(QString(c)));
    return *it;
}

TextWrapper::Lines TextWrapper::wrap(const QString &text, qreal width)
{
    Lines lines;
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    qsizetype from = 0;
    for (;;) {
        qsizetype to = from;
        while (to < text.size() && !isBreak(text.at(to)))
            ++to;
        // The paragraph [from, to): widths from its start, added up once.
        const qsizetype n = to - from;
        // m_prefix[k] is the width of the paragraph's first k characters, so any span's width
        // takes one subtraction.
        m_prefix.resize(n + 1);
        m_prefix[0] = 0;
        for (qsizetype k = 0; k < n; ++k)
            m_prefix[k + 1] = m_prefix[k] + advance(text.at(from + k));
        qsizetype start = 0;
        qsizetype lastBlank = -1;
        // Blanks never force a cut, so they may run past the width at a line's end. For example,
        // with each character 1 wide and width 5, "ab cdefg" overflows at i = 5, the last blank is
        // at 2, the line is [0, 3) "ab ", and the rest "cdefg" fits.
        for (qsizetype i = 0; i < n; ++i) {
            if (text.at(from + i) == QLatin1Char(' ')) {
                lastBlank = i;
                continue;
            }
            if (m_prefix[i + 1] - m_prefix[start] <= width)
                continue;
            // Without a blank since start, the cut falls before the overflowing character, but at
            // least one character past start.
            const qsizetype cut = lastBlank >= start ? lastBlank + 1 : qMax(i, start + 1);
            lines.starts.append(from + start);
            lines.ends.append(from + cut);
            start = cut;
            lastBlank = -1;
            // Rescans from the new start, since the loop's ++i lands on it.
            i = start - 1;
        }
        // The paragraph's rest is its last line, so an empty paragraph gives one empty line, and
        // so does text that ends in a break.
        lines.starts.append(from + start);
        lines.ends.append(to);
        if (to >= text.size())
            break;
        // CR LF is one break.
        from = to + (text.at(to) == QLatin1Char('\r') && to + 1 < text.size() && text.at(to + 1) == QLatin1Char('\n') ? 2 : 1);
    }
    return lines;
}

} // namespace yw
