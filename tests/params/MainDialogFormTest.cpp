#include "context/AppContext.h"
#include "params/MainDialogForm.h"
#include "params/MainParaCore.h"

#include <gtest/gtest.h>

#include <algorithm>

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
        const FormControl* c = form.control(id);
        if (!c)
            throw std::logic_error("no control");
        return *c;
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
    MainDialogForm form(core, messages);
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
    form.sendingAddressChanged();
    EXPECT_EQ(at(form, MainDialogForm::kReceiveEmail1).text, "cam@example.net");
}

TEST_F(MainDialogFormTest, FocusOnTheTiedAddressRemindsAndMovesOn)
{
    MainDialogForm form(core, messages);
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

int rowOf(const FormControl& list, std::string_view text)
{
    const auto it = std::find(list.items.begin(), list.items.end(), text);
    return it == list.items.end() ? -1 : static_cast<int>(it - list.items.begin());
}

// "Others......" opens the network dialog in its user-defined mode through
// the seam, and what its OK stores is the record; "Check network" opens it
// over the current parameters, and a changed sending account drops the
// operator's preset from the lists; the tied address follows it.
TEST_F(MainDialogFormTest, TheListsAndTheNetworkDialogThroughTheSeam)
{
    MainDialogForm form(core, messages);
    std::vector<NetworkForm::Mode> opened;
    std::string password = "secret";
    form.setNetworkDialog([&](NetworkForm& dialog) {
        const FormControl* url = dialog.control(NetworkForm::kIndexedControls[F::MmsUrl]);
        opened.push_back(url->enabled ? NetworkForm::Mode::UserDefined
                                      : NetworkForm::Mode::CurrentParameters);
        const auto id = [](std::size_t field) { return NetworkForm::kIndexedControls[field]; };
        dialog.setText(id(F::SendEmailAddr), "cam@example.net");
        dialog.setText(id(F::SendEmailServer), "smtp.example.net");
        dialog.setText(id(F::SendEmailPort), "25");
        dialog.setText(id(F::SendEmailPassword), password);
        return dialog.ok();
    });
    form.fillLists();
    form.load();
    ASSERT_TRUE(form.emailTied());

    const FormControl& countries = *form.control(MainDialogForm::kCountryList);
    form.choose(MainDialogForm::kCountryList, rowOf(countries, "Others......"));
    EXPECT_EQ(opened, std::vector<NetworkForm::Mode>{NetworkForm::Mode::UserDefined});
    EXPECT_EQ(network.fields[F::SendEmailAddr], "cam@example.net") << "the dialog's OK stored it";
    EXPECT_EQ(countries.value, -1) << "the user's own parameters stand for no country";

    form.choose(MainDialogForm::kCountryList, rowOf(countries, "Germany-1"));
    const FormControl& operators = *form.control(MainDialogForm::kOperatorList);
    ASSERT_GE(operators.value, 0) << "a preset chosen";
    messages.clear();
    password = "changed";
    form.checkNetwork();
    EXPECT_EQ(opened.back(), NetworkForm::Mode::CurrentParameters);
    EXPECT_EQ(operators.value, -1) << "the changed account is no longer the preset's";
    EXPECT_EQ(countries.value, -1);
    EXPECT_EQ(core.customerInfo()[4], "cam@example.net") << "the tied address follows the dialog";
}

// "Change Setting" shows the camera dialog through its seam; a model the
// catalogue does not know is said and closes the main dialog.
TEST_F(MainDialogFormTest, TheCameraDialogThroughTheSeam)
{
    int shown = 0;
    MainDialogForm form(core, messages);
    form.setCameraDialog([&] { ++shown; });
    EXPECT_TRUE(form.openCamera());
    EXPECT_EQ(shown, 1);

    MainParaCore unknown(context, "NO SUCH CAMERA");
    MainDialogForm lost(unknown, messages);
    lost.setCameraDialog([&] { ++shown; });
    messages.clear();
    EXPECT_FALSE(lost.openCamera());
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_NE(messages.texts()[0].find("::Mng_JumpToCertainMod() !"), std::string::npos);
}

} // namespace
