/*
 * Checks a new PIN or password against the length rules, hashes it with libsodium and compares a
 * typed one with a stored hash. Hashing and comparing both start the library through ready() and
 * both take the text as UTF-8; the two must stay alike, or hashes of passwords with non-ASCII
 * letters would stop matching. Failure comes back as an empty hash or as false.
 */
#include "Secrets.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <sodium.h>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Secrets)
};

} // namespace

namespace clerks {

namespace {

bool ready() {
    // sodium_init gives 0 the first time, 1 when already started and -1 on failure; the static
    // keeps the first answer for the whole run.
    static const bool started = sodium_init() >= 0;
    return started;
}

} // namespace

std::optional<QString> weakness(const QString& secret, SecretKind kind) {
    if (kind == SecretKind::Pin) {
        const bool digits = std::all_of(secret.cbegin(), secret.cend(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (secret.size() < 4 || !digits) {
            return Text::tr("A PIN is at least 4 digits, and digits only.");
        }
        return std::nullopt;
    }
    // Counted in code points: four emoji take eight UTF-16 units but count as 4, so they are
    // refused.
    if (secret.toUcs4().size() < 8) {
        return Text::tr("A password is at least 8 characters long.");
    }
    return std::nullopt;
}

QByteArray hashSecret(const QString& secret) {
    if (!ready()) {
        return {};
    }
    const QByteArray text = secret.toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(
            stored, text.constData(), static_cast<unsigned long long>(text.size()),
            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
            crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return {};
    }
    return QByteArray(stored);
}

bool verifySecret(const QByteArray& stored, const QString& secret) {
    // The limit counts the ending zero, so a usable string is shorter. An empty one, as hashSecret
    // returns on failure, matches no secret.
    if (!ready() || stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES) {
        return false;
    }
    const QByteArray text = secret.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), text.constData(),
                                    static_cast<unsigned long long>(text.size())) == 0;
}

} // namespace clerks
