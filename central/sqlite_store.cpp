// The SQLite back end of the result store. Every statement is prepared with bound
// parameters; no text from an upload or a command line is ever part of SQL.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>

#include "central/result_store.h"
#include "central/upload_check.h"

namespace k3::central {

using namespace k3::records;

namespace {

// Runs in a single sqlite3_exec call, which accepts several statements. The IF NOT EXISTS clauses
// let it run on every open. The unique index on results makes a result sent again under the same
// category, name, score and date an ignored insert, and best keeps one row per category and name.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS uploads(
    id INTEGER PRIMARY KEY,
    received TEXT NOT NULL,
    root TEXT NOT NULL,
    file TEXT NOT NULL,
    digest INTEGER NOT NULL,
    name BLOB,
    email BLOB,
    verdict TEXT NOT NULL,
    reason TEXT NOT NULL DEFAULT '',
    UNIQUE(root, file, digest));
CREATE TABLE IF NOT EXISTS results(
    id INTEGER PRIMARY KEY,
    upload_id INTEGER NOT NULL REFERENCES uploads(id),
    category INTEGER NOT NULL,
    name BLOB NOT NULL,
    score INTEGER NOT NULL,
    date REAL NOT NULL,
    seconds INTEGER NOT NULL,
    level INTEGER NOT NULL,
    saves INTEGER NOT NULL,
    removed INTEGER NOT NULL DEFAULT 0,
    verified INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS results_once ON results(category, name, score, date);
CREATE TABLE IF NOT EXISTS best(
    category INTEGER NOT NULL,
    name BLOB NOT NULL,
    result_id INTEGER NOT NULL,
    score INTEGER NOT NULL,
    date REAL NOT NULL,
    PRIMARY KEY(category, name)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS best_by_rank ON best(category, score DESC, result_id);
CREATE TABLE IF NOT EXISTS players(
    name BLOB PRIMARY KEY,
    lookalike BLOB NOT NULL) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS players_by_lookalike ON players(lookalike);
CREATE TABLE IF NOT EXISTS banned(
    name BLOB PRIMARY KEY,
    reason TEXT NOT NULL,
    since TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS moderation(
    id INTEGER PRIMARY KEY,
    time TEXT NOT NULL,
    act TEXT NOT NULL,
    subject TEXT NOT NULL,
    reason TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS reported(key TEXT PRIMARY KEY) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS replays(
    result_id INTEGER PRIMARY KEY REFERENCES results(id),
    bytes BLOB NOT NULL);
)sql";

// Added to stores made before results were verified (a column their results lack).
const char* const kVerifiedColumn = "ALTER TABLE results ADD COLUMN verified INTEGER NOT NULL DEFAULT 0";
// Only verified results are in it, so unverified ones cost no index write.
const char* const kVerifiedIndex =
    "CREATE INDEX IF NOT EXISTS results_verified ON results(category) WHERE verified = 1";

// Owns one prepared statement. Bind calls fill the parameters left to right from next_, and Reset
// rewinds both the statement and that counter for the next use. ok_ starts as the outcome of
// preparing, and a failed bind clears it for good, so one check in Run covers the whole chain.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return ok_; }
    Statement& Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        next_ = 1;
        return *this;
    }
    Statement& Bind(int64_t v) {
        // Because of the trailing && ok_, a statement that failed to prepare or bind earlier stays
        // failed even when this bind succeeds.
        ok_ = sqlite3_bind_int64(stmt_, next_++, v) == SQLITE_OK && ok_;
        return *this;
    }
    Statement& Bind(double v) {
        ok_ = sqlite3_bind_double(stmt_, next_++, v) == SQLITE_OK && ok_;
        return *this;
    }
    Statement& BindText(const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string may be a temporary or may
        // change before the step.
        ok_ = sqlite3_bind_text(stmt_, next_++, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) == SQLITE_OK && ok_;
        return *this;
    }
    // Player names are Windows-1252 bytes, kept as they are.
    Statement& BindBytes(const std::string& v) {
        ok_ = sqlite3_bind_blob(stmt_, next_++, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) == SQLITE_OK && ok_;
        return *this;
    }
    Statement& BindBlob(const std::vector<uint8_t>& v) {
        // With SQLITE_STATIC SQLite keeps the pointer, so the vector must stay alive and unchanged
        // until the statement is stepped and reset.
        ok_ = sqlite3_bind_blob64(stmt_, next_++, v.data(), v.size(), SQLITE_STATIC) == SQLITE_OK && ok_;
        return *this;
    }
    // SQLITE_ROW: a row is there; SQLITE_DONE: finished; anything else failed.
    int Step() { return sqlite3_step(stmt_); }
    // A returned row also counts as success, and a false ok_ fails the run even when the step
    // itself went through.
    bool Run() {
        const int rc = Step();
        return ok_ && (rc == SQLITE_DONE || rc == SQLITE_ROW);
    }
    int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }
    double Real(int column) { return sqlite3_column_double(stmt_, column); }
    bool BytesEqual(int column, const std::string& bytes) {
        const void* data = sqlite3_column_blob(stmt_, column);
        const size_t size = static_cast<size_t>(sqlite3_column_bytes(stmt_, column));
        // For a zero-length or NULL column the blob pointer can be null, so memcmp is only reached
        // when there are bytes to compare.
        return size == bytes.size() && (size == 0 || std::memcmp(data, bytes.data(), size) == 0);
    }
    std::vector<uint8_t> Blob(int column) {
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, column));
        const int size = sqlite3_column_bytes(stmt_, column);
        // A NULL or empty column gives an empty vector.
        return data ? std::vector<uint8_t>(data, data + size) : std::vector<uint8_t>();
    }
    std::string Bytes(int column) {
        const void* data = sqlite3_column_blob(stmt_, column);
        const int size = sqlite3_column_bytes(stmt_, column);
        return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
    int next_ = 1;
};

