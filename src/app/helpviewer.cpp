/*
 * One QTextBrowser window is made on the first show and reused; it deletes itself on close, which
 * clears the QPointer, and it opens the help file at an anchor for the topic.
 */
#include "helpviewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace yw {

HelpViewer::~HelpViewer()
{
    close();
}

void HelpViewer::show(const QString &helpFile, int topic)
{
    if (!m_browser) {
        m_browser = new QTextBrowser;
        m_browser->setAttribute(Qt::WA_DeleteOnClose);
        m_browser->setWindowTitle(QStringLiteral("Yearwall Help"));
        m_browser->resize(640, 520);
    }
    if (QFileInfo::exists(helpFile)) {
        QUrl url = QUrl::fromLocalFile(helpFile);
        // Topic 12 opens the file at its #topic12 anchor; a topic of 0 or below opens it at the
        // top.
        if (topic > 0)
            url.setFragment(QStringLiteral("topic%1").arg(topic));
        m_browser->setSource(url);
    } else {
        m_browser->setHtml(QStringLiteral("<h2>Yearwall Help</h2><p>The help file %1 is not installed.</p>")
                               .arg(helpFile.toHtmlEscaped()));
    }
    m_browser->show();
    m_browser->raise();
    m_browser->activateWindow();
}

void HelpViewer::close()
{
    if (m_browser)
        m_browser->close();
}

} // namespace yw
