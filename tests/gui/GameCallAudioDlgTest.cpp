/*
 * Drives the main parameter dialog into its camera settings dialog, picks a game-call sound
 * through a substituted file chooser, then saves and checks the converted WAV on the card drive.
 * The camera dialog is modal, so it is steered from the whenModalShows callback while
 * Mng_JumpToCertainMod waits on it. A timer polls the active modal widget during saveParameters to
 * see that a progress window appeared.
 */
#include "TestDrives.h"
#include "audio/ConversionTool.h"
#include "camera/gui/CameraSettingsDialog.h"
#include "context/AppContext.h"
#include "models/CameraDialogVariants.h"
#include "params/gui/CKRT_MainParaDlg.h"
#include "platform/gui/DialogControls.h"

#include "GuiTestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QProgressDialog>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A user picks a sound in the TQ270 camera dialog; SAVE converts it behind
// a progress window and the card holds the camera's sound file.
TEST(GameCallAudioDlgTest, ChosenSoundReachesTheCardOnSave)
{
    // The test tone below and the conversion on save both need the external program, so the test
    // is skipped without it.
    if (ConversionTool::findProgram().empty())
        GTEST_SKIP() << "no ffmpeg on this machine";
    TestDrives drives;
    drives.addDrive('C');
    drives.addDrive('E');
    RecordingMessageService messages;
    FixedClock clock({2025, 6, 1, 8, 30, 0});
    AppContext context(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);

    const fs::path source = drives.base() / "elk call.wav";
    // Generates a two-second 300 Hz sine as a WAV file; the program and output paths are quoted
    // because the file name contains a space.
    const std::string make = "\"" + ConversionTool::findProgram() +
                             "\" -nostdin -loglevel error -f lavfi -i sine=frequency=300:duration=2 \"" +
                             source.string() + "\"";
    ASSERT_EQ(std::system(make.c_str()), 0);

    CKRT_MainParaDlg main(context, "TQ270");
    ASSERT_TRUE(main.initialise());
    whenModalShows([&](QWidget* modal) {
        auto* camera = qobject_cast<CameraSettingsDialog*>(modal);
        ASSERT_NE(camera, nullptr);
        camera->setFileChooser([&](QWidget*, const QString&) -> std::optional<QString> {
            return QString::fromStdString(source.string());
        });
        auto* gameCall = control<QComboBox>(camera, CameraCtl::GameCall);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is raised by hand.
        gameCall->setCurrentIndex(1);
        Q_EMIT gameCall->activated(1);
        control<QAbstractButton>(camera, CameraCtl::AddAudio)->click();
        control<QAbstractButton>(camera, 1)->click();
    });
    main.Mng_JumpToCertainMod();
    EXPECT_EQ(context.records().gameCallAudioPath, source.string());

    bool progressShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The flag only ever turns on, so a progress window seen in any 5 ms tick counts even
        // after it has closed.
        progressShown = progressShown || qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    });
    watch.start(5);
    main.saveParameters();
    watch.stop();
    const fs::path wav = drives.native('E', "DCIM/100KRTIM/ADUI0001.WAV");
    ASSERT_TRUE(fs::exists(wav)) << "messages: " << (messages.texts().empty() ? "" : messages.texts().back());
    const std::string bytes = TestDrives::readText(wav);
    // In a canonical 44-byte WAV header the data chunk tag sits at bytes 36 to 39.
    EXPECT_EQ(bytes.substr(36, 4), "data") << "the 44-byte header";
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(messages.texts().back(), "OK,All parameters have been saved success !")
        << "no question or failure about the sound";
}

} // namespace
