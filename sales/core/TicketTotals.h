#pragma once

#include "data/Money.h"

namespace sales {

// The six totals of a ticket, in exact cents. Tax is 8.25 % of equipment and labour; Total and
// Tax are each rounded half away from zero to the cent from the exact sums.
struct TicketTotals {
    data::Money equipment;
    data::Money labour;
    data::Money payments;

    void addEquipment(data::Money price, qint64 quantity) { equipment += price * quantity; }
    void addLabour(data::Money charge, qint64 quantity) { labour += charge * quantity; }
    void addPayment(data::Money amount) { payments += amount; }

    data::Money subTotal() const { return equipment; }
    data::Money tax() const { return (equipment + labour).scaled(825, 10000); }
    data::Money total() const { return (equipment + labour).scaled(10825, 10000); }
    data::Money balance() const { return total() - payments; }
};

} // namespace sales
