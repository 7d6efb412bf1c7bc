// Inputs of the highscore exchange: the player's name (width in the game's font,
// allowed characters, upper case), "PROXY.INI", and the server setting.
#include "launcher/exchange_name.h"
#include "launcher/launcher_settings.h"
#include "launcher/proxy_ini.h"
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
    void proxyFile_data();
    void proxyFile();
    void missingProxyFileMeansNoProxy();
    void serverAddress_data();
    void serverAddress();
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

void ExchangeInputTest::proxyFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("trailing blanks, mixed case")
        << QByteArray("FtpProxy=  Proxy.Example  \r\n") << "proxy.example" << 0;
    QTest::newRow("host and port")
        << QByteArray("[x]\r\nftpproxy=gate.example\r\nProxyPort=8021\r\n") << "gate.example"
        << 8021;
    QTest::newRow("host of 4 characters ignored") << QByteArray("ftpproxy=abcd\n") << "" << 0;
    QTest::newRow("port not a number ignored")
        << QByteArray("ftpproxy=gate.example\nproxyport=21a\n") << "gate.example" << 0;
    QTest::newRow("port out of range ignored") << QByteArray("proxyport=70000\n") << "" << 0;
    QTest::newRow("later line wins") << QByteArray(
                                            "ftpproxy=first.example\nproxyport=1\n"
                                            "ftpproxy=second.example\nproxyport=2\n")
                                     << "second.example" << 2;
    QTest::newRow("faulty later line keeps the earlier value")
        << QByteArray("ftpproxy=first.example\nftpproxy=ab\n") << "first.example" << 0;
    QTest::newRow("other lines") << QByteArray("proxy=gate.example\n\n   \n") << "" << 0;
    QTest::newRow("binary garbage") << QByteArray("\xff\x00\x01ftpproxy=\x80\x81\n", 16) << "" << 0;
}

void ExchangeInputTest::proxyFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, host);
    QFETCH(int, port);
    const ProxySetting setting = ParseProxyIni(content);
    QCOMPARE(setting.host, host);
    QCOMPARE(setting.port, port);
}

void ExchangeInputTest::missingProxyFileMeansNoProxy() {
    QTemporaryDir dir;
    QVERIFY(ReadProxyIni(dir.path() + "/PROXY.INI").host.isEmpty());
    QVERIFY(ReadProxyIni(dir.path()).host.isEmpty());  // a folder, not a file
}

void ExchangeInputTest::serverAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("ftp address") << "ftp://ftp.davlo.example"
                                 << "ftp.davlo.example" << 21;
    QTest::newRow("with port and slash") << "ftp://127.0.0.1:2121/"
                                         << "127.0.0.1" << 2121;
    QTest::newRow("bare host and port") << "localhost:2121"
                                        << "localhost" << 2121;
    QTest::newRow("bare host") << " ftp.davlo.example "
                               << "ftp.davlo.example" << 21;
    QTest::newRow("other scheme") << "http://ftp.davlo.example"
                                  << "" << 21;
    QTest::newRow("with a path") << "ftp://ftp.davlo.example/pub"
                                 << "" << 21;
    QTest::newRow("with a login") << "ftp://user:pw@ftp.davlo.example"
                                  << "" << 21;
    QTest::newRow("port out of range") << "ftp://h.example:0"
                                       << "" << 21;
    QTest::newRow("empty") << ""
                           << "" << 21;
}

void ExchangeInputTest::serverAddress() {
    QFETCH(QString, address);
    QFETCH(QString, host);
    QFETCH(int, port);
    const ServerAddress server = ParseServerAddress(address);
    QCOMPARE(server.host, host);
    QCOMPARE(server.port, port);
}

void ExchangeInputTest::serverFromSettingsFileAndEnvironment() {
    QTemporaryDir dir;
    qunsetenv(kExchangeServerVariable);
    const LauncherSettings defaults = LauncherSettings::Load(dir.path());
    QCOMPARE(ParseServerAddress(defaults.exchangeServer).port, 21);
    QVERIFY(!ParseServerAddress(defaults.exchangeServer).host.isEmpty());
    QVERIFY(defaults.exchangePassword.contains('@'));
    QVERIFY(!defaults.exchangePassiveMode);

    QVERIFY(WriteBytes(dir.path() + "/DATA/K3Tool.ini",
                       "[Exchange]\nServer=ftp://scores.example:2100\nPassword=me@scores.example\n"
                       "PassiveMode=true\n"));
    const LauncherSettings fromFile = LauncherSettings::Load(dir.path());
    QCOMPARE(fromFile.exchangeServer, QString("ftp://scores.example:2100"));
    QCOMPARE(fromFile.exchangePassword, QString("me@scores.example"));
    QVERIFY(fromFile.exchangePassiveMode);

    qputenv(kExchangeServerVariable, "ftp://127.0.0.1:2121");
    QCOMPARE(LauncherSettings::Load(dir.path()).exchangeServer, QString("ftp://127.0.0.1:2121"));
    qunsetenv(kExchangeServerVariable);
}

QTEST_GUILESS_MAIN(ExchangeInputTest)
#include "exchange_input_test.moc"
