// The launcher k3: the program the user starts. It reads no arguments.
#include "launcher/message_dialog.h"
#include "launcher/category_dialog.h"
#include "launcher/exchange_window.h"
#include "launcher/launcher_main_window.h"
#include "launcher/box_reporter.h"
#include "launcher/data_path.h"
#include "launcher/launcher_folders.h"
#include "launcher/launcher_pictures.h"
#include "launcher/launcher_settings.h"
#include "launcher/single_instance.h"
#include "launcher/stop_signals.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    using namespace k3::launcher;

    CatchStopSignals();
    // Without a display Qt cannot make its application object: say so and end.
    const QtMessageHandler previousHandler = EndQuietlyOnFatalMessages();
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    // The wait window outlives the main window; the launcher ends when the main
    // window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString launcherDir = WithTrailingSlash(QCoreApplication::applicationDirPath());
    const QString notStored = RecordsNotStoredReason(launcherDir);
    if (!notStored.isEmpty()) std::fprintf(stderr, "k3: %s\n", notStored.toLocal8Bit().constData());
    const LauncherPictures pictures = LauncherPictures::load(ReadOnlyDataDir(launcherDir));
    const LauncherSettings settings = LauncherSettings::load(ReadOnlyDataDir(launcherDir));
    const k3::records::Registry registry;
    ScreenBoxReporter boxes;
    ToolTextTable texts;
    SingleInstance singleInstance(DefaultInstancePath());

    // Created in this order: main window, message dialog, category dialog. The
    // category dialog lives as long as the launcher, so its choices last the run.
    LauncherMainWindow mainWindow(launcherDir, texts, pictures, settings, boxes, registry);
    MessageDialog messageDialog(pictures, texts);
    CategoryDialog categoryDialog(pictures);
    mainWindow.setMessageDialog(&messageDialog);

    // "Highscores": the exchange window, modal, destroyed when closed.
    ExchangeState exchangeState;
    mainWindow.setExchangeWindowHook([&](LauncherMainWindow& owner) {
        ExchangeWindow exchangeWindow(owner, categoryDialog, settings, exchangeState);
        exchangeWindow.setWindowTitle(texts.text(1212));
        exchangeWindow.exec();
    });
    mainWindow.setSingleInstance(&singleInstance);
    QObject::connect(&mainWindow, &LauncherMainWindow::launcherFinished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    // A stop signal closes the main window as its close button does (the configuration is
    // written) and ends every event loop, a modal dialog's too.
    StopSignalNotifier stopSignals;
    QObject::connect(&stopSignals, &StopSignalNotifier::stopRequested, &app, [&](int signo) {
        mainWindow.close();
        QCoreApplication::exit(ExitStatusForSignal(signo));
    });

    const bool shown = mainWindow.showLauncher();
    const int status = shown ? QApplication::exec() : 0;
    if (const int signo = CaughtStopSignal()) return ExitStatusForSignal(signo);
    return status;
}
