#pragma once
// The drawing targets that really draw: QPainter on a printer, on a PDF
// writer, or on the preview image. They share one code path; page units are
// turned into device pixels here, so text keeps its shape on any page.

#include "printtarget.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <functional>

class QPagedPaintDevice;
class QPdfWriter;

namespace yw {

class PainterTarget : public PrintTarget {
public:
    ~PainterTarget() override;

    QPointF twipsPerPixel() const override;
    bool setColorMode(int mode) override;
    void setFont(const PrintFont &font) override;
    PrintFont font() const override { return m_printFont; }
    qreal textWidth(const QString &text) const override;
    qreal textHeight(const QString &text) const override;
    void drawText(const QPointF &topLeft, const QString &text) override;
    void drawLine(const QPointF &from, const QPointF &to) override;
    void fillBox(const QRectF &box, QRgb colour) override;
    void setDrawWidth(int pixels) override { m_drawWidth = qMax(1, pixels); }
    void paintPicture(const QRectF &box, Picture picture, PictureInk ink) override;
    bool failed() const override { return m_failed; }

protected:
    virtual QPaintDevice *device() const = 0;
    // Starts painting at the first drawing call: a run that draws nothing
    // starts no document.
    bool ensurePainter();
    void endPainter();
    QPointF toDevice(const QPointF &point) const;
    QRectF toDevice(const QRectF &rect) const;

    QPainter m_painter;
    bool m_failed = false;
    bool m_refuse = false;
    // A paged device (a printer or a PDF file) gets each picture as one image
    // per size, which the PDF writer stores once and places wherever it is
    // drawn: a page of marked cells then costs a few bytes a cell instead of
    // every outline again. Its text advances are whole device pixels (1/600
    // inch), which PDF writes in a third fewer bytes than fractions.
    bool m_paged = false;

private:
    struct PictureKey {
        Picture picture;
        PictureInk ink;
        QSize pixels;
        bool operator==(const PictureKey &) const = default;
    };
    friend size_t qHash(const PictureKey &key, size_t seed)
    {
        return qHashMulti(seed, int(key.picture.base), int(key.picture.overlay), int(key.ink), key.pixels.width(),
                          key.pixels.height());
    }
    const QImage &pictureImage(const PictureKey &key);

    QHash<PictureKey, QImage> m_pictures;
    PrintFont m_printFont;
    QFont m_font;
    QFontMetricsF m_metrics{QFont()};
    int m_drawWidth = 1;
    bool m_grey = false;
};

// The printer or a PDF file.
class PagedTarget final : public PainterTarget {
public:
    // Printouts are drawn at this resolution on every paged device.
    static constexpr int Resolution = 600;

    enum Use { Print, StandIn };   // a stand-in only lends sizes: drawing fails

    // What a printer adds to its paged device: whether it failed, and how
    // its job is cancelled. A PDF file needs neither.
    struct PrinterControl {
        std::function<bool()> failed;
        std::function<void()> abort;
    };

    // A printer, already set to Resolution with full-page off.
    PagedTarget(QPagedPaintDevice &printer, PrinterControl control);
    explicit PagedTarget(QPdfWriter &writer, Use use = Print);
    ~PagedTarget() override;

    bool isPrinter() const override { return true; }
    QSizeF size() const override;
    void setSize(const QSizeF &) override {}
    int orientation() const override;
    bool setOrientation(int orientation) override;
    void clear() override {}
    bool newPage() override;
    bool endDoc() override;
    void killDoc() override;
    // True once the document was ended normally.
    bool finished() const { return m_finished; }
    // Runs when the document ends; false counts as a printer failure.
    void setFinisher(std::function<bool()> finisher) { m_finisher = std::move(finisher); }

protected:
    QPaintDevice *device() const override;

private:
    bool printerFailed() const { return m_control.failed && m_control.failed(); }

    QPagedPaintDevice *m_device;
    PrinterControl m_control;
    std::function<bool()> m_finisher;
    bool m_finished = false;
};

// The preview: a white image the size of the preview box, by default at
// the screen's 15 twips a pixel (finer to be shown reduced, smoothly).
class ImageTarget final : public PainterTarget {
public:
    static constexpr int ScreenTwipsPerPixel = 15;

    explicit ImageTarget(const QSizeF &twips = QSizeF(1800, 1800), int twipsPerPixel = ScreenTwipsPerPixel);
    ~ImageTarget() override;

    bool isPrinter() const override { return false; }
    QSizeF size() const override;
    void setSize(const QSizeF &twips) override;
    int orientation() const override;
    bool setOrientation(int) override { return false; }
    void clear() override;
    bool newPage() override { return !m_failed; }
    bool endDoc() override;
    void killDoc() override { endPainter(); }
    // The picture drawn so far (painting ends first).
    const QImage &image();

protected:
    QPaintDevice *device() const override { return const_cast<QImage *>(&m_image); }

private:
    QImage m_image;
    int m_twipsPerPixel;
};

} // namespace yw
