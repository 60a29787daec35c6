/*
 * Builds the About box: a fixed-size modal dialog with a bold title, four centred credit lines and
 * an OK button that accepts it.
 */
#include "frmabout.h"

#include "titlelabel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yw {

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Yearwall"));
    // A customised frame with only the title hint leaves a title bar with no close, minimise or
    // maximise buttons; OK or Escape closes the box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(284, 220);

    auto *title = TitleLabel(QStringLiteral("Yearwall"), 18, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignCenter);
    const char *credits[] = {"Version 2.0", "A staff wall-planner for Linux",
                             "Written in C++ on Qt", "Free to use and share"};
    for (const char *c : credits)
        layout->addWidget(new QLabel(QString::fromLatin1(c), this), 0, Qt::AlignCenter);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
}

} // namespace yw
