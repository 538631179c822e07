/*
 * Exercises CameraDialogForm, the model-driven camera settings dialog, against the model
 * catalogue. Each test builds a form over a CameraSettings record and a sound path string, drives
 * it with choose, click, setText and chooseAudio, and then checks the controls and, after store or
 * ok, the record. The fixture gives every form a RecordingMessageService, whose queued answers
 * decide confirmations and whose log lets tests check each prompt. It also gives a FixedClock
 * pinned to kNow, so the clock pickers show a known date. Most edits reach the record only at
 * store, but clearing the sound string and setting the set-clock flag happen earlier.
 */
#include "camera/CameraDialogForm.h"

#include "camera/CameraDefaults.h"
#include "models/CameraDialogVariants.h"
#include "models/ModelCatalogue.h"
#include "platform/Clock.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Ctl = CameraCtl;
using K = CameraKey;
using Form = CameraDialogForm;

// Fixed current time for every form; with Set Clock ticked, the date picker shows 2024-03-05 and
// the time picker shows 14:07:09.
constexpr LocalDateTime kNow{2024, 3, 5, 14, 7, 9};

// Looks a model up by its list entry and reports the entry's name if the catalogue lacks it.
const ModelDescriptor& model(const char* entry)
{
    const ModelDescriptor* m = ModelCatalogue::find(entry);
    EXPECT_NE(m, nullptr) << entry;
    return *m;
}

// Fresh record with the model's defaults applied; each test starts from it, and the
// untouched-store test compares against it.
CameraSettings defaults(const ModelDescriptor& m)
{
    CameraSettings settings;
    applyCameraDefaults(m, settings);
    return settings;
}

class CameraDialogFormTest : public testing::Test
{
protected:
    // Looks a control up by id and fails the test if the dialog lacks it. In that case it returns
    // a shared default-built Control, so that chained field checks still run.
    const Form::Control& control(const Form& form, int id)
    {
        const Form::Control* c = form.control(id);
        EXPECT_NE(c, nullptr) << id;
        // Function-local static, so the returned reference stays valid after the call.
        static const Form::Control none;
        return c ? *c : none;
    }

    // Shared by every form in a test, so message counts and logs build up across forms within one
    // test.
    RecordingMessageService messages;
    FixedClock clock{kNow};
};

