#pragma once
// Data-aware controls: each shows one field of the current record of a DataSource's dataset,
// starts editing through the data source when the user changes it, and writes into the field
// on leaving and before every post (see DataLink.h). Edits and memos write on leaving; check
// boxes, radio groups, combo boxes, lookup combo boxes and date choices from the calendar
// write at once, so the handlers that run after them read the new value.
#include "platform/ui/Controls.h"
#include "platform/ui/DataLink.h"
#include "platform/ui/grid/DatasetModel.h"

#include <QToolButton>
#include <array>
#include <vector>

namespace korva::ui {

namespace detail {

// What every data-aware control offers.
class DataAware {
  public:
    virtual ~DataAware() = default;
    FieldLink* DataLink() const { return m_link; }
    db::DataSource* DataSource() const { return m_link->DataSource(); }
    void SetDataSource(db::DataSource* ds) { m_link->SetDataSource(ds); }
    QString DataField() const { return m_link->DataField(); }
    void SetDataField(const QString& f) { m_link->SetDataField(f); }
    db::Field* Field() const { return m_link->Field(); }

  protected:
    FieldLink* m_link = nullptr;
};

// A single-line edit bound to a field.
class DataLineEdit : public ControlBase<QLineEdit>, public DataAware {
    Q_OBJECT
  public:
    QString Text() const { return text(); }
    bool ReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool on) override;
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase c) { m_charCase = c; }
    bool AutoSelect = true;
    void SelectAll() { selectAll(); }
    // Shows the field again, dropping what was typed.
    void Reset() { m_link->Reset(); }
    // EditMask: a mask of the form "99.999.999/9999-99" ('0' a digit that must be typed, '9'
    // one that may; 'L'/'l' a letter, 'A'/'a' a letter or digit, 'C'/'c' any character, '#'
    // a digit or sign; a backslash takes the next character as it is; any other character is
    // shown where it stands). The literals are shown while typing; the field keeps only what was
    // typed into the mask's places, unless the mask's second part is "1" ("mask;1;_"); the
    // third part is the blank shown in an empty place. Empty: no mask.
    QString EditMask() const { return m_editMask; }
    void SetEditMask(const QString& mask);

    void writePending() override { m_link->UpdateRecord(); }
    void focusEntered() override;
    void focusLeft() override;

  protected:
    explicit DataLineEdit(QWidget* parent);
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    QString caption() const override { return text(); }
    // The text shown for the field (editing: the edit form).
    virtual QString fieldText(db::Field& f, bool editing) const;
    // Writes text into the field; throws on a value the field refuses.
    virtual void writeText(db::Field& f, const QString& text);
    // Typed characters the field can take.
    virtual bool acceptChar(QChar c) const;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Starts editing (dataset into edit); false when it cannot, the key is then dropped.
    bool beginEdit();
    void load();
    bool m_readOnly = false;
    bool m_loading = false;

  private:
    void applyCharCase();
    // The typed characters of the masked text (with the literals when the mask keeps them).
    QString unmasked(const QString& shown) const;
    TEditCharCase m_charCase = ecNormal;
    QString m_editMask;
    std::vector<bool> m_maskPlaces;  // per position of the shown text: a place to type in
    QChar m_maskBlank = u'_';
    bool m_maskKeepsLiterals = false;
};

}  // namespace detail

class DBEdit : public detail::DataLineEdit {
    Q_OBJECT
  public:
    explicit DBEdit(QWidget* parent = nullptr);
};

class CxDBTextEdit : public detail::DataLineEdit {
    Q_OBJECT
  public:
    explicit CxDBTextEdit(QWidget* parent = nullptr);
};

// Numeric editors of the grid pack: a display mask, decimal comma.
class CxDBCalcEdit : public detail::DataLineEdit {
    Q_OBJECT
  public:
    explicit CxDBCalcEdit(QWidget* parent = nullptr);
    QString DisplayFormat;  // empty: the field's
    double Value() const;

  protected:
    explicit CxDBCalcEdit(QWidget* parent, bool spin);
    QString fieldText(db::Field& f, bool editing) const override;
    void writeText(db::Field& f, const QString& text) override;
    bool acceptChar(QChar c) const override;
};

class CxDBSpinEdit : public CxDBCalcEdit {
    Q_OBJECT
  public:
    explicit CxDBSpinEdit(QWidget* parent = nullptr);
    double Increment = 1;
    double MinValue = 0;  // both 0: no bounds
    double MaxValue = 0;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    void step(int direction);
};

