/*
 * Builds the program's message boxes from a fixed catalogue keyed by number. CatalogueMessage
 * finds the entry with a linear search. It wraps the short title in the program's name and copies
 * the buttons, icon and beep flag. For most entries it fills the text by putting the caller's
 * argument and the current planner path in place of marker characters. Entries 12, 47 and 49 take
 * part of their box from the argument instead, and an unknown number yields a generic warning box.
 * ShowMessage hands the finished box to a Messenger and returns the answer code that comes back.
 */
#include "messages.h"

#include <QStringList>
#include <iterator>

namespace yw {

namespace {

// Markers inside a catalogue text: where the argument and the current planner
// path go. Control characters never occur in the literal texts.
constexpr char16_t Arg = u'\x01';
// The marker replaced by the current planner path, for texts that name the planner as well as
// another file.
constexpr char16_t Path = u'\x02';

// The markers as string fragments, so that adjacent literals in the table join them into one text
// at compile time.
#define ARG "\x01"
#define PATH "\x02"
// Line breaks inside the texts are carriage return plus line feed.
#define NL "\r\n"

// One catalogue row. Numbers have gaps and are looked up by value, not by position.
struct Entry {
    int number;
    // The bare title; fullTitle adds the program's name and the parentheses.
    const char *title;
    MessageButtons buttons;
    MessageIcon icon;
    // Whether the Messenger beeps before showing the box; message 47 decides this from the
    // argument instead.
    bool beep;
    // A template that may hold the argument and path markers. Entries 12 and 47 leave it empty
    // because their text is built from the argument, and entry 49 has an empty title because the
    // argument becomes the title.
    const char *text;
};

using B = MessageButtons;
using I = MessageIcon;

// Entries 12, 47 and 49 build part of their box from the argument (see below).
const Entry Catalogue[] = {
    {1, "INI File", B::OK, I::Warning, true,
     "There is a problem updating the Yearwall initialisation (YEARWALL.INI) file in the Windows "
     "directory : it may have been corrupted. Please restore from backup, or correct the file using "
     "a text editor such as WordPad, or delete the file and allow Yearwall to create a default file. "
     "The program will continue."},
    {2, "Dates", B::OK, I::Warning, true,
     "The finish date, " ARG ", is not a valid date. Leave blank, or enter a date in any valid "
     "format, such as \"3 Oct 1999\" or \"3/10/1999\" (in your local format), or use the drop-down "
     "calendar to select your date."},
    {3, "Change planner size", B::OK, I::Information, false,
     "The following now have a finish date which is before the start of the planner :" NL NL ARG NL NL
     "To remove a name permanently from the planner, click the initials on the grid, and select "
     "'Edit', then 'Delete' on the menu bar."},
    {4, "Change planner size", B::YesNo, I::Question, false, ARG},
    {6, "Read planner file", B::OK, I::Warning, true,
     "It has not been possible to read the list of names from the planner file " ARG ". The file path "
     "may be incorrect, or the drive may not be available. You should consider the possibility that "
     "the file has become corrupted. The program will continue."},
    {7, "File backup", B::OK, I::Information, true,
     "The backup you requested could not be carried out : the backup location " ARG " may be "
     "incorrect or may not be available. Select 'File', then 'Backup' from the menu bar to change "
     "backup options."},
    {8, "Read planner file", B::OK, I::Warning, true,
     "An error has occurred while checking the file type and version of " ARG ". The file path may be "
     "incorrect, or the drive may not be available. The program will continue."},
    {9, "Change planner size", B::AbortRetryIgnore, I::Question, true,
     "The changes to the planner have been successfully carried out and the changed planner has been "
     "saved as " PATH ", but this file cannot be opened at the moment. The drive may not be "
     "available. Your existing planner is still saved as " ARG "." NL NL
     "Do you want to try opening the changed planner again, or return to the old version of the "
     "planner, or exit the program?" NL NL
     "Click 'Ignore' to return to the old version, click 'Retry' to retry opening the new version, "
     "click 'Abort' to exit the program."},
    {10, "Delete name", B::YesNo, I::Question, false, "Are you sure you want to delete " ARG "?"},
    {11, "Change planner size", B::OK, I::Stop, true,
     "The old version of the planner, " ARG ", cannot be opened at the moment either! The drive may "
     "be unavailable. The program will terminate."},
    {12, "Change meetings", B::YesNo, I::Question, true, ""},
    {13, "Planner out of date", B::OK, I::Information, false,
     "Your planner file is out of date. Select 'Options', then 'Date Range' on the menu bar to extend "
     "your planner."},
    {14, "File error", B::YesNoCancel, I::Stop, true,
     "The planner file " ARG " is corrupted or missing : the planner start date may be later than "
     "today's date, or part of the file may be missing. Do you want to browse for a different file or "
     "restore from a backup?" NL NL "Click 'Yes' to browse, click 'No' to restore, click 'Cancel' to exit."},
    {15, "File error", B::OK, I::Warning, true,
     "The planner file " ARG " is corrupted : the planner start date is later than today's date. You "
     "may need to restore from the backup file. Select 'File', then 'Restore' from the menu bar."},
    {16, "Change meetings", B::OK, I::Information, true,
     ARG " references to obsolete meetings codes have been removed from the planner. Any notes will be "
     "retained. The file will not be updated until saved or AutoSaved."},
    {17, "Change name", B::OK, I::Warning, true,
     "Please enter either a group or a name. To delete this line, please click 'Cancel' and then "
     "select 'Edit', then 'Delete' from the menu bar."},
    {18, "Dates", B::YesNo, I::Question, false,
     "The start date is after the finish date. This is unusual, but may apply to a temporary absence, "
     "such as maternity leave. Do you wish to proceed?"},
    {19, "Change message icons", B::OK, I::Warning, true,
     "You have one or more meeting descriptions which have no icon assigned. Click the small icon box "
     "to the left of a description to select an icon, or double click to clear the line."},
    {20, "Save file", B::OK, I::Warning, true, "Changes to the sample file cannot be saved."},
    {21, "Save file", B::OK, I::Warning, true,
     "The destination file you have selected is the sample file, which cannot be overwritten. Please "
     "select a different destination to save to."},
    {23, "Dates", B::OK, I::Warning, true,
     "The start date, " ARG ", is not a valid date. Leave blank, or enter a date in any valid format, "
     "such as \"3 Oct 1999\" or \"3/10/1999\" (in your local format), or use the drop-down calendar "
     "to select your date."},
    {24, "File error", B::OK, I::Warning, true,
     "An error has occurred while trying to open the sample planner file, " ARG ". You should check "
     "that the drive is available before retrying. It is also possible that the file is corrupted. "
     "You may need to reinstall Yearwall. "},
    {28, "Print", B::OK, I::Warning, true,
     "A printer problem has occurred. The selected printer may be switched off, it may be out of "
     "paper, or printing has been cancelled. There may be a problem with the selected font. Please "
     "either try again or click the 'Cancel' button."},
    {29, "File save error", B::OK, I::Warning, true,
     "A file error has occurred while updating the planner file " ARG ". Your recent changes may not "
     "have been saved. The drive may not be available at the moment. If this problem is likely to "
     "persist, you should ensure that AutoSave is off to suppress repeated warning messages. Click "
     "'Options', then 'AutoSave' on the planner menu bar to change your AutoSave setting."},
    {30, "Date range", B::YesNo, I::Warning, true,
     ARG NL NL "You have chosen to delete weeks from the start and/or end of your planner - the "
     "existing data for these weeks will be lost when the planner is saved or AutoSaved." NL NL
     "Do you want to proceed?"},
    {31, "Date range", B::YesNo, I::Question, false, ARG NL NL " Do you want to proceed?"},
    {32, "File save error", B::OK, I::Warning, true,
     "A file error has occurred while updating the planner file " ARG ". The drive may not be "
     "available at the moment. The file may have become corrupted. If you exit the program without "
     "saving, data may be lost. The previous version of the file, before the most recent changes, has "
     "been stored in the Windows temporary directory as ~yrtemp.tmp."},
    {33, "File Details", B::YesNo, I::Question, false, ARG NL NL " Do you want to proceed?"},
    {34, "File Details", B::OK, I::Warning, true,
     "The program has been unable to move the current planner file. The drive may not be available."},
    {35, "File Details", B::OK, I::Information, true,
     "The planner file has been successfully moved to the new location, but an error has occurred "
     "while deleting the copy in the old location. The program will continue."},
    {36, "Read Notes", B::OK, I::Information, false, "There are no notes on this planner to be " ARG "."},
    {37, "Command line error", B::OKCancel, I::Warning, true,
     "The command line instruction \"" ARG "\" is not an existing Yearwall file or cannot be found. "
     "Click 'OK' to load the default file, or 'Cancel' to browse for a file."},
    {38, "File error", B::OK, I::Warning, true,
     "The planner file " ARG " is corrupted : part of the file is missing. This may be because of a "
     "previous error while attempting to update this file. You should restore from the backup file."},
    {40, "File error", B::OK, I::Warning, true,
     "An error has occurred while trying to open the selected planner file, " ARG ". You should check "
     "that the path is correct and the drive is available before retrying. It is also possible that "
     "the file is corrupted. You may need to restore from the backup file. "},
    {41, "Restore", B::YesNo, I::Question, false,
     "Restoring a planner file will overwrite the existing planner file when saved or AutoSaved, and "
     "all existing data will be lost. Are you sure you want to proceed?"},
    {43, "Dates", B::OK, I::Warning, true,
     "The birthdate, " ARG ", is not a valid date. Leave blank, or enter a date in any valid format, "
     "such as \"3 Oct 1999\" or \"3/10/1999\" (in your local format), or use the drop-down calendar "
     "to select your date."},
    {44, "Dates", B::YesNo, I::Question, false,
     "The birth date makes this employee " ARG " years old. Do you wish to proceed?"},
    {45, "Open planner", B::OK, I::Stop, true,
     "The selected file, " ARG ", is not a valid Yearwall file or cannot be found. The path may be "
     "incorrect or the drive may be unavailable. Please select again, or click Cancel to exit the "
     "program."},
    {46, "INI File", B::OKCancel, I::Information, false,
     "The initialisation file (YEARWALL.INI) is not in the WINDOWS directory. Click OK to create it, "
     "or click 'Cancel' and restore YEARWALL.INI from backup before retrying."},
    {47, "Default planner file", B::YesNoCancel, I::Question, false, ""},
    {49, "", B::YesNoCancel, I::Question, false, "Do you want to save changes to this planner?"},
    {50, "Text not accepted", B::OK, I::Warning, true,
     "The " ARG ", so it cannot be stored in the planner file. Please change it and try again."},
    // Holding planners safely between users and programs.
    {101, "Save As", B::OK, I::Warning, true,
     "The planner file " ARG " is in use by another program, which holds it for writing, so it cannot "
     "be replaced. Nothing has been saved. Please select a different destination to save to."},
    {102, "Read only", B::YesNo, I::Warning, false,
     "The planner file " PATH " is " ARG ". If you clear its read-only mark, this program can change the "
     "planner while the other program still has it open: changes not yet saved there may be lost, and "
     "each program may overwrite the other's work. Do you want to clear the read-only mark?"},
    {103, "File copy", B::OK, I::Warning, true,
     "The copy failed, and the previous content of the destination file could not be put back. It has "
     "been kept as " ARG "."},
    {104, "Save file", B::OK, I::Warning, true,
     "The planner has not been saved because it holds a value that the planner file cannot carry: " ARG
     ". Nothing has been written. Please correct the value and save again."},
    {105, "Save file", B::OK, I::Warning, true,
     "The planner file " ARG " is in use by another program, which holds it for writing, so this "
     "program cannot save it. Nothing has been written."},
    // A write that cannot be done, with its cause (ARG: "the file F is read-only", …).
    {120, "File backup", B::OK, I::Warning, true,
     "The backup you requested could not be carried out: " ARG ". Select 'File', then 'Backup' from the "
     "menu bar to change backup options."},
    {121, "File Details", B::OK, I::Warning, true,
     "The planner file could not be moved: " ARG ". The planner stays where it was."},
    {122, "New File", B::OK, I::Warning, true,
     "The new planner could not be created: " ARG ". Nothing has been changed. Please choose another place "
     "to save it, or leave the path empty."},
    {123, "Change planner size", B::OK, I::Warning, true,
     "The size change was not made: " ARG ". The planner is as it was."},
};

#undef ARG
#undef PATH
#undef NL

// Returns the first entry with the number, or nullptr, which CatalogueMessage turns into the
// generic box.
const Entry *findEntry(int number)
{
    for (const Entry &e : Catalogue)
        if (e.number == number)
            return &e;
    return nullptr;
}

// Copies the template, putting the argument and the path in place of their
// markers (the inserted texts themselves are never scanned again).
QString fillIn(const char *text, const QString &argument, const QString &path)
{
    // Latin-1 maps each byte to the character of the same code, so the marker bytes in the
    // literals reach the loop as the Arg and Path characters.
    const QString pattern = QString::fromLatin1(text);
    QString out;
    // Room for one argument and one path. A template holding a marker twice simply grows the
    // string further.
    out.reserve(pattern.size() + argument.size() + path.size());
    // Only the template is scanned, so a marker character inside the argument or the path is
    // copied as it is and never replaced.
    for (QChar c : pattern) {
        if (c == Arg)
            out += argument;
        else if (c == Path)
            out += path;
        else
            out += c;
    }
    return out;
}

// "A", "A and B", "A, B and C".
QString listLetters(const QStringList &letters)
{
    // No letters give an empty string, and one letter gives that letter alone.
    if (letters.size() < 2)
        return letters.join(QString());
    // All but the last are joined with commas, then " and " adds the last: A, B, C gives "A, B and
    // C".
    return letters.mid(0, letters.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + letters.last();
}

// Message 12: the argument is the letters of the meetings, one character each
// (spaces and commas between them are ignored).
QString meetingsStillUsedText(const QString &argument)
{
    // An argument of "A, B" gives the letters A and B, so the text begins "The meetings
    // represented by the letters A and B still have data on file."
    QStringList letters;
    for (QChar c : argument)
        if (c != QLatin1Char(' ') && c != QLatin1Char(','))
            letters.append(QString(c));
    // More than one letter takes the plural wording; otherwise the singular wording is used with
    // the letters joined as they are.
    QString text = letters.size() > 1
        ? QStringLiteral("The meetings represented by the letters ") + listLetters(letters)
            + QStringLiteral(" still have data on file. ")
        : QStringLiteral("The meeting represented by the letter ") + letters.join(QString())
            + QStringLiteral(" still has data on file. ");
    return text
        + QStringLiteral("Do you want to correct the file? Click 'Yes' to continue with the changes you have "
                         "requested to the list of meetings and remove the obsolete data from the file, "
                         "click 'No' to cancel this operation.");
}

// Message 47: the argument is the default file, or empty when none is set.
QString noDefaultFileText(const QString &argument)
{
    // An empty argument explains that no default file is set; otherwise the named default file
    // could not be found. Both endings offer the same three buttons.
    const QString first = argument.isEmpty()
        ? QStringLiteral("There is no default file specified. This is normal for a new installation of "
                         "Yearwall. To specify a default file, open the file and select 'Options' then "
                         "'File Details' on the menu bar, then check the 'Default startup file' check box. "
                         "What would you like to do?")
        : QStringLiteral("The default file \"") + argument
            + QStringLiteral("\" is not an existing Yearwall file or cannot be found. Would you like to "
                             "create a new planner?");
    return first
        + QStringLiteral("\r\n\r\nClick 'Yes' to create a new planner, 'No' to browse for an existing "
                         "planner or 'Cancel' to exit Yearwall.");
}

QString fullTitle(const QString &title)
{
    // For example, "Dates" becomes the program's name followed by " (Dates)".
    return QStringLiteral("Yearwall (") + title + QLatin1Char(')');
}

} // namespace

MessageBoxText CatalogueMessage(int number, const QString &argument, const QString &path)
{
    MessageBoxText box;
    box.number = number;
    const Entry *entry = findEntry(number);
    // The generic box still carries the requested number, so the caller can tell which message was
    // asked for.
    if (!entry) {
        box.title = fullTitle(QStringLiteral("Unknown error"));
        box.text = QStringLiteral("An unknown error has occurred.");
        box.buttons = MessageButtons::OK;
        box.icon = MessageIcon::Warning;
        box.beep = true;
        return box;
    }
    box.title = fullTitle(QString::fromLatin1(entry->title));
    box.buttons = entry->buttons;
    box.icon = entry->icon;
    box.beep = entry->beep;
    // The title, buttons, icon and beep flag are already taken from the entry, so each case only
    // decides the text, and for 47 and 49 one more field.
    switch (number) {
    case 12:
        box.text = meetingsStillUsedText(argument);
        break;
    case 47:
        box.text = noDefaultFileText(argument);
        // Message 47 beeps only when a default file is named and missing, not when none has been
        // set yet.
        box.beep = !argument.isEmpty();
        break;
    case 49:
        // Message 49 takes its whole title from the argument. Its text has no markers, so fillIn
        // copies it unchanged.
        box.title = fullTitle(argument);
        box.text = fillIn(entry->text, argument, path);
        break;
    default:
        // Every other entry fills in its markers. A text without markers, or an empty argument or
        // path, is copied with nothing put in.
        box.text = fillIn(entry->text, argument, path);
        break;
    }
    return box;
}

int ShowMessage(Messenger &messenger, int number, const QString &argument, const QString &path)
{
    // The answer is one of the Answer codes, as returned by the Messenger for the buttons the
    // entry chose.
    return messenger.show(CatalogueMessage(number, argument, path));
}

} // namespace yw
