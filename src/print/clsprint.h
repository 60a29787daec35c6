#pragma once
// The planner printout and the notes printout: one object per run (a print,
// one preview page or a page count). It holds the print settings as
// properties, picks the name lines each page shows and draws the pages on a
// PrintTarget: the printer (or PDF file), or the preview with the printer
// lending its paper and fonts.

#include "interaction.h"
#include "planner.h"
#include "printtarget.h"
#include "textfit.h"
#include "weekcalendar.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace yw {

// What the printout shows of the main window.
struct PrintSource {
    const Planner &planner;
    const WeekCalendar &calendar;   // week headings and cell dates
    int leftWeek = 0;               // the week at the left of the wall chart
    QString caption;                // the main window's caption
    QDateTime now;
};

// The progress window as the print run sees it.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    // Before each page: "Printing..." and the per cent done, repainted.
    virtual void showProgress(int percent) = 0;
    // After each page: window events are delivered, then Cancel is read.
    virtual bool cancelRequested() = 0;
};

class clsPrint {
public:
    enum class Result { Printed, Failed, Cancelled };

    explicit clsPrint(const PrintSource &source);

    QString PrintAction;          // type digits, once per copy with "*" between
    int PrintWeeks = 4;           // weeks a page (the width of one strip)
    int PrintLines = 20;
    int PrintCopies = 1;
    QString PrintFontName = QStringLiteral("Arial");
    int PrintFontSize = 10;
    bool PrintFontBold = false;
    bool PrintFontItalic = false;
    int PrintOrientation = PrintTarget::Landscape;
    bool PrintInColour = true;
    bool PrintGraphics = true;
    int PrintStyle = 0;
    // The weeks printed (0-based, inclusive): from PrintFromWeek (-1: the
    // left week) to PrintToWeek (-1: one strip of PrintWeeks weeks), as
    // consecutive strips of PrintWeeks weeks, each with its pages of lines.
    int PrintFromWeek = -1;
    int PrintToWeek = -1;
    // The key lists the standard symbols too (and only the labels in use).
    bool PrintKeyOfSymbols = false;
    // The day letters and day numbers under each week heading.
    bool PrintDayLetters = false;

    int PrintTotalPages() const { return m_totalPages; }
    void PrintGroupInit(int count);
    void setPrintGroup(int index, const QString &name);   // 1-based
    QStringList printGroups() const { return m_groups; }

    void CalculateTotalPages();
    // The strips of the week range, and the pages of lines each one has.
    int PrintStrips() const;
    int linePages() const { return m_linePages; }

    // Every page of every copy on the printer. Failed: message 28 was shown
    // and the document aborted; Cancelled: the job was aborted after a page.
    Result PrintPlanner(PrintTarget &printer, Messenger &messenger, PrintProgress &progress);
    // One page drawn on the preview; the printer lends its paper shape and
    // font widths. PrintFontSize becomes the reduced preview size.
    void PreviewPage(PrintTarget &printer, PrintTarget &preview, int pageNumber);
    // One page drawn as the printer draws it, on a target the paper's size
    // (the large preview).
    void DrawPage(PrintTarget &target, int pageNumber);
    // The notes printout.
    Result PrintAllNotes(PrintTarget &printer, Messenger &messenger, PrintProgress &progress);

    // The name line (0-based) printed on row r (1-based) of page p, or -1.
    int lineAt(int page, int row) const;
    bool documentStarted() const { return m_documentStarted; }

    // The printer's paper in the given orientation, in twips.
    static QSizeF PaperInOrientation(const PrintTarget &printer, int orientation);

