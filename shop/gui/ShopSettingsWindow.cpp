/*
 * Builds the settings form in code, fills it from the store and, on Save, gathers the fields into
 * one ShopSettings that the store writes. Edits live in the widgets until then, except the logo,
 * whose bytes wait in m_logo and whose unread file name waits in m_logoFile. Loading, choosing and
 * removing a logo all change that pair first and then call showLogo, which draws from it. The
 * constructor makes every field before it shows the settings, because showSettings writes to
 * nearly all of them.
 */
#include "ShopSettingsWindow.h"

#include "controls/Look.h"
#include "data/Language.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    // Gives a static tr that the free function readLogoFile can call too. The dialog's own tr
    // would look under "shop::ShopSettingsWindow", with the namespace, and miss these texts.
    Q_DECLARE_TR_FUNCTIONS(ShopSettingsWindow)
};

} // namespace

namespace shop {

namespace {

// The largest logo file a shop keeps: far more than a sharp 1.2-inch square needs.
constexpr qint64 largestLogo = 2LL * 1024 * 1024;

// A picture file read whole for the shop to keep; the clerk's sentence when it cannot be.
data::Result<ShopLogo> readLogoFile(const QString& path) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        return data::Outcome{data::ErrorKind::NotFound,
                             Text::tr("The logo file %1 cannot be read.").arg(name),
                             file.errorString()};
    }
    // The size is tested before the file is read, so a huge file is never loaded into memory. A
    // file of exactly 2,097,152 bytes still passes.
    if (file.size() > largestLogo) {
        return data::Outcome{data::ErrorKind::Refused,
                             Text::tr("The logo file %1 is larger than 2 MB; choose a "
                                      "smaller picture.")
                                 .arg(name)};
    }
    ShopLogo logo{name, file.readAll()};
    // Decoding is only a test here and its image is thrown away: the shop keeps the file's own
    // bytes, not a picture encoded again. An empty file fails this test as well.
    if (QImage::fromData(logo.picture).isNull()) {
        return data::Outcome{data::ErrorKind::Refused,
                             Text::tr("%1 is not a picture Quillbay can print; choose a "
                                      "PNG, JPEG, BMP or GIF file.")
                                 .arg(name)};
    }
    return logo;
}

} // namespace

