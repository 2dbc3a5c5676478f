#pragma once
// The plain controls of the kit: labels, edits, memos, buttons, check boxes, radio groups,
// combo and list boxes, panels, group boxes, tool bars, bevels, page controls. Each keeps the
// classic class name (ClassName()) and the properties the windows read and set.
#include "platform/ui/Component.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <vector>

class QGridLayout;

namespace korva::ui {

namespace detail {

// A Qt widget class joined to the control interface.
template <class W>
class ControlBase : public W, public Control {
  public:
    explicit ControlBase(QWidget* parent) : W(parent), Control(this) {}

  protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        W::mouseDoubleClickEvent(e);
        fireDblClick();
    }
};

}  // namespace detail

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class Label : public detail::ControlBase<QLabel> {
    Q_OBJECT
  public:
    explicit Label(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    Control* FocusControl() const { return m_focusControl; }
    void SetFocusControl(Control* c);

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }

  private:
    Control* m_focusControl = nullptr;
};

// Base of the single-line edits (TCustomEdit): the classes deriving from it add their name.
class CustomEdit : public detail::ControlBase<QLineEdit> {
    Q_OBJECT
  public:
    explicit CustomEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& t);  // OnChange runs, as when the user types
    int MaxLength() const { return maxLength(); }
    void SetMaxLength(int n) { setMaxLength(n > 0 ? n : 32767); }
    bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool on) override { setReadOnly(on); }
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase c);
    QChar PasswordChar() const { return m_passwordChar; }
    void SetPasswordChar(QChar c);
    bool AutoSelect = true;
    void SelectAll() { selectAll(); }

  protected:
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { SetText(c); }
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusEntered() override;
    // Leaving: a date mask refuses a text that is no real date (the text stays).
    void writePending() override;
    // The text as the user typed it, case applied.
    void applyCharCase();
    bool m_loading = false;  // text set by the control itself: no OnChange

  private:
    TEditCharCase m_charCase = ecNormal;
    QChar m_passwordChar;
};

class Edit : public CustomEdit {
    Q_OBJECT
  public:
    explicit Edit(QWidget* parent = nullptr);
};

class Memo : public detail::ControlBase<QPlainTextEdit> {
    Q_OBJECT
  public:
    explicit Memo(QWidget* parent = nullptr);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& t);
    bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool on) override { setReadOnly(on); }
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool on) { setLineWrapMode(on ? WidgetWidth : NoWrap); }
    int MaxLength = 0;
    EnterRole enterRole() const override { return EnterRole::Memo; }

  protected:
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    QString caption() const override { return toPlainText(); }
    void setCaption(const QString& c) override { SetText(c); }
};

class Button : public detail::ControlBase<QPushButton> {
    Q_OBJECT
  public:
    explicit Button(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    // Clicking a button with a modal result closes its modal window with it (after OnClick,
    // unless OnClick refused).
    int ModalResult = 0;
    // Enter on the window clicks the default button, Esc the cancel button, when no one
    // else took the key.
    bool Default = false;
    bool Cancel = false;

  protected:
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }

  private:
    void clickedByUser();
};

enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

class BitBtn : public Button {
    Q_OBJECT
  public:
    explicit BitBtn(QWidget* parent = nullptr);
    TBitBtnKind Kind() const { return m_kind; }
    void SetKind(TBitBtnKind k);

  private:
    TBitBtnKind m_kind = bkCustom;
};

// Tool-bar button: takes no focus, so the focused editor keeps it while it runs.
class SpeedButton : public detail::ControlBase<QToolButton> {
    Q_OBJECT
  public:
    explicit SpeedButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool on) { setAutoRaise(on); }
    // Buttons of one group (same parent, same index > 0) stay down one at a time.
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int g);
    bool Down() const { return isChecked(); }
    void SetDown(bool on);
    bool AllowAllUp = false;
    void SetGlyph(const QIcon& icon);

  protected:
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }
    void nextCheckState() override;

  private:
    int m_groupIndex = 0;
};

class CheckBox : public detail::ControlBase<QCheckBox> {
    Q_OBJECT
  public:
    explicit CheckBox(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    // Changing Checked or State runs OnClick, from the user or from code.
    bool Checked() const { return checkState() == Qt::Checked; }
    void SetChecked(bool on) { SetState(on ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState s);
    bool AllowGrayed() const { return isTristate(); }
    void SetAllowGrayed(bool on) { setTristate(on); }

  protected:
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }
    bool m_loading = false;
};

class RadioButton : public detail::ControlBase<QRadioButton> {
    Q_OBJECT
  public:
    explicit RadioButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool on) { setChecked(on); }

  protected:
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }
};

