#pragma once
// The picture store: every picture of the program as a vector drawing, found
// by list and key or 1-based index, each with a tag, and laid one over another.
// Because the drawings are vectors, the same code paints 18 × 10 grid cells,
// 20 × 20 buttons and printed pages; transparent parts are simply not painted.

#include "cellview.h"
#include "pictureid.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>

class QPainter;

namespace yw {

// Paints the picture (and its overlay) to fill `rect`.
void PaintPicture(QPainter &painter, const QRectF &rect, Picture picture);
void PaintPicture(QPainter &painter, const QRectF &rect, PictureId id);

// How a picture's colours come out: as designed, or in black, white and
// greys (the monochrome printout draws the same drawings this way).
enum class PictureInk { Colour, Grey };
void PaintPicture(QPainter &painter, const QRectF &rect, Picture picture, PictureInk ink);

// The monochrome printout's pictures, 1-based: 1..15 the symbols "A".."O",
// 16 the bank holiday, 17 the general meeting; drawn with PictureInk::Grey.
constexpr int PrintPictureCount = 17;
Picture PrintPicture(int index);

// The size the picture is designed for in screen pixels: 18 × 10 or 20 × 20.
QSize PictureSize(PictureId id);

// The picture drawn at `size` pixels on a transparent image.
QImage RenderPicture(Picture picture, QSize size, qreal devicePixelRatio = 1.0);

// The grid pictures' colour of the label digit (0..9).
unsigned LabelPictureColour(int digit);

class PictureStore {
public:
    PictureStore();

    int count(PictureList list) const;
    // Null picture when the index or key is not in the list.
    Picture picture(PictureList list, int index) const;
    Picture picture(PictureList list, const QString &key) const;
    // 1-based index of the key, 0 when absent.
    int indexOf(PictureList list, const QString &key) const;
    QString key(PictureList list, int index) const;
    QString tag(PictureList list, int index) const;
    // The size of every picture of the list.
    QSize size(PictureList list) const;

    // `over` laid over `base`: the parts `over` leaves unpainted show `base`.
    static Picture Overlay(Picture base, Picture over);

private:
    struct Entry {
        QString key;
        QString tag;
        PictureId id = PictureId::None;
    };
    static constexpr int ListCount = int(PictureList::ToolbarEdit) + 1;

    const Entry *entry(PictureList list, int index) const;
    void add(PictureList list, PictureId id, const QString &key = {}, const QString &tag = {});

    std::array<QList<Entry>, ListCount> m_lists;
};

} // namespace yw
