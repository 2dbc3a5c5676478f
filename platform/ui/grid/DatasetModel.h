#pragma once
// A table model over a dataset, through a DataSource. It copies no rows: every cell is read
// on demand from the dataset's row (Field::DisplayText inside Dataset::withRow), and the
// dataset's notifications move the model incrementally (rows inserted, removed, changed;
// wholesale resets on open, refresh and sort). Views read only the rows they show, so a
// result of 100,000 rows opens as fast as one of 100.
#include "platform/db/DataSource.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>
#include <vector>

namespace korva::ui {

struct ModelColumn {
    QString fieldName;
    QString caption;               // empty: the field's DisplayLabel
    Qt::Alignment alignment = {};  // none: the field's
    Qt::Alignment headerAlignment = Qt::AlignLeft;
    QString displayFormat;  // numbers: a mask ("##,###,##0.00"); empty: the field's
    bool checkBox = false;  // shown as a check box storing these values
    QString valueChecked = QStringLiteral("1");
    QString valueUnchecked = QStringLiteral("0");
    bool readOnly = false;
    // Text computed for the row being read (the fields read that row); lookups use it.
    std::function<QString()> displayText;
};

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit DatasetModel(QObject* parent = nullptr);
    explicit DatasetModel(db::DataSource* ds, QObject* parent = nullptr);

    void setDataSource(db::DataSource* ds);
    db::DataSource* dataSource() const { return m_ds; }
    db::Dataset* dataset() const;

    // Designed columns; without them one column per visible field, rebuilt on open.
    void setColumns(std::vector<ModelColumn> columns);
    void setAutomaticColumns();
    bool automaticColumns() const { return m_auto; }
    const std::vector<ModelColumn>& columns() const { return m_columns; }
    ModelColumn& column(int i) { return m_columns.at(i); }
    // Re-reads the column settings after a change of columns() entries.
    void columnsChanged();
    db::Field* fieldAt(int column) const;
    int columnOfField(const QString& fieldName) const;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on);

    // Reading one cell without moving the dataset.
    QString displayText(int row, int column) const;
    QString editText(int row, int column) const;
    QVariant value(int row, int column) const;
    bool isChecked(int row, int column) const;
    // Runs fn with the fields reading row `row`.
    void withRow(int row, const std::function<void()>& fn) const;

    // Writing from a view: the row becomes the current record (posting the one before), the
    // dataset goes into edit, the column's validation runs, the field takes the text. False
    // when anything refused (the exception went to the guard).
    bool setCellText(int row, int column, const QString& text);
    bool setCellChecked(int row, int column, bool checked);
    // The same with a typed value (a lookup's key).
    bool setCellValue(int row, int column, const QVariant& value);
    // Column validation, before a value is written: may change the text or throw to refuse.
    std::function<void(int column, QString& text)> validate;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  signals:
    // The dataset's current record moved to row (-1: none).
    void currentRowChanged(int row);
    // Edit, insert or browse.
    void datasetStateChanged();
    // The dataset is about to post: views hand over an open cell editor now.
    void beforePost();
    // The columns were rebuilt (automatic columns on open).
    void columnsRebuilt();

  private:
    void onEvent(db::DatasetEvent ev, int row, db::Field* field);
    void reset(bool rebuild);
    void resolveFields();
    void rowChanged(int row);
    bool editable(int column) const;
    QVariant cellData(const QModelIndex& index, int role) const;

    QPointer<db::DataSource> m_ds;
    QMetaObject::Connection m_conn, m_goneConn;
    std::vector<ModelColumn> m_columns;
    std::vector<db::Field*> m_fields;
    bool m_auto = true;
    bool m_readOnly = false;
    int m_rows = 0;
    // A value the view asked for could not be read (a page of rows the server did not give):
    // the failure is reported once, after the paint, until the rows are read anew.
    mutable bool m_readFailed = false;
};

}  // namespace korva::ui
