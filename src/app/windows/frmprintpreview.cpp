/*
 * Shows the printout one page at a time in a scroll area, and draws each page only when it is
 * shown, through the Pages::draw callback. Paging from buttons and keys goes through showPage. The
 * zoom buttons go through setTwipsPerPixel, and the fit buttons pick a zoom step through fit. All
 * of these end in render, which updates the page label, the button states and the page image.
 * m_fit records whether the zoom follows the window's size: any explicit zoom clears it, and fit
 * sets it again. The first show fits the whole page, once the viewport has its real size.
 */
#include "frmprintpreview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace yw {
namespace {

// The zoom steps as twips a screen pixel shows, from the smallest page to
// the largest: 15 is the paper's real size at 96 dots an inch.
constexpr std::array<int, 12> ZoomSteps = {48, 36, 30, 24, 20, 15, 12, 10, 8, 6, 5, 4};
// A page image never grows past this many pixels a side.
constexpr int LargestImage = 4000;

QToolButton *toolButton(QWidget *parent, const QString &text, const QString &tip, const QKeySequence &key = {})
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    // A key adds itself to the tooltip in the platform's text, for example "First page (Home)".
    button->setToolTip(key.isEmpty() ? tip : tip + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    button->setAutoRaise(true);
    return button;
}

} // namespace

frmPrintPreview::frmPrintPreview(Pages pages, QWidget *parent) : QDialog(parent), m_pages(std::move(pages))
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Yearwall (Print Preview)"));
    setSizeGripEnabled(true);
    cmdFirst = toolButton(this, QStringLiteral("|<"), QStringLiteral("First page"), QKeySequence(Qt::Key_Home));
    cmdPrevious = toolButton(this, QStringLiteral("<"), QStringLiteral("Previous page"), QKeySequence(Qt::Key_PageUp));
    lblPage = new QLabel(this);
    lblPage->setMinimumWidth(110);
    lblPage->setAlignment(Qt::AlignCenter);
    cmdNext = toolButton(this, QStringLiteral(">"), QStringLiteral("Next page"), QKeySequence(Qt::Key_PageDown));
    cmdLast = toolButton(this, QStringLiteral(">|"), QStringLiteral("Last page"), QKeySequence(Qt::Key_End));
    cmdZoomOut = toolButton(this, QStringLiteral("-"), QStringLiteral("Zoom out"), QKeySequence(Qt::Key_Minus));
    cmdZoomIn = toolButton(this, QStringLiteral("+"), QStringLiteral("Zoom in"), QKeySequence(Qt::Key_Plus));
    cmdFitWidth = toolButton(this, QStringLiteral("Page width"), QStringLiteral("Fit the page's width"));
    cmdFitPage = toolButton(this, QStringLiteral("Whole page"), QStringLiteral("Show the whole page"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setAutoDefault(false);

    // The label gets no parent here, because setWidget gives the scroll area ownership of it.
    picPage = new QLabel;
    picPage->setAlignment(Qt::AlignCenter);
    scrPage = new QScrollArea(this);
    scrPage->setWidget(picPage);
    scrPage->setAlignment(Qt::AlignCenter);
    scrPage->setBackgroundRole(QPalette::Dark);
    scrPage->setFocusPolicy(Qt::NoFocus);

    auto *bar = new QHBoxLayout;
    for (QWidget *widget : std::initializer_list<QWidget *>{cmdFirst, cmdPrevious, lblPage, cmdNext, cmdLast})
        bar->addWidget(widget);
    bar->addSpacing(16);
    for (QWidget *widget : std::initializer_list<QWidget *>{cmdZoomOut, cmdZoomIn, cmdFitWidth, cmdFitPage})
        bar->addWidget(widget);
    bar->addStretch();
    bar->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scrPage, 1);

    connect(cmdFirst, &QToolButton::clicked, this, [this] { showPage(1); });
    connect(cmdPrevious, &QToolButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(cmdNext, &QToolButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(cmdLast, &QToolButton::clicked, this, [this] { showPage(m_pages.count); });
    connect(cmdZoomOut, &QToolButton::clicked, this, &frmPrintPreview::zoomOut);
    connect(cmdZoomIn, &QToolButton::clicked, this, &frmPrintPreview::zoomIn);
    connect(cmdFitWidth, &QToolButton::clicked, this, &frmPrintPreview::fitWidth);
    connect(cmdFitPage, &QToolButton::clicked, this, &frmPrintPreview::fitPage);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    // Most of the screen the print window is on: the pages are what matters.
    QScreen *screen = parent ? parent->screen() : QApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // The window takes 90% of the screen's free area and is centred on it. For example, a
    // 1920×1040 area gives a 1728×936 window.
    resize(area.size() * 0.9);
    move(area.center() - rect().center());
    // This first render uses the starting 30 twips per pixel. showEvent then replaces it with a
    // fitted zoom.
    render();
}

void frmPrintPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The whole page first, once the view has its size.
    if (!m_fitted) {
        m_fitted = true;
        fitPage();
    }
}

void frmPrintPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // A fitted page follows the window's size; a chosen zoom stays.
    if (m_fitted && m_fit != Fit::None)
        fit(m_fit == Fit::Page);
}

