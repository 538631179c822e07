#include "CardFixtures.h"

#include "TestDrives.h"
#include "context/AppContext.h"
#include "params/MainParaCore.h"
#include "platform/MessageService.h"

namespace fs = std::filesystem;

namespace CardFixtures {

namespace {

/// Opens the main dialog's core on an empty PC drive C: and an empty card
/// E:, SAVEs, and, for a card in use, edits, saves, opens again and saves.
std::optional<std::string> save(const ModelDescriptor& model, bool edited)
{
    TestDrives drives;
    drives.addDrive('C');
    drives.addDrive('E');
    RecordingMessageService messages;
    FixedClock clock(kClock);
    const std::string entry(model.listEntry);
    const auto variant = model.isEncrypted() ? MainParaCore::Variant::Encrypted : MainParaCore::Variant::Plain;
    AppContext context(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);
    MainParaCore core(context, entry, variant);
    if (!core.Mng_CurModSaveInfoSet())
        return std::nullopt;
    core.Mng_SearchDisks();
    if (!core.saveAll() || core.saveTarget().rfind("E:\\", 0) != 0)
        return std::nullopt;
    if (edited) {
        ParameterRecords& records = context.records();
        core.customerInfo()[1] = "+49 170 5550123";
        core.customerInfo()[5] = "ranger@example.org";
        records.networkParameters.fields[NetworkParameters::SendEmailAddr] = "camera@example.org";
        records.cameraSettings.setValue(CameraKey::PirTrigger, 2);
        records.cameraSettings.setValue(CameraKey::PhotoSize, 1);
        records.cameraSettings.setValue(CameraKey::WorkHour, 1);
        records.cameraSettings.setValue(CameraKey::WorkHourStartH, 6);
        core.saveAll();
        // A card the tool has loaded and saved again: the form its files
        // keep from then on (an empty value the first save wrote, such as
        // B-enc's untouched "Picture Type", reads back as 0).
        AppContext again(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);
        MainParaCore reopened(again, entry, variant);
        reopened.Mng_CurModSaveInfoSet();
        reopened.Mng_SearchDisks();
        if (!reopened.saveAll())
            return std::nullopt;
    }
    return TestDrives::readText(drives.native('E', "GSM/" + std::string(model.fileName)));
}

} // namespace

fs::path folder()
{
    return fs::path(KRT_TEST_DATA_DIR) / "cards";
}

std::string firstSave(const ModelDescriptor& model)
{
    return save(model, false).value_or(std::string());
}

std::optional<std::string> editedCard(const ModelDescriptor& model)
{
    if (model.listEntry != "TQ270" && model.listEntry != "RV731Q-33K")
        return std::nullopt;
    return save(model, true);
}

} // namespace CardFixtures
