#pragma once

#include <QObject>
#include <array>

class QKeyEvent;
class QLineEdit;

namespace customers {

// Moves the focus through the name and phone boxes without the mouse: Enter and the down arrow
// go to the next box, and a phone box that is full hands the focus on by itself, so ten digits
// run through a phone's three boxes into the next phone's first box. It acts on key releases
// and never changes what was typed. Esc in these boxes does nothing.
class KeyboardEntry final : public QObject {
    Q_OBJECT

public:
    using PhoneGroup = std::array<QLineEdit*, 3>;

    KeyboardEntry(QLineEdit* firstName, QLineEdit* lastName,
                  const std::array<PhoneGroup, 3>& phones, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void phoneKeyReleased(size_t group, size_t index, const QKeyEvent& key);
    void moveTo(QLineEdit* box, bool selectAll);
    QLineEdit* nextPhoneBox(size_t group, size_t index) const;

    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    std::array<PhoneGroup, 3> m_phones;
};

} // namespace customers
