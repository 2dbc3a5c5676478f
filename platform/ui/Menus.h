#pragma once
// Menu items and context menus. A context menu's item shortcuts work while the focus is in a
// control that has the menu (or inside the window that has it): the window looks them up
// before anything else sees the key, as the classic kit did.
#include "platform/ui/Component.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <functional>
#include <vector>

namespace korva::ui {

class MenuItem : public QAction, public Component {
    Q_OBJECT
  public:
    explicit MenuItem(QObject* parent = nullptr);
    MenuItem(const QString& name, const QString& caption, QObject* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& c);  // "-" makes a separator
    QKeySequence ShortCut() const { return m_shortCut; }
    void SetShortCut(const QKeySequence& k);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    bool Visible() const { return isVisible(); }
    void SetVisible(bool on) { setVisible(on); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool on);
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& h) { setToolTip(h); }

    std::function<void()> OnClick;
    // Runs OnClick (exceptions reach the caller, as a direct call of the handler would).
    void Click();

    bool SetTextProperty(const QString& property, const QString& value) override;
    QString TextProperty(const QString& property) const override;

  private:
    QKeySequence m_shortCut;
};

class PopupMenu : public QMenu, public Component {
    Q_OBJECT
  public:
    explicit PopupMenu(QWidget* parent = nullptr);

    // Adds an item (parented to the menu) and returns it.
    MenuItem* AddItem(const QString& name, const QString& caption,
                      const QKeySequence& shortCut = {}, std::function<void()> onClick = {});
    MenuItem* AddSeparator(const QString& name = {});
    std::vector<MenuItem*> Items() const;
    MenuItem* FindItem(const QString& name) const;
    // Runs the enabled, visible item whose shortcut is key; false when there is none.
    bool IsShortCut(const QKeyCombination& key);
    void Popup(const QPoint& globalPos);

    std::function<void()> OnPopup;
};

}  // namespace korva::ui
