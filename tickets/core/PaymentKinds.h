#pragma once

#include <QString>
#include <QStringList>

namespace tickets {

// The kinds of payment the counter takes, by the English name a payment keeps: the day report
// and the exports group by it, whatever language the clerk reads.
QStringList paymentKinds();

// A payment's stored kind as the clerk reads it: a kind of the list (store credit among them)
// in the program's language, any other text as it was stored.
QString paymentKindText(const QString& stored);

// The same in the language the shop's documents print in.
QString paymentKindDocumentText(const QString& stored);

} // namespace tickets
