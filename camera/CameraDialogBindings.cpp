/*
 * Static tables tie each camera settings dialog number to its drop lists and their record keys,
 * its extension and send-mode lists, and its shape row. The lookups choose a table by dialog
 * number. A number they do not know gives an empty span, nullopt or nullptr, so loading and
 * storing do nothing for it. The form walks these spans in order both to load and to store, so the
 * order of a table is the order in which keys are written.
 */
#include "camera/CameraDialogBindings.h"

#include "camera/CameraDialogRules.h"
#include "models/CameraDialogVariants.h"
#include "models/ModelCatalogue.h"

namespace {

namespace Ctl = CameraCtl;
using K = CameraKey;

// Dialogs 143 and 204.
constexpr ListBinding kFullLists[] = {
    {Ctl::Language, K::Language},
    {Ctl::CameraMode, K::CameraMode},
    {Ctl::SecurityMode, K::SecurityMode},
    {Ctl::CameraPosition, K::CameraPosition},
    {Ctl::TimeLapse, K::TimeLapse},
    {Ctl::PirTrigger, K::PirTrigger},
    {Ctl::PirInterval, K::PirInterval},
    {Ctl::SmsControl, K::SmsControl},
    {Ctl::PhotoSize, K::PhotoSize},
    {Ctl::PhotoBurst, K::PhotoBurst},
    {Ctl::VideoSize, K::VideoSize},
    {Ctl::VideoLength, K::VideoLength},
    {Ctl::GameCall, K::GameCall},
    {Ctl::GameCallHour, K::GameCallHour},
    {Ctl::GameCallMinute, K::GameCallMinute},
    {Ctl::ReplayTime, K::GameCallPlayTime},
    {Ctl::WorkHour, K::WorkHour},
    {Ctl::StartHour, K::WorkHourStartH},
    {Ctl::StartMinute, K::WorkHourStartM},
    {Ctl::StopHour, K::WorkHourStopH},
    {Ctl::StopMinute, K::WorkHourStopM},
};

// These lists follow kFullLists in dialog 143 only, so its records also carry attachment size,
// recycle storage and GPS.
constexpr ListBinding kExtension143[] = {
    {Ctl::AttachmentSize, CameraKey::AttachmentSize},
    {Ctl::RecycleStorage, CameraKey::RecycleStorage},
    {Ctl::Gps, CameraKey::GpsLocation},
};

// Dialog 204 shares kFullLists with 143 and adds these seven lists after them: the same three,
// then four of its own.
constexpr ListBinding kExtension204[] = {
    {Ctl::AttachmentSize, CameraKey::AttachmentSize}, {Ctl::RecycleStorage, CameraKey::RecycleStorage},
    {Ctl::Gps, CameraKey::GpsLocation},               {Ctl::TimeStamp, CameraKey::TimeStamp},
    {Ctl::SimSet, CameraKey::SimSet},                 {Ctl::SelectNetwork, CameraKey::SelectNetwork},
    {Ctl::PictureType, CameraKey::PictureType},
};

// Dialog 156 (layout A): 1011 is Work Mode here.
constexpr ListBinding kLists156[] = {
    {Ctl::WorkMode, K::WorkMode},        {Ctl::CameraMode, K::CameraMode},
    {Ctl::PhotoBurst, K::PhotoBurst},    {Ctl::TimeLapse, K::TimeLapse},
    {Ctl::PirTrigger, K::PirTrigger},    {Ctl::PirInterval, K::PirInterval},
    {Ctl::PhotoSize, K::PhotoSize},      {Ctl::VideoLength, K::VideoLength},
    {Ctl::VideoSize, K::VideoSize},      {Ctl::WorkHour, K::WorkHour},
    {Ctl::StartHour, K::WorkHourStartH}, {Ctl::StartMinute, K::WorkHourStartM},
    {Ctl::StopHour, K::WorkHourStopH},   {Ctl::StopMinute, K::WorkHourStopM},
};

// Dialog 154 (layout D).
constexpr ListBinding kLists154[] = {
    {Ctl::Language, K::Language},
    {Ctl::CameraMode, K::CameraMode},
    {Ctl::CameraPosition, K::CameraPosition},
    {Ctl::TimeLapse, K::TimeLapse},
    {Ctl::PirTrigger, K::PirTrigger},
    {Ctl::PirInterval, K::PirInterval},
    {Ctl::SmsControl, K::SmsControl},
    {Ctl::PhotoSize, K::PhotoSize},
    {Ctl::PhotoBurst, K::PhotoBurst},
    {Ctl::VideoSize, K::VideoSize},
    {Ctl::VideoLength, K::VideoLength},
    {Ctl::GameCall, K::GameCall},
    {Ctl::GameCallHour, K::GameCallHour},
    {Ctl::GameCallMinute, K::GameCallMinute},
    {Ctl::ReplayTime, K::GameCallPlayTime},
    {Ctl::WorkHour, K::WorkHour},
    {Ctl::StartHour, K::WorkHourStartH},
    {Ctl::StartMinute, K::WorkHourStartM},
    {Ctl::StopHour, K::WorkHourStopH},
    {Ctl::StopMinute, K::WorkHourStopM},
    // "Photo[MMS]", "Email[MMS]", "Email[GPRS]", "Call": the stored value is the position.
    {Ctl::SendToList, K::SendTo},
};

// Dialog 158 (layout E).
constexpr ListBinding kLists158[] = {
    {Ctl::Language, K::Language},
    {Ctl::PhotoSize, K::PhotoSize},
    {Ctl::PhotoBurst, K::PhotoBurst},
    {Ctl::CameraMode, K::CameraMode},
    {Ctl::PirInterval, K::PirInterval},
    {Ctl::TimeLapse, K::TimeLapse},
    {Ctl::PirTrigger, K::PirTrigger},
    {Ctl::SmsControl, K::SmsControl},
    {Ctl::VideoSize, K::VideoSize},
    {Ctl::VideoLength, K::VideoLength},
    {Ctl::CameraPosition, K::CameraPosition},
    {Ctl::WorkHour, K::WorkHour},
    {Ctl::StartHour, K::WorkHourStartH},
    {Ctl::StartMinute, K::WorkHourStartM},
    {Ctl::StopHour, K::WorkHourStopH},
    {Ctl::StopMinute, K::WorkHourStopM},
};

// Send To radios in stored-value order. Dialog 143's FTP radio is value 4
// where a model shows it; dialog 204's " Cloudnest", " Email [GPRS]",
// " Phone [MMS]", "FTP"; dialog 158's " Phone [MMS]", " Email [MMS]",
// " Email [GPRS]"; dialog 156's " Local", " Phone [MMS]", " Email [GPRS]", " Call".
constexpr int kSendTo143[] = {Ctl::SendTo1, Ctl::SendTo2, Ctl::SendTo3, Ctl::SendTo4, Ctl::SendToFtp};
// The position in each array is the stored Send To value. For example, in kSendTo156 the phone
// radio at index 1 stores 1.
constexpr int kSendTo204[] = {Ctl::SendTo1, Ctl::SendTo2, Ctl::SendTo3, Ctl::SendTo4};
constexpr int kSendTo158[] = {Ctl::SendTo1, Ctl::SendTo2, Ctl::SendTo3};
constexpr int kSendTo156[] = {Ctl::SendToLocal, Ctl::SendToPhone, Ctl::SendTo3, Ctl::SendTo4};

// Dialogs 143, 204, 154 and 156 ask the 4G question when SMS Control is switched on; only 158 asks
// the 3G one.
constexpr std::string_view kSmsQuestion4G =
    "Electricity will consume faster if open the 4G communications functions, sure ?";
constexpr std::string_view kSmsQuestion3G =
    "Electricity will consume faster if open the 3G communications functions, sure ?";

// Fields in order are: dialog, class name, model table, unknown-model handling, send-to radios,
// FTP radio, value stored with no radio chosen, SMS question and Time Lapse/PIR rule. Dialog 154
// has no radios because its Send To is a drop list. Only 156 drops the rule. Dialogs 156 and 158
// store kNone when no radio is ticked, while 143 and 204 store 0.
constexpr CameraDialogShape kShapes[] = {
    // " Cloudnest", " Email [GPRS]", " Phone [MMS]", "FTP": the last leads to the FTP settings.
    {ModelCatalogue::kFullCameraDialog, "CKRT_CamParaRV718WDlg", CameraDialogVariants::dialog143,
     UnknownModel::InvalidCall, kSendTo143, Ctl::SendToFtp, 0, kSmsQuestion4G, true},
    {ModelCatalogue::k4GCameraDialog, "CKRT_CamPara4GDlg", CameraDialogVariants::dialog204, UnknownModel::InvalidCall,
     kSendTo204, Ctl::SendTo4, 0, kSmsQuestion4G, true},
    {ModelCatalogue::kLayoutDCameraDialog, "CKRT_CamParaRV720QDlg", nullptr, UnknownModel::Ignored, {}, 0, 0,
     kSmsQuestion4G, true},
    // " Local" 0, " Phone [MMS]" 1, " Email [GPRS]" 2, " Call" 3.
    {ModelCatalogue::kLayoutACameraDialog, "CKRT_CamParaTQ240Dlg", nullptr, UnknownModel::Ignored, kSendTo156, 0,
     CameraDialogRules::kNone, kSmsQuestion4G, false},
    // " Phone [MMS]" 0, " Email [MMS]" 1, " Email [GPRS]" 2.
    {ModelCatalogue::kGroup1CameraDialog, "CKRT_CamParaGroup1Dlg", CameraDialogVariants::dialog158,
     UnknownModel::Refused, kSendTo158, 0, CameraDialogRules::kNone, kSmsQuestion3G, true},
};

// " Manual" (dialog 204: "Batch"), " Daily Report", " Instant", " Off".
constexpr int kSendModeRadioCount = 4;

// These are appended to load and store only where the layout has send-mode radios.
constexpr ListBinding kSendModeLists[] = {
    {Ctl::SendTimeHour, K::DrTimeH},
    {Ctl::SendTimeMinute, K::DrTimeM},
    {Ctl::MaxNumber, K::MaxNumber},
};

} // namespace

