/*
 * Checks, for every model in the catalogue, that each camera dialog can hold exactly what the
 * value rules allow. Drop-list items are compared with rule items, and radios with a rule's min to
 * max range. The clock date picker must span the valid clock years, and the camera-name field's
 * length must match the name rule's byte limit. Each check seeds the model's record, opens that
 * model's camera dialog and reads its controls by control id.
 */
#include "CameraDialogFixture.h"
#include "camera/CameraDialogBindings.h"
#include "camera/CameraValueRules.h"
#include "models/CameraDialogVariants.h"
#include "platform/CUtil.h"
#include "platform/gui/DialogText.h"

#include <QDate>
#include <QDateTimeEdit>
#include <QLineEdit>

#include <memory>

// The values krt-cli allows are the values each model's camera dialog can
// store: its drop lists hold the rules' items, its radios take the rules'
// values, its date picker takes every year of a valid clock. The dialogs
// are opened here and compared with the rules.

namespace {

namespace Ctl = CameraCtl;
using K = CameraKey;

// checkedFor reopens the dialog for each stored value, so the radio test can ask which radio a
// given number is read as.
class CameraValueRulesDlgTest : public CameraDialogFixture
{
protected:
    /// The radio of `ids` the dialog shows checked for a stored value, -1 for none.
    int checkedFor(const ModelDescriptor& model, CameraKey key, int value, std::span<const int> ids)
    {
        // The value is written before the dialog opens, since the test reads it back only from a
        // freshly opened dialog; a new dialog per call keeps one probe from seeing another's
        // state.
        record(std::string(model.listEntry).c_str()).setValue(key, value);
        auto dialog = openCameraDialog(model);
        // The result is the position within `ids`, not a control id: with the four send-mode
        // radios and the third one checked, it returns 2.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (button(dialog.get(), ids[i])->isChecked())
                return static_cast<int>(i);
        }
        // No radio of `ids` checked gives -1, the answer the callers expect for a value one past
        // the rule's max.
        return -1;
    }
};

TEST_F(CameraValueRulesDlgTest, EveryDropListHoldsTheItemsOfItsRule)
{
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        record(std::string(model.listEntry).c_str());
        auto dialog = openCameraDialog(model);
        const int dialogId = model.cameraDialog;
        // Three groups of bindings are walked: the dialog's own lists, its extension lists, and
        // the send-mode lists, the last taken without a dialog id.
        for (const auto group :
             {CameraDialogBindings::lists(dialogId), CameraDialogBindings::extensionLists(dialogId),
              CameraDialogBindings::sendModeLists()}) {
            for (const ListBinding& binding : group) {
                // A binding is skipped when the model lacks the key, or when listFor names another
                // control for this key on this dialog, so a key bound in several groups is
                // compared only at the control the dialog uses.
                if (!modelHasCameraKey(model, binding.key) ||
                    CameraDialogBindings::listFor(dialogId, binding.key) != binding.ctrlId)
                    continue;
                const ValueRule rule = CameraValueRules::ruleFor(model, binding.key);
                QComboBox* list = combo(dialog.get(), binding.ctrlId);
                ASSERT_NE(list, nullptr) << model.listEntry << " " << binding.ctrlId;
                // ASSERT ends the test on a count mismatch, so the loop below never indexes past
                // the end of rule.items.
                ASSERT_EQ(list->count(), static_cast<int>(rule.items.size()))
                    << model.listEntry << " " << cameraKeyName(binding.key);
                // Items are compared position by position, so the same texts in another order
                // fail.
                for (int i = 0; i < list->count(); ++i)
                    EXPECT_EQ(fromQt(list->itemText(i)), rule.items[static_cast<std::size_t>(i)])
                        << model.listEntry << " " << cameraKeyName(binding.key);
            }
        }
    }
}

TEST_F(CameraValueRulesDlgTest, TheRadiosTakeExactlyTheValuesOfTheirRules)
{
    // The send-mode radios are one fixed set of four for every model, while the send-to radios
    // come from the dialog or its variant.
    constexpr int kSendModeRadios[] = {Ctl::SendMode1, Ctl::SendMode2, Ctl::SendMode3, Ctl::SendMode4};
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        const CameraDialogVariant* variant = CameraDialogVariants::ofModel(model);
        std::span<const int> sendTo = CameraDialogBindings::sendToRadios(model.cameraDialog);
        // A variant that lists its own send-to radios replaces the dialog's set; an empty list
        // keeps the dialog's.
        if (variant && !variant->sendToRadios.empty())
            sendTo = variant->sendToRadios;
        if (!sendTo.empty()) {
            const ValueRule rule = CameraValueRules::ruleFor(model, K::SendTo);
            // Every value from min to max inclusive must check some radio; a rule of 0 to 3 makes
            // four probes.
            for (int value = rule.min; value <= rule.max; ++value)
                EXPECT_NE(checkedFor(model, K::SendTo, value, sendTo), -1)
                    << model.listEntry << " Send To " << value;
            // One past max must check no radio, so the radios accept nothing beyond the rule.
            EXPECT_EQ(checkedFor(model, K::SendTo, rule.max + 1, sendTo), -1) << model.listEntry;
        }
        // Skipping here leaves out only the send-mode check; send-to was already checked above.
        if (!modelHasCameraKey(model, K::SendMode))
            continue;
        const ValueRule rule = CameraValueRules::ruleFor(model, K::SendMode);
        for (int value = rule.min; value <= rule.max; ++value)
            EXPECT_NE(checkedFor(model, K::SendMode, value, kSendModeRadios), -1)
                << model.listEntry << " Send Mode " << value;
        EXPECT_EQ(checkedFor(model, K::SendMode, rule.max + 1, kSendModeRadios), -1) << model.listEntry;
    }
}

TEST_F(CameraValueRulesDlgTest, TheDatePickerTakesEveryYearOfAValidClockAndTheNameFieldItsBytes)
{
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        record(std::string(model.listEntry).c_str());
        auto dialog = openCameraDialog(model);
        const auto* date = control<QDateTimeEdit>(dialog.get(), Ctl::ClockDate);
        ASSERT_NE(date, nullptr) << model.listEntry;
        // The picker may allow more than the valid clock years, but it must cover them from the
        // first of January of the first year to the last day of the last year.
        EXPECT_LE(date->minimumDate(), QDate(CUtil::kFirstClockYear, 1, 1)) << model.listEntry;
        EXPECT_GE(date->maximumDate(), QDate(CUtil::kLastClockYear, 12, 31)) << model.listEntry;
        if (!model.hasCameraName)
            continue;
        const auto* name = control<QLineEdit>(dialog.get(), Ctl::CameraName);
        // QLineEdit's maxLength counts characters while the rule counts bytes; the test requires
        // the two numbers to be equal.
        EXPECT_EQ(static_cast<std::size_t>(name->maxLength()),
                  CameraValueRules::cameraNameRule(model).maxBytes)
            << model.listEntry;
    }
}

} // namespace
