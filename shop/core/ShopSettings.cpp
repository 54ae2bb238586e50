/*
 * Reads and writes the shop's settings, kept as name and value texts in one table, with the logo
 * in another. Reading starts from the defaults and lets each usable row replace one, so a missing
 * or unreadable value leaves its default standing. save checks the schedule, turns the settings
 * into texts with storedValues, enters the differences in the trail and replaces the rows inside
 * one transaction. The parse functions and the functions that make texts work as pairs: what is
 * stored by one has to be readable by the other.
 */
#include "ShopSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ShopSettings)
};

} // namespace

namespace shop {

namespace {

// The settings that are stored as they are, each key with the member it fills. Both read and
// storedValues go through this table, so an entry added here is read, saved and compared without
// further code.
const struct {
    const char* key;
    QString ShopSettings::*field;
} textSettings[] = {
    {"ShopName", &ShopSettings::name},     {"AddressLine", &ShopSettings::addressLine},
    {"CityLine", &ShopSettings::cityLine}, {"PhoneLine", &ShopSettings::phoneLine},
    {"LogoFile", &ShopSettings::logoFile}, {"PaperSize", &ShopSettings::paperSize},
    {"Language", &ShopSettings::language}};

const QString taxKey = QStringLiteral("TaxRate");
const QString idleLockKey = QStringLiteral("IdleLockMinutes");
const QString estimateDaysKey = QStringLiteral("EstimateDays");
const QString baysKey = QStringLiteral("Bays");
const QString techniciansKey = QStringLiteral("Technicians");
const QString opensKey = QStringLiteral("OpensAt");
const QString closesKey = QStringLiteral("ClosesAt");

// Takes the schedule's setting of `key` into `schedule`; other keys leave it as it is. Hours
// that do not make a day (closing before opening) keep the defaults when the last is read.
void readScheduleValue(const QString& key, const QString& value, ScheduleSettings& schedule) {
    // A list without a single name is passed over, so the bays already in the schedule stay. The
    // technicians below may well be an empty list.
    if (key == baysKey && !parseNameList(value).isEmpty()) {
        schedule.bays = parseNameList(value);
    } else if (key == techniciansKey) {
        schedule.technicians = parseNameList(value);
    } else if (key == opensKey) {
        // A text that is not a time keeps the hour the schedule already has.
        schedule.opensAt = parseTimeOfDay(value).value_or(schedule.opensAt);
    } else if (key == closesKey) {
        schedule.closesAt = parseTimeOfDay(value).value_or(schedule.closesAt);
    }
}

// The values are given by position, so their order has to match the order of the members in
// ScheduleSettings.
ScheduleSettings scheduleOf(const ShopSettings& settings) {
    return {settings.bays, settings.technicians, settings.opensAt, settings.closesAt};
}

void keepScheduleSettings(const ScheduleSettings& schedule, ShopSettings& settings) {
    const ScheduleSettings defaults;
    // Tested only after all rows are read, because the rows come in no set order and one hour
    // might otherwise be compared with the default of the other. If the pair makes no day, both
    // hours fall back together: 18:00 to 8:00 does not keep its 18:00.
    const bool dayMade = schedule.opensAt < schedule.closesAt;
    settings.bays = schedule.bays.isEmpty() ? ShopSettings().bays : schedule.bays;
    settings.technicians = schedule.technicians;
    settings.opensAt = dayMade ? schedule.opensAt : defaults.opensAt;
    settings.closesAt = dayMade ? schedule.closesAt : defaults.closesAt;
}

// The idle minutes a stored text gives: a whole number from 0 to 240.
std::optional<int> parseIdleMinutes(const QString& text) {
    bool number = false;
    const int minutes = text.toInt(&number);
    // Zero is a valid value here, so a failed conversion, which also yields 0, has to be told
    // apart by the flag.
    return number && minutes >= 0 && minutes <= 240 ? std::optional(minutes) : std::nullopt;
}

// The stored logo; none when the shop has none or it cannot be read.
ShopLogo readLogo(data::Database& database) {
    data::RecordSet rows;
    if (database.run(QStringLiteral("SELECT name, picture FROM shoplogo"), {}, &rows).failed() ||
        rows.eof()) {
        return {};
    }
    return {rows.value(u"name").toString(), rows.value(u"picture").toByteArray()};
}

// Replaces the single logo row by deleting it and inserting a new one. A logo without a picture
// ends after the delete, which is how a logo is removed. The two statements belong in the caller's
// transaction, so that the old logo is not lost when the insert fails.
data::Outcome writeLogo(data::Database& database, const ShopLogo& logo) {
    data::Outcome error = database.run(QStringLiteral("DELETE FROM shoplogo"));
    if (!error.failed() && !logo.picture.isEmpty()) {
        error = database.run(
            QStringLiteral("INSERT INTO shoplogo (id, name, picture) VALUES (1, ?, ?)"),
            {logo.name.left(255), logo.picture});
    }
    return error;
}

// Each setting by its key, as the table keeps it.
QList<std::pair<QString, QString>> storedValues(const ShopSettings& settings) {
    QList<std::pair<QString, QString>> values;
    for (const auto& text : textSettings) {
        values.append({QLatin1String(text.key), settings.*text.field});
    }
    values.append({taxKey, taxRateText(settings.taxRate)});
    values.append({idleLockKey, QString::number(settings.idleLockMinutes)});
    values.append({estimateDaysKey, QString::number(settings.estimateDays)});
    // Joined with the comma that parseNameList splits at, so the list comes back as it was saved.
    values.append({baysKey, settings.bays.join(QStringLiteral(", "))});
    values.append({techniciansKey, settings.technicians.join(QStringLiteral(", "))});
    values.append({opensKey, timeOfDayText(settings.opensAt)});
    values.append({closesKey, timeOfDayText(settings.closesAt)});
    return values;
}

} // namespace

// Only a stored "1" makes it a demo shop; a missing row or a failed read counts as no.
bool ShopSettingsStore::isDemoShop() {
    return readValue(QStringLiteral("DemoShop")).value_or(QString()) == u"1";
}

// Stores this computer's usual paper size once. A read that fails looks like a missing row and
// also reaches the insert, but the conflict clause leaves a size that is already stored, perhaps
// by another workstation in the meantime, as it is.
data::Outcome ShopSettingsStore::settlePaper() {
    if (readValue(QStringLiteral("PaperSize"))) {
        return {}; // stored already: nothing to write
    }
    return m_database.run(QStringLiteral("INSERT INTO shopsetting (name, value) VALUES "
                                         "('PaperSize', ?) ON CONFLICT (name) DO NOTHING"),
                          {defaultPaperSize()});
}

// Goes by the computer's own locale and not by the language chosen for the shop, so two computers
// can give different answers until a size is stored.
QString defaultPaperSize() {
    const QLocale::Territory territory = QLocale::system().territory();
    return territory == QLocale::UnitedStates || territory == QLocale::Canada
               ? QStringLiteral("Letter")
               : QStringLiteral("A4");
}

// The rate is kept as a whole number of thousandths, which avoids rounding: "8.25" becomes 8250.
// Up to three decimals are taken, with spaces around them allowed; anything above 100 or with a
// comma gives nothing.
std::optional<int> parseTaxRate(const QString& text) {
    static const QRegularExpression rate(QStringLiteral("^\\s*(\\d{1,3})(?:\\.(\\d{0,3}))?\\s*$"));
    const auto match = rate.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int whole = match.captured(1).toInt();
    // Padded on the right, since the digits are decimals: "25" means 250 thousandths, and a
    // missing part becomes 000.
    const int thousandths = match.captured(2).leftJustified(3, u'0').toInt();
    const int value = whole * 1000 + thousandths;
    if (value > 100'000) {
        return std::nullopt;
    }
    return value;
}

// Writes three decimals and drops one closing zero, so at least two remain: 8250 gives "8.25",
// 8000 gives "8.00" and 8125 stays "8.125". parseTaxRate reads each of these back to the same
// number.
QString taxRateText(int rate) {
    QString text = QStringLiteral("%1.%2").arg(rate / 1000).arg(rate % 1000, 3, 10, QChar(u'0'));
    if (text.endsWith(u'0')) {
        text.chop(1);
    }
    return text;
}

// Splits at commas, trims each name and joins inner runs of spaces to one. Empty parts are
// dropped, and of names that differ only in case the first spelling is kept: "Bay 1, , bay 1"
// gives just "Bay 1".
QStringList parseNameList(const QString& text) {
    QStringList names;
    for (const QString& part : text.split(u',')) {
        const QString name = part.simplified();
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) {
            names.append(name);
        }
    }
    return names;
}

