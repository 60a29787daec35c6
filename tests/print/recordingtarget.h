/*
 * Records each drawing call as a DrawCall, stamped with the current page number and font size, so
 * tests can inspect the printout afterwards. The paper, orientation, colour mode and pixel scale
 * are plain fields that the setters overwrite. Text metrics come only from the font size and the
 * character count. newPage moves the page counter on and can be made to fail at a chosen call;
 * from then on newPage and endDoc report failure. The query methods filter the recorded calls by
 * kind and by page.
 */
#pragma once
// A drawing target that records what a printout draws, with simple text
// metrics (a character is 100 × 200 units at 10 points), so tests read the
// pages as lists of calls.

#include "printtarget.h"

#include <QLineF>
#include <QList>
#include <QStringList>

namespace yw {

// Built with braces in field order (kind, page, text, rect); the other fields keep their defaults
// unless set afterwards, except fontSize, which add always fills in.
struct DrawCall {
    enum Kind { Text, Line, Box, Pict, NewPage, EndDoc, KillDoc, Clear } kind;
    int page = 1;
    QString text;
    QRectF rect;          // text: its top-left point; line: from and to corners
    QRgb colour = 0;
    Picture picture;
    PictureInk ink = PictureInk::Colour;
    int width = 1;
    int fontSize = 0;
};

class RecordingTarget : public PrintTarget {
public:
    QList<DrawCall> calls;
    int page = 1;
    bool printer = true;
    int failOnNewPage = 0;        // the newPage call that fails (1-based), 0 none
    QSizeF paper = QSizeF(16838, 11906);   // A4 landscape in twips
    int orientationNow = Landscape;
    int colorMode = Colour;

    bool isPrinter() const override { return printer; }
    QSizeF size() const override { return paper; }
    void setSize(const QSizeF &twips) override { paper = twips; }
    int orientation() const override { return orientationNow; }
    bool setOrientation(int o) override { orientationNow = o; return true; }
    bool setColorMode(int mode) override { colorMode = mode; return true; }
    QPointF twipsPerPixel() const override { return QPointF(2, 2); }
    void setFont(const PrintFont &f) override { m_font = f; }
    PrintFont font() const override { return m_font; }
    // At size 6 the day letter "M" is 60 units wide and 120 high; a longer text grows linearly
    // with its length.
    qreal textWidth(const QString &text) const override { return 10.0 * m_font.size * text.size(); }
    qreal textHeight(const QString &) const override { return 20.0 * m_font.size; }
    void drawText(const QPointF &p, const QString &text) override { add({DrawCall::Text, page, text, QRectF(p, QSizeF())}); }
    void drawLine(const QPointF &a, const QPointF &b) override
    {
        DrawCall call{DrawCall::Line, page, {}, QRectF(a, b)};
        call.width = m_width;
        add(call);
    }
    void fillBox(const QRectF &box, QRgb colour) override
    {
        DrawCall call{DrawCall::Box, page, {}, box};
        call.colour = colour;
        add(call);
    }
    void setDrawWidth(int pixels) override { m_width = pixels; }
    void paintPicture(const QRectF &box, Picture picture, PictureInk ink) override
    {
        DrawCall call{DrawCall::Pict, page, {}, box};
        call.picture = picture;
        call.ink = ink;
        add(call);
    }
    void clear() override { add({DrawCall::Clear, page}); }
    // The call is recorded before the failure check, so the failing newPage still appears in
    // calls. The page counter advances even on failure.
    bool newPage() override
    {
        add({DrawCall::NewPage, page});
        // m_failed is never reset, so after the chosen call every later newPage and endDoc returns
        // false.
        if (++m_newPages == failOnNewPage)
            m_failed = true;
        ++page;
        return !m_failed;
    }
    bool endDoc() override { add({DrawCall::EndDoc, page}); return !m_failed; }
    void killDoc() override { add({DrawCall::KillDoc, page}); }
    bool failed() const override { return m_failed; }

    // Queries.
    QList<DrawCall> of(DrawCall::Kind kind, int onPage = 0) const
    {
        QList<DrawCall> out;
        for (const DrawCall &c : calls)
            if (c.kind == kind && (onPage == 0 || c.page == onPage))
                out.append(c);
        return out;
    }
    QStringList texts(int onPage = 0) const
    {
        QStringList out;
        for (const DrawCall &c : of(DrawCall::Text, onPage))
            out.append(c.text);
        return out;
    }
    int count(DrawCall::Kind kind) const { return int(of(kind).size()); }

private:
    // Stamping the font here means fontSize is whatever setFont last set, which lets tests pick
    // out text drawn at a given size.
    void add(DrawCall call)
    {
        call.fontSize = m_font.size;
        calls.append(call);
    }
    PrintFont m_font;
    int m_width = 1;
    // Counts every newPage call, failed or not, to compare against failOnNewPage.
    int m_newPages = 0;
    bool m_failed = false;
};

} // namespace yw
