/*
 * Runs krt-cli through the fixture's run and runCli helpers and checks each invocation against a
 * table row of exit status and a fragment of what it prints. SetUp writes three model files onto
 * cards, decodes the encoded one to plain.TXT, and adds an empty card and loose text files, so
 * rows have valid input and input meant to be refused. For each failing row, a snapshot of the
 * files is taken before the run and compared with one taken after. FullOutput is a stream buffer
 * that stops taking bytes after a set count, used to check that output the tool cannot write
 * counts as a failure.
 */
#include "CliFixture.h"

#include <algorithm>
#include <cerrno>
#include <streambuf>
#include <string>
#include <vector>

// Invocations as a table: what each one exits with, what it says, and, for
// the ones that fail, that no file anywhere changed.

namespace {

class CliInvocationTest : public CliFixture
{
protected:
    // long.TXT counts 17 + 5 + 10218 + 1 = 10241 bytes when each CR LF counts as one, one past the
    // 10240 that an encoded file holds, which is the figure the encode row expects to see.
    void SetUp() override
    {
        // The decode below reads the file the second write makes, so these writes must come first.
        ASSERT_EQ(run({"write", "TQ270", card("full").string()}), 0) << err.str();
        ASSERT_EQ(run({"write", "RV731Q-40K", card("bin").string()}), 0) << err.str();
        ASSERT_EQ(run({"write", "TQ330", card("tq330").string()}), 0) << err.str();
        // plain.TXT is valid plain text: encode rows take it as input, and decode rows refuse it
        // because it is not encoded.
        ASSERT_EQ(run({"decode", bin(), (drives.base() / "plain.TXT").string()}), 0) << err.str();
        // Called for the folder it makes; the returned path is dropped, and rows reach the folder
        // through path("empty").
        card("empty");
        // out.TXT already has content, so the decode row without --yes must refuse to replace it,
        // and the snapshot shows that "keep me" survived.
        TestDrives::writeText(drives.base() / "out.TXT", "keep me");
        // A parameter text whose name and content name no model.
        TestDrives::writeText(drives.base() / "profile.TXT", "[Camera Setting]\r\nPIR Trigger=1\r\n");
        // Plain text one byte longer than an encoded file holds (CR LF counts as one).
        TestDrives::writeText(drives.base() / "long.TXT",
                              "[Camera Setting]\r\nName=" + std::string(10240 - 22, 'x') + "\r\n");
    }

