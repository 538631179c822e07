/*
 * Tests the WAP/Internet parameter dialog and its Advanced Setup child against the network record
 * held in AppContext. completeRecord fills every field of that record with "v" plus its index,
 * then with valid sending-mail values. Each test opens the dialog in current-parameters or
 * user-defined mode, edits controls by numeric id and presses OK (1), Cancel (2), clear (1017) or
 * Advanced (1010). Results are read back from the record, from loadedNetworkCopy, from the
 * captured messages and from the securityOption and changeReported accessors. Modal children are
 * driven by handlers registered with whenModalShows before the click that opens them.
 */
#include "TestDrives.h"
#include "context/AppContext.h"
#include "network/gui/CKRT_AdvancedSetupDlg.h"
#include "network/gui/CKRT_WapInternetDlg.h"
#include "network/gui/Ipv4AddressEdit.h"
#include "network/SmtpProviders.h"
#include "platform/gui/DialogControls.h"

#include "GuiTestSupport.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using Mode = CKRT_WapInternetDlg::Mode;
using F = NetworkParameters;

class WapInternetDlgTest : public testing::Test
{
protected:
    // context is built from drives, messages and clock, so those members must stay declared before
    // it.
    WapInternetDlgTest()
        : clock({2025, 6, 1, 8, 30, 0}),
          context(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock)
    {
    }

    NetworkParameters& record() { return context.records().networkParameters; }

    // Filling every index with "v" plus the index gives each control a distinct expected text; for
    // example field 6 shows as "v6" in control 1024. The named fields after the loop overwrite the
    // ones that must hold valid values for OK to pass its checks.
    void completeRecord()
    {
        for (std::size_t i = 0; i < F::FieldCount; ++i)
            record().fields[i] = "v" + std::to_string(i);
        record().fields[F::MmsIp] = "10.0.0.172";
        record().fields[F::MmsPort] = "8080";
        record().fields[F::SendEmailServer] = "smtp.example.org";
        record().fields[F::SendEmailPort] = "25";
        record().fields[F::SendEmailAddr] = "cam@example.org";
        record().fields[F::SendEmailPassword] = "secret";
        // The record keeps the security option as a string; the tests below use "0" to "3".
        record().smtpSecurity = "0";
    }

    std::unique_ptr<CKRT_WapInternetDlg> open(Mode mode, bool advanced = true)
    {
        return std::make_unique<CKRT_WapInternetDlg>(context, mode, advanced);
    }

    static QLineEdit* edit(QWidget& d, int id) { return control<QLineEdit>(&d, id); }
    static Ipv4AddressEdit* ip(QWidget& d) { return control<Ipv4AddressEdit>(&d, 1018); }
    static void click(QWidget& d, int id) { control<QPushButton>(&d, id)->click(); }
    // setText fires the control's text-change handling, which is what triggers the address
    // auto-fill in these tests. It sends no focus event.
    static void type(QWidget& d, int id, const QString& text)
    {
        QLineEdit* e = edit(d, id);
        e->setText(text);
    }
    // The synthetic focus event goes straight to the widget, so focus handlers run without the
    // window being shown or actually moving focus.
    static void focusEvent(QWidget* w, QEvent::Type type)
    {
        QFocusEvent event(type, Qt::TabFocusReason);
        QApplication::sendEvent(w, &event);
    }
    // Reads each of the four octet fields as displayed, so a test can see how the loader filled a
    // missing octet.
    static QString ipText(QWidget& d)
    {
        QStringList parts;
        for (int i = 0; i < 4; ++i)
            parts << ip(d)->field(i)->text();
        return parts.join('.');
    }

    TestDrives drives;
    RecordingMessageService messages;
    FixedClock clock;
    AppContext context;
};

