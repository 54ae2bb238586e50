#pragma once

#include "controls/Messages.h"
#include "tickets/core/Returns.h"

#include <QDialog>

class QTableWidget;

namespace tickets {

// "Return / Exchange...": the lines of a finalized ticket with what is left to take back. The
// clerk types how many of each come back, marks faulty equipment (recorded, not restocked) and,
// for install work, the refund per unit; "Start Return" makes the return ticket with those
// lines, all or nothing. New lines for an exchange are then added on the return as on any
// ticket.
class ReturnDialog final : public QDialog {
    Q_OBJECT

public:
    ReturnDialog(data::Database& database, controls::Messages& messages, qint64 originalId,
                 const QString& clerk, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    // Makes the return from what is typed; its ticket number, or 0 when nothing was made.
    qint64 startReturn();
    qint64 returnId() const { return m_returnId; }

private:
    void load();
    std::optional<QList<TakeBack>> typedLines();

    ReturnStore m_store;
    controls::Messages& m_messages;
    qint64 m_originalId = 0;
    QString m_clerk;
    QList<ReturnableLine> m_lines;
    QTableWidget* m_table = nullptr;
    qint64 m_returnId = 0;
};

} // namespace tickets
