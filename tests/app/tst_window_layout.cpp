#include "ShopWindows.h"
#include "controls/Look.h"
#include "data/Language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

using namespace testsupport;

namespace {

// The controls a clerk reads or works: their text must show whole, inside their parent, clear
// of each other.
bool isControl(const QWidget& widget) {
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget);
}

// Inside a list, a scrolled area or a combined control, a part may lie out of sight by design.
bool insideScrolledContent(const QWidget& widget) {
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(up) || qobject_cast<const QComboBox*>(up)) {
            return true;
        }
    }
    return false;
}

// The ticket's own buttons below it scroll with the ticket, into sight by the pane's scroll bar.
bool scrollsWithTheTicket(const QWidget& widget) {
    static const QStringList buttons{QStringLiteral("printTicketButton"),
                                     QStringLiteral("returnButton"),
                                     QStringLiteral("makeTicketButton")};
    return widget.parentWidget()->objectName() == u"ticketPane" &&
           buttons.contains(widget.objectName());
}

// A phone's option carries the phone's boxes over the blanks of its caption, "(   )   -   Home".
bool phoneOption(const QWidget& one, const QWidget& other) {
    return one.objectName().startsWith(u"preferredPhone_") ||
           other.objectName().startsWith(u"preferredPhone_");
}

QString plain(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// How wide the control must be to show its text whole.
int neededWidth(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text())) {
            return 0;
        }
        int widest = 0;
        for (const QString& line : plain(label->text()).split(u'\n')) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        return widest + 2 * label->margin() + label->indent() * (label->indent() > 0);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().isEmpty()) {
            return 0;
        }
        const int text = metrics.horizontalAdvance(plain(button->text()));
        const QStyle* style = button->style();
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
            const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
            return text +
                   style->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                            : QStyle::PM_ExclusiveIndicatorWidth) +
                   style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                            : QStyle::PM_RadioButtonLabelSpacing);
        }
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return text + icon + 2 * style->pixelMetric(QStyle::PM_ButtonMargin) / 2;
    }
    return 0;
}

// The colour behind a widget: its own when it paints its background, else its parent's.
QColor backgroundOf(const QWidget& widget) {
    for (const QWidget* at = &widget; at; at = at->parentWidget()) {
        if (at->autoFillBackground() || at->isWindow()) {
            return at->palette().color(at->backgroundRole());
        }
    }
    return widget.palette().color(QPalette::Window);
}

// How a text reads against what is behind it (WCAG contrast); 0 for a control without text.
// A caption reads in every state, a disabled form's too; a button that is off needs not.
double textContrast(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    const bool plainButton = qobject_cast<const QPushButton*>(&widget) != nullptr;
    if ((label && (label->text().trimmed().isEmpty() || !label->pixmap().isNull())) ||
        (button && (button->text().trimmed().isEmpty() || !button->isEnabled())) ||
        (!label && !button)) {
        return 0;
    }
    const QPalette::ColorGroup group = widget.isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor text =
        widget.palette().color(group, plainButton ? QPalette::ButtonText : widget.foregroundRole());
    const QColor behind =
        plainButton ? widget.palette().color(group, QPalette::Button) : backgroundOf(widget);
    return controls::contrastRatio(text, behind);
}

QString described(const QWidget& widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        text = button->text();
    }
    return QStringLiteral("%1 %2 \"%3\" %4x%5")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(),
             text.left(40))
        .arg(widget.width())
        .arg(widget.height());
}

// Amounts and quantities stand right-aligned in every list, so that their digits line up; row
// numbers, years, ticket numbers and product codes name things and may stand left.
QStringList numbersNotRightAligned(const QWidget& window) {
    static const QRegularExpression amount(QStringLiteral("^-?[0-9,]*\\.[0-9]{2}$"));
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    static const QStringList naming{QStringLiteral("No."),          QStringLiteral("Year"),
                                    QStringLiteral("Line"),         QStringLiteral("Ticket"),
                                    QStringLiteral("UPC"),          QStringLiteral("Part Number"),
                                    QStringLiteral("Model Number"), QStringLiteral("Model No.")};
    QStringList found;
    for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        if (!view->isVisibleTo(&window) || !model) {
            continue;
        }
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString header = model->headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < std::min(model->rowCount(), 20); ++row) {
                const QModelIndex index = model->index(row, column);
                const QString text = model->data(index).toString().trimmed();
                const bool number = amount.match(text).hasMatch() ||
                                    (whole.match(text).hasMatch() && !naming.contains(header));
                const auto align =
                    Qt::Alignment::fromInt(model->data(index, Qt::TextAlignmentRole).toInt());
                if (number && !(align & Qt::AlignRight)) {
                    found << QStringLiteral("number left-aligned: %1, column \"%2\": %3")
                                 .arg(view->objectName(), header, text);
                    break;
                }
            }
        }
    }
    return found;
}

