#pragma once
// Failures of the record engine. A refusal of the user's operation is the silent Abort:
// the message was already shown, so the guard that catches it shows nothing more.
#include <QString>
#include <stdexcept>
#include <string>

namespace korva::db {

// Any failure with a user-readable text (engine misuse, server error, lost connection).
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

  private:
    QString m_message;
};

// An error reported by the server: carries its message (what the user reads), SQLSTATE and
// the server's full report (its DETAIL, HINT and CONTEXT lines too), for technical texts.
class ServerError : public Error {
  public:
    ServerError(const QString& message, const QString& sqlState, const QString& technical = {},
                const QString& constraint = {})
        : Error(message), m_sqlState(sqlState), m_technical(technical), m_constraint(constraint) {}
    const QString& sqlState() const { return m_sqlState; }
    const QString& technical() const { return m_technical.isEmpty() ? message() : m_technical; }
    // The constraint or index the statement broke, as the server names it; empty for others.
    const QString& constraint() const { return m_constraint; }

  private:
    QString m_sqlState;
    QString m_technical;
    QString m_constraint;
};

// The connection to the server is gone; nothing of the statement may be taken as done.
class ConnectionLost : public Error {
  public:
    using Error::Error;
};

// A COMMIT whose reply was lost and whose outcome the server could not tell: nothing may be
// written again until it is known.
class CommitUnknown : public ConnectionLost {
  public:
    using ConnectionLost::ConnectionLost;
};

// A retry found that the earlier COMMIT, whose reply was lost, did go through.
class AlreadyCommitted : public Error {
  public:
    using Error::Error;
};

// A cached modify or delete touched no row: someone else changed or deleted it.
class StaleRow : public Error {
  public:
    using Error::Error;
};

// The silent abort: stops the operation and shows nothing.
class Abort : public std::exception {
  public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void abortSilently() {
    throw Abort();
}

}  // namespace korva::db