// Owns the connection and closes it on destruction. Open-ended writes run through InTransaction,
// and uploads go through SqliteBatch.
class SqliteStore final : public ResultStore {
  public:
    explicit SqliteStore(sqlite3* db) : db_(db) {}
    ~SqliteStore() override { sqlite3_close_v2(db_); }

    // Returns an empty string on success, otherwise a message carrying SQLite's error text.
    std::string Prepare() {
        // WAL with full sync: a committed batch is on the disk before its uploads move.
        // A page cache of 16 MiB keeps a batch's index pages in memory.
        for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                                   "PRAGMA busy_timeout=10000",
                                   "PRAGMA cache_size=-16384"}) {
            if (!Exec(pragma)) return Error("cannot set up the store");
        }
        // One transaction: one write to the disk instead of one per table.
        if (!Exec("BEGIN IMMEDIATE")) return Error("cannot set up the store");
        // CREATE TABLE IF NOT EXISTS leaves an existing results table as it is, so an older store
        // gets the column through ALTER. The ALTER is skipped when the column is already there,
        // because adding it twice would fail.
        if (!Exec(kSchema) || (!HasVerifiedColumn() && !Exec(kVerifiedColumn)) || !Exec(kVerifiedIndex)) {
            const std::string error = Error("cannot create the store's tables");
            Exec("ROLLBACK");
            return error;
        }
        if (!Exec("COMMIT")) return Error("cannot create the store's tables");
        return "";
    }

    // A failed query also reports the store as not empty.
    bool IsEmpty() override {
        Statement s(db_, "SELECT EXISTS(SELECT 1 FROM uploads)");
        return s.Step() == SQLITE_ROW && s.Int(0) == 0;
    }

    std::string Add(const std::vector<StoredUpload>& uploads) override {
        // No transaction is opened for an empty list.
        if (uploads.empty()) return "";
        std::string error;
        // If a Put fails, the early return destroys the batch, and its destructor rolls back every
        // upload already put.
        auto batch = BeginBatch(error);
        if (!batch) return error;
        for (const StoredUpload& u : uploads)
            if (error = batch->Put(u); !error.empty()) return error;
        return batch->Commit();
    }

    std::unique_ptr<StoreBatch> BeginBatch(std::string& error) override;

    // For each category, returns up to ranks places, best first, with banned names left out. The
    // full view reads the best table, and the verified view ranks verified, not removed results
    // per name with the same order: higher score, then earlier date, then lower id.
    ComputedTables Tables(int ranks, bool verifiedOnly) override {
        ComputedTables tables;
        // Verified results are few (each needs a replay): their per-player best is taken
        // on the fly, in the order the best table keeps.
        Statement s(db_, verifiedOnly
                             ? "SELECT upload_id, name, score, date, seconds, level, saves, id, verified FROM ("
                               "SELECT *, row_number() OVER (PARTITION BY name ORDER BY score DESC, date, id) AS k "
                               "FROM results INDEXED BY results_verified "
                               "WHERE category = ? AND verified = 1 AND removed = 0) r "
                               "WHERE k = 1 AND NOT EXISTS(SELECT 1 FROM banned WHERE banned.name = r.name) "
                               "ORDER BY score DESC, id"
                             : "SELECT r.upload_id, r.name, r.score, r.date, r.seconds, r.level, r.saves, r.id, "
                               "r.verified FROM best b JOIN results r ON r.id = b.result_id "
                               "WHERE b.category = ? AND NOT EXISTS(SELECT 1 FROM banned WHERE banned.name = b.name) "
                               "ORDER BY b.score DESC, b.result_id");
        for (int c = 0; c < kCategories; ++c) {
            // One prepared statement serves every category; Reset clears the previous category's
            // cursor and bindings.
            s.Reset().Bind(int64_t{c});
            // As in every launcher's merge, a result already listed (same score and date)
            // is not listed again under another name.
            while (static_cast<int>(tables[c].size()) < ranks && s.Step() == SQLITE_ROW) {
                const int64_t score = s.Int(2);
                const double date = s.Real(3);
                bool listed = false;
                for (const ListedResult& above : tables[c])
                    listed = listed || (above.Entry.Score == score && above.Entry.Date == date);
                if (listed) continue;
                ListedResult place;
                place.UploadId = s.Int(0);
                place.Entry.Name.Assign(s.Bytes(1));
                place.Entry.Score = static_cast<int32_t>(s.Int(2));
                place.Entry.Date = s.Real(3);
                place.Entry.PlayingSeconds = static_cast<int32_t>(s.Int(4));
                place.Entry.LevelReached = static_cast<int32_t>(s.Int(5));
                place.Entry.SaveCount = static_cast<int32_t>(s.Int(6));
                place.ResultId = s.Int(7);
                place.Verified = s.Int(8) != 0;
                tables[c].push_back(place);
            }
        }
        return tables;
    }

    std::optional<std::vector<uint8_t>> Replay(int64_t resultId) override {
        Statement s(db_, "SELECT bytes FROM replays WHERE result_id = ?");
        // A missing row and a failed step both give nullopt.
        if (s.Bind(resultId).Step() != SQLITE_ROW) return std::nullopt;
        return s.Blob(0);
    }

    std::string Ban(const std::string& name, const ModerationAct& act) override {
        return InTransaction([&]() -> std::string {
            // OR REPLACE makes a second ban of the same name overwrite its reason and time rather
            // than fail.
            Statement s(db_, "INSERT OR REPLACE INTO banned(name, reason, since) VALUES(?, ?, ?)");
            if (!s.BindBytes(name).BindText(act.Reason).BindText(act.Time).Run()) return Error("cannot ban");
            // The act is logged in the same transaction, so a ban is never kept without its log
            // entry, and the reverse holds too.
            return Record(act);
        });
    }

    std::string Unban(const std::string& name, const ModerationAct& act) override {
        return InTransaction([&]() -> std::string {
            Statement s(db_, "DELETE FROM banned WHERE name = ?");
            if (!s.BindBytes(name).Run()) return Error("cannot unban");
            // This message rolls the transaction back through InTransaction, so nothing is logged
            // for a name that was not banned.
            if (sqlite3_changes(db_) == 0) return "the name is not banned";
            return Record(act);
        });
    }

    std::string RemoveUpload(int64_t uploadId, const ModerationAct& act) override {
        return InTransaction([&]() -> std::string {
            // Only accepted uploads match, so removing the same upload a second time ends in the
            // message below.
            Statement mark(db_, "UPDATE uploads SET verdict = 'removed', reason = ? WHERE id = ? AND verdict = 'accepted'");
            if (!mark.BindText(act.Reason).Bind(uploadId).Run()) return Error("cannot remove");
            if (sqlite3_changes(db_) == 0) return "no accepted upload with the id " + std::to_string(uploadId);
            Statement results(db_, "UPDATE results SET removed = 1 WHERE upload_id = ?");
            if (!results.Bind(uploadId).Run()) return Error("cannot remove");
            // The players' best results that came with it are taken again from the rest.
            Statement affected(db_, "SELECT DISTINCT category, name FROM results WHERE upload_id = ?");
            affected.Bind(uploadId);
            std::vector<std::pair<int64_t, std::string>> keys;
            while (affected.Step() == SQLITE_ROW) keys.emplace_back(affected.Int(0), affected.Bytes(1));
            Statement drop(db_, "DELETE FROM best WHERE category = ? AND name = ?");
            Statement pick(db_,
                           "INSERT INTO best(category, name, result_id, score, date) "
                           "SELECT category, name, id, score, date FROM results "
                           "WHERE category = ? AND name = ? AND removed = 0 "
                           "ORDER BY score DESC, date, id LIMIT 1");
            // Each affected player's row is deleted and then chosen again from the results that
            // are left. If none is left, pick inserts nothing and the player drops out of best.
            for (const auto& [category, name] : keys) {
                if (!drop.Reset().Bind(category).BindBytes(name).Run() ||
                    !pick.Reset().Bind(category).BindBytes(name).Run())
                    return Error("cannot remove");
            }
            return Record(act);
        });
    }

    // Recomputes every player's best from the results that are not removed, then logs the act, all
    // in one transaction.
    std::string Rebuild(const ModerationAct& act) override {
        return InTransaction([&]() -> std::string {
            if (!Exec("DELETE FROM best")) return Error("cannot rebuild");
            // One pass in the order of the unique index (category, name, score, date), no
            // sort: a player's best is the first row of the last score run of the group
            // (the highest score, the earliest date; score and date never repeat there).
            Statement scan(db_,
                           "SELECT category, name, id, score, date FROM results "
                           "INDEXED BY results_once WHERE removed = 0 "
                           "ORDER BY category, name, score, date");
            Statement put(db_, "INSERT INTO best(category, name, result_id, score, date) VALUES(?, ?, ?, ?, ?)");
            if (!scan.ok() || !put.ok()) return Error("cannot rebuild");
            struct Best {
                int64_t Category = -1;
                std::string Name;
                int64_t Id = 0, Score = 0;
                double Date = 0;
            } best;
            auto flush = [&] {
                // With no group read yet there is nothing to write, which counts as success.
                return best.Category < 0 ||
                       put.Reset().Bind(best.Category).BindBytes(best.Name).Bind(best.Id)
                           .Bind(best.Score).Bind(best.Date).Run();
            };
            int rc;
            while ((rc = scan.Step()) == SQLITE_ROW) {
                const int64_t category = scan.Int(0);
                const int64_t score = scan.Int(3);
                // Example: rows (0, A, 100, d1), (0, A, 200, d2), (0, A, 200, d3). The first row
                // starts group A and holds 100. The second row replaces that with 200 at d2. The
                // third has the same score and is skipped. The final flush writes 200 at d2.
                const bool sameGroup = category == best.Category && scan.BytesEqual(1, best.Name);
                if (sameGroup && score == best.Score) continue;  // a later date of the same score
                if (!sameGroup) {
                    if (!flush()) return Error("cannot rebuild");
                    best.Category = category;
                    best.Name = scan.Bytes(1);
                }
                best.Id = scan.Int(2);
                best.Score = score;
                best.Date = scan.Real(4);
            }
            // Checking for SQLITE_DONE keeps a scan that stopped on an error from being taken as
            // complete; the flush writes the last group.
            if (rc != SQLITE_DONE || !flush()) return Error("cannot rebuild");
            return Record(act);
        });
    }

    std::vector<std::string> BannedNames() override {
        std::vector<std::string> names;
        // Names are blobs, so the order is by raw byte value.
        Statement s(db_, "SELECT name FROM banned ORDER BY name");
        while (s.Step() == SQLITE_ROW) names.push_back(s.Bytes(0));
        return names;
    }

    bool FirstReport(const std::string& key) override {
        Statement s(db_, "INSERT OR IGNORE INTO reported(key) VALUES(?)");
        // True only when this call inserted the key. A key already present, or a failure, gives
        // false.
        return s.BindText(key).Run() && sqlite3_changes(db_) > 0;
    }

    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    std::string Error(const std::string& what) { return what + ": " + sqlite3_errmsg(db_); }
    sqlite3* Db() { return db_; }

  private:
    bool HasVerifiedColumn() {
        Statement s(db_, "SELECT 1 FROM pragma_table_info('results') WHERE name = 'verified'");
        return s.Step() == SQLITE_ROW;
    }

    // BEGIN IMMEDIATE takes the write lock at the start, waiting up to the busy timeout. Any
    // non-empty string from work rolls back, including plain messages such as a name not banned,
    // and is returned as it is.
    template <typename Work>
    std::string InTransaction(Work work) {
        if (!Exec("BEGIN IMMEDIATE")) return Error("the store is busy");
        std::string error = work();
        if (!error.empty()) {
            Exec("ROLLBACK");
            return error;
        }
        if (!Exec("COMMIT")) return Error("cannot commit");
        return "";
    }

    std::string Record(const ModerationAct& act) {
        Statement s(db_, "INSERT INTO moderation(time, act, subject, reason) VALUES(?, ?, ?, ?)");
        if (!s.BindText(act.Time).BindText(act.Act).BindText(act.Subject).BindText(act.Reason).Run())
            return Error("cannot record the act");
        return "";
    }

    sqlite3* db_;
};