    // Word wrap of the notes printout, at `width` page units.
    static QStringList WrapText(const QString &text, qreal width, const PrintTarget &target);

private:
    struct Layout {
        qreal symbolSize = 0, titleHeight = 0;
        int left = 100, right = 100, top = 0, bottom = 0;
        int nameWidth = 0, groupWidth = 0, initialsWidth = 0;
        int weekWidth = 0, dayWidth = 0, headingHeight = 0, lineHeight = 0, halfDayHeight = 0, x0 = 0;
        int dayRowsHeight = 0;     // the day letters and numbers, 0 without them
        int gridTop = 0;           // under the headings: the first name line
        int strip = -1;            // the strip laid out, its first week and weeks
        int firstWeek = 0, weeks = 0;
        int keyColumns = 4, keyRows = 5;
    };
    // One entry of the key: a picture, a filled square or a grey box, and its text.
    struct KeyEntry {
        enum Mark { None, Pict, Square, GreyBox } mark = None;
        Picture picture;
        PictureInk ink = PictureInk::Colour;
        QRgb colour = 0;
        QString text;
    };
    // A run of one note's lines on one page.
    struct NoteBlock {
        int note = 0;
        int firstLine = 0, lineCount = 0;
        bool continued = false;
    };

    bool includesType(const NameLine &line) const;
    QString actionDigits() const;   // up to the first "*"
    int groupOf(const NameLine &line) const;   // 0-based, -1 when not printed
    void selectLines();
    int rangeFirstWeek() const;
    int stripWeeks(int strip) const;
    void setUp(PrintTarget &target, PrintTarget *printer);
    void boundFontSize(PrintTarget &target);
    void computeLayout(PrintTarget &target, int strip);
    PrintFont cellFont(const PrintTarget &target) const;
    void drawPage(PrintTarget &target, int page);
    // One page of a preview: cleared, then drawn when there is one.
    void drawOnePage(PrintTarget &target, int pageNumber);
    void drawHeader(PrintTarget &target, int page, const QString &subtitle);
    QString subtitle(int page) const;
    void drawWeekHeadings(PrintTarget &target);
    void drawDayLetters(PrintTarget &target);
    void drawNames(PrintTarget &target, int page);
    void drawCells(PrintTarget &target, int page);
    void drawCell(PrintTarget &target, char code, const QRectF &cell, QPointF pixel);
    void drawBoxedText(PrintTarget &target, const QRectF &cell, const QString &text);
    void drawGridLines(PrintTarget &target);
    // The key (clsprintkey.cpp).
    void drawKey(PrintTarget &target);
    void drawSymbolKey(PrintTarget &target, int y0, int k);
    KeyEntry labelEntry(int index) const;     // 1-based
    KeyEntry meetingEntry(int index) const;   // 1-based
    QList<KeyEntry> symbolKeyEntries() const;
    void layoutSymbolKey(PrintTarget &target, int k);
    void drawKeyEntry(PrintTarget &target, const KeyEntry &entry, int x, qreal y, int width);
    // The notes' pieces (clsprintnotes.cpp).
    void layoutNotes(PrintTarget &printer, qreal usable, qreal lineHeight);
    void drawNotesPage(PrintTarget &target, int page, qreal top, qreal lineHeight);
    void drawNoteSymbol(PrintTarget &target, char code, qreal y, qreal side);
    QString noteHeading(const Note &note) const;
    Result fail(PrintTarget &printer, Messenger &messenger);
    Result cancel(PrintTarget &printer);

    PrintSource m_source;
    QStringList m_groups;
    QList<int> m_slots;
    int m_linePages = 0;
    int m_totalPages = 0;
    bool m_documentStarted = false;
    bool m_printing = false;   // the printer's cell font and line widths
    QString m_titleText;
    Layout m_layout;
    QList<KeyEntry> m_keyEntries;   // the key of symbols, in order
    // The notes printout: each note's lines, and the blocks of each page.
    QList<TextWrapper::Lines> m_noteLines;
    QList<NoteBlock> m_blocks;
    QList<int> m_pageFirstBlock;   // one per page, and the end
};

// The employee type of a line, 0..4 for "1".."5", or -1 when it has none.
int EmployeeTypeIndex(const NameLine &line);

// Pictures and texts of the cell codes, shared by the printouts.
QString PrintedAtText(const QDateTime &now);

} // namespace yw
