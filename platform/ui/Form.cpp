#include "platform/ui/Form.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "platform/ui/Menus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace korva::ui {

// ---------------------------------------------------------------- the kit's event filter

namespace detail {

namespace {

// Watches focus, clicks and keys of every widget: runs enter and exit handlers, keeps the
// focus in a control whose exit refused (and drops the click that tried to move it), and
// hands keys to their window first.
class KitFilter : public QObject {
  public:
    struct Entered {
        Control* control = nullptr;
        QPointer<QWidget> widget;
    };

    static KitFilter& instance() {
        static KitFilter* f = new KitFilter;
        // Installed on the application object of the moment (a test may make another).
        static QPointer<QCoreApplication> installedOn;
        if (qApp && installedOn != qApp) {
            qApp->installEventFilter(f);
            installedOn = qApp;
        }
        return *f;
    }

    Entered& enteredOf(const QWidget* window) {
        Entered& en = m_entered[window];
        if (en.control && (!en.widget || Control::of(en.widget) != en.control)) en = {};
        return en;
    }

    void clearEntered(const QWidget* window) { m_entered.remove(window); }

    void forget(Control* c) {
        for (auto it = m_entered.begin(); it != m_entered.end();) {
            if (it->control == c)
                it = m_entered.erase(it);
            else
                ++it;
        }
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::FocusIn:
                if (o->isWidgetType())
                    focusIn(static_cast<QWidget*>(o), static_cast<QFocusEvent*>(e)->reason());
                break;
            case QEvent::FocusOut:
                if (o->isWidgetType())
                    focusOut(static_cast<QWidget*>(o), static_cast<QFocusEvent*>(e)->reason());
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (m_swallowClick) return true;
                break;
            case QEvent::MouseButtonRelease:
                if (m_swallowClick) {
                    m_swallowClick = false;
                    return true;
                }
                break;
            case QEvent::KeyPress:
                m_swallowClick = false;
                if (o->isWidgetType() && !m_replaying)
                    return keyPress(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e));
                break;
            case QEvent::Hide:
                if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                    clearEntered(static_cast<QWidget*>(o));
                break;
            default:
                break;
        }
        return false;
    }

    // A key with a changed character is delivered again as the new key.
    void replay(QWidget* target, QKeyEvent* original, QChar ch) {
        int code = ch == u'\r'     ? Qt::Key_Return
                   : ch == u'\x1b' ? Qt::Key_Escape
                   : ch == u'\b'   ? Qt::Key_Backspace
                                   : QKeySequence(QString(ch))[0].key();
        QKeyEvent again(QEvent::KeyPress, code, original->modifiers(), QString(ch));
        m_replaying = true;
        QCoreApplication::sendEvent(target, &again);
        m_replaying = false;
    }

    // Controls from c up to the window, innermost first.
    static std::vector<Control*> chainOf(Control* c) {
        std::vector<Control*> out;
        for (Control* x = c; x && x->Kind() != ControlKind::Form; x = x->Parent()) out.push_back(x);
        return out;
    }

    static Control* commonAncestor(Control* a, Control* b) {
        if (!a || !b) return nullptr;
        std::vector<Control*> cb = chainOf(b);
        for (Control* x : chainOf(a))
            if (std::find(cb.begin(), cb.end(), x) != cb.end()) return x;
        return nullptr;
    }

    static void setEntered(Entered& en, Control* c) {
        en.control = c;
        en.widget = c ? c->controlWidget() : nullptr;
    }

    // Runs the exits from `from` up to `stop` (not included), innermost first; a refusal
    // propagates and leaves the refusing control entered. True when an exit handler moved the
    // focus itself: the chain ends there, and the move that ran it goes no further.
    bool exitChain(const QWidget* window, Control* from, Control* stop) {
        for (Control* x = from; x && x != stop && x->Kind() != ControlKind::Form; x = x->Parent()) {
            setEntered(enteredOf(window), x);
            try {
                Saindo saindo(*this, window);
                x->DoExit();
            } catch (...) {
                m_desviadas.remove(window);
                throw;
            }
            if (m_desviadas.remove(window)) return true;
            x->focusLeft();
        }
        setEntered(enteredOf(window), stop);
        return false;
    }

