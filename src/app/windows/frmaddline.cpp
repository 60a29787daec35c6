/*
 * Builds the window that adds a name line or changes one: group, name, initials, three optional
 * dates and an employee type. The constructor lays out and wires the controls, then loads a blank
 * form or, in change mode, the line's stored values under m_loading so loading is not counted as
 * an edit. Typing a name unlocks the dates and types; each date row can open the MonthCalendar
 * laid over the type frame, locking the other rows until it closes. OK and Another both pass
 * through validate; OK keeps the accepted line and closes, Another hands it to applyLine and
 * clears the form.
 */
#include "frmaddline.h"

#include "dateconversion.h"
#include "editwindows.h"
#include "interaction.h"
#include "monthcalendar.h"
#include "titlewidth.h"
#include "weekcalendar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace yw {

namespace {

constexpr int HelpTopic = 70;

// A bold date label marks the row the calendar is open for.
void setBold(QWidget *w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

// Index 0, 1 and 2 give the start, finish and birth date, the order of the date rows; i must lie
// in 0..2.
QString StoredField(const NameLine &line, int i)
{
    const QString *dates[3] = {&line.workStartDate, &line.workFinishDate, &line.birthDate};
    return dates[i]->trimmed();
}

} // namespace

// Any mode other than 'C' opens the window for adding; only 'C' means changing editedLine.
frmAddLine::frmAddLine(const Planner &planner, const WeekCalendar &calendar, Messenger &messenger,
                       const Clock &clock, char mode, int currentIndex, const NameLine &editedLine, QWidget *parent)
    : QDialog(parent), m_planner(planner), m_calendar(calendar), m_messenger(messenger), m_clock(clock),
      m_mode(mode == 'C' ? 'C' : 'A'), m_edited(editedLine)
{
    setObjectName(QStringLiteral("frmAddLine"));
    setWindowTitle(m_mode == 'C' ? QStringLiteral("Yearwall (Change Line)") : QStringLiteral("Yearwall (Add Line)"));
    setModal(true);
    // The Change buttons ask for a new type description through askText; this default is a text
    // box that returns nothing when cancelled.
    askText = [this](const QString &prompt, const QString &title, const QString &text) -> std::optional<QString> {
        QInputDialog box(this);
        box.setWindowTitle(title);
        box.setLabelText(prompt);
        box.setTextValue(text);
        // Wide enough for its whole title (the box sizes itself by its field).
        if (auto *field = box.findChild<QLineEdit *>())
            field->setMinimumWidth(WidthForTitle(box, title) - 2 * box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
    };

    lblDesc = new QLabel(this);
    lblDesc->setTextFormat(Qt::PlainText);
    lblGroup = new QLabel(QStringLiteral("Group, section, project or department (optional):"), this);
    cmbGroup = new QComboBox(this);
    cmbGroup->setEditable(true);
    // Typing a new group does not add it to the list; Another adds a new group itself once its
    // line is accepted.
    cmbGroup->setInsertPolicy(QComboBox::NoInsert);
    cmbGroup->lineEdit()->setMaxLength(NameLine::GroupWidth);
    cmbGroup->setToolTip(QStringLiteral("Group name eg Accounts, Western Europe, Research Project"));
    lblName = new QLabel(QStringLiteral("Name:"), this);
    txtName = new QLineEdit(this);
    txtName->setMaxLength(NameLine::NameWidth);
    txtName->setToolTip(QStringLiteral("Employee's full name"));
    lblInits = new QLabel(QStringLiteral("Initials:"), this);
    txtInits = new QLineEdit(this);
    txtInits->setToolTip(QStringLiteral("Employee's initials"));
    // The labels name their controls for assistive technology.
    lblGroup->setBuddy(cmbGroup);
    lblName->setBuddy(txtName);
    lblInits->setBuddy(txtInits);

    const char *dateCaptions[] = {"Start date (optional):", "Finish date (optional):", "Birthdate (optional):"};
    const char *dateTips[] = {"Date employee started/will start work for the company",
                              "Date employee finished/will finish work for the company", "Employee's date of birth"};
    auto *dates = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        lblDate[i] = new QLabel(QString::fromLatin1(dateCaptions[i]), this);
        txtDate[i] = new QLineEdit(this);
        txtDate[i]->setMaxLength(20);
        txtDate[i]->setToolTip(QString::fromLatin1(dateTips[i]));
        cmdClear[i] = new QPushButton(QStringLiteral("Clear"), this);
        cmdClear[i]->setToolTip(QStringLiteral("Click to blank out this date"));
        cmdReset[i] = new QPushButton(QStringLiteral("Reset"), this);
        cmdReset[i]->setToolTip(QStringLiteral("Click to reset this date to file value"));
        cmdCalendar[i] = new QToolButton(this);
        cmdCalendar[i]->setArrowType(Qt::DownArrow);
        cmdCalendar[i]->setToolTip(QStringLiteral("Click for calendar."));
        lblDate[i]->setBuddy(txtDate[i]);
        // The caption's first word names the button: "Start date calendar", "Finish date calendar"
        // and "Birthdate calendar".
        cmdCalendar[i]->setAccessibleName(QString::fromLatin1(dateCaptions[i]).section(QLatin1Char(' '), 0, 0)
                                          + (i == 2 ? QStringLiteral(" calendar") : QStringLiteral(" date calendar")));
        // Without auto-default these buttons do not take over the default on focus, so Enter keeps
        // going to OK.
        for (QPushButton *b : {cmdClear[i], cmdReset[i]})
            b->setAutoDefault(false);
        // Each date takes two grid rows: the label across all four columns, then box, arrow, Clear
        // and Reset; the birthdate (i = 2) takes rows 4 and 5.
        dates->addWidget(lblDate[i], 2 * i, 0, 1, 4);
        dates->addWidget(txtDate[i], 2 * i + 1, 0);
        dates->addWidget(cmdCalendar[i], 2 * i + 1, 1);
        dates->addWidget(cmdClear[i], 2 * i + 1, 2);
        dates->addWidget(cmdReset[i], 2 * i + 1, 3);
        // Each lambda keeps its own row index, so one handler serves all three rows.
        connect(txtDate[i], &QLineEdit::textChanged, this, [this, i] { dateChanged(i); });
        connect(cmdClear[i], &QPushButton::clicked, this, [this, i] { clearDate(i); });
        connect(cmdReset[i], &QPushButton::clicked, this, [this, i] { resetDate(i); });
        connect(cmdCalendar[i], &QToolButton::clicked, this, [this, i] { toggleCalendar(i); });
    }

    fraType = new QGroupBox(QStringLiteral("Employee type (optional):"), this);
    const char *typeTips[] = {"Click for a professional (full time or salaried) employee",
                              "Click for a support (part time or salaried) employee",
                              "Click for a contract (part time or fixed fee) employee",
                              "Click for other (part time or unpaid) employee"};
    auto *types = new QGridLayout(fraType);
    for (int i = 0; i < 4; ++i) {
        optStatus[i] = new QRadioButton(m_planner.employeeTypeDescriptions[size_t(i)].trimmed(), fraType);
        optStatus[i]->setToolTip(QString::fromLatin1(typeTips[i]));
        cmdChange[i] = new QPushButton(QStringLiteral("Change"), fraType);
        cmdChange[i]->setAutoDefault(false);
        types->addWidget(optStatus[i], i, 0);
        types->addWidget(cmdChange[i], i, 1);
        connect(cmdChange[i], &QPushButton::clicked, this, [this, i] { changeType(i); });
    }
    // The first type is chosen from the start; the radio buttons share the frame, so choosing
    // another unchecks it.
    optStatus[0]->setChecked(true);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setToolTip(QStringLiteral("Click to keep any changes"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setToolTip(QStringLiteral("Click to exit without saving changes"));
    cmdAnother = new QPushButton(QStringLiteral("Another"), this);
    cmdAnother->setToolTip(QStringLiteral("Click to save these changes and then add another employee"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    for (QPushButton *b : {cmdCancel, cmdAnother, cmdHelp})
        b->setAutoDefault(false);

    auto *nameRow = new QGridLayout;
    nameRow->addWidget(lblName, 0, 0);
    nameRow->addWidget(lblInits, 0, 1);
    nameRow->addWidget(txtName, 1, 0);
    nameRow->addWidget(txtInits, 1, 1);
    nameRow->setColumnStretch(0, 3);
    nameRow->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdOK, cmdCancel, cmdAnother, cmdHelp})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblDesc);
    layout->addWidget(lblGroup);
    layout->addWidget(cmbGroup);
    layout->addLayout(nameRow);
    layout->addLayout(dates);
    layout->addWidget(fraType);
    layout->addLayout(buttons);

    // The calendar is a child of the window but in no layout: placeCalendar sets where it lies
    // over the other controls.
    calDate = new MonthCalendar(this);
    calDate->setToolTip(QStringLiteral("Select the day, month and year for this date, click arrow to roll up"));
    calDate->hide();
    connect(calDate, &MonthCalendar::clicked, this, &frmAddLine::calendarClicked);
    // The open calendar lies over the type frame, between the last date and
    // the buttons, which it never covers: the frame keeps room for it.
    fraType->setMinimumHeight(calDate->sizeHint().height());
    // Called once the layout exists, so the layout can fix the window's size.
    MakeFixedDialog(this);
    SetTabOrder({cmbGroup, txtName, txtInits, txtDate[0], cmdCalendar[0], cmdClear[0], cmdReset[0], txtDate[1],
                 cmdCalendar[1], cmdClear[1], cmdReset[1], txtDate[2], cmdCalendar[2], cmdClear[2], cmdReset[2],
                 calDate->widget(), optStatus[0], optStatus[1], optStatus[2], optStatus[3], cmdChange[0],
                 cmdChange[1], cmdChange[2], cmdChange[3], cmdOK, cmdCancel, cmdAnother, cmdHelp});
    TabToChosenOption({optStatus[0], optStatus[1], optStatus[2], optStatus[3]});

    // Connected before loading, so setting the stored name below runs nameChanged.
    connect(txtName, &QLineEdit::textChanged, this, &frmAddLine::nameChanged);
    connect(cmdOK, &QPushButton::clicked, this, &frmAddLine::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAnother, &QPushButton::clicked, this, &frmAddLine::another);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(HelpTopic); });

