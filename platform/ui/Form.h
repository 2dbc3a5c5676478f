#pragma once
// The base of every window.
//
// Creation is two-phase: the constructor builds the window (layout, bindings), then create()
// runs FormCreate once the most-derived class is complete, as the classic kit ran OnCreate
// after construction:
//
//     auto* f = Form::make<TF_OrdemCompra>(owner);   // new TF_OrdemCompra(owner); f->create();
//
// A window owned by another dies with it (a Qt::Window child of the owner, never a child
// widget). ClassName() is the class name the subclass declares (setClassName("TF_X") in each
// constructor of the hierarchy); Name() is the objectName.
//
// Closing: Close() asks FormCloseQuery, then FormClose with the action caHide; caNone keeps
// the window open, caFree releases it. Setting ModalResult on a modal window closes it the
// same way. A close that is no OK (Sair, Esc, the close box, Cancel, the host's own close)
// leaves the window: while it runs, no exit handler checks the field being abandoned (see
// Leaving). Handlers are also reachable as std::function events (OnShow...), preset to the
// virtual ones, so a window can take a handler aside and give it back.
//
// Keyboard: before a key reaches the focused control, the window looks it up in the context
// menus of the control and its parents, in its own menu and in its key table (bindKey);
// then, with KeyPreview, FormKeyDown and FormKeyPress run before the control's handlers. The
// Enter rule (keyRules()) is data of the window class, applied by FormKeyPress.
#include "platform/ui/Component.h"
#include "platform/ui/Dialogs.h"

#include <QDialog>
#include <QHash>
#include <QKeyCombination>
#include <QKeySequence>
#include <QMargins>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

namespace korva::ui {

enum CloseAction { caNone, caHide, caFree, caMinimize };

// What Enter does, by the role of the active control.
enum class EnterAction {
    NextControl,  // swallowed; the focus moves to the next control in tab order
    PassOn,       // the control gets the key (memos: a new line)
    NextColumn,   // plain grids: the selected column moves right (wrapping); the grid gets it
};

struct KeyRules {
    bool enterMovesFocus = false;                  // the window handles Enter at all
    std::map<EnterRole, EnterAction> enterByRole;  // roles not listed: NextControl
    bool enterNeedsActiveControl = false;          // with no active control nothing happens
    EnterAction actionFor(EnterRole role) const {
        auto it = enterByRole.find(role);
        return it == enterByRole.end() ? EnterAction::NextControl : it->second;
    }
};

class MainMenu;
class MenuItem;
class PopupMenu;

class Form : public QDialog, public Control {
    Q_OBJECT
  public:
    explicit Form(QWidget* owner = nullptr);
    ~Form() override;

    // Builds a window and runs its creation step.
    template <class T, class... Args>
    static T* make(Args&&... args) {
        T* f = new T(std::forward<Args>(args)...);
        f->create();
        return f;
    }
    // Runs FormCreate (once); exceptions go to the application's handler, the window stays.
    void create();
    bool IsCreated() const { return m_created; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& c) { setWindowTitle(c); }

    // Showing and closing.
    int ShowModal();
    void Show();
    void Close();
    // Deletes the window once control returns to the event loop.
    void Release();
    // Deletes the window now, after FormDestroy.
    void Free();
    bool Modal() const { return m_modal; }
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result);
    bool Showing() const { return isVisible(); }

    // Focus.
    Control* ActiveControl() const;
    // Moves the focus to c. The control that had it writes its pending edit and runs its exit
    // handler first; a refusal propagates and the focus stays. With nullptr the focus is taken
    // away from every control.
    void SetActiveControl(Control* c);
    // Moves the focus from cur (null: the active control) to the next control in tab order.
    void SelectNext(Control* cur = nullptr, bool forward = true, bool checkTabStop = true);

    // Keyboard.
    bool KeyPreview = false;
    KeyRules& keyRules() { return m_keyRules; }
    const KeyRules& keyRules() const { return m_keyRules; }
    // The window's key table: keys that run an action wherever the focus is.
    void bindKey(QKeyCombination key, std::function<void()> action);
    void unbindKey(QKeyCombination key);
    bool hasKeyBinding(QKeyCombination key) const;

    // Components in creation order (owned windows count, their contents do not).
    std::vector<Component*> Components() const;
    int ComponentCount() const { return int(Components().size()); }
    // By name, without case, through an index of the window's components (the first created of
    // a name): built on first use and again once a component was created since, or the one
    // found is gone, renamed or moved to another window.
    Component* FindComponent(const QString& name) const;
    template <class T>
    T* find(const QString& name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }

    // Events, preset to the virtual handlers.
    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;
    std::function<void()> OnHide;
    std::function<void(CloseAction&)> OnClose;
    std::function<void(bool&)> OnCloseQuery;
    std::function<void()> OnDestroy;
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnFormKeyDown;
    std::function<void(QChar& key)> OnFormKeyPress;

