/*
 * Builds the control's About box: a fixed-size dialog with a two-line version title, an OK button
 * that accepts it and a System Info button. That button launches the first system information
 * program found on the PATH, or tells the user that none is available.
 */
#include "aboutbox.h"

#include <zorvtoolbar/zorvtypes.h>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace Zorv {

namespace {

// Desktop programs that describe the machine, tried in this order.
const char *const SystemInfoPrograms[] = {"hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk"};

void showSystemInfo(QWidget *parent)
{
    const QString program = systemInfoProgram();
    // An empty path means no listed program was found; a detached start that fails shows the same
    // message.
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        QMessageBox::information(parent, QString(), QStringLiteral("System Information Is Unavailable At This Time"),
                                 QMessageBox::Ok);
}

} // namespace

QString aboutTitleText()
{
    // Minor and revision are zero-padded to two and three digits, so 1, 1 and 33 become 1.01.033.
    return QStringLiteral("%1 control\nVersion %2.%3.%4, Build number 1.1")
        .arg(QLatin1String(LibraryTitle))
        .arg(VersionMajor)
        .arg(VersionMinor, 2, 10, QLatin1Char('0'))
        .arg(VersionRevision, 3, 10, QLatin1Char('0'));
}

QString systemInfoProgram()
{
    // Names are tried in array order and the first hit is returned, so an earlier program wins
    // when several are installed.
    for (const char *name : SystemInfoPrograms) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

QDialog *createAboutBox(QWidget *parent)
{
    auto *box = new QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box->setObjectName(QStringLiteral("frmAbout"));
    box->setWindowTitle(QStringLiteral("About ") + QLatin1String(LibraryTitle));
    // The size is fixed and every child gets absolute geometry; no layout manages the widgets.
    box->setFixedSize(340, 130);
    auto *title = new QLabel(aboutTitleText(), box);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setGeometry(16, 16, 300, 40);
    auto *ok = new QPushButton(QStringLiteral("OK"), box);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(240, 80, 84, 24);
    ok->setDefault(true);
    auto *info = new QPushButton(QStringLiteral("&System Info..."), box);
    info->setObjectName(QStringLiteral("cmdSysInfo"));
    info->setGeometry(140, 80, 94, 24);
    QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
    QObject::connect(info, &QPushButton::clicked, box, [box] { showSystemInfo(box); });
    return box;
}

} // namespace Zorv
