#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace shop {

// What the shop prints on its invoices and charges as tax, kept in the database so that every
// workstation prints the same.
// The paper a shop starts with: Letter in the United States and Canada (by the locale of the
// workstation that makes the shop, or first opens one that has none), A4 elsewhere. It is then
// stored with the shop, and every workstation prints on it.
QString defaultPaperSize();

// The picture printed in the invoice's corner, kept in the database with the name of the file
// it was chosen from.
struct ShopLogo {
    QString name;
    QByteArray picture; // the file's bytes as chosen; empty: no logo stored

    bool operator==(const ShopLogo&) const = default;
};

// The shop's tax rate in thousandths of a percent (8.25 % is 8250), until the owner sets another.
constexpr int defaultTaxRate = 8250;

// The sign-in screen comes back after so many untouched minutes, until the owner sets others.
constexpr int defaultIdleLockMinutes = 10;

struct ShopSettings {
    QString name;
    QString addressLine;
    QString cityLine;
    QString phoneLine;
    ShopLogo logo;                           // none stored: logoFile
    QString logoFile;                        // none stored and empty: "logo.jpg" by the program
    int taxRate = defaultTaxRate;            // thousandths of a percent
    QString paperSize = defaultPaperSize();  // "Letter" or "A4": what documents print on
    QString language = QStringLiteral("en"); // the language documents print in ("en", "es")
    // The sign-in screen after so many untouched minutes; 0 never.
    int idleLockMinutes = defaultIdleLockMinutes;
    int estimateDays = 30; // how long a new estimate is valid
    // The install schedule: the shop's bays and technicians, and the hours the board shows and
    // takes bookings in (minutes after midnight).
    QStringList bays{QStringLiteral("Bay 1"), QStringLiteral("Bay 2")};
    QStringList technicians;
    int opensAt = 8 * 60;
    int closesAt = 18 * 60;
};

// The part of the settings the install schedule needs, read on its own (without the logo).
struct ScheduleSettings {
    QStringList bays;
    QStringList technicians;
    int opensAt = 8 * 60;
    int closesAt = 18 * 60;
};

// Names typed as "Bay 1, Bay 2, Tint room": each trimmed, blanks and repeats (in any letter
// case) left out, in the order typed.
QStringList parseNameList(const QString& text);
// "08:00" as minutes after midnight; nothing unless it is a time of day.
std::optional<int> parseTimeOfDay(const QString& text);
QString timeOfDayText(int minutes);

// "8.25" as a tax rate in thousandths of a percent; nothing unless it is a number from 0 to 100
// with at most three decimals.
std::optional<int> parseTaxRate(const QString& text);
// The rate as the invoice shows it: "8.25", "7.00", "8.375".
QString taxRateText(int rate);

// The logo as a person knows it: the name of the file it came from, "Demo logo" for the one the
// program carries, or nothing when the shop has none.
QString logoCaption(const ShopSettings& shop);

// Reads and writes the shop's settings. The caller owns it.
class ShopSettingsStore final {
public:
    explicit ShopSettingsStore(data::Database& database);
    Q_DISABLE_COPY_MOVE(ShopSettingsStore)

    // The settings; a missing or unreadable one keeps its default. Quiet: a failure gives the
    // defaults.
    ShopSettings read();
    // The tax rate alone, as every ticket reload needs it.
    int taxRate();
    // The language the shop's documents print in: English unless the owner chose another.
    QString documentLanguage();
    // Whether this is the demo shop made with the sample data, whose sign-in names its clerks.
    bool isDemoShop();
    // The idle minutes alone, as the sign-in screen's timer needs them.
    int idleLockMinutes();
    // The bays, technicians and hours alone, as every booking checks them.
    ScheduleSettings scheduleSettings();
    // Writes every setting and the logo in one transaction, all or none.
    data::Outcome save(const ShopSettings& settings);
    // Stores the paper the shop starts with when it has none stored yet, so that every
    // workstation prints on the same paper whatever its locale. Quiet when another
    // workstation stored one first.
    data::Outcome settlePaper();

private:
    // Adds a row to the audit trail for each setting the save changes, and for a new logo.
    data::Outcome recordChanges(const ShopSettings& settings);

    std::optional<QString> readValue(const QString& key);

    data::Database& m_database;
};

} // namespace shop
