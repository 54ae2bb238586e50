/*
 * Lets the clerk set up the shared QPrinter before a document is composed. The constructor only
 * builds the controls; the first run() fills them through load(), which picks a printer and reads
 * its state into the buttons. Orientation and resolution go to the printer as soon as they are
 * clicked, while duplex, colour and copies wait for finish(). The outcome travels in two members
 * that run() sets before exec(): m_choices, empty unless finish() filled it, and m_kept, which
 * tells the owner whether to hold on to the dialog.
 */
#include "PrinterSetupDialog.h"

#include "PrintDialogWrapper.h"
#include "SetupPictures.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>
#include <cups/cups.h>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    // The QT_TRANSLATE_NOOP entries below name this same context; with another one tr() would not
    // find their translations.
    Q_DECLARE_TR_FUNCTIONS(PrinterSetupDialog)
};

} // namespace

namespace printing {

namespace {

// load() reads both keys and finish() writes them, so a renamed key loses what is already stored
// under the old one.
const QString printerKey = QStringLiteral("Options/Printer");
const QString copiesKey = QStringLiteral("Options/Copies");

// Makes an empty frame of fixed size, so the dialog does not shift when a pixmap is exchanged. The
// spoken name is there for screen readers, which get nothing from a pixmap.
QLabel* picture(const char* name, const QString& spokenName) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(spokenName);
    label->setFixedSize(52, 52);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The duplex value a choice writes: 1 single-sided, 2 and 3 the two ways of turning the sheet.
int duplexValue(int option, bool landscape) {
    if (option == 0) {
        return 1;
    }
    // Which edge the sheet turns on depends on how the page lies. Book (option 2) gives 2 in
    // portrait and 3 in landscape; tablet (option 1) gives 3 in portrait and 2 in landscape.
    // duplexMode() then makes 2 the long side and 3 the short side.
    const bool tablet = option == 1;
    return tablet == landscape ? 2 : 3;
}

QPrinter::DuplexMode duplexMode(int value) {
    switch (value) {
    case 2:
        return QPrinter::DuplexLongSide;
    case 3:
        return QPrinter::DuplexShortSide;
    default:
        return QPrinter::DuplexNone;
    }
}

int duplexValueOf(QPrinter::DuplexMode mode) {
    switch (mode) {
    case QPrinter::DuplexLongSide:
        return 2;
    case QPrinter::DuplexShortSide:
        return 3;
    default:
        return 1;
    }
}

// Where the queue sends its jobs (its device URI), or its location when CUPS does not say.
QString portOf(const QPrinterInfo& info) {
    QString uri;
    // The destination found here belongs to the caller and must be freed. The option's value
    // points into it, so the text is copied into uri before cupsFreeDests. An unknown queue leaves
    // uri empty and the location is used.
    if (cups_dest_t* dest =
            cupsGetNamedDest(CUPS_HTTP_DEFAULT, info.printerName().toUtf8().constData(), nullptr)) {
        if (const char* value = cupsGetOption("device-uri", dest->num_options, dest->options)) {
            uri = QString::fromUtf8(value);
        }
        cupsFreeDests(1, dest);
    }
    return uri.isEmpty() ? info.location() : uri;
}

} // namespace

PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, controls::Messages& messages,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_printer(printer)
    , m_messages(messages) {
    setObjectName(QStringLiteral("printerSetupDialog"));
    setWindowTitle(Text::tr("Printer Setup"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    buildPrinterRow(layout);
    buildOptions(layout);
    buildButtons(layout);
    // The layout keeps the window at its size hint, so the clerk cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PrinterSetupDialog::buildPrinterRow(QGridLayout* layout) {
    m_printers = new QComboBox;
    m_printers->setObjectName(QStringLiteral("printerList"));
    m_printers->setMinimumWidth(260);
    m_driver = new QLineEdit;
    m_driver->setObjectName(QStringLiteral("driverBox"));
    m_port = new QLineEdit;
    m_port->setObjectName(QStringLiteral("portBox"));
    const std::pair<const char*, QWidget*> rows[] = {
        {QT_TRANSLATE_NOOP("PrinterSetupDialog", " Printer: "), m_printers},
        {QT_TRANSLATE_NOOP("PrinterSetupDialog", "Type:"), m_driver},
        {QT_TRANSLATE_NOOP("PrinterSetupDialog", "Port:"), m_port}};
    int row = 0;
    for (const auto& [text, box] : rows) {
        auto* caption = new QLabel(Text::tr(text));
        caption->setBuddy(box);
        layout->addWidget(caption, row, 0);
        layout->addWidget(box, row, 1, 1, 2);
        ++row;
    }
    for (QLineEdit* box : {m_driver, m_port}) {
        box->setReadOnly(true);
        // Tab passes over the two read-only boxes, yet a click still lets the clerk select and
        // copy their text.
        box->setFocusPolicy(Qt::ClickFocus);
    }
    m_driver->setAccessibleName(Text::tr("Type"));
    m_port->setAccessibleName(Text::tr("Port"));
    auto* properties = new QPushButton(Text::tr("Properties..."));
    properties->setObjectName(QStringLiteral("propertiesButton"));
    // Without this the button would become the default one when focused, and Enter would open the
    // properties instead of going to "Print".
    properties->setAutoDefault(false);
    layout->addWidget(properties, 0, 3);
    connect(properties, &QPushButton::clicked, this, &PrinterSetupDialog::openProperties);
    // textActivated comes only from the clerk's own choice, not from setCurrentIndex, which is why
    // load() calls choosePrinter itself.
    connect(m_printers, &QComboBox::textActivated, this, &PrinterSetupDialog::choosePrinter);
}

QRadioButton* PrinterSetupDialog::option(QButtonGroup* group, const char* name, int index,
                                         const QString& text) {
    auto* button = new QRadioButton(text);
    button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    // The index becomes the button's id in its group. The handlers work with these ids through
    // checkedId(), so the order of the options carries meaning: orientation 1 is landscape and
    // colour 1 is grey.
    group->addButton(button, index);
    return button;
}

void PrinterSetupDialog::buildOptions(QGridLayout* layout) {
    const auto frame = [](const QString& title, QWidget* pictureLabel) {
        auto* box = new QGroupBox(title);
        auto* inside = new QHBoxLayout(box);
        // The empty list layout must go in first, because it is fetched back below as item 0 and
        // cast to QVBoxLayout.
        inside->addLayout(new QVBoxLayout);
        if (pictureLabel) {
            inside->addWidget(pictureLabel);
        }
        return std::pair{box, static_cast<QVBoxLayout*>(inside->itemAt(0)->layout())};
    };
    m_duplex = new QButtonGroup(this);
    m_duplexPicture = picture("duplexPicture", Text::tr("Duplex picture"));
    auto [duplexBox, duplexList] = frame(Text::tr("Duplix"), m_duplexPicture);
    const char* duplexTexts[] = {QT_TRANSLATE_NOOP("PrinterSetupDialog", "Single Sided"),
                                 QT_TRANSLATE_NOOP("PrinterSetupDialog", "Double Sided Tablet"),
                                 QT_TRANSLATE_NOOP("PrinterSetupDialog", "Double Sided Book")};
    for (int i = 0; i < 3; ++i) {
        duplexList->addWidget(option(m_duplex, "duplexOption", i, Text::tr(duplexTexts[i])));
    }
    m_orientation = new QButtonGroup(this);
    m_orientationPicture = picture("orientationPicture", Text::tr("Orientation picture"));
    auto [orientationBox, orientationList] = frame(Text::tr("Orientation"), m_orientationPicture);
    orientationList->addWidget(option(m_orientation, "orientationOption", 0, Text::tr("Portrait")));
    orientationList->addWidget(
        option(m_orientation, "orientationOption", 1, Text::tr("Landscape")));

    m_quality = new QButtonGroup(this);
    auto* qualityBox = new QGroupBox(Text::tr("Quality"));
    auto* qualityGrid = new QGridLayout(qualityBox);
    const char* qualityTexts[] = {QT_TRANSLATE_NOOP("PrinterSetupDialog", "Draft"),
                                  QT_TRANSLATE_NOOP("PrinterSetupDialog", "Normal"),
                                  QT_TRANSLATE_NOOP("PrinterSetupDialog", "Best")};
    for (int i = 0; i < 3; ++i) {
        // The temporary byte array lives until the whole statement ends, long enough for picture()
        // to copy the name out of it.
        m_qualityPictures[static_cast<size_t>(i)] =
            picture(QStringLiteral("qualityPicture_%1").arg(i).toLatin1().constData(),
                    Text::tr("%1 quality sample").arg(Text::tr(qualityTexts[i])));
        qualityGrid->addWidget(m_qualityPictures[static_cast<size_t>(i)], 0, i);
        qualityGrid->addWidget(option(m_quality, "qualityOption", i, Text::tr(qualityTexts[i])), 1,
                               i);
    }
    m_copies = new QLineEdit(QStringLiteral("1"));
    m_copies->setObjectName(QStringLiteral("copiesBox"));
    m_copies->setAccessibleName(Text::tr("Copies"));
    m_copies->setMaximumWidth(60);
    m_copies->setAlignment(Qt::AlignRight);
    m_copies->installEventFilter(this);
    m_copiesBar = new QScrollBar(Qt::Vertical);
    m_copiesBar->setObjectName(QStringLiteral("copiesScrollBar"));
    m_copiesBar->setAccessibleName(Text::tr("Copies up or down"));
    // The same range as the clamp in copiesChanged(). With a narrower one the bar would cut the
    // number down and write the smaller value back into the box.
    m_copiesBar->setRange(1, 999);
    m_copiesBar->setFixedHeight(m_copies->sizeHint().height());
    auto* copiesBox = new QGroupBox(Text::tr("Copies"));
    auto* copiesRow = new QHBoxLayout(copiesBox);
    copiesRow->addWidget(m_copies);
    copiesRow->addWidget(m_copiesBar);
    copiesRow->addStretch();
    m_colour = new QButtonGroup(this);
    auto* colourBox = new QGroupBox;
    auto* colourList = new QVBoxLayout(colourBox);
    colourList->addWidget(option(m_colour, "colourOption", 0, Text::tr("Color")));
    colourList->addWidget(option(m_colour, "colourOption", 1, Text::tr("Grayscale")));

    layout->addWidget(duplexBox, 3, 0, 1, 2);
    layout->addWidget(orientationBox, 3, 2, 1, 2);
    layout->addWidget(qualityBox, 4, 0, 1, 2);
    layout->addWidget(copiesBox, 4, 2);
    layout->addWidget(colourBox, 4, 3);
    // Checking a button from code does not emit idClicked, so the starting pictures are set by
    // hand here, and later code that checks buttons calls the handlers itself.
    m_duplex->button(0)->setChecked(true);
    m_orientation->button(0)->setChecked(true);
    m_quality->button(1)->setChecked(true);
    m_colour->button(0)->setChecked(true);
    m_orientationPicture->setPixmap(duplexPicture(0, false));
    m_duplexPicture->setPixmap(duplexPicture(0, false));
    showQualityPictures();

    connect(m_orientation, &QButtonGroup::idClicked, this, &PrinterSetupDialog::orientationClicked);
    connect(m_duplex, &QButtonGroup::idClicked, this, [this] {
        if (m_loaded) {
            showDuplexPicture();
        }
    });
    connect(m_colour, &QButtonGroup::idClicked, this, &PrinterSetupDialog::showQualityPictures);
    connect(m_quality, &QButtonGroup::idClicked, this, &PrinterSetupDialog::qualityClicked);
    // The box and the bar drive each other. The circle ends because neither signals when it is
    // given the value it already has.
    connect(m_copies, &QLineEdit::textChanged, this, &PrinterSetupDialog::copiesChanged);
    connect(m_copiesBar, &QScrollBar::valueChanged, this,
            [this](int value) { m_copies->setText(QString::number(value)); });
}

void PrinterSetupDialog::buildButtons(QGridLayout* layout) {
    auto* row = new QHBoxLayout;
    const struct {
        const char* name;
        const char* text;
    } buttons[] = {{"previewButton", QT_TRANSLATE_NOOP("PrinterSetupDialog", "Preview")},
                   {"printButton", QT_TRANSLATE_NOOP("PrinterSetupDialog", "Print")},
                   {"cancelButton", QT_TRANSLATE_NOOP("PrinterSetupDialog", "Cancel")}};
    row->addStretch();
    for (const auto& entry : buttons) {
        auto* button = new QPushButton(Text::tr(entry.text));
        button->setObjectName(QString::fromLatin1(entry.name));
        row->addWidget(button);
        const QString name = QLatin1String(entry.name);
        if (name == u"printButton") {
            button->setDefault(true);
            connect(button, &QPushButton::clicked, this, [this] { finish(true); });
        } else if (name == u"previewButton") {
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this] { finish(false); });
        } else {
            button->setAutoDefault(false);
            // Esc reaches reject() too, through QDialog, so it acts just like "Cancel".
            connect(button, &QPushButton::clicked, this, &PrinterSetupDialog::reject);
        }
    }
    layout->addLayout(row, 5, 0, 1, 4);
}

std::optional<PrintChoices> PrinterSetupDialog::run(Orientation orientation) {
    m_wanted = orientation;
    // A dialog kept after "Cancel" is not loaded again, since that would overwrite what the clerk
    // left in it.
    if (!m_loaded) {
        load();
    }
    m_choices.reset();
    // Keeping is the starting assumption: reject() leaves it so, while finish() and closeEvent()
    // take it back. The result of exec() is not needed, because m_choices already tells whether
    // the clerk went on.
    m_kept = true;
    exec();
    return m_choices;
}

void PrinterSetupDialog::load() {
    const QSettings settings;
    const QString remembered = settings.value(printerKey, QStringLiteral("None")).toString();
    // copiesChanged() is already connected, so a stored text out of range is put right at once:
    // "0" becomes "1".
    m_copies->setText(settings.value(copiesKey, QStringLiteral("1")).toString());
    m_printers->clear();
    m_printers->addItems(QPrinterInfo::availablePrinterNames());
    int chosen = m_printers->findText(remembered);
    // The remembered printer may have been removed, so the printer's present name is tried next.
    // If that is not in the list either, chosen stays -1, the list shows no selection and
    // m_chosenPrinter stays empty.
    if (chosen < 0) {
        chosen = m_printers->findText(m_printer.printerName());
    }
    m_printers->setCurrentIndex(chosen);
    if (chosen >= 0) {
        choosePrinter(m_printers->itemText(chosen));
    }
    // choosePrinter() has done this already when a printer was found; without one, this is what
    // brings the document's orientation to the printer and the buttons.
    m_printer.setPageOrientation(pageOrientation(m_wanted));
    m_orientation->button(m_wanted == Orientation::Landscape ? 1 : 0)->setChecked(true);
    orientationClicked(m_orientation->checkedId());
    m_loaded = true;
}

void PrinterSetupDialog::choosePrinter(const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        return;
    }
    m_printer.setPrinterName(name);
    m_driver->setText(info.makeAndModel());
    m_chosenPrinter = name;
    m_port->setText(portOf(info));
    // Picking another printer goes back to the orientation the document asked for, in place of one
    // clicked earlier. It must come before showPrinterSettings(), which reads the buttons' state
    // from the printer.
    m_printer.setPageOrientation(pageOrientation(m_wanted));
    showPrinterSettings();
}