// Minutes since midnight, so "8:30" gives 510. The latest time is 23:59; "24:00" is not valid and
// gives nothing.
std::optional<int> parseTimeOfDay(const QString& text) {
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
    return time.isValid() ? std::optional(time.hour() * 60 + time.minute()) : std::nullopt;
}

// Both parts are padded to two digits, so 510 becomes "08:30".
QString timeOfDayText(int minutes) {
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

// A stored picture comes before a logo file. A path that starts with a colon is a Qt resource
// built into the program, so it has no file name worth showing.
QString logoCaption(const ShopSettings& shop) {
    if (!shop.logo.picture.isEmpty()) {
        return shop.logo.name;
    }
    const QString file = shop.logoFile.trimmed();
    if (file.startsWith(u':')) {
        return Text::tr("Demo logo");
    }
    return file.isEmpty() ? QString() : QFileInfo(file).fileName();
}

ShopSettingsStore::ShopSettingsStore(data::Database& database)
    : m_database(database) {}

// Always gives usable settings: a failed query returns the defaults, and rows with a key not known
// here are ignored.
ShopSettings ShopSettingsStore::read() {
    ShopSettings settings;
    data::RecordSet rows;
    if (m_database.run(QStringLiteral("SELECT name, value FROM shopsetting"), {}, &rows).failed()) {
        return settings;
    }
    // The schedule's values are collected apart from the settings, since the opening hours can
    // only be judged as a pair after the loop.
    ScheduleSettings schedule = scheduleOf(settings);
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = rows.value(u"name").toString();
        const QString value = rows.value(u"value").toString();
        readScheduleValue(key, value, schedule);
        for (const auto& text : textSettings) {
            if (key == QLatin1String(text.key)) {
                settings.*text.field = value;
            }
        }
        if (key == taxKey) {
            settings.taxRate = parseTaxRate(value).value_or(settings.taxRate);
        }
        if (key == idleLockKey) {
            settings.idleLockMinutes = parseIdleMinutes(value).value_or(settings.idleLockMinutes);
        }
        // A text that is not a number converts to 0, which the lower bound of 1 turns away, so no
        // separate check is needed.
        if (const int days = value.toInt(); key == estimateDaysKey && days >= 1 && days <= 365) {
            settings.estimateDays = days;
        }
    }
    // Checked after the loop, so it catches both a size that was never stored and one that is
    // neither of the two known.
    if (settings.paperSize != u"Letter" && settings.paperSize != u"A4") {
        settings.paperSize = defaultPaperSize();
    }
    keepScheduleSettings(schedule, settings);
    settings.logo = readLogo(m_database);
    return settings;
}

