/*
 * Tests CatalogueMessage, which maps a message number and one text argument to a box with a title,
 * text, buttons, icon and beep flag. It also tests ShowMessage, which shows such a box through a
 * messenger and returns the answer. Each case pins one number's box exactly. Several numbers put
 * the argument into the text, number 12 reads it as letters, and number 9 also quotes the
 * temporary file path passed as the third parameter. Numbers 5 and -1 give the unknown-error box
 * but keep their own number.
 */
#include "messages.h"
#include "scriptedmessenger.h"

#include <gtest/gtest.h>

using namespace yw;

namespace {

// The expected box for one number and argument; text holds the whole body, including its CRLF
// pairs.
struct MessageCase {
    int number;
    const char *argument;
    const char *title;
    MessageButtons buttons;
    MessageIcon icon;
    bool beep;
    const char *text;
};

// Endings shared by the message 12 and message 47 cases below.
const char *const MeetingsTail =
    "Do you want to correct the file? Click 'Yes' to continue with the changes you have requested to "
    "the list of meetings and remove the obsolete data from the file, click 'No' to cancel this operation.";
const char *const DefaultFileTail =
    "\r\n\r\nClick 'Yes' to create a new planner, 'No' to browse for an existing planner or 'Cancel' to "
    "exit Yearwall.";

class CatalogueText : public testing::TestWithParam<MessageCase> {};

TEST_P(CatalogueText, BoxIsExactlyAsCatalogued)
{
    const MessageCase &c = GetParam();
    // The third argument is the temporary file path; among these cases only message 9 quotes it.
    const MessageBoxText box = CatalogueMessage(c.number, QString::fromUtf8(c.argument),
                                                QStringLiteral("/tmp/~yrtemp.tmp"));
    EXPECT_EQ(box.number, c.number);
    EXPECT_EQ(box.title, QString::fromUtf8(c.title));
    EXPECT_EQ(box.text, QString::fromUtf8(c.text));
    EXPECT_EQ(box.buttons, c.buttons);
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_EQ(box.beep, c.beep);
}

// These owned strings are defined above the instantiation that uses them, so they are built first.
// The c_str pointers stored in the cases point into text that stays unchanged for the whole run.
const std::string Tail12 = MeetingsTail;
const std::string Tail47 = DefaultFileTail;
// Message 12 reads its argument as meeting letters. One letter takes 'meeting ... has', two are
// joined by 'and', and three read 'A, B and C'.
const std::string One12 = "The meeting represented by the letter B still has data on file. " + Tail12;
const std::string Two12 = "The meetings represented by the letters A and C still have data on file. " + Tail12;
const std::string Many12 = "The meetings represented by the letters A, B and C still have data on file. " + Tail12;
// Message 47 quotes a given file name and asks about creating a planner; an empty argument gives
// the no-default-file text instead.
const std::string Named47 = "The default file \"/home/jo/staff.yrw\" is not an existing Yearwall file or "
                            "cannot be found. Would you like to create a new planner?" + Tail47;
const std::string Empty47 =
    "There is no default file specified. This is normal for a new installation of Yearwall. To specify a "
    "default file, open the file and select 'Options' then 'File Details' on the menu bar, then check the "
    "'Default startup file' check box. What would you like to do?" + Tail47;

// Details pinned here: 31 and 33 keep a space before 'Do you want', and 24 and 40 end with a
// space. 49 ignores its argument, and 37 keeps a '%1' in its argument literally rather than
// filling it again. 47 beeps only when a file is named.
INSTANTIATE_TEST_SUITE_P(
    Messages, CatalogueText,
    testing::Values(
        MessageCase{12, "B", "Yearwall (Change meetings)", MessageButtons::YesNo, MessageIcon::Question, true,
                    One12.c_str()},
        MessageCase{12, "AC", "Yearwall (Change meetings)", MessageButtons::YesNo, MessageIcon::Question, true,
                    Two12.c_str()},
        MessageCase{12, "ABC", "Yearwall (Change meetings)", MessageButtons::YesNo, MessageIcon::Question,
                    true, Many12.c_str()},
        MessageCase{13, "", "Yearwall (Planner out of date)", MessageButtons::OK, MessageIcon::Information,
                    false,
                    "Your planner file is out of date. Select 'Options', then 'Date Range' on the menu bar to "
                    "extend your planner."},
        MessageCase{30, "You are removing 2 weeks.", "Yearwall (Date range)", MessageButtons::YesNo,
                    MessageIcon::Warning, true,
                    "You are removing 2 weeks.\r\n\r\nYou have chosen to delete weeks from the start and/or end "
                    "of your planner - the existing data for these weeks will be lost when the planner is saved "
                    "or AutoSaved.\r\n\r\nDo you want to proceed?"},
        MessageCase{31, "You are adding 4 weeks.", "Yearwall (Date range)", MessageButtons::YesNo,
                    MessageIcon::Question, false, "You are adding 4 weeks.\r\n\r\n Do you want to proceed?"},
        MessageCase{33, "Move the planner?", "Yearwall (File Details)", MessageButtons::YesNo,
                    MessageIcon::Question, false, "Move the planner?\r\n\r\n Do you want to proceed?"},
        MessageCase{47, "/home/jo/staff.yrw", "Yearwall (Default planner file)", MessageButtons::YesNoCancel,
                    MessageIcon::Question, true, Named47.c_str()},
        MessageCase{47, "", "Yearwall (Default planner file)", MessageButtons::YesNoCancel,
                    MessageIcon::Question, false, Empty47.c_str()},
        MessageCase{49, "Save before exit", "Yearwall (Save before exit)", MessageButtons::YesNoCancel,
                    MessageIcon::Question, false, "Do you want to save changes to this planner?"},
        MessageCase{24, "/opt/yearwall/sample.yrw", "Yearwall (File error)", MessageButtons::OK,
                    MessageIcon::Warning, true,
                    "An error has occurred while trying to open the sample planner file, "
                    "/opt/yearwall/sample.yrw. You should check that the drive is available before retrying. "
                    "It is also possible that the file is corrupted. You may need to reinstall Yearwall. "},
        MessageCase{40, "a.yrw", "Yearwall (File error)", MessageButtons::OK, MessageIcon::Warning, true,
                    "An error has occurred while trying to open the selected planner file, a.yrw. You should "
                    "check that the path is correct and the drive is available before retrying. It is also "
                    "possible that the file is corrupted. You may need to restore from the backup file. "},
        MessageCase{9, "/home/jo/staff.yrw", "Yearwall (Change planner size)",
                    MessageButtons::AbortRetryIgnore, MessageIcon::Question, true,
                    "The changes to the planner have been successfully carried out and the changed planner has "
                    "been saved as /tmp/~yrtemp.tmp, but this file cannot be opened at the moment. The drive "
                    "may not be available. Your existing planner is still saved as /home/jo/staff.yrw.\r\n\r\n"
                    "Do you want to try opening the changed planner again, or return to the old version of the "
                    "planner, or exit the program?\r\n\r\nClick 'Ignore' to return to the old version, click "
                    "'Retry' to retry opening the new version, click 'Abort' to exit the program."},
        MessageCase{37, "%1 x.yrw", "Yearwall (Command line error)", MessageButtons::OKCancel,
                    MessageIcon::Warning, true,
                    "The command line instruction \"%1 x.yrw\" is not an existing Yearwall file or cannot be "
                    "found. Click 'OK' to load the default file, or 'Cancel' to browse for a file."},
        MessageCase{16, "3", "Yearwall (Change meetings)", MessageButtons::OK, MessageIcon::Information, true,
                    "3 references to obsolete meetings codes have been removed from the planner. Any notes "
                    "will be retained. The file will not be updated until saved or AutoSaved."},
        MessageCase{5, "x", "Yearwall (Unknown error)", MessageButtons::OK, MessageIcon::Warning, true,
                    "An unknown error has occurred."},
        MessageCase{-1, "", "Yearwall (Unknown error)", MessageButtons::OK, MessageIcon::Warning, true,
                    "An unknown error has occurred."}));

TEST(ShowMessage, ShowsTheCatalogueBoxAndReturnsTheAnswer)
{
    // The messenger's script holds one answer, No, which goes to the first box shown.
    ScriptedMessenger messenger({AnswerNo});
    EXPECT_EQ(ShowMessage(messenger, 10, QStringLiteral("Jo Bloggs")), AnswerNo);
    // With the script used up, the second call returns AnswerOK; numbers() lists the boxes shown,
    // in order.
    EXPECT_EQ(ShowMessage(messenger, 36, QStringLiteral("read")), AnswerOK);
    ASSERT_EQ(messenger.numbers(), (QList<int>{10, 36}));
    // Message 10 puts its argument into a delete question, and 36 into a sentence about having no
    // notes.
    EXPECT_EQ(messenger.shown.at(0).text, QStringLiteral("Are you sure you want to delete Jo Bloggs?"));
    EXPECT_EQ(messenger.shown.at(1).text, QStringLiteral("There are no notes on this planner to be read."));
}

} // namespace
