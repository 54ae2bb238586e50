#pragma once

#include "Database.h"

#include <QVariantList>
#include <functional>

namespace data {

// A count under way on a connection and a thread of their own. While this lives, the answer
// comes back to the thread that asked, between its events; when it goes, the count is dropped,
// and a count not yet begun is never run.
class PendingCount final {
public:
    PendingCount() = default;
    explicit PendingCount(quint64 ticket)
        : m_ticket(ticket) {}
    ~PendingCount();
    PendingCount(PendingCount&& other) noexcept;
    PendingCount& operator=(PendingCount&& other) noexcept;
    Q_DISABLE_COPY(PendingCount)

private:
    quint64 m_ticket = 0;
};

// Runs `query`, which gives one number, on the database the connection reaches, away from the
// clerk's keystrokes, so that a long list can be counted exactly without holding up its first
// screen. The count begins once the list has stood for a moment (0.3 s), not while the clerk is
// still typing. `done` hears the number; a count that fails is not heard of (the list keeps its
// estimate). Ask from the application's main thread.
PendingCount countInBackground(const Database& database, const QString& query,
                               const QVariantList& values, std::function<void(qint64)> done);

// Ends the counting thread and closes its connection, dropping any count not yet heard of; a
// later count starts them again. Before the shop's data is replaced, nothing may hold it open.
void stopBackgroundCounts();

} // namespace data