    // Sets a Designer layout up on `area` (this window, or the client area a base window keeps
    // for it) and keeps it in the active language: the layout's title, when it has one, is
    // the window's caption, and every language change of the module's dispatcher translates
    // the layout again before FormLanguageChanged runs.
    template <class Layout, class Area>
    void setupLayout(Layout& layout, Area* area) {
        layout.setupUi(area);
        adoptLayoutTitle(area);
        onLanguageChange([this, &layout, area] {
            layout.retranslateUi(area);
            adoptLayoutTitle(area);
        });
    }
    // Runs `retranslate` on every language change while the window lives.
    void onLanguageChange(std::function<void()> retranslate);
    // A text the code gives a control (a caption or hint a base class adds, a context-menu
    // item): `source` is its Portuguese source under `context` in the translation files (mark
    // it with QT_TRANSLATE_NOOP(context, source) so that lupdate keeps it; a literal, since it
    // is kept). `apply` gets it in the active language now and again on every language change;
    // a null source does nothing.
    void translated(const char* context, const char* source,
                    std::function<void(const QString&)> apply);
    // A context-menu item whose caption is such a source text of `context`.
    MenuItem* addTranslatedItem(PopupMenu* menu, const QString& name, const char* context,
                                const char* caption, const QKeySequence& shortCut = {},
                                std::function<void()> onClick = {});

    // For the kit's event filter: handles a key pressed in this window; true when consumed.
    bool dispatchKeyPress(QKeyEvent* e, QWidget* target);
    bool closing() const { return m_closing; }
    // Whether the window of `w` is being left or cancelled: the focused editor still hands its
    // text to its field, so that the question of unsaved changes sees it, but no exit, range
    // or validation handler checks the field the user is leaving, and a text its field refuses
    // stays in the editor without a message. A window is never held by a field it is leaving.
    static bool leaving(const QWidget* w);
    // Runs the window's close steps in between as leaving (on) or as checking again (off): a
    // save the user asks for while leaving checks the focused editor as any save does.
    class Leaving {
      public:
        Leaving(Form& f, bool on) : m_form(f), m_before(f.m_leaving) { f.m_leaving = on; }
        ~Leaving() { m_form.m_leaving = m_before; }
        Leaving(const Leaving&) = delete;
        Leaving& operator=(const Leaving&) = delete;

      private:
        Form& m_form;
        bool m_before;
    };
    // Whether the window of `w` is being destroyed: its controls then run no exit, range or
    // validation handler, since the window they would reach is no longer whole.
    static bool dying(const QWidget* w);

  protected:
    // Each class of the hierarchy names itself: setClassName("TF_OrdemCompra").
    void setClassName(const QString& name);

    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    virtual void FormHide() {}
    virtual void FormClose(CloseAction&) {}
    virtual void FormCloseQuery(bool&) {}
    virtual void FormDestroy() {}
    virtual void FormKeyDown(int&, Qt::KeyboardModifiers) {}
    // After a language change translated the layouts: texts the window sets itself (states of
    // buttons, captions that follow the row) are set again here.
    virtual void FormLanguageChanged() {}
    // Applies the Enter rule; subclasses that override it call it as inherited.
    virtual void FormKeyPress(QChar& key);

    // Qt plumbing.
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;
    void reject() override;
    void accept() override;

    QString caption() const override { return windowTitle(); }
    void setCaption(const QString& c) override { setWindowTitle(c); }

  private:
    // Every window opens centred on the window that owns it (on the screen when it has none
    // shown), and whole on the screen as far as its size allows.
    void centraNoDono();
    void adoptLayoutTitle(QWidget* area);
    void languageChanged();
    bool tryClose(int modalResult);
    void destroyOwned();
    void runDestroy();
    // Marks the window as being destroyed and takes the focus out of it while it is still
    // whole, so no focus change of its destruction reaches a handler.
    void beginDying();
    bool holds(const QObject* o) const;
    void buildIndex() const;

    KeyRules m_keyRules;
    mutable QHash<QString, QPointer<QObject>> m_byName;  // lower-case name: first created
    mutable quint64 m_indexedUpTo = 0;                   // Component::Created() when built
    std::vector<std::pair<QKeyCombination, std::function<void()>>> m_keys;
    std::vector<std::function<void()>> m_retranslations;
    bool m_created = false;
    bool m_modal = false;
    bool m_closing = false;
    bool m_inShow = false;
    bool m_destroyed = false;
    bool m_dying = false;
    bool m_leaving = false;
    bool m_allowHide = false;
    int m_modalResult = mrNone;
};

// The least frame a window manager puts around a window: a title bar of 30 px and a border of
// 4 px on the other sides. Windows are placed and sized as if they had at least this frame, so
// that they fit the screen whole also where the platform reports none (offscreen).
QMargins MolduraMinima();
// The frame of the window `w` as the window manager reports it, never less than the least.
QMargins Moldura(const QWidget& w);

// Key combination of an event, with keypad Enter as Return and the keypad flag dropped.
QKeyCombination keyOf(const QKeyEvent* e);
// The character a key gives to a key-press handler ('\r' Enter, '\x1b' Esc, '\b' Backspace),
// null when it gives none.
QChar keyChar(const QKeyEvent* e);

}  // namespace korva::ui
