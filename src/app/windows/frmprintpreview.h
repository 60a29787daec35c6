#pragma once
// The large print preview (the print window's "Preview..."): the real pages
// of the printout, one at a time, at the window's size, with paging and a
// ladder of zoom steps. Each page is drawn when it is shown, as the printer
// draws it, at the resolution of the zoom.

#include <QDialog>
#include <QImage>
#include <QSizeF>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace yw {

class frmPrintPreview : public QDialog {
    Q_OBJECT
public:
    struct Pages {
        int count = 0;
        QSizeF paper;   // twips, in the printout's orientation
        // Page n (1-based) drawn at the given twips per pixel.
        std::function<QImage(int page, int twipsPerPixel)> draw;
    };

    explicit frmPrintPreview(Pages pages, QWidget *parent = nullptr);

    int page() const { return m_page; }
    // Twips a screen pixel shows: 15 is the paper's real size.
    int twipsPerPixel() const { return m_twipsPerPixel; }
    void showPage(int page);
    void zoomIn();
    void zoomOut();
    // The largest zoom step whose page fits the view: its width, or all of it.
    void fitWidth();
    void fitPage();

    QToolButton *cmdFirst, *cmdPrevious, *cmdNext, *cmdLast;
    QToolButton *cmdZoomOut, *cmdZoomIn, *cmdFitWidth, *cmdFitPage;
    QLabel *lblPage;
    QScrollArea *scrPage;
    QLabel *picPage;
    QPushButton *cmdClose;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setTwipsPerPixel(int twips);
    void fit(bool wholePage);
    void render();

    Pages m_pages;
    int m_page = 1;
    int m_twipsPerPixel = 30;
    bool m_fitted = false;
    // What the zoom follows when the window's size changes.
    enum class Fit { None, Width, Page } m_fit = Fit::Page;
};

} // namespace yw
