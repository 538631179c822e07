#pragma once

#include "platform/VolumeProbe.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Maps the drive letters C: to Z: that the tool's logic speaks of to native
/// folders, and translates Windows-style paths ("E:\GSM\TQ270.TXT") into
/// native ones at the file-system boundary.
class DriveMap
{
public:
    static constexpr char kFirstLetter = 'C';
    static constexpr char kLastLetter = 'Z';

    /// How the automatic map sees the system: the volumes that can be a
    /// card, and the device a folder lies on. Tests put in their own.
    struct VolumeWatch
    {
        std::function<std::vector<std::string>()> volumes;
        std::function<std::optional<std::uint64_t>(const std::string& folder)> device;
    };

    DriveMap() = default;

    /// "C=/path;E=/media/me/CARD": the form of the KRT_DRIVES variable.
    /// Entries without a letter C..Z or without a path, and a letter given
    /// again, are left out, each with a line in `problems` when it is given.
    [[nodiscard]] static DriveMap fromVariable(std::string_view text, std::vector<std::string>* problems = nullptr);

    /// Mount points of the volumes in a /proc/self/mountinfo text that can be
    /// a camera's card: below /media/, /run/media/ or /mnt/, FAT or exFAT
    /// (also through FUSE: a "fuseblk" mount is what `probe` says its
    /// device holds), mounted writable; sorted, one per volume (the first
    /// mount point of a device and folder mounted more than once).
    [[nodiscard]] static std::vector<std::string>
    removableMountPoints(std::string_view mountinfo,
                         const VolumeTypeProbe& probe = VolumeProbe::systemFileSystemType);

    /// C: is the tool's own folder on the PC; D: onwards are the given
    /// volumes in order, as many as there are letters.
    [[nodiscard]] static DriveMap automatic(const std::string& driveC, const std::vector<std::string>& volumes);

    /// Where the tool's own folder may go: the environment's data and home
    /// folders, the user's home in the password database, the temporary
    /// folder.
    struct PcFolderPlaces
    {
        std::string dataHome;    // $XDG_DATA_HOME
        std::string home;        // $HOME
        std::string accountHome; // the password database's home of the user
        std::string tempDir;
    };
    [[nodiscard]] static PcFolderPlaces systemPcFolderPlaces();

    /// The tool's own folder (C:), which holds the backup copies with the
    /// sending password: "krt-config/drive_c" below the first data home that
    /// can be had ($XDG_DATA_HOME, $HOME/.local/share, the account's home's
    /// .local/share), else below a folder of the temporary folder that is
    /// the user's alone. Folders it makes are the user's alone (0700), and
    /// "drive_c" is closed to others if it was not. Nothing, with the reason
    /// in `problem`, where no such folder can be had.
    [[nodiscard]] static std::optional<std::string> pcFolder(const PcFolderPlaces& places,
                                                             std::string* problem = nullptr);

    /// KRT_DRIVES when set, else the automatic map over the tool's own
    /// folder (pcFolder()) and /proc/self/mountinfo.
    /// C: always exists: KRT_DRIVES without one gets the tool's own folder,
    /// as the automatic map has it. What KRT_DRIVES holds that is no drive
    /// is in problems().
    [[nodiscard]] static DriveMap fromEnvironment();

    /// The entries of KRT_DRIVES that were left out, one line each, for the
    /// front end to report at start.
    [[nodiscard]] const std::vector<std::string>& problems() const { return m_problems; }

    void set(char letter, std::string nativeDir);

    /// For the automatic map only: volumes that are gone lose their letter,
    /// new ones take the first free letter from D:, and the others keep
    /// theirs, so a card put in while the tool runs shows up as one more
    /// drive. A map given by hand does not change.
    void rescan(const std::vector<std::string>& volumes);
    /// rescan() with the volumes mounted now.
    void rescanSystem();
    /// Replaces the system's view for rescanSystem() and the device checks.
    void setVolumeWatch(VolumeWatch watch);

    /// A letter found as a mounted volume stands for that volume only: when
    /// its folder no longer lies on the device seen when the letter was
    /// given (the card was pulled, the mount point left empty on the PC's
    /// own disk, another card mounted there), why; nothing while it does,
    /// and for letters mapped by hand or to the PC's folder.
    [[nodiscard]] std::optional<std::string> volumeGone(char letter) const;

    [[nodiscard]] std::optional<std::string> nativeRoot(char letter) const;

    /// The native path for a Windows-style path. A path without a drive
    /// letter is taken as native already; a letter that is not mapped gives
    /// nothing.
    [[nodiscard]] std::optional<std::string> toNative(std::string_view path) const;

    /// A root is usable when its folder exists and can be opened. The
    /// process's working directory is never changed to find out.
    [[nodiscard]] bool isUsable(char letter) const;

private:
    static int slot(char letter);

    std::array<std::string, kLastLetter - kFirstLetter + 1> m_roots;
    /// The device of each volume's folder when it got its letter.
    std::array<std::optional<std::uint64_t>, kLastLetter - kFirstLetter + 1> m_devices;
    VolumeWatch m_watch;
    bool m_automatic = false;
    std::vector<std::string> m_problems;
};
