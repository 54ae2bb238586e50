#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace clerks {

// A clerk's PIN (digits) or password, kept only as an Argon2id hash with its own salt, made
// with the interactive limits so that checking one takes a fraction of a second.
enum class SecretKind { Pin, Password };

// Why the secret is too weak to take, in the clerk's words; nothing when it will do. A PIN is
// at least 4 digits and digits only, a password at least 8 characters.
std::optional<QString> weakness(const QString& secret, SecretKind kind);

// The stored form of the secret: an Argon2id hash string with its salt and limits. Empty when
// the machine has no memory for it.
QByteArray hashSecret(const QString& secret);

// Whether the secret is the one the stored hash was made from.
bool verifySecret(const QByteArray& stored, const QString& secret);

} // namespace clerks
