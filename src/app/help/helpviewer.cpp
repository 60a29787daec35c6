/*
 * HelpBrowser draws the picture: images of the help pages from the symbol drawings, and HelpWindow
 * sets contents, back, forward and a search box above a splitter that holds a hidden result list
 * and the page view. The window builds the word index of its folder once, when it is made. Topics,
 * search hits and clicks in the result list all reach openPage, which shows a short notice page
 * when a file is missing. HelpViewer keeps one HelpWindow through a QPointer and makes it on the
 * first show. The window deletes itself on close, so the pointer turns null and the next show
 * makes a fresh window.
 */
#include "helpviewer.h"

#include "pictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <iterator>

namespace yw {

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    // Only images with the picture scheme are drawn here; pages and ordinary images go to
    // QTextBrowser's own loading from the search paths.
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("picture")) {
        // The key is the URL's path, so picture:A asks for the symbol with cell code "A".
        const std::optional<HelpPicture> picture = HelpPictureFor(name.path());
        // An unknown key gives an empty variant, so the page shows no image there.
        if (!picture)
            return {};
        // Cell pictures at twice a cell's size, so they read well beside
        // text; all drawn at the screen's own resolution.
        const int grow = picture->size.height() < 16 ? 2 : 1;
        // Example: a picture 12 pixels high is drawn 24 high, while one 16 or taller keeps its
        // size. The device pixel ratio is passed on so the drawing is made for the screen's real
        // pixels.
        return RenderPicture(picture->picture, picture->size * grow, devicePixelRatioF());
    }
    return QTextBrowser::loadResource(type, name);
}

// The controls are built and wired first and the folder is indexed last, so the window opens with
// its index ready.
HelpWindow::HelpWindow(const QString &folder, QWidget *parent) : QWidget(parent, Qt::Window), m_folder(folder)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Yearwall Help"));
    // Deleting on close is what lets HelpViewer's QPointer go null once the window is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 600);

    auto *contents = new QToolButton(this);
    contents->setText(QStringLiteral("Contents"));
    m_back = new QToolButton(this);
    m_back->setText(QStringLiteral("Back"));
    // Back and Forward start disabled and afterwards follow the browser's backwardAvailable and
    // forwardAvailable signals.
    m_back->setEnabled(false);
    m_forward = new QToolButton(this);
    m_forward->setText(QStringLiteral("Forward"));
    m_forward->setEnabled(false);
    // The ampersand makes Alt+S the mnemonic that moves focus to the buddy search box.
    auto *searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(QStringLiteral("Words to find"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    // Tab steps through a page's links and then on to the search box;
    // Alt+S and Ctrl+F go there at once.
    auto *find = new QShortcut(QKeySequence::Find, this);
    // Selecting the old query lets the next typed text replace it at once.
    connect(find, &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });

    auto *bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addSpacing(16);
    bar->addWidget(searchLabel);
    bar->addWidget(m_search, 1);

    m_browser = new HelpBrowser(this);
    m_browser->setAccessibleName(QStringLiteral("Help page"));
    // Links to outside pages open in the desktop's web browser rather than in the page view.
    m_browser->setOpenExternalLinks(true);
    // Relative links and images on a page are found in the help folder.
    m_browser->setSearchPaths({folder});
    m_results = new QListWidget(this);
    m_results->setAccessibleName(QStringLiteral("Pages found"));
    m_results->hide();
    auto *split = new QSplitter(this);
    split->addWidget(m_results);
    split->addWidget(m_browser);
    // Index 1 is the page view, so it takes the larger share of any extra width; the list starts
    // at 200 of the 760 pixels.
    split->setStretchFactor(1, 3);
    split->setSizes({200, 560});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);
    // Each widget in this array tabs to the next, from the Contents button through to the result
    // list.
    QWidget *order[] = {contents, m_back, m_forward, m_search, m_browser, m_results};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    connect(contents, &QToolButton::clicked, this, [this] { showTopic(0); });
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    // m_page also follows links, Back and Forward, keeping only the file name so it compares with
    // the page names from topics and searches.
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this](const QUrl &url) { m_page = QFileInfo(url.isLocalFile() ? url.toLocalFile() : url.path()).fileName(); });
    connect(m_search, &QLineEdit::returnPressed, this, [this] { search(m_search->text()); });
    // Keyboard activation and a single click both open the page stored in the item's UserRole
    // data.
    connect(m_results, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { openPage(item->data(Qt::UserRole).toString()); });
    connect(m_results, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { openPage(item->data(Qt::UserRole).toString()); });

    m_index.build(folder);
}

void HelpWindow::openPage(const QString &page)
{
    // m_page is set before the file check, so even a missing page is reported as the current one.
    m_page = page;
    const QString path = m_folder + QLatin1Char('/') + page;
    // A missing file gets a notice naming its path, escaped so the path shows as text and not as
    // markup.
    if (!QFileInfo::exists(path)) {
        m_browser->setHtml(QStringLiteral("<h1>Yearwall Help</h1><p>The help page %1 is not installed.</p>")
                               .arg(path.toHtmlEscaped()));
        return;
    }
    m_browser->setSource(QUrl::fromLocalFile(path));
    // A page opens with its heading at the top, even when it was shown before.
    m_browser->verticalScrollBar()->setValue(0);
}

// pageOf gives the contents page for a number that has no page, so any topic opens something.
void HelpWindow::showTopic(int topic)
{
    openPage(HelpTopics::pageOf(topic));
}

// Each hit is listed by its title, or by its file name when it has none, with the page kept in
// UserRole.
void HelpWindow::search(const QString &query)
{
    m_results->clear();
    const QList<HelpIndex::Hit> hits = m_index.search(query);
    for (const HelpIndex::Hit &hit : hits) {
        auto *item = new QListWidgetItem(hit.title.isEmpty() ? hit.page : hit.title, m_results);
        item->setData(Qt::UserRole, hit.page);
    }
    // A blank query hides the list; a non-blank one without hits shows a single "(Nothing found)"
    // line.
    if (hits.isEmpty() && !query.trimmed().isEmpty())
        new QListWidgetItem(QStringLiteral("(Nothing found)"), m_results);
    m_results->setVisible(!query.trimmed().isEmpty());
    // search returns the best hit first, so that page opens straight away.
    if (!hits.isEmpty())
        openPage(hits.constFirst().page);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape closes the window; Escape with a modifier goes on to the default
    // handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

HelpViewer::~HelpViewer()
{
    // Closing the window makes it delete itself, because it has WA_DeleteOnClose.
    close();
}

void HelpViewer::show(const QString &helpFile, int topic)
{
    // The window has no parent and reads the folder that holds helpFile; later calls reuse it
    // until it is closed.
    if (!m_window)
        m_window = new HelpWindow(QFileInfo(helpFile).absolutePath());
    // A modal window of the program would block every other window; one
    // that belongs to it is not blocked, so the help stays usable over it.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != m_window.data()) {
        // winId makes the native window exist, so windowHandle is not null when the modal window
        // is made its transient parent.
        m_window->winId();
        if (QWindow *handle = m_window->windowHandle())
            handle->setTransientParent(modal->windowHandle());
    }
    // A minimized window is restored first, and then raised and activated so it comes to the
    // front.
    m_window->showTopic(topic);
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void HelpViewer::close()
{
    if (m_window)
        m_window->close();
}

} // namespace yw
