#pragma once
// What the planner asks of the person at the screen and of the clock, behind
// small interfaces: Qt implements them in the program, tests script them.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace yw {

// Answer codes of a message box.
enum Answer { AnswerOK = 1, AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4,
              AnswerIgnore = 5, AnswerYes = 6, AnswerNo = 7 };

enum class MessageButtons { OK, OKCancel, YesNo, YesNoCancel, AbortRetryIgnore };
enum class MessageIcon { None, Stop, Question, Warning, Information };

// One message box ready to show: the title is complete ("Yearwall (…)").
struct MessageBoxText {
    int number = 0;              // catalogue number, 0 for a plain box
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::OK;
    MessageIcon icon = MessageIcon::None;
    bool beep = false;
};

class Messenger {
public:
    virtual ~Messenger() = default;
    // Shows the box modally (beeping first when asked) and returns an Answer.
    virtual int show(const MessageBoxText &box) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;
};

// An open or save file dialog.
struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;          // "Description|pattern|Description|pattern"
    QString initialFolder;
    QString fileName;        // preset name
    bool confirmOverwrite = false;   // a save dialog asks before replacing a file
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen path, or an empty string when cancelled.
    virtual QString choose(const FileDialogRequest &request) = 0;
};

// The real clock.
class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace yw
