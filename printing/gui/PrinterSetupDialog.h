#pragma once

#include "controls/Messages.h"
#include "printing/engine/PrintDocument.h"

#include <QDialog>
#include <array>
#include <optional>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;
class QScrollBar;

namespace printing {

// What the clerk chose in the printer set-up: the printer or the preview, the side the page
// lies on, colour or grey.
struct PrintChoices {
    bool toPrinter = false;
    Orientation orientation = Orientation::Portrait;
    ColorMode colorMode = ColorMode::Colour;
};

// The printer set-up shown before a document is composed: printer, copies, quality, duplex,
// orientation and colour, then "Preview", "Print" or "Cancel". It writes the choices into the
// program's printer, hands them back to the print run and remembers the printer and copies in the
// settings ("Options/Printer", "Options/Copies"). After "Cancel" (or Esc) its owner keeps it,
// hidden, so the next run shows it as it was left; after "Preview", "Print" or the close box
// the owner lets it go and the next run starts afresh.
class PrinterSetupDialog final : public QDialog {
    Q_OBJECT

public:
    PrinterSetupDialog(QPrinter& printer, controls::Messages& messages, QWidget* parent = nullptr);

    // Shows the dialog modally for a document of the orientation given; nothing when the clerk
    // cancelled.
    std::optional<PrintChoices> run(Orientation orientation);
    // Whether the owner may show this dialog again for the next run.
    bool keptForNextRun() const { return m_kept; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void reject() override;

private:
    void buildPrinterRow(QGridLayout* layout);
    void buildOptions(QGridLayout* layout);
    void buildButtons(QGridLayout* layout);
    QRadioButton* option(QButtonGroup* group, const char* name, int index, const QString& text);
    void load();
    void choosePrinter(const QString& name);
    void orientationClicked(int index);
    void showDuplexPicture();
    void showQualityPictures();
    void qualityClicked(int index);
    void copiesChanged(const QString& text);
    void finish(bool toPrinter);
    void openProperties();
    void showPrinterSettings();

    QPrinter& m_printer;
    controls::Messages& m_messages;
    Orientation m_wanted = Orientation::Portrait;
    std::optional<PrintChoices> m_choices;
    QString m_chosenPrinter;
    bool m_loaded = false;
    bool m_kept = true;

    QComboBox* m_printers = nullptr;
    QLineEdit* m_driver = nullptr;
    QLineEdit* m_port = nullptr;
    QButtonGroup* m_duplex = nullptr;
    QButtonGroup* m_orientation = nullptr;
    QButtonGroup* m_quality = nullptr;
    QButtonGroup* m_colour = nullptr;
    QLabel* m_duplexPicture = nullptr;
    QLabel* m_orientationPicture = nullptr;
    std::array<QLabel*, 3> m_qualityPictures{};
    QLineEdit* m_copies = nullptr;
    QScrollBar* m_copiesBar = nullptr;
};

} // namespace printing