// Confirming the dialog without touching it keeps the record: the web page
// stores its form at each save once the user has changed anything.
TEST_F(CameraDialogFormTest, StoringAnUntouchedFormKeepsEveryModelsDefaults)
{
    // Covers every catalogue model: defaults are applied, a form is built and stored with no
    // input, and each key must come back unchanged.
    for (const ModelDescriptor& m : ModelCatalogue::all()) {
        const CameraSettings before = defaults(m);
        CameraSettings after = before;
        // Non-empty sound, so the check below can see whether building and storing the form
        // cleared it.
        std::string sound = "kept?";
        Form form(m, after, sound, messages, clock);
        ASSERT_FALSE(form.controls().empty()) << m.listEntry;
        form.store();
        // The per-key loop names which key differs, which the single record comparison below
        // cannot do.
        for (std::size_t k = 0; k < kCameraKeyCount; ++k) {
            const auto key = static_cast<CameraKey>(k);
            EXPECT_EQ(after.value(key), before.value(key)) << m.listEntry << " " << cameraKeyName(key);
        }
        EXPECT_EQ(after, before) << m.listEntry;
        EXPECT_FALSE(form.edited()) << m.listEntry;
        // A model with Game Call audio must end with an empty sound string; a model without it may
        // keep the string.
        EXPECT_TRUE(sound.empty() || !m.hasGameCallAudio) << m.listEntry;
    }
    // Building and storing a form alone must show no message at all.
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CameraDialogFormTest, ControlsAreTheModelsDialog)
{
    // Each form gets its own record and sound string, so one form's changes never reach another.
    CameraSettings tq330Record = defaults(model("TQ330"));
    std::string tq330Sound;
    const Form tq330(model("TQ330"), tq330Record, tq330Sound, messages, clock);
    const Form::Control& name = control(tq330, Ctl::CameraName);
    EXPECT_TRUE(name.visible);
    EXPECT_EQ(name.label, "Camera Name");
    EXPECT_EQ(name.maxLength, 10);
    EXPECT_EQ(name.text, "Camera");
    EXPECT_FALSE(control(tq330, Ctl::CameraPosition).visible);
    EXPECT_FALSE(control(tq330, Ctl::SecurityMode).enabled);
    EXPECT_EQ(control(tq330, Ctl::SendTo3).label, "Cloudnest");
    EXPECT_FALSE(control(tq330, Ctl::SendTo4).visible);
    EXPECT_FALSE(control(tq330, Ctl::SendToFtp).visible);
    EXPECT_EQ(control(tq330, Ctl::PhotoSize).items, (std::vector<std::string>{"14M", "25M", "36M"}));
    EXPECT_EQ(control(tq330, Ctl::PirTrigger).label, "PIR Trigger");
    EXPECT_EQ(control(tq330, Ctl::PirTrigger).group, "Trigger");

    CameraSettings tq270Record = defaults(model("TQ270"));
    std::string tq270Sound;
    const Form tq270(model("TQ270"), tq270Record, tq270Sound, messages, clock);
    EXPECT_TRUE(control(tq270, Ctl::SendToFtp).visible);
    EXPECT_FALSE(control(tq270, Ctl::CameraName).visible);
    EXPECT_EQ(control(tq270, Ctl::SendTo4).label, "Cloudnest");
    // Radio positions follow each model's list, so a stored default can show on a different
    // control; on this model it is checked on SendTo4.
    EXPECT_EQ(control(tq270, Ctl::SendTo4).value, Form::kChecked) << "the default Send To 3";

    CameraSettings np290Record = defaults(model("NP290E-16kXS"));
    std::string np290Sound;
    const Form np290(model("NP290E-16kXS"), np290Record, np290Sound, messages, clock);
    EXPECT_FALSE(control(np290, Ctl::SmsControl).visible);
    // Calls the form directly, because the helper would fail the test for a control that is
    // rightly absent.
    EXPECT_EQ(np290.control(Ctl::GameCall), nullptr) << "dialog 158 has no Game Call";
    EXPECT_EQ(control(np290, Ctl::CameraMode).items.back(), "Pic+Vid");

    CameraSettings tq240Record = defaults(model("TQ240 SERIES"));
    std::string tq240Sound;
    const Form tq240(model("TQ240 SERIES"), tq240Record, tq240Sound, messages, clock);
    // Labels are compared verbatim, doubled spaces included.
    EXPECT_EQ(control(tq240, Ctl::PhotoSize).label, "Photo  Size");
    EXPECT_EQ(control(tq240, Ctl::SetClock).label, "Set Clock  :  (SYSTEM TIME)");
    EXPECT_EQ(control(tq240, Ctl::SendToPhone).value, Form::kChecked);
}

