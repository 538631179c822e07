/*
 * Maps each field of the network and FTP records to its INI section, key and length limit, and
 * moves the records between an IniFile and memory through one table per record. Loading reads
 * every key into the current record and mirrors each value into the loaded copy. Saving writes
 * every key back, cut to its limit, except a field the options mark verbatim. The SMTP security
 * key is read and written only when the options ask for it, after the thirteen table fields. Both
 * loops use the array position as the field index, so the table order must match the field indices
 * of NetworkParameters and FtpParameters.
 */
#include "network/NetworkSections.h"

#include "platform/CUtil.h"
#include "platform/IniFile.h"

#include <array>
#include <string_view>

namespace {

constexpr const char* kWap = "Via WAP Settings";
constexpr const char* kInternet = "Via Internet Settings";
constexpr const char* kFtp = "Via FTP Settings";
constexpr const char* kSmtpSsl = "SMTP SSL";
constexpr int kSmtpSslLimit = 5;
constexpr int kFtpLimit = 100;

// Entry i stands for field i of NetworkParameters. Sizing the array by FieldCount makes a wrong
// count fail to compile, but the order is kept only by hand.
constexpr std::array<NetworkFieldKey, NetworkParameters::FieldCount> kNetworkKeys{{
    {kWap, "URL", 100},
    {kWap, "APN", 50},
    {kWap, "IP", 20},
    {kWap, "Port", 10},
    {kWap, "Account", 50},
    {kWap, "Password", 30},
    {kInternet, "GPRSAPN", 50},
    {kInternet, "GPRSAccount", 50},
    {kInternet, "GPRSPassword", 30},
    {kInternet, "SendEmailServer", 100},
    {kInternet, "SendEmailPort", 10},
    {kInternet, "SendEmailAddr", 50},
    {kInternet, "SendEmailPassword", 30},
}};

// This entry is not in kNetworkKeys. Loads and saves use kInternet and kSmtpSsl directly, so this
// entry is only what smtpSecurityKey returns.
constexpr NetworkFieldKey kSmtpSslKey{kInternet, kSmtpSsl, kSmtpSslLimit};
// All four FTP keys share one section and one limit of 100.
constexpr std::array<NetworkFieldKey, FtpParameters::FieldCount> kFtpKeys{{{kFtp, "FTPServer", kFtpLimit},
                                                                          {kFtp, "FTPPort", kFtpLimit},
                                                                          {kFtp, "FTPAccount", kFtpLimit},
                                                                          {kFtp, "FTPPassword", kFtpLimit}}};

// A value is kept up to its limit, so the buffer holds one more.
std::string readNormalised(const IniFile& file, const char* section, const char* key, int limit)
{
    // A missing key reads as the empty default, which then passes through TrimText like any other
    // value.
    return CUtil::TrimText(file.read(section, key, "", static_cast<std::size_t>(limit) + 1), limit);
}


} // namespace

const NetworkFieldKey& networkFieldKey(std::size_t field)
{
    // at() throws std::out_of_range for an index of FieldCount or above instead of reading past
    // the table.
    return kNetworkKeys.at(field);
}

const NetworkFieldKey& smtpSecurityKey()
{
    return kSmtpSslKey;
}

const NetworkFieldKey& ftpFieldKey(std::size_t field)
{
    return kFtpKeys.at(field);
}

bool LoadNetworkSections(const IniFile& file, const NetworkSectionOptions& options,
                         NetworkParameters& current, NetworkParameters& loadedCopy)
{
    // Both records take the same value for each field, so they are equal after loading. The
    // verbatim field is read through readVerbatim with the same limit+1 buffer but no TrimText.
    for (std::size_t i = 0; i < kNetworkKeys.size(); ++i) {
        const NetworkFieldKey& k = kNetworkKeys[i];
        current.fields[i] = isVerbatimField(i, options)
                                ? file.readVerbatim(k.section, k.key, static_cast<std::size_t>(k.limit) + 1)
                                : readNormalised(file, k.section, k.key, k.limit);
        loadedCopy.fields[i] = current.fields[i];
    }
    // Without the option, smtpSecurity in both records is left as the caller had it.
    if (options.hasSmtpSecurity) {
        current.smtpSecurity = readNormalised(file, kInternet, kSmtpSsl, kSmtpSslLimit);
        loadedCopy.smtpSecurity = current.smtpSecurity;
    }
    // Every path returns true.
    return true;
}

bool isVerbatimField(std::size_t field, const NetworkSectionOptions& options)
{
    // Only SendEmailPassword can be verbatim, and only when the option is set.
    return options.verbatimSendEmailPassword && field == NetworkParameters::SendEmailPassword;
}

void SaveNetworkSections(IniFile& file, const NetworkSectionOptions& options, const NetworkParameters& params)
{
    // Keys are written in table order, WAP keys first, and an empty field is still written.
    for (std::size_t i = 0; i < kNetworkKeys.size(); ++i) {
        const NetworkFieldKey& k = kNetworkKeys[i];
        if (isVerbatimField(i, options))
            file.writeVerbatim(k.section, k.key, params.fields[i]);
        else
            file.write(k.section, k.key, CUtil::TrimText(params.fields[i], k.limit));
    }
    if (options.hasSmtpSecurity)
        file.write(kInternet, kSmtpSsl, CUtil::TrimText(params.smtpSecurity, kSmtpSslLimit));
}

bool LoadFtpSection(const IniFile& file, FtpParameters& params)
{
    for (std::size_t i = 0; i < kFtpKeys.size(); ++i)
        params.fields[i] = readNormalised(file, kFtp, kFtpKeys[i].key, kFtpLimit);
    return true;
}

void SaveFtpSection(IniFile& file, const FtpParameters& params)
{
    for (std::size_t i = 0; i < kFtpKeys.size(); ++i)
        file.write(kFtp, kFtpKeys[i].key, CUtil::TrimText(params.fields[i], kFtpLimit));
}
