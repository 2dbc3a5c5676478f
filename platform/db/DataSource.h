#pragma once
// Links a dataset to data-aware controls and grids: forwards the dataset's notifications as
// Qt signals and puts the dataset into edit when a control starts changing a field.
#include "platform/db/Dataset.h"

#include <QObject>

namespace korva::db {

class DataSource : public QObject, public DatasetObserver {
    Q_OBJECT
  public:
    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}
    explicit DataSource(Dataset* ds, QObject* parent = nullptr) : QObject(parent) {
        SetDataSet(ds);
    }
    ~DataSource() override;

    Dataset* DataSet() const { return m_ds; }
    void SetDataSet(Dataset* ds);
    bool Enabled = true;
    bool AutoEdit = true;
    DatasetState State() const { return m_ds ? m_ds->State() : DatasetState::Inactive; }
    // Puts the dataset in edit when AutoEdit allows; false when it cannot be edited.
    bool Edit();

    void datasetEvent(Dataset& ds, DatasetEvent ev, int row, Field* field) override;

  signals:
    // Every notification of the dataset (see DatasetEvent).
    void changed(korva::db::DatasetEvent ev, int row, korva::db::Field* field);
    // Convenience: the record shown changed (scroll, open, reset, row values).
    void dataChanged(korva::db::Field* field);
    void stateChanged();
    void beforePost();  // controls write their pending text now

  private:
    Dataset* m_ds = nullptr;
};

}  // namespace korva::db
