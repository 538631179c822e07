#pragma once

#include "context/ParameterRecords.h"
#include "params/MainParaCore.h"

#include <array>
#include <cstddef>

/// The dialogs' control numbers the web session hands the page by role.
namespace WebControls {

// The network dialog's fields in its own order (the record's field order).
inline constexpr std::array<int, NetworkParameters::FieldCount> kNetworkControls{1011, 1015, 1018, 1016, 1013, 1012, 1024,
                                                                         1022, 1021, 1019, 1023, 1020, 1025};
inline constexpr std::array<int, MainParaCore::kCustomerFieldCount> kCustomerControls{1009, 1010, 1011, 1012,
                                                                              1015, 1016, 1017, 1018};
inline constexpr std::array<int, FtpParameters::FieldCount> kFtpControls{1079, 1081, 1080, 1082};
inline constexpr int kEncryptionBox = 1001;
inline constexpr std::array<int, 3> kSecurityRadios{1056, 1057, 1058};
inline constexpr std::size_t kSendEmailAddr = NetworkParameters::SendEmailAddr;

} // namespace WebControls
