// Inputs of the highscore exchange window: the player's name (width in the game's
// font, allowed characters, upper case) and the server setting.
#include "launcher/exchange_name.h"
#include "launcher/launcher_settings.h"
#include "exchange/server_address.h"
#include "launcher/tests/test_support.h"

#include <QTemporaryDir>
#include <QTest>

using namespace k3::launcher;
using k3::launcher::test::WriteBytes;

class ExchangeInputTest : public QObject {
    Q_OBJECT
  private slots:
    void nameWidth_data();
    void nameWidth();
    void firstDisallowedCharacter_data();
    void firstDisallowedCharacter();
    void upperCaseKeepsSharpS();
    void serverFromSettingsFileAndEnvironment();
};

void ExchangeInputTest::nameWidth_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("twelve W fit") << QString(12, 'W') << 12 * 21;
    QTest::newRow("thirteen W do not") << QString(13, 'W') << 13 * 21;
    QTest::newRow("twenty M") << QString(20, 'M') << 360;
    QTest::newRow("I and digits") << "I10" << (5 + 2) + (11 + 2) + (11 + 2);
    QTest::newRow("blank, umlaut, sharp s")
        << QString::fromUtf8(" Äß") << (8 + 2) + (15 + 2) + (15 + 2);
    QTest::newRow("lower case draws as blank") << "a" << 8 + 2;
    QTest::newRow("punctuation") << "!?-/" << (5 + 2) + (8 + 2) + (7 + 2) + (8 + 2);
}

void ExchangeInputTest::nameWidth() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QCOMPARE(NameWidth(name), width);
    QCOMPARE(NameWidth(name) <= kMaxNameWidth, width <= 255);
}

void ExchangeInputTest::firstDisallowedCharacter_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("letters and blank") << "ANNA DE VRIES" << -1;
    QTest::newRow("every allowed sign") << QString::fromUtf8(" !,-./0123456789:;?ÄÖÜßäöü") << -1;
    QTest::newRow("ampersand") << "ANNA & CO" << 5;
    QTest::newRow("underscore has a glyph but is not allowed") << "A_B" << 1;
    QTest::newRow("apostrophe") << "O'BRIAN" << 1;
    QTest::newRow("accented capital") << QString::fromUtf8("RENÉ") << 3;
    QTest::newRow("lower-case letter") << "Anna" << 1;
    QTest::newRow("outside Windows-1252") << QString::fromUtf8("A\u4E2D") << 1;
}

void ExchangeInputTest::firstDisallowedCharacter() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(FirstDisallowedCharacter(name), index);
}

void ExchangeInputTest::upperCaseKeepsSharpS() {
    QCOMPARE(NameFieldUpperCase(QString::fromUtf8("straße äöü")), QString::fromUtf8("STRAßE ÄÖÜ"));
}

void ExchangeInputTest::serverFromSettingsFileAndEnvironment() {
    QTemporaryDir dir;
    qunsetenv(kExchangeServerVariable);
    const LauncherSettings defaults = LauncherSettings::load(dir.path());
    QCOMPARE(k3::exchange::ParseServerAddress(defaults.exchangeServer.toStdString()).port, 21);
    QVERIFY(!k3::exchange::ParseServerAddress(defaults.exchangeServer.toStdString()).host.empty());
    QVERIFY(defaults.exchangePassword.contains('@'));
    QVERIFY(!defaults.exchangePassiveMode);

    QVERIFY(WriteBytes(dir.path() + "/DATA/K3Tool.ini",
                       "[Exchange]\nServer=ftp://scores.example:2100\nPassword=me@scores.example\n"
                       "PassiveMode=true\n"));
    const LauncherSettings fromFile = LauncherSettings::load(dir.path());
    QCOMPARE(fromFile.exchangeServer, QString("ftp://scores.example:2100"));
    QCOMPARE(fromFile.exchangePassword, QString("me@scores.example"));
    QVERIFY(fromFile.exchangePassiveMode);

    qputenv(kExchangeServerVariable, "ftp://127.0.0.1:2121");
    QCOMPARE(LauncherSettings::load(dir.path()).exchangeServer, QString("ftp://127.0.0.1:2121"));
    qunsetenv(kExchangeServerVariable);
}

QTEST_GUILESS_MAIN(ExchangeInputTest)
#include "exchange_input_test.moc"
