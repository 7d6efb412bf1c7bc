/*
 * Translates the ending of an exchange into what the player and the logs are told: tool text
 * numbers for the result page, English wordings, and the mapping from a transport fault to an
 * exchange failure. Each function is a switch with a case for every enumerator. The return after
 * each switch is reached only by a value outside the enumeration.
 */
#include "exchange/exchange_outcome.h"

namespace k3::exchange {

int FailureTextId(ExchangeFailure failure) {
    switch (failure) {
        case ExchangeFailure::None:
        // The player stopped a cancelled exchange themselves, so, like success, it gets no failure
        // text on the result page.
        case ExchangeFailure::Cancelled:
            return 0;
        case ExchangeFailure::ServerNotReached:
            return kServerNotReachedText;
        case ExchangeFailure::LoginRefused:
            return kLoginRefusedText;
        case ExchangeFailure::ListNotFound:
            return kListNotFoundText;
        case ExchangeFailure::NewsNotFound:
            return kNewsNotFoundText;
        case ExchangeFailure::TransferCutOff:
            return kTransferCutOffText;
        case ExchangeFailure::TimedOut:
            return kTimedOutText;
        case ExchangeFailure::UploadRefused:
            return kUploadRefusedText;
        case ExchangeFailure::ServerTrouble:
            return kServerTroubleText;
        case ExchangeFailure::LocalFileError:
            return kLocalFileErrorText;
        case ExchangeFailure::ListInvalid:
            return kListInvalidText;
        case ExchangeFailure::LocalTablesChanged:
            return kLocalTablesChangedText;
        case ExchangeFailure::HighscoresNotWritten:
            return kHighscoresNotWrittenText;
    }
    return 0;
}

int ConsequenceTextId(LocalHighscores highscores) {
    switch (highscores) {
        case LocalHighscores::Unchanged:
            return kHighscoresUnchangedText;
        case LocalHighscores::MergedNotSent:
            return kMergedNotSentText;
        case LocalHighscores::MergedAndSent:
            // After a complete exchange there is no consequence to explain, so no text is shown.
            return 0;
    }
    return 0;
}

const char* FailureDescription(ExchangeFailure failure) {
    switch (failure) {
        case ExchangeFailure::None:
            return "exchange complete";
        case ExchangeFailure::ServerNotReached:
            return "the server was not reached";
        case ExchangeFailure::LoginRefused:
            return "the server refused the login";
        case ExchangeFailure::ListNotFound:
            return "the central list was not found on the server";
        case ExchangeFailure::NewsNotFound:
            return "the news text was not found on the server";
        case ExchangeFailure::TransferCutOff:
            return "the connection or a transfer was cut off";
        case ExchangeFailure::TimedOut:
            return "the server stopped answering (timed out)";
        case ExchangeFailure::UploadRefused:
            return "the server refused the upload";
        case ExchangeFailure::ServerTrouble:
            return "the server answered unexpectedly";
        case ExchangeFailure::LocalFileError:
            return "a file in the save folder could not be read or written";
        case ExchangeFailure::ListInvalid:
            return "the central list received is not valid";
        case ExchangeFailure::LocalTablesChanged:
            return "the local highscores changed during the exchange";
        case ExchangeFailure::HighscoresNotWritten:
            return "the highscore file could not be written";
        // Unlike FailureTextId, this gives Cancelled its own wording, so logs name every ending.
        case ExchangeFailure::Cancelled:
            return "the exchange was cancelled";
    }
    return "?";
}

const char* ConsequenceDescription(LocalHighscores highscores) {
    switch (highscores) {
        case LocalHighscores::Unchanged:
            return "local highscores unchanged";
        case LocalHighscores::MergedNotSent:
            return "worldwide list stored in the local highscores, results not sent";
        case LocalHighscores::MergedAndSent:
            return "worldwide list stored in the local highscores, results sent";
    }
    return "?";
}

ExchangeFailure FailureOf(FtpFault fault, ExchangeFailure refusedMeans) {
    switch (fault) {
        case FtpFault::None:
            return ExchangeFailure::None;
        case FtpFault::NotReached:
            return ExchangeFailure::ServerNotReached;
        case FtpFault::LoginRefused:
            return ExchangeFailure::LoginRefused;
        case FtpFault::Refused:
            // A refusal means something different for each command, so the caller supplies it. For
            // example, ListNotFound is passed for the list's download and UploadRefused for
            // sending.
            return refusedMeans;
        case FtpFault::CutOff:
            return ExchangeFailure::TransferCutOff;
        case FtpFault::TimedOut:
            return ExchangeFailure::TimedOut;
        case FtpFault::TooLarge:
            // Data longer than the caller's limit counts here as the server misbehaving. The list
            // download checks for TooLarge itself and reports it as ListInvalid instead.
            return ExchangeFailure::ServerTrouble;
        case FtpFault::LocalFile:
            return ExchangeFailure::LocalFileError;
        case FtpFault::Cancelled:
            return ExchangeFailure::Cancelled;
        case FtpFault::Protocol:
            return ExchangeFailure::ServerTrouble;
    }
    // Only a value outside the enumeration gets here, and it is treated as an unexpected answer.
    return ExchangeFailure::ServerTrouble;
}

}  // namespace k3::exchange
