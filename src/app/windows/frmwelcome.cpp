/*
 * Builds the modal welcome dialog and records the start the user picks as a number that the caller
 * reads after the dialog closes. Each of the three choices is a radio button with a wrapped
 * description beneath it. choose() stores the number and bolds the chosen row. OK closes with the
 * stored choice, while Cancel, Escape and a close from the window manager all leave choice 4.
 * m_closingByProgram tells the buttons' own closes apart from an outside close, so that closeEvent
 * does not overwrite a choice made with OK. The first choice is set in the constructor before the
 * click handlers are connected.
 */
#include "frmwelcome.h"

#include "editwindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include "titlelabel.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace yw {

namespace {
// A description under a radio button: it wraps so that long text keeps to the dialog's fixed
// width, and its 20-pixel indent sets it under the option's text instead of under the button.
QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setIndent(20);
    return label;
}

// The font is copied, changed only in weight and set back, so size and family stay as inherited.
void setBold(QWidget *w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}
} // namespace

frmWelcome::frmWelcome(bool newPlannerAvailable, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(QStringLiteral("Yearwall"));
    // Asks for a title bar without the default window buttons. A window manager may still close
    // the dialog, and closeEvent handles that case.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto *lblWelcome = TitleLabel(QStringLiteral("Welcome to Yearwall v2.0"), 18, this);
    auto *lblInfo = new QLabel(this);
    lblInfo->setWordWrap(true);

    optNew = new QRadioButton(QStringLiteral("Start a new planner"), this);
    lblNew = wrapped(QStringLiteral("You will be asked for the name and other details, then a new, empty planner will be created for you. You will need to add some employee names before you can put symbols on the planner."), this);
    optSample = new QRadioButton(QStringLiteral("View the sample planner"), this);
    lblSample = wrapped(QStringLiteral("A sample planner file will be opened for you. You will be able to practice using the planner before creating your own. When you are ready to create your first planner, select 'New' from the menu, or click the 'New planner' button."), this);
    optBrowse = new QRadioButton(QStringLiteral("Browse for an existing planner"), this);
    lblBrowse = wrapped(QStringLiteral("If you have used Yearwall before, select this option to browse for an existing planner file to open."), this);
    chkNoShow = new QCheckBox(QStringLiteral("Don't show this screen in future"), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkNoShow);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto *layout = new QVBoxLayout(this);
    // The eight rows are added from top to bottom. The casts give the initializer list a single
    // element type.
    for (QWidget *w : {static_cast<QWidget *>(lblWelcome), static_cast<QWidget *>(lblInfo),
                       static_cast<QWidget *>(optNew), static_cast<QWidget *>(lblNew),
                       static_cast<QWidget *>(optSample), static_cast<QWidget *>(lblSample),
                       static_cast<QWidget *>(optBrowse), static_cast<QWidget *>(lblBrowse)})
        layout->addWidget(w);
    layout->addLayout(buttons);
    // One size, at least 520 pixels wide, with every description in full.
    lblInfo->setMinimumWidth(520 - layout->contentsMargins().left() - layout->contentsMargins().right());
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized and grows
    // to show every wrapped label in full.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    KeepOnScreen(this);
    TabToChosenOption({optNew, optSample, optBrowse});

    // Set on load.
    lblInfo->setText(QStringLiteral("Yearwall has installed successfully. What would you like to do next?"));
    // Without a new-planner window, the first option and its text are disabled and the sample is
    // preselected, so choice 1 can only come from a click that can no longer happen.
    if (newPlannerAvailable) {
        optNew->setChecked(true);
        choose(1);
    } else {
        optNew->setEnabled(false);
        lblNew->setEnabled(false);
        optSample->setChecked(true);
        choose(2);
    }
    cmdOK->setFocus();

    // Each click records the option's number, in the same numbering that WelcomeChoice reports.
    connect(optNew, &QRadioButton::clicked, this, [this] { choose(1); });
    connect(optSample, &QRadioButton::clicked, this, [this] { choose(2); });
    connect(optBrowse, &QRadioButton::clicked, this, [this] { choose(3); });
    // OK keeps whatever choice was last recorded. The flag is set before accept so that
    // closeEvent, should it run as the dialog closes, leaves that choice alone.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_closingByProgram = true;
        accept();
    });
    // Calls the base QDialog::reject directly and bypasses the override, which would only set 4
    // again.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_choice = 4;
        m_closingByProgram = true;
        QDialog::reject();
    });
    // Help leaves the dialog open and only emits the topic for whoever handles help.
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(15); });
}

bool frmWelcome::dontShowAgain() const
{
    return chkNoShow->isChecked();
}

// rows[i] belongs to choice i + 1, so choice 2 bolds optSample and lblSample and clears the other
// two rows; a number outside 1..3 clears all three. Focus returns to OK so that Enter confirms
// right after a click.
void frmWelcome::choose(int choice)
{
    m_choice = choice;
    const QList<QPair<QWidget *, QWidget *>> rows = {{optNew, lblNew}, {optSample, lblSample}, {optBrowse, lblBrowse}};
    for (int i = 0; i < rows.size(); ++i) {
        setBold(rows[i].first, i + 1 == choice);
        setBold(rows[i].second, i + 1 == choice);
    }
    cmdOK->setFocus();
}

void frmWelcome::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager rather than by a button: cancel.
    if (!m_closingByProgram)
        m_choice = 4;
    QDialog::closeEvent(event);
}

// Escape and every other path through reject count as cancel (4).
void frmWelcome::reject()
{
    m_choice = 4;
    QDialog::reject();
}

} // namespace yw
