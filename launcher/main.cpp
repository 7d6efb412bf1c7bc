// The launcher k3: the program the user starts. It reads no arguments.
#include "launcher/K3_Meldung.h"
#include "launcher/KTErweitert.h"
#include "launcher/KTInternet.h"
#include "launcher/KThaupt.h"
#include "launcher/box_reporter.h"
#include "launcher/data_path.h"
#include "launcher/launcher_folders.h"
#include "launcher/launcher_pictures.h"
#include "launcher/launcher_settings.h"
#include "launcher/single_instance.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace k3::launcher;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    // The wait window outlives the main window; the launcher ends when the main
    // window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString launcherDir = WithTrailingSlash(QCoreApplication::applicationDirPath());
    const LauncherPictures pictures = LauncherPictures::Load(ReadOnlyDataDir(launcherDir));
    const LauncherSettings settings = LauncherSettings::Load(ReadOnlyDataDir(launcherDir));
    const k3::records::Registry registry;
    ScreenBoxReporter boxes;
    ToolTextTable texts;
    SingleInstance singleInstance(DefaultInstancePath());

    // Created in this order: main window, message dialog, category dialog. The
    // category dialog lives as long as the launcher, so its choices last the run.
    TKTmain mainWindow(launcherDir, texts, pictures, settings, boxes, registry);
    TMeldungDialog messageDialog(pictures, texts);
    TKTErweitertDialog categoryDialog(pictures);
    mainWindow.setMessageDialog(&messageDialog);

    // "Highscores": the exchange window, modal, destroyed when closed.
    ExchangeState exchangeState;
    mainWindow.setExchangeWindowHook([&](TKTmain& owner) {
        TKTInternetForm exchangeWindow(owner, categoryDialog, settings, exchangeState);
        exchangeWindow.setWindowTitle(texts.ToolText(1212));
        exchangeWindow.exec();
    });
    mainWindow.setSingleInstance(&singleInstance);
    QObject::connect(&mainWindow, &TKTmain::launcherFinished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    if (!mainWindow.showLauncher()) return 0;
    return QApplication::exec();
}
