// How a highscore exchange ended, in the terms the player is told: what failed, and
// what that means for the local highscores. Each failure and each consequence has a
// tool text (K3TOOL.NL) that the exchange window shows on its result page, and an
// English wording for logs and the command-line tool.
#pragma once

#include "exchange/ftp_transport.h"

namespace k3::exchange {

enum class ExchangeFailure {
    None,
    ServerNotReached,      // no connection to the server
    LoginRefused,          // the server refused the anonymous login
    ListNotFound,          // no "pub" folder or no central list in it
    NewsNotFound,          // no news text in "pub"
    TransferCutOff,        // a connection or transfer broke off, or ended short
    TimedOut,              // the server stopped answering
    UploadRefused,         // no "incoming" folder, or the server refused the upload
    ServerTrouble,         // the server answered in a way that makes no sense
    LocalFileError,        // a file in the save folder could not be read or written
    ListInvalid,           // the central list is not a valid list (wrong magic, short)
    LocalTablesChanged,    // the local highscores changed during the exchange
    HighscoresNotWritten,  // "K3.hsc" could not be written
    Cancelled,             // the exchange was stopped (window closed)
};

enum class LocalHighscores {
    Unchanged,      // "K3.hsc" is as it was before the exchange
    MergedNotSent,  // the worldwide list is in "K3.hsc", but the results were not sent
    MergedAndSent,  // the whole exchange went through
};

// Tool texts of the result page.
constexpr int kListInvalidText = 1301;
constexpr int kLocalTablesChangedText = 1302;
constexpr int kHighscoresNotWrittenText = 1303;
constexpr int kServerNotReachedText = 1350;
constexpr int kLoginRefusedText = 1351;
constexpr int kListNotFoundText = 1352;
constexpr int kNewsNotFoundText = 1353;
constexpr int kTransferCutOffText = 1354;
constexpr int kTimedOutText = 1355;
constexpr int kUploadRefusedText = 1356;
constexpr int kServerTroubleText = 1357;
constexpr int kLocalFileErrorText = 1358;
constexpr int kHighscoresUnchangedText = 1360;
constexpr int kMergedNotSentText = 1361;

// The tool text naming the failure; 0 for None and Cancelled.
int FailureTextId(ExchangeFailure failure);
// The tool text telling what the failure means for the local highscores; 0 after success.
int ConsequenceTextId(LocalHighscores highscores);

// English wordings for logs and the command-line tool.
const char* FailureDescription(ExchangeFailure failure);
const char* ConsequenceDescription(LocalHighscores highscores);

// The failure of a command that the transport reports as `fault`, where a refusal by
// the server means `refusedMeans` (e.g. ListNotFound for the list's download).
ExchangeFailure FailureOf(FtpFault fault, ExchangeFailure refusedMeans);

}  // namespace k3::exchange
