#pragma once

#include "data/Money.h"
#include "shop/core/ShopSettings.h"

namespace tickets {

// The six totals of a ticket, in exact cents. Tax is the shop's rate on equipment and install work;
// Total and Tax are each rounded half away from zero to the cent from the exact sums.
struct TicketTotals {
    data::Money equipment;
    data::Money install;
    data::Money payments;
    int taxRate = shop::defaultTaxRate;

    void addEquipment(data::Money price, qint64 quantity) { equipment += price * quantity; }
    void addInstall(data::Money charge, qint64 quantity) { install += charge * quantity; }
    void addPayment(data::Money amount) { payments += amount; }

    data::Money subTotal() const { return equipment; }
    data::Money tax() const { return (equipment + install).scaled(taxRate, 100'000); }
    data::Money total() const { return (equipment + install).scaled(100'000 + taxRate, 100'000); }
    data::Money balance() const { return total() - payments; }
};

} // namespace tickets
