/*
 * Shows the program's open and save dialogs through QFileDialog, first turning the program's
 * pipe-separated filter string into Qt's filter form. choose returns the one chosen path, or an
 * empty string when the dialog is cancelled.
 */
#include "qtfilechooser.h"

#include <QFileDialog>
#include <QStringList>

namespace yw {

QString QtFileChooser::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are read in pairs, and a last description without a pattern is dropped;
    // "Text|*.txt;*.log" becomes "Text (*.txt *.log)", and an empty filter gives an empty string.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" means every file; on this platform names need not hold a dot.
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        // The description may already show the pattern, as "Yearwall files (*.yrw)" does.
        if (!description.contains(pattern))
            description += QStringLiteral(" (") + pattern + QLatin1Char(')');
        out << description;
    }
    return out.join(QStringLiteral(";;"));
}

QString QtFileChooser::choose(const FileDialogRequest &request)
{
    QFileDialog dialog(m_parent, request.title, request.initialFolder, qtFilter(request.filter));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog asks before overwriting only when the request wants it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace yw