    // Loading: the group list, then the line's values or the add-mode reset.
    cmbGroup->addItems(GroupList(m_planner));
    if (cmbGroup->count() > 0)
        cmbGroup->setCurrentIndex(0);
    // Both modes start from the add-mode reset; change mode then fills the fields back in.
    addModeReset();
    if (m_mode == 'C') {
        cmdAnother->setEnabled(false);
        m_loading = true;
        cmbGroup->setEditText(m_edited.group.trimmed());
        txtName->setText(m_edited.name.trimmed());
        // Initials are set after the name, because setting the name runs nameChanged, which
        // overwrites them with ones made from the name.
        txtInits->setText(m_edited.initials.trimmed());
        for (int i = 0; i < 3; ++i) {
            showStoredDate(i);
            // A loaded row offers Clear only if it holds text, and Reset only once an edit makes
            // it differ from the file.
            cmdClear[i]->setEnabled(!txtDate[i]->text().isEmpty());
            cmdReset[i]->setEnabled(false);
        }
        // Text that is not a whole number reads as 0 and leaves the first type chosen; type 2
        // checks optStatus[1].
        const int type = m_edited.employeeType.trimmed().toInt();
        if (type >= 1 && type <= 4)
            optStatus[type - 1]->setChecked(true);
        // A type of 5 has no option here; its date boxes and their Clear and Reset buttons are
        // locked.
        if (type == 5)
            for (int i = 0; i < 3; ++i)
                for (QWidget *w : {static_cast<QWidget *>(txtDate[i]), static_cast<QWidget *>(cmdClear[i]),
                                   static_cast<QWidget *>(cmdReset[i])})
                    w->setEnabled(false);
        m_loading = false;
    }
    lblDesc->setText(ShownCaption(LineDescription(m_planner, m_mode, currentIndex)));
    if (m_planner.nameCount() > 0)
        cmbGroup->setEditText(m_planner.nameLines.at(qBound(0, currentIndex, m_planner.nameCount() - 1)).group.trimmed());
    m_datesChanged = false;
}