// The schedule's part alone, read with one small query that leaves the logo's picture where it is;
// the schedule window calls this at each refresh. The values still pass through
// keepScheduleSettings, so the result obeys the same rules as read.
ScheduleSettings ShopSettingsStore::scheduleSettings() {
    ShopSettings settings;
    ScheduleSettings schedule = scheduleOf(settings);
    data::RecordSet rows;
    if (m_database
            .run(QStringLiteral("SELECT name, value FROM shopsetting WHERE name IN (?, ?, ?, ?)"),
                 {baysKey, techniciansKey, opensKey, closesKey}, &rows)
            .failed()) {
        return schedule;
    }
    for (; !rows.eof(); rows.moveNext()) {
        readScheduleValue(rows.value(u"name").toString(), rows.value(u"value").toString(),
                          schedule);
    }
    keepScheduleSettings(schedule, settings);
    return scheduleOf(settings);
}

// Gives nothing both when the row is missing and when the query fails. Callers cannot tell the two
// apart and fall back to a default in either case.
std::optional<QString> ShopSettingsStore::readValue(const QString& key) {
    data::RecordSet rows;
    if (m_database.run(QStringLiteral("SELECT value FROM shopsetting WHERE name = ?"), {key}, &rows)
            .failed() ||
        rows.eof()) {
        return std::nullopt;
    }
    return rows.value(0).toString();
}

QString ShopSettingsStore::documentLanguage() {
    return readValue(QStringLiteral("Language")).value_or(ShopSettings().language);
}

// Falls back twice over: a missing row and a stored text that is no rate both end at the default.
int ShopSettingsStore::taxRate() {
    return parseTaxRate(readValue(taxKey).value_or(QString())).value_or(defaultTaxRate);
}