    // Whether an exit handler of the window is running.
    bool saindo(const QWidget* window) const { return m_saindo.contains(window); }

    // A focus move asked by a running exit handler of the window: the exits it would run are
    // running already (the one asking is one of them), so none runs again; the focus goes to c
    // with its enters, and the move that ran the handler ends there.
    void desvia(QWidget* window, Control* cur, Control* c) {
        setEntered(enteredOf(window), commonAncestor(cur, c));
        if (!c) {
            if (QWidget* fw = window->focusWidget()) fw->clearFocus();
            m_desviadas.insert(window);
            return;
        }
        QWidget* alvo = c->focusTarget();
        alvo->setFocus(Qt::OtherFocusReason);
        if (!alvo->hasFocus() && window->focusWidget() != alvo) {
            setEntered(enteredOf(window), cur);  // c takes no focus: nothing moved
            return;
        }
        m_desviadas.insert(window);
        if (alvo->hasFocus() && enteredOf(window).control != c) enterChain(window, c);
    }

    // Runs the enters from below the entered control down to c, outermost first.
    void enterChain(const QWidget* window, Control* c) {
        std::vector<Control*> chain = chainOf(c);
        Control* top = enteredOf(window).control;
        auto it = std::find(chain.begin(), chain.end(), top);
        chain.erase(it, chain.end());  // all of them when the entered one is not above c
        QPointer<QWidget> cw(c->controlWidget());
        for (auto r = chain.rbegin(); r != chain.rend(); ++r) {
            setEntered(enteredOf(window), *r);
            Control* x = *r;
            guarded([x] { x->DoEnter(); });
            if (!cw) return;
        }
    }

  private:
    void focusIn(QWidget* w, Qt::FocusReason reason) {
        if (reason == Qt::PopupFocusReason) return;
        Control* c = Control::enclosing(w);
        if (!c) return;
        if (enteredOf(w->window()).control == c) return;
        enterChain(w->window(), c);
    }

    void focusOut(QWidget* w, Qt::FocusReason reason) {
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
        QWidget* window = w->window();
        Control* c = Control::enclosing(w);
        if (!c || enteredOf(window).control != c) return;
        QWidget* nf = QApplication::focusWidget();
        Control* nc = nf ? Control::enclosing(nf) : nullptr;
        if (nc == c) return;                       // moving inside the control
        if (nf && nf->window() != window) return;  // another window: no exit
        if (auto* f = dynamic_cast<Form*>(window); (f && f->closing()) || Form::dying(w)) {
            clearEntered(window);
            return;
        }
        Control* stop = commonAncestor(c, nc);
        if (saindo(window)) {
            // Moved by the control's own running exit handler: no exit runs again.
            setEntered(enteredOf(window), stop);
            m_desviadas.insert(window);
            return;
        }
        QPointer<QWidget> keep(w);
        QPointer<QWidget> cw(c->controlWidget());
        bool ok = guarded([&] { exitChain(window, c, stop); });
        if (ok || !cw) return;
        // Refused: the focus goes back and the click that moved it does not happen.
        if (reason == Qt::MouseFocusReason) m_swallowClick = true;
        setEntered(enteredOf(window), c);
        if (keep) keep->setFocus(Qt::OtherFocusReason);
        if (!keep || QApplication::focusWidget() != keep) setEntered(enteredOf(window), stop);
    }