std::array<QString, 4> frmAddLine::typeDescriptions() const
{
    std::array<QString, 4> out;
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = optStatus[i]->text();
    return out;
}

void frmAddLine::addModeReset()
{
    if (CalendarOpen())
        closeCalendar();
    // m_loading is saved and restored rather than cleared, so a reset run during loading leaves
    // loading on.
    const bool was = m_loading;
    m_loading = true;
    for (int i = 0; i < 4; ++i) {
        optStatus[i]->setEnabled(false);
        cmdChange[i]->setEnabled(false);
    }
    for (int i = 0; i < 3; ++i) {
        txtDate[i]->clear();
        cmdCalendar[i]->setArrowType(Qt::DownArrow);
        setBold(lblDate[i], false);
    }
    // Every date control, calendar arrows included, stays locked until a name is typed.
    setDateControlsEnabled(false);
    m_loading = was;
}

void frmAddLine::setDateControlsEnabled(bool enabled)
{
    for (int i = 0; i < 3; ++i)
        for (QWidget *w : {static_cast<QWidget *>(txtDate[i]), static_cast<QWidget *>(cmdClear[i]),
                           static_cast<QWidget *>(cmdReset[i]), static_cast<QWidget *>(cmdCalendar[i])})
            w->setEnabled(enabled);
}

