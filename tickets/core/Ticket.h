#pragma once

#include "TicketTotals.h"
#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace tickets {

// Texts read from the database keep null as a null QString, so that a window can tell an empty
// field from a missing one.

// A ticket's status as stored; "Open" and "Close" are compared trimmed and upper-cased.
bool isOpenStatus(const QString& status);
bool isClosedStatus(const QString& status);
// A ticket's status as lists show it: a return names its original ("Return of 0007 (Close)"),
// a sale that has returns names the first ("Close, returned on C0012", "... and 1 more").
QString statusText(const QString& status, qint64 originalId, qint64 firstReturn = 0,
                   qint64 returns = 0);
// A ticket's number as the clerk and its paper know it: "0042", a return's "C0042" (its credit
// note's), an estimate's "E0042".
QString ticketNumberText(qint64 id, bool isReturn, bool isEstimate);
// An estimate's: "Estimate, valid to 14/01/2027", "Estimate, expired", "Estimate, made ticket
// 0032" (or "made a ticket" when the ticket is not known).
QString estimateStatusText(const QString& status, const QDate& validUntil, const QDate& today,
                           qint64 madeTicket = 0);

struct TicketHeader {
    qint64 id = 0;
    bool found = false; // false when no ticket has the id
    qint64 customerId = 0;
    QString status;
    QVariant saleDate; // a date-time, or the text an embedded database keeps
    QString year;
    QString make;
    QString model;
    QString note;
    QString openedBy;    // the clerk who opened it
    QString finalizedBy; // the clerk who finalized it
    bool isReturn = false;
    qint64 originalId = 0; // for a return: the ticket it takes back from
    bool isEstimate = false;
    QDate validUntil;      // for an estimate
    qint64 estimateId = 0; // for a ticket made from an estimate
    qint64 madeTicket = 0; // for an estimate made a ticket: that ticket

    bool isOpen() const { return isOpenStatus(status); }
    bool isClosed() const { return isClosedStatus(status); }
    // An estimate past its day takes no more changes.
    bool hasExpired(const QDate& today) const {
        return isEstimate && validUntil.isValid() && validUntil < today;
    }
};

struct EquipmentLine {
    qint64 id = 0;
    QString partNumber;
    QString barcode;
    QString modelNumber;
    QString description;
    std::optional<qint64> quantity;
    data::Money price;
    QString note;
    qint64 returnOf = 0;  // on a return: the line it takes back
    bool restock = false; // a line taken back that goes back on the shelf

    data::Money extendedPrice() const { return price * quantity.value_or(0); }
    // A unit taken back as faulty: recorded, not put back on the shelf.
    bool faulty() const { return returnOf > 0 && !restock; }
};

struct InstallLine {
    qint64 id = 0;
    QString description;
    std::optional<qint64> quantity;
    data::Money charge;
    QString note;
    qint64 returnOf = 0; // on a return: the install work it refunds
    qint64 minutes = 0;  // the task's estimated time, each

    data::Money extendedCharge() const { return charge * quantity.value_or(0); }
};

struct Payment {
    qint64 id = 0;
    QString description;
    data::Money amount;
};

// A ticket as read in one go: its header, lines in the order they were added, and totals.
struct Ticket {
    TicketHeader header;
    QList<EquipmentLine> equipment;
    QList<InstallLine> installs;
    QList<Payment> payments;
    TicketTotals totals;

    // The estimated time of the install work on it, in minutes.
    qint64 installMinutes() const {
        qint64 minutes = 0;
        for (const InstallLine& line : installs) {
            minutes += line.minutes * std::max<qint64>(0, line.quantity.value_or(0));
        }
        return minutes;
    }
};
// "2 h 30 min", "45 min".
QString minutesText(qint64 minutes);

// A row of a customer's ticket list.
struct TicketSummary {
    qint64 id = 0;
    QVariant saleDate;
    QString year;
    QString make;
    QString model;
    QString status;
    QString openedBy;    // empty for a ticket opened before the shop had clerks
    QString finalizedBy; // empty while open
    bool isReturn = false;
    qint64 originalId = 0;
    bool isEstimate = false;
    QDate validUntil;
    qint64 firstReturn = 0; // a sale's first return, and how many it has
    qint64 returns = 0;
    qint64 madeTicket = 0; // an estimate's ticket
    qint64 estimateId = 0; // a ticket's estimate

    bool isOpen() const { return isOpenStatus(status); }
};

// A ticket's status as the customer's list shows it, with the return or estimate it is linked
// to: "Close, returned on C0012", "Open, from E0030", "Estimate, made ticket 0032".
QString summaryStatusText(const TicketSummary& ticket, const QDate& today);

// A product found by the equipment search, with its fields as stored.
struct ProductMatch {
    qint64 id = 0;
    QVariant partNumber;
    QVariant barcode;
    QVariant modelNumber;
    QVariant description;
    QVariant price;
    QVariant onHand;
    QVariant available;
};

// A row of the install price list, with its two charges as stored.
struct InstallWork {
    qint64 id = 0;
    QVariant category;
    QVariant description;
    QVariant ours;
    QVariant cog;
};

enum class LineKind { Equipment, Install };
// The cells of a line the clerk may change. Price belongs to equipment, Charge to install work.
enum class LineField { Quantity, Price, Charge, Note };
enum class VehicleField { Year, Make, Model };
// Which of an install task's two charges goes on the ticket.
enum class ChargeColumn { Ours, Cog };

} // namespace tickets