    bool keyPress(QWidget* target, QKeyEvent* e) {
        QWidget* fw = QApplication::focusWidget();
        bool primary = target == fw || (!fw && target->isWindow()) ||
                       (fw && target != fw && !target->isAncestorOf(fw));
        if (!primary) return false;
        if (auto* f = dynamic_cast<Form*>(target->window())) return f->dispatchKeyPress(e, target);
        // A control on a window that is not a kit window: its own handlers only.
        Control* c = Control::enclosing(target);
        if (!c) return false;
        int key = e->key();
        if (c->OnKeyDown) {
            guarded([&] { c->OnKeyDown(key, e->modifiers()); });
            if (key == 0) return true;
        }
        QChar ch = keyChar(e);
        if (!ch.isNull() && c->OnKeyPress) {
            QChar orig = ch;
            guarded([&] { c->OnKeyPress(ch); });
            if (ch.isNull()) return true;
            if (ch != orig) {
                replay(target, e, ch);
                return true;
            }
        }
        return false;
    }

    // Marks the window's exit handler as running while it lives; nested marks of the same
    // window (an exit handler that opens nothing but moves on) keep the outer one.
    class Saindo {
      public:
        Saindo(KitFilter& f, const QWidget* window)
            : m_f(f), m_window(window), m_externo(!f.m_saindo.contains(window)) {
            if (m_externo) m_f.m_saindo.insert(window);
        }
        ~Saindo() {
            if (m_externo) m_f.m_saindo.remove(m_window);
        }
        Saindo(const Saindo&) = delete;
        Saindo& operator=(const Saindo&) = delete;

      private:
        KitFilter& m_f;
        const QWidget* m_window;
        bool m_externo;
    };

    QHash<const QWidget*, Entered> m_entered;
    QSet<const QWidget*> m_saindo;     // windows whose exit handler runs
    QSet<const QWidget*> m_desviadas;  // windows whose running exit handler moved the focus
    bool m_swallowClick = false;
    bool m_replaying = false;
};

}  // namespace

void ensureEventFilter() {
    if (qApp) KitFilter::instance();
}

void forgetControl(Control* c) {
    if (qApp) KitFilter::instance().forget(c);
}

}  // namespace detail

QKeyCombination keyOf(const QKeyEvent* e) {
    Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    int k = e->key();
    if (k == Qt::Key_Enter) k = Qt::Key_Return;
    return QKeyCombination(m, Qt::Key(k));
}

QChar keyChar(const QKeyEvent* e) {
    Qt::KeyboardModifiers m = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (m & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return {};
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(u'\r');
        case Qt::Key_Escape:
            return QChar(u'\x1b');
        case Qt::Key_Backspace:
            return QChar(u'\b');
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return {};
        default:
            break;
    }
    QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 0x20 && t[0].unicode() != 0x7f) return t[0];
    return {};
}

// ---------------------------------------------------------------- Form

Form::Form(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Control(this) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::Control);
    declareClass(QStringLiteral("TForm"), ControlKind::Form);
    setSizeGripEnabled(false);
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnDeactivate = [this] { FormDeactivate(); };
    OnHide = [this] { FormHide(); };
    OnClose = [this](CloseAction& a) { FormClose(a); };
    OnCloseQuery = [this](bool& can) { FormCloseQuery(can); };
    OnDestroy = [this] { FormDestroy(); };
    OnFormKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); };
    OnFormKeyPress = [this](QChar& key) { FormKeyPress(key); };
    connect(&LangDispatcher::Main(), &LangDispatcher::languageChanged, this,
            [this] { languageChanged(); });
}

void Form::onLanguageChange(std::function<void()> retranslate) {
    m_retranslations.push_back(std::move(retranslate));
}

void Form::translated(const char* context, const char* source,
                      std::function<void(const QString&)> apply) {
    if (!source) return;
    auto text = [context = QByteArray(context), source] {
        return QCoreApplication::translate(context.constData(), source);
    };
    apply(text());
    onLanguageChange([text, apply = std::move(apply)] { apply(text()); });
}

MenuItem* Form::addTranslatedItem(PopupMenu* menu, const QString& name, const char* context,
                                  const char* caption, const QKeySequence& shortCut,
                                  std::function<void()> onClick) {
    MenuItem* item = menu->AddItem(name, QString(), shortCut, std::move(onClick));
    translated(context, caption, [m = QPointer<MenuItem>(item)](const QString& t) {
        if (m) m->SetCaption(t);
    });
    return item;
}

