#pragma once
// Components and controls of the window kit.
//
// A Component is anything a window owns by name (controls, menu items, grid columns,
// translation components); a Control is a component with a widget. Both keep the class name
// of the classic kit (ClassName() "TDBEdit", InheritsFrom("TCustomEdit")) so that the routines
// that freeze and unfreeze a page can tell kinds apart, and a creation order so that a window
// lists its components as they were made.
//
// Handlers are std::function members; the kit runs them under the guard (Guard.h).
// Focus: when the focus leaves a control, its pending edit is written and OnExit runs; if
// either refuses (throws), the focus stays in the control and the mouse click that moved it
// is cancelled.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace korva::ui {

class Form;
class PopupMenu;

enum class ControlKind {
    Component,
    Control,
    Form,
    Label,
    DBText,
    CustomEdit,
    Edit,
    DBEdit,
    CxDBTextEdit,
    Memo,
    DBMemo,
    CxDBMemo,
    Button,
    BitBtn,
    SpeedButton,
    CheckBox,
    DBCheckBox,
    CxDBCheckBox,
    RadioButton,
    RadioGroup,
    DBRadioGroup,
    CxRadioGroup,
    CxDBRadioGroup,
    ComboBox,
    DBComboBox,
    DBLookupComboBox,
    CxDBLookupComboBox,
    ListBox,
    DateEdit,
    DBDateEdit,
    CxDateEdit,
    CxDBDateEdit,
    CxDBCalcEdit,
    CxDBSpinEdit,
    DBNavigator,
    DBCtrlGrid,
    DBGrid,
    CxGrid,
    CxGridView,
    GridColumn,
    Panel,
    GroupBox,
    ToolBar,
    Bevel,
    PageControl,
    TabSheet,
    MenuItem,
    PopupMenu,
    LangComponent,
};

// How a window's Enter rule sees the active control.
enum class EnterRole { Normal, Memo, PlainGrid, GridSite };

// Colour values of the classic kit are 0x00BBGGRR.
QColor fromTColor(int bgr);
int toTColor(const QColor& c);
namespace colors {
inline const QColor clWhite{255, 255, 255};
inline const QColor clBlack{0, 0, 0};
inline const QColor clRed{255, 0, 0};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clNavy{0, 0, 128};
inline const QColor clYellow{255, 255, 0};
inline const QColor clOlive{128, 128, 0};
inline const QColor clPurple{128, 0, 128};
inline const QColor clTeal{0, 128, 128};
inline const QColor clAqua{0, 255, 255};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clSilver{192, 192, 192};
inline const QColor clGray{128, 128, 128};
inline const QColor clMoneyGreen{192, 220, 192};
inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clCream{255, 251, 240};
// System colours, with the values of the usual desktop theme.
inline const QColor clMenu{240, 240, 240};
inline const QColor clBtnFace{240, 240, 240};
inline const QColor clWindow{255, 255, 255};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clInfoBk{255, 255, 225};
inline const QColor clHighlight{0, 120, 215};
inline const QColor clHighlightText{255, 255, 255};
inline const QColor clGrayText{109, 109, 109};
}  // namespace colors

class Component {
  public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    QObject* object() const { return m_object; }
    QString Name() const;
    void SetName(const QString& name);
    // The most derived class name ("TDBEdit") and its ancestors, root first.
    const QString& ClassName() const { return m_chain.back(); }
    const QStringList& ClassChain() const { return m_chain; }
    // True when the class is className or derives from it.
    bool InheritsFrom(QStringView className) const;
    ControlKind Kind() const { return m_kind; }
    // The window holding the component (null for one on no window).
    Form* OwnerForm() const;
    quint64 CreationOrder() const { return m_serial; }
    // How many components were created so far (the next one's creation order).
    static quint64 Created();

    // Tag is kept as the object's "Tag" property, so layouts can set it.
    int Tag() const;
    void SetTag(int tag);

    // Text properties for the language dispatcher ("Caption", "Hint", "Text", "Items" with
    // lines separated by '\n'); false when the component has no such property.
    virtual bool SetTextProperty(const QString& property, const QString& value);
    virtual QString TextProperty(const QString& property) const;

    // The component an object is (null when it is none).
    static Component* of(const QObject* o);

  protected:
    explicit Component(QObject* self);
    // Each class of a hierarchy declares its name in its constructor, base first.
    void declareClass(const QString& className, ControlKind kind);
    // Makes `self` stand for a component it is not (an adapter); see WidgetControl.
    static void attachAdapter(QObject* target, Component* adapter);

  private:
    QObject* m_object;
    QStringList m_chain;
    ControlKind m_kind = ControlKind::Component;
    quint64 m_serial;
};