// Date edits: dd/mm/yyyy typed or chosen from a calendar; empty means null. Unbound date
// edits (TDateEdit, TcxDateEdit) hold their Date themselves and refuse an invalid text on
// leaving as the bound ones do.
class DateEditBase : public detail::DataLineEdit {
    Q_OBJECT
  public:
    QDate Date() const;
    void SetDate(const QDate& d);
    void SetText(const QString& t);
    // Opens the calendar.
    void DropDown();

  protected:
    explicit DateEditBase(QWidget* parent);
    void writePending() override;
    QString fieldText(db::Field& f, bool editing) const override;
    void writeText(db::Field& f, const QString& text) override;
    bool acceptChar(QChar c) const override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void chosen(const QDate& d);
    QAction* m_drop = nullptr;
};

class DateEdit : public DateEditBase {
    Q_OBJECT
  public:
    explicit DateEdit(QWidget* parent = nullptr);
};

class DBDateEdit : public DateEditBase {
    Q_OBJECT
  public:
    explicit DBDateEdit(QWidget* parent = nullptr);
};

class CxDateEdit : public DateEditBase {
    Q_OBJECT
  public:
    explicit CxDateEdit(QWidget* parent = nullptr);
};

class CxDBDateEdit : public DateEditBase {
    Q_OBJECT
  public:
    explicit CxDBDateEdit(QWidget* parent = nullptr);
};

namespace detail {

// A memo bound to a field; lines are stored with "\r\n" between them.
class DataMemo : public ControlBase<QPlainTextEdit>, public DataAware {
    Q_OBJECT
  public:
    QString Text() const { return toPlainText(); }
    QStringList Lines() const;
    bool ReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool on) override;
    EnterRole enterRole() const override { return EnterRole::Memo; }
    void writePending() override { m_link->UpdateRecord(); }

  protected:
    explicit DataMemo(QWidget* parent);
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool beginEdit();
    void load();
    bool m_readOnly = false;
    bool m_loading = false;
};

}  // namespace detail

class DBMemo : public detail::DataMemo {
    Q_OBJECT
  public:
    explicit DBMemo(QWidget* parent = nullptr);
};

class CxDBMemo : public detail::DataMemo {
    Q_OBJECT
  public:
    explicit CxDBMemo(QWidget* parent = nullptr);
};

namespace detail {

// A check box bound to a field: checked when the field holds one of ValueChecked (values
// separated by ';'), unchecked for ValueUnchecked; the first value of each is written.
// Boolean fields take true and false. OnClick runs for the user's changes.
class DataCheckBox : public ControlBase<QCheckBox>, public DataAware {
    Q_OBJECT
  public:
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");
    bool Checked() const { return checkState() == Qt::Checked; }
    // Sets the state as the user would (the field is written).
    void SetChecked(bool on);
    bool ReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool on) override { m_readOnly = on; }
    // Shows the field again (after ValueChecked/ValueUnchecked changed, say).
    void Reset() { load(); }

  protected:
    explicit DataCheckBox(QWidget* parent);
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }
    void nextCheckState() override;
    void load();

  private:
    void change(Qt::CheckState to);
    bool m_readOnly = false;
    bool m_loading = false;
};

}  // namespace detail

class DBCheckBox : public detail::DataCheckBox {
    Q_OBJECT
  public:
    explicit DBCheckBox(QWidget* parent = nullptr);
};

class CxDBCheckBox : public detail::DataCheckBox {
    Q_OBJECT
  public:
    explicit CxDBCheckBox(QWidget* parent = nullptr);
};

namespace detail {

// A radio group bound to a field: Values are stored (Items when there are no Values).
class DataRadioGroup : public RadioGroupBase, public DataAware {
    Q_OBJECT
  public:
    QStringList Values() const { return m_values; }
    void SetValues(const QStringList& v);
    // The stored value of the chosen item ("" when none).
    QString Value() const;
    void SetValue(const QString& v);
    // Choosing by code writes the field as a click does.
    void SetItemIndex(int i) override;

  protected:
    explicit DataRadioGroup(QWidget* parent);
    bool userChoosing(int index) override;
    void userChose(int index) override;
    void load();
    QString valueOf(int index) const;

  private:
    QStringList m_values;
};

}  // namespace detail

class DBRadioGroup : public detail::DataRadioGroup {
    Q_OBJECT
  public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
};

