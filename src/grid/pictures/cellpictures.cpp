// The cell pictures. Subjects are drawn in their own design box (units are
// pixels of an 18 × 10 cell) and scaled into the target keeping their shape;
// backdrops (bank holiday, not available, labels, letters) fill the target.

#include "picturepainters.h"
#include "pictures.h"
#include "sketch.h"

#include <QPainterPath>

namespace yw {
namespace {

const QColor Ink(0x20, 0x20, 0x20);
const QColor LightGrey(0xD4, 0xD4, 0xD4);
const QColor FrameRed(0xD0, 0x10, 0x10);

// Drawn in the 14 × 10 box. The handle is stroked first, so the body, which starts at y 2.6,
// covers its lower end. `question` adds the yellow question mark between the two straps.
void suitcase(QPainter &p, bool question)
{
    p.setPen(DesignPen(QColor(0x50, 0x28, 0x08), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 0.6, 4, 2.6), 1, 1);
    p.setPen(DesignPen(QColor(0x50, 0x28, 0x08), 0.8));
    p.setBrush(QColor(0xA8, 0x58, 0x20));
    p.drawRoundedRect(QRectF(1, 2.6, 12, 6.8), 1.2, 1.2);
    p.setPen(DesignPen(QColor(0x60, 0x30, 0x08), 0.7));
    p.drawLine(QPointF(3.6, 2.8), QPointF(3.6, 9.2));
    p.drawLine(QPointF(10.4, 2.8), QPointF(10.4, 9.2));
    if (question)
        DrawQuestionMark(p, QRectF(5.4, 3.6, 3.2, 5.2), QColor(0xFF, 0xFF, 0x00), 1.2);
}

// The word is fitted into an inner box 12 × 4.8, so it shrinks with the sign and keeps its own
// shape.
void outSign(QPainter &p)
{
    p.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 0.8));
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawRoundedRect(QRectF(0.5, 1, 15, 8), 1.2, 1.2);
    DrawFittedText(p, QRectF(2, 2.6, 12, 4.8), QStringLiteral("OUT"), Qt::white);
}

void board(QPainter &p)
{
    p.setPen(DesignPen(Ink, 0.6));
    p.drawLine(QPointF(4, 7.5), QPointF(2.8, 9.6));
    p.drawLine(QPointF(10, 7.5), QPointF(11.2, 9.6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1, 0.5, 12, 7));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(3, 4.5, 1.6, 2.5), QColor(0xE0, 0x00, 0x00));
    p.fillRect(QRectF(5.4, 2.5, 1.6, 4.5), QColor(0x00, 0x40, 0xE0));
    p.fillRect(QRectF(7.8, 3.5, 1.6, 3.5), QColor(0x00, 0xA0, 0x00));
    p.setPen(DesignPen(Ink, 0.7));
    p.drawLine(QPointF(13.6, 9.5), QPointF(9.6, 3.2));
}

// The chequer covers the whole 14 × 10 box; the white page and the dark cover are then painted
// over its centre.
void book(QPainter &p)
{
    DrawChequer(p, QRectF(0, 0, 14, 10), QColor(0x90, 0x90, 0x90), Qt::white);
    p.fillRect(QRectF(2, 1.5, 10, 7), Qt::white);
    p.setPen(DesignPen(Qt::black, 0.5));
    p.setBrush(QColor(0x20, 0x20, 0x60));
    p.drawRect(QRectF(4, 1.5, 6, 7));
    p.setPen(DesignPen(QColor(0xF0, 0xF0, 0xF0), 0.6));
    p.drawLine(QPointF(9.2, 2.2), QPointF(9.2, 7.8));
}

void wineGlass(QPainter &p)
{
    // The bowl is a flat rim and two cubic curves meeting at (4, 5.6), the point where the stem
    // starts.
    QPainterPath bowl;
    bowl.moveTo(1, 0.5);
    bowl.lineTo(7, 0.5);
    bowl.cubicTo(7, 4.5, 5.5, 5.6, 4, 5.6);
    bowl.cubicTo(2.5, 5.6, 1, 4.5, 1, 0.5);
    p.setPen(DesignPen(QColor(0x60, 0x00, 0x10), 0.6));
    p.setBrush(QColor(0xC8, 0x00, 0x20));
    p.drawPath(bowl);
    p.setPen(DesignPen(QColor(0x60, 0x00, 0x10), 0.8));
    p.drawLine(QPointF(4, 5.6), QPointF(4, 9));
    p.drawLine(QPointF(2, 9.3), QPointF(6, 9.3));
}