class Control : public Component {
  public:
    ~Control() override;
    QWidget* controlWidget() const { return m_widget; }
    // The widget that takes the keyboard focus (an inner edit for composite controls).
    virtual QWidget* focusTarget() const;

    // The control a widget is (null when none), and the control a widget belongs to (itself
    // or its nearest control ancestor in the same window; windows themselves excluded).
    static Control* of(const QWidget* w);
    static Control* enclosing(const QWidget* w);

    // The control that directly contains this one, and the controls this one directly
    // contains (not the inner widgets of composite controls), in creation order.
    Control* Parent() const;
    std::vector<Control*> Children() const;
    int ControlCount() const { return int(Children().size()); }
    // Windowed controls can contain others and take the focus; labels, speed buttons and
    // bevels are drawn on their parent.
    bool IsWindowed() const { return m_windowed; }

    // The control's own Enabled (not its parent's).
    bool Enabled() const;
    virtual void SetEnabled(bool on);
    // Read-only: editors keep their place in the tab order but cannot be changed.
    virtual bool ReadOnly() const { return false; }
    virtual void SetReadOnly(bool) {}
    bool TabStop() const;
    void SetTabStop(bool on);
    // The control's own visibility (true for a control on a window not shown yet).
    bool Visible() const;
    void SetVisible(bool on);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Background colour; grid-pack editors take it through their style (same colour here).
    QColor Color() const;
    virtual void SetColor(const QColor& c);
    QColor StyleColor() const { return Color(); }
    void SetStyleColor(const QColor& c) { SetColor(c); }
    QColor FontColor() const;
    void SetFontColor(const QColor& c);
    int Left() const { return m_widget->x(); }
    int Top() const { return m_widget->y(); }
    int Width() const { return m_widget->width(); }
    int Height() const { return m_widget->height(); }
    void SetLeft(int v) { m_widget->move(v, m_widget->y()); }
    void SetTop(int v) { m_widget->move(m_widget->x(), v); }
    void SetWidth(int v) { m_widget->resize(v, m_widget->height()); }
    void SetHeight(int v) { m_widget->resize(m_widget->width(), v); }
    void SetBounds(int left, int top, int width, int height);
    QString Hint() const { return m_widget->toolTip(); }
    void SetHint(const QString& h) { m_widget->setToolTip(h); }

    bool Focused() const;
    virtual bool CanFocus() const;
    void SetFocus();
    PopupMenu* GetPopupMenu() const { return m_popup; }
    void SetPopupMenu(PopupMenu* menu);

    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnChange;
    // Key handlers; setting key to 0 swallows it.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyUp;
    std::function<void(QChar& key)> OnKeyPress;

    // Leaving the control: the pending edit is written into its field, then OnExit runs.
    // Throws when either refuses (the caller keeps the focus here).
    void DoExit();
    void DoEnter();

    // Runs OnClick (as a click of the user would, under the guard).
    void Click();

    // While a Quiet lives, controls run no OnClick, OnChange or OnDblClick (used to draw
    // other records of a control grid).
    struct Quiet {
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };
    static bool quiet();

    // For the kit: data-aware controls write their pending edit (throws on refusal).
    virtual void writePending() {}
    virtual EnterRole enterRole() const { return EnterRole::Normal; }
    // Plain grids: Enter moves to the next column. False when the control has none.
    virtual bool selectNextColumn() { return false; }
    // Called when the focus arrives in the control and after it left.
    virtual void focusEntered() {}
    virtual void focusLeft() {}

    bool SetTextProperty(const QString& property, const QString& value) override;
    QString TextProperty(const QString& property) const override;

  protected:
    explicit Control(QWidget* self);
    void setWindowed(bool on) { m_windowed = on; }
    // The palette role of Color (Base for editors, Window for containers).
    virtual QPalette::ColorRole colorRole() const { return QPalette::Window; }
    // Caption of controls that have one; Text of edits.
    virtual QString caption() const { return {}; }
    virtual void setCaption(const QString&) {}
    // Runs a click handler under the guard; the base keeps it for subclasses.
    void fireClick();
    void fireChange();
    void fireDblClick();

  private:
    QWidget* m_widget;
    PopupMenu* m_popup = nullptr;
    bool m_windowed = true;
};

// Makes a widget that is not a kit control stand for one (a tab page made by a layout).
class WidgetControl : public QObject, public Control {
  public:
    WidgetControl(QWidget* target, const QString& className, ControlKind kind);
};

namespace detail {
// Installs the kit's application event filter (focus, clicks, keys) once.
void ensureEventFilter();
// Drops what the filter knows of a control being destroyed.
void forgetControl(Control* c);
}  // namespace detail

}  // namespace korva::ui
