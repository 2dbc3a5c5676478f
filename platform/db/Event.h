#pragma once
// An event with an ordered list of handlers. Several windows edit one dataset (the list, the
// detail window, the transitions), so each adds its own handler and removes only its own:
// adding never replaces another owner's handler. A handler whose owner is a QObject is
// skipped, and dropped, once that object is gone, so a window that closes needs no unhooking.
#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

namespace korva::db {

template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;

    // Adds `fn` after the handlers already there. `owner` identifies it for remove().
    void add(const QObject* owner, Fn fn) {
        m_items.push_back({owner, QPointer<QObject>(const_cast<QObject*>(owner)), owner != nullptr,
                           std::move(fn)});
    }
    // A handler of no window (tests, the dataset's own code): owner may be any key or null.
    void add(Fn fn) { m_items.push_back({nullptr, {}, false, std::move(fn)}); }
    void addKeyed(const void* key, Fn fn) { m_items.push_back({key, {}, false, std::move(fn)}); }

    // Removes every handler `owner` added.
    void remove(const void* owner) {
        std::erase_if(m_items, [owner](const Item& i) { return i.key == owner; });
    }
    void clear() { m_items.clear(); }
    bool has(const void* owner) const {
        for (const Item& i : m_items)
            if (i.key == owner && alive(i)) return true;
        return false;
    }
    int count() const {
        int n = 0;
        for (const Item& i : m_items) n += alive(i) ? 1 : 0;
        return n;
    }
    explicit operator bool() const { return count() > 0; }

    // Runs the handlers in the order they were added. A handler may add or remove handlers
    // while the list runs; the ones present when it started run.
    void operator()(Args... args) const {
        if (m_items.empty()) return;
        const std::vector<Item> items = m_items;
        for (const Item& i : items)
            if (alive(i) && i.fn) i.fn(args...);
    }

  private:
    struct Item {
        const void* key;
        QPointer<QObject> object;
        bool tracked;
        Fn fn;
    };
    static bool alive(const Item& i) { return !i.tracked || !i.object.isNull(); }
    std::vector<Item> m_items;
};

}  // namespace korva::db