TEST_F(CameraDialogFormTest, ValuesMeetTheModelsRadiosAndLists)
{
    const ModelDescriptor& rv731 = model("RV731Q-40K");
    CameraSettings settings = defaults(rv731);
    // Stored value 3 shows on SendTo1 for this model, so a radio's position and its stored value
    // differ.
    settings.setValue(K::SendTo, 3);
    // 150 lies beyond the Max Number list, so the form shows the Unlimited item at value 100, and
    // store writes 100 back.
    settings.setValue(K::MaxNumber, 150);
    std::string formSound;
    Form form(rv731, settings, formSound, messages, clock);
    EXPECT_EQ(control(form, Ctl::SendTo1).value, Form::kChecked) << "RV731Q-40K keeps Cloudnest as value 3";
    EXPECT_EQ(control(form, Ctl::SendTo1).label, "Cloudnest");
    EXPECT_EQ(control(form, Ctl::MaxNumber).value, 100) << "beyond the list shows Unlimited";
    // For this model the second radio stores 0.
    form.click(Ctl::SendTo2);
    form.store();
    EXPECT_EQ(settings.value(K::SendTo), 0) << "\"MMS\" is value 0";
    EXPECT_EQ(settings.value(K::MaxNumber), 100);

    // Three 4G models count the send mode from " Daily Report".
    const ModelDescriptor& tq160 = model("TQ160-E");
    CameraSettings batch = defaults(tq160);
    // -1 shows as the first send-mode radio, checked and disabled. Choosing the third radio
    // enables Max Number, disables the send hour, and stores 1.
    batch.setValue(K::SendMode, -1);
    std::string fromBatchSound;
    Form fromBatch(tq160, batch, fromBatchSound, messages, clock);
    EXPECT_EQ(control(fromBatch, Ctl::SendMode1).value, Form::kChecked);
    EXPECT_FALSE(control(fromBatch, Ctl::SendMode1).enabled);
    fromBatch.click(Ctl::SendMode3);
    EXPECT_TRUE(control(fromBatch, Ctl::MaxNumber).enabled);
    EXPECT_FALSE(control(fromBatch, Ctl::SendTimeHour).enabled);
    fromBatch.store();
    EXPECT_EQ(batch.value(K::SendMode), 1) << "\" Instant\" is 1 here";
}

TEST_F(CameraDialogFormTest, TimeLapseAndPirTriggerAreNeverBothOff)
{
    // TQ160-E's PIR Trigger list starts with "OFF".
    const ModelDescriptor& tq160 = model("TQ160-E");
    CameraSettings formRecord = defaults(tq160);
    std::string formSound;
    Form form(tq160, formRecord, formSound, messages, clock);
    // Time Lapse at 0 is off, so turning PIR Trigger off as well must be refused.
    ASSERT_EQ(control(form, Ctl::TimeLapse).value, 0);
    // Index 0 is OFF on this model's list. The refusal shows one message and puts the list back to
    // the last accepted index, 1.
    form.choose(Ctl::PirTrigger, 0);
    EXPECT_EQ(control(form, Ctl::PirTrigger).value, 1) << "refused: back to the last accepted";
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "The status of \"PIR Tirgger\" and \"Time Lapse\" can not be \"OFF\" at the same time !");
    // With Time Lapse on, the same choice passes with no message and marks the form edited.
    form.choose(Ctl::TimeLapse, 2);
    form.choose(Ctl::PirTrigger, 0);
    EXPECT_EQ(control(form, Ctl::PirTrigger).value, 0);
    EXPECT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(form.edited());
}

TEST_F(CameraDialogFormTest, SmsControlOnAsksAndCancelTurnsItBack)
{
    const ModelDescriptor& tq270 = model("TQ270");
    CameraSettings formRecord = defaults(tq270);
    std::string formSound;
    Form form(tq270, formRecord, formSound, messages, clock);
    // The queued Cancel answers only the next prompt, which undoes the choice. The second choose
    // shows the prompt again with no queued answer, and the choice holds.
    messages.answerNext(MessageAnswer::Cancel);
    form.choose(Ctl::SmsControl, 1);
    EXPECT_EQ(control(form, Ctl::SmsControl).value, 0);
    form.choose(Ctl::SmsControl, 1);
    EXPECT_EQ(control(form, Ctl::SmsControl).value, 1);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text,
              "Electricity will consume faster if open the 4G communications functions, sure ?");

    // A model from another group asks the same question, with a different network generation named
    // in the text.
    const ModelDescriptor& rv610 = model("RV610W-16kXS");
    CameraSettings group1Record = defaults(rv610);
    std::string group1Sound;
    Form group1(rv610, group1Record, group1Sound, messages, clock);
    group1.choose(Ctl::SmsControl, 1);
    EXPECT_EQ(messages.shown().back().text,
              "Electricity will consume faster if open the 3G communications functions, sure ?");
}

