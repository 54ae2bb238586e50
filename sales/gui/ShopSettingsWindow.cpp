/*
 * Lets the clerk edit a copy of the shop's settings and writes them back in one go. The
 * constructor builds the form and fills it from the store once; after that the boxes hold the only
 * working copy. Choosing a logo changes just its box, and Cancel closes the dialog without
 * touching the store. Saving checks the tax rate first, gathers every box into one settings value,
 * and closes the dialog only if the store took it.
 */
#include "ShopSettingsWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

ShopSettingsWindow::ShopSettingsWindow(data::Database& database, controls::Messages& messages,
                                       QWidget* parent)
    : QDialog(parent)
    , m_store(database)
    , m_messages(messages) {
    setObjectName(QStringLiteral("shopSettingsWindow"));
    setWindowTitle(QStringLiteral("Shop Settings"));
    auto* form = new QFormLayout(this);
    // The boxes are made without a parent; the dialog becomes their owner when their rows are
    // added to the form below.
    m_name = addBox("shopNameBox", QStringLiteral("Shop name"), 255);
    m_address = addBox("shopAddressBox", QStringLiteral("Address line"), 255);
    m_city = addBox("shopCityBox", QStringLiteral("City line"), 255);
    m_phone = addBox("shopPhoneBox", QStringLiteral("Telephone line"), 255);
    m_logo = addBox("logoFileBox", QStringLiteral("Logo file"), 255);
    m_logo->setPlaceholderText(QStringLiteral("logo.jpg beside the program"));
    m_taxRate = addBox("taxRateBox", QStringLiteral("Tax rate (%)"), 7);
    m_taxRate->setAlignment(Qt::AlignRight);
    m_taxRate->setMaximumWidth(90);
    // The accessible name doubles as the caption, so "Shop name" is shown as "Shop name:" and the
    // two cannot drift apart. The logo and tax rate rows are added separately, further down.
    for (QLineEdit* box : {m_name, m_address, m_city, m_phone}) {
        form->addRow(box->accessibleName() + u':', box);
    }
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logo);
    auto* browse = new QPushButton(QStringLiteral("Browse..."));
    browse->setObjectName(QStringLiteral("browseLogoButton"));
    browse->setAccessibleName(QStringLiteral("Choose the logo file"));
    // Buttons in a dialog are auto-default, so without this Enter could open the file chooser
    // instead of saving.
    browse->setAutoDefault(false);
    logoRow->addWidget(browse);
    form->addRow(QStringLiteral("Logo file:"), logoRow);
    form->addRow(QStringLiteral("Tax rate (%):"), m_taxRate);
    m_paper = new QComboBox;
    m_paper->setObjectName(QStringLiteral("paperBox"));
    m_paper->addItems({QStringLiteral("Letter"), QStringLiteral("A4")});
    m_paper->setAccessibleName(QStringLiteral("Paper"));
    form->addRow(QStringLiteral("Paper:"), m_paper);
    if (auto* caption = qobject_cast<QLabel*>(form->labelForField(m_paper))) {
        caption->setBuddy(m_paper);
    }
    for (QLineEdit* box : {m_name, m_address, m_city, m_phone, m_logo, m_taxRate}) {
        if (auto* caption = qobject_cast<QLabel*>(form->labelForField(box))) {
            caption->setBuddy(box);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("saveButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    form->addRow(buttons);
    connect(browse, &QPushButton::clicked, this, &ShopSettingsWindow::chooseLogo);
    connect(buttons, &QDialogButtonBox::accepted, this, &ShopSettingsWindow::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Read after the boxes exist, since each value goes straight into its widget.
    const ShopSettings settings = m_store.read();
    m_name->setText(settings.name);
    m_address->setText(settings.addressLine);
    m_city->setText(settings.cityLine);
    m_phone->setText(settings.phoneLine);
    m_logo->setText(settings.logoFile);
    m_taxRate->setText(taxRateText(settings.taxRate));
    // The list is not editable, so a stored size that matches neither entry leaves the first one,
    // Letter, selected, and the next save writes Letter.
    m_paper->setCurrentText(settings.paperSize);
    setMinimumWidth(480);
}

// The length limit holds for text set by code as well as for typing: with a limit of 7, a longer
// rate text is cut to its first 7 characters.
QLineEdit* ShopSettingsWindow::addBox(const char* name, const QString& caption, int maxLength) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->setMaxLength(maxLength);
    return box;
}

void ShopSettingsWindow::chooseLogo() {
    // The present path is handed over as the starting point, so the chooser opens at the current
    // logo where it can.
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Logo file"), m_logo->text(),
                                     QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    // A cancelled chooser returns an empty string; the path already in the box is then kept.
    if (!file.isEmpty()) {
        m_logo->setText(file);
    }
}

void ShopSettingsWindow::save() {
    const auto rate = parseTaxRate(m_taxRate->text());
    // Checked before anything is gathered or written, so a bad rate leaves the stored settings
    // whole and the dialog open with the clerk's other changes.
    if (!rate) {
        m_messages.inform(QStringLiteral("The tax rate must be a number from 0 to 100, like "
                                         "8.25; the settings were not saved."));
        m_taxRate->setFocus();
        return;
    }
    ShopSettings settings;
    settings.name = m_name->text().trimmed();
    settings.addressLine = m_address->text().trimmed();
    settings.cityLine = m_city->text().trimmed();
    settings.phoneLine = m_phone->text().trimmed();
    settings.logoFile = m_logo->text().trimmed();
    settings.taxRate = *rate;
    settings.paperSize = m_paper->currentText();
    const data::Outcome saved = m_store.save(settings);
    m_messages.tell(saved);
    // After a failed save the dialog stays open with everything typed, so the clerk can try again.
    if (!saved.failed()) {
        accept();
    }
}

} // namespace sales
