#include "BackgroundCount.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace data {

namespace {

using Clock = std::chrono::steady_clock;

// A count begins only once its list has stood this long: while the clerk types, each list is
// replaced before its count would begin, and no count competes with the next keystroke.
constexpr std::chrono::milliseconds settleTime(300);

struct Task {
    quint64 ticket = 0;
    Clock::time_point due;
    ConnectionSettings where;
    QString query;
    QVariantList values;
};

// One thread with its own connection, running the counts asked for one after another. It
// belongs to the application object, whose end stops it.
class Counter final : public QObject {
public:
    explicit Counter(QObject* application)
        : QObject(application)
        , m_thread([this] { work(); }) {}

    ~Counter() override {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    quint64 ask(Task task, std::function<void(qint64)> done) {
        task.ticket = ++m_lastTicket;
        task.due = Clock::now() + settleTime;
        m_done.emplace(task.ticket, std::move(done));
        {
            const std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_wake.notify_one();
        return m_lastTicket;
    }

    void drop(quint64 ticket) {
        m_done.remove(ticket);
        {
            const std::lock_guard lock(m_mutex);
            std::erase_if(m_tasks, [ticket](const Task& task) { return task.ticket == ticket; });
        }
        m_wake.notify_all();
    }

private:
    void work() {
        std::unique_ptr<FixedSettings> settings;
        std::unique_ptr<Database> database;
        for (;;) {
            Task task;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
                if (m_stopping) {
                    return;
                }
                if (const Clock::time_point due = m_tasks.front().due; Clock::now() < due) {
                    m_wake.wait_until(lock, due);
                    continue;
                }
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            if (!settings || !(settings->value == task.where)) {
                database.reset();
                settings = std::make_unique<FixedSettings>(task.where);
                database = std::make_unique<Database>(*settings);
            }
            const auto rows = database->query(task.query, task.values);
            if (rows && !rows->eof()) {
                const qint64 count = rows->value(0).toLongLong();
                QMetaObject::invokeMethod(
                    this, [this, ticket = task.ticket, count] { deliver(ticket, count); },
                    Qt::QueuedConnection);
            }
        }
    }

    void deliver(quint64 ticket, qint64 count) {
        if (auto done = m_done.take(ticket)) {
            done(count);
        }
    }

    QHash<quint64, std::function<void(qint64)>> m_done; // the main thread's only
    quint64 m_lastTicket = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};

QPointer<Counter>& counterHeld() {
    static QPointer<Counter> counter;
    return counter;
}

// The thread stops before the application closes the database connections at its end: a
// post routine added after the first connection was made runs before theirs.
void stopCounter() {
    delete counterHeld().data();
}

Counter* counter() {
    QPointer<Counter>& held = counterHeld();
    if (!held && QCoreApplication::instance()) {
        held = new Counter(QCoreApplication::instance());
        qAddPostRoutine(stopCounter);
    }
    return held;
}

} // namespace

void stopBackgroundCounts() {
    stopCounter();
}

PendingCount::~PendingCount() {
    if (m_ticket != 0 && counterHeld()) {
        counterHeld()->drop(m_ticket);
    }
}

PendingCount::PendingCount(PendingCount&& other) noexcept
    : m_ticket(std::exchange(other.m_ticket, 0)) {}

PendingCount& PendingCount::operator=(PendingCount&& other) noexcept {
    if (this != &other) {
        PendingCount dropped(std::exchange(m_ticket, std::exchange(other.m_ticket, 0)));
    }
    return *this;
}

PendingCount countInBackground(const Database& database, const QString& query,
                               const QVariantList& values, std::function<void(qint64)> done) {
    Counter* running = counter();
    if (!running) {
        return {};
    }
    return PendingCount(running->ask({0, {}, database.where(), query, values}, std::move(done)));
}

} // namespace data