TEST_F(CameraDialogFormTest, GameCallOffDropsTheChosenSound)
{
    const ModelDescriptor& tq270 = model("TQ270");
    CameraSettings settings = defaults(tq270);
    std::string formSound;
    Form form(tq270, settings, formSound, messages, clock);
    // Game Call is off by default, so Add Audio starts disabled, and the path field holds the hint
    // text until a file is chosen.
    EXPECT_FALSE(control(form, Ctl::AddAudio).enabled);
    EXPECT_TRUE(control(form, Ctl::AudioPath).readOnly) << "chosen with Add Audio, never typed";
    EXPECT_EQ(control(form, Ctl::AudioPath).text, CameraDialogRules::GameCallAudioChoice::kHint);
    form.choose(Ctl::GameCall, 1);
    EXPECT_TRUE(control(form, Ctl::AddAudio).enabled);
    // chooseAudio sets the path that Add Audio would pick; store copies it into the caller's sound
    // string.
    form.chooseAudio("call.mp3");
    EXPECT_EQ(control(form, Ctl::AudioPath).text, "call.mp3");
    form.store();
    EXPECT_EQ(formSound, "call.mp3");
    EXPECT_EQ(settings.value(K::GameCall), 1);

    // Turning Game Call off resets the path field to the hint and empties the caller's sound
    // string right away.
    form.choose(Ctl::GameCall, 0);
    EXPECT_EQ(control(form, Ctl::AudioPath).text, CameraDialogRules::GameCallAudioChoice::kHint);
    EXPECT_EQ(formSound, "") << "dropped at once, before any OK";

    // A switch the model disables cannot be turned on.
    const ModelDescriptor& tq355 = model("TQ355");
    CameraSettings offRecord = defaults(tq355);
    std::string offSound;
    Form off(tq355, offRecord, offSound, messages, clock);
    // This model's Game Call switch is disabled, so choose is ignored and the form stays unedited.
    off.choose(Ctl::GameCall, 1);
    EXPECT_EQ(control(off, Ctl::GameCall).value, 0);
    EXPECT_FALSE(off.edited());
}

TEST_F(CameraDialogFormTest, ClockIsSetOnSaveOrPicked)
{
    const ModelDescriptor& tq270 = model("TQ270");
    CameraSettings settings = defaults(tq270);
    std::string fromDefaultsSound;
    // Set Clock is ticked by default, so the pickers are disabled and show kNow.
    Form fromDefaults(tq270, settings, fromDefaultsSound, messages, clock);
    EXPECT_EQ(control(fromDefaults, Ctl::SetClock).value, Form::kChecked);
    EXPECT_FALSE(control(fromDefaults, Ctl::ClockDate).enabled);
    EXPECT_EQ(control(fromDefaults, Ctl::ClockDate).text, "2024-03-05");
    EXPECT_EQ(control(fromDefaults, Ctl::ClockTime).text, "14:07:09");

    // A stored clock with the flag cleared is shown as stored, and the pickers become editable.
    settings.setClockFields({2023, 12, 31, 23, 59, 58});
    settings.setSetClock(false);
    std::string storedSound;
    Form stored(tq270, settings, storedSound, messages, clock);
    EXPECT_EQ(control(stored, Ctl::SetClock).value, Form::kUnchecked);
    EXPECT_TRUE(control(stored, Ctl::ClockTime).enabled);
    EXPECT_EQ(control(stored, Ctl::ClockDate).text, "2023-12-31");
    EXPECT_EQ(stored.shownClock(), (LocalDateTime{2023, 12, 31, 23, 59, 58}));
    // Valid texts update the clock, but the unparsable "no time" is dropped. The time stays 06:30,
    // so seconds store as 0.
    stored.setText(Ctl::ClockDate, "2025-02-28");
    stored.setText(Ctl::ClockTime, "06:30");
    stored.setText(Ctl::ClockTime, "no time");
    stored.store();
    EXPECT_EQ(settings.clock(), (LocalDateTime{2025, 2, 28, 6, 30, 0}));
    EXPECT_FALSE(settings.setClock());

    // A picker emptied keeps the last clock, which is then no one's choice.
    stored.setText(Ctl::ClockDate, "");
    // An emptied picker is reported by blankPicker and makes shownClock nullopt, while the control
    // keeps its last valid text.
    EXPECT_EQ(stored.blankPicker(), Ctl::ClockDate);
    EXPECT_EQ(stored.shownClock(), std::nullopt);
    EXPECT_EQ(control(stored, Ctl::ClockDate).text, "2025-02-28");
    stored.setText(Ctl::ClockDate, "2025-03-01");
    EXPECT_EQ(stored.blankPicker(), std::nullopt);
    // Emptying the time picker is reported the same way as the date picker.
    stored.setText(Ctl::ClockTime, "");
    EXPECT_EQ(stored.blankPicker(), Ctl::ClockTime);

    // Ticking Set Clock refills both pickers from the clock and clears the blank state. shownClock
    // stays nullopt, and store sets the flag in the record.
    stored.click(Ctl::SetClock);
    EXPECT_EQ(stored.blankPicker(), std::nullopt) << "ticked, nothing is left empty";
    EXPECT_EQ(stored.shownClock(), std::nullopt) << "the clock is the PC's, not the user's";
    EXPECT_EQ(control(stored, Ctl::ClockDate).text, "2024-03-05") << "ticked, the pickers follow the PC";
    stored.store();
    EXPECT_TRUE(settings.setClock());
}

