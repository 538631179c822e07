/*
 * Exercises NetworkForm, which edits a NetworkParameters record and fills a second copy on OK, in
 * its current-parameters and user-defined modes. It checks which controls each mode enables on
 * load, and how the sending address fills a known provider's server, port and security option. It
 * also covers how the placeholder and the server's focus rule behave, and how ok(), check(),
 * typed() and the four IP parts turn typed text into stored fields. Fields are reached through
 * kIndexedControls, which maps each field index to its control id.
 */
#include "network/NetworkForm.h"

#include "network/SmtpProviders.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

namespace {

using F = NetworkParameters;
using Mode = NetworkForm::Mode;

// Maps a NetworkParameters field index to the id of its dialog control.
int id(std::size_t field)
{
    return NetworkForm::kIndexedControls[field];
}

class NetworkFormTest : public testing::Test
{
protected:
    const std::string& text(const NetworkForm& form, std::size_t field) { return form.control(id(field))->text; }

    // record is the set the form loads and stores; copy must end up with the same fields after
    // ok().
    NetworkParameters record;
    NetworkParameters copy;
    RecordingMessageService messages;
};

TEST_F(NetworkFormTest, LoadsTheRecordAsTheModeAllows)
{
    // An octet above 255 makes the whole address invalid, and loading clears it in the record
    // itself, not only on screen.
    record.fields[F::MmsIp] = "10.0.0.256";
    record.fields[F::GprsApn] = "internet";
    NetworkForm current(record, copy, messages, Mode::CurrentParameters, false);
    EXPECT_EQ(record.fields[F::MmsIp], "") << "no address is kept as none";
    EXPECT_EQ(text(current, F::GprsApn), "internet");
    // An empty sending address shows placeholder text, flagged so that it is never taken as typed.
    EXPECT_EQ(text(current, F::SendEmailAddr), kPlaceholderAddress);
    EXPECT_TRUE(current.control(id(F::SendEmailAddr))->placeholder);
    // In current-parameters mode only indexed fields 9 to 12 are editable.
    for (std::size_t i = 0; i < NetworkForm::kIndexedControls.size(); ++i)
        EXPECT_EQ(current.control(NetworkForm::kIndexedControls[i])->enabled, i >= 9 && i <= 12) << i;
    EXPECT_FALSE(current.control(NetworkForm::kAdvancedButton)->visible);

    NetworkForm user(record, copy, messages, Mode::UserDefined, true);
    // User-defined mode enables the URL field, which current-parameters mode leaves disabled; the
    // main dialog test tells the two modes apart by this.
    EXPECT_TRUE(user.control(id(F::MmsUrl))->enabled);
    EXPECT_EQ(user.control(NetworkForm::kTopLine)->label, "Please input user-defined WAP/internet parameters here!");
}

// The address fills a known provider's server and port; the placeholder
// comes and goes with the focus; the server asks for the address first,
// on every other focus.
TEST_F(NetworkFormTest, AddressServerAndFocus)
{
    NetworkForm form(record, copy, messages, Mode::CurrentParameters, true);
    // Of two focuses on the server while the address is empty, one moves the focus to the address
    // and the other leaves no focus (0); only one reminder is shown in all.
    form.focusIn(id(F::SendEmailServer));
    EXPECT_EQ(form.focus(), id(F::SendEmailAddr));
    form.focusIn(id(F::SendEmailServer));
    EXPECT_EQ(form.focus(), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"You must input \"SEND EMAIL ADDRESS\" firstly !"});

    form.focusIn(id(F::SendEmailAddr));
    EXPECT_EQ(text(form, F::SendEmailAddr), "");
    EXPECT_FALSE(form.control(id(F::SendEmailAddr))->placeholder);
    // An address at a known provider fills the server, port and security option from the provider
    // table: here port 465 and option 1.
    form.setText(id(F::SendEmailAddr), "me@gmail.com");
    EXPECT_EQ(text(form, F::SendEmailServer), "smtp.gmail.com");
    EXPECT_EQ(text(form, F::SendEmailPort), "465");
    EXPECT_EQ(form.securityOption(), 1);
    // A blank address has no placeholder while it has the focus, and gets it back on focus-out.
    form.setText(id(F::SendEmailAddr), " ");
    form.focusOut(id(F::SendEmailAddr));
    EXPECT_TRUE(form.control(id(F::SendEmailAddr))->placeholder);
}

