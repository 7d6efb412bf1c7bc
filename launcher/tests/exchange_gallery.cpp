// Shows the exchange window's three pages and the category dialog with the shipped
// pictures and texts, for looking at them on a real display (or under Xvfb):
//   k3_exchange_gallery <launcher folder> <server address> [seconds]
// The launcher folder is used as it is (its DATA/SAVE receives the exchange's
// files); the registry is a file in that folder. The result page comes from a real
// exchange with the server, e.g. "ftp://127.0.0.1:2121".
#include "launcher/message_dialog.h"
#include "launcher/category_dialog.h"
#include "launcher/exchange_progress_page.h"
#include "launcher/exchange_start_page.h"
#include "launcher/exchange_window.h"
#include "launcher/launcher_main_window.h"
#include "launcher/box_reporter.h"
#include "launcher/data_path.h"
#include "launcher/picture_button.h"
#include "records/registry.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    using namespace k3::launcher;
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString dir = WithTrailingSlash(QString::fromLocal8Bit(argv[1]));
    const int seconds = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 30;

    const LauncherPictures pictures = LauncherPictures::load(dir);
    LauncherSettings settings = LauncherSettings::load(dir);
    settings.exchangeServer = QString::fromLocal8Bit(argv[2]);
    const k3::records::Registry registry(std::filesystem::path((dir + "registry").toStdString()));
    ScreenBoxReporter boxes;
    ToolTextTable texts;
    LauncherMainWindow owner(dir, texts, pictures, settings, boxes, registry);
    if (!owner.showLauncher()) return 1;
    owner.move(2000, 2000);
    MessageDialog messages(pictures, texts);
    owner.setMessageDialog(&messages);
    CategoryDialog categories(pictures);
    ExchangeState state;

    ExchangeWindow start(owner, categories, settings, state);
    start.setWindowTitle(texts.text(1212));
    start.show();
    start.startPage()->nameField()->setText(QStringLiteral("ANNA & CO"));
    start.startPage()->eMailField()->setText(QStringLiteral("anna@voorbeeld.nl"));
    QTimer::singleShot(300, [&] { start.startPage()->startButton()->click(); });  // the error line

    ExchangeState progressState;
    ExchangeWindow progress(owner, categories, settings, progressState);
    progress.setWindowTitle(texts.text(1212));

    ExchangeState resultState;
    ExchangeWindow result(owner, categories, settings, resultState);
    result.setWindowTitle(texts.text(1212));

    categories.setWindowTitle(texts.text(1542));
    categories.hint()->setText(ToolTextForDisplay(texts.text(1342)));
    categories.playerLine()->setText(FillPlaceholder(texts.text(1341), "ANNA"));
    categories.normalButton()->setText(texts.text(1343));
    categories.limitButton()->setText(texts.text(1344));
    categories.allButton()->setText(texts.text(1345));
    categories.noneButton()->setText(texts.text(1346));
    categories.okButton()->setText(texts.text(1001));
    categories.categoryBox(4)->setChecked(false);

    QTimer::singleShot(500, [&] {
        start.move(0, 0);
        progress.show();
        progress.startPage()->nameField()->setText(QStringLiteral("ANNA"));
        progress.controller().setConnectDelay(std::chrono::minutes(1));  // stays on the progress page
        progress.startPage()->startButton()->click();
        progress.progressPage()->statusLine()->setText(
            ToolTextForDisplay(texts.text(1810) + " " + texts.text(1333)));
        progress.progressPage()->bar()->setValue(62);
        progress.move(420, 0);
        result.show();
        result.startPage()->nameField()->setText(QStringLiteral("ANNA"));
        result.startPage()->startButton()->click();
        categories.show();
        categories.move(840, 0);
    });
    QTimer::singleShot(3000, [&] { result.move(420, 230); });

    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