void frmAddLine::nameChanged()
{
    const QString name = txtName->text();
    // An empty name clears the initials and the start and finish dates, keeps the birthdate text,
    // and locks every date and type control.
    if (name.isEmpty()) {
        if (CalendarOpen())
            closeCalendar();
        txtInits->clear();
        txtDate[StartDate]->clear();
        txtDate[FinishDate]->clear();
        setDateControlsEnabled(false);
        for (int i = 0; i < 4; ++i) {
            optStatus[i]->setEnabled(false);
            cmdChange[i]->setEnabled(false);
        }
        return;
    }
    // While the calendar is open openCalendar keeps the other rows locked, so rows unlock here
    // only when it is closed; Clear and Reset stay as the box's edits left them.
    if (!CalendarOpen()) {
        for (int i = 0; i < 3; ++i) {
            txtDate[i]->setEnabled(true);
            cmdCalendar[i]->setEnabled(true);
        }
    }
    for (int i = 0; i < 4; ++i) {
        optStatus[i]->setEnabled(true);
        cmdChange[i]->setEnabled(true);
    }
    // The initials follow the name on every change, replacing any typed by hand.
    txtInits->setText(InitialsOf(name));
}

void frmAddLine::dateChanged(int i)
{
    if (m_loading)
        return;
    m_datesChanged = true;
    cmdClear[i]->setEnabled(true);
    cmdReset[i]->setEnabled(true);
}

void frmAddLine::focusOK()
{
    if (cmdOK->isEnabled())
        cmdOK->setFocus();
}

void frmAddLine::clearDate(int i)
{
    // Clearing fires dateChanged, which enables both buttons, so they are turned off after it; in
    // change mode Reset stays on to bring back the file's date.
    txtDate[i]->clear();
    m_datesChanged = true;
    cmdClear[i]->setEnabled(false);
    if (m_mode == 'A')
        cmdReset[i]->setEnabled(false);
    focusOK();
}

