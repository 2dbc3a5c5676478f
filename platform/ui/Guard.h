#pragma once
// One guard for every handler the kit runs on behalf of Qt (signals, event overrides, timers):
// the silent abort is dropped (its message was already shown), any other exception goes to
// the application's exception handler, and nothing ever crosses Qt's event loop.
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace korva::ui {

// Receives every exception a guarded handler let through: the exception (null when it was
// not a std::exception) and the text to show.
using ExceptionHandler = std::function<void(const std::exception* e, const QString& message)>;

// Installs the application-wide handler; an empty one restores the default (an error dialog
// with the message). Returns the handler that was installed before.
ExceptionHandler setApplicationExceptionHandler(ExceptionHandler handler);

// The text shown for an exception: the message of korva::db::Error, what() otherwise.
QString exceptionMessage(const std::exception& e);

// Hands an exception to the handler; the silent abort is dropped. The handler's own failures
// are logged, never rethrown.
void handleException(std::exception_ptr p);
// Inside a catch block: handles the exception being caught.
inline void handleCurrentException() {
    handleException(std::current_exception());
}

// Runs fn under the guard. True when it ran to the end, false when it threw (the exception,
// if not the silent abort, went to the handler).
bool guarded(const std::function<void()>& fn);

namespace detail {
template <class F, class... Args>
void callWithWhatFits(F& f, Args&&... args) {
    if constexpr (std::is_invocable_v<F&, Args...>)
        f(std::forward<Args>(args)...);
    else
        f();
}
}  // namespace detail

// Connects a signal to a handler that runs under the guard. The handler takes either all of
// the signal's arguments or none.
//   connectGuarded(button, &QPushButton::clicked, this, [this] { B_NovoClick(); });
template <class Sender, class Signal, class F>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       F handler) {
    return QObject::connect(
        sender, signal, context,
        [h = std::move(handler)]<class... A>(A && ... args) mutable
        -> void requires(std::is_invocable_v<F&, A...> || std::is_invocable_v<F&>) {
            guarded([&] { detail::callWithWhatFits(h, std::forward<A>(args)...); });
        });
}

}  // namespace korva::ui
