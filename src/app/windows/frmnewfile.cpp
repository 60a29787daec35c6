/*
 * Builds the file details window, either for a new planner (modes N and F) or for the open planner
 * (mode C), and turns its controls into a FileDetails. The constructor lays out the controls and
 * loads them from Start while m_loading is true, then clears m_loading and wires the signals. OK
 * stays disabled until a name, week step, path or choice changes. The path is kept whole in
 * m_path; setPathText shows it shortened in the path box and in two lines on the file-name option,
 * and redoes both on each resize. The caller supplies the browse and apply callbacks; OK closes
 * the window only when apply is absent or returns true.
 */
#include "frmnewfile.h"

#include "editwindows.h"
#include "planner.h"
#include "updown.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace yw {

// Maps a title-bar mode letter to its option index. Any other character, including a space, falls
// to 4, the last option.
int TitleOptionOf(QChar titleBarMode)
{
    switch (titleBarMode.unicode()) {
    case 'Y': return 0;
    case '1': return 1;
    case '2': return 2;
    case 'F': return 3;
    default: return 4;
    }
}

QChar TitleBarModeOf(int option)
{
    // The inverse of TitleOptionOf, with index 4 giving a space. qBound clamps the index, so -1
    // reads as 0 and 7 reads as 4.
    static const char modes[] = {'Y', '1', '2', 'F', ' '};
    return QLatin1Char(modes[qBound(0, option, 4)]);
}

namespace {

// The widest a title option's text runs before it wraps or is shortened:
// room for a 30-character title in this font.
int OptionTextWidth(const QFontMetrics &metrics)
{
    // Starts from the average character width times the title width, then widens to the longer of
    // the two fixed captions if either runs wider.
    int width = metrics.averageCharWidth() * Planner::TitleWidth;
    for (const char *caption : {"Current week start date", "Company/planner description"})
        width = qMax(width, metrics.horizontalAdvance(QString::fromLatin1(caption)));
    return width;
}

} // namespace

QString TwoLineText(const QString &text, const QFontMetrics &metrics, int width)
{
    // Text that already fits is returned unchanged, with no line break.
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The longest first line that fits, broken after a folder when one ends
    // in it; the rest on the second line, shortened in its middle if need be.
    qsizetype fits = 1;
    // Grows the prefix one character at a time while it still fits. fits starts at 1, so the first
    // line is never empty, even when a single character is too wide.
    while (fits < text.size() && metrics.horizontalAdvance(text.left(fits + 1)) <= width)
        ++fits;
    // Searches back from the last character that fits. For "C:/Plans/Team/rota.ywp" with 14
    // characters fitting, the slash at index 13 gives cut 14, so the first line is
    // "C:/Plans/Team/". A slash at index 0, or no slash, cuts at fits instead.
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'), fits - 1);
    const qsizetype cut = slash > 0 ? slash + 1 : fits;
    // Only the second line is elided, at the same width; the first line is already known to fit.
    return text.left(cut) + QLatin1Char('\n') + metrics.elidedText(text.mid(cut), Qt::ElideMiddle, width);
}