// The statements of a batch are prepared once and reused for every upload.
class SqliteBatch final : public StoreBatch {
  public:
    // The statements are prepared before the transaction begins, and open_ records whether BEGIN
    // succeeded. Ready must be checked before use, as BeginBatch does.
    explicit SqliteBatch(SqliteStore& store)
        : store_(store),
          db_(store.Db()),
          upload_(db_,
                  "INSERT OR IGNORE INTO uploads(received, root, file, digest, name, email, "
                  "verdict, reason) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
          result_(db_,
                  "INSERT OR IGNORE INTO results(upload_id, category, name, score, date, "
                  "seconds, level, saves, verified) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          best_(db_,
                "INSERT INTO best(category, name, result_id, score, date) VALUES(?, ?, ?, ?, ?) "
                "ON CONFLICT(category, name) DO UPDATE SET result_id = excluded.result_id, "
                "score = excluded.score, date = excluded.date "
                "WHERE excluded.score > best.score OR "
                "(excluded.score = best.score AND excluded.date < best.date)"),
          player_(db_, "INSERT OR IGNORE INTO players(name, lookalike) VALUES(?, ?)"),
          lookalike_(db_, "SELECT name FROM players WHERE lookalike = ? AND name <> ? LIMIT 1"),
          // A result stored before without its replay becomes verified when it comes again
          // with one.
          verify_(db_,
                  "UPDATE results SET verified = 1 WHERE category = ? AND name = ? AND score = ? "
                  "AND date = ? AND verified = 0 RETURNING id"),
          replay_(db_, "INSERT OR IGNORE INTO replays(result_id, bytes) VALUES(?, ?)") {
        open_ = store_.Exec("BEGIN IMMEDIATE");
    }
    ~SqliteBatch() override {
        // A batch dropped without Commit, for example after a failed Put, undoes everything it
        // wrote.
        if (open_) store_.Exec("ROLLBACK");
    }

    bool Ready(std::string& error) {
        const bool ok = open_ && upload_.ok() && result_.ok() && best_.ok() && player_.ok() &&
                        lookalike_.ok() && verify_.ok() && replay_.ok();
        if (!ok) error = store_.Error(open_ ? "cannot store the uploads" : "the store is busy");
        return ok;
    }

    std::optional<std::string> Lookalike(const std::string& name) override {
        std::optional<std::string> found;
        // Finds another stored player whose LookalikeKey matches this name's, excluding the name
        // itself.
        lookalike_.Reset().BindBytes(LookalikeKey(name)).BindBytes(name);
        if (lookalike_.Step() == SQLITE_ROW) found = lookalike_.Bytes(0);
        // Reset at once, so that the statement holds no open read between calls.
        lookalike_.Reset();
        return found;
    }

    std::string Put(const StoredUpload& u) override {
        upload_.Reset().BindText(u.Received).BindText(u.Root).BindText(u.File)
            .Bind(static_cast<int64_t>(u.Digest));
        if (u.Decoded) upload_.BindBytes(u.Name).BindBytes(u.EMail);
        else upload_.BindText("").BindText("");
        upload_.BindText(u.Accepted ? "accepted" : "refused").BindText(u.Reason);
        if (!upload_.Run()) return Failed();
        // No change means this root, file and digest were logged before, so nothing is added. A
        // refused upload stores only its log row.
        if (sqlite3_changes(db_) == 0 || !u.Accepted) return "";  // merged before
        const int64_t uploadId = sqlite3_last_insert_rowid(db_);
        const std::string* lastName = nullptr;
        for (const SentResult& r : u.Results) {
            // A result with no name of its own is filed under the uploader's name.
            const std::string& name = r.Name.empty() ? u.Name : r.Name;
            if (!StoreResult(uploadId, r, name, r.Verified ? &r.Replay : nullptr)) return Failed();
            // A players row is written only when the name differs from the previous result's.
            // lastName points into u, which outlives the loop.
            if (!lastName || *lastName != name) {
                if (!player_.Reset().BindBytes(name).BindBytes(LookalikeKey(name)).Run()) return Failed();
            }
            lastName = &name;
        }
        return "";
    }

    std::string Commit() override {
        if (!open_) return "the batch is closed";
        // Cleared first, so the destructor does not roll back a second time whatever happens next.
        open_ = false;
        if (!store_.Exec("COMMIT")) {
            const std::string error = store_.Error("cannot store the uploads");
            store_.Exec("ROLLBACK");
            return error;
        }
        return "";
    }

  private:
    std::string Failed() { return store_.Error("cannot store the uploads"); }

    bool StoreResult(int64_t uploadId, const SentResult& r, const std::string& name,
                     const std::vector<uint8_t>* replay) {
        const TUploadEntry& e = r.Entry;
        if (!result_.Reset().Bind(uploadId).Bind(int64_t{r.Category}).BindBytes(name)
                 .Bind(int64_t{e.Score}).Bind(e.Date).Bind(int64_t{e.PlayingSeconds})
                 .Bind(int64_t{e.LevelReached}).Bind(int64_t{e.SaveCount})
                 .Bind(int64_t{replay ? 1 : 0}).Run())
            return false;
        int64_t resultId = 0;
        // The unique index matched an existing result, which may be removed. Only its verification
        // can change, and only when a replay came with it.
        if (sqlite3_changes(db_) == 0) {  // stored before (and maybe removed)
            if (!replay) return true;
            verify_.Reset().Bind(int64_t{r.Category}).BindBytes(name).Bind(int64_t{e.Score}).Bind(e.Date);
            const int rc = verify_.Step();
            // RETURNING yields a row only if the result was still unverified. An already verified
            // result leaves resultId at 0, and its first replay is kept.
            if (rc == SQLITE_ROW) resultId = verify_.Int(0);
            verify_.Reset();
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) return false;
            return resultId == 0 || replay_.Reset().Bind(resultId).BindBlob(*replay).Run();
        }
        resultId = sqlite3_last_insert_rowid(db_);
        // A new result stores its replay, if any, and then competes for the player's best.
        if (replay && !replay_.Reset().Bind(resultId).BindBlob(*replay).Run()) return false;
        // The upsert replaces the best row only for a higher score, or the same score at an
        // earlier date. Example: with a best of 500 at day 10, 500 at day 9 replaces it, while 500
        // at day 11 and 400 do not.
        return best_.Reset().Bind(int64_t{r.Category}).BindBytes(name).Bind(resultId)
            .Bind(int64_t{e.Score}).Bind(e.Date).Run();
    }

