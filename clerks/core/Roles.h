#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <span>

namespace clerks {

enum class Role { Owner, Manager, Clerk };

// What a role may do, each kept per role in the database.
enum class Permission {
    RemoveOpenTicket,
    Finalize,
    Returns,
    PriceBelowCost,
    EditProducts,
    AdjustStock,
    ReceiveStock,
    ShopSettings,
    DayReport,
    Import,
    BackUp,
    Restore,
    ManageClerks
};

// Every permission, in the order the clerks window lists them.
std::span<const Permission> allPermissions();

// The names the database keeps ("owner", "remove-open-ticket") and the ones a person reads.
QString roleKey(Role role);
std::optional<Role> roleFromKey(const QString& key);
QString roleCaption(Role role);
QString permissionKey(Permission permission);
std::optional<Permission> permissionFromKey(const QString& key);
QString permissionCaption(Permission permission);

// Asks whether the clerk at this workstation may do the action now (with a manager's approval
// where their role needs one); false when not. A window without one lets everything through.
using Permit = std::function<bool(Permission)>;

} // namespace clerks
