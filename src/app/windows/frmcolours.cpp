/*
 * Implements IconBox and the window that edits either the coloured labels or the meetings list. In
 * meetings mode every edit goes to m_rows, which is loaded from the planner when the window is
 * built. Icon clicks and keys cycle or clear a row's icon, typing updates the row's description,
 * and showRow redraws a row from m_rows. In labels mode the ten boxes are filled from
 * planner.colouredLabels and written back as a whole list on OK. OK first turns blank boxes into
 * the unused label and checks each kept description, and only then changes the planner.
 */
#include "frmcolours.h"

#include "editwindows.h"
#include "pictures.h"
#include "textcheck.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace yw {

void IconBox::mousePressEvent(QMouseEvent *event)
{
    // The pressed button is remembered so that the release can report which button clicked.
    m_pressed = event->button();
    QLabel::mousePressEvent(event);
}

void IconBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A click is reported only when the release follows a recorded press and lands inside the box,
    // so dragging off the box cancels the click.
    if (m_pressed != Qt::NoButton && rect().contains(event->position().toPoint()))
        emit clicked(m_pressed);
    m_pressed = Qt::NoButton;
}

void IconBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    m_pressed = Qt::NoButton;   // the release that follows is no click
    // In a double click the first press and release have already emitted clicked. In meetings mode
    // the row's icon is therefore cycled once before the row is cleared.
    emit doubleClicked();
}

void IconBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_Plus:
        // Keys act as mouse buttons. The left button steps forward in chooseIcon and the right
        // button steps back.
        emit clicked(Qt::LeftButton);
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Minus:
        emit clicked(Qt::RightButton);
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        emit doubleClicked();
        break;
    default:
        // Other keys go to QLabel and return early, skipping the accept below.
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
}

void IconBox::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The highlight frame is drawn only while the box has the focus. It is inset one pixel so that
    // the 2-pixel pen stays inside the box.
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

namespace {

const QString MeetingsHelp = QStringLiteral(
    "Type a meeting description in the first unused white box, then click repeatedly on the small box "
    "to the left to select an appropriate icon for this type of meeting.");

QPixmap PicturePixmap(Picture picture, const QWidget *on)
{
    // A null picture gives an empty pixmap, which leaves the box blank.
    if (picture.isNull())
        return {};
    // The picture is rendered at 20x20 times the device pixel ratio, so it stays sharp on
    // high-density screens inside the 24x24 box.
    return QPixmap::fromImage(RenderPicture(picture, QSize(20, 20), on->devicePixelRatioF()));
}

} // namespace