TEST_F(WapInternetDlgTest, ModesDifferInTopLineAndEnabling)
{
    completeRecord();
    auto current = open(Mode::CurrentParameters);
    EXPECT_EQ(current->windowTitle(), "WAP / Internet Parameters");
    EXPECT_EQ(control<QLabel>(current.get(), 1026)->text(),
              "Current WAP/internet parameters as follows, You can just modify highlighted items !");
    // In current-parameters mode only positions 9 to 12 of kIndexedControls are enabled, while
    // user-defined mode enables all of them. The advanced button 1010 is enabled in both modes and
    // is hidden only when advanced is false.
    for (std::size_t i = 0; i < CKRT_WapInternetDlg::kIndexedControls.size(); ++i) {
        const int id = CKRT_WapInternetDlg::kIndexedControls[i];
        EXPECT_EQ(control(current.get(), id)->isEnabled(), i >= 9 && i <= 12) << id;
    }
    EXPECT_EQ(edit(*current, 1024)->text(), "v6");

    auto user = open(Mode::UserDefined);
    EXPECT_EQ(control<QLabel>(user.get(), 1026)->text(),
              "Please input user-defined WAP/internet parameters here!");
    for (int id : CKRT_WapInternetDlg::kIndexedControls)
        EXPECT_TRUE(control(user.get(), id)->isEnabled()) << id;
    EXPECT_TRUE(control(user.get(), 1010)->isEnabled());

    auto noAdvanced = open(Mode::UserDefined, false);
    EXPECT_TRUE(control(noAdvanced.get(), 1010)->isHidden());
    EXPECT_TRUE(control(current.get(), 1010)->isEnabled());
    EXPECT_FALSE(control(current.get(), 1010)->isHidden());
}

TEST_F(WapInternetDlgTest, OkRefusesIncompleteSendingFieldsFocusingTheFirst)
{
    struct Case
    {
        // The blanked pairs reveal the order in which OK checks the sending fields: address 1020,
        // password 1025, server 1019, port 1023. The first empty one in that order gets focus.
        std::vector<int> blanked; // control ids emptied before OK
        int focused;
    } const cases[] = {
        {{1023}, 1023},
        {{1019, 1023}, 1019},
        {{1025, 1019}, 1025},
        {{1020, 1025}, 1020},
    };
    for (Mode mode : {Mode::CurrentParameters, Mode::UserDefined}) {
        for (const Case& c : cases) {
            completeRecord();
            const NetworkParameters before = record();
            auto dlg = open(mode);
            for (int id : c.blanked)
                type(*dlg, id, id == 1020 ? QString() : QStringLiteral("  "));
            messages.clear();
            click(*dlg, 1);
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].text,
                      "Before saving , you must complete the highlighted 4 items (with red "
                      "sign) in internet setting !");
            EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
            EXPECT_EQ(dlg->focusWidget(), control(dlg.get(), c.focused)) << c.focused;
            EXPECT_EQ(dlg->result(), QDialog::Rejected);
            // Comparing the whole record proves that a refused OK writes nothing, in both modes.
            EXPECT_EQ(record(), before);
        }
    }
}

TEST_F(WapInternetDlgTest, PresetWithoutSendingMailShowsPlaceholderAndRefusesIt)
{
    // Only the APN is set, so the empty address shows kPlaceholderAddress in grey. With the other
    // three sending fields filled, OK still refuses and focuses the address, so the placeholder
    // counts as empty.
    record().fields[F::GprsApn] = "internet";
    auto dlg = open(Mode::CurrentParameters);
    QLineEdit* address = edit(*dlg, 1020);
    EXPECT_EQ(address->text().toStdString(), kPlaceholderAddress);
    EXPECT_EQ(address->palette().color(QPalette::Text), QColor(200, 200, 200));
    type(*dlg, 1025, "pw");
    type(*dlg, 1019, "smtp.x");
    type(*dlg, 1023, "25");
    click(*dlg, 1);
    EXPECT_EQ(dlg->focusWidget(), address);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
}

