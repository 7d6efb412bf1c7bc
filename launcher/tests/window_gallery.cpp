// Shows the launcher's dialogs side by side with the shipped pictures and texts,
// for looking at them on a real display (or under Xvfb):
//   k3_window_gallery <launcher folder> [seconds]
// The news dialog reads <launcher folder>/DATA/SAVE/k3info.rtf.
#include "launcher/message_dialog.h"
#include "launcher/wait_dialog.h"
#include "launcher/box_reporter.h"
#include "launcher/data_path.h"
#include "launcher/news_dialog.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    using namespace k3::launcher;
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString dir = WithTrailingSlash(QString::fromLocal8Bit(argv[1]));
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 30;

    const LauncherPictures pictures = LauncherPictures::load(dir);
    ToolTextTable texts;
    ScreenBoxReporter boxes;
    ReadToolTexts(dir + "DATA", "K3TOOL.NL", texts, boxes);

    MessageDialog question(pictures, texts);
    question.prepare(texts.text(1302), texts.text(1212), true, true, 3);
    question.move(8, 8);
    question.show();

    MessageDialog message(pictures, texts);
    message.prepare(texts.text(1309), texts.text(1010), false, false, 3);
    message.move(8, 230);
    message.show();

    NewsDialog news(pictures, texts, dir + "DATA/SAVE/");
    news.move(520, 8);
    news.show();

    WaitDialog wait(dir, [](const QString&) {});
    wait.move(520, 380);
    wait.show();
    // Shown after their own show handlers, which centre them.
    QTimer::singleShot(100, [&] {
        question.move(8, 8);
        message.move(8, 230);
        news.move(520, 8);
        wait.move(520, 380);
    });

    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