void PrinterSetupDialog::showPrinterSettings() {
    m_duplex->button(duplexValueOf(m_printer.duplex()) - 1)->setChecked(true);
    const bool landscape = m_printer.pageLayout().orientation() == QPageLayout::Landscape;
    m_orientation->button(landscape ? 1 : 0)->setChecked(true);
    m_colour->button(m_printer.colorMode() == QPrinter::GrayScale ? 1 : 0)->setChecked(true);
    orientationClicked(landscape ? 1 : 0);
    showQualityPictures();
}

void PrinterSetupDialog::orientationClicked(int index) {
    // The printer has the last word: if it refuses the orientation, the choice falls back to
    // portrait, so buttons and pictures do not show something it will not do.
    if (!m_printer.setPageOrientation(index == 1 ? QPageLayout::Landscape
                                                 : QPageLayout::Portrait)) {
        index = 0;
        m_orientation->button(0)->setChecked(true);
    }
    m_orientationPicture->setPixmap(duplexPicture(0, index == 1));
    // The duplex sketch is drawn for the page's orientation as well, so it has to follow each
    // change here.
    showDuplexPicture();
}

void PrinterSetupDialog::showDuplexPicture() {
    m_duplexPicture->setPixmap(
        duplexPicture(std::max(m_duplex->checkedId(), 0), m_orientation->checkedId() == 1));
}