    // Builds paths under drives.base(), the same root that card() uses, so rows can name the cards
    // SetUp made.
    std::string path(const std::string& name) const { return (drives.base() / name).string(); }
    // The encoded file that the RV731Q-40K write in SetUp puts on the bin card.
    std::string bin() const { return path("bin/GSM/RV731Q-40K.BIN"); }
};

// One table row: the arguments as typed, the expected exit status and a fragment that must appear
// in the output.
struct Invocation
{
    std::vector<std::string> args;
    // In the tables, 0 goes with success. 2 goes with malformed commands, options, clock values
    // and unknown keys. 1 goes with key values or files that the command read but refuses.
    int status;
    std::string says; // a fragment of what it prints (errors on stderr, the rest on stdout)
};

TEST_F(CliInvocationTest, InvalidOnesFailNamingTheCauseAndChangeNoFile)
{
    const std::string empty = path("empty");
    const std::string full = path("full");
    const std::string tq270File = path("full/GSM/TQ270.TXT");
    // Rows run in order against the same files, which stays valid only because each failing row is
    // required to change nothing.
    const std::vector<Invocation> table{
        // Values nothing in the dialogs could store.
        {{"write", "TQ270", empty, "--clock", "2026-13-40T25:00:00"},
         2,
         "--clock takes now or a date and time"},
        {{"write", "TQ270", empty, "--clock", "2026-02-30T10:00:00"}, 2, "not \"2026-02-30T10:00:00\""},
        {{"write", "TQ270", empty, "--clock", "1700-01-01T00:00:00"}, 2, "from 1753-01-01T00:00:00"},
        // The dialogs' date picker stops there too: 1752 is no clock year.
        {{"write", "TQ270", empty, "--clock", "1752-12-31T23:59:59"},
         2,
         "from 1753-01-01T00:00:00 to 9999-12-31T23:59:59, not \"1752-12-31T23:59:59\""},
        {{"write", "TQ270", empty, "--set", "Camera Setting/Send To=9"},
         1,
         "Send To=9: not a whole number from 0 to 4"},
        {{"write", "TQ270", empty, "--set", "Camera Setting/Send Mode=9"},
         1,
         "Send Mode=9: not a whole number from 0 to 3"},
        {{"write", "TQ270", empty, "--set", "Camera Setting/Work Day=300"},
         1,
         "Work Day=300: not a whole number from 0 to 127"},
        {{"write", "TQ270", empty, "--set", "Camera Setting/Max Number=5000"},
         1,
         "Max Number=5000: not a number from 0 to 99, 100 Unlimited"},
        {{"write", "TQ270", empty, "--set", "Via Internet Settings/SMTP SSL=7"},
         1,
         "SMTP SSL=7: not one of 0 none, 1 SSL, 2 TLS, 3 TLS V1.2"},
        {{"write", "TQ270", empty, "--set", "Via Internet Settings/SendEmailPort=99999"},
         1,
         "SendEmailPort=99999: not a whole number from 1 to 9999"},
        {{"write", "TQ270", empty, "--set", "Camera Setting/PIR Trigger=9"},
         1,
         "PIR Trigger=9: not one of 0 Low, 1 Normal, 2 High, 3 OFF"},
        {{"write", "TQ270", empty, "--set", "Camera Setting/PIR Trigger=Max"},
         1,
         "PIR Trigger=Max: not one of"},
        {{"write", "TQ270", empty, "--set", "Camera Setting/Work Hour StartH=24"},
         1,
         "Work Hour StartH=24: not a number from 0 to 23"},
        {{"write", "TQ270", empty, "--set", "Camera Setting/GameCall Minute=60"},
         1,
         "GameCall Minute=60: not a number from 0 to 59"},
        {{"write", "TQ270", empty, "--set", "Camera Setting/Time Lapse=0", "--set",
          "Camera Setting/PIR Trigger=OFF"},
         1,
         "Time Lapse and PIR Trigger are both OFF"},
        {{"write", "TQ270", empty, "--set", "Via WAP Settings/IP=300.1.1.1"},
         1,
         "IP=300.1.1.1: not an IPv4 address"},
        {{"write", "TQ270", empty, "--set", "Via WAP Settings/APN=" + std::string(51, 'a')},
         1,
         "longer than 50 bytes (51)"},
        {{"write", "TQ270", empty, "--phone", std::string(81, '5')},
         1,
         "AdministratorNum=" + std::string(81, '5') + ": longer than 80 bytes"},
        {{"write", "TQ330", empty, "--set", "Camera Setting/Camera Name=Elevenbytes"},
         1,
         "Camera Name=Elevenbytes: longer than 10 bytes"},
        // Keys set another way, or not there.
        {{"write", "TQ270", empty, "--set", "Camera Setting/Clock Year=1200"},
         2,
         "the camera's clock is set with --clock"},
        {{"write", "TQ270", empty, "--set", "KRTFileMark/Model=TQ355"},
         2,
         "the file mark is the model's own"},
        {{"write", "TQ270", empty, "--set", "Camera Setting/PIR Triger=High"},
         2,
         "did you mean PIR Trigger?"},
        {{"write", "TQ270", empty, "--set", "Camera Settings/Language=1"},
         2,
         "did you mean Camera Setting/Language?"},
        {{"write", "TQ270", empty, "--set", "Gadgets/Warp=1"}, 2, "TQ270's file has no section \"Gadgets\""},
        {{"write", "TQ355", empty, "--set", "Via FTP Settings/FTPPort=21"}, 2, "TQ355's file has no section"},
        {{"write", "TQ270", empty, "--set", "Camera Setting PIR Trigger 1"},
         2,
         "takes \"Section/Key=value\""},
        {{"write", "TQ270", empty, "--email", "a", "--email", "b", "--email", "c", "--email", "d", "--email",
          "e"},
         2,
         "at most four --phone and four --email"},
        // What the user typed is shown with its line breaks and tabs escaped.
        {{"write", "TQ270", empty, "--phone", "555\n123"},
         1,
         "--phone 555\\n123: [Receive number and receive email] AdministratorNum=555\\n123: holds a line "
         "break"},
        {{"write", "TQ270", empty, "--set", "Camera Setting/PIR Trigger=a\tb"},
         1,
         "--set \"Camera Setting/PIR Trigger=a\\tb\": [Camera Setting] PIR Trigger=a\\tb: not one of"},
        // Commands, options and models.
        {{"write", "TQ270", empty, "--clock", "now", "--clock", "2025-01-01T00:00:00"},
         2,
         "--clock is given twice (now and 2025-01-01T00:00:00); give it once"},
        {{"show", full, "--model", "TQ270", "--model", "TQ355"}, 2, "--model is given twice"},
        {{"write", "TQ270", empty, empty}, 2, empty + " and " + empty + " are the same card"},
        {{"write", "TQ270", full, full + "/", "--yes"},
         2,
         "are the same card (" + full + "); give each card once"},
        {{"write", "TQ270", full, path("full/GSM"), "--yes"}, 2, "are the same card (" + full + ")"},
        {{"write", "TQ207", empty}, 2, "did you mean TQ270"},
        {{"write", "TQ270"}, 2, "usage: krt-cli write"},
        {{"write", "TQ270", empty, "--json"}, 2, "write takes no --json option"},
        {{"show", full, "--yes"}, 2, "show takes no --yes option"},
        {{"models", "--set", "a/b=c"}, 2, "models takes no --set option"},
        {{"decode", bin(), "--json"}, 2, "decode takes no --json option"},
        {{"show", full, "--bogus"}, 2, "unknown option --bogus"},
        {{"help", "nope"}, 2, "unknown command \"nope\""},
        {{"nope"}, 2, "unknown command \"nope\""},
        {{"chek", full}, 2, "did you mean check?"},
        {{"keys", "TQ270", "TQ355"}, 2, "usage: krt-cli keys"},
        // Files and cards that are not there or not fit.
        {{"write", "TQ270", path("nowhere")}, 1, "nowhere: no such folder"},
        {{"write", "TQ270", "E:"}, 1, "E: no such drive; KRT_DRIVES maps C"},
        {{"write", "TQ270", tq270File}, 1, "not a folder"},
        {{"write", "TQ270", full}, 1, "TQ270.TXT exists; --yes replaces it"},
        {{"write", "TQ270", empty, "--from", path("missing.TXT")},
         1,
         "--from " + path("missing.TXT") + ": no such file"},
        {{"write", "TQ480-E", empty, "--from", tq270File}, 1, "whose camera settings differ"},
        {{"write", "TQ270", empty, "--from", path("profile.TXT")},
         1,
         "for? Give --from a file named as its model's file (krt-cli models lists them) or one whose "
         "[KRTFileMark] Model key names it"},
        {{"show", path("nowhere")}, 1, "no such file or folder"},
        {{"check", empty}, 1, "no parameter file of a model in it"},
        {{"decode", path("plain.TXT")}, 1, "not an encoded parameter file"},
        {{"decode", bin(), path("out.TXT")}, 1, "out.TXT exists; --yes replaces it"},
        {{"encode", path("plain.TXT"), bin()}, 1, "RV731Q-40K.BIN exists; --yes replaces it"},
        {{"encode", bin(), path("new.BIN")}, 1, "not plain parameter text"},
        {{"encode", path("long.TXT"), path("long.BIN")},
         1,
         "long.TXT: the text takes 10241 bytes, and an encoded parameter file holds at most 10240; nothing "
         "was written"},
        {{"decode", bin(), "/dev/full", "--yes"},
         1,
         "/dev/full was not written: something other than a file"},
        {{"encode", path("plain.TXT"), "/dev/full", "--yes"}, 1, "/dev/full was not written"},
    };
    // The snapshot is retaken for every row, so a file change is blamed on the row that made it.
    for (const Invocation& row : table) {
        const auto before = snapshot();
        // The failure message names the command and its last argument, so the failing row can be
        // found in the table.
        EXPECT_EQ(run(row.args), row.status)
            << row.args[0] << " " << (row.args.size() > 1 ? row.args.back() : "");
        // A fragment may be on either stream, so stdout and stderr are searched together.
        const std::string said = out.str() + err.str();
        EXPECT_NE(said.find(row.says), std::string::npos) << "expected \"" << row.says << "\" in:\n" << said;
        // No printed text may hold "::", which keeps C++ qualified names out of what the user
        // reads.
        EXPECT_EQ(said.find("::"), std::string::npos) << said;
        // The whole snapshot must be equal, so any created, removed or rewritten file fails the
        // row.
        EXPECT_TRUE(snapshot() == before) << "a file changed: " << said;
    }
}

TEST_F(CliInvocationTest, ValidOnesSucceedAndSayWhatTheyDid)
{
    const std::string full = path("full");
    // The --version row expects exactly the text that cliVersion returns. The decode row that
    // writes to out.TXT expects an empty fragment, which every output contains, so that row checks
    // only the status.
    const std::vector<Invocation> table{
        {{"--version"}, 0, cliVersion().c_str()},
        {{"help"}, 0, "Commands:"},
        {{"help", "write"}, 0, "--from <profile>"},
        {{"write", "--help"}, 0, "--from <profile>"},
        {{"keys", "--help"}, 0, "usage: krt-cli keys"},
        {{"models"}, 0, "TQ240 SERIES"},
        {{"keys", "TQ270"}, 0, "PIR Trigger: one of, or empty (not set)\n    0  Low\n    1  Normal\n"},
        {{"show", full}, 0, "PIR Trigger = 1 (Normal)"},
        {{"show", full, path("bin")}, 0, "# " + path("bin/GSM/RV731Q-40K.BIN") + " (RV731Q-40K)"},
        {{"check", full, path("bin"), path("tq330")}, 0, "tq330/GSM/TQ330.TXT: no problems (TQ330)"},
        {{"decode", bin()}, 0, "[KRTFileMark]\r\nModel=RV731Q-40K\r\n"},
        {{"decode", bin(), path("out.TXT"), "--yes"}, 0, ""},
        {{"write", "TQ270", path("empty"), "--set", "Camera Setting/PIR Trigger=High"},
         0,
         "1 of 1 card written"},
        {{"write", "TQ270", full, "--yes", "--clock", "now"}, 0, "1 of 1 card written"},
    };
    for (const Invocation& row : table) {
        // Only stdout is searched, because successful runs print their report there.
        EXPECT_EQ(run(row.args), row.status) << row.args[0] << ": " << err.str();
        EXPECT_NE(out.str().find(row.says), std::string::npos) << "expected \"" << row.says << "\" in:\n"
                                                               << out.str();
    }
}

TEST_F(CliInvocationTest, OneCardIsOneTargetAndOneLetterOneFolder)
{
    const std::string full = path("full");
    const std::string empty = path("empty");
    // A letter given twice keeps its first folder, and says so.
    mapDrives("E=" + full + ";e:=" + empty);
    EXPECT_EQ(run({"show", "E:"}), 0) << err.str();
    EXPECT_NE(err.str().find("krt-cli: KRT_DRIVES: \"e:=" + empty + "\" left out: E: is given already, as " +
                             full + "\n"),
              std::string::npos)
        << err.str();
    EXPECT_NE(out.str().find("full/GSM/TQ270.TXT (TQ270)"), std::string::npos) << out.str();

    // The same card through its letter, its folder or a link is one card, refused before any is written.
    mapDrives("E=" + full);
    // The link gives a third name for the full card's folder.
    std::filesystem::create_directory_symlink(full, path("link"));
    const auto before = snapshot();
    // Each pair names the full card twice: by letter and folder, by lower-case letter with a
    // backslash and by its GSM subfolder, and by link and folder. Each run must stop with status 2
    // before the empty card given first is written.
    for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
             {"E:", full}, {"e:\\", path("full/GSM")}, {path("link"), full}}) {
        EXPECT_EQ(run({"write", "TQ270", empty, first, second, "--yes"}), 2) << first << " " << second;
        EXPECT_NE(err.str().find(first + " and " + second + " are the same card (" + full + ")"),
                  std::string::npos)
            << err.str();
    }
    // One snapshot taken before all three runs shows that none of them wrote anything, including
    // the link.
    EXPECT_TRUE(snapshot() == before);

    // What the user typed stays on one line; write is not told to take an option it refuses.
    EXPECT_EQ(run({"write", "TQ270", empty, "--phone", "555\n123"}), 1);
    // The typed line break is shown escaped, so a raw "555" followed by a newline never reaches
    // stderr.
    EXPECT_EQ(err.str().find("555\n"), std::string::npos) << err.str();
    EXPECT_EQ(run({"write", "TQ270", empty, "--from", path("profile.TXT")}), 1);
    // The hint for a profile that names no model must not suggest --model, which write does not
    // take.
    EXPECT_EQ(err.str().find("--model"), std::string::npos) << err.str();
}

