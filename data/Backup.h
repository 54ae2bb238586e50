#pragma once

#include "ConnectionSettings.h"
#include "Outcome.h"

#include <QDate>
#include <QString>
#include <functional>

namespace data {

// Copies the shop database into `target` while the program and other workstations go on
// working: an embedded database through SQLite's online backup, checked with its integrity
// check before it is called done; a server database with pg_dump in its custom format. The
// copy appears whole under its name or not at all.
Report backUp(const ConnectionSettings& where, const QString& target);

// Replaces the shop database with a backup, after checking that the backup is a whole shop
// database this program can open and that no workstation has the database open. The replaced
// database is kept beside it (an embedded file renamed, a server database dumped). A failed
// restore leaves the working database as it was.
// `otherSessions` counts the server's other sessions on the database (-1 when the server
// cannot be reached); it is asked only for a server database.
Report restore(const ConnectionSettings& where, const QString& backup,
               const std::function<int()>& otherSessions);

// The embedded database's rolling copies: today's is made in `folder` when it is not there
// yet, and only the newest `keep` are kept.
Report keepDailyCopy(const ConnectionSettings& where, const QString& folder, const QDate& today,
                     int keep = 7);

// Marks the embedded database as open in this program for as long as it lives, so that a
// restore elsewhere waits until every workstation and every writing step has closed it.
class InUseMark final {
public:
    explicit InUseMark(const ConnectionSettings& where);
    ~InUseMark();
    Q_DISABLE_COPY_MOVE(InUseMark)

    // False while a restore holds the database alone: a step that writes must not start then.
    // Always true for a server database, and for a file whose folder is not there yet.
    bool held() const { return m_held; }

private:
    int m_descriptor = -1;
    bool m_held = true;
};

} // namespace data
