#pragma once

#include "controls/Messages.h"
#include "shop/core/ShopSettings.h"

#include <QDialog>

class QComboBox;
class QSpinBox;
class QTimeEdit;
class QLabel;
class QLineEdit;

namespace shop {

// The shop's own settings: the lines printed at the head of every invoice, the logo, the tax
// rate and the paper. "Save" writes them for every workstation; "Cancel" leaves them as they
// were. A chosen logo is copied into the shop's database, so the invoice keeps it when the file
// moves; a logo an older shop names only by its file is copied when the settings are saved.
// Opened from the sales window's menu.
class ShopSettingsWindow final : public QDialog {
    Q_OBJECT

public:
    ShopSettingsWindow(data::Database& database, controls::Messages& messages,
                       QWidget* parent = nullptr);

    // Takes the picture in a file as the logo "Save" stores, as "Choose..." does with the file
    // the clerk picks; a file that is no picture, or too large, is refused with a word.
    void useLogoFile(const QString& file);

private:
    QLineEdit* addBox(const char* name, const QString& caption, int maxLength);
    QLayout* makeLogoRow();
    QLayout* makeHoursRow();
    void showSettings(const ShopSettings& settings);
    void chooseLogo();
    void removeLogo();
    void showLogo();
    void save();

    ShopSettingsStore m_store;
    controls::Messages& m_messages;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_city = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_logoName = nullptr;
    QLabel* m_logoPicture = nullptr;
    ShopLogo m_logo;    // what "Save" stores
    QString m_logoFile; // a file an older shop names that could not be read
    QLineEdit* m_taxRate = nullptr;
    QComboBox* m_paper = nullptr;
    QComboBox* m_language = nullptr;
    QSpinBox* m_idleLock = nullptr;
    QSpinBox* m_estimateDays = nullptr;
    QLineEdit* m_bays = nullptr;
    QLineEdit* m_technicians = nullptr;
    QTimeEdit* m_opensAt = nullptr;
    QTimeEdit* m_closesAt = nullptr;
};

} // namespace shop
