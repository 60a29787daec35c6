/*
 * Builds a frameless loading window with a wait cursor. It stacks fixed product, version and
 * loading captions above two plain-text labels in one centred column; setTitles fills those two
 * labels with the planner's title lines.
 */
#include "frmload.h"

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
    // The titles show as typed: never rich text, "&" is no marker.
    lblName1 = PlainLabel(this);
    lblName2 = PlainLabel(this);
    auto *layout = new QVBoxLayout(this);
    for (QLabel *l : {title, version, loading, lblName1, lblName2}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    resize(360, 200);
}

// Only sets the two labels' text. Both labels exist from construction, so this may be called at
// any time after it.
void frmLoad::setTitles(const QString &name1, const QString &name2)
{
    lblName1->setText(name1);
    lblName2->setText(name2);
}

} // namespace yw