void frmAddLine::showStoredDate(int i)
{
    const QString stored = StoredField(m_edited, i);
    // A valid date enters the calendar year first, then month, then day, so no part is clamped by
    // an old one: from 31 January 2023, setting month first would turn a stored 29 February 2024
    // into the 28th; the text is then read back in the calendar's dd/mm/yyyy form.
    const QDate date = StoredDate(stored);
    if (date.isValid()) {
        calDate->setYear(date.year());
        calDate->setMonth(date.month());
        calDate->setDay(date.day());
        txtDate[i]->setText(calDate->dateText());
    } else {
        // A date the planner holds in another form is shown as it is.
        txtDate[i]->setText(stored);
    }
}

void frmAddLine::resetDate(int i)
{
    // Add mode has no file value, so Reset there just empties the row.
    if (m_mode == 'A')
        txtDate[i]->clear();
    else
        showStoredDate(i);
    m_datesChanged = true;
    // The box's textChanged has just enabled both buttons; after a reset the row matches the file,
    // so Reset goes off.
    cmdClear[i]->setEnabled(!txtDate[i]->text().isEmpty());
    cmdReset[i]->setEnabled(false);
    focusOK();
}

void frmAddLine::toggleCalendar(int i)
{
    // One arrow both opens and rolls up; while the calendar is open the other rows' arrows are
    // disabled, so only its own can close it.
    if (CalendarOpen())
        closeCalendar();
    else
        openCalendar(i);
}

void frmAddLine::openCalendar(int i)
{
    // Text that converts gives the calendar's starting day; otherwise it opens on today.
    const std::optional<QDate> typed = ConvertToDate(txtDate[i]->text(), m_clock.today());
    const QDate date = typed.value_or(m_clock.today());
    calDate->setYear(date.year());
    calDate->setMonth(date.month());
    calDate->setDay(date.day());
    m_calendarFor = i;
    cmdCalendar[i]->setArrowType(Qt::UpArrow);
    setBold(lblDate[i], true);
    // Every other row is locked, so only this row can change while the calendar is open.
    for (int j = 0; j < 3; ++j) {
        if (j == i)
            continue;
        for (QWidget *w : {static_cast<QWidget *>(txtDate[j]), static_cast<QWidget *>(cmdClear[j]),
                           static_cast<QWidget *>(cmdReset[j]), static_cast<QWidget *>(cmdCalendar[j])})
            w->setEnabled(false);
    }
    placeCalendar();
    calDate->show();
    calDate->raise();
    // Arrow keys choose a day, Enter takes it.
    calDate->widget()->setFocus();
}

void frmAddLine::closeCalendar()
{
    // The row is taken and m_calendarFor reset first; with no calendar open the call does nothing.
    const int i = m_calendarFor;
    m_calendarFor = -1;
    if (i < 0)
        return;
    for (int j = 0; j < 3; ++j) {
        if (j == i)
            continue;
        // Unlocked rows get Clear and Reset back only when they hold text.
        const bool filled = !txtDate[j]->text().isEmpty();
        txtDate[j]->setEnabled(true);
        cmdCalendar[j]->setEnabled(true);
        cmdClear[j]->setEnabled(filled);
        cmdReset[j]->setEnabled(filled);
    }
    cmdCalendar[i]->setArrowType(Qt::DownArrow);
    setBold(lblDate[i], false);
    calDate->hide();
    // The focused calendar is being hidden, so the focus goes to OK, or to Cancel when OK is
    // disabled.
    if (cmdOK->isEnabled())
        cmdOK->setFocus();
    else
        cmdCancel->setFocus();
}

void frmAddLine::calendarClicked()
{
    if (m_calendarFor < 0)
        return;
    // A chosen day fills the row's box; the calendar stays open until its arrow rolls it up.
    txtDate[m_calendarFor]->setText(calDate->dateText());
    m_datesChanged = true;
    cmdClear[m_calendarFor]->setEnabled(true);
    cmdReset[m_calendarFor]->setEnabled(true);
}

void frmAddLine::placeCalendar()
{
    // Over the lower part of the window, from below the last date box down
    // to the buttons.
    const int top = txtDate[BirthDate]->geometry().bottom() + 6;
    const int bottom = cmdOK->geometry().top() - 6;
    calDate->setGeometry(6, top, width() - 12, qMax(bottom - top, 0));
}