void Form::adoptLayoutTitle(QWidget* area) {
    if (area != this && !area->windowTitle().isEmpty()) SetCaption(area->windowTitle());
}

void Form::languageChanged() {
    guarded([this] {
        for (auto& f : m_retranslations) f();
        FormLanguageChanged();
    });
}

Form::~Form() {
    beginDying();
    destroyOwned();
    detail::forgetControl(this);
}

void Form::beginDying() {
    m_dying = true;
    QWidget* f = QApplication::focusWidget();
    if (f && (f == this || isAncestorOf(f))) f->clearFocus();
}

bool Form::dying(const QWidget* w) {
    for (const QWidget* x = w; x; x = x->parentWidget())
        if (auto* f = dynamic_cast<const Form*>(x); f && f->m_dying) return true;
    return false;
}

bool Form::leaving(const QWidget* w) {
    const QWidget* janela = w ? w->window() : nullptr;
    auto* f = dynamic_cast<const Form*>(janela);
    return f && f->m_leaving;
}

void Form::setClassName(const QString& name) {
    declareClass(name, ControlKind::Form);
}

void Form::create() {
    if (m_created) return;
    m_created = true;
    for (LangComponent* l : findChildren<LangComponent*>()) l->Translate();
    if (OnCreate) guarded(OnCreate);
}

namespace {
// A window with no owner (a shared lookup) shown from a modal dialog opens in front of that
// dialog: the dialog becomes its transient parent.
void emFrenteDeQuemPediu(QWidget& janela) {
    if (janela.parentWidget()) return;
    QWidget* quem = QApplication::activeModalWidget();
    if (!quem || quem == &janela) return;
    janela.winId();  // the native window, so that it can have a transient parent
    if (janela.windowHandle() && quem->windowHandle())
        janela.windowHandle()->setTransientParent(quem->windowHandle());
}
}  // namespace

int Form::ShowModal() {
    if (m_modal) return mrNone;
    m_modalResult = mrNone;
    m_modal = true;
    emFrenteDeQuemPediu(*this);
    QPointer<Form> self(this);
    exec();
    if (!self) return mrCancel;
    m_modal = false;
    if (m_modalResult == mrNone) m_modalResult = mrCancel;
    return m_modalResult;
}

void Form::Show() {
    show();
    raise();
    activateWindow();
}

void Form::Close() {
    if (m_modal) {
        SetModalResult(mrCancel);
        return;
    }
    tryClose(mrNone);
}

bool Form::tryClose(int modalResult) {
    const Leaving leaves(*this, modalResult != mrOk && modalResult != mrYes);
    bool can = true;
    if (OnCloseQuery && !guarded([&] { OnCloseQuery(can); })) can = false;
    if (!can) return false;
    CloseAction a = caHide;
    if (OnClose && !guarded([&] { OnClose(a); })) a = caNone;
    if (a == caNone) return false;
    if (a == caMinimize && !m_modal) {
        showMinimized();
        return true;
    }
    m_closing = true;
    m_allowHide = true;
    if (m_modal)
        QDialog::done(modalResult);
    else
        hide();
    // The control left focused is not kept for the next showing, where its exit would run
    // as the window opens (a window shown again starts from its own first control).
    if (QWidget* f = focusWidget(); f && f != this) setFocus(Qt::OtherFocusReason);
    m_allowHide = false;
    m_closing = false;
    if (a == caFree) Release();
    return true;
}

void Form::SetModalResult(int result) {
    if (m_inShow && m_modal && result != mrNone) {
        // The modal loop starts after the show: closing now would leave it running on a hidden
        // window, so the result is taken as soon as it runs.
        m_modalResult = result;
        QPointer<Form> self(this);
        QTimer::singleShot(0, this, [self, result] {
            if (self && self->m_modal) self->SetModalResult(result);
        });
        return;
    }
    m_modalResult = result;
    if (m_modal && result != mrNone && !m_closing) {
        if (!tryClose(result)) m_modalResult = mrNone;
    }
}