void frmPrintPreview::showPage(int page)
{
    // The page is clamped into range: 0 becomes 1, a page past the end becomes the last page, and
    // with no pages it stays 1.
    const int shown = qBound(1, page, qMax(1, m_pages.count));
    // The page is redrawn even when the number is unchanged if no image is shown yet.
    if (shown == m_page && !picPage->pixmap().isNull())
        return;
    m_page = shown;
    render();
}

void frmPrintPreview::setTwipsPerPixel(int twips)
{
    // The fit is cleared before the early return, so a zoom that changes nothing still stops the
    // page from following the window's size.
    m_fit = Fit::None;
    if (twips == m_twipsPerPixel && !picPage->pixmap().isNull())
        return;
    m_twipsPerPixel = twips;
    render();
}

void frmPrintPreview::zoomIn()
{
    // ZoomSteps runs from most twips to fewest, so the first step below the current one is the
    // next larger page. Steps whose image would pass LargestImage are skipped. For example, with a
    // 20000-twip long side, step 5 gives 4000 pixels and is allowed, but step 4 gives 5000 and is
    // not.
    for (int step : ZoomSteps)
        if (step < m_twipsPerPixel && qMax(m_pages.paper.width(), m_pages.paper.height()) / step <= LargestImage) {
            setTwipsPerPixel(step);
            return;
        }
}

void frmPrintPreview::zoomOut()
{
    // Walking backwards, from fewest twips to most, the first step above the current one is the
    // next smaller page. At 48 nothing is larger, so nothing happens.
    for (auto it = ZoomSteps.rbegin(); it != ZoomSteps.rend(); ++it)
        if (*it > m_twipsPerPixel) {
            setTwipsPerPixel(*it);
            return;
        }
}

void frmPrintPreview::fitWidth()
{
    fit(false);
}

void frmPrintPreview::fitPage()
{
    fit(true);
}

void frmPrintPreview::fit(bool wholePage)
{
    // An 8-pixel margin keeps a fitted page from touching the viewport's edges.
    const QSize view = scrPage->viewport()->size() - QSize(8, 8);
    // Fitting the width leaves room for a vertical scroll bar, since a page fitted by width
    // usually scrolls vertically.
    const int scrollBar = scrPage->verticalScrollBar()->sizeHint().width();
    // If no step fits, the smallest page is used.
    int chosen = ZoomSteps.front();
    // Later steps make larger pages, so the last step that fits is the largest fitting one. For
    // example, with 892 pixels of height and a 16000-twip page, step 20 gives 800 pixels and fits,
    // while step 15 gives about 1067 and does not, so 20 is chosen.
    for (int step : ZoomSteps) {
        const QSizeF page = m_pages.paper / step;
        const bool fits = wholePage ? page.width() <= view.width() && page.height() <= view.height()
                                    : page.width() <= view.width() - scrollBar;
        if (fits && qMax(m_pages.paper.width(), m_pages.paper.height()) / step <= LargestImage)
            chosen = step;
    }
    setTwipsPerPixel(chosen);
    // The fit is set after setTwipsPerPixel, because that call clears it.
    m_fit = wholePage ? Fit::Page : Fit::Width;
}

void frmPrintPreview::render()
{
    lblPage->setText(m_pages.count > 0 ? QStringLiteral("Page %1 of %2").arg(m_page).arg(m_pages.count)
                                       : QStringLiteral("No page"));
    cmdFirst->setEnabled(m_page > 1);
    cmdPrevious->setEnabled(m_page > 1);
    cmdNext->setEnabled(m_page < m_pages.count);
    cmdLast->setEnabled(m_page < m_pages.count);
    // Zoom out is disabled at the first step and zoom in at the last.
    cmdZoomOut->setEnabled(m_twipsPerPixel < ZoomSteps.front());
    cmdZoomIn->setEnabled(m_twipsPerPixel > ZoomSteps.back());
    // With no pages or no draw callback, the image is cleared and nothing is drawn.
    if (m_pages.count < 1 || !m_pages.draw) {
        picPage->clear();
        return;
    }
    // Drawn at the screen's own pixels, so a display scale of 2 shows it sharp.
    const qreal ratio = devicePixelRatioF();
    // For example, with a display ratio of 2 at 15 twips, the page is drawn at qRound(7.5) = 8
    // twips per device pixel. The ratio is then set to 15/8 = 1.875, so each logical pixel still
    // shows 15 twips.
    const int drawn = qMax(1, qRound(m_twipsPerPixel / ratio));
    QImage image = m_pages.draw(m_page, drawn);
    image.setDevicePixelRatio(qreal(m_twipsPerPixel) / drawn);
    picPage->setPixmap(QPixmap::fromImage(image));
    // The label takes the pixmap's logical size, so the scroll area scrolls over the whole page.
    picPage->resize(picPage->sizeHint());
}

void frmPrintPreview::keyPressEvent(QKeyEvent *event)
{
    // The keys match the tooltips, and "=" zooms in as well as "+". Any other key goes to QDialog,
    // so Escape still closes the window.
    switch (event->key()) {
    case Qt::Key_PageUp: showPage(m_page - 1); return;
    case Qt::Key_PageDown: showPage(m_page + 1); return;
    case Qt::Key_Home: showPage(1); return;
    case Qt::Key_End: showPage(m_pages.count); return;
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomIn(); return;
    case Qt::Key_Minus: zoomOut(); return;
    default: QDialog::keyPressEvent(event);
    }
}

} // namespace yw
