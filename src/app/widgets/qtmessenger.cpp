#include "qtmessenger.h"

#include "titlewidth.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QWidget>

namespace yw {

namespace {

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OK: return QMessageBox::Ok;
    case MessageButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

int answerOf(int button, MessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return AnswerOK;
    case QMessageBox::Cancel: return AnswerCancel;
    case QMessageBox::Abort: return AnswerAbort;
    case QMessageBox::Retry: return AnswerRetry;
    case QMessageBox::Ignore: return AnswerIgnore;
    case QMessageBox::Yes: return AnswerYes;
    case QMessageBox::No: return AnswerNo;
    default: break;
    }
    // Closed by the window manager: the box's escape answer.
    switch (buttons) {
    case MessageButtons::OK: return AnswerOK;
    case MessageButtons::YesNo: return AnswerNo;
    case MessageButtons::AbortRetryIgnore: return AnswerIgnore;
    default: return AnswerCancel;
    }
}

} // namespace

int QtMessenger::show(const MessageBoxText &box)
{
    if (box.beep)
        QApplication::beep();
    // Before the main window shows, a box stands on its own at the screen's centre.
    QWidget *parent = m_parent && m_parent->isVisible() ? m_parent.data() : nullptr;
    QMessageBox mb(iconOf(box.icon), box.title, box.text, buttonsOf(box.buttons), parent);
    mb.setTextFormat(Qt::PlainText);
    // A box is at least as wide as its title ("Yearwall (Save before
    // changing the date range)" is wider than its question).
    if (auto *grid = qobject_cast<QGridLayout *>(mb.layout()))
        grid->addItem(new QSpacerItem(WidthForTitle(mb, box.title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // A question waits for the person: the normal pointer, even in a long run.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = answerOf(mb.exec(), box.buttons);
    QApplication::restoreOverrideCursor();
    return answer;
}

} // namespace yw
