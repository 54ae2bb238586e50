/*
 * Turns roles and permissions into their keys and captions, and keys back into values. Two
 * compile-time tables hold the texts in enum order, so going from a value to its text is a plain
 * index by the value's number, while going from a key to a value is a search through the table.
 * Captions stay in the tables as untranslated literals and are translated at each call. The tables
 * are constant, so the functions share no state that changes.
 */
#include "Roles.h"

#include <QCoreApplication>
#include <array>

namespace clerks {

namespace {

struct PermissionName {
    Permission permission;
    const char* key;
    const char* caption;
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is; its
// context must stay "Roles", the one permissionCaption translates with. Stored text is matched
// against the keys, so renaming a key makes what was kept under the old one unknown.
constexpr std::array permissionNames{
    PermissionName{Permission::RemoveOpenTicket, "remove-open-ticket",
                   QT_TRANSLATE_NOOP("Roles", "Remove an open ticket")},
    PermissionName{Permission::Finalize, "finalize",
                   QT_TRANSLATE_NOOP("Roles", "Finalize a ticket")},
    PermissionName{Permission::Returns, "returns",
                   QT_TRANSLATE_NOOP("Roles", "Returns and refunds")},
    PermissionName{Permission::PriceBelowCost, "price-below-cost",
                   QT_TRANSLATE_NOOP("Roles", "Sell below cost")},
    PermissionName{Permission::EditProducts, "edit-products",
                   QT_TRANSLATE_NOOP("Roles", "Edit products and prices")},
    PermissionName{Permission::AdjustStock, "adjust-stock",
                   QT_TRANSLATE_NOOP("Roles", "Adjust stock")},
    PermissionName{Permission::ReceiveStock, "receive-stock",
                   QT_TRANSLATE_NOOP("Roles", "Receive stock")},
    PermissionName{Permission::ShopSettings, "shop-settings",
                   QT_TRANSLATE_NOOP("Roles", "Shop settings")},
    PermissionName{Permission::DayReport, "day-report", QT_TRANSLATE_NOOP("Roles", "Day report")},
    PermissionName{Permission::Import, "import", QT_TRANSLATE_NOOP("Roles", "Import")},
    PermissionName{Permission::BackUp, "back-up", QT_TRANSLATE_NOOP("Roles", "Back up")},
    PermissionName{Permission::Restore, "restore", QT_TRANSLATE_NOOP("Roles", "Restore")},
    PermissionName{Permission::ManageClerks, "manage-clerks",
                   QT_TRANSLATE_NOOP("Roles", "Manage clerks")},
};

// Whether each name stands at its value's number, so that names are looked up by number.
template <typename Names, typename Value>
constexpr bool inEnumOrder(const Names& names, Value Names::value_type::*value) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (static_cast<size_t>(names[i].*value) != i) {
            return false;
        }
    }
    return true;
}
// Permission::Finalize is 1, so "finalize" has to be the second entry. The check compares the
// entries present with their positions, so a value added to the enum needs its entry at the same
// place here: the lookups by number have no range check of their own.
static_assert(inEnumOrder(permissionNames, &PermissionName::permission));

// Copied from the table at compile time, so it follows the table's size and order. It lives as
// long as the program, which keeps the span from allPermissions valid.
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

constexpr std::array roleNames{
    RoleName{Role::Owner, "owner", QT_TRANSLATE_NOOP("Roles", "Owner")},
    RoleName{Role::Manager, "manager", QT_TRANSLATE_NOOP("Roles", "Manager")},
    RoleName{Role::Clerk, "clerk", QT_TRANSLATE_NOOP("Roles", "Clerk")}};
static_assert(inEnumOrder(roleNames, &RoleName::role));

// The value whose key the database keeps, when one has it.
template <typename Names, typename Value>
std::optional<Value> fromKey(const Names& names, const QString& key,
                             Value Names::value_type::*value) {
    for (const auto& name : names) {
        // The match is exact and minds case: "owner" gives Role::Owner, "Owner" gives nothing.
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
    return QString::fromLatin1(roleNames[static_cast<size_t>(role)].key);
}

std::optional<Role> roleFromKey(const QString& key) {
    return fromKey(roleNames, key, &RoleName::role);
}

QString roleCaption(Role role) {
    return QCoreApplication::translate("Roles", roleNames[static_cast<size_t>(role)].caption);
}

QString permissionKey(Permission permission) {
    return QString::fromLatin1(permissionNames[static_cast<size_t>(permission)].key);
}

std::optional<Permission> permissionFromKey(const QString& key) {
    return fromKey(permissionNames, key, &PermissionName::permission);
}

QString permissionCaption(Permission permission) {
    return QCoreApplication::translate("Roles",
                                       permissionNames[static_cast<size_t>(permission)].caption);
}

} // namespace clerks