TEST_F(CameraDialogFormTest, WorkDaysAndCameraName)
{
    const ModelDescriptor& tq240 = model("TQ240 SERIES");
    CameraSettings settings = defaults(tq240);
    // 65 is 64 + 1, so only two day bits are set; a partial set makes Select All indeterminate.
    // Clicking it selects all days (127), then clicking Monday clears its bit, 32 here, giving 95.
    settings.setValue(K::WorkDay, 64 + 1);
    std::string formSound;
    Form form(tq240, settings, formSound, messages, clock);
    EXPECT_EQ(control(form, Ctl::SelectAll).value, Form::kIndeterminate);
    form.click(Ctl::SelectAll);
    form.click(Ctl::Monday);
    form.store();
    EXPECT_EQ(settings.value(K::WorkDay), 127 - 32);

    const ModelDescriptor& tq480 = model("TQ480-E");
    CameraSettings named = defaults(tq480);
    std::string fourGSound;
    Form fourG(tq480, named, fourGSound, messages, clock);
    // The name is cut by bytes, not characters. "Fütterung am Waldra" is 19 characters but 20
    // bytes, because ü takes two.
    fourG.setText(Ctl::CameraName, "Fütterung am Waldrand 7");
    EXPECT_EQ(control(fourG, Ctl::CameraName).text, "Fütterung am Waldra")
        << "20 bytes, as the file keeps them: the ü takes two";
    fourG.store();
    EXPECT_EQ(named.cameraName(), "Fütterung am Waldra");
}

// What the dialog does to the live records before its OK, and whatever
// follows: the chosen sound goes with Game Call OFF, and a stored clock that
// is no clock sets the set-clock flag at load.
TEST_F(CameraDialogFormTest, EffectsOnTheLiveRecordsBeforeOk)
{
    const ModelDescriptor& tq270 = model("TQ270");
    CameraSettings settings = defaults(tq270);
    // Game Call on with a stored sound, so the form shows the path and turning Game Call off has
    // something to drop.
    settings.setValue(K::GameCall, 1);
    std::string sound = "/home/me/call.mp3";
    {
        Form form(tq270, settings, sound, messages, clock);
        EXPECT_EQ(control(form, Ctl::AudioPath).text, "/home/me/call.mp3");
        form.choose(Ctl::GameCall, 0);
    } // cancelled
    // The scope ended without store, yet the caller's sound string is already empty.
    EXPECT_EQ(sound, "");
    EXPECT_EQ(settings.value(K::GameCall), 1) << "the record itself waits for OK";

    // A stored date the form treats as no clock. Just building and destroying a form, with no
    // store, turns setClock on in the record.
    settings.setClockFields({1752, 12, 31, 0, 0, 0});
    settings.setSetClock(false);
    { Form cancelled(tq270, settings, sound, messages, clock); }
    EXPECT_TRUE(settings.setClock());
}

