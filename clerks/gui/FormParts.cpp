/*
 * Makes the secret box, name box, message label and captioned rows shared by the clerk dialogs;
 * the widgets start without a parent and get one when added to a form in use.
 */
#include "FormParts.h"

#include "controls/Look.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace clerks {

QLineEdit* secretBox(const char* name, const QString& caption) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(128);
    return box;
}

QComboBox* nameBox(const char* name, const QString& caption, const QStringList& names) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->setEditable(true);
    // Pressing Enter on a typed name doesn't add it to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(names);
    // Adding names selects the first one; -1 leaves the box blank, so nobody is suggested.
    box->setCurrentIndex(-1);
    return box;
}

QLabel* messageLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    controls::paintText(label, controls::attentionColour());
    return label;
}

void addCaptioned(QFormLayout* form, const QString& caption, QWidget* field) {
    form->addRow(caption, field);
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) {
        // For "&Name:", Alt+N then moves to the field.
        label->setBuddy(field);
    }
}

} // namespace clerks
