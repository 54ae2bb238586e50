/*
 * Shows two date boxes, both starting at today, and gives their dates back through from() and
 * to(). Each change of a box goes through keepInOrder, so the range is in order at any moment and
 * OK can accept it without a check.
 */
#include "DayReportDialog.h"

#include "controls/DayEdit.h"
#include "controls/Look.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DayReportDialog)
};

} // namespace

namespace reports {

namespace {

QDateEdit* dateBox(const char* name, const QString& spoken, QWidget* parent) {
    auto* box = new QDateEdit(QDate::currentDate(), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(spoken);
    box->setCalendarPopup(true);
    box->setDisplayFormat(controls::shortDateFormat());
    return box;
}

} // namespace

DayReportDialog::DayReportDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dayReportDialog"));
    setWindowTitle(Text::tr("Day Report"));
    controls::paintBackground(this, controls::surfaceColour());
    m_from = dateBox("dtReportFrom", Text::tr("First day"), this);
    m_to = dateBox("dtReportTo", Text::tr("Last day"), this);
    auto* form = new QFormLayout(this);
    form->addRow(Text::tr("First day:"), m_from);
    form->addRow(Text::tr("Last day:"), m_to);
    // Connected only after both boxes exist, because keepInOrder reads the two of them whichever
    // one changed.
    for (QDateEdit* box : {m_from, m_to}) {
        qobject_cast<QLabel*>(form->labelForField(box))->setBuddy(box);
        connect(box, &QDateEdit::dateChanged, this, [this, box] { keepInOrder(box); });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(Text::tr("Report..."));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("showReportButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    // The button box was made without a parent; adding it to the form hands it to the dialog,
    // which then deletes it.
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QDate DayReportDialog::from() const {
    return m_from->date();
}

QDate DayReportDialog::to() const {
    return m_to->date();
}

// The first day never comes after the last: moving one past the other moves both.
void DayReportDialog::keepInOrder(QDateEdit* changed) {
    if (m_from->date() <= m_to->date()) {
        return;
    }
    // The box just changed wins: with 1 to 5 June, a first day of 10 June makes the range 10 to 10
    // June. Setting the other box signals a change again, but that call finds equal dates and
    // returns at once.
    if (changed == m_from) {
        m_to->setDate(m_from->date());
    } else {
        m_from->setDate(m_to->date());
    }
}

} // namespace reports