frmColours::frmColours(Context &context, const PictureStore &pictures, QChar mode, QWidget *parent)
    : QDialog(parent), m_context(context), m_pictures(pictures), m_meetings(mode == QLatin1Char('M'))
{
    setObjectName(QStringLiteral("frmColours"));
    MakeFixedDialog(this, false);
    setModal(true);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    for (int i = 0; i < Rows; ++i) {
        picColour[i] = new IconBox(this);
        picColour[i]->setObjectName(QStringLiteral("picColour%1").arg(i));
        picColour[i]->setFixedSize(24, 24);
        picColour[i]->setFrameShape(QFrame::Panel);
        picColour[i]->setFrameShadow(QFrame::Sunken);
        picColour[i]->setAlignment(Qt::AlignCenter);
        txtDesc[i] = new QLineEdit(this);
        txtDesc[i]->setObjectName(QStringLiteral("txtDesc%1").arg(i));
        // The window filters each description box's focus events; see eventFilter.
        txtDesc[i]->installEventFilter(this);
        grid->addWidget(picColour[i], i, 0);
        grid->addWidget(txtDesc[i], i, 1);
        connect(picColour[i], &IconBox::clicked, this, [this, i](Qt::MouseButton b) { chooseIcon(i, b); });
        connect(picColour[i], &IconBox::doubleClicked, this, [this, i] { clearIcon(i); });
        connect(txtDesc[i], &QLineEdit::textChanged, this, [this, i](const QString &text) {
            // Only meetings mode copies typing into m_rows. Label texts are read straight from the
            // boxes on OK.
            if (m_meetings)
                m_rows.setDescription(i, text);
        });
    }
    lblMeetingsHelp = new QLabel(this);
    lblMeetingsHelp->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setToolTip(QStringLiteral("Click to keep any changes"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setToolTip(QStringLiteral("Click to exit without making any changes"));
    cmdSort = new QPushButton(QStringLiteral("Sort"), this);
    cmdSort->setToolTip(QStringLiteral("Click sort into alphabetical order"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setToolTip(QStringLiteral("Click for help with this window"));
    // No button is auto-default, so Enter runs only OK, the default button.
    for (QPushButton *b : {cmdOK, cmdCancel, cmdSort, cmdHelp})
        b->setAutoDefault(false);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {cmdOK, cmdCancel, cmdSort, cmdHelp})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblMeetingsHelp);

    QList<QWidget *> order;
    for (int i = 0; i < Rows; ++i)
        order << picColour[i] << txtDesc[i];
    order << cmdOK << cmdCancel << cmdSort << cmdHelp;
    SetTabOrder(order);

    connect(cmdOK, &QPushButton::clicked, this, &frmColours::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &frmColours::reject);
    connect(cmdSort, &QPushButton::clicked, this, &frmColours::sortRows);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(helpTopic()); });

    // Loading, with the grid's events held back.
    SuppressEventsScope suppress(m_context.state);
    const Planner &planner = m_context.planner;
    if (m_meetings) {
        setWindowTitle(QStringLiteral("Yearwall (Meetings)"));
        m_rows.load(planner.meetings);
        // The explanation is shown only while a row is free, that is with fewer than Rows
        // meetings. The label is hidden further down when its text is empty.
        lblMeetingsHelp->setText(planner.meetings.size() < Rows ? MeetingsHelp : QString());
        for (int i = 0; i < Rows; ++i) {
            // Reachable with Tab: the keys choose icons as the mouse does.
            picColour[i]->setFocusPolicy(Qt::StrongFocus);
            picColour[i]->setToolTip(QStringLiteral("Click L/R to select icon; double-click to clear"));
            picColour[i]->setAccessibleDescription(
                QStringLiteral("Space, Down or Right for the next icon, Up or Left for the one before, Delete to clear"));
            txtDesc[i]->setToolTip(QStringLiteral("Type a description for this icon"));
            txtDesc[i]->setAccessibleName(QStringLiteral("Meeting %1 description").arg(i + 1));
            showRow(i);
        }
        // Sort appears only when there are meetings to sort.
        cmdSort->setVisible(!planner.meetings.isEmpty());
    } else {
        setWindowTitle(QStringLiteral("Yearwall (Coloured Labels)"));
        for (int i = 0; i < Rows; ++i) {
            picColour[i]->setPixmap(PicturePixmap(m_pictures.picture(PictureList::Colours, i + 1), this));
            // value() falls back to the unused label for rows past the end of the stored list, so
            // a short or empty list still fills all ten boxes.
            txtDesc[i]->setText(planner.colouredLabels.value(i, UnusedLabel()));
            txtDesc[i]->setToolTip(QStringLiteral("Type a description for this colour"));
            txtDesc[i]->setAccessibleName(LabelColourNames().at(i) + QStringLiteral(" label description"));
        }
        cmdSort->setVisible(false);
    }
    lblMeetingsHelp->setVisible(!lblMeetingsHelp->text().isEmpty());
    // The fixed size is the layout's size hint, grown to at least 297 by 332 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(4455 / 15, 4980 / 15)));
    CentreRight(this);
}

