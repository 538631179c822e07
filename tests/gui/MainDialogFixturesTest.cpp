#include "CardFixtures.h"
#include "TestDrives.h"
#include "context/AppContext.h"
#include "models/ModelCatalogue.h"
#include "params/gui/CKRT_MainParaDlg.h"
#include "params/gui/CKRT_MainParaEncryptDlg.h"
#include "platform/gui/DialogControls.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

// For every model, the main dialog's first SAVE on a card with no file writes
// the kept card file (tests/data/cards), card and backup copy alike, clock
// lines included; krt-cli's write and the web page are held to the same files.

namespace {

const LocalDateTime kNow = CardFixtures::kClock;

/// The main dialog opened on an empty card in E:, SAVE pressed and the
/// question answered with OK: the card file and the backup copy.
std::pair<std::string, std::string> firstSave(const ModelDescriptor& model)
{
    TestDrives drives;
    drives.addDrive('C');
    drives.addDrive('E');
    RecordingMessageService messages;
    FixedClock clock(kNow);
    AppContext context(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);
    std::unique_ptr<CKRT_MainParaDlg> dialog;
    const std::string entry(model.listEntry);
    if (model.isEncrypted())
        dialog = std::make_unique<CKRT_MainParaEncryptDlg>(context, entry);
    else
        dialog = std::make_unique<CKRT_MainParaDlg>(context, entry);
    EXPECT_TRUE(dialog->initialise()) << entry;
    control<QPushButton>(dialog.get(), 1)->click();
    EXPECT_EQ(messages.texts().back(), "OK,All parameters have been saved success !") << entry;
    dialog->reject();
    return {TestDrives::readText(drives.native('E', "GSM/" + std::string(model.fileName))),
            TestDrives::readText(drives.native('C', "TavrinoxaBackup/" + std::string(model.fileName)))};
}

TEST(MainDialogFixturesTest, EveryModelsFirstSaveWritesTheKeptCardFile)
{
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        const auto [card, backup] = firstSave(model);
        const std::string kept = TestDrives::readText(CardFixtures::folder() / std::string(model.fileName));
        EXPECT_EQ(card, kept) << model.listEntry;
        EXPECT_EQ(backup, kept) << model.listEntry;
    }
}

} // namespace
