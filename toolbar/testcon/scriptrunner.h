// Runs test-container script commands against one hosted control and
// prints one line per command, and one line per event.
#pragma once

#include "scriptline.h"

#include <zorvhost.h>

#include <QObject>
#include <QStringList>
#include <QTextStream>

class QWidget;

namespace Zorv {

class ScriptRunner : public QObject {
    Q_OBJECT

public:
    ScriptRunner(HostedControl &control, QWidget *host, QTextStream &out);

    // Runs one line; comments and blank lines print nothing.
    void runLine(const QString &line);

private:
    void print(const QString &line);
    void printResult(const DispatchResult &result);
    void member(CallKind kind, const QList<ScriptWord> &words);
    void pointer(const QString &command, const QList<ScriptWord> &words);
    void key(const QList<ScriptWord> &words);
    void wait(int milliseconds);
    void snap(const QString &path);
    void geometry();
    void onEvent(qint32 eventId, const QVariantList &args);
    void driveModal();

    HostedControl &m_control;
    QWidget *m_host;
    QTextStream &m_out;
    Qt::MouseButtons m_held;
    QStringList m_modalActions;
};

} // namespace Zorv
