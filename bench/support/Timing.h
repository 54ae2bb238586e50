#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace bench {

struct Timing {
    double medianMs = 0;
    double minMs = 0;
    double maxMs = 0;
    double p99Ms = 0; // the time 99 runs in 100 stay within
};

// The median, fastest, slowest and 99th percentile of times in milliseconds (at least one).
inline Timing summarise(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const size_t p99 = std::min(times.size() - 1, (times.size() * 99 + 99) / 100 - 1);
    return {times[times.size() / 2], times.front(), times.back(), times[p99]};
}

// Runs the body `runs` times and gives the median, fastest and slowest run in milliseconds.
template <typename Body> Timing measure(int runs, Body&& body) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        body();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return summarise(std::move(times));
}

inline void report(const QString& name, const Timing& timing, const QString& unit = {}) {
    QTextStream out(stdout);
    out << name.leftJustified(58)
        << QStringLiteral("median %1 ms  (min %2, p99 %3, max %4)%5\n")
               .arg(timing.medianMs, 0, 'f', 3)
               .arg(timing.minMs, 0, 'f', 3)
               .arg(timing.p99Ms, 0, 'f', 3)
               .arg(timing.maxMs, 0, 'f', 3)
               .arg(unit.isEmpty() ? QString() : QStringLiteral("  ") + unit);
}

} // namespace bench