int ShopSettingsStore::idleLockMinutes() {
    return parseIdleMinutes(readValue(idleLockKey).value_or(QString()))
        .value_or(defaultIdleLockMinutes);
}

// Enters each changed setting in the trail with its old and new text. It reads the old values from
// the table, so it has to run before save deletes the rows.
data::Outcome ShopSettingsStore::recordChanges(const ShopSettings& settings) {
    // Compared as the settings read: a setting never saved counts as its default.
    const ShopSettings before = read();
    const QList<std::pair<QString, QString>> was = storedValues(before);
    const QList<std::pair<QString, QString>> now = storedValues(settings);
    data::Outcome error;
    // The first entry that cannot be written ends the loop, and its error makes save give up as
    // well.
    for (qsizetype i = 0; i < now.size() && !error.failed(); ++i) {
        if (was[i].second != now[i].second) {
            error = m_database.recordInTrail(QStringLiteral("setting changed"),
                                             was[i].first + QStringLiteral(": ") + was[i].second,
                                             now[i].first + QStringLiteral(": ") + now[i].second);
        }
    }
    // The pictures are compared, but only the names go into the trail.
    if (!error.failed() && before.logo.picture != settings.logo.picture) {
        error = m_database.recordInTrail(QStringLiteral("logo changed"), before.logo.name,
                                         settings.logo.name);
    }
    return error;
}

namespace {

// The schedule's settings make sense: a bay at least, names that fit their column, and a day
// that opens before it closes.
data::Outcome checkSchedule(const ShopSettings& settings) {
    const auto refused = [](const QString& text) {
        return data::Outcome{data::ErrorKind::Refused,
                             Text::tr("%1 The settings were not saved.").arg(text)};
    };
    if (settings.bays.isEmpty()) {
        return refused(Text::tr("Name at least one bay, like \"Bay 1\"."));
    }
    // Bays and technicians go through the same length check, so they are joined into one list for
    // it.
    for (const QString& name : settings.bays + settings.technicians) {
        if (name.size() > 50) {
            return refused(Text::tr("\"%1\" is longer than 50 characters.").arg(name));
        }
    }
    // Equal hours are refused too, which matches the test keepScheduleSettings makes on reading;
    // otherwise hours could be saved that the next read would replace.
    if (settings.opensAt >= settings.closesAt) {
        return refused(Text::tr("The shop must open before it closes (%1 to %2).")
                           .arg(timeOfDayText(settings.opensAt), timeOfDayText(settings.closesAt)));
    }
    return {};
}

} // namespace

// Each step runs only while no error has come up, and commit is reached only when all of them went
// well. Leaving earlier lets the transaction end without a commit.
data::Outcome ShopSettingsStore::save(const ShopSettings& settings) {
    // Checked before the transaction starts, so refused settings never touch the database.
    if (data::Outcome refused = checkSchedule(settings); refused.failed()) {
        return refused;
    }
    const QList<std::pair<QString, QString>> values = storedValues(settings);
    data::Database::Transaction transaction(m_database);
    data::Outcome error = transaction.active() ? data::Outcome() : m_database.lastError();
    if (!error.failed()) {
        error = recordChanges(settings);
    }
    // Each row is deleted and inserted anew, which works the same whether or not the setting was
    // stored before.
    for (const auto& [key, value] : values) {
        if (!error.failed()) {
            error = m_database.run(QStringLiteral("DELETE FROM shopsetting WHERE name = ?"), {key});
        }
        if (!error.failed()) {
            error = m_database.run(
                QStringLiteral("INSERT INTO shopsetting (name, value) VALUES (?, ?)"),
                {key, value});
        }
    }
    if (!error.failed()) {
        error = writeLogo(m_database, settings.logo);
    }
    if (!error.failed() && !transaction.commit()) {
        error = m_database.lastError();
    }
    // The message is replaced by one the clerk can act on, while the kind and the detail are
    // passed on. A list of many short names can still end up here, because checkSchedule measures
    // single names and not the joined text.
    if (error.kind == data::ErrorKind::TooLong) {
        return {error.kind,
                Text::tr("A shop setting can be at most 255 characters long; the settings "
                         "were not changed."),
                error.detail};
    }
    return error;
}

} // namespace shop
