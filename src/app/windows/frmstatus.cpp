/*
 * Builds the progress window. It shows a description, a 0–100 bar, two title lines and a Cancel
 * button that starts hidden. The caller sets the mode, titles and progress as work goes on. Cancel
 * does not close the dialog: it only sets a flag that the caller checks through cancelled().
 */
#include "frmstatus.h"

#include "titlelabel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace yw {

frmStatus::frmStatus(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStatus"));
    // With the customize hint and only the title hint set, the title bar has no close, minimize or
    // maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblDescription = new QLabel(this);
    proStatus = new QProgressBar(this);
    proStatus->setRange(0, 100);
    // The titles show as typed: never rich text, "&" is no marker.
    lblName1 = PlainLabel(this);
    lblName2 = PlainLabel(this);
    lblName1->setAlignment(Qt::AlignCenter);
    lblName2->setAlignment(Qt::AlignCenter);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Cancel stays hidden until setCancelVisible(true).
    cmdCancel->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblDescription);
    layout->addWidget(proStatus);
    layout->addWidget(lblName1);
    layout->addWidget(lblName2);
    layout->addWidget(cmdCancel, 0, Qt::AlignCenter);
    // The flag is only ever set, never reset, so one click stays cancelled for the rest of this
    // window's life.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
    resize(340, 150);
}

void frmStatus::setMode(const QString &mode)
{
    if (mode == QLatin1String("R")) {
        setWindowTitle(QStringLiteral("Yearwall (Restore)"));
        lblDescription->setText(QStringLiteral("Restoring planner..."));
    } else if (mode == QLatin1String("C")) {
        setWindowTitle(QStringLiteral("Yearwall (Change planner size)"));
        lblDescription->setText(QStringLiteral("Changing planner size..."));
    } else {
        setWindowTitle(QStringLiteral("Yearwall (Open File)"));
        lblDescription->setText(QStringLiteral("Opening planner file..."));
    }
}

void frmStatus::setTitles(const QString &name1, const QString &name2)
{
    lblName1->setText(name1);
    lblName2->setText(name2);
}

void frmStatus::setProgress(int percent)
{
    // Out-of-range values are clamped, so 130 shows as 100 and -5 as 0.
    proStatus->setValue(qBound(0, percent, 100));
}

void frmStatus::setCancelVisible(bool visible)
{
    cmdCancel->setVisible(visible);
}

} // namespace yw
