/*
 * Draws with QPainter on a printer, a PDF writer or the preview image. Each target converts page
 * units (0 to PageScale on each axis) to device pixels by the device's pixel width and height, and
 * converts text metrics back into page units. The painter starts at the first drawing call through
 * ensurePainter. m_failed, once set, stops every later drawing call, and the document calls report
 * it. PagedTarget adds optional printer failure checks, an abort call and a finisher around a
 * QPagedPaintDevice. ImageTarget draws on a white QImage sized from twips. Font and metrics are
 * bound to the device, so setFont is rerun whenever its pixel size changes.
 */
#include "paintertarget.h"

#include "printfonts.h"

#include <QPageLayout>
#include <QPdfWriter>

namespace yw {

PainterTarget::~PainterTarget() = default;

QPointF PainterTarget::twipsPerPixel() const
{
    // 1440 twips make an inch, so at 600 dpi a pixel is 2.4 twips; qMax keeps a zero DPI from
    // dividing by zero.
    return QPointF(1440.0 / qMax(1, device()->logicalDpiX()), 1440.0 / qMax(1, device()->logicalDpiY()));
}

bool PainterTarget::setColorMode(int mode)
{
    // Monochrome turns every picture to greys, as a monochrome printer would.
    m_grey = mode == Monochrome;
    return true;
}

void PainterTarget::setFont(const PrintFont &font)
{
    m_printFont = font;
    QFont qfont = PrintQFont(font);
    if (m_paged)
        qfont.setHintingPreference(QFont::PreferFullHinting);
    // Binding the font to the device makes m_metrics measure in that device's pixels, which
    // textWidth and textHeight then scale to page units.
    m_font = QFont(qfont, device());
    m_metrics = QFontMetricsF(m_font, device());
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

qreal PainterTarget::textWidth(const QString &text) const
{
    // Example: 300 pixels of advance on a 4800-pixel-wide page gives 300 × 32000 / 4800 = 2000
    // page units.
    return m_metrics.horizontalAdvance(text) * PageScale / qMax(1, device()->width());
}

qreal PainterTarget::textHeight(const QString &) const
{
    // The text is ignored: every line gets the font's line height, scaled by the device height.
    return m_metrics.height() * PageScale / qMax(1, device()->height());
}

QPointF PainterTarget::toDevice(const QPointF &point) const
{
    // Example: (16000, 8000) on a 4800 × 6600 pixel device gives (2400, 1650).
    return QPointF(point.x() * device()->width() / PageScale, point.y() * device()->height() / PageScale);
}

QRectF PainterTarget::toDevice(const QRectF &rect) const
{
    // Converting both corners scales the width and height too, not just the position.
    return QRectF(toDevice(rect.topLeft()), toDevice(rect.bottomRight()));
}

bool PainterTarget::ensurePainter()
{
    if (m_failed)
        return false;
    if (m_painter.isActive())
        return true;
    if (m_refuse || !m_painter.begin(device())) {
        m_failed = true;
        return false;
    }
    // begin resets the painter's state, so the font is set again here.
    m_painter.setFont(m_font);
    // Pictures stored once must keep every pixel (no lossy compression).
    m_painter.setRenderHint(QPainter::LosslessImageRendering, m_paged);
    return true;
}

void PainterTarget::endPainter()
{
    if (m_painter.isActive())
        m_painter.end();
}

void PainterTarget::drawText(const QPointF &topLeft, const QString &text)
{
    if (!ensurePainter())
        return;
    m_painter.setPen(Qt::black);
    // QPainter places text by its baseline, so the ascent is added to turn the top-left point into
    // the baseline.
    m_painter.drawText(toDevice(topLeft) + QPointF(0, m_metrics.ascent()), text);
}

void PainterTarget::drawLine(const QPointF &from, const QPointF &to)
{
    if (!ensurePainter())
        return;
    QPen pen(Qt::black, m_drawWidth);
    // Square caps extend each end by half the pen width, so lines that meet at a point close their
    // corner.
    pen.setCapStyle(Qt::SquareCap);
    m_painter.setPen(pen);
    m_painter.drawLine(toDevice(from), toDevice(to));
}

void PainterTarget::fillBox(const QRectF &box, QRgb colour)
{
    if (!ensurePainter())
        return;
    m_painter.fillRect(toDevice(box), QColor::fromRgb(colour));
}

void PainterTarget::paintPicture(const QRectF &box, Picture picture, PictureInk ink)
{
    if (!ensurePainter())
        return;
    const QRectF rect = toDevice(box);
    // Monochrome mode overrides the requested ink for every picture.
    const PictureInk shown = m_grey ? PictureInk::Grey : ink;
    const QSize pixels(qRound(rect.width()), qRound(rect.height()));
    // The preview, empty sizes and sizes above 2000 pixels on either side are drawn as vectors
    // straight onto the device; only other paged pictures go through the image cache.
    if (!m_paged || pixels.isEmpty() || pixels.width() > 2000 || pixels.height() > 2000) {
        PaintPicture(m_painter, rect, picture, shown);
        return;
    }
    m_painter.drawImage(rect, pictureImage({picture, shown, pixels}));
}

const QImage &PainterTarget::pictureImage(const PictureKey &key)
{
    auto it = m_pictures.find(key);
    // Each picture, ink and pixel size is rendered once per target; the transparent fill lets the
    // page show through around the picture's marks.
    if (it == m_pictures.end()) {
        QImage image(key.pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintPicture(painter, QRectF(QPointF(0, 0), QSizeF(key.pixels)), key.picture, key.ink);
        painter.end();
        it = m_pictures.insert(key, image);
    }
    return *it;
}

// ---- Printer and PDF file ---------------------------------------------------

PagedTarget::PagedTarget(QPagedPaintDevice &printer, PrinterControl control)
    : m_device(&printer), m_control(std::move(control))
{
    // m_paged is set before setFont, so the first font already gets full hinting.
    m_paged = true;
    setFont(PrintFont());
}

PagedTarget::PagedTarget(QPdfWriter &writer, Use use) : m_device(&writer)
{
    m_paged = true;
    m_refuse = use == StandIn;
    // The resolution is set before setFont so the font metrics are taken at 600 dpi.
    writer.setResolution(Resolution);
    setFont(PrintFont());
}

PagedTarget::~PagedTarget()
{
    // A document that was started but not ended normally is aborted, not ended.
    if (m_painter.isActive() && !m_finished)
        killDoc();
}

QPaintDevice *PagedTarget::device() const
{
    return m_device;
}

QSizeF PagedTarget::size() const
{
    // Points times 20 gives twips: an A4 page of about 595 × 842 points is about 11900 × 16840
    // twips.
    return m_device->pageLayout().fullRect(QPageLayout::Point).size() * 20.0;
}

int PagedTarget::orientation() const
{
    return m_device->pageLayout().orientation() == QPageLayout::Landscape ? Landscape : Portrait;
}

bool PagedTarget::setOrientation(int orientation)
{
    if (orientation != Portrait && orientation != Landscape)
        return false;
    const bool done = m_device->setPageOrientation(orientation == Landscape ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
    // setFont runs even when the device refused the orientation, and the device's answer is
    // returned.
    setFont(font());   // the page's pixel size changed
    return done;
}

bool PagedTarget::newPage()
{
    // The painter is started first, so the document exists before the device is asked for a page.
    if (!ensurePainter())
        return false;
    if (!m_device->newPage() || printerFailed())
        m_failed = true;
    return !m_failed;
}

bool PagedTarget::endDoc()
{
    // Ending the painter completes the device's output before the printer state and the finisher
    // are checked.
    if (m_painter.isActive() && !m_painter.end())
        m_failed = true;
    if (printerFailed())
        m_failed = true;
    // The finisher runs only when nothing failed before it.
    if (!m_failed && m_finisher && !m_finisher())
        m_failed = true;
    m_finished = !m_failed;
    return !m_failed;
}

void PagedTarget::killDoc()
{
    // The printer job is aborted before the painter ends; m_finished stays false.
    if (m_control.abort)
        m_control.abort();
    endPainter();
    m_finished = false;
}

// ---- Preview image ------------------------------------------------------------

ImageTarget::ImageTarget(const QSizeF &twips, int twipsPerPixel) : m_twipsPerPixel(qMax(1, twipsPerPixel))
{
    setSize(twips);
}

ImageTarget::~ImageTarget()
{
    endPainter();
}

QSizeF ImageTarget::size() const
{
    return QSizeF(m_image.size()) * m_twipsPerPixel;
}

void ImageTarget::setSize(const QSizeF &twips)
{
    endPainter();
    // Example: 1800 twips at 15 twips a pixel gives 120 pixels; each side is kept between 1 and
    // 4000 pixels.
    const QSize pixels(qBound(1, qRound(twips.width() / m_twipsPerPixel), 4000),
                       qBound(1, qRound(twips.height() / m_twipsPerPixel), 4000));
    m_image = QImage(pixels, QImage::Format_RGB32);
    // At 15 twips a pixel that is 96 dpi, about 3780 dots a metre, so point sizes draw at the
    // preview's scale.
    m_image.setDotsPerMeterX(qRound(1440.0 / m_twipsPerPixel / 0.0254));
    m_image.setDotsPerMeterY(qRound(1440.0 / m_twipsPerPixel / 0.0254));
    m_image.fill(Qt::white);
    // The new image is a new device, so the font and metrics are bound to it again.
    setFont(font());
}

int ImageTarget::orientation() const
{
    // A square image counts as portrait.
    return m_image.width() > m_image.height() ? Landscape : Portrait;
}

void ImageTarget::clear()
{
    endPainter();
    // Painting ends before the wipe; the next drawing call starts the painter again.
    m_image.fill(Qt::white);
}

bool ImageTarget::endDoc()
{
    endPainter();
    return !m_failed;
}

const QImage &ImageTarget::image()
{
    // Ending the painter makes sure the returned image holds every drawing call so far.
    endPainter();
    return m_image;
}

} // namespace yw
