/*
 * A frameless, top-level splash window with a wait cursor. It shows the program title, the
 * version, a loading line and two planner names, which setTitles fills in with ampersands escaped
 * so they show as typed.
 */
#include "frmload.h"

#include "planner.h"

#include "titlelabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace yw {

frmLoad::frmLoad(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmLoad"));
    setWindowTitle(QStringLiteral("Loading..."));
    setCursor(Qt::WaitCursor);
    setAutoFillBackground(true);

    auto *title = TitleLabel(QStringLiteral("Yearwall"), 24, this);
    auto *version = new QLabel(QStringLiteral("Version 2.0"), this);
    auto *loading = new QLabel(QStringLiteral("Loading..."), this);
    lblName1 = new QLabel(this);
    lblName2 = new QLabel(this);
    auto *layout = new QVBoxLayout(this);
    for (QLabel *l : {title, version, loading, lblName1, lblName2}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    resize(360, 200);
}

void frmLoad::setTitles(const QString &name1, const QString &name2)
{
    lblName1->setText(EscapeAmpersand(name1));
    lblName2->setText(EscapeAmpersand(name2));
}

} // namespace yw
