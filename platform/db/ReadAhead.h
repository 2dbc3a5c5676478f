#pragma once
// Reads sent ahead: a sequence that knows the statements it will open (their texts and
// values) sends them now, in one round trip, and each result waits on its database for the
// same text with the same values, which Database::exec and Database::readBatch then take
// instead of asking the server. The sequence runs as it would without them, in its own order,
// its queries opening with their own events.
//
// Nothing is taken from before a write: a statement run on the database that is not a plain
// SELECT (a write, a call), a statement batch, a transaction or savepoint, or another
// connection drops what waits. Reads are sent ahead outside a transaction only; inside one
// nothing is sent. When the batch meets a server error nothing waits, and each statement runs,
// and fails, in its turn. What is left waits until the sequence drops it (ReadAheadScope).
#include "platform/db/Database.h"

#include <vector>

namespace korva::db {

class Query;

void readAhead(Database& db, const std::vector<BatchItem>& items);
// What each query (all on one database) would run on Open with its text and parameter values
// now; the queries stay as they are.
void readAhead(const std::vector<Query*>& queries);
// Reads that follow the commit of the transaction open on the database: they go in the
// COMMIT's round trip, run once it went through, and then wait as reads sent ahead do. A
// commit that fails or is rolled back sends none, and nor does a rollback; writes before the
// commit leave them waiting for it. Outside a transaction they are sent ahead at once.
void readWithCommit(Database& db, const std::vector<BatchItem>& items);
void readWithCommit(const std::vector<Query*>& queries);
void dropReadAhead(const Database& db);
// What waits, and what waits for the commit.
void dropReadAheadAndWithCommit(const Database& db);
int readAheadWaiting(const Database& db);  // results still waiting (for tests)

// Drops what is left waiting on a database, or still waiting for its commit, when the sequence
// that sent it ends, however it ends.
class ReadAheadScope {
  public:
    explicit ReadAheadScope(Database& db) : m_db(db) {}
    ~ReadAheadScope() { dropReadAheadAndWithCommit(m_db); }
    ReadAheadScope(const ReadAheadScope&) = delete;
    ReadAheadScope& operator=(const ReadAheadScope&) = delete;

  private:
    Database& m_db;
};

}  // namespace korva::db