TEST_F(CameraDialogFormTest, OkAsksStoresAndConfirms)
{
    const ModelDescriptor& tq270 = model("TQ270");
    CameraSettings settings = defaults(tq270);
    std::string sound;
    Form form(tq270, settings, sound, messages, clock);
    // Changes PIR Trigger, so a store shows up in the record.
    form.choose(Ctl::PirTrigger, 2);
    // Cancel at the save question makes ok return false and store nothing. The next ok gets no
    // queued answer, stores, and confirms, which gives three logged messages in all.
    messages.answerNext(MessageAnswer::Cancel);
    EXPECT_FALSE(form.ok());
    EXPECT_NE(settings.value(K::PirTrigger), 2) << "Cancel at the question stores nothing";
    EXPECT_TRUE(form.ok());
    EXPECT_EQ(settings.value(K::PirTrigger), 2);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Save all camera parameters ?", "Save all camera parameters ?",
                                                          "OK,Camara parameters have been saved success !"}));
}

// The FTP settings are reached from the FTP send-to radio, through the
// front end's own dialog; a typed Attachment Size that is no item is none.
TEST_F(CameraDialogFormTest, FtpRadioOpensTheFtpSettingsAndTheAttachmentSizeIsTyped)
{
    const ModelDescriptor& tq270 = model("TQ270");
    CameraSettings settings = defaults(tq270);
    std::string sound;
    Form form(tq270, settings, sound, messages, clock);
    int opened = 0;
    // setFtpDialog installs the callback for the FTP settings dialog. Clicking the FtpRadio
    // control calls it once and marks FTP as chosen.
    form.setFtpDialog([&] { ++opened; });
    ASSERT_EQ(control(form, Ctl::SendToFtp).role, FormControl::Role::FtpRadio);
    form.click(Ctl::SendToFtp);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(form.ftpChosen());

    ASSERT_TRUE(control(form, Ctl::AttachmentSize).editable);
    const std::vector<std::string> items = control(form, Ctl::AttachmentSize).items;
    ASSERT_GT(items.size(), 1u);
    // Typing an item's exact text selects its index; text that matches no item makes store write
    // -1.
    form.setText(Ctl::AttachmentSize, items[1]);
    EXPECT_EQ(control(form, Ctl::AttachmentSize).value, 1);
    form.setText(Ctl::AttachmentSize, "lots");
    form.store();
    EXPECT_EQ(settings.value(K::AttachmentSize), -1);
}

// A model a dialog's table does not name: dialog 143 says so and shows its
// layout; dialog 158 refuses it and closes without a look at the record.
TEST_F(CameraDialogFormTest, AModelTheDialogDoesNotServe)
{
    CameraSettings settings;
    std::string sound;
    // This constructor takes a dialog id and a list entry instead of a descriptor. An unknown
    // entry here shows a message, but the form still builds its controls and is not refused.
    const Form invalid(ModelCatalogue::kFullCameraDialog, "NoSuchCam", settings, sound, messages, clock);
    EXPECT_FALSE(invalid.refused());
    EXPECT_FALSE(invalid.controls().empty());
    // This dialog refuses a model outside its table. refused() is true, and its error text follows
    // the first dialog's message in the shared log.
    const Form refused(ModelCatalogue::kGroup1CameraDialog, "TQ270", settings, sound, messages, clock);
    EXPECT_TRUE(refused.refused());
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Invalid call for CKRT_CamParaRV718WDlg::Mng_InitForMultiMod() !",
                                                          "Error In CKRT_CamParaGroup1Dlg::OnInitDialog() !"}));
}

} // namespace