frmNewFile::frmNewFile(QChar mode, const Start &start, std::function<QString()> browse,
                       std::function<bool(const FileDetails &)> apply, QWidget *parent)
    : QDialog(parent), m_mode(mode), m_browse(std::move(browse)), m_apply(std::move(apply))
{
    setObjectName(QStringLiteral("frmNewFile"));
    setWindowTitle(QStringLiteral("Yearwall (New File)"));
    setModal(true);
    // The font is set on the dialog, so it propagates to children that do not set their own;
    // lblWeeks later takes a larger copy of it.
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);

    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setToolTip(QStringLiteral("Click for help with this window"));
    lblNewFile[1] = new QLabel(QStringLiteral("User/planner name:"), this);
    txtName01 = new QLineEdit(this);
    txtName01->setMaxLength(Planner::TitleWidth);
    txtName01->setToolTip(QStringLiteral("Type in the first line of the planner name"));
    lblNewFile[3] = new QLabel(QStringLiteral("Company/description:"), this);
    txtName02 = new QLineEdit(this);
    txtName02->setMaxLength(Planner::TitleWidth);
    txtName02->setToolTip(QStringLiteral("Type in the second line of the planner name"));
    lblNewFile[5] = new QLabel(QStringLiteral("Weeks on planner:"), this);
    lblWeeks = new QLabel(this);
    lblWeeks->setFrameShape(QFrame::Box);
    lblWeeks->setAlignment(Qt::AlignCenter);
    QFont weeksFont = dialogFont;
    weeksFont.setPointSizeF(9.75);
    lblWeeks->setFont(weeksFont);
    // Wide enough for four digits, so the box does not resize as the week count changes.
    lblWeeks->setMinimumWidth(QFontMetrics(weeksFont).horizontalAdvance(QStringLiteral("0000")));
    lblWeeks->setToolTip(QStringLiteral("Shows the number of weeks on this planner"));
    spnWeeks = new UpDown(this);
    spnWeeks->setFixedSize(17, 25);
    spnWeeks->setPageStep(10);
    spnWeeks->setToolTip(QStringLiteral("Click to change the number of weeks on the planner"));
    cmdBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    cmdBrowse->setToolTip(QStringLiteral("Browse to select a path to save the planner to"));
    lblNewFile[6] = new QLabel(QStringLiteral("Save as (optional) :"), this);
    lblFilePath = new QLabel(this);
    lblFilePath->setFrameShape(QFrame::Box);
    lblFilePath->setTextFormat(Qt::PlainText);
    lblFilePath->setToolTip(QStringLiteral("Shows the path of the planner file, if saved"));
    // A path never widens the window: the box shows it shortened to fit.
    lblFilePath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Both boxes match the line edit's height so the rows line up.
    for (QLabel *box : {lblWeeks, lblFilePath})
        box->setMinimumHeight(txtName01->sizeHint().height());

    fraTitle = new QGroupBox(QStringLiteral("On planner title bar show"), this);
    const char *captions[] = {"Current week start date", "User/planner name", "Company/planner description",
                              "File name", "Yearwall"};
    for (int i = 0; i < 5; ++i) {
        optTitle[i] = new QRadioButton(QString::fromLatin1(captions[i]), fraTitle);
        optTitle[i]->setToolTip(QStringLiteral("Click to show on planner title bar"));
    }
    // The file name option is two lines high: a long path wraps.
    m_optionTextWidth = OptionTextWidth(optTitle[3]->fontMetrics());
    // Two lines of the option's font plus a small margin, so a path wrapped by TwoLineText fits.
    optTitle[3]->setMinimumHeight(2 * optTitle[3]->fontMetrics().lineSpacing() + 4);
    // Typed titles show in the options without widening the window.
    fraTitle->setMinimumWidth(m_optionTextWidth + 48);
    auto *options = new QVBoxLayout(fraTitle);
    options->setSpacing(2);
    // Added in display order with Yearwall first, while the array indices still follow
    // TitleOptionOf.
    for (int i : {4, 0, 1, 2, 3})
        options->addWidget(optTitle[i]);
    options->addStretch();
    chkDefault = new QCheckBox(QStringLiteral("Default startup file"), this);
    chkDefault->setToolTip(QStringLiteral("Click to have this as the startup planner"));
    chkCopyNames = new QCheckBox(QStringLiteral("Copy current names"), this);
    chkCopyNames->setToolTip(QStringLiteral("Click to copy employee names from current planner"));
    chkCopyColours = new QCheckBox(QStringLiteral("Copy current coloured labels"), this);
    chkCopyColours->setToolTip(QStringLiteral("Click to copy label descriptions from current planner"));
    chkCopyMeetings = new QCheckBox(QStringLiteral("Copy current meetings"), this);
    chkCopyMeetings->setToolTip(QStringLiteral("Click to copy meetings descriptions from current planner"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setToolTip(QStringLiteral("Click to keep any changes"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setToolTip(QStringLiteral("Click to exit without making changes"));

    // Laid out as the window was drawn: titles, weeks and path in a column,
    // the title-bar choice below with the check boxes and buttons beside it.
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->addWidget(cmdHelp, 0, 3, Qt::AlignRight);
    fields->addWidget(lblNewFile[1], 1, 0);
    fields->addWidget(txtName01, 1, 1, 1, 3);
    fields->addWidget(lblNewFile[3], 2, 0);
    fields->addWidget(txtName02, 2, 1, 1, 3);
    fields->addWidget(lblNewFile[5], 3, 0);
    auto *weeks = new QHBoxLayout;
    weeks->setSpacing(4);
    weeks->addWidget(lblWeeks);
    weeks->addWidget(spnWeeks);
    weeks->addStretch();
    fields->addLayout(weeks, 3, 1);
    fields->addWidget(cmdBrowse, 3, 3);
    fields->addWidget(lblNewFile[6], 4, 0);
    fields->addWidget(lblFilePath, 4, 1, 1, 3);
    fields->setColumnStretch(2, 1);
    auto *checks = new QVBoxLayout;
    for (QCheckBox *box : {chkDefault, chkCopyNames, chkCopyColours, chkCopyMeetings})
        checks->addWidget(box);
    checks->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    checks->addLayout(buttons);
    auto *lower = new QHBoxLayout;
    lower->addWidget(fraTitle);
    lower->addLayout(checks);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(lower);
    MakeFixedDialog(this);
    SetTabOrder({cmdHelp, txtName01, txtName02, spnWeeks, cmdBrowse, optTitle[4], optTitle[0], optTitle[1],
                 optTitle[2], optTitle[3], chkDefault, chkCopyNames, chkCopyColours, chkCopyMeetings, cmdOK,
                 cmdCancel});
    TabToChosenOption({optTitle[4], optTitle[0], optTitle[1], optTitle[2], optTitle[3]});
    // Enter is OK's key wherever the focus is.
    for (QPushButton *button : {cmdHelp, cmdBrowse, cmdCancel})
        button->setAutoDefault(false);
    // The labels name their controls for assistive technology.
    lblNewFile[1]->setBuddy(txtName01);
    lblNewFile[3]->setBuddy(txtName02);
    lblNewFile[5]->setBuddy(spnWeeks);

    // Load.
    const bool isDetails = mode == QLatin1Char('C');
    // Every mode other than C starts a fresh planner with 30 weeks and the week-start-date option.
    // Mode N enables each copy box only when the current planner has that content. Any other non-C
    // mode forces the default box on and hides the copy boxes.
    if (!isDetails) {
        lblWeeks->setText(QStringLiteral("30"));
        optTitle[0]->setChecked(true);
        if (mode == QLatin1Char('N')) {
            chkCopyNames->setEnabled(start.hasNames);
            chkCopyColours->setEnabled(start.hasLabels);
            chkCopyMeetings->setEnabled(start.hasMeetings);
        } else {
            chkDefault->setChecked(true);
            chkDefault->setEnabled(false);
            for (QCheckBox *box : {chkCopyNames, chkCopyColours, chkCopyMeetings}) {
                box->setVisible(false);
                box->setEnabled(false);
            }
        }
    } else {
        spnWeeks->setEnabled(false);
        spnWeeks->setVisible(false);
        for (QCheckBox *box : {chkCopyNames, chkCopyColours, chkCopyMeetings}) {
            box->setVisible(false);
            box->setEnabled(false);
        }
        chkDefault->setChecked(start.isDefaultFile);
        chkDefault->setEnabled(!start.isDefaultFile);
        txtName01->setText(start.name1);
        txtName02->setText(start.name2);
        optTitle[1]->setText(EscapeAmpersand(start.name1));
        optTitle[2]->setText(EscapeAmpersand(start.name2));
        lblWeeks->setText(QString::number(start.weeks));
        // Runs while m_loading is still true, so it fills the path without enabling OK.
        setPath(start.path);
        // The stored mode letter picks which title option starts checked.
        optTitle[TitleOptionOf(start.titleBarMode)]->setChecked(true);
    }
    // OK starts disabled in every mode; only later edits enable it.
    cmdOK->setEnabled(false);
    // From here on, nameChanged and setPath may enable OK.
    m_loading = false;

    // Each title edit also retitles its option. Ampersands are escaped so they show as text rather
    // than marking a shortcut.
    connect(txtName01, &QLineEdit::textChanged, this, [this](const QString &text) {
        optTitle[1]->setText(EscapeAmpersand(text));
        nameChanged();
    });
    connect(txtName02, &QLineEdit::textChanged, this, [this](const QString &text) {
        optTitle[2]->setText(EscapeAmpersand(text));
        nameChanged();
    });
    for (QLineEdit *box : {txtName01, txtName02})
        box->installEventFilter(this);
    connect(spnWeeks, &UpDown::up, this, [this] { stepWeeks(1); });
    connect(spnWeeks, &UpDown::down, this, [this] { stepWeeks(-1); });
    for (QRadioButton *option : optTitle)
        connect(option, &QRadioButton::clicked, this, [this] { choiceClicked(true); });
    connect(chkDefault, &QCheckBox::clicked, this, [this] { choiceClicked(true); });
    for (QCheckBox *box : {chkCopyNames, chkCopyColours, chkCopyMeetings})
        connect(box, &QCheckBox::clicked, this, [this] { choiceClicked(false); });
    connect(cmdBrowse, &QPushButton::clicked, this, &frmNewFile::browse);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(50); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // With no apply callback, OK simply accepts. Otherwise a false return keeps the window
        // open with the values as entered.
        if (!m_apply || m_apply(details()))
            accept();
    });
}

FileDetails frmNewFile::details() const
{
    FileDetails d;
    d.mode = m_mode;
    d.name1 = txtName01->text();
    d.name2 = txtName02->text();
    d.weeks = weeks();
    // If no option is checked, titleBarMode keeps whatever value FileDetails starts with.
    for (int i = 0; i < 5; ++i)
        if (optTitle[i]->isChecked())
            d.titleBarMode = TitleBarModeOf(i);
    d.path = m_path;
    d.makeDefault = chkDefault->isChecked();
    // A copy box counts only while it is enabled, so a disabled box that is ticked copies nothing.
    d.copyNames = chkCopyNames->isEnabled() && chkCopyNames->isChecked();
    d.copyColours = chkCopyColours->isEnabled() && chkCopyColours->isChecked();
    d.copyMeetings = chkCopyMeetings->isEnabled() && chkCopyMeetings->isChecked();
    return d;
}

int frmNewFile::weeks() const
{
    // The label's text is the only store of the week count; toInt gives 0 if the text is not a
    // number.
    return lblWeeks->text().toInt();
}

void frmNewFile::nameChanged()
{
    if (m_loading)
        return;
    // Either non-blank title is enough; titles made only of spaces leave OK disabled.
    cmdOK->setEnabled(!txtName01->text().trimmed().isEmpty() || !txtName02->text().trimmed().isEmpty());
}

void frmNewFile::setPath(const QString &path)
{
    m_path = path;
    // Once a path is set, even an empty one, the file-name option shows the path, or "File path"
    // when it is empty, instead of its own caption.
    m_pathSet = true;
    setPathText();
    if (!m_loading)
        cmdOK->setEnabled(true);
}

void frmNewFile::setPathText()
{
    // A long path is shortened in its middle in the box (the whole path is
    // what OK keeps) and wraps onto the file name option's second line.
    const int boxWidth = lblFilePath->contentsRect().width() - 2 * lblFilePath->margin() - 4;
    lblFilePath->setText(lblFilePath->fontMetrics().elidedText(m_path, Qt::ElideMiddle, qMax(boxWidth, 40)));
    if (m_pathSet)   // until then the option keeps its own caption
        optTitle[3]->setText(m_path.isEmpty() ? QStringLiteral("File path")
                                              : TwoLineText(m_path, optTitle[3]->fontMetrics(), m_optionTextWidth));
}

void frmNewFile::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The box width is known only after layout, so the elided text is redone on every resize,
    // including the first.
    setPathText();
}

