#include "context/AppContext.h"
#include "params/MainDialogForm.h"
#include "params/MainParaCore.h"

#include <gtest/gtest.h>

namespace {

using F = NetworkParameters;

class MainDialogFormTest : public testing::Test
{
protected:
    MainDialogFormTest() : clock({2025, 6, 1, 8, 30, 0}), context(DriveMap{}, RegistryStore(std::string()), messages, clock)
    {
    }
    const FormControl& at(const MainDialogForm& form, int id)
    {
        for (const FormControl& c : form.controls())
            if (c.ctrlId == id)
                return c;
        throw std::logic_error("no control");
    }

    RecordingMessageService messages;
    FixedClock clock;
    AppContext context;
    MainParaCore core{context, "TQ270"};
    NetworkParameters& network = context.records().networkParameters;
};

// The first receiving address is tied to the sending address exactly when
// they are equal at load; the box locks the field, and a tied field takes
// the sending address while a server is set.
TEST_F(MainDialogFormTest, TheEmailTie)
{
    network.fields[F::SendEmailAddr] = "cam@example.net";
    core.customerInfo()[4] = "Cam@example.net";
    MainDialogForm form(core, network, messages);
    form.load();
    EXPECT_FALSE(form.emailTied()) << "letter case counts";
    form.setText(MainDialogForm::kReceiveEmail1, "me@example.org");
    EXPECT_EQ(core.customerInfo()[4], "me@example.org");

    form.click(MainDialogForm::kTieBox);
    EXPECT_TRUE(at(form, MainDialogForm::kReceiveEmail1).readOnly);
    EXPECT_EQ(core.customerInfo()[4], "me@example.org") << "no server: the text stays";
    form.setText(MainDialogForm::kReceiveEmail1, "typed@example.org");
    EXPECT_EQ(core.customerInfo()[4], "me@example.org") << "a tied field is not typed in";

    network.fields[F::SendEmailServer] = "smtp.example.net";
    form.networkDialogClosed();
    EXPECT_EQ(at(form, MainDialogForm::kReceiveEmail1).text, "cam@example.net");
}

TEST_F(MainDialogFormTest, FocusOnTheTiedAddressRemindsAndMovesOn)
{
    MainDialogForm form(core, network, messages);
    form.load();
    ASSERT_TRUE(form.emailTied()) << "both empty";
    form.focusIn(MainDialogForm::kReceiveEmail1);
    EXPECT_EQ(form.focus(), MainDialogForm::kTieBox);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"This paramater must keep same with \nWAP/Internet Setting -> SEND EMAIL ADDR !"});
    form.click(MainDialogForm::kTieBox);
    form.focusIn(MainDialogForm::kReceiveEmail1);
    EXPECT_EQ(form.focus(), 0);
    EXPECT_EQ(messages.texts().size(), 1u);
}

} // namespace
