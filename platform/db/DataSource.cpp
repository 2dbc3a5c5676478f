/*
 * Relays one dataset's events as Qt signals. SetDataSet and the destructor keep the observer
 * registration in step with the pointer, which is not owned. For each event datasetEvent emits
 * changed first, then the narrower signals that fit it.
 */
#include "platform/db/DataSource.h"

namespace korva::db {

DataSource::~DataSource() {
    if (m_ds) m_ds->removeObserver(this);
}

void DataSource::SetDataSet(Dataset* ds) {
    if (m_ds == ds) return;
    if (m_ds) m_ds->removeObserver(this);
    m_ds = ds;
    if (m_ds) m_ds->addObserver(this);
    // Listeners must reread everything, even when the new dataset is null; Enabled is not
    // consulted here.
    emit changed(DatasetEvent::RowsReset, -1, nullptr);
    emit dataChanged(nullptr);
    emit stateChanged();
}

bool DataSource::Edit() {
    if (!m_ds || !m_ds->Active()) return false;
    auto st = m_ds->State();
    if (st == DatasetState::Edit || st == DatasetState::Insert) return true;
    // A dataset already in edit or insert has passed above, so AutoEdit only blocks starting an
    // edit.
    if (!AutoEdit || m_ds->ReadOnly) return false;
    m_ds->Edit();
    return true;
}

void DataSource::datasetEvent(Dataset&, DatasetEvent ev, int row, Field* field) {
    if (ev == DatasetEvent::Destroyed) {
        // The dataset is going: nothing may reach it through this source any more.
        m_ds = nullptr;
        emit changed(ev, -1, nullptr);
        emit stateChanged();
        emit dataChanged(nullptr);
        return;
    }
    // Destroyed is handled before this test because even a disabled source must drop its pointer.
    if (!Enabled) return;
    emit changed(ev, row, field);
    switch (ev) {
        case DatasetEvent::BeforePost:
            emit beforePost();
            break;
        case DatasetEvent::StateChanged:
            emit stateChanged();
            break;
        case DatasetEvent::FieldChanged:
            emit dataChanged(field);
            break;
        case DatasetEvent::Opened:
        case DatasetEvent::Closed:
            emit stateChanged();
            emit dataChanged(nullptr);
            break;
        case DatasetEvent::RowChanged:
            // m_ds is tested again since a slot run by the emit above may have cleared it.
            if (m_ds && row == m_ds->CurrentRow()) emit dataChanged(nullptr);
            break;
        case DatasetEvent::RowInserted:
        case DatasetEvent::RowRemoved:
            break;
        case DatasetEvent::Scrolled:
        case DatasetEvent::RowsReset:
            emit dataChanged(nullptr);
            break;
        case DatasetEvent::Destroyed:
            break;
    }
}

}  // namespace korva::db
