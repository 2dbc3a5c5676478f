/*
 * Routes exceptions from handlers to one replaceable, process-wide application handler. guarded()
 * catches, handleException() rethrows to recover the type, and deliver() calls the installed
 * handler or the error dialog and absorbs whatever that throws.
 */
#include "platform/ui/Guard.h"

#include "platform/db/Dataset.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QtGlobal>

namespace korva::ui {

namespace {

void defaultHandler(const std::exception*, const QString& message) {
    MessageDlg(message, MsgDlgType::Error, mbOK);
}

// A function-local static exists from its first use, so a handler can be installed even while
// other files' statics are still being initialised.
ExceptionHandler& installed() {
    static ExceptionHandler h;
    return h;
}

void deliver(const std::exception* e, const QString& message) {
    try {
        if (installed())
            installed()(e, message);
        else
            defaultHandler(e, message);
    } catch (const db::Abort&) {
        // A handler may refuse silently as well.
    } catch (const std::exception& inner) {
        qWarning("korva: the exception handler failed: %s (while handling: %s)", inner.what(),
                 qPrintable(message));
    } catch (...) {
        qWarning("korva: the exception handler failed while handling: %s", qPrintable(message));
    }
}

}  // namespace

ExceptionHandler setApplicationExceptionHandler(ExceptionHandler handler) {
    ExceptionHandler old = std::move(installed());
    installed() = std::move(handler);
    return old;
}

QString exceptionMessage(const std::exception& e) {
    if (auto* err = dynamic_cast<const db::Error*>(&e)) return err->message();
    return QString::fromUtf8(e.what());
}

void handleException(std::exception_ptr p) {
    // Rethrowing a null exception_ptr is undefined behaviour, so it is filtered out first.
    if (!p) return;
    try {
        std::rethrow_exception(p);
    } catch (const db::Abort&) {
    } catch (const std::exception& e) {
        deliver(&e, exceptionMessage(e));
    } catch (...) {
        deliver(nullptr, QStringLiteral("Erro desconhecido"));
    }
}

namespace {
// What a data source, a control or a grid model lets through while a dataset notifies it goes
// to the same guard as every other handler.
const bool g_observersGuarded = [] {
    // Runs during static initialisation, so dataset notifications are covered without a call from
    // the host.
    db::setObserverErrorHandler([](std::exception_ptr p) { handleException(p); });
    return true;
}();
}  // namespace

bool guarded(const std::function<void()>& fn) {
    // An empty handler counts as having run; calling it would throw std::bad_function_call.
    if (!fn) return true;
    try {
        fn();
        return true;
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

}  // namespace korva::ui
