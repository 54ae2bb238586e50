/*
 * Implements the message interface with boxes over a window that can be changed between calls and
 * is not owned here.
 */
#pragma once

#include "controls/Messages.h"

#include <QPointer>
#include <QWidget>

namespace app {

// Messages shown in modal boxes titled "Quillbay" over the given window.
class BoxMessages final : public controls::Messages {
public:
    explicit BoxMessages(QWidget* parent = nullptr)
        : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void inform(const QString& text) override;
    bool askYesNo(const QString& text) override;
    std::optional<bool> askYesNoCancel(const QString& text) override;
    std::optional<QString> askText(const QString& prompt, const QString& title,
                                   const QString& initial) override;

private:
    // Turns null when the window is destroyed, so a later box opens without a parent.
    QPointer<QWidget> m_parent;
};

} // namespace app
