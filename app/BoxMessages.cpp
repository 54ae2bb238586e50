/*
 * Shows messages and questions as modal boxes that block until closed, and turns the button
 * pressed into a bool or an optional, so callers get their answer as a return value.
 */
#include "BoxMessages.h"

#include <QInputDialog>
#include <QMessageBox>

namespace app {

void BoxMessages::inform(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, controls::applicationTitle(), text, QMessageBox::Ok,
                    m_parent);
    box.exec();
}

bool BoxMessages::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, controls::applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    return box.exec() == QMessageBox::Yes;
}

std::optional<bool> BoxMessages::askYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, controls::applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    // Escape and the window's close button count as Cancel, so they reach the default branch and
    // give no answer rather than a No.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return true;
    case QMessageBox::No:
        return false;
    default:
        return std::nullopt;
    }
}

std::optional<QString> BoxMessages::askText(const QString& prompt, const QString& title,
                                            const QString& initial) {
    bool accepted = false;
    const QString text =
        QInputDialog::getText(m_parent, title.isEmpty() ? controls::applicationTitle() : title,
                              prompt, QLineEdit::Normal, initial, &accepted);
    // An empty text that was accepted comes back as an empty string; nothing means the prompt was
    // cancelled.
    if (!accepted) {
        return std::nullopt;
    }
    return text;
}

} // namespace app
