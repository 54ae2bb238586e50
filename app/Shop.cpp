#include "Shop.h"

#include "data/Logging.h"
#include "shop/core/ShopSettings.h"

#include <QCoreApplication>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Shop)
};

} // namespace

namespace app {

namespace {

bool refusedForGood(const data::Outcome& error) {
    return error.kind == data::ErrorKind::NewerSchema || error.kind == data::ErrorKind::NotAShop;
}

bool mayPass(const data::Outcome& error) {
    return error.kind == data::ErrorKind::NoConnection || error.kind == data::ErrorKind::Busy;
}

// The embedded file: made, checked and brought up to date before anything opens it.
bool prepareFile(const data::ConnectionSettings& where, controls::Messages& messages,
                 data::FileUse use, OnFault onFault, data::Outcome* fault) {
    if (where.backend != data::Backend::Sqlite) {
        return true;
    }
    const data::Outcome error = data::prepareSqliteFile(where.file, use);
    if (!error.failed()) {
        return true;
    }
    // A newer schema or a file that is not a shop ends the start even with GoOn. With GoOn and a
    // busy file, the fault goes into `fault` untold and the start continues; when the caller
    // passed no `fault`, it is told here and the start still continues. On success `fault` is left
    // untouched, so the caller passes in a fresh one.
    const bool goOn = !refusedForGood(error) && onFault == OnFault::GoOn;
    if (goOn && fault) {
        *fault = error;
    } else {
        messages.inform(error.description);
    }
    return goOn;
}

} // namespace

std::unique_ptr<data::Database> openShop(const data::SettingsSource& settings,
                                         controls::Messages& messages, data::FileUse use,
                                         OnFault onFault, data::Outcome* fault) {
    if (!prepareFile(settings.read(), messages, use, onFault, fault)) {
        return nullptr;
    }
    auto database = std::make_unique<data::Database>(settings);
    const data::ConnectionSettings where = settings.read();
    if (where.backend == data::Backend::Sqlite) {
        qCInfo(appLog).noquote() << "shop file" << where.file;
    } else {
        qCInfo(appLog).noquote() << "shop database" << where.databaseName << "on"
                                 << where.serverName << "port" << where.port << "as" << where.login;
    }
    // A shop made before it kept its paper keeps it now: every workstation then prints alike.
    // Not while another program holds the file: the start must not wait on it.
    const auto settled = [&] {
        if (!fault || !fault->failed()) {
            shop::ShopSettingsStore(*database).settlePaper();
        }
        return std::move(database);
    };
    if (where.backend == data::Backend::Sqlite) {
        return settled(); // the embedded file was brought up to date as it was made ready
    }
    const data::Outcome error = data::upgradeDatabase(*database);
    if (!error.failed()) {
        return settled();
    }
    if (mayPass(error)) {
        return database;
    }
    if (error.kind == data::ErrorKind::NewerSchema) {
        messages.inform(error.description);
    } else {
        messages.inform(Text::tr("The shop database could not be brought up to date, and "
                                 "has been left as it was: %1")
                            .arg(error.description));
    }
    return nullptr;
}

QString restoreUnderWay() {
    return Text::tr("The shop database is being restored from a backup. Try again when the "
                    "restore is done. Nothing was changed.");
}

} // namespace app
