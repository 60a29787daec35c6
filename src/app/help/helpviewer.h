#pragma once
// The help viewer: a window of the program's help pages with contents,
// back and forward, and a search of the pages' words. It opens at a
// numbered topic and is never blocked by a modal window of the program.

#include "helptopics.h"

#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QToolButton;

namespace yw {

// The page view: symbol pictures ("picture:KEY") are drawn from the same
// vector drawings as the cells, at the screen's full resolution.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString &folder, QWidget *parent = nullptr);

    void showTopic(int topic);
    void search(const QString &query);
    // The page shown last by a topic, a search or a link.
    QString currentPage() const { return m_page; }

    HelpBrowser *browser() const { return m_browser; }
    QListWidget *results() const { return m_results; }
    QLineEdit *searchBox() const { return m_search; }

protected:
    // Escape closes the help, as it closes the program's other windows.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openPage(const QString &page);

    QString m_folder;
    QString m_page;
    HelpIndex m_index;
    HelpBrowser *m_browser;
    QLineEdit *m_search;
    QListWidget *m_results;
    QToolButton *m_back, *m_forward;
};

class HelpViewer {
public:
    ~HelpViewer();
    // Opens the help (its contents page is helpFile) at its contents
    // (topic 0) or at a topic, in front of every window of the program.
    void show(const QString &helpFile, int topic);
    void close();
    HelpWindow *window() const { return m_window; }

private:
    QPointer<HelpWindow> m_window;
};

} // namespace yw
