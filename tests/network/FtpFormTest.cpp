/*
 * Drives FtpForm over an FtpParameters record, with a RecordingMessageService standing in for the
 * dialogs. It checks the two ways the form saves. ok() validates, asks, stores and confirms.
 * check() only validates, and store() then writes without any question or confirmation.
 */
#include "network/FtpForm.h"

#include "platform/MessageService.h"

#include <gtest/gtest.h>

namespace {

// For an unknown id this records a test failure and returns a shared default control, so the
// caller's comparison fails instead of dereferencing null.
const FormControl& field(const FtpForm& form, int ctrlId)
{
    const FormControl* c = form.control(ctrlId);
    EXPECT_NE(c, nullptr) << ctrlId;
    static const FormControl none;
    return c ? *c : none;
}

// The FTP dialog stores on its own OK, with its own question and
// confirmation; a field left blank is refused and gets the focus.
TEST(FtpFormTest, OkChecksAsksAndStores)
{
    RecordingMessageService messages;
    FtpParameters record{{"ftp.example.org", "21", "camera", "pw"}};
    FtpForm form(record, messages);
    EXPECT_EQ(field(form, 1079).text, "ftp.example.org");
    EXPECT_EQ(field(form, 1081).label, "FTP Port :");

    // Blanks alone count as an empty field, so ok() refuses it.
    form.setText(1080, "  ");
    EXPECT_FALSE(form.ok());
    EXPECT_EQ(form.focus(), 1080);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Before saving , you must complete the 4 items in FTP setting !"});

    form.setText(1080, " me ");
    // A 120-character server is stored as its first 100 characters, and the user name is stored
    // trimmed.
    form.setText(1079, std::string(120, 's'));
    messages.clear();
    // Only the next question gets Cancel: the first ok() stores nothing, and the second asks again
    // and stores.
    messages.answerNext(MessageAnswer::Cancel);
    EXPECT_FALSE(form.ok());
    EXPECT_EQ(record.fields[FtpParameters::FtpServer], "ftp.example.org") << "Cancel at the question";
    EXPECT_TRUE(form.ok());
    EXPECT_EQ(record, (FtpParameters{{std::string(100, 's'), "21", "me", "pw"}}));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Save all Internet parameters ?", "Save all Internet parameters ?",
                                                          "OK,Internet Parameters saved success !"}));
}

// Confirmed by another button, the form checks and stores without its own
// question or confirmation.
TEST(FtpFormTest, ConfirmedElsewhereChecksAndStoresWithoutAsking)
{
    RecordingMessageService messages;
    FtpParameters record{{"ftp.example.org", "21", "camera", "pw"}};
    FtpForm form(record, messages);
    form.setText(FtpForm::kFields[FtpParameters::FtpPassword], "");
    EXPECT_FALSE(form.check());
    EXPECT_EQ(form.focus(), FtpForm::kFields[FtpParameters::FtpPassword]);
    form.setText(FtpForm::kFields[FtpParameters::FtpPassword], " new ");
    EXPECT_TRUE(form.check());
    EXPECT_EQ(record.fields[FtpParameters::FtpPassword], "pw") << "a check stores nothing";
    form.store();
    // store() trims the password's blanks, unlike the network form, which keeps the sending
    // password as typed.
    EXPECT_EQ(record.fields[FtpParameters::FtpPassword], "new");
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Before saving , you must complete the 4 items in FTP setting !"});
}

} // namespace
