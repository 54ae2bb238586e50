/*
 * Maps stored payment kinds to the texts shown or printed. Both text functions look the stored
 * value up through kindOf and translate the list's own English spelling, since translations are
 * keyed by source text; a value not in the list comes back unchanged.
 */
#include "PaymentKinds.h"

#include "data/Language.h"

#include <QCoreApplication>
#include <array>

namespace tickets {

namespace {

// QT_TRANSLATE_NOOP marks the names for translation but leaves them in English, which paymentKinds
// relies on. Its result also follows this order.
constexpr std::array kinds{
    QT_TRANSLATE_NOOP("PaymentKinds", "Cash"),
    QT_TRANSLATE_NOOP("PaymentKinds", "Visa"),
    QT_TRANSLATE_NOOP("PaymentKinds", "Mastercard"),
    QT_TRANSLATE_NOOP("PaymentKinds", "Discover"),
    QT_TRANSLATE_NOOP("PaymentKinds", "American Express"),
    QT_TRANSLATE_NOOP("PaymentKinds", "Coupon"),
    QT_TRANSLATE_NOOP("PaymentKinds", "Store Credit"),
};

// The kind's source text when `stored` names one, in any letter case or spacing.
const char* kindOf(const QString& stored) {
    // Only the comparison uses the trimmed copy: " visa " finds "Visa".
    const QString wanted = stored.trimmed();
    for (const char* kind : kinds) {
        if (wanted.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0) {
            return kind;
        }
    }
    return nullptr;
}

} // namespace

QStringList paymentKinds() {
    QStringList names;
    for (const char* kind : kinds) {
        names.append(QString::fromLatin1(kind));
    }
    return names;
}

QString paymentKindText(const QString& stored) {
    const char* kind = kindOf(stored);
    return kind ? QCoreApplication::translate("PaymentKinds", kind) : stored;
}

QString paymentKindDocumentText(const QString& stored) {
    const char* kind = kindOf(stored);
    return kind ? data::documentText("PaymentKinds", kind) : stored;
}

} // namespace tickets
