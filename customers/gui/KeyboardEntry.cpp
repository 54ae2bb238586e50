/*
 * Moves the focus from box to box by watching the key events of the name and phone boxes. Presses
 * pass through to the box, and the move is decided on the release, when the box already holds the
 * typed character. The boxes belong to someone else, and all of them must exist when the filter is
 * built.
 */
#include "KeyboardEntry.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace customers {

namespace {

bool movesOn(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
}

} // namespace

KeyboardEntry::KeyboardEntry(QLineEdit* firstName, QLineEdit* lastName,
                             const std::array<PhoneGroup, 3>& phones, QObject* parent)
    : QObject(parent)
    , m_firstName(firstName)
    , m_lastName(lastName)
    , m_phones(phones) {
    m_firstName->installEventFilter(this);
    m_lastName->installEventFilter(this);
    for (const PhoneGroup& group : m_phones) {
        for (QLineEdit* box : group) {
            box->installEventFilter(this);
        }
    }
}

// Gives the next box of the same phone, or the first box of the next one: group 0, index 2 leads
// to group 1, index 0. After the last box it gives null, which moveTo() ignores.
QLineEdit* KeyboardEntry::nextPhoneBox(size_t group, size_t index) const {
    if (index < 2) {
        return m_phones[group][index + 1];
    }
    return group + 1 < m_phones.size() ? m_phones[group + 1][0] : nullptr;
}

void KeyboardEntry::moveTo(QLineEdit* box, bool selectAll) {
    if (!box) {
        return;
    }
    box->setFocus(Qt::OtherFocusReason);
    if (selectAll) {
        box->selectAll();
    }
}

void KeyboardEntry::phoneKeyReleased(size_t group, size_t index, const QKeyEvent& key) {
    QLineEdit* box = m_phones[group][index];
    QLineEdit* next = nextPhoneBox(group, index);
    if (movesOn(key.key())) {
        moveTo(next, true);
        return;
    }
    // A digit that fills the box hands the focus on. Tab, Shift+Tab, the arrows and
    // Backspace do not, so a full box can be reached and corrected from the keyboard.
    const bool typed = !key.text().isEmpty() && key.text().front().isPrint();
    // With a maxLength of 3, releasing the second digit stays here and releasing the third moves
    // on. The next box's text is selected, so typing replaces it.
    if (typed && box->hasFocus() && box->text().size() == box->maxLength()) {
        moveTo(next, true);
    }
}

bool KeyboardEntry::eventFilter(QObject* watched, QEvent* event) {
    const bool release = event->type() == QEvent::KeyRelease;
    if (!release && event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Escape) {
        return true;
    }
    // The repeats of a held key are skipped, so holding Enter moves one box, at the final release.
    if (!release || keyEvent->isAutoRepeat()) {
        return false;
    }
    const int key = keyEvent->key();
    if (watched == m_firstName) {
        if (movesOn(key)) {
            moveTo(m_lastName, false);
        }
        return false;
    }
    if (watched == m_lastName) {
        if (movesOn(key)) {
            moveTo(m_phones[0][0], false);
        }
        return false;
    }
    for (size_t group = 0; group < m_phones.size(); ++group) {
        for (size_t index = 0; index < 3; ++index) {
            if (watched == m_phones[group][index]) {
                phoneKeyReleased(group, index, *keyEvent);
                return false;
            }
        }
    }
    return false;
}

} // namespace customers