void PrinterSetupDialog::showQualityPictures() {
    const bool colour = m_colour->checkedId() != 1;
    for (int i = 0; i < 3; ++i) {
        m_qualityPictures[static_cast<size_t>(i)]->setPixmap(qualityPicture(i, colour));
    }
}

void PrinterSetupDialog::qualityClicked(int index) {
    // Indexed by the quality button's id, 0 to 2: "Best" is 2 and gives 600 dots per inch.
    const int dotsPerInch[] = {150, 300, 600};
    m_printer.setResolution(dotsPerInch[index]);
}

void PrinterSetupDialog::copiesChanged(const QString& text) {
    // Text that is no number, or too large for an int, reads as 0 and so becomes 1; "1000" becomes
    // 999. An emptied box therefore shows "1" at once.
    const int copies = std::clamp(text.toInt(), 1, 999);
    if (text != QString::number(copies)) {
        m_copies->setText(QString::number(copies));
        // setText() has already called this method again with the corrected text, and that inner
        // call moved the bar. "007" is rewritten as "7" in the same way.
        return;
    }
    m_copiesBar->setValue(copies);
}

bool PrinterSetupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_copies && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter in the copies box moves on to the next control. Passed on to the dialog, it
            // would press the default button and print.
            focusNextChild();
            return true;
        }
        const QString typed = key->text();
        const bool printable = !typed.isEmpty() && typed[0].isPrint();
        // Backspace and the shortcuts carry no printable text and pass through. Pasted text does
        // not come by this way; copiesChanged() corrects it.
        if (printable && !typed[0].isDigit()) {
            return true; // only digits are typed here
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrinterSetupDialog::finish(bool toPrinter) {
    // The dialog stays open after the message, so the clerk can still choose "Preview", which
    // needs no printer.
    if (toPrinter && m_chosenPrinter.isEmpty()) {
        m_messages.inform(Text::tr("No printer is set up on this computer, so nothing can "
                                   "be printed. Choose Preview to see the document."));
        return;
    }
    // Read from the printer and not from the buttons, because orientationClicked() has already
    // settled there what the printer accepts. The duplex value depends on it, so it comes first.
    const bool landscape = m_printer.pageLayout().orientation() == QPageLayout::Landscape;
    m_printer.setDuplex(duplexMode(duplexValue(m_duplex->checkedId(), landscape)));
    const bool grey = m_colour->checkedId() == 1;
    m_printer.setColorMode(grey ? QPrinter::GrayScale : QPrinter::Color);
    m_choices = PrintChoices{toPrinter, landscape ? Orientation::Landscape : Orientation::Portrait,
                             grey ? ColorMode::Greyscale : ColorMode::Colour};
    // copiesChanged() has kept the text a plain number from 1 to 999, so it converts without a
    // check.
    m_printer.setCopyCount(m_copies->text().toInt());
    QSettings settings;
    settings.setValue(printerKey, m_chosenPrinter.isEmpty() ? Text::tr("None") : m_chosenPrinter);
    settings.setValue(copiesKey, m_copies->text());
    // The owner drops the dialog after this, and the next one loads the printer and copies just
    // stored.
    m_kept = false;
    accept();
}

void PrinterSetupDialog::reject() {
    m_choices.reset();
    QDialog::reject(); // hidden, and kept as it was for the next run
}

void PrinterSetupDialog::closeEvent(QCloseEvent* event) {
    // QDialog::closeEvent goes on to reject(), which empties the choices, so run() returns nothing
    // as after "Cancel". This flag is the only difference: the next run gets a new dialog.
    m_kept = false;
    QDialog::closeEvent(event);
}

void PrinterSetupDialog::openProperties() {
    {
        // The inner block ends the wrapper's life, and with it the work of its destructor, before
        // the buttons are read again.
        PrintDialogWrapper wrapper(m_printer);
        wrapper.setAllowOrientation(true);
        wrapper.setAllowPrintToFile(false);
        wrapper.setOwner(this);
        wrapper.showPrinter(PrintDialogWrapper::printSetupFlag);
    }
    const bool landscape = m_printer.pageLayout().orientation() == QPageLayout::Landscape;
    m_orientation->button(landscape ? 1 : 0)->setChecked(true);
    m_colour->button(m_printer.colorMode() == QPrinter::GrayScale ? 1 : 0)->setChecked(true);
    // Orientation and colour may have been changed on the printer behind the buttons, and checking
    // them above emits no click, so the pictures are redrawn from here.
    orientationClicked(landscape ? 1 : 0);
    showQualityPictures();
}

} // namespace printing