void Form::Release() {
    deleteLater();
}

void Form::Free() {
    runDestroy();
    delete this;
}

void Form::runDestroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    beginDying();
    if (OnDestroy) guarded(OnDestroy);
    destroyOwned();
}

void Form::destroyOwned() {
    // Owned windows see their own destruction while still whole. Deleting one changes the
    // list of children, so the loop walks a copy and skips what an earlier delete took along.
    QList<QPointer<QObject>> filhos;
    for (QObject* o : children()) filhos.append(o);
    for (const QPointer<QObject>& o : filhos) {
        if (auto* f = dynamic_cast<Form*>(o.data())) {
            f->runDestroy();
            delete f;
        }
    }
}

Control* Form::ActiveControl() const {
    QWidget* f = focusWidget();
    if (!f || f == this) return nullptr;
    return Control::enclosing(f);
}

void Form::SetActiveControl(Control* c) {
    auto& filter = detail::KitFilter::instance();
    Control* cur = filter.enteredOf(this).control;
    if (!cur) cur = ActiveControl();
    if (c && cur == c) {
        if (!c->focusTarget()->hasFocus()) c->focusTarget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (filter.saindo(this)) {
        filter.desvia(this, cur, c);
        return;
    }
    // The exits run here, so that a refusal reaches the caller; the focus stays. An exit
    // handler that moved the focus elsewhere has the last word.
    if (filter.exitChain(this, cur, detail::KitFilter::commonAncestor(cur, c))) return;
    if (c) {
        c->focusTarget()->setFocus(Qt::OtherFocusReason);
        if (c->focusTarget()->hasFocus()) filter.enterChain(this, c);
    } else if (QWidget* fw = focusWidget()) {
        fw->clearFocus();
    }
}

void Form::SelectNext(Control* cur, bool forward, bool) {
    if (cur && !cur->Focused()) {
        // Start from cur: the next widget in the chain after it that takes Tab.
        QWidget* w = cur->focusTarget();
        auto step = [forward](QWidget* x) {
            return forward ? x->nextInFocusChain() : x->previousInFocusChain();
        };
        for (QWidget* n = step(w); n && n != w; n = step(n)) {
            if (n->window() != this || !(n->focusPolicy() & Qt::TabFocus)) continue;
            if (!n->isEnabled() || !n->isVisibleTo(this)) continue;
            if (Control::enclosing(n) == cur) continue;
            n->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
        return;
    }
    QWidget::focusNextPrevChild(forward);
}

void Form::bindKey(QKeyCombination key, std::function<void()> action) {
    for (auto& [k, a] : m_keys)
        if (k == key) {
            a = std::move(action);
            return;
        }
    m_keys.emplace_back(key, std::move(action));
}

void Form::unbindKey(QKeyCombination key) {
    m_keys.erase(
        std::remove_if(m_keys.begin(), m_keys.end(), [&](const auto& p) { return p.first == key; }),
        m_keys.end());
}

bool Form::hasKeyBinding(QKeyCombination key) const {
    return std::any_of(m_keys.begin(), m_keys.end(), [&](const auto& p) { return p.first == key; });
}

namespace {

void collectComponents(QObject* o, std::vector<Component*>& out) {
    for (QObject* ch : o->children()) {
        Component* c = Component::of(ch);
        if (c && c->object() == ch) out.push_back(c);
        if (dynamic_cast<Form*>(ch)) continue;
        collectComponents(ch, out);
    }
}

}  // namespace

std::vector<Component*> Form::Components() const {
    std::vector<Component*> out;
    collectComponents(const_cast<Form*>(this), out);
    std::stable_sort(out.begin(), out.end(), [](Component* a, Component* b) {
        return a->CreationOrder() < b->CreationOrder();
    });
    return out;
}

// A component of this window: not inside a window of its own below it.
bool Form::holds(const QObject* o) const {
    for (const QObject* p = o->parent(); p; p = p->parent()) {
        if (p == this) return true;
        if (dynamic_cast<const Form*>(p)) return false;
    }
    return false;
}

void Form::buildIndex() const {
    std::vector<Component*> all;
    collectComponents(const_cast<Form*>(this), all);
    m_byName.clear();
    m_byName.reserve(qsizetype(all.size()));
    for (Component* c : all) {
        const QString key = c->Name().toLower();
        if (key.isEmpty()) continue;
        auto it = m_byName.find(key);
        if (it == m_byName.end() || !it.value() ||
            Component::of(it.value())->CreationOrder() > c->CreationOrder())
            m_byName.insert(key, QPointer<QObject>(c->object()));
    }
    m_indexedUpTo = Component::Created();
}

Component* Form::FindComponent(const QString& name) const {
    if (name.isEmpty()) return nullptr;
    const QString key = name.toLower();
    auto indexed = [&]() -> Component* {
        auto it = m_byName.constFind(key);
        if (it == m_byName.constEnd()) return nullptr;
        QObject* o = it.value();
        Component* c = o ? Component::of(o) : nullptr;
        if (c && c->object() == o && holds(o) && c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
        m_indexedUpTo = 0;  // gone, renamed or moved elsewhere: built again
        return nullptr;
    };
    if (m_indexedUpTo != Component::Created()) buildIndex();
    if (Component* c = indexed()) return c;
    if (m_indexedUpTo == 0) {
        buildIndex();
        if (Component* c = indexed()) return c;
    }
    // Not in an index that is up to date: no such name, or one given after the index was built.
    std::vector<Component*> all;
    collectComponents(const_cast<Form*>(this), all);
    Component* first = nullptr;
    for (Component* c : all)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0 &&
            (!first || c->CreationOrder() < first->CreationOrder()))
            first = c;
    return first;
}

bool Form::dispatchKeyPress(QKeyEvent* e, QWidget* target) {
    QPointer<Form> self(this);
    QKeyCombination k = keyOf(e);
    Control* c = Control::enclosing(target);
    QPointer<QWidget> tw(target);

    // Menu shortcuts: context menus of the control and its parents, then the window's.
    auto tryMenu = [&](PopupMenu* m) {
        if (!m) return false;
        for (MenuItem* item : m->Items()) {
            if (item->isSeparator() || item->ShortCut().isEmpty()) continue;
            if (item->ShortCut()[0] != k || !item->isEnabled() || !item->isVisible()) continue;
            guarded([item] { item->Click(); });
            return true;
        }
        return false;
    };
    for (Control* x = c; x; x = x->Parent())
        if (x != this && tryMenu(x->GetPopupMenu())) return true;
    if (tryMenu(GetPopupMenu())) return true;
    for (auto& [key, action] : m_keys) {
        if (key != k) continue;
        auto run = action;  // the table may change while it runs
        guarded(run);
        return true;
    }

    int key = e->key();
    if (KeyPreview && OnFormKeyDown) {
        guarded([&] { OnFormKeyDown(key, e->modifiers()); });
        if (!self) return true;
        if (key == 0) return true;
    }
    if (c && c->OnKeyDown) {
        guarded([&] { c->OnKeyDown(key, e->modifiers()); });
        if (!self || !tw) return true;
        if (key == 0) return true;
        c = Control::enclosing(tw);
    }

    QChar ch = keyChar(e);
    if (ch.isNull()) return false;
    QChar orig = ch;
    if (KeyPreview && OnFormKeyPress) {
        guarded([&] { OnFormKeyPress(ch); });
        if (!self || !tw) return true;
        if (ch.isNull()) return true;
        c = Control::enclosing(tw);
    }
    if (c && c->OnKeyPress) {
        guarded([&] { c->OnKeyPress(ch); });
        if (!self || !tw) return true;
        if (ch.isNull()) return true;
    }
    if (ch != orig) {
        detail::KitFilter::instance().replay(tw, e, ch);
        return true;
    }
    return false;
}

void Form::FormKeyPress(QChar& key) {
    if (key != u'\r' || !m_keyRules.enterMovesFocus) return;
    Control* ac = ActiveControl();
    if (!ac && m_keyRules.enterNeedsActiveControl) return;
    switch (m_keyRules.actionFor(ac ? ac->enterRole() : EnterRole::Normal)) {
        case EnterAction::NextControl:
            key = QChar();
            SelectNext(ac, true, true);
            break;
        case EnterAction::PassOn:
            break;
        case EnterAction::NextColumn:
            if (ac) ac->selectNextColumn();
            break;
    }
}

bool Form::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::WindowActivate:
            if (OnActivate) guarded(OnActivate);
            break;
        case QEvent::WindowDeactivate:
            if (OnDeactivate) guarded(OnDeactivate);
            break;
        case QEvent::DeferredDelete:
            runDestroy();
            break;
        default:
            break;
    }
    return QDialog::event(e);
}

