/*
 * Holds the fixed table of the thirty camera models and answers lookups on it. Each row is one
 * ModelDescriptor. all() exposes the table in the order of the selection list, and find matches a
 * list entry exactly. pictureFor turns an entry into its picture number, with a fallback when
 * nothing matches. The table is constexpr at namespace scope, so the pointers that find returns
 * stay valid for the whole run.
 */
#include "models/ModelCatalogue.h"

#include <array>

namespace {

using L = CameraLayout;
// One-letter aliases keep each row on one line. P and E pick the plain or the encrypted main
// dialog, and Y and N fill the bool columns.
constexpr MainDialog P = MainDialog::Plain;
constexpr MainDialog E = MainDialog::Encrypted;
// These are the two first-phone labels that the rows share, so each row only names which one it
// uses.
constexpr std::string_view kPhone1 = "Phone Number 1 :";
constexpr std::string_view kAdmin = "Admin...Number :";
constexpr bool Y = true;
constexpr bool N = false;

// list entry, "Model" value, file, main dialog, camera dialog, layout,
// camera name, SMS control, FTP, SMTP security, game-call audio, first phone label, picture
constexpr std::array<ModelDescriptor, 30> kModels{{
    {"RV731Q-40K", "RV731Q-40K", "RV731Q-40K.BIN", E, 143, L::BEnc, N, Y, N, Y, Y, kPhone1, 191},
    {"TQ270", "TQ270", "TQ270.TXT", P, 143, L::B, N, Y, Y, Y, Y, kPhone1, 198},
    {"TQ270-P5", "TQ270-P5", "TQ270-P5.TXT", P, 204, L::C, Y, Y, Y, Y, Y, kAdmin, 198},
    {"TQ150-E", "TQ150-E", "TQ150-E.TXT", P, 143, L::B, N, Y, N, Y, Y, kPhone1, 201},
    {"TQ160-E", "TQ160-E", "TQ160-E.TXT", P, 204, L::C, Y, Y, Y, Y, Y, kAdmin, 201},
    {"TQ160-E(S)", "TQ160-E(S)", "TQ160-E(S).TXT", P, 204, L::C, Y, Y, Y, Y, Y, kAdmin, 201},
    {"TQ330", "TQ330", "TQ330.TXT", P, 143, L::B, Y, Y, N, Y, Y, kPhone1, 203},
    {"TQ330-52K", "TQ330-52K", "TQ330-52K.TXT", P, 204, L::C, Y, Y, Y, Y, N, kAdmin, 203},
    {"TQ480-E", "TQ480-E", "TQ480-E.TXT", P, 204, L::C, Y, Y, Y, Y, N, kAdmin, 204},
    {"RV615-5X", "RV615-5X", "RV615-5X.TXT", P, 143, L::B, N, Y, N, Y, Y, kPhone1, 198},
    {"TQ350-E", "TQ350-E", "TQ350-E.TXT", P, 204, L::C, Y, Y, Y, Y, N, kAdmin, 196},
    {"TQ355", "TQ355", "TQ355.TXT", P, 143, L::B, N, Y, N, Y, N, kPhone1, 196},
    {"RV720Q-40K", "RV720Q-40K", "RV720Q-40K.TXT", P, 143, L::B, N, Y, N, Y, Y, kAdmin, 182},
    {"NP440LW-22kXS", "NP440LW-22KXS", "NP440LW-22kXS.TXT", P, 158, L::E, N, Y, N, Y, N, kAdmin, 195},
    {"RV720Q-33K", "RV720Q-33K", "RV720Q-33K.TXT", P, 143, L::B, N, Y, N, Y, Y, kAdmin, 182},
    {"RV731Q-33K", "RV731Q-33K", "RV731Q-33K.BIN", E, 143, L::BEnc, N, Y, N, Y, Y, kAdmin, 191},
    {"RV610W-16kXS", "RV610W", "RV610W.TXT", P, 158, L::E, N, Y, N, Y, N, kAdmin, 175},
    {"RV610W-18kXS", "RV610W-18KXS", "RV610W-18KXS.TXT", P, 158, L::E, N, Y, N, Y, N, kAdmin, 176},
    {"RV612Q-16kXS", "RV612Q-16K", "RV612Q.TXT", P, 158, L::E, N, Y, N, Y, N, kAdmin, 178},
    {"RV612Q-18kXS", "RV612Q-18K", "RV612Q-18K.TXT", P, 158, L::E, N, Y, N, Y, N, kAdmin, 177},
    {"RV718W-16kXS", "RV718W", "RV718W.TXT", P, 143, L::B, N, Y, N, N, Y, kAdmin, 179},
    {"RV720Q-16kXS", "RV720Q", "RV720Q.TXT", P, 154, L::D, N, Y, N, Y, Y, kAdmin, 180},
    {"NP290E-16kXS", "NP290E", "NP290E.TXT", P, 158, L::E, N, N, N, Y, N, kAdmin, 184},
    {"NP440LW-16kXS", "NP440LW", "NP440LW.TXT", P, 158, L::E, N, Y, N, Y, N, kAdmin, 185},
    {"NP440LW-18kXS", "NP440LW-18KXS", "NP440LW-18KXS.TXT", P, 158, L::E, N, Y, N, Y, N, kAdmin, 186},
    {"NP445LW-18kXS", "NP445LW-18KXS", "NP445LW-18KXS.TXT", P, 158, L::E, N, Y, N, Y, N, kAdmin, 189},
    {"TQ240 SERIES", "TQ240", "TQ240.TXT", P, 156, L::A, N, Y, N, N, N, kAdmin, 174},
    {"WD17-F28K", "WD17-F28K", "WD17-F28K.TXT", P, 143, L::B, N, Y, N, Y, Y, kAdmin, 199},
    {"WD16-G22K", "WD16-G22K", "WD16-G22K.TXT", P, 158, L::E, N, Y, N, Y, N, kAdmin, 199},
    {"WD18-F28K", "WD18-F28K", "WD18-F28K.TXT", P, 143, L::B, N, Y, N, Y, Y, kPhone1, 197},
}};

} // namespace

namespace ModelCatalogue {

std::span<const ModelDescriptor> all()
{
    return kModels;
}

const ModelDescriptor* find(std::string_view listEntry)
{
    // A linear scan in table order returns the first exact match.
    for (const ModelDescriptor& model : kModels) {
        if (model.listEntry == listEntry)
            return &model;
    }
    return nullptr;
}

int pictureFor(std::string_view listEntry)
{
    // Example: "TQ270" gives 198, while "tq270" matches no row and gives kNoSelectionPicture,
    // which is 135.
    const ModelDescriptor* model = find(listEntry);
    return model ? model->picture : kNoSelectionPicture;
}

} // namespace ModelCatalogue