void frmNewFile::stepWeeks(int step)
{
    const int now = weeks();
    const int next = now + step;
    // A step outside the allowed range is ignored, leaving the count, OK and focus as they were.
    if (next < MinNewPlannerWeeks || next > MaxNewPlannerWeeks)
        return;
    lblWeeks->setText(QString::number(next));
    // A click hands the focus on to the first name; keys keep it on the spin.
    if (!spnWeeks->steppingByKey())
        txtName01->setFocus();
    cmdOK->setEnabled(true);
}

void frmNewFile::choiceClicked(bool focusOK)
{
    cmdOK->setEnabled(true);
    if (!focusOK || cmdOK->isVisible())
        cmdOK->setFocus();
}

void frmNewFile::browse()
{
    const QString chosen = m_browse ? m_browse() : QString();
    if (!chosen.isEmpty())
        setPath(chosen);
    (cmdOK->isEnabled() ? cmdOK : cmdCancel)->setFocus();
}

void frmNewFile::keyPressEvent(QKeyEvent *event)
{
    // Esc is Browse's key in this window, as its button says.
    if (event->key() == Qt::Key_Escape) {
        cmdBrowse->click();
        return;
    }
    // F1 asks for the same help topic as the Help button.
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(50);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmNewFile::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus starts on the first name whenever that box can take it.
    if (txtName01->isVisible() && txtName01->isEnabled())
        txtName01->setFocus();
}

bool frmNewFile::eventFilter(QObject *watched, QEvent *event)
{
    // A name box receiving the focus selects its whole text.
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The selectAll is deferred by a zero timer so it runs after the focus event has been handled.
    // The event itself is always passed on, never consumed.
    return QDialog::eventFilter(watched, event);
}

} // namespace yw
