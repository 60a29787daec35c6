/*
 * Builds four click-reporting panels and a separate read-only label in the status bar, then lets
 * callers set, force-paint and blank panel text by enum index. The constructor adds the panels in
 * Name, Date, Span, Selection order, so Span appears before Selection on screen although its enum
 * value is higher. Selection and Span get twice the stretch of the others.
 */
#include "mainstatusbar.h"

#include <QStatusBar>

namespace yw {

void StatusPanel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    // The base handler runs first; clicked is then emitted on every press, whichever mouse button
    // it was.
    emit clicked();
}

MainStatusBar::MainStatusBar(QStatusBar *bar)
{
    bar->setToolTip(QStringLiteral("Shows information about selected grid items"));
    for (int i = 0; i < PanelCount; ++i) {
        m_panels[i] = new StatusPanel(bar);
        m_panels[i]->setFrameShape(QFrame::StyledPanel);
        m_panels[i]->setTextFormat(Qt::PlainText);   // names and groups as typed
    }
    for (Panel i : {Name, Date, Span, Selection})
        bar->addWidget(m_panels[i], i == Selection || i == Span ? 2 : 1);
    m_panels[Name]->setObjectName(QStringLiteral("Name"));
    m_panels[Date]->setObjectName(QStringLiteral("Date"));
    m_panels[Selection]->setObjectName(QStringLiteral("Selection/Note"));
    m_panels[Span]->setObjectName(QStringLiteral("Selected"));
    m_panels[Span]->setToolTip(QStringLiteral("Who and when the selection covers"));
    m_readOnly = new QLabel(bar);
    m_readOnly->setObjectName(QStringLiteral("ReadOnly"));
    m_readOnly->setVisible(false);
    // A permanent widget sits at the right end, apart from the panels, and stays hidden until
    // setShareStatus gives it text.
    bar->addPermanentWidget(m_readOnly);
}

QString MainStatusBar::text(int panel) const
{
    // Out-of-range indices, including PanelCount itself, give an empty string instead of reading
    // past the array.
    return panel >= 0 && panel < PanelCount ? m_panels[panel]->text() : QString();
}

void MainStatusBar::setText(Panel which, const QString &text)
{
    m_panels[which]->setText(text);
}

void MainStatusBar::showNow(Panel which, const QString &text)
{
    m_panels[which]->setText(text);
    // repaint paints synchronously, unlike update, so the text shows even while the event loop is
    // blocked by the work that follows.
    m_panels[which]->repaint();
}

void MainStatusBar::clear()
{
    for (StatusPanel *panel : m_panels)
        panel->setText(QString(panel->text().size(), QLatin1Char(' ')));
}

void MainStatusBar::setShareStatus(const QString &text)
{
    m_readOnly->setText(text);
    m_readOnly->setVisible(!text.isEmpty());
}

} // namespace yw