void frmColours::showRow(int row)
{
    const int icon = m_rows.icon(row);
    // Meeting icons count from 0 and pictures from 1, hence icon + 1.
    picColour[row]->setPixmap(icon == NoIcon ? QPixmap()
                                             : PicturePixmap(m_pictures.picture(PictureList::Meetings, icon + 1), this));
    // Pictures 1 and 2.. are the general meeting and the letters a..z.
    const QString shown = icon == NoIcon ? QStringLiteral("none")
        : icon == 0                     ? QStringLiteral("general meeting")
                                        : QStringLiteral("letter ") + QChar(u'A' + icon - 1);
    // For example, icon 3 reads as "letter C", because 'A' + 3 - 1 is 'C'.
    picColour[row]->setAccessibleName(QStringLiteral("Meeting %1 icon: %2").arg(row + 1).arg(shown));
    // Only a changed text is written. Rewriting the box being typed in would move its cursor, and
    // the textChanged it raises feeds back into m_rows.
    if (txtDesc[row]->text() != m_rows.description(row))
        txtDesc[row]->setText(m_rows.description(row));
}

void frmColours::chooseIcon(int row, Qt::MouseButton button)
{
    // Ignored in labels mode and for rows outside 0..Rows-1, so signals from the picture boxes
    // never change label pictures.
    if (!m_meetings || row < 0 || row >= Rows)
        return;
    // true (the left button) steps forward; any other button steps back.
    m_rows.cycleIcon(row, button == Qt::LeftButton);
    showRow(row);
}

void frmColours::clearIcon(int row)
{
    if (!m_meetings || row < 0 || row >= Rows)
        return;
    m_rows.clearRow(row);
    showRow(row);
}

void frmColours::sortRows()
{
    if (!m_meetings)
        return;
    m_rows.sort();
    // Every row is redrawn because the sort can move any row.
    for (int i = 0; i < Rows; ++i)
        showRow(i);
}

bool frmColours::descriptionsAccepted()
{
    const QString what = m_meetings ? QStringLiteral("description of meeting %1")
                                    : QStringLiteral("description of coloured label %1");
    for (int i = 0; i < Rows; ++i) {
        if (m_meetings && m_rows.code(i) == ' ')
            continue;   // rows without an icon are not kept
        const PlannerText kind = m_meetings ? PlannerText::MeetingDescription : PlannerText::LabelDescription;
        // Rows are checked from top to bottom, and the first rejected box gets the focus and ends
        // the check. For example, index 2 is reported as "description of meeting 3".
        if (!TextAccepted(m_context.messenger, what.arg(i + 1), txtDesc[i]->text(), kind)) {
            txtDesc[i]->setFocus();
            return false;
        }
    }
    return true;
}

void frmColours::ok()
{
    // A box emptied and left by Enter never lost the focus.
    for (int i = 0; i < Rows; ++i)
        txtDesc[i]->setText(UnusedIfBlank(txtDesc[i]->text()));
    if (!descriptionsAccepted())
        return;
    if (!m_meetings) {
        QStringList labels;
        for (int i = 0; i < Rows; ++i)
            labels << txtDesc[i]->text();
        // The whole list is replaced with all ten texts, unused ones included.
        m_context.planner.colouredLabels = labels;
        accept();
        return;
    }
    // ConfirmMeetings decides whether the rows are stored. Its callbacks let it repaint the grid
    // through gridChanged and hide this window, and a false return keeps the window open.
    if (ConfirmMeetings(m_context.planner, m_context.messenger, m_rows, [this] { emit gridChanged(); },
                        [this] { hide(); }))
        accept();
}

void frmColours::reject()
{
    // Cancel, Escape and the close box alike leave both lists as they were.
    m_context.state.dialogMode = QStringLiteral("X");
    QDialog::reject();
}

bool frmColours::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *box = qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        else if (event->type() == QEvent::FocusOut)
            box->setText(UnusedIfBlank(box->text()));
    }
    // The filter never consumes an event; the base class decides.
    return QDialog::eventFilter(watched, event);
}

void frmColours::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_context.state.helpContextId = helpTopic();
}

void frmColours::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        // F1 asks for the same topic as the Help button.
        emit helpRequested(helpTopic());
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace yw