/// An output with room for so many bytes, then full as a disk is.
class FullOutput : public std::streambuf
{
public:
    // room is how many bytes are kept before every later write is cut short.
    explicit FullOutput(std::size_t room) : m_room(room) {}
    // The bytes taken so far; its size never exceeds m_room.
    std::string kept;

protected:
    // With no put area set, the stream sends single characters here. They go through xsputn, so
    // one count of room covers both paths, and eof is returned when the byte did not fit, which
    // makes the ostream fail.
    int_type overflow(int_type c) override
    {
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        // kept grows by at most the room left, so the subtraction cannot go below zero. Example:
        // with room 10, an empty kept and a 25-byte write, 10 bytes are taken and 10 is returned,
        // short of 25.
        const auto taken = std::min<std::size_t>(static_cast<std::size_t>(count), m_room - kept.size());
        kept.append(bytes, taken);
        // errno is set so that the CLI's message reads as a full disk, and the test expects the
        // system's text for ENOSPC.
        if (taken < static_cast<std::size_t>(count))
            errno = ENOSPC;
        return static_cast<std::streamsize>(taken);
    }

private:
    std::size_t m_room;
};

TEST_F(CliInvocationTest, OutputThatCannotBeWrittenIsAFailureNamingTheCause)
{
    const std::vector<std::vector<std::string>> table{
        {"models", "--json"},    {"models"},
        {"show", path("full")},  {"show", path("full"), path("bin"), "--json"},
        {"check", path("full")}, {"keys", "TQ270", "--json"},
        {"decode", bin()},       {"help"},
        {"--version"},
    };
    for (const auto& args : table) {
        // Room 0 fails at the first byte. Room 10 lets part of the output through, so a failure
        // after output has started is checked too.
        for (const std::size_t room : {std::size_t{0}, std::size_t{10}}) {
            FullOutput full(room);
            std::ostream output(&full);
            // runCli takes the stream directly, so the command writes into FullOutput instead of
            // the fixture's out.
            EXPECT_EQ(runCli(args, output, err, clock), 1) << args[0] << " with room for " << room;
            EXPECT_NE(err.str().find("krt-cli: could not write the output: No space left on device\n"),
                      std::string::npos)
                << args[0] << ": " << err.str();
            // Exactly room bytes are kept, so the command did write until the output was full.
            EXPECT_EQ(full.kept.size(), room);
            // err is emptied so that the next case's check cannot match this case's message.
            err.str({});
        }
    }

    // The card is written; the report of it is lost, and the run says so.
    FullOutput full(0);
    std::ostream output(&full);
    // The write to the card succeeds, and the lost report alone makes the status 1.
    EXPECT_EQ(runCli({"write", "TQ270", path("empty")}, output, err, clock), 1);
    EXPECT_NE(err.str().find("could not write the output"), std::string::npos) << err.str();
    // The card file exists, so a failed report does not undo or prevent the write.
    EXPECT_TRUE(std::filesystem::exists(path("empty/GSM/TQ270.TXT")));
}

} // namespace
