#include "network/AdvancedSetupForm.h"

#include "platform/MessageService.h"

#include <gtest/gtest.h>

namespace {

int valueOf(const AdvancedSetupForm& form, int ctrlId)
{
    const FormControl* c = form.control(ctrlId);
    return c ? c->value : -2;
}

bool enabled(const AdvancedSetupForm& form, int ctrlId)
{
    const FormControl* c = form.control(ctrlId);
    return c && c->enabled;
}

// The box enables the radios and clears the choice; a radio ticks the box;
// OK takes the radio, refuses the box alone, and keeps the option otherwise.
TEST(AdvancedSetupFormTest, TheBoxAndTheRadios)
{
    struct Case
    {
        const char* name;
        int option;
        std::vector<int> clicks;
        bool closes;
        SmtpSecurity chosen;
    } const cases[] = {
        {"untouched", 2, {}, true, SmtpSecurity::Tls},
        {"outside 0..3 is none", 7, {}, true, SmtpSecurity::None},
        {"a radio ticks the box", 0, {1058}, true, SmtpSecurity::TlsV12},
        {"the box alone is refused", 0, {1001}, false, SmtpSecurity::None},
        {"the box cleared is none", 1, {1001}, true, SmtpSecurity::None},
        {"ticked again, the choice is gone", 1, {1001, 1001}, false, SmtpSecurity::Ssl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageService messages;
        AdvancedSetupForm form(messages, c.option);
        for (const int id : c.clicks)
            form.click(id);
        // What the controls show is what OK takes, without a word.
        const std::optional<SmtpSecurity> shown = form.shown();
        EXPECT_EQ(shown.has_value(), c.closes);
        EXPECT_TRUE(messages.texts().empty());
        EXPECT_EQ(form.ok(), c.closes);
        if (shown) {
            EXPECT_EQ(*shown, form.option());
        }
        EXPECT_EQ(form.option(), c.chosen);
        EXPECT_EQ(messages.texts().empty(), c.closes);
        EXPECT_EQ(enabled(form, 1056), valueOf(form, 1001) == FormControl::kChecked);
    }
}

} // namespace
