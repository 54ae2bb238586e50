// Signing in: checking a PIN against its Argon2id hash, with libsodium's interactive limits,
// as the sign-in screen does on each try. The target is under 0.5 s per sign-in.

#include "clerks/core/Secrets.h"
#include "support/Timing.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QByteArray stored = clerks::hashSecret("4821");
    bench::report("hash a new PIN", bench::measure(10, [] { clerks::hashSecret("4821"); }));
    bench::report("sign in (right PIN)",
                  bench::measure(10, [&] { clerks::verifySecret(stored, "4821"); }));
    bench::report("sign in (wrong PIN)",
                  bench::measure(10, [&] { clerks::verifySecret(stored, "1111"); }));
    return 0;
}
