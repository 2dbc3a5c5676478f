// The cached updates of a dataset: applying them in cache order, making them the stored
// values (at once, or when the caller's transaction commits), undoing and cancelling them.
#include "platform/db/Dataset.h"

#include <QCoreApplication>
#include <algorithm>

namespace korva::db {

// Deleted rows are kept apart in m_deleted, so a scan of m_rows alone would miss a dataset whose
// only change is a deletion.
bool Dataset::UpdatesPending() const {
    if (!m_deleted.empty()) return true;
    for (auto& r : m_rows)
        if (r->status != UpdateStatus::Unmodified) return true;
    return false;
}

// With no current row, or an index past the end, the answer is Unmodified instead of a failed
// access.
UpdateStatus Dataset::RowUpdateStatus() const {
    if (m_cur < 0 || m_cur >= int(m_rows.size())) return UpdateStatus::Unmodified;
    return m_rows[m_cur]->status;
}

// Writes the one change that m_readPtr points at. A handler in OnUpdateRecord takes over
// completely; without one the call throws, which ends the whole ApplyUpdates run.
void Dataset::writeUpdate(UpdateKind kind) {
    if (OnUpdateRecord) return OnUpdateRecord(*this, kind);
    QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
    throw Error(
        QCoreApplication::translate("korva_db", "%1: não há instruções de atualização").arg(n));
}

// Sends the cached changes but leaves the status of each row as it is: CommitUpdates,
// CommitUpdatesKeepingUndo or ConfirmAppliedUpdates later turns them into stored values. If a
// write throws, the changes are therefore still pending and can be applied again.
void Dataset::ApplyUpdates() {
    checkActive();
    // An edit still open is posted first, so that it is among the changes collected below.
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
    std::vector<Row*> changes;
    for (auto& r : m_rows)
        if (r->status != UpdateStatus::Unmodified) changes.push_back(r.get());
    for (auto& r : m_deleted) changes.push_back(r.get());
    // Edited and deleted rows come from two lists, and seq merges them into the order the changes
    // were made. Deleting key 5 and then inserting a new key 5 must reach the server in that
    // order, or the insert would collide.
    std::sort(changes.begin(), changes.end(), [](Row* a, Row* b) { return a->seq < b->seq; });
    if (changes.empty()) return;
    std::vector<UpdateKind> kinds;
    kinds.reserve(changes.size());
    for (Row* r : changes)
        kinds.push_back(r->status == UpdateStatus::Inserted  ? UpdateKind::Insert
                        : r->status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                             : UpdateKind::Modify);
    // readRow moves m_readPtr from change to change, so the caller's read position is put back on
    // both the normal and the failing path.
    const Row* saved = m_readPtr;
    m_applying = std::move(changes);
    try {
        writeUpdates(kinds);
    } catch (...) {
        m_applying.clear();
        m_readPtr = saved;
        throw;
    }
    // Recorded only after every write has succeeded, and as copies, so that later edits don't
    // alter what the transaction is known to have written. A deletion has no values to keep.
    if (keepsAppliedUpdates())
        for (Row* r : m_applying)
            m_applied.push_back({r->id, r->status,
                                 r->status == UpdateStatus::Deleted
                                     ? nullptr
                                     : std::make_shared<const std::vector<Cell>>(rowValues(*r))});
    m_applying.clear();
    m_readPtr = saved;
}

// Settles the rows recorded by ApplyUpdates against what they hold now, since they may have been
// edited, cancelled or deleted after the apply. Rows still equal to what was written become
// Unmodified; other changes stay pending on top of the new stored values.
void Dataset::ConfirmAppliedUpdates() {
    if (m_applied.empty()) return;
    // Latest first: a row applied twice in the transaction holds what its last apply wrote.
    std::vector<Bookmark> done;
    for (auto a = m_applied.rbegin(); a != m_applied.rend(); ++a) {
        if (std::find(done.begin(), done.end(), a->id) != done.end()) continue;
        done.push_back(a->id);
        auto gone = std::find_if(m_deleted.begin(), m_deleted.end(),
                                 [&](const RowPtr& r) { return r->id == a->id; });
        if (a->status == UpdateStatus::Deleted) {
            if (gone != m_deleted.end()) m_deleted.erase(gone);
            continue;
        }
        // A row written as an insert or update may have been deleted since, so m_deleted is
        // searched before m_rows. A row found in neither is skipped.
        Row* r = nullptr;
        if (gone != m_deleted.end())
            r = gone->get();
        else if (const int at = rowIndexOf(a->id); at >= 0)
            r = m_rows[size_t(at)].get();
        if (!r) continue;
        r->calc.reset();
        // Only a row that still holds exactly the written values is finished. Its seq returns to 0
        // along with its status.
        if (r->status != UpdateStatus::Unmodified && r->status != UpdateStatus::Deleted && r->cur &&
            *r->cur == *a->values) {
            r->base = std::move(r->cur);
            r->status = UpdateStatus::Unmodified;
            r->seq = 0;
            continue;
        }
        // Changed since (or its changes given up): the server holds what was written.
        r->base = std::make_unique<std::vector<Cell>>(*a->values);
        // The server already has this row, so its next apply has to be an update; a second insert
        // would duplicate it.
        if (r->status == UpdateStatus::Inserted) r->status = UpdateStatus::Modified;
    }
    m_applied.clear();
    notify(DatasetEvent::RowsReset);
}

// The index i names the same change in kinds and in m_applying, and readRow has to come before
// writeUpdate so that the write sees the right row.
void Dataset::writeUpdates(const std::vector<UpdateKind>& kinds) {
    for (int i = 0; i < int(kinds.size()); ++i) {
        readRow(i);
        writeUpdate(kinds[i]);
    }
}

// Valid only while ApplyUpdates runs: m_applying is empty at other times, and at() then throws.
void Dataset::readRow(int change) {
    m_readPtr = m_applying.at(change);
}

// Puts values into a row while it is being applied. They go into cur, leaving base as the stored
// version, and ApplyUpdates records them with the row because it copies the values after the
// writes. Field indexes out of range are ignored.
void Dataset::setAppliedValues(int change, const std::vector<std::pair<int, Cell>>& values) {
    Row& r = *m_applying.at(change);
    if (r.status == UpdateStatus::Deleted || values.empty()) return;
    if (!r.cur) r.cur = std::make_unique<std::vector<Cell>>(rowValues(r));
    for (auto& [fi, cell] : values)
        if (fi >= 0 && fi < int(r.cur->size())) (*r.cur)[fi] = cell;
    r.calc.reset();
}

// Names a change by its key, for example "id=5, item=2". If none of keyFields is a data field, the
// first data field stands in; with no data field at all the text is empty.
QString Dataset::rowKeyText(int change, const QStringList& keyFields) const {
    const Row* r = m_applying.at(change);
    // The key as it is stored; a new row has only the values typed.
    auto texto = [&](const Field& f) {
        const int i = f.Index();
        CellView c = r->status == UpdateStatus::Inserted && r->cur
                         ? CellView{(*r->cur)[i].null, (*r->cur)[i].text}
                         : storedCell(*r, i);
        return f.FieldName() + u'=' + (c.null ? QStringLiteral("null") : fromView(c.text));
    };
    QStringList partes;
    for (const QString& nome : keyFields)
        if (const Field* f = FindField(nome); f && f->Kind() == FieldKind::Data)
            partes << texto(*f);
    if (!partes.isEmpty()) return partes.join(QStringLiteral(", "));
    for (auto& f : m_fields)
        if (f->Kind() == FieldKind::Data) return texto(*f);
    return {};
}

// Makes the cached values the stored ones in memory, with no write to the server and no way back.
// Deleted rows are destroyed here.
void Dataset::CommitUpdates() {
    for (auto& r : m_rows) {
        if (r->status == UpdateStatus::Unmodified) continue;
        if (r->cur) r->base = std::move(r->cur);
        r->status = UpdateStatus::Unmodified;
        r->seq = 0;
    }
    m_deleted.clear();
}

// Does the same as CommitUpdates, but saves enough for UndoCommitUpdates to restore the pending
// state. Repeated calls add to the same undo list until it is undone or forgotten.
void Dataset::CommitUpdatesKeepingUndo() {
    for (auto& r : m_rows) {
        if (r->status == UpdateStatus::Unmodified) continue;
        CommitUndo u{r->id, nullptr, r->status, r->seq, r->cur != nullptr};
        // The old base has to move into the undo entry before cur replaces it. Without cur the
        // base does not change, and hadValues tells the undo to leave it alone.
        if (r->cur) {
            u.base = std::move(r->base);
            r->base = std::move(r->cur);
        }
        m_commitUndo.push_back(std::move(u));
        r->status = UpdateStatus::Unmodified;
        r->seq = 0;
    }
    for (auto& r : m_deleted) m_commitUndoDeleted.push_back(std::move(r));
    m_deleted.clear();
}

// Makes committed changes pending again. Stored A, changed to B and committed, then to C and
// committed, leaves entries A and B with base C. The later entry gives cur C and base B; the
// earlier one keeps cur C and sets base A.
void Dataset::UndoCommitUpdates() {
    // Latest first, so a row committed twice ends with its first stored values and status.
    for (auto u = m_commitUndo.rbegin(); u != m_commitUndo.rend(); ++u) {
        const int at = rowIndexOf(u->id);
        if (at < 0) continue;  // gone since (closed, or deleted without a cache)
        Row& r = *m_rows[size_t(at)];
        if (u->hadValues) {
            // What the row holds now is what was typed; the earlier stored values return.
            if (!r.cur) r.cur = std::move(r.base);
            r.base = std::move(u->base);
        }
        r.calc.reset();
        r.status = u->status;
        r.seq = u->seq;
    }
    m_commitUndo.clear();
    for (auto& r : m_commitUndoDeleted) m_deleted.push_back(std::move(r));
    m_commitUndoDeleted.clear();
    // Rows deleted after the commit may already be in m_deleted, and the restored ones were
    // appended behind them, so the list is put back in seq order.
    std::sort(m_deleted.begin(), m_deleted.end(),
              [](const RowPtr& a, const RowPtr& b) { return a->seq < b->seq; });
    notify(DatasetEvent::RowsReset);
}

// Ends the chance to undo and frees the deleted rows that were held for it.
void Dataset::ForgetCommitUndo() {
    m_commitUndo.clear();
    m_commitUndoDeleted.clear();
}

// Returns every cached change to its stored values, the open edit included. Inserted rows vanish,
// modified ones drop cur, and deleted ones are put back.
void Dataset::CancelUpdates() {
    if (!Active()) return;
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Cancel();
    Bookmark keep = GetBookmark();
    // Runs backwards so that erasing a row does not shift the ones still to be visited.
    for (size_t i = m_rows.size(); i-- > 0;) {
        Row& r = *m_rows[i];
        if (r.status == UpdateStatus::Inserted) {
            m_rows.erase(m_rows.begin() + long(i));
        } else if (r.status == UpdateStatus::Modified) {
            r.cur.reset();
            r.calc.reset();
            r.status = UpdateStatus::Unmodified;
            r.seq = 0;
        }
    }
    // Deleted rows come back where they were, latest deletion first back out.
    std::sort(m_deleted.begin(), m_deleted.end(),
              [](const RowPtr& a, const RowPtr& b) { return a->seq > b->seq; });
    // With rows A, B, C, deleting A and then B records position 0 for both. Restoring B first
    // gives B, C and then A, B, C; the other order would give B, A, C. The clamp covers positions
    // past the end now that inserted rows are gone.
    for (auto& r : m_deleted) {
        int at = std::clamp(r->deletedAt, 0, int(m_rows.size()));
        r->status = UpdateStatus::Unmodified;
        r->seq = 0;
        r->deletedAt = -1;
        r->cur.reset();
        r->calc.reset();
        m_rows.insert(m_rows.begin() + at, std::move(r));
    }
    m_deleted.clear();
    int i = rowIndexOf(keep);
    // If the current row was an inserted one, the cursor stays at the nearest valid index, or -1
    // when no rows remain.
    m_cur =
        i >= 0 ? i : (m_rows.empty() ? -1 : std::min(std::max(m_cur, 0), int(m_rows.size()) - 1));
    m_bof = m_eof = m_rows.empty();
    notify(DatasetEvent::RowsReset);
    notify(DatasetEvent::Scrolled, m_cur);
}

// Undoes the cached change of the current row only. An inserted row has no stored version to
// return to, so it is removed.
void Dataset::RevertRecord() {
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Cancel();
    if (m_cur < 0) return;
    Row& r = *m_rows[m_cur];
    if (r.status == UpdateStatus::Inserted) {
        int at = m_cur;
        m_rows.erase(m_rows.begin() + at);
        notify(DatasetEvent::RowRemoved, at);
        // After the last row is removed the cursor moves to the one before it, or to -1 if it was
        // the only row.
        if (m_cur >= int(m_rows.size())) m_cur = int(m_rows.size()) - 1;
        notify(DatasetEvent::Scrolled, m_cur);
        return;
    }
    r.cur.reset();
    r.calc.reset();
    r.status = UpdateStatus::Unmodified;
    r.seq = 0;
    notify(DatasetEvent::RowChanged, m_cur);
}

// Overwrites the named data cells of the current row and makes the result its stored version, so
// the row no longer counts as pending. Cells not named keep their present values; unknown names
// and fields that aren't data are ignored.
void Dataset::ReplaceRowValues(const std::vector<std::pair<QString, Cell>>& values) {
    checkActive();
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Cancel();
    if (m_cur < 0) return;
    Row& r = *m_rows[m_cur];
    auto cells = std::make_unique<std::vector<Cell>>(rowValues(r));
    for (auto& [name, cell] : values)
        if (Field* f = FindField(name); f && f->Kind() == FieldKind::Data)
            (*cells)[f->Index()] = cell;
    r.base = std::move(cells);
    r.cur.reset();
    r.calc.reset();
    r.status = UpdateStatus::Unmodified;
    r.seq = 0;
    notify(DatasetEvent::RowChanged, m_cur);
}

// -- notifications

}  // namespace korva::db