class CxDBRadioGroup : public detail::DataRadioGroup {
    Q_OBJECT
  public:
    explicit CxDBRadioGroup(QWidget* parent = nullptr);
};

class DBComboBox : public detail::ControlBase<QComboBox>, public detail::DataAware {
    Q_OBJECT
  public:
    explicit DBComboBox(QWidget* parent = nullptr);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    TComboBoxStyle Style() const { return isEditable() ? csDropDown : csDropDownList; }
    void SetStyle(TComboBoxStyle s);
    QString Text() const { return currentText(); }
    int ItemIndex() const { return currentIndex(); }
    bool ReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool on) override;
    void writePending() override { m_link->UpdateRecord(); }

    bool SetTextProperty(const QString& property, const QString& value) override;

  protected:
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void keyPressEvent(QKeyEvent* e) override;
    void showPopup() override;
    void load();

  private:
    bool beginEdit();
    bool m_readOnly = false;
    bool m_loading = false;
};

namespace detail {

// A combo box whose list is a dataset (ListSource): shows ListField of the row whose
// KeyField equals the bound field, and writes the chosen row's key into it. Without a
// DataSource it keeps its KeyValue itself.
class DataLookupCombo : public ControlBase<QComboBox>, public DataAware {
    Q_OBJECT
  public:
    db::DataSource* ListSource() const { return m_list.dataSource(); }
    void SetListSource(db::DataSource* ds);
    QString KeyField() const { return m_keyField; }
    void SetKeyField(const QString& f);
    // One or more fields separated by ';'; ListFieldIndex is the one shown.
    QString ListField() const { return m_listField; }
    void SetListField(const QString& f);
    int ListFieldIndex = 0;
    QVariant KeyValue() const;
    // Unbound: sets the key; bound: writes it into the field as a choice does.
    void SetKeyValue(const QVariant& v);
    QString Text() const { return currentText(); }
    bool ReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool on) override { m_readOnly = on; }
    // Clears the value (null).
    void ClearValue();
    std::function<void()> OnCloseUp;

  protected:
    explicit DataLookupCombo(QWidget* parent);
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void showPopup() override;
    void keyPressEvent(QKeyEvent* e) override;
    void load();

  private:
    void setupColumns();
    int rowOfKey(const QVariant& key) const;
    QVariant keyAt(int row) const;
    void choose(int row);
    DatasetModel m_list;
    QString m_keyField;
    QString m_listField;
    QVariant m_keyValue;
    bool m_readOnly = false;
    bool m_loading = false;
};

}  // namespace detail

class DBLookupComboBox : public detail::DataLookupCombo {
    Q_OBJECT
  public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
};

class CxDBLookupComboBox : public detail::DataLookupCombo {
    Q_OBJECT
  public:
    explicit CxDBLookupComboBox(QWidget* parent = nullptr);
};

class DBText : public detail::ControlBase<QLabel>, public detail::DataAware {
    Q_OBJECT
  public:
    explicit DBText(QWidget* parent = nullptr);
    QString Caption() const { return text(); }

  private:
    void load();
};

enum TNavigateBtn {
    nbFirst,
    nbPrior,
    nbNext,
    nbLast,
    nbInsert,
    nbDelete,
    nbEdit,
    nbPost,
    nbCancel,
    nbRefresh,
};

// Buttons that move through, insert, delete, edit, post and cancel the records of a data
// source. Deleting asks "Excluir registro?" first unless ConfirmDelete is off.
class DBNavigator : public detail::ControlBase<QWidget>, public detail::DataAware {
    Q_OBJECT
  public:
    explicit DBNavigator(QWidget* parent = nullptr);
    // Which buttons show, as a set of 1 << TNavigateBtn.
    unsigned VisibleButtons() const { return m_visible; }
    void SetVisibleButtons(unsigned set);
    static constexpr unsigned all() { return 0x3FF; }
    static constexpr unsigned bit(TNavigateBtn b) { return 1u << b; }
    bool ConfirmDelete = true;
    // Runs a button as a click does: BeforeAction (may refuse), the action, OnNavClick.
    void BtnClick(TNavigateBtn b);
    QToolButton* Button(TNavigateBtn b) const { return m_buttons[b]; }
    bool ButtonEnabled(TNavigateBtn b) const;

    std::function<void(TNavigateBtn)> BeforeAction;
    std::function<void(TNavigateBtn)> OnNavClick;

  private:
    void updateButtons();
    std::array<QToolButton*, 10> m_buttons{};
    unsigned m_visible = all();
};

}  // namespace korva::ui
