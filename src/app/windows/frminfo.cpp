/*
 * Shows and edits the note on one cell, or steps through every note when the dialog mode is "R".
 * All note logic is kept in a NoteSession, and the widgets only show its state. ok, deleteNote and
 * step check the box text when it will be stored, pass it to the session, and hand the returned
 * Result to apply. apply writes the session's mode back to the shared context, emits noteChanged
 * for a changed note, and then either closes the window or shows the note the session moved to.
 * showShownNote fills the box with event suppression on, so loading text never marks it as
 * changed.
 */
#include "frminfo.h"

#include "editwindows.h"
#include "pictures.h"
#include "textcheck.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace yw {

namespace {

// The hourglass for as long as a note is being put on show.
struct BusyPointer {
    // The override is set on construction and restored on destruction, so the normal pointer
    // returns even when the scope is left early.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// Turns the planner's CR LF breaks into LF for the text box; noteText turns them back.
QString BoxText(const QString &noteText)
{
    QString text = noteText;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

frmInfo::frmInfo(Context &context, const PictureStore &pictures, int row, int column, bool readOnly,
                 QWidget *parent)
    : QDialog(parent), m_context(context), m_pictures(pictures), m_session(context.planner),
      m_readOnly(readOnly)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Yearwall (Note)"));
    MakeFixedDialog(this, false);
    setModal(true);

    imgButton = new QLabel(this);
    imgButton->setFixedSize(28, 28);
    imgButton->setFrameShape(QFrame::Box);
    imgButton->setAlignment(Qt::AlignCenter);
    lblButton = new QLabel(this);
    lblButton->setFixedSize(28, 28);
    lblButton->setFrameShape(QFrame::Box);
    lblButton->setAutoFillBackground(true);
    // The white background fills the box behind the picture.
    QPalette white = lblButton->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblButton->setPalette(white);
    lblButton->setToolTip(QStringLiteral("Shows the icon for this grid cell"));
    // A cell without a symbol leaves the place empty rather than moving the note up.
    for (QLabel *box : {imgButton, lblButton}) {
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
    }
    lblButtonDesc = new QLabel(this);
    lblButtonDesc->setToolTip(QStringLiteral("Shows the type of grid cell"));
    txtInfo = new QPlainTextEdit(this);
    txtInfo->setToolTip(QStringLiteral("Type a note in here"));
    txtInfo->setTabChangesFocus(true);
    // The filter selects the whole note each time the box gets focus; see eventFilter.
    txtInfo->installEventFilter(this);
    lblDesc = new QLabel(this);
    lblDesc->setWordWrap(true);
    // Room for the longest description (a 30-character name and group) on
    // every note the window may show, not only the first.
    lblDesc->setMinimumHeight(3 * lblDesc->fontMetrics().lineSpacing());
    lblDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDesc->setBuddy(txtInfo);   // a doubled ampersand shows as one
    lblNumber = new QLabel(this);
    spnNote = new UpDown(this);
    spnNote->setFixedSize(18, 24);
    spnNote->setPageStep(10);
    spnNote->setToolTip(QStringLiteral("Click to see other notes"));
    spnNote->setAccessibleName(QStringLiteral("Other notes"));
    cmdDelete = new QPushButton(QStringLiteral("Delete"), this);
    cmdDelete->setToolTip(QStringLiteral("Click to delete this note"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setToolTip(QStringLiteral("Click to keep any changes"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setToolTip(QStringLiteral("Click to exit without making changes"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setToolTip(QStringLiteral("Click for help with this window"));

    // The white box lies under the picture, in the same place.
    auto *symbol = new QGridLayout;
    symbol->addWidget(lblButton, 0, 0);
    symbol->addWidget(imgButton, 0, 0);
    symbol->addWidget(lblButtonDesc, 0, 1);
    symbol->setColumnStretch(1, 1);
    auto *number = new QHBoxLayout;
    number->addWidget(lblNumber);
    number->addWidget(spnNote);
    number->addStretch();
    auto *left = new QVBoxLayout;
    left->addLayout(symbol);
    left->addWidget(txtInfo, 1);
    left->addWidget(lblDesc);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {cmdOK, cmdCancel, cmdDelete, cmdHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addLayout(number);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    SetTabOrder({txtInfo, cmdOK, cmdCancel, cmdDelete, cmdHelp, spnNote});

    // Text set while suppressEvents is on, as in showShownNote, does not count as a user edit.
    connect(txtInfo, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_context.state.suppressEvents)
            m_textChanged = true;
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmInfo::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInfo::reject);
    connect(cmdDelete, &QPushButton::clicked, this, &frmInfo::deleteNote);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(100); });
    connect(spnNote, &UpDown::up, this, [this] { step(+1); });
    connect(spnNote, &UpDown::down, this, [this] { step(-1); });

    // In reading mode, when openReading succeeds, the first note shows under the busy pointer.
    // Otherwise, including a failed openReading, the note of the given cell opens.
    const bool reading = m_context.state.dialogMode == QLatin1String("R");
    if (reading && m_session.openReading()) {
        BusyPointer busy;
        showShownNote();
    } else {
        m_session.openCell(row, column);
        showShownNote();
        // The reading branch leaves Delete enabled; here Delete is enabled only when the session
        // opened in mode 'U'.
        cmdDelete->setEnabled(m_session.mode() == QLatin1Char('U'));
    }
    spnNote->setVisible(m_session.reading());
    spnNote->setEnabled(m_session.reading());
    lblNumber->setVisible(m_session.reading());
    // The shared state takes the mode the session opened in, and apply keeps it updated
    // afterwards.
    m_context.state.dialogMode = QString(m_session.mode());
    if (m_readOnly) {
        txtInfo->setReadOnly(true);
        cmdDelete->setEnabled(false);
    }
    // The window is never smaller than the fixed minimum, even when the layout asks for less.
    setFixedSize(sizeHint().expandedTo(QSize(4935 / 15, 2820 / 15)));
    CentreRight(this);
    txtInfo->setFocus();
}

QString frmInfo::noteText() const
{
    QString text = txtInfo->toPlainText();
    // The box keeps LF breaks, while the planner keeps CR LF, so each \n becomes \r\n.
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void frmInfo::showShownNote()
{
    {
        // The scope ends before m_textChanged is cleared, so setting the text never marks the note
        // as edited.
        SuppressEventsScope suppress(m_context.state);
        txtInfo->setPlainText(BoxText(m_session.shownText()));
    }
    m_textChanged = false;
    showCell();
    // Number and count show as, for example, "3/12" only in reading mode; otherwise the label is
    // hidden.
    if (m_session.reading())
        lblNumber->setText(QStringLiteral("%1/%2").arg(m_session.number()).arg(m_session.count()));
}

void frmInfo::showCell()
{
    const Planner &planner = m_context.planner;
    const int row = m_session.row();
    const int column = m_session.column();
    lblDesc->setText(NoteCellText(planner, m_context.state.calendar, row, column));
    char code = CellCode::Empty;
    // A row or column outside the grid leaves the code as CellCode::Empty instead of indexing past
    // the grid.
    if (row >= 0 && row < planner.gridDataRows.size() && column >= 0 && column < planner.gridDataRows.at(row).size())
        code = planner.gridDataRows.at(row).at(column);
    const NoteSymbol symbol = NoteSymbolOf(planner, code);
    if (symbol.hasPicture()) {
        // A symbol with no key is looked up by list and index; otherwise it is looked up by list
        // and key.
        const Picture picture = symbol.key.isEmpty() ? m_pictures.picture(symbol.list, symbol.index)
                                                     : m_pictures.picture(symbol.list, symbol.key);
        // Rendered at 20 by 20 inside the 28 by 28 box and scaled by the screen's pixel ratio.
        imgButton->setPixmap(QPixmap::fromImage(RenderPicture(picture, QSize(20, 20), devicePixelRatioF())));
        imgButton->show();
    } else {
        imgButton->clear();
        // Hidden but keeping its size, so the description beside it does not shift.
        imgButton->hide();
    }
    lblButton->hide();
    lblButtonDesc->setText(symbol.description);
}

bool frmInfo::textAccepted()
{
    // When the text is refused, focus goes back to the box so it can be corrected, and the caller
    // abandons its action.
    if (!TextAccepted(m_context.messenger, QStringLiteral("note"), noteText(), PlannerText::NoteText)) {
        txtInfo->setFocus();
        return false;
    }
    return true;
}

void frmInfo::apply(const NoteSession::Result &result, int row, int column)
{
    m_context.state.dialogMode = QString(m_session.mode());
    if (result.changed) {
        m_textChanged = false;
        // row and column are the cell from before the session acted, because a step may have moved
        // the session to another cell.
        emit noteChanged(row, column);
    }
    // A close result accepts at once and skips refreshing the box.
    if (result.close) {
        accept();
        return;
    }
    if (result.moved) {
        BusyPointer busy;
        showShownNote();
    }
    // A key on the spinner leaves the focus there, for the next note.
    if (!spnNote->steppingByKey())
        txtInfo->setFocus();
}

void frmInfo::ok()
{
    if (m_readOnly) {
        accept();
        return;
    }
    // Mode 'A' stores even an untouched box; in other modes only an edit is stored. Text that
    // IsEmptyNoteText counts as empty skips the check.
    const bool storing = m_textChanged || m_session.mode() == QLatin1Char('A');
    if (storing && !IsEmptyNoteText(noteText()) && !textAccepted())
        return;
    const int row = m_session.row(), column = m_session.column();
    // m_textChanged tells the session whether the box differs from the stored note.
    apply(m_session.ok(noteText(), m_textChanged), row, column);
}

void frmInfo::deleteNote()
{
    // Also guards direct calls of this public method, because a disabled button emits no click but
    // a direct call still arrives.
    if (m_readOnly || !cmdDelete->isEnabled())
        return;
    const int row = m_session.row(), column = m_session.column();
    apply(m_session.remove(), row, column);
}

void frmInfo::step(int delta)
{
    if (!m_session.reading())
        return;
    // A read-only window never counts an edit, so stepping through notes there never stores text.
    const bool edited = m_textChanged && !m_readOnly;
    if (edited && !IsEmptyNoteText(noteText()) && !textAccepted())
        return;
    const int row = m_session.row(), column = m_session.column();
    apply(m_session.step(delta, noteText(), edited), row, column);
}

bool frmInfo::eventFilter(QObject *watched, QEvent *event)
{
    // Deferred to the event loop, so the selection is made after the focus change has finished.
    if (watched == txtInfo && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtInfo, &QPlainTextEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void frmInfo::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Each time this window becomes active, the shared help context is set to this window's topic.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_context.state.helpContextId = 100;
}

void frmInfo::keyPressEvent(QKeyEvent *event)
{
    // F1 asks for the same help as the Help button and is not passed on to QDialog.
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(100);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace yw
