/*
 * Binds a widget to one field by name, following a DataSource's single changed signal. Dataset
 * events enter through onEvent, which decides whether to redisplay, flush the pending edit or drop
 * it; the control supplies the actual reading and writing as callbacks. The modified flag marks
 * text not yet written, and the updating flag keeps the link's own write from being taken for an
 * outside change.
 */
#include "platform/ui/DataLink.h"

#include <QEvent>
#include <QWidget>

namespace korva::ui {

namespace {
FieldLink::Resolver& resolver() {
    static FieldLink::Resolver r;
    return r;
}
}  // namespace

FieldLink::FieldLink(QWidget* control) : QObject(control), m_control(control) {
    control->installEventFilter(this);
}

void FieldLink::setDataSourceResolver(Resolver r) {
    resolver() = std::move(r);
}

db::DataSource* FieldLink::DataSource() const {
    return m_ds;
}

void FieldLink::SetDataSource(db::DataSource* ds) {
    if (m_ds == ds) return;
    // The old connection must go first, or events of the previous source would still reach
    // onEvent.
    if (m_conn) disconnect(m_conn);
    m_ds = ds;
    m_dsName.clear();
    if (ds)
        m_conn =
            connect(ds, &db::DataSource::changed, this,
                    [this](db::DatasetEvent ev, int row, db::Field* f) { onEvent(ev, row, f); });
    m_modified = false;
    dataChange();
}

QString FieldLink::DataField() const {
    return m_field;
}

void FieldLink::SetDataField(const QString& name) {
    if (m_field == name) return;
    m_field = name;
    m_modified = false;
    dataChange();
}

db::Dataset* FieldLink::DataSet() const {
    return m_ds ? m_ds->DataSet() : nullptr;
}

// Looked up by name on every call, so no field pointer outlives a close or reopen of the dataset.
db::Field* FieldLink::Field() const {
    db::Dataset* ds = DataSet();
    if (!ds || !ds->Active() || m_field.isEmpty()) return nullptr;
    return ds->FindField(m_field);
}

bool FieldLink::Active() const {
    db::Dataset* ds = DataSet();
    return ds && ds->Active();
}

bool FieldLink::Editing() const {
    db::Dataset* ds = DataSet();
    return ds && (ds->State() == db::DatasetState::Edit || ds->State() == db::DatasetState::Insert);
}

bool FieldLink::CanModify() const {
    db::Field* f = Field();
    return f && m_ds->Enabled && !f->ReadOnly && f->Kind() == db::FieldKind::Data &&
           f->DataSet()->CanModify();
}

bool FieldLink::Edit() {
    if (!CanModify()) return false;
    if (Editing()) return true;
    // Editing is checked again because the source may return without the dataset having entered
    // edit or insert.
    return m_ds->Edit() && Editing();
}

void FieldLink::Reset() {
    m_modified = false;
    dataChange();
}

void FieldLink::UpdateRecord() {
    if (!m_modified) return;
    if (!Field()) {
        m_modified = false;
        return;
    }
    m_updating = true;
    try {
        if (OnUpdateData) OnUpdateData();
    } catch (...) {
        // On a refused write only the updating flag is cleared; the modified flag stays set, so
        // the typed value is still pending for the next attempt.
        m_updating = false;
        throw;
    }
    m_updating = false;
    m_modified = false;
}

void FieldLink::dataChange() {
    if (OnDataChange) OnDataChange();
}

void FieldLink::onEvent(db::DatasetEvent ev, int row, db::Field* field) {
    using E = db::DatasetEvent;
    db::Dataset* ds = DataSet();
    switch (ev) {
        case E::BeforePost:
            UpdateRecord();
            break;
        case E::Opened:
        case E::Closed:
        case E::Destroyed:
            m_modified = false;
            if (OnActiveChange) OnActiveChange();
            dataChange();
            break;
        case E::RowsReset:
        case E::Scrolled:
            m_modified = false;
            dataChange();
            break;
        case E::RowInserted:
        case E::RowChanged:
            if (ds && row == ds->CurrentRow()) {
                // While UpdateRecord runs, the row event caused by its own write must not clear
                // the flag; UpdateRecord clears it once the write has succeeded.
                if (!m_updating) m_modified = false;
                dataChange();
            }
            break;
        case E::FieldChanged:
            if (m_updating) break;
            // A null field stands for a change not tied to one field, so it refreshes this link
            // too.
            if (!field || field == Field()) {
                m_modified = false;
                dataChange();
            }
            break;
        case E::StateChanged:
            if (OnEditingChange) OnEditingChange();
            if (ds && ds->State() == db::DatasetState::Browse) {
                m_modified = false;
                dataChange();
            }
            break;
        case E::RowRemoved:
            break;
    }
}

// Fills only the missing half of the binding, so a source or field set in code wins over the
// dynamic properties. The control's window is searched before the resolver.
void FieldLink::resolve() {
    if (!m_ds) {
        QString name = m_control->property("DataSource").toString();
        if (!name.isEmpty()) {
            db::DataSource* found = nullptr;
            if (QWidget* w = m_control->window()) found = w->findChild<db::DataSource*>(name);
            if (!found && resolver()) found = resolver()(m_control, name);
            if (found) SetDataSource(found);
        }
    }
    if (m_field.isEmpty()) {
        QString f = m_control->property("DataField").toString();
        if (!f.isEmpty()) SetDataField(f);
    }
}

bool FieldLink::eventFilter(QObject* o, QEvent* e) {
    if (o == m_control && (e->type() == QEvent::Show || e->type() == QEvent::Polish) &&
        (!m_ds || m_field.isEmpty()))
        resolve();
    // Never consumes the event; the control still handles its own show and polish.
    return false;
}

}  // namespace korva::ui
