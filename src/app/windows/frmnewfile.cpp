#include "frmnewfile.h"

#include "planner.h"
#include "updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace yw {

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
    static const char modes[] = {'Y', '1', '2', 'F', ' '};
    return QLatin1Char(modes[qBound(0, option, 4)]);
}

namespace {

template <typename W>
W *place(W *widget, int x, int y, int w = -1, int h = -1)
{
    widget->move(x, y);
    if (w > 0 && h > 0)
        widget->resize(w, h);
    else
        widget->adjustSize();
    return widget;
}

} // namespace

frmNewFile::frmNewFile(QChar mode, const Start &start, std::function<QString()> browse,
                       std::function<bool(const FileDetails &)> apply, QWidget *parent)
    : QDialog(parent), m_mode(mode), m_browse(std::move(browse)), m_apply(std::move(apply))
{
    setObjectName(QStringLiteral("frmNewFile"));
    setWindowTitle(QStringLiteral("Yearwall (New File)"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);

    cmdHelp = place(new QPushButton(QStringLiteral("Help"), this), 304, 8, 75, 23);
    cmdHelp->setToolTip(QStringLiteral("Click for help with this window"));
    lblNewFile[1] = place(new QLabel(QStringLiteral("User/planner name:"), this), 8, 40);
    txtName01 = place(new QLineEdit(this), 120, 40, 259, 21);
    txtName01->setMaxLength(Planner::TitleWidth);
    txtName01->setToolTip(QStringLiteral("Type in the first line of the planner name"));
    lblNewFile[3] = place(new QLabel(QStringLiteral("Company/description:"), this), 8, 72);
    txtName02 = place(new QLineEdit(this), 120, 72, 259, 21);
    txtName02->setMaxLength(Planner::TitleWidth);
    txtName02->setToolTip(QStringLiteral("Type in the second line of the planner name"));
    lblNewFile[5] = place(new QLabel(QStringLiteral("Weeks on planner:"), this), 8, 104);
    lblWeeks = place(new QLabel(this), 120, 104, 33, 21);
    lblWeeks->setFrameShape(QFrame::Box);
    lblWeeks->setAlignment(Qt::AlignCenter);
    QFont weeksFont = dialogFont;
    weeksFont.setPointSizeF(9.75);
    lblWeeks->setFont(weeksFont);
    lblWeeks->setToolTip(QStringLiteral("Shows the number of weeks on this planner"));
    spnWeeks = place(new UpDown(this), 160, 104, 15, 23);
    spnWeeks->setToolTip(QStringLiteral("Click to change the number of weeks on the planner"));
    cmdBrowse = place(new QPushButton(QStringLiteral("Browse..."), this), 304, 104, 75, 23);
    cmdBrowse->setToolTip(QStringLiteral("Browse to select a path to save the planner to"));
    lblNewFile[6] = place(new QLabel(QStringLiteral("Save as (optional) :"), this), 8, 136);
    lblFilePath = place(new QLabel(this), 120, 136, 259, 21);
    lblFilePath->setFrameShape(QFrame::Box);
    lblFilePath->setToolTip(QStringLiteral("Shows the path of the planner file, if saved"));

    fraTitle = place(new QGroupBox(QStringLiteral("On planner title bar show"), this), 8, 176, 201, 129);
    const char *captions[] = {"Current week start date", "User/planner name", "Company/planner description",
                              "File name", "Yearwall"};
    const int tops[] = {32, 48, 64, 80, 16};
    for (int i = 0; i < 5; ++i) {
        optTitle[i] = place(new QRadioButton(QString::fromLatin1(captions[i]), fraTitle), 8, tops[i], 185,
                            i == 3 ? 34 : 17);
        optTitle[i]->setToolTip(QStringLiteral("Click to show on planner title bar"));
    }
    chkDefault = place(new QCheckBox(QStringLiteral("Default startup file"), this), 216, 184);
    chkDefault->setToolTip(QStringLiteral("Click to have this as the startup planner"));
    chkCopyNames = place(new QCheckBox(QStringLiteral("Copy current names"), this), 216, 208);
    chkCopyNames->setToolTip(QStringLiteral("Click to copy employee names from current planner"));
    chkCopyColours = place(new QCheckBox(QStringLiteral("Copy current coloured labels"), this), 216, 232);
    chkCopyColours->setToolTip(QStringLiteral("Click to copy label descriptions from current planner"));
    chkCopyMeetings = place(new QCheckBox(QStringLiteral("Copy current meetings"), this), 216, 256);
    chkCopyMeetings->setToolTip(QStringLiteral("Click to copy meetings descriptions from current planner"));
    cmdOK = place(new QPushButton(QStringLiteral("OK"), this), 216, 280, 75, 23);
    cmdOK->setDefault(true);
    cmdOK->setToolTip(QStringLiteral("Click to keep any changes"));
    cmdCancel = place(new QPushButton(QStringLiteral("Cancel"), this), 304, 280, 75, 23);
    cmdCancel->setToolTip(QStringLiteral("Click to exit without making changes"));
    setFixedSize(387, 313);
    // The labels name their controls for assistive technology.
    lblNewFile[1]->setBuddy(txtName01);
    lblNewFile[3]->setBuddy(txtName02);
    lblNewFile[5]->setBuddy(spnWeeks);

    // Load.
    const bool isDetails = mode == QLatin1Char('C');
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
        setPath(start.path);
        optTitle[TitleOptionOf(start.titleBarMode)]->setChecked(true);
    }
    cmdOK->setEnabled(false);
    m_loading = false;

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
    for (int i = 0; i < 5; ++i)
        if (optTitle[i]->isChecked())
            d.titleBarMode = TitleBarModeOf(i);
    d.path = lblFilePath->text();
    d.makeDefault = chkDefault->isChecked();
    d.copyNames = chkCopyNames->isEnabled() && chkCopyNames->isChecked();
    d.copyColours = chkCopyColours->isEnabled() && chkCopyColours->isChecked();
    d.copyMeetings = chkCopyMeetings->isEnabled() && chkCopyMeetings->isChecked();
    return d;
}

int frmNewFile::weeks() const
{
    return lblWeeks->text().toInt();
}

void frmNewFile::nameChanged()
{
    if (m_loading)
        return;
    cmdOK->setEnabled(!txtName01->text().trimmed().isEmpty() || !txtName02->text().trimmed().isEmpty());
}

void frmNewFile::setPath(const QString &path)
{
    lblFilePath->setText(path);
    optTitle[3]->setText(path.isEmpty() ? QStringLiteral("File path") : path);
    if (!m_loading)
        cmdOK->setEnabled(true);
}

void frmNewFile::stepWeeks(int step)
{
    const int now = weeks();
    const int next = now + step;
    if (next < MinNewPlannerWeeks || next > MaxNewPlannerWeeks)
        return;
    lblWeeks->setText(QString::number(next));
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
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(50);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmNewFile::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (txtName01->isVisible() && txtName01->isEnabled())
        txtName01->setFocus();
}

bool frmNewFile::eventFilter(QObject *watched, QEvent *event)
{
    // A name box receiving the focus selects its whole text.
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

} // namespace yw