TEST_F(WapInternetDlgTest, SaveWritesBothSetsAfterTheQuestion)
{
    completeRecord();
    record().fields[F::MmsUrl] = "";
    auto dlg = open(Mode::UserDefined);
    // After trimming, the URL is 127 characters; it is expected to be saved as its first 100. The
    // APN's surrounding spaces are trimmed too, but the password's trailing space is kept.
    type(*dlg, 1011, " http://" + QString(120, 'u') + " ");
    type(*dlg, 1016, "808080");
    type(*dlg, 1025, "pass ");
    type(*dlg, 1024, " internet ");

    // The recorder answers the next question with Cancel, so the first OK stops at the
    // confirmation and the record keeps "secret".
    messages.answerNext(MessageAnswer::Cancel);
    click(*dlg, 1);
    EXPECT_EQ(dlg->result(), QDialog::Rejected) << "Cancel in the question stays in the dialog";
    EXPECT_EQ(record().fields[F::SendEmailPassword], "secret");

    messages.clear();
    // The second OK gets the recorder's default answer, which lets the save go ahead and show the
    // success message.
    click(*dlg, 1);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Save all WAP/Internet parameters ?",
                                                          "OK,WAP/Internet Parameters saved success !"}));
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(record().fields[F::MmsUrl], ("http://" + std::string(120, 'u')).substr(0, 100));
    EXPECT_EQ(record().fields[F::MmsPort], "8080");
    EXPECT_EQ(record().fields[F::SendEmailPassword], "pass ") << "the sending password is kept as typed";
    EXPECT_EQ(record().fields[F::GprsApn], "internet");
    EXPECT_EQ(record().fields[F::MmsIp], "10.0.0.172");
    EXPECT_EQ(record().smtpSecurity, "0");
    // After the save, loadedNetworkCopy holds the same fields as the record.
    const NetworkParameters& copy = context.records().loadedNetworkCopy;
    EXPECT_TRUE(std::equal(copy.fields.begin(), copy.fields.end(), record().fields.begin()));
}

// The file gives back 30 bytes of the password: a longer one typed here would
// be saved whole, then read back cut (and overflow an encoded file).
TEST_F(WapInternetDlgTest, TheSendingPasswordTakesNoMoreThanTheFileKeeps)
{
    completeRecord();
    auto dlg = open(Mode::UserDefined);
    // Forty characters are cut to the field's limit of 30.
    type(*dlg, 1025, QString(40, 'p'));
    EXPECT_EQ(edit(*dlg, 1025)->text(), QString(30, 'p'));
    pasteInto(edit(*dlg, 1025), QString::fromUtf8("ß") + QString(30, 'q'));
    EXPECT_EQ(edit(*dlg, 1025)->text(), QString::fromUtf8("ß") + QString(28, 'q')) << "in bytes: the ß takes two";
    click(*dlg, 1);
    EXPECT_EQ(record().fields[F::SendEmailPassword].size(), 30u);
}