    SqliteStore& store_;
    sqlite3* db_;
    Statement upload_, result_, best_, player_, lookalike_, verify_, replay_;
    bool open_ = false;
};

std::unique_ptr<StoreBatch> SqliteStore::BeginBatch(std::string& error) {
    auto batch = std::make_unique<SqliteBatch>(*this);
    // On failure the batch is destroyed here, and its destructor rolls back if BEGIN had
    // succeeded.
    if (!batch->Ready(error)) return nullptr;
    return batch;
}

}  // namespace

std::unique_ptr<ResultStore> OpenSqliteStore(const std::string& file, std::string& error) {
    // The store holds e-mail addresses: readable by the service alone.
    const mode_t previous = ::umask(077);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                   nullptr);
    ::umask(previous);
    if (rc != SQLITE_OK) {
        error = file + ": cannot open the store: " + (db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite can hand back a handle even when opening fails, so the handle is closed here;
        // closing a null handle does nothing.
        sqlite3_close_v2(db);
        return nullptr;
    }
    auto store = std::make_unique<SqliteStore>(db);
    error = store->Prepare();
    if (!error.empty()) {
        error = file + ": " + error;
        // The store goes out of scope here, and its destructor closes the connection.
        return nullptr;
    }
    return store;
}

}  // namespace k3::central