// A ground painted by a window or its parts is one of the palette's: no colour of its own per
// window. The status legend's swatches show the board's colours, and the preview's page lies on
// its grey; those are what they show, not grounds.
QStringList groundsOffThePalette(const QWidget& window) {
    const QList<QColor> grounds{controls::surfaceColour(),  controls::paneColour(),
                                controls::readOnlyColour(), controls::accentColour(),
                                controls::ruleColour(),     controls::selectionColour(),
                                QColor(Qt::white)};
    QStringList found;
    QList<const QWidget*> painted{&window};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        painted << widget;
    }
    for (const QWidget* widget : painted) {
        if (!widget->autoFillBackground() || !widget->isVisibleTo(&window) ||
            widget->objectName().startsWith(u"statusSwatch") ||
            widget->objectName() == u"pageArea" || widget->objectName().startsWith(u"qt_") ||
            qobject_cast<const QAbstractScrollArea*>(widget)) {
            continue;
        }
        const QColor ground = widget->palette().color(widget->backgroundRole());
        if (!grounds.contains(ground) && ground != window.palette().color(QPalette::Window)) {
            found << QStringLiteral("ground %1 off the palette: ").arg(ground.name()) +
                         described(*widget);
        }
    }
    return found;
}

// A command shows the same icon wherever it shows: a menu item and the button of the same
// command both have it, or neither.
QStringList iconsAtOdds(const QWidget& window) {
    const auto plain = [](QString text) {
        return text.remove(u'&').remove(QStringLiteral("...")).trimmed();
    };
    QStringList found;
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator() || action->menu()) {
                continue;
            }
            for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
                if (!button->text().isEmpty() && plain(button->text()) == plain(action->text()) &&
                    button->icon().isNull() != action->icon().isNull()) {
                    found << QStringLiteral("icon on one of menu item \"%1\" and its button: ")
                                     .arg(plain(action->text())) +
                                 described(*button);
                }
            }
        }
    }
    return found;
}

// What the clerk cannot see or read on the window as it stands.
QStringList faults(const QWidget& window) {
    QStringList found;
    const QRect screen = window.screen()->availableGeometry();
    if (!screen.contains(window.frameGeometry())) {
        found << QStringLiteral("window %1 x %2 is not inside the screen %3 x %4")
                     .arg(window.frameGeometry().width())
                     .arg(window.frameGeometry().height())
                     .arg(screen.width())
                     .arg(screen.height());
    }
    QList<const QWidget*> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&window) && isControl(*widget) && !insideScrolledContent(*widget)) {
            controls << widget;
        }
    }
    for (const QWidget* widget : controls) {
        if (neededWidth(*widget) > widget->width() + 1) {
            found << QStringLiteral("cut (needs %1): ").arg(neededWidth(*widget)) +
                         described(*widget);
        }
        if (const double contrast = textContrast(*widget); contrast > 0 && contrast < 4.5) {
            found << QStringLiteral("contrast %1:1: ").arg(contrast, 0, 'f', 1) +
                         described(*widget);
        }
        const QWidget* parent = widget->parentWidget();
        if (!parent->rect().contains(widget->geometry()) && !scrollsWithTheTicket(*widget)) {
            found << QStringLiteral("outside its parent %1: ").arg(parent->objectName()) +
                         described(*widget);
        }
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* one = controls[i];
            const QWidget* other = controls[j];
            if (one->parentWidget() == other->parentWidget() &&
                one->geometry().intersects(other->geometry()) && !phoneOption(*one, *other)) {
                found << QStringLiteral("overlap: ") + described(*one) + QStringLiteral(" / ") +
                             described(*other);
            }
        }
    }
    return found;
}

} // namespace

// Every window on the screen it opens on (the tests run on a 1024 x 768 screen and on a
// 3840 x 2160 one at 200 %): inside the screen, with no text cut, no control outside the part
// of the window that holds it, and none over another.
class WindowLayoutTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitsEveryWindowOnTheScreen();
};

void WindowLayoutTest::fitsEveryWindowOnTheScreen() {
    ShopWindows windows;
    QVERIFY2(windows.ready(), qPrintable(windows.problem()));
    QStringList found;
    // In every language the program speaks: a translation is often longer than the English.
    for (const QString& language : data::spokenLanguages()) {
        data::useLanguage(language);
        for (const ShopWindows::Window& each : windows.all()) {
            const std::unique_ptr<QWidget> window = each.make();
            if (!window->isVisible()) {
                window->show();
            }
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QCoreApplication::processEvents();
            QStringList windowFaults =
                faults(*window) + groundsOffThePalette(*window) + iconsAtOdds(*window);
            if (language == u"en") {
                windowFaults += numbersNotRightAligned(*window);
            }
            for (const QString& fault : windowFaults) {
                found << QStringLiteral("%1, %2: ").arg(language, QString::fromLatin1(each.name)) +
                             fault;
            }
        }
    }
    data::useLanguage(QStringLiteral("en"));
    for (const QString& fault : found) {
        qWarning().noquote() << fault;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 faults on %2 x %3 at %4x")
                                             .arg(found.size())
                                             .arg(screen->geometry().width())
                                             .arg(screen->geometry().height())
                                             .arg(screen->devicePixelRatio())));
}

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