void Form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    if (OnShow) {
        m_inShow = true;
        guarded(OnShow);
        m_inShow = false;
    }
    centraNoDono();
}

QMargins MolduraMinima() {
    return QMargins(4, 30, 4, 4);
}

QMargins Moldura(const QWidget& w) {
    const QRect fora = w.frameGeometry();
    const QRect dentro = w.geometry();
    const QMargins m = MolduraMinima();
    return QMargins(std::max(m.left(), dentro.left() - fora.left()),
                    std::max(m.top(), dentro.top() - fora.top()),
                    std::max(m.right(), fora.right() - dentro.right()),
                    std::max(m.bottom(), fora.bottom() - dentro.bottom()));
}

void Form::centraNoDono() {
    if (isMaximized() || isFullScreen()) return;
    QWidget* dono = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* tela = dono && dono->isVisible() ? dono->screen() : screen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    // Before the window manager has framed a window it reports no frame: the least one counts.
    const QRect base =
        dono && dono->isVisible() ? dono->geometry().marginsAdded(Moldura(*dono)) : area;
    const QMargins m = Moldura(*this);
    const QSize moldura = size().grownBy(m);
    QPoint canto = base.center() - QPoint(moldura.width() / 2, moldura.height() / 2);
    // The whole window on the screen, its top left corner first when it is larger.
    canto.setX(std::max(area.left(), std::min(canto.x(), area.right() + 1 - moldura.width())));
    canto.setY(std::max(area.top(), std::min(canto.y(), area.bottom() + 1 - moldura.height())));
    // The window's own area inside its frame, which the window manager draws around it.
    setGeometry(QRect(canto + QPoint(m.left(), m.top()), size()));
}

