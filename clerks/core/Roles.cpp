#include "Roles.h"

#include <array>

namespace clerks {

namespace {

struct PermissionName {
    Permission permission;
    const char* key;
    const char* caption;
};

constexpr std::array permissionNames{
    PermissionName{Permission::RemoveOpenTicket, "remove-open-ticket", "Remove an open ticket"},
    PermissionName{Permission::Finalize, "finalize", "Finalize a ticket"},
    PermissionName{Permission::Returns, "returns", "Returns and refunds"},
    PermissionName{Permission::PriceBelowCost, "price-below-cost", "Sell below cost"},
    PermissionName{Permission::EditProducts, "edit-products", "Edit products and prices"},
    PermissionName{Permission::AdjustStock, "adjust-stock", "Adjust stock"},
    PermissionName{Permission::ReceiveStock, "receive-stock", "Receive stock"},
    PermissionName{Permission::ShopSettings, "shop-settings", "Shop settings"},
    PermissionName{Permission::DayReport, "day-report", "Day report"},
    PermissionName{Permission::Import, "import", "Import"},
    PermissionName{Permission::BackUp, "back-up", "Back up"},
    PermissionName{Permission::Restore, "restore", "Restore"},
    PermissionName{Permission::ManageClerks, "manage-clerks", "Manage clerks"},
};

constexpr bool inEnumOrder() {
    for (size_t i = 0; i < permissionNames.size(); ++i) {
        if (static_cast<size_t>(permissionNames[i].permission) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumOrder(), "the names are looked up by the permission's number");

constexpr std::array permissions = [] {
    std::array<Permission, permissionNames.size()> all{};
    for (size_t i = 0; i < all.size(); ++i) {
        all[i] = permissionNames[i].permission;
    }
    return all;
}();

struct RoleName {
    Role role;
    const char* key;
    const char* caption;
};

constexpr std::array roleNames{RoleName{Role::Owner, "owner", "Owner"},
                               RoleName{Role::Manager, "manager", "Manager"},
                               RoleName{Role::Clerk, "clerk", "Clerk"}};

} // namespace

std::span<const Permission> allPermissions() {
    return permissions;
}

QString roleKey(Role role) {
    for (const RoleName& name : roleNames) {
        if (name.role == role) {
            return QString::fromLatin1(name.key);
        }
    }
    return {};
}

std::optional<Role> roleFromKey(const QString& key) {
    for (const RoleName& name : roleNames) {
        if (key == QLatin1String(name.key)) {
            return name.role;
        }
    }
    return std::nullopt;
}

QString roleCaption(Role role) {
    for (const RoleName& name : roleNames) {
        if (name.role == role) {
            return QString::fromLatin1(name.caption);
        }
    }
    return {};
}

QString permissionKey(Permission permission) {
    return QString::fromLatin1(permissionNames[static_cast<size_t>(permission)].key);
}

std::optional<Permission> permissionFromKey(const QString& key) {
    for (const PermissionName& name : permissionNames) {
        if (key == QLatin1String(name.key)) {
            return name.permission;
        }
    }
    return std::nullopt;
}

QString permissionCaption(Permission permission) {
    return QString::fromLatin1(permissionNames[static_cast<size_t>(permission)].caption);
}

} // namespace clerks
