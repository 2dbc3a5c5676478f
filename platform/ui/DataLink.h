#pragma once
// The link of a data-aware control to one field of a dataset through a DataSource.
//
// The control shows the field's text (OnDataChange), puts the dataset into edit through the
// data source when the user starts changing it (Edit), marks itself modified, and writes its
// value into the field (OnUpdateData) when UpdateRecord runs: on leaving the control and
// before every post (the dataset's BeforePost notification), so a post never misses what
// was typed. A write that refuses throws: on leaving, the focus stays; before a post, the
// post fails and the row keeps the user's values.
//
// Layouts may name the binding in the control's dynamic properties "DataSource" (the name of
// a DataSource on the window, or what the installed resolver finds) and "DataField".
#include "platform/db/DataSource.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace korva::ui {

class FieldLink : public QObject {
    Q_OBJECT
  public:
    explicit FieldLink(QWidget* control);

    db::DataSource* DataSource() const;
    void SetDataSource(db::DataSource* ds);
    // Field name; may be empty for links that follow the dataset only (navigators).
    QString DataField() const;
    void SetDataField(const QString& name);
    db::Dataset* DataSet() const;
    // The bound field of the open dataset; null when there is none.
    db::Field* Field() const;

    bool Active() const;   // the dataset is open
    bool Editing() const;  // the dataset is in edit or insert
    // The field can be changed through this link: data field, not read-only, dataset
    // changeable, data source enabled.
    bool CanModify() const;
    // Puts the dataset into edit (when the data source allows it); false when it cannot be
    // edited. Exceptions of the dataset propagate.
    bool Edit();
    void Modified() { m_modified = true; }
    bool IsModified() const { return m_modified; }
    // Shows the field's value again, dropping a pending edit.
    void Reset();
    // Shows the field's value again unless an edit is pending (for drawing other records).
    void Redisplay() {
        if (!m_modified) dataChange();
    }
    // Writes the pending edit into the field; throws on refusal.
    void UpdateRecord();

    std::function<void()> OnDataChange;     // show the field's value
    std::function<void()> OnUpdateData;     // write the control's value into the field
    std::function<void()> OnEditingChange;  // the dataset's state changed
    std::function<void()> OnActiveChange;   // opened or closed

    // How names in "DataSource" properties are found beyond the control's window.
    using Resolver = std::function<db::DataSource*(QObject* context, const QString& name)>;
    static void setDataSourceResolver(Resolver r);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void resolve();
    void onEvent(db::DatasetEvent ev, int row, db::Field* field);
    void dataChange();

    QWidget* m_control;
    QPointer<db::DataSource> m_ds;
    QString m_field;
    QString m_dsName;
    bool m_modified = false;
    bool m_updating = false;
    QMetaObject::Connection m_conn;
};

}  // namespace korva::ui