void Form::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (!e->spontaneous() && OnHide) guarded(OnHide);
}

void Form::closeEvent(QCloseEvent* e) {
    if (m_allowHide || !isVisible()) {
        e->accept();
        return;
    }
    e->ignore();
    Close();
    // Closed: the event is taken, so that the platform lets the window go as any closed window
    // (kept, it would stay the platform's focus window, and the next showing would not be
    // activated).
    if (!isVisible()) e->accept();
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Enter and Esc that no one took click the window's default and cancel buttons; the
    // dialog's own handling of them stays out.
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    bool esc = e->key() == Qt::Key_Escape;
    if ((enter || esc) && e->modifiers() == Qt::NoModifier) {
        for (Button* b : findChildren<Button*>()) {
            if (b->window() != this || !b->isVisible() || !b->isEnabled()) continue;
            if ((enter && b->Default) || (esc && b->Cancel)) {
                b->click();
                return;
            }
        }
    }
    if (enter || esc) {
        e->ignore();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Form::done(int r) {
    if (m_allowHide) {
        QDialog::done(r);
        return;
    }
    int mr = r == QDialog::Accepted ? mrOk : r == QDialog::Rejected ? mrCancel : r;
    if (m_modal)
        SetModalResult(mr);
    else
        tryClose(mr);
}

void Form::reject() {
    Close();
}

void Form::accept() {
    if (m_modal)
        SetModalResult(mrOk);
    else
        Close();
}

}  // namespace korva::ui