TEST_F(WapInternetDlgTest, CancelWritesNothing)
{
    completeRecord();
    const NetworkParameters before = record();
    auto dlg = open(Mode::UserDefined);
    type(*dlg, 1011, "changed");
    click(*dlg, 2);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(record(), before);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(WapInternetDlgTest, InvalidIpShowsBlankAndSavesEmpty)
{
    for (const char* text : {"10.0.0.256", "10.0.0", "abc", "0.0.0.0"}) {
        completeRecord();
        record().fields[F::MmsIp] = text;
        auto dlg = open(Mode::UserDefined);
        if (std::string(text) != "0.0.0.0") {
            EXPECT_TRUE(ip(*dlg)->isBlank()) << text;
            EXPECT_EQ(record().fields[F::MmsIp], "") << text;
        }
        click(*dlg, 1);
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(record().fields[F::MmsIp], "") << text;
    }
    completeRecord();
    record().fields[F::MmsIp] = "1..2.3";
    auto dlg = open(Mode::UserDefined);
    EXPECT_EQ(ipText(*dlg), "1.0.2.3");
    ip(*dlg)->field(3)->setText("");
    click(*dlg, 1);
    EXPECT_EQ(record().fields[F::MmsIp], "1.0.2.0");
}

TEST_F(WapInternetDlgTest, AddressAutoFill)
{
    completeRecord();
    auto dlg = open(Mode::UserDefined);
    // An address at a known provider domain, matched regardless of case, fills in the server, the
    // port and the security option.
    type(*dlg, 1020, "me@Gmail.com");
    EXPECT_EQ(edit(*dlg, 1019)->text(), "smtp.gmail.com");
    EXPECT_EQ(edit(*dlg, 1023)->text(), "465");
    EXPECT_EQ(dlg->securityOption(), 1);

    type(*dlg, 1019, "by.hand");
    type(*dlg, 1023, "2525");
    // A bare domain, the placeholder text and an unknown domain all leave the server and port that
    // were typed by hand untouched.
    for (const QString& text : {QStringLiteral("@gmail.com"), QString::fromLatin1(kPlaceholderAddress.data()),
                                QStringLiteral("me@example.org")}) {
        type(*dlg, 1020, text);
        EXPECT_EQ(edit(*dlg, 1019)->text(), "by.hand") << text.toStdString();
        EXPECT_EQ(edit(*dlg, 1023)->text(), "2525");
    }
    type(*dlg, 1020, "me@outlook.com");
    EXPECT_EQ(edit(*dlg, 1019)->text(), "smtp-mail.outlook.com");
    EXPECT_EQ(edit(*dlg, 1023)->text(), "587");
    EXPECT_EQ(dlg->securityOption(), 2);
    type(*dlg, 1020, "me@yahoo.com");
    EXPECT_EQ(dlg->securityOption(), 2) << "providers 3 to 7 leave the option";
    EXPECT_EQ(edit(*dlg, 1023)->text(), "465");
}

TEST_F(WapInternetDlgTest, OpeningDoesNotOverwriteAServerSetByHand)
{
    completeRecord();
    // The record's server differs from the one the provider would give. Opening keeps it and
    // leaves option 0, so the fill runs only on later edits to the address.
    record().fields[F::SendEmailAddr] = "me@gmail.com";
    record().fields[F::SendEmailServer] = "relay.example.org";
    auto dlg = open(Mode::CurrentParameters);
    EXPECT_EQ(edit(*dlg, 1019)->text(), "relay.example.org");
    EXPECT_EQ(dlg->securityOption(), 0);
    type(*dlg, 1020, "you@gmail.com");
    EXPECT_EQ(edit(*dlg, 1019)->text(), "smtp.gmail.com") << "later edits fill again";
}

TEST_F(WapInternetDlgTest, AddressFocusShowsAndHidesThePlaceholder)
{
    auto dlg = open(Mode::CurrentParameters);
    QLineEdit* address = edit(*dlg, 1020);
    // Focus-in on the placeholder clears it and turns the text black. Focus-out with only spaces
    // brings the grey placeholder back, while a real address stays in black.
    focusEvent(address, QEvent::FocusIn);
    EXPECT_EQ(address->text(), "");
    EXPECT_EQ(address->palette().color(QPalette::Text), QColor(0, 0, 0));
    address->setText("  ");
    focusEvent(address, QEvent::FocusOut);
    EXPECT_EQ(address->text().toStdString(), kPlaceholderAddress);
    EXPECT_EQ(address->palette().color(QPalette::Text), QColor(200, 200, 200));
    focusEvent(address, QEvent::FocusIn);
    address->setText("me@x.org");
    focusEvent(address, QEvent::FocusOut);
    EXPECT_EQ(address->text(), "me@x.org");
    EXPECT_EQ(address->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(WapInternetDlgTest, ServerFocusAsksForTheAddressOnEveryOtherFocus)
{
    auto dlg = open(Mode::CurrentParameters);
    QLineEdit* server = edit(*dlg, 1019);
    // Four focus-ins on the server while the address is empty give two warnings, one on every
    // other focus-in, and focus moves to the address. Once the address has text, no warning is
    // shown.
    for (int i = 0; i < 4; ++i)
        focusEvent(server, QEvent::FocusIn);
    ASSERT_EQ(messages.texts(),
              (std::vector<std::string>{"You must input \"SEND EMAIL ADDRESS\" firstly !",
                                        "You must input \"SEND EMAIL ADDRESS\" firstly !"}));
    EXPECT_EQ(dlg->focusWidget(), edit(*dlg, 1020));
    messages.clear();
    edit(*dlg, 1020)->setText("me@x.org");
    focusEvent(server, QEvent::FocusIn);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(WapInternetDlgTest, ClearParametersEmptiesOnlyTheWapFields)
{
    completeRecord();
    record().fields[F::SendEmailAddr] = "";
    auto dlg = open(Mode::UserDefined);
    // With the address emptied, the clear button 1017 blanks the URL, ports, account fields and
    // IP. It keeps the APN 1024 and the password, and the empty address returns as the
    // placeholder.
    edit(*dlg, 1020)->clear();
    click(*dlg, 1017);
    for (int id : {1011, 1015, 1016, 1013, 1012})
        EXPECT_EQ(edit(*dlg, id)->text(), "") << id;
    EXPECT_TRUE(ip(*dlg)->isBlank());
    EXPECT_EQ(edit(*dlg, 1024)->text(), "v6");
    EXPECT_EQ(edit(*dlg, 1025)->text(), "secret");
    EXPECT_EQ(edit(*dlg, 1020)->text().toStdString(), kPlaceholderAddress);
}

TEST_F(WapInternetDlgTest, ChangeReportWatchesTheSendingFields)
{
    struct Case
    {
        // Each case sets whether change watching is on, edits one control and says whether OK
        // should report a change. A server equal after trimming is no change. Changing the server,
        // password or port is reported, but nothing is reported with watching off, and the URL
        // 1011 is not watched.
        bool watch;
        int id;
        QString text;
        bool reported;
    } const cases[] = {
        {true, 1019, " smtp.example.org ", false},
        {true, 1019, "other.server", true},
        {true, 1025, "secret2", true},
        {true, 1023, "26", true},
        {false, 1019, "other.server", false},
        {true, 1011, "not watched", false},
    };
    for (const Case& c : cases) {
        completeRecord();
        auto dlg = open(Mode::UserDefined);
        dlg->setChangeWatch(c.watch);
        type(*dlg, c.id, c.text);
        click(*dlg, 1);
        EXPECT_EQ(dlg->changeReported(), c.reported) << c.id << " " << c.text.toStdString();
    }
}

TEST_F(WapInternetDlgTest, InvalidManageOtherUIMode)
{
    auto dlg = open(Mode::UserDefined);
    // Mode 6 is not a mode ManageOtherUI handles: it returns 0 and shows an error message.
    EXPECT_EQ(dlg->ManageOtherUI(6), 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Invalid call for ManageOtherUI()!");
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Error);
}

TEST_F(WapInternetDlgTest, OptionThreeOpensAdvancedWithTlsV12AndSavesThree)
{
    completeRecord();
    // Stored option "3" opens Advanced Setup with the box ticked and radio 1058 checked. Pressing
    // OK there and then saving writes "3" back.
    record().smtpSecurity = "3";
    auto dlg = open(Mode::CurrentParameters);
    bool seen = false;
    // The handler has to be registered before the click, because the modal blocks until the
    // handler presses its OK.
    whenModalShows([&](QWidget* modal) {
        seen = true;
        EXPECT_EQ(modal->windowTitle(), "Advanced Setup");
        EXPECT_TRUE(control<QCheckBox>(modal, 1001)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(modal, 1058)->isChecked());
        EXPECT_FALSE(control<QRadioButton>(modal, 1056)->isChecked());
        control<QPushButton>(modal, 1)->click();
    });
    click(*dlg, 1010);
    EXPECT_TRUE(seen);
    click(*dlg, 1);
    EXPECT_EQ(record().smtpSecurity, "3");
}

TEST_F(WapInternetDlgTest, AdvancedSwitchesTheQqPortWithEncryption)
{
    completeRecord();
    auto dlg = open(Mode::UserDefined);
    // For this provider the port follows the option: 25 with no encryption, 465 after ticking the
    // box and choosing radio 1057 (option 2), and 25 again once the box is unticked (option 0).
    type(*dlg, 1020, "me@qq.com");
    EXPECT_EQ(edit(*dlg, 1023)->text(), "25");
    whenModalShows([](QWidget* modal) {
        control<QCheckBox>(modal, 1001)->click(); // the radios are usable once encryption is on
        control<QRadioButton>(modal, 1057)->click();
        control<QPushButton>(modal, 1)->click();
    });
    click(*dlg, 1010);
    EXPECT_EQ(dlg->securityOption(), 2);
    EXPECT_EQ(edit(*dlg, 1023)->text(), "465");
    whenModalShows([](QWidget* modal) {
        control<QCheckBox>(modal, 1001)->click();
        control<QPushButton>(modal, 1)->click();
    });
    click(*dlg, 1010);
    EXPECT_EQ(dlg->securityOption(), 0);
    EXPECT_EQ(edit(*dlg, 1023)->text(), "25");
}

TEST_F(WapInternetDlgTest, QqPortFollowsTheOptionAlreadyChosen)
{
    struct Case
    {
        const char* option;
        const char* port;
    } const cases[] = {{"0", "25"}, {"1", "465"}, {"2", "465"}, {"3", "25"}};
    for (const Case& c : cases) {
        completeRecord();
        record().smtpSecurity = c.option;
        auto dlg = open(Mode::CurrentParameters);
        type(*dlg, 1020, "me@qq.com");
        EXPECT_EQ(edit(*dlg, 1019)->text(), "smtp.qq.com");
        EXPECT_EQ(edit(*dlg, 1023)->text(), c.port) << "option " << c.option;
        EXPECT_EQ(dlg->securityOption(), std::stoi(c.option)) << "provider 4 leaves the option";
    }

    // Chosen in Advanced Setup before the address is typed.
    completeRecord();
    // Option 1 is chosen through radio 1056 before the address is typed, so auto-fill sees it and
    // sets 465, which is saved together with "1".
    auto dlg = open(Mode::UserDefined);
    whenModalShows([](QWidget* modal) {
        control<QCheckBox>(modal, 1001)->click();
        control<QRadioButton>(modal, 1056)->click();
        control<QPushButton>(modal, 1)->click();
    });
    click(*dlg, 1010);
    ASSERT_EQ(dlg->securityOption(), 1);
    type(*dlg, 1020, "me@QQ.com");
    EXPECT_EQ(edit(*dlg, 1023)->text(), "465");
    click(*dlg, 1);
    EXPECT_EQ(record().fields[F::SendEmailPort], "465");
    EXPECT_EQ(record().smtpSecurity, "1");
}

TEST_F(WapInternetDlgTest, PastedLineBreaksAreDropped)
{
    completeRecord();
    auto dlg = open(Mode::UserDefined);
    dlg->show();
    // Pasted CR and LF characters are dropped and the surrounding text is joined; a pasted port
    // keeps its digits.
    pasteInto(edit(*dlg, 1019), QStringLiteral("smtp.example.org\r\n[Camera Setting]\r\nx=1"));
    pasteInto(edit(*dlg, 1020), QStringLiteral("me@example.org\n"));
    pasteInto(edit(*dlg, 1025), QStringLiteral("pass\r\nword"));
    pasteInto(edit(*dlg, 1023), QStringLiteral("587\r\n"));
    pasteInto(edit(*dlg, 1016), QStringLiteral("80\n80"));
    pasteInto(ip(*dlg)->field(0), QStringLiteral("192\r\n"));
    edit(*dlg, 1024)->clear();
    // insert puts line breaks inside the APN without a paste, and they are still dropped: the
    // saved APN is "internet".
    edit(*dlg, 1024)->insert(QStringLiteral("inter\rnet\n"));
    EXPECT_EQ(edit(*dlg, 1019)->text(), "smtp.example.org[Camera Setting]x=1");
    EXPECT_EQ(edit(*dlg, 1023)->text(), "587") << "the digits of a pasted port survive the line break";
    EXPECT_EQ(ip(*dlg)->field(0)->text(), "192");

    // The fields' own checks still hold.
    pasteInto(edit(*dlg, 1023), QStringLiteral("5x7"));
    EXPECT_EQ(edit(*dlg, 1023)->text(), "587") << "letters are still refused";
    // The octet field still refuses letters, so it keeps "192".
    pasteInto(ip(*dlg)->field(0), QStringLiteral("1a"));
    EXPECT_EQ(ip(*dlg)->field(0)->text(), "192");

    click(*dlg, 1);
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    for (const std::string& field : record().fields) {
        // The three-argument string includes the NUL character, which a plain C string would end
        // at, so the scan also rejects NUL bytes in any field.
        EXPECT_EQ(field.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << field;
    }
    EXPECT_EQ(record().fields[F::SendEmailServer], "smtp.example.org[Camera Setting]x=1");
    EXPECT_EQ(record().fields[F::SendEmailAddr], "me@example.org");
    EXPECT_EQ(record().fields[F::SendEmailPassword], "password");
    EXPECT_EQ(record().fields[F::SendEmailPort], "587");
    EXPECT_EQ(record().fields[F::MmsPort], "8080");
    EXPECT_EQ(record().fields[F::MmsIp], "192.0.0.172");
    EXPECT_EQ(record().fields[F::GprsApn], "internet");
}

TEST_F(WapInternetDlgTest, UntouchedFieldsKeepTheirBytes)
{
    // Bytes of another code page (Latin-1, GBK) that the UTF-8 locale cannot show.
    completeRecord();
    // These bytes are put in both the record and loadedNetworkCopy. Only the account 1022 is
    // edited, and it is expected to be saved as the UTF-8 encoding of the typed text. Every other
    // field must keep its original bytes.
    record().fields[F::MmsUrl] = "http://caf\xE9.example/mms";
    record().fields[F::GprsApn] = "\xC4\xE3\xBA\xC3";
    record().fields[F::GprsAccount] = "old\xE9";
    record().fields[F::SendEmailServer] = "smtp.caf\xE9.example";
    record().fields[F::SendEmailAddr] = "cam\xE9@example.org";
    record().fields[F::SendEmailPassword] = "pw\xB5 ";
    context.records().loadedNetworkCopy = record();
    NetworkParameters expected = record();
    expected.fields[F::GprsAccount] = "new\xC3\xA9";

    auto dlg = open(Mode::UserDefined);
    dlg->setChangeWatch(true);
    edit(*dlg, 1022)->setText(QStringLiteral("new\u00e9"));
    click(*dlg, 1);
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(record().fields, expected.fields);
    EXPECT_EQ(record().smtpSecurity, expected.smtpSecurity);
    EXPECT_EQ(context.records().loadedNetworkCopy.fields, expected.fields);
    EXPECT_FALSE(dlg->changeReported()) << "untouched sending fields are no change";

    // Edited and typed back as it was shown, a field is what it showed.
    auto again = open(Mode::CurrentParameters);
    again->setChangeWatch(true);
    // Reading back the shown text, changing it and then setting it again must save the original
    // bytes and report no change.
    const QString shown = edit(*again, 1019)->text();
    edit(*again, 1019)->setText(QStringLiteral("other"));
    edit(*again, 1019)->setText(shown);
    click(*again, 1);
    EXPECT_EQ(record().fields[F::SendEmailServer], "smtp.caf\xE9.example");
    EXPECT_FALSE(again->changeReported());
}

// Reuses the fixture only for its message recorder.
class AdvancedSetupDlgTest : public WapInternetDlgTest
{
};

TEST_F(AdvancedSetupDlgTest, RadiosFollowTheCheckBox)
{
    CKRT_AdvancedSetupDlg dlg(messages, 7);
    auto* box = control<QCheckBox>(&dlg, 1001);
    auto* ssl = control<QRadioButton>(&dlg, 1056);
    auto* tls = control<QRadioButton>(&dlg, 1057);
    EXPECT_FALSE(box->isChecked()) << "an option outside 0..3 is none";
    EXPECT_FALSE(ssl->isEnabled());
    EXPECT_EQ(tls->text(), "This service requires  TLS (&T)");

    // The radios are disabled until the box is ticked and start unchecked. Unticking the box
    // clears and disables them, and ticking it again leaves them unchecked.
    box->click();
    EXPECT_TRUE(ssl->isEnabled());
    EXPECT_FALSE(ssl->isChecked());
    ssl->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(ssl->isChecked());
    EXPECT_TRUE(tls->isEnabled());
    tls->click();
    EXPECT_FALSE(ssl->isChecked());
    EXPECT_TRUE(tls->isChecked());

    box->click();
    EXPECT_FALSE(tls->isChecked());
    EXPECT_FALSE(tls->isEnabled());
    box->click();
    EXPECT_TRUE(tls->isEnabled());
    EXPECT_FALSE(tls->isChecked());
}

TEST_F(AdvancedSetupDlgTest, TickedBoxWithoutRadioIsRefused)
{
    CKRT_AdvancedSetupDlg dlg(messages, 0);
    // A ticked box with no radio chosen is refused with a warning. After radio 1056 is chosen, OK
    // accepts and gives Ssl.
    control<QCheckBox>(&dlg, 1001)->click();
    control<QPushButton>(&dlg, 1)->click();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Please select a encryption way before saving !"});
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    control<QRadioButton>(&dlg, 1056)->click();
    control<QPushButton>(&dlg, 1)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.option(), SmtpSecurity::Ssl);
}

TEST_F(AdvancedSetupDlgTest, CancelKeepsTheOption)
{
    // Cancel leaves the option at the constructor value 2, which is reported as Tls.
    CKRT_AdvancedSetupDlg dlg(messages, 2);
    control<QCheckBox>(&dlg, 1001)->click();
    control<QPushButton>(&dlg, 2)->click();
    EXPECT_EQ(dlg.option(), SmtpSecurity::Tls);
}

} // namespace
