#pragma once
// The help viewer: the program's help pages at a numbered topic.

#include <QPointer>
#include <QString>

class QTextBrowser;

namespace yw {

class HelpViewer {
public:
    ~HelpViewer();
    // Opens the help file at its contents (topic 0) or at a topic.
    void show(const QString &helpFile, int topic);
    void close();

private:
    QPointer<QTextBrowser> m_browser;
};

} // namespace yw
