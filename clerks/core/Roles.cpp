/*
 * Translates roles and permissions to and from the keys the database keeps, and gives the captions
 * people read. Both directions work from two constant tables: a value finds its row by its enum
 * number, while a key is searched for row by row and may give nothing. Compile-time checks tie the
 * order of the rows to the order of the enums.
 */
#include "Roles.h"

#include <array>

namespace clerks {

namespace {

struct PermissionName {
    Permission permission;
    const char* key;
    const char* caption;
};

// The keys are matched against stored rows, so changing one here cuts it off from the permissions
// already saved under it; a caption can change freely. The checks below cover the rows present, so
// a value added at the end of the enum needs its row added by hand.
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

// Whether each name stands at its value's number, so that names are looked up by number.
template <typename Names, typename Value>
constexpr bool inEnumOrder(const Names& names, Value Names::value_type::*value) {
    // Two swapped rows stop the build: row 0 holding the value 1 gives false, and the
    // static_assert fails.
    for (size_t i = 0; i < names.size(); ++i) {
        if (static_cast<size_t>(names[i].*value) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumOrder(permissionNames, &PermissionName::permission));

// Built from the table, so the list follows its order. It has static storage, which keeps the span
// from allPermissions() valid for the whole run.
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
static_assert(inEnumOrder(roleNames, &RoleName::role));

// The value whose key the database keeps, when one has it.
template <typename Names, typename Value>
std::optional<Value> fromKey(const Names& names, const QString& key,
                             Value Names::value_type::*value) {
    // The comparison is exact, including case: "Owner" does not find "owner".
    for (const auto& name : names) {
        if (key == QLatin1String(name.key)) {
            return name.*value;
        }
    }
    return std::nullopt;
}

} // namespace

std::span<const Permission> allPermissions() {
    return permissions;
}

QString roleKey(Role role) {
    // The index is not range-checked, here or in the other lookups by value, so the argument must
    // be one of the enum's named values and not a number cast to it.
    return QString::fromLatin1(roleNames[static_cast<size_t>(role)].key);
}

std::optional<Role> roleFromKey(const QString& key) {
    return fromKey(roleNames, key, &RoleName::role);
}

QString roleCaption(Role role) {
    return QString::fromLatin1(roleNames[static_cast<size_t>(role)].caption);
}

QString permissionKey(Permission permission) {
    return QString::fromLatin1(permissionNames[static_cast<size_t>(permission)].key);
}

std::optional<Permission> permissionFromKey(const QString& key) {
    return fromKey(permissionNames, key, &PermissionName::permission);
}

QString permissionCaption(Permission permission) {
    return QString::fromLatin1(permissionNames[static_cast<size_t>(permission)].caption);
}

} // namespace clerks
