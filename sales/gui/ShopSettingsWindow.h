#pragma once

#include "controls/Messages.h"
#include "sales/core/ShopSettings.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace sales {

// The shop's own settings: the lines printed at the head of every invoice, the logo file and
// the tax rate. "Save" writes them for every workstation; "Cancel" leaves them as they were.
// Opened from the sales window's menu.
class ShopSettingsWindow final : public QDialog {
    Q_OBJECT

public:
    ShopSettingsWindow(data::Database& database, controls::Messages& messages,
                       QWidget* parent = nullptr);

private:
    QLineEdit* addBox(const char* name, const QString& caption, int maxLength);
    void chooseLogo();
    void save();

    ShopSettingsStore m_store;
    controls::Messages& m_messages;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_city = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_logo = nullptr;
    QLineEdit* m_taxRate = nullptr;
    QComboBox* m_paper = nullptr;
};

} // namespace sales