ShopSettingsWindow::ShopSettingsWindow(data::Database& database, controls::Messages& messages,
                                       QWidget* parent)
    : QDialog(parent)
    , m_store(database)
    , m_messages(messages) {
    setObjectName(QStringLiteral("shopSettingsWindow"));
    setWindowTitle(Text::tr("Shop Settings"));
    controls::paintBackground(this, controls::surfaceColour());
    auto* form = new QFormLayout(this);
    m_name = addBox("shopNameBox", Text::tr("Shop name"), 255);
    m_address = addBox("shopAddressBox", Text::tr("Address line"), 255);
    m_city = addBox("shopCityBox", Text::tr("City line"), 255);
    m_phone = addBox("shopPhoneBox", Text::tr("Telephone line"), 255);
    // Seven characters are enough for the longest rate allowed, "100.000".
    m_taxRate = addBox("taxRateBox", Text::tr("Tax rate (%)"), 7);
    m_taxRate->setAlignment(Qt::AlignRight);
    m_taxRate->setMaximumWidth(90);
    // The accessible name doubles as the visible caption, so "Shop name" is labelled "Shop name:".
    // The tax rate box is made above but gets its row later, below the logo.
    for (QLineEdit* box : {m_name, m_address, m_city, m_phone}) {
        form->addRow(box->accessibleName() + u':', box);
    }
    form->addRow(Text::tr("Logo:"), makeLogoRow());
    form->addRow(Text::tr("Tax rate (%):"), m_taxRate);
    m_paper = new QComboBox;
    m_paper->setObjectName(QStringLiteral("paperBox"));
    // The shown text is translated, while the data beside it stays the fixed word that is stored.
    // Reading and saving go by the data, so a translation cannot change what the shop keeps.
    m_paper->addItem(Text::tr("Letter"), QStringLiteral("Letter"));
    m_paper->addItem(Text::tr("A4"), QStringLiteral("A4"));
    m_paper->setAccessibleName(Text::tr("Paper"));
    form->addRow(Text::tr("Paper:"), m_paper);
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("documentLanguageBox"));
    for (const QString& code : data::spokenLanguages()) {
        m_language->addItem(data::languageName(code), code);
    }
    m_language->setAccessibleName(Text::tr("Language of printed documents"));
    form->addRow(Text::tr("Documents in:"), m_language);
    m_idleLock = new QSpinBox;
    m_idleLock->setObjectName(QStringLiteral("idleLockBox"));
    m_idleLock->setAccessibleName(Text::tr("Sign-in screen after idle minutes"));
    // The special text below replaces the lowest value of the range, so 0 reads "Never". It would
    // stop doing so if the range began at another number.
    m_idleLock->setRange(0, 240);
    m_idleLock->setSuffix(Text::tr(" min"));
    m_idleLock->setSpecialValueText(Text::tr("Never"));
    m_idleLock->setMaximumWidth(120);
    form->addRow(Text::tr("Sign-in screen after idle:"), m_idleLock);
    m_estimateDays = new QSpinBox;
    m_estimateDays->setObjectName(QStringLiteral("estimateDaysBox"));
    m_estimateDays->setAccessibleName(Text::tr("Estimates valid for days"));
    m_estimateDays->setRange(1, 365);
    m_estimateDays->setSuffix(Text::tr(" days"));
    m_estimateDays->setMaximumWidth(120);
    form->addRow(Text::tr("Estimates valid for:"), m_estimateDays);
    m_bays = addBox("baysBox", Text::tr("Bays"), 255);
    m_bays->setPlaceholderText(Text::tr("Bay 1, Bay 2, Tint room"));
    form->addRow(Text::tr("Bays:"), m_bays);
    m_technicians = addBox("techniciansBox", Text::tr("Technicians"), 255);
    m_technicians->setPlaceholderText(Text::tr("Names, separated by commas"));
    form->addRow(Text::tr("Technicians:"), m_technicians);
    form->addRow(Text::tr("Open hours:"), makeHoursRow());
    for (QWidget* field : std::initializer_list<QWidget*>{
             m_name, m_address, m_city, m_phone, m_logoName, m_taxRate, m_paper, m_language,
             m_idleLock, m_estimateDays, m_bays, m_technicians, m_opensAt}) {
        if (auto* caption = qobject_cast<QLabel*>(form->labelForField(field))) {
            caption->setBuddy(field);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("saveButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ShopSettingsWindow::save);
    // Cancel has nothing to undo, since no edit reaches the store before Save.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showSettings(m_store.read());
    setMinimumWidth(480);
}

// The hours the schedule shows and takes bookings in: from and to, a quarter of an hour apart.
QLayout* ShopSettingsWindow::makeHoursRow() {
    // The widgets made here have no parent yet. They get one when the caller adds this row to the
    // form, which then sees to their deletion.
    auto* row = new QHBoxLayout;
    m_opensAt = new QTimeEdit;
    m_opensAt->setObjectName(QStringLiteral("opensAtBox"));
    m_opensAt->setAccessibleName(Text::tr("Opens at"));
    m_closesAt = new QTimeEdit;
    m_closesAt->setObjectName(QStringLiteral("closesAtBox"));
    m_closesAt->setAccessibleName(Text::tr("Closes at"));
    for (QTimeEdit* time : {m_opensAt, m_closesAt}) {
        time->setDisplayFormat(QStringLiteral("HH:mm"));
    }
    auto* to = new QLabel(Text::tr("to"));
    to->setBuddy(m_closesAt);
    row->addWidget(m_opensAt);
    row->addWidget(to);
    row->addWidget(m_closesAt);
    row->addStretch(1);
    return row;
}

// Makes a text box but places it nowhere: the caller must add it to a layout, which gives it its
// parent. The object name is read as Latin-1, so keep it to plain letters.
QLineEdit* ShopSettingsWindow::addBox(const char* name, const QString& caption, int maxLength) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->setMaxLength(maxLength);
    return box;
}

QLayout* ShopSettingsWindow::makeLogoRow() {
    m_logoPicture = new QLabel;
    m_logoPicture->setObjectName(QStringLiteral("logoPicture"));
    m_logoPicture->setFixedSize(48, 48);
    m_logoPicture->setAlignment(Qt::AlignCenter);
    m_logoName = addBox("logoBox", Text::tr("Logo"), 255);
    // The box only reports the logo's name. Typing in it would change nothing that Save stores, as
    // that comes from m_logo.
    m_logoName->setReadOnly(true);
    m_logoName->setPlaceholderText(Text::tr("None chosen"));
    auto* choose = new QPushButton(Text::tr("Choose..."));
    choose->setObjectName(QStringLiteral("chooseLogoButton"));
    choose->setAccessibleName(Text::tr("Choose the logo"));
    auto* remove = new QPushButton(Text::tr("Remove"));
    remove->setObjectName(QStringLiteral("removeLogoButton"));
    remove->setAccessibleName(Text::tr("Remove the logo"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_logoPicture);
    row->addWidget(m_logoName, 1);
    for (QPushButton* button : {choose, remove}) {
        // Buttons in a dialog are auto-default unless told otherwise, and may then answer the
        // Enter key. Switched off, Enter does not open the file picker or drop the logo.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    connect(choose, &QPushButton::clicked, this, &ShopSettingsWindow::chooseLogo);
    connect(remove, &QPushButton::clicked, this, &ShopSettingsWindow::removeLogo);
    return row;
}

void ShopSettingsWindow::showSettings(const ShopSettings& settings) {
    m_name->setText(settings.name);
    m_address->setText(settings.addressLine);
    m_city->setText(settings.cityLine);
    m_phone->setText(settings.phoneLine);
    m_taxRate->setText(taxRateText(settings.taxRate));
    // findData gives -1 for a value the list does not hold, and index -1 would leave the box
    // blank. The larger of 0 and -1 selects the first entry instead, so an unknown paper shows as
    // Letter, and Save would then store that.
    m_paper->setCurrentIndex(std::max(0, m_paper->findData(settings.paperSize)));
    m_language->setCurrentIndex(std::max(0, m_language->findData(settings.language)));
    // Spin boxes pull a value into their range: 500 idle minutes would show as 240, and 0 estimate
    // days as 1.
    m_idleLock->setValue(settings.idleLockMinutes);
    m_estimateDays->setValue(settings.estimateDays);
    m_bays->setText(settings.bays.join(QStringLiteral(", ")));
    m_technicians->setText(settings.technicians.join(QStringLiteral(", ")));
    // Minutes after midnight become seconds for addSecs: 480 * 60 is 28,800 seconds, which is
    // 08:00.
    m_opensAt->setTime(QTime(0, 0).addSecs(settings.opensAt * 60));
    m_closesAt->setTime(QTime(0, 0).addSecs(settings.closesAt * 60));
    m_logo = settings.logo;
    m_logoFile = settings.logoFile.trimmed();
    if (m_logo.picture.isEmpty() && !m_logoFile.isEmpty()) {
        // An older shop names its logo by a file: read it now, so that saving keeps a copy.
        if (auto copied = readLogoFile(m_logoFile)) {
            // On success the bytes take the place of the file name, but nothing is stored until
            // Save. On failure no message appears: m_logoFile stays set, showLogo marks it as not
            // found, and saving writes the same name back.
            m_logo = *copied;
            // Replaces the bare file name with the caption people know, which must be worked out
            // from the settings as read, while they still name the file.
            m_logo.name = logoCaption(settings);
            m_logoFile.clear();
        }
    }
    showLogo();
}

void ShopSettingsWindow::showLogo() {
    const QImage picture = QImage::fromData(m_logo.picture);
    // An empty pixmap clears the picture shown before. Otherwise the logo is fitted into the 48 by
    // 48 label with its shape kept, so one of 200 by 100 is drawn at 48 by 24.
    m_logoPicture->setPixmap(picture.isNull() ? QPixmap()
                                              : QPixmap::fromImage(picture.scaled(
                                                    m_logoPicture->size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation)));
    // The name depends on the bytes being there, not on their decoding, so a stored picture that
    // cannot be drawn still shows its name. Stored bytes also come before a file name when both
    // are set.
    if (!m_logo.picture.isEmpty()) {
        m_logoName->setText(m_logo.name);
    } else if (!m_logoFile.isEmpty()) {
        m_logoName->setText(Text::tr("%1 (file not found)").arg(QFileInfo(m_logoFile).fileName()));
    } else {
        m_logoName->clear();
    }
}

void ShopSettingsWindow::chooseLogo() {
    const QString file =
        QFileDialog::getOpenFileName(this, Text::tr("Choose the Logo"), QString(),
                                     Text::tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    // The path is empty when the clerk cancels the picker, and the present logo then stays.
    if (!file.isEmpty()) {
        useLogoFile(file);
    }
}

void ShopSettingsWindow::useLogoFile(const QString& file) {
    const auto chosen = readLogoFile(file);
    if (!chosen) {
        // Leaving here keeps the earlier logo, both on screen and for Save.
        m_messages.tell(chosen.failure());
        return;
    }
    m_logo = *chosen;
    // The old file name must go as well, or Save would store it beside the new picture.
    m_logoFile.clear();
    showLogo();
}

// Both halves are emptied: a file name left behind would still be shown and saved. The stored logo
// stays in place until Save, so Cancel brings it back.
void ShopSettingsWindow::removeLogo() {
    m_logo = {};
    m_logoFile.clear();
    showLogo();
}

void ShopSettingsWindow::save() {
    // The rate is free text, so it is checked before anything is gathered: "8.25" gives 8250,
    // while "abc" stops the save with the dialog open and the cursor in the box.
    const auto rate = parseTaxRate(m_taxRate->text());
    if (!rate) {
        m_messages.inform(Text::tr("The tax rate must be a number from 0 to 100, like "
                                   "8.25; the settings were not saved."));
        m_taxRate->setFocus();
        return;
    }
    // Starts from the defaults, not from what was read, and then sets every field. A setting added
    // to ShopSettings needs a line here and in showSettings, or each save would put its default
    // back.
    ShopSettings settings;
    settings.name = m_name->text().trimmed();
    settings.addressLine = m_address->text().trimmed();
    settings.cityLine = m_city->text().trimmed();
    settings.phoneLine = m_phone->text().trimmed();
    settings.logo = m_logo;
    settings.logoFile = m_logoFile;
    settings.taxRate = *rate;
    settings.paperSize = m_paper->currentData().toString();
    settings.language = m_language->currentData().toString();
    settings.idleLockMinutes = m_idleLock->value();
    settings.estimateDays = m_estimateDays->value();
    // Typing "Bay 1, bay 1, , Tint room" gives two names, "Bay 1" and "Tint room", as blanks and
    // repeats are dropped.
    settings.bays = parseNameList(m_bays->text());
    settings.technicians = parseNameList(m_technicians->text());
    // Milliseconds back to minutes after midnight: 09:30 is 34,200,000 ms, and divided by 60,000
    // that is 570.
    settings.opensAt = m_opensAt->time().msecsSinceStartOfDay() / 60000;
    settings.closesAt = m_closesAt->time().msecsSinceStartOfDay() / 60000;
    const data::Outcome saved = m_store.save(settings);
    m_messages.tell(saved);
    // The dialog closes only after a save that worked. After a failure it stays open with
    // everything typed still in place, so the clerk can try again.
    if (!saved.failed()) {
        accept();
    }
}

} // namespace shop
