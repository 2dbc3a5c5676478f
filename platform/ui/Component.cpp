#include "platform/ui/Component.h"

#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace korva::ui {

namespace {
std::atomic<quint64> g_serial{1};
const char* const kAdapterProperty = "_korva_component";
}  // namespace

QColor fromTColor(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int toTColor(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// ---------------------------------------------------------------- Component

Component::Component(QObject* self) : m_object(self), m_serial(g_serial++) {
    m_chain << QStringLiteral("TComponent");
}

Component::~Component() = default;

quint64 Component::Created() {
    return g_serial;
}

QString Component::Name() const {
    return m_object->objectName();
}

void Component::SetName(const QString& name) {
    m_object->setObjectName(name);
}

bool Component::InheritsFrom(QStringView className) const {
    for (const QString& c : m_chain)
        if (c.compare(className, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void Component::declareClass(const QString& className, ControlKind kind) {
    if (m_chain.back() != className) m_chain << className;
    m_kind = kind;
}

Form* Component::OwnerForm() const {
    for (QObject* o = m_object->parent(); o; o = o->parent())
        if (auto* f = dynamic_cast<Form*>(o)) return f;
    return nullptr;
}

int Component::Tag() const {
    return m_object->property("Tag").toInt();
}

void Component::SetTag(int tag) {
    m_object->setProperty("Tag", tag);
}

bool Component::SetTextProperty(const QString&, const QString&) {
    return false;
}

QString Component::TextProperty(const QString&) const {
    return {};
}

Component* Component::of(const QObject* o) {
    if (!o) return nullptr;
    auto* obj = const_cast<QObject*>(o);
    QVariant a = obj->property(kAdapterProperty);
    if (a.isValid()) return static_cast<Component*>(a.value<void*>());
    return dynamic_cast<Component*>(obj);
}

void Component::attachAdapter(QObject* target, Component* adapter) {
    target->setProperty(kAdapterProperty, QVariant::fromValue<void*>(adapter));
}

// ---------------------------------------------------------------- Control

Control::Control(QWidget* self) : Component(self), m_widget(self) {
    declareClass(QStringLiteral("TControl"), ControlKind::Control);
    detail::ensureEventFilter();
}

Control::~Control() {
    detail::forgetControl(this);
}

QWidget* Control::focusTarget() const {
    QWidget* w = m_widget;
    while (w->focusProxy()) w = w->focusProxy();
    return w;
}

Control* Control::of(const QWidget* w) {
    return dynamic_cast<Control*>(Component::of(w));
}

Control* Control::enclosing(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (Control* c = of(p)) {
            if (c->Kind() == ControlKind::Form) return nullptr;
            return c;
        }
        if (p->isWindow()) break;
    }
    return nullptr;
}

Control* Control::Parent() const {
    if (m_widget->isWindow()) return nullptr;
    for (QWidget* p = m_widget->parentWidget(); p; p = p->parentWidget()) {
        if (Control* c = of(p)) return c;
        if (p->isWindow()) break;
    }
    return nullptr;
}

namespace {

void collectChildren(const QObject* o, std::vector<Control*>& out) {
    for (QObject* child : o->children()) {
        if (!child->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(child);
        if (w->isWindow()) continue;  // owned windows are not contained controls
        if (Control* c = Control::of(w)) {
            out.push_back(c);
            continue;
        }
        collectChildren(w, out);
    }
}

}  // namespace

std::vector<Control*> Control::Children() const {
    std::vector<Control*> out;
    collectChildren(m_widget, out);
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) {
        return a->CreationOrder() < b->CreationOrder();
    });
    return out;
}

bool Control::Enabled() const {
    return !m_widget->testAttribute(Qt::WA_ForceDisabled);
}

void Control::SetEnabled(bool on) {
    m_widget->setEnabled(on);
}

bool Control::TabStop() const {
    return (focusTarget()->focusPolicy() & Qt::TabFocus) != 0;
}

void Control::SetTabStop(bool on) {
    QWidget* t = focusTarget();
    if (t->focusPolicy() == Qt::NoFocus) return;
    t->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

bool Control::Visible() const {
    return !(m_widget->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
             m_widget->testAttribute(Qt::WA_WState_Hidden));
}

void Control::SetVisible(bool on) {
    m_widget->setVisible(on);
}

QColor Control::Color() const {
    return m_widget->palette().color(colorRole());
}

void Control::SetColor(const QColor& c) {
    QPalette p = m_widget->palette();
    p.setColor(colorRole(), c);
    m_widget->setPalette(p);
    if (colorRole() == QPalette::Window) m_widget->setAutoFillBackground(true);
}

QColor Control::FontColor() const {
    return m_widget->palette().color(QPalette::WindowText);
}

void Control::SetFontColor(const QColor& c) {
    // The font colour of an enabled control; a disabled one keeps the grey of disabled text.
    QPalette p = m_widget->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(g, r, c);
    m_widget->setPalette(p);
}

void Control::SetBounds(int left, int top, int width, int height) {
    m_widget->setGeometry(left, top, width, height);
}

bool Control::Focused() const {
    QWidget* f = QApplication::focusWidget();
    return f && enclosing(f) == this;
}

bool Control::CanFocus() const {
    QWidget* t = focusTarget();
    if (t->focusPolicy() == Qt::NoFocus) return false;
    // Enabled and visible all the way up to the window.
    for (const QWidget* w = m_widget; w; w = w->parentWidget()) {
        if (!w->isEnabled()) return false;
        if (w->isWindow()) return w->isVisible();
        if (!w->isVisibleTo(w->parentWidget())) return false;
    }
    return true;
}

void Control::SetFocus() {
    if (Form* f = dynamic_cast<Form*>(m_widget->window())) {
        f->SetActiveControl(this);
        return;
    }
    focusTarget()->setFocus(Qt::OtherFocusReason);
}

void Control::SetPopupMenu(PopupMenu* menu) {
    m_popup = menu;
    if (menu) {
        m_widget->setContextMenuPolicy(Qt::CustomContextMenu);
        // One connection whatever menu came before (a lambda cannot be a unique connection).
        QObject::disconnect(m_widget, &QWidget::customContextMenuRequested, nullptr, nullptr);
        QObject::connect(m_widget, &QWidget::customContextMenuRequested, menu,
                         [this](const QPoint& pos) {
                             if (m_popup) m_popup->Popup(m_widget->mapToGlobal(pos));
                         });
    } else {
        m_widget->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
}

void Control::DoExit() {
    if (Form::leaving(m_widget)) {
        // The window is being left: the text goes into its field when the field takes it,
        // and nothing checks it.
        try {
            writePending();
        } catch (...) {
        }
        return;
    }
    writePending();
    if (OnExit) OnExit();
}

void Control::DoEnter() {
    focusEntered();
    if (OnEnter) OnEnter();
}

void Control::Click() {
    fireClick();
}

namespace {
int g_quiet = 0;
}  // namespace

Control::Quiet::Quiet() {
    ++g_quiet;
}

Control::Quiet::~Quiet() {
    --g_quiet;
}

bool Control::quiet() {
    return g_quiet > 0;
}

void Control::fireClick() {
    if (OnClick && !quiet()) guarded(OnClick);
}

void Control::fireChange() {
    if (OnChange && !quiet()) guarded(OnChange);
}

void Control::fireDblClick() {
    if (OnDblClick && !quiet()) guarded(OnDblClick);
}

bool Control::SetTextProperty(const QString& property, const QString& value) {
    if (property.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0) {
        SetHint(value);
        return true;
    }
    if (property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0 ||
        property.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0) {
        setCaption(value);
        return true;
    }
    return false;
}

QString Control::TextProperty(const QString& property) const {
    if (property.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0) return Hint();
    if (property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0 ||
        property.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0)
        return caption();
    return {};
}

// ---------------------------------------------------------------- WidgetControl

WidgetControl::WidgetControl(QWidget* target, const QString& className, ControlKind kind)
    : QObject(target), Control(target) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::Control);
    declareClass(className, kind);
    attachAdapter(target, this);
}

}  // namespace korva::ui