void frmAddLine::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The layout can grow the window, so the open calendar is refitted to the new size.
    if (CalendarOpen())
        placeCalendar();
}

void frmAddLine::changeType(int i)
{
    // Without askText there is nothing to ask with, and the type stays as it is.
    const std::optional<QString> answer = askText ? askText(QStringLiteral("Type in the new description:"),
                                                            QStringLiteral("Yearwall (Employee type)"),
                                                            optStatus[i]->text())
                                                  : std::nullopt;
    // A cancelled or blank answer leaves the caption; otherwise the text is kept as typed,
    // untrimmed.
    if (!answer || answer->trimmed().isEmpty())
        return;
    const QString problem = FieldProblem(QStringLiteral("description"), *answer, PlannerText::TypeDescription);
    // A non-empty problem text from FieldProblem is shown as a warning, and the caption is left
    // alone.
    if (!problem.isEmpty()) {
        m_messenger.show({0, QStringLiteral("Yearwall (Employee type)"), problem, MessageButtons::OK,
                          MessageIcon::Warning, true});
        return;
    }
    optStatus[i]->setText(*answer);
}

std::optional<AcceptedNameLine> frmAddLine::validate()
{
    NameLineEntry entry;
    entry.group = cmbGroup->currentText();
    entry.name = txtName->text();
    entry.initials = txtInits->text();
    for (int i = 0; i < 3; ++i) {
        // Once a date has been edited, each box is trimmed in place; m_loading keeps the trim from
        // counting as another edit.
        if (m_datesChanged) {
            const bool was = m_loading;
            m_loading = true;
            txtDate[i]->setText(txtDate[i]->text().trimmed());
            m_loading = was;
        }
        entry.dates[size_t(i)] = txtDate[i]->text();
    }
    for (int i = 0; i < 4; ++i)
        if (optStatus[i]->isChecked())
            entry.type = i;
    entry.datesChanged = m_datesChanged;
    const NameLineVerdict verdict = AcceptNameLine(entry, m_mode, m_calendar, m_messenger, m_clock);
    if (verdict.outcome == NameLineVerdict::Cancel)
        reject();   // an empty add closes the window as Cancel does
    // Any outcome but Accepted keeps the window open and returns nothing.
    if (verdict.outcome != NameLineVerdict::Accepted)
        return std::nullopt;
    return AcceptedNameLine{verdict.line, m_datesChanged, verdict.startPosition, verdict.finishPosition};
}

void frmAddLine::ok()
{
    // The accepted line is kept for the caller before the window closes; a refused one leaves it
    // open.
    m_accepted = validate();
    if (m_accepted)
        accept();
}

void frmAddLine::another()
{
    const std::optional<AcceptedNameLine> accepted = validate();
    if (!accepted)
        return;
    m_mode = 'A';
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (applyLine)
        applyLine(*accepted);
    QApplication::restoreOverrideCursor();
    const QString group = accepted->line.group.trimmed();
    // A group new to the list is added, matched exactly and with case, so it can be picked for the
    // next person.
    if (cmbGroup->findText(group, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        cmbGroup->addItem(group);
    const QString groupText = cmbGroup->currentText();
    lblDesc->setText(AddAfterDescription(txtName->text(), groupText));
    addModeReset();
    // Clearing the name runs nameChanged, which locks the dates and types again.
    txtName->clear();
    txtInits->clear();
    // The same group stays for the next person, and no date edits are counted yet.
    cmbGroup->setEditText(groupText);
    m_datesChanged = false;
    cmbGroup->setFocus();
}

void frmAddLine::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The group filled in for the person is selected: typing replaces it.
    cmbGroup->setFocus();
    cmbGroup->lineEdit()->selectAll();
}

void frmAddLine::keyPressEvent(QKeyEvent *event)
{
    // F1 asks for the same help topic as the Help button; other keys, Enter and Escape among them,
    // get the dialog's usual handling.
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(HelpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace yw
