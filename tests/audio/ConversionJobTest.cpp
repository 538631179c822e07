#include "TestDrives.h"
#include "audio/ConversionJob.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// A converter that ignores the request to end, and says so (its pid in a
// file) only once it does, so the cancel below cannot come too early.
fs::path stubbornConverter(const fs::path& folder, const fs::path& pidFile)
{
    const fs::path script = folder / "stubborn-ffmpeg";
    TestDrives::writeText(script, "#!/bin/sh\n"
                                  "trap '' TERM\n"
                                  "echo $$ > '" + pidFile.string() + ".tmp'\n"
                                  "mv '" + pidFile.string() + ".tmp' '" + pidFile.string() + "'\n"
                                  "exec sleep 600\n");
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

// Cancel on the desktop runs on the thread that paints the windows: a
// converter deaf to SIGTERM must not keep it waiting for good.
TEST(ConversionJobTest, CancelEndsAConverterThatIgnoresTheRequestToStop)
{
    TestDrives drives;
    const fs::path pidFile = drives.base() / "converter.pid";
    const fs::path target = drives.base() / "ADUI0001.WAV";
    ConversionJob job(stubbornConverter(drives.base(), pidFile).string(), (drives.base() / "command.bat").string(),
                      "call.mp3", target.string());
    job.setStopGrace(std::chrono::milliseconds(50));
    ASSERT_TRUE(job.start());
    for (int i = 0; i < 500 && !fs::exists(pidFile); ++i)
        ASSERT_EQ(job.poll(20), ConversionJob::State::Running);
    ASSERT_TRUE(fs::exists(pidFile)) << "the converter never came up";
    const pid_t pid = std::stoi(TestDrives::readText(pidFile));
    TestDrives::writeText(target, "half a sound");

    job.cancel();

    EXPECT_EQ(job.state(), ConversionJob::State::Cancelled);
    errno = 0;
    EXPECT_EQ(::kill(pid, 0), -1) << "the converter still runs";
    EXPECT_EQ(errno, ESRCH) << "the converter ended and was reaped";
    EXPECT_FALSE(fs::exists(target)) << "what it wrote goes";
}

} // namespace