void face(QPainter &p)
{
    p.setPen(DesignPen(QColor(0x10, 0x60, 0x10), 0.7));
    p.setBrush(QColor(0x30, 0xC0, 0x30));
    p.drawEllipse(QPointF(5, 5), 4.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(3.4, 3.8), 0.75, 0.75);
    p.drawEllipse(QPointF(6.6, 3.8), 0.75, 0.75);
    QPainterPath mouth;
    mouth.moveTo(3, 7.6);
    mouth.quadTo(5, 5.8, 7, 7.6);
    p.setPen(DesignPen(Qt::black, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

void balloons(QPainter &p)
{
    p.setPen(DesignPen(QColor(0x40, 0x40, 0x40), 0.5));
    p.drawLine(QPointF(4, 6.8), QPointF(6, 9.8));
    p.drawLine(QPointF(8.5, 7.3), QPointF(6, 9.8));
    p.setBrush(QColor(0xFF, 0x80, 0xC0));
    p.drawEllipse(QPointF(4, 3.6), 3, 3.2);
    p.setBrush(QColor(0x40, 0x80, 0xFF));
    p.drawEllipse(QPointF(8.6, 4.1), 3, 3.2);
}

void aeroplane(QPainter &p)
{
    const QColor body(0xC8, 0xD0, 0xE0);
    p.setPen(DesignPen(QColor(0x30, 0x40, 0x60), 0.5));
    p.setBrush(body);
    p.drawPolygon(QPolygonF({QPointF(6.5, 5), QPointF(10, 5), QPointF(7.2, 9.6), QPointF(5.6, 9.6)}));
    p.drawPolygon(QPolygonF({QPointF(6.5, 5), QPointF(10, 5), QPointF(7.2, 0.4), QPointF(5.6, 0.4)}));
    p.drawPolygon(QPolygonF({QPointF(1.2, 5), QPointF(3.2, 5), QPointF(1.6, 2.2), QPointF(0.6, 2.2)}));
    p.drawRoundedRect(QRectF(0.6, 4, 14.8, 2), 1, 1);
}

void banknotes(QPainter &p)
{
    p.setPen(DesignPen(QColor(0x20, 0x60, 0x20), 0.5));
    p.setBrush(QColor(0x70, 0xB8, 0x70));
    p.drawRect(QRectF(0.5, 1, 10, 5));
    p.drawRect(QRectF(2, 2.8, 10, 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7, 5.3), 1.4, 1.4);
    p.setPen(DesignPen(QColor(0xA0, 0x80, 0x00), 0.5));
    p.setBrush(QColor(0xFF, 0xD0, 0x00));
    p.drawEllipse(QPointF(13.4, 7.4), 2, 2);
    p.drawEllipse(QPointF(10.6, 8.2), 1.6, 1.6);
}

// The project stages: a red frame of two halves with different contents.
void projectFrame(QPainter &p, PictureId id)
{
    p.setPen(DesignPen(FrameRed, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 15, 9));
    p.drawLine(QPointF(8, 0.5), QPointF(8, 9.5));
    p.setPen(DesignPen(Ink, 0.7));
    if (id == PictureId::ProjectPlanning) {
        DrawQuestionMark(p, QRectF(10.4, 2, 3.2, 6), Ink, 1);
        return;
    }
    const qreal ys[] = {3, 5, 7};
    for (qreal y : ys) {
        if (id == PictureId::ProjectDevelopment) {
            p.drawLine(QPointF(2, y), QPointF(3.2, y));
            p.drawLine(QPointF(4.6, y), QPointF(5.8, y));
        } else {
            p.drawLine(QPointF(2, y), QPointF(6.2, y));
            p.drawLine(QPointF(9.8, y), QPointF(14, y));
        }
    }
}

void easel(QPainter &p)
{
    p.setPen(DesignPen(FrameRed, 0.9));
    p.drawLine(QPointF(5, 0.5), QPointF(1.8, 9.6));
    p.drawLine(QPointF(5, 0.5), QPointF(8.2, 9.6));
    p.drawLine(QPointF(5, 0.5), QPointF(5, 9.6));
    p.setPen(DesignPen(QColor(0xA0, 0x80, 0x00), 0.5));
    p.setBrush(QColor(0xFF, 0xFF, 0x00));
    p.drawRect(QRectF(2, 2, 6, 5));
}

// The note mark: the rightmost 8, 7, ... 1 pixels of rows 0 to 7 of an
// 18 × 10 cell. Drawn without smoothing so those are exactly the pixels at
// the designed size.
void noteMark(QPainter &p, const QRectF &rect, const QColor &colour)
{
    const qreal unit = rect.height() / 10;
    const QPointF corner = rect.topRight();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({corner + QPointF(-8.5 * unit, 0), corner, corner + QPointF(0, 8.5 * unit)}));
    p.restore();
}

// Width and height of a subject's design box, in units of the 18 × 10 cell.
struct Subject {
    qreal w;
    qreal h;
};

// Drawings narrower than the cell declare their own width, so Sketch scales them by height and
// centres them. Every id not listed, such as OtherLeave, Conference or Travelling, uses the 16 ×
// 10 box.
Subject subjectBox(PictureId id)
{
    switch (id) {
    case PictureId::HolidayRequested:
    case PictureId::HolidayApproved:
    case PictureId::Seminar:
    case PictureId::Training: return {14, 10};
    case PictureId::Entertaining: return {8, 10};
    case PictureId::SickLeave:
    case PictureId::ProjectPresentation: return {10, 10};
    case PictureId::MaternityLeave: return {12, 10};
    default: return {16, 10};
    }
}

// Runs inside the Sketch set up by PaintCellPicture, so each drawing's numbers are design units.
// Ids with no subject paint nothing.
void paintSubject(QPainter &p, PictureId id)
{
    switch (id) {
    case PictureId::HolidayRequested: suitcase(p, true); break;
    case PictureId::HolidayApproved: suitcase(p, false); break;
    case PictureId::OtherLeave: outSign(p); break;
    case PictureId::Conference:
        DrawMeetingTable(p, QRectF(0, 0, 16, 10), Qt::white, Ink, Ink);
        break;
    case PictureId::Seminar: board(p); break;
    case PictureId::Training: book(p); break;
    case PictureId::Entertaining: wineGlass(p); break;
    case PictureId::SickLeave: face(p); break;
    case PictureId::MaternityLeave: balloons(p); break;
    case PictureId::Travelling: aeroplane(p); break;
    case PictureId::Financial: banknotes(p); break;
    case PictureId::ProjectPlanning:
    case PictureId::ProjectDevelopment:
    case PictureId::ProjectReport: projectFrame(p, id); break;
    case PictureId::ProjectPresentation: easel(p); break;
    case PictureId::MeetingOther:
        DrawMeetingTable(p, QRectF(0, 0, 16, 10), QColor(0xE0, 0x20, 0x20), QColor(0x80, 0, 0),
                         QColor(0x80, 0, 0));
        break;
    default: break;
    }
}

} // namespace

// Backdrops are handled first and return at once. Everything that falls through is a subject drawn
// in its own box from subjectBox.
void PaintCellPicture(QPainter &p, const QRectF &rect, PictureId id)
{
    switch (id) {
    case PictureId::BankHoliday: {
        // The grey is filled in the caller's coordinates before the Sketch exists, so it covers
        // the exact rect; only the sun is drawn in stretched 18 × 10 units.
        p.fillRect(rect, LightGrey);
        // Sketch restores the painter when it is destroyed, so it must stay alive until the sun is
        // drawn; the return ends its scope.
        Sketch sketch(p, rect, 18, 10, Sketch::Fit::Stretch);
        DrawSun(p, QPointF(3.6, 3.4), 2, 1.4);
        return;
    }
    case PictureId::NotAvailable: {
        Sketch sketch(p, rect, 18, 10, Sketch::Fit::Stretch);
        // With the 18 × 10 box stretched over the rect, the chequer always has 18 × 10 squares,
        // whatever the cell size.
        DrawChequer(p, QRectF(0, 0, 18, 10), QColor(0x80, 0x80, 0x80), Qt::white);
        return;
    }
    // The note marks draw straight into the rect with no Sketch, because noteMark works out its
    // own scale.
    case PictureId::NoteMark: noteMark(p, rect, QColor(0x00, 0x00, 0xFF)); return;
    case PictureId::NoteMark2: noteMark(p, rect, QColor(0x00, 0x00, 0x80)); return;
    case PictureId::BlankNote:
    case PictureId::BlankNoteShaded:
        p.fillRect(rect, id == PictureId::BlankNote ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xC0, 0xFF, 0xFF));
        noteMark(p, rect, QColor(0x00, 0x00, 0xFF));
        return;
    default: break;
    }
    // Label ids are consecutive, so the offset is the label digit: Label0 + 7 uses
    // LabelPictureColour(7).
    if (id >= PictureId::Label0 && id <= PictureId::Label9) {
        p.fillRect(rect, QColor::fromRgb(LabelPictureColour(int(id) - int(PictureId::Label0))));
        return;
    }
    if (id >= PictureId::MeetingA && id <= PictureId::MeetingZ) {
        p.fillRect(rect, LightGrey);
        // The letter gets the middle 60% of the width and 70% of the height; DrawFittedText keeps
        // the letter's shape inside that box.
        const QRectF box = rect.adjusted(rect.width() * 0.2, rect.height() * 0.15,
                                         -rect.width() * 0.2, -rect.height() * 0.15);
        // MeetingA + 2 gives 'A' + 2, which is 'C'.
        DrawFittedText(p, box, QString(QChar('A' + int(id) - int(PictureId::MeetingA))), Qt::black);
        return;
    }
    const Subject box = subjectBox(id);
    // The box's own width and height are passed, so Sketch's fit decides whether a 10 × 10 subject
    // is stretched to 18 × 10 or centred.
    Sketch sketch(p, rect, box.w, box.h);
    paintSubject(p, id);
}

} // namespace yw