// Radio groups: Items make the buttons (children of the group); ItemIndex -1 = none.
class RadioGroupBase : public detail::ControlBase<QGroupBox> {
    Q_OBJECT
    // For Designer layouts: the items are captions (translated with the layout).
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
  public:
    QString Caption() const { return title(); }
    void SetCaption(const QString& c) { setTitle(c); }
    QStringList Items() const { return m_items; }
    void SetItems(const QStringList& items);
    int ItemIndex() const { return m_itemIndex; }
    // Runs OnClick when the index changes.
    virtual void SetItemIndex(int i);
    int Columns() const { return m_columns; }
    void SetColumns(int n);
    RadioButton* Buttons(int i) const;
    bool ReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool on) override { m_readOnly = on; }

    bool SetTextProperty(const QString& property, const QString& value) override;
    QString TextProperty(const QString& property) const override;

  protected:
    explicit RadioGroupBase(QWidget* parent);
    QString caption() const override { return title(); }
    void setCaption(const QString& c) override { setTitle(c); }
    // A button was chosen by the user; returns false to keep the previous choice.
    virtual bool userChoosing(int index);
    virtual void userChose(int index);
    void showIndex(int i);      // checks the button without running anything
    void setIndexQuiet(int i);  // ItemIndex without OnClick
    bool m_loading = false;

  private:
    void rebuild();
    QStringList m_items;
    std::vector<RadioButton*> m_buttons;
    QGridLayout* m_grid = nullptr;
    int m_itemIndex = -1;
    int m_pendingIndex = -1;
    int m_columns = 1;
    bool m_readOnly = false;
};

class RadioGroup : public RadioGroupBase {
    Q_OBJECT
  public:
    explicit RadioGroup(QWidget* parent = nullptr);
};

class CxRadioGroup : public RadioGroupBase {
    Q_OBJECT
  public:
    explicit CxRadioGroup(QWidget* parent = nullptr);
};

enum TComboBoxStyle { csDropDown, csDropDownList };

class ComboBox : public detail::ControlBase<QComboBox> {
    Q_OBJECT
  public:
    explicit ComboBox(QWidget* parent = nullptr);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int i);
    QString Text() const { return currentText(); }
    void SetText(const QString& t);
    TComboBoxStyle Style() const { return isEditable() ? csDropDown : csDropDownList; }
    void SetStyle(TComboBoxStyle s) { setEditable(s == csDropDown); }
    // OnChange and OnClick run for the user's choices and typing, not for code.
    std::function<void()> OnSelect;

    bool SetTextProperty(const QString& property, const QString& value) override;
    QString TextProperty(const QString& property) const override;

  protected:
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    bool m_loading = false;
};

class ListBox : public detail::ControlBase<QListWidget> {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int i);
    int Count() const { return count(); }
    bool MultiSelect() const { return selectionMode() == ExtendedSelection; }
    void SetMultiSelect(bool on);
    bool Selected(int i) const;
    void SetSelected(int i, bool on);
    int SelCount() const;

    bool SetTextProperty(const QString& property, const QString& value) override;
    QString TextProperty(const QString& property) const override;

  protected:
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    bool m_loading = false;
};

enum TBevelCut { bvNone, bvLowered, bvRaised };

class Panel : public detail::ControlBase<QFrame> {
    Q_OBJECT
  public:
    explicit Panel(QWidget* parent = nullptr);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& c);
    TBevelCut BevelOuter() const { return m_bevel; }
    void SetBevelOuter(TBevelCut b);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    QString caption() const override { return m_caption; }
    void setCaption(const QString& c) override { SetCaption(c); }

  private:
    QString m_caption;
    TBevelCut m_bevel = bvRaised;
};

class GroupBox : public detail::ControlBase<QGroupBox> {
    Q_OBJECT
  public:
    explicit GroupBox(QWidget* parent = nullptr);
    QString Caption() const { return title(); }
    void SetCaption(const QString& c) { setTitle(c); }

  protected:
    QString caption() const override { return title(); }
    void setCaption(const QString& c) override { setTitle(c); }
};

// A bar of buttons placed by position (see the routine that packs them by tag).
class ToolBar : public detail::ControlBase<QFrame> {
    Q_OBJECT
  public:
    explicit ToolBar(QWidget* parent = nullptr);
    int ButtonWidth = 70;
    int ButtonHeight = 26;
};

class Bevel : public detail::ControlBase<QFrame> {
    Q_OBJECT
  public:
    explicit Bevel(QWidget* parent = nullptr);
};

class PageControl;

class TabSheet : public detail::ControlBase<QWidget> {
    Q_OBJECT
  public:
    explicit TabSheet(QWidget* parent = nullptr);
    PageControl* GetPageControl() const;
    QString Caption() const;
    void SetCaption(const QString& c);
    bool TabVisible() const;
    void SetTabVisible(bool on);
    int PageIndex() const;

  protected:
    QString caption() const override { return Caption(); }
    void setCaption(const QString& c) override { SetCaption(c); }

  private:
    friend class PageControl;
    QString m_pendingCaption;
};

class PageControl : public detail::ControlBase<QTabWidget> {
    Q_OBJECT
  public:
    explicit PageControl(QWidget* parent = nullptr);
    int PageCount() const { return count(); }
    // The pages, as controls (pages a layout made as plain widgets get an adapter).
    Control* Pages(int i) const;
    TabSheet* AddPage(const QString& name, const QString& caption);
    Control* ActivePage() const;
    // Changing the page from code runs neither OnChanging nor OnChange.
    void SetActivePage(Control* page);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int i) { setCurrentIndex(i); }
    // The user changes the page: OnChanging before (it may refuse), OnChange after.
    std::function<void(bool& allowChange)> OnChanging;

  protected:
    void tabInserted(int index) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool m_userChange = false;
};

}  // namespace korva::ui
