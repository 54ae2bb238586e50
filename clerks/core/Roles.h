#pragma once

#include <QString>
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

} // namespace clerks
