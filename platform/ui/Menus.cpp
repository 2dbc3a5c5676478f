/*
 * Menu items and context menus whose OnClick handlers are reached by two paths. A choice in the
 * open menu arrives as Qt's triggered signal and runs Click inside guarded; a key goes to
 * PopupMenu::IsShortCut, which finds the item itself and calls Click directly. Both paths meet in
 * Click, which tests that the item is enabled. Captions and hints can also be read and written by
 * property name.
 */
#include "platform/ui/Menus.h"

#include "platform/ui/Guard.h"

namespace korva::ui {

MenuItem::MenuItem(QObject* parent) : QAction(parent), Component(this) {
    declareClass(QStringLiteral("TMenuItem"), ControlKind::MenuItem);
    // Shortcuts are dispatched by the window; Qt's own shortcut map stays out of it.
    setShortcutContext(Qt::WidgetShortcut);
    // An exception from OnClick must not travel through Qt's signal delivery, so this path is
    // guarded, while a direct Click lets it reach the caller.
    connect(this, &QAction::triggered, this, [this] { guarded([this] { Click(); }); });
}

MenuItem::MenuItem(const QString& name, const QString& caption, QObject* parent)
    : MenuItem(parent) {
    setObjectName(name);
    SetCaption(caption);
}

void MenuItem::SetCaption(const QString& c) {
    // Decided anew at each caption change, so replacing "-" with other text turns a separator back
    // into an ordinary item.
    setSeparator(c == QLatin1String("-"));
    setText(c);
}

void MenuItem::SetShortCut(const QKeySequence& k) {
    m_shortCut = k;
    setShortcut(k);
}

void MenuItem::SetChecked(bool on) {
    // A QAction reports a check only while it is checkable, so even SetChecked(false) makes it so;
    // from then on Qt toggles the item before emitting triggered.
    setCheckable(true);
    setChecked(on);
}

void MenuItem::Click() {
    if (!isEnabled()) return;
    if (OnClick) OnClick();
}

bool MenuItem::SetTextProperty(const QString& property, const QString& value) {
    if (property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0) {
        SetCaption(value);
        return true;
    }
    if (property.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0) {
        SetHint(value);
        return true;
    }
    return false;
}

QString MenuItem::TextProperty(const QString& property) const {
    if (property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0) return Caption();
    if (property.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0) return Hint();
    return {};
}

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent), Component(this) {
    declareClass(QStringLiteral("TPopupMenu"), ControlKind::PopupMenu);
    connect(this, &QMenu::aboutToShow, this, [this] {
        if (OnPopup) guarded(OnPopup);
    });
}

MenuItem* PopupMenu::AddItem(const QString& name, const QString& caption,
                             const QKeySequence& shortCut, std::function<void()> onClick) {
    auto* item = new MenuItem(name, caption, this);
    if (!shortCut.isEmpty()) item->SetShortCut(shortCut);
    item->OnClick = std::move(onClick);
    addAction(item);
    return item;
}

MenuItem* PopupMenu::AddSeparator(const QString& name) {
    return AddItem(name, QStringLiteral("-"));
}

std::vector<MenuItem*> PopupMenu::Items() const {
    std::vector<MenuItem*> out;
    for (QAction* a : actions())
        if (auto* m = qobject_cast<MenuItem*>(a)) out.push_back(m);
    return out;
}

MenuItem* PopupMenu::FindItem(const QString& name) const {
    for (MenuItem* m : Items())
        if (m->objectName().compare(name, Qt::CaseInsensitive) == 0) return m;
    return nullptr;
}

bool PopupMenu::IsShortCut(const QKeyCombination& key) {
    for (MenuItem* m : Items()) {
        if (m->isSeparator() || m->ShortCut().isEmpty()) continue;
        if (m->ShortCut()[0] != key) continue;
        // An item that cannot run does not use up the key: when two items share a shortcut and the
        // first is disabled, the second runs.
        if (!m->isEnabled() || !m->isVisible()) continue;
        m->Click();
        return true;
    }
    return false;
}

void PopupMenu::Popup(const QPoint& globalPos) {
    popup(globalPos);
}

}  // namespace korva::ui
