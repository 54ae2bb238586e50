/*
 * Gives each colour role one function and puts the colours to use: applyLook() writes them into
 * the application's palette, while the widget helpers change a copy of one widget's palette and
 * set it back. The style wraps Fusion and answers one hint itself, contrastRatio() compares two
 * colours, and the last two functions make a caption font and a caption's spoken form.
 */
#include "Look.h"

#include <QGuiApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cmath>

namespace controls {

void paintBackground(QWidget* widget, const QColor& colour) {
    // Without this a plain child widget leaves its ground to its parent, and the Window colour set
    // below would not show.
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
}

void paintText(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

QColor accentColour() {
    return {0x1d, 0x5a, 0x96};
}
QColor surfaceColour() {
    return {0xf2, 0xf3, 0xf5};
}
QColor paneColour() {
    return {0xfb, 0xfb, 0xfc};
}
QColor readOnlyColour() {
    return {0xe4, 0xe7, 0xeb};
}
QColor textColour() {
    return {0x1f, 0x23, 0x28};
}
QColor mutedTextColour() {
    return {0x4d, 0x53, 0x5b};
}
QColor attentionColour() {
    return {0xa8, 0x1f, 0x19};
}
QColor successColour() {
    return {0x1a, 0x6b, 0x30};
}
QColor selectionColour() {
    return {0xcf, 0xe0, 0xf3};
}
QColor ruleColour() {
    return {0xa9, 0xb1, 0xbb};
}
QColor refusedColour() {
    return {0xfb, 0xe3, 0xe1};
}

namespace {

class ProgramStyle final : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style it is given; whatever is not overridden here
    // is answered by that one.
    ProgramStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

QStyle* programStyle() {
    return new ProgramStyle;
}

void applyLook() {
    QPalette colours = QGuiApplication::palette();
    colours.setColor(QPalette::Window, surfaceColour());
    colours.setColor(QPalette::WindowText, textColour());
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::AlternateBase, paneColour());
    colours.setColor(QPalette::Text, textColour());
    colours.setColor(QPalette::Button, QColor(0xe9, 0xeb, 0xee));
    colours.setColor(QPalette::ButtonText, textColour());
    colours.setColor(QPalette::Highlight, accentColour());
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::ToolTipBase, paneColour());
    colours.setColor(QPalette::ToolTipText, textColour());
    colours.setColor(QPalette::PlaceholderText, mutedTextColour());
    colours.setColor(QPalette::Link, accentColour());
    // These come after the calls above because setColor() without a group sets the role for all
    // groups, Disabled included, and would overwrite them.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colours.setColor(QPalette::Disabled, role, mutedTextColour());
    }
    colours.setColor(QPalette::Disabled, QPalette::Base, readOnlyColour());
    colours.setColor(QPalette::Disabled, QPalette::Button, readOnlyColour());
    QGuiApplication::setPalette(colours);
}

void keepReadableWhenDisabled(QWidget* widget) {
    QPalette colours = widget->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colours.setColor(QPalette::Disabled, role, mutedTextColour());
    }
    colours.setColor(QPalette::Disabled, QPalette::Base, readOnlyColour());
    widget->setPalette(colours);
}

namespace {

// Each channel is turned from its sRGB value into linear light before weighting. The weights add
// up to 1, so black gives 0 and white 1.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

// The lighter colour goes on top, so the order of the arguments does not matter. Black and white
// give 1.05 / 0.05 = 21, two equal colours 1.
double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QFont boldFont(qreal points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// "Save && &print:" becomes "Save & print": each marker is skipped and the character after it
// kept. An "&" at the very end stays, and only one closing colon is dropped.
QString spokenCaption(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i; // the mnemonic's marker goes; a doubled one leaves one "&"
        }
        spoken.append(caption[i]);
    }
    return spoken.endsWith(u':') ? spoken.chopped(1) : spoken;
}

} // namespace controls