TEST_F(NetworkFormTest, OkChecksAsksReportsAndStoresBothSets)
{
    record.fields[F::SendEmailServer] = "smtp.example.org";
    record.fields[F::SendEmailPort] = "25";
    record.fields[F::SendEmailAddr] = "cam@example.org";
    NetworkForm form(record, copy, messages, Mode::UserDefined, true);
    // With the watch on, ok() reports whether a watched field changed; the password is one such
    // field.
    form.setChangeWatch(true);
    form.setText(id(F::SendEmailPassword), " ");
    EXPECT_FALSE(form.ok());
    EXPECT_EQ(form.focus(), id(F::SendEmailPassword));

    form.setText(id(F::SendEmailPassword), " pw ");
    form.setText(id(F::MmsIp), "1..2.3");
    form.setText(id(F::MmsUrl), " http://mms ");
    EXPECT_TRUE(form.ok());
    EXPECT_TRUE(form.changeReported()) << "the password changed";
    EXPECT_EQ(record.fields[F::SendEmailPassword], " pw ") << "kept as typed";
    EXPECT_EQ(record.fields[F::MmsIp], "1.0.2.3");
    EXPECT_EQ(record.fields[F::MmsUrl], "http://mms");
    EXPECT_EQ(copy.fields, record.fields);
    EXPECT_EQ(messages.texts().back(), "OK,WAP/Internet Parameters saved success !");
}

// Where the fields are confirmed by another button (the web page's SAVE):
// the check alone names every missing sending field without a question, and
// the address is typed part by part, as the dialog's address control takes it.
TEST_F(NetworkFormTest, ConfirmedElsewhereChecksWithoutAskingAndTakesTheAddressByParts)
{
    NetworkForm form(record, copy, messages, Mode::UserDefined, true);
    // On an empty record, check() lists the four sending fields in order, puts the focus on the
    // first, and shows one message with the count, without asking a question.
    EXPECT_FALSE(form.check());
    EXPECT_EQ(form.focus(), id(F::SendEmailAddr));
    EXPECT_EQ(form.incompleteControls(), (std::vector<int>{id(F::SendEmailAddr), id(F::SendEmailPassword),
                                                           id(F::SendEmailServer), id(F::SendEmailPort)}));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Before saving , you must complete the highlighted "
                                                         "4 items (with red sign) in internet setting !"});
    EXPECT_EQ(record, NetworkParameters{}) << "a check stores nothing";

    struct Part
    {
        int part;
        std::string typed;
        std::string address;
    };
    // Each step types into one octet and shows the address. Blank octets stay empty between the
    // dots, 300 is clamped to 255, "0x5" gives 0, part 9 is out of range and changes nothing, and
    // clearing part 1 empties only that octet.
    const Part parts[] = {
        {0, "10", "10..."},       {3, "7", "10...7"},     {1, "300", "10.255..7"},
        {2, "0x5", "10.255.0.7"}, {9, "1", "10.255.0.7"}, {1, "", "10..0.7"},
    };
    for (const Part& p : parts) {
        form.setIpPart(p.part, p.typed);
        EXPECT_EQ(text(form, F::MmsIp), p.address) << p.part << " " << p.typed;
    }
    // ipParts() returns the four octets as shown, with the cleared one empty.
    EXPECT_EQ(form.ipParts(), (std::array<std::string, 4>{"10", "", "0", "7"}));
    for (int part = 0; part < 4; ++part)
        form.setIpPart(part, "");
    EXPECT_EQ(text(form, F::MmsIp), "") << "no part typed is no address";

    form.setIpPart(0, "192");
    form.setText(id(F::SendEmailAddr), "cam@gmail.com");
    const NetworkParameters typed = form.typed();
    // typed() fills the missing octets with 0 and the server from the provider table, while the
    // record stays as it was.
    EXPECT_EQ(typed.fields[F::MmsIp], "192.0.0.0");
    EXPECT_EQ(typed.fields[F::SendEmailServer], "smtp.gmail.com");
    EXPECT_EQ(record.fields[F::SendEmailServer], "") << "typed() leaves the record alone";

    record.fields[F::MmsUrl] = "http://mms";
    NetworkForm current(record, copy, messages, Mode::CurrentParameters, true);
    current.setIpPart(0, "1");
    current.setText(id(F::GprsApn), "apn");
    // In current-parameters mode, Clear empties the IP and the APN but leaves the URL, which that
    // mode shows disabled.
    current.click(NetworkForm::kClearButton);
    EXPECT_EQ(text(current, F::MmsIp), "") << "the current-parameters mode changes the sending account only";
    EXPECT_EQ(text(current, F::GprsApn), "");
    EXPECT_EQ(text(current, F::MmsUrl), "http://mms") << "its Clear button is not pressed";
    // In user-defined mode, Clear also empties the address that was built from parts.
    form.click(NetworkForm::kClearButton);
    EXPECT_EQ(text(form, F::MmsIp), "");
}

} // namespace