namespace CameraDialogBindings {

// Dialogs 143 and 204 return the same table; their differences live in extensionLists.
std::span<const ListBinding> lists(int dialog)
{
    switch (dialog) {
    case ModelCatalogue::kFullCameraDialog:
    case ModelCatalogue::k4GCameraDialog:
        return kFullLists;
    case ModelCatalogue::kLayoutACameraDialog:
        return kLists156;
    case ModelCatalogue::kLayoutDCameraDialog:
        return kLists154;
    case ModelCatalogue::kGroup1CameraDialog:
        return kLists158;
    default:
        return {};
    }
}

// Only dialogs 143 and 204 have extension lists; every other number gets an empty span.
std::span<const ListBinding> extensionLists(int dialog)
{
    if (dialog == ModelCatalogue::kFullCameraDialog)
        return kExtension143;
    if (dialog == ModelCatalogue::k4GCameraDialog)
        return kExtension204;
    return {};
}

std::span<const ListBinding> sendModeLists()
{
    return kSendModeLists;
}

// Searches the layout lists, then the extension lists, then the send-mode lists, and returns the
// first match. Dialog 156 skips the send-mode lists, so K::DrTimeH there gives nullopt. A number
// with no tables still finds its keys among the send-mode lists.
std::optional<int> listFor(int dialog, CameraKey key)
{
    // The braced list holds two spans, so the layout's lists are searched before the extension
    // lists.
    for (const auto group : {lists(dialog), extensionLists(dialog)}) {
        for (const ListBinding& binding : group) {
            if (binding.key == key)
                return binding.ctrlId;
        }
    }
    // Dialog 156 has no send mode.
    if (dialog != ModelCatalogue::kLayoutACameraDialog) {
        for (const ListBinding& binding : kSendModeLists) {
            if (binding.key == key)
                return binding.ctrlId;
        }
    }
    return std::nullopt;
}

// Replay Time stores -1 for "OFF". With offset -1, value -1 maps to position 0 and value 0 to
// position 1; every other key uses positions equal to values.
int offsetOf(CameraKey key)
{
    return key == K::GameCallPlayTime ? -1 : 0;
}

// Linear search over the five rows. The pointer refers to static storage, so it stays valid for
// the whole run.
const CameraDialogShape* shape(int dialog)
{
    for (const CameraDialogShape& s : kShapes) {
        if (s.dialog == dialog)
            return &s;
    }
    return nullptr;
}

// Empty for dialog 154, whose Send To is a drop list, and for any unknown number.
std::span<const int> sendToRadios(int dialog)
{
    const CameraDialogShape* s = shape(dialog);
    return s ? s->sendToRadios : std::span<const int>{};
}

// Four for every number except 156, including numbers without a shape.
int sendModeRadioCount(int dialog)
{
    return dialog == ModelCatalogue::kLayoutACameraDialog ? 0 : kSendModeRadioCount;
}

// False for 156 and for numbers without a shape.
bool hasTimeLapsePirRule(int dialog)
{
    const CameraDialogShape* s = shape(dialog);
    return s && s->timeLapsePirRule;
}

} // namespace CameraDialogBindings
