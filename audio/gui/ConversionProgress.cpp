/*
 * Runs a started conversion behind a modal progress dialog. A 50 ms timer polls the job without
 * waiting. The timer closes the dialog once the job leaves Running, and it turns the busy bar into
 * a percentage once the job reports one. Cancel cancels the job and closes the dialog.
 */
#include "audio/gui/ConversionProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QTimer>

ConversionJob::State runWithProgress(QWidget* parent, ConversionJob& job)
{
    QProgressDialog progress(QStringLiteral("Converting the game-call sound for the camera..."),
                             QStringLiteral("Cancel"), 0, 100, parent);
    progress.setWindowTitle(QCoreApplication::applicationName());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Until the program has said how long the source is, the bar just moves.
    progress.setMaximum(0);

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
        // Polling with 0 returns at once, so the dialog's event loop keeps painting.
        if (job.poll(0) != ConversionJob::State::Running) {
            progress.accept();
            return;
        }
        // A negative percent means the length is not known yet, so the bar stays busy.
        if (job.percent() >= 0) {
            progress.setMaximum(100);
            progress.setValue(job.percent());
        }
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] {
        job.cancel();
        progress.reject();
    });
    poll.start(50);
    progress.exec();
    poll.stop();
    // exec can return with the job still running; the job is cancelled before its state is
    // returned.
    if (job.state() == ConversionJob::State::Running)
        job.cancel();
    return job.state();
}
