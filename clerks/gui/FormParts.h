#pragma once

#include <QStringList>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace clerks {

// The pieces the sign-in, first-owner and approval dialogs are built of.

// A box for a PIN or password: its typing hidden, named for a screen reader.
QLineEdit* secretBox(const char* name, const QString& caption);
// A box to pick a name from the list or type it.
QComboBox* nameBox(const char* name, const QString& caption, const QStringList& names);
// The line that says why a try was refused, in the dialog itself.
QLabel* messageLabel(const char* name);
// A row of the form whose caption's mnemonic moves to the field.
void addCaptioned(QFormLayout* form, const QString& caption, QWidget* field);

} // namespace clerks
