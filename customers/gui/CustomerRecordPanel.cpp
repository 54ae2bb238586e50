/*
 * Shows one customer in a form laid out in twips and writes the clerk's edits back field by field.
 * Loading runs from loadCustomer() through showRecord() into the controls, and shownRecord() then
 * reads the controls back into m_shown as the baseline. saveCustomer() takes a second such
 * snapshot and hands both to the store, which writes only the differences. m_customerId must be
 * set before loadCustomer(), because the snapshot takes its id from there. m_loading and m_saving
 * keep half-filled controls and nested calls from saving. The search panel takes the form's place
 * during a lookup and hands back an id.
 */
#include "CustomerRecordPanel.h"

#include "CustomerSearchPanel.h"
#include "KeyboardEntry.h"
#include "controls/Command.h"
#include "controls/Look.h"
#include "controls/Twips.h"
#include "data/NumberFormat.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    // The name given here must match the context in the QT_TRANSLATE_NOOP entries below: those
    // only mark the texts, and Text::tr() looks them up under this name when the widgets are
    // built.
    Q_DECLARE_TR_FUNCTIONS(CustomerRecordPanel)
};

} // namespace

namespace customers {

using controls::pixelsFromTwips;

namespace {

// These measures are in twips and go through pixelsFromTwips() before they reach a widget. The
// form sits 10 twips inside the panel, so the panel is made 20 twips larger each way.
constexpr int clientWidth = 7860;
constexpr int clientHeight = 3270;
constexpr int boxHeight = 330;
constexpr int captionLeft = 120;
constexpr int boxLeft = 1320;
constexpr int fieldWidth = 3150;
// Shared with hideAddress(), which cuts the panel at 10 + 1245 = 1255 twips: just where this row
// begins once the form's own offset of 10 is counted.
constexpr int addressTop = 1245;

QRect twipsRect(int left, int top, int width, int height) {
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
            pixelsFromTwips(height)};
}

// Cuts one box's share out of the stored digits. A range that runs past the end gives a shorter or
// empty text: from "5551234", 4 digits starting at 6 give just "4".
QString phonePart(const QString& stored, qsizetype from, qsizetype length) {
    return data::trimSpaces(QStringView(stored).mid(from, length));
}

} // namespace

// The order of the steps matters: KeyboardEntry takes the name and phone boxes, and loadStates()
// fills the state box, so the build methods come first. The form starts disabled because there is
// no customer yet that typed text could belong to.
CustomerRecordPanel::CustomerRecordPanel(data::Database& database, controls::Messages& messages,
                                         QWidget* parent)
    : QWidget(parent)
    , m_store(database)
    , m_messages(messages)
    , m_client(new QWidget(this))
    , m_find(new CustomerSearchPanel(database, messages, this)) {
    setObjectName(QStringLiteral("customerRecord"));
    m_client->setObjectName(QStringLiteral("customerForm"));
    m_client->setAccessibleName(Text::tr("Customer record"));
    controls::paintBackground(m_client, controls::paneColour());
    controls::keepReadableWhenDisabled(m_client);
    m_client->setGeometry(pixelsFromTwips(10), pixelsFromTwips(10), pixelsFromTwips(clientWidth),
                          pixelsFromTwips(clientHeight));
    m_find->setObjectName(QStringLiteral("customerSearch"));
    m_find->hide();
    connect(m_find, &CustomerSearchPanel::cancelled, this, &CustomerRecordPanel::closeSearch);
    connect(m_find, &CustomerSearchPanel::selectCustomer, this,
            &CustomerRecordPanel::onSelectCustomer);

    buildFields();
    buildPhones();
    buildButtons();
    new KeyboardEntry(m_firstName, m_lastName, m_phones, this); // owned by the panel
    resize(pixelsFromTwips(clientWidth + 20), pixelsFromTwips(clientHeight + 20));
    m_fullHeight = height();
    // The event filter sees only the text boxes and the state box. This signal also covers focus
    // that leaves the panel from a phone option or a button.
    connect(qApp, &QApplication::focusChanged, this, &CustomerRecordPanel::onFocusChanged);

    loadStates();
    m_updated->clear();
    m_client->setEnabled(false);
}

// The application object outlives the panel. Without this, a child that loses the focus while the
// panel is being torn down could still call onFocusChanged() after the panel's members are gone.
CustomerRecordPanel::~CustomerRecordPanel() {
    disconnect(qApp, &QApplication::focusChanged, this, &CustomerRecordPanel::onFocusChanged);
}

// The area is in pixels. Phone boxes pass an empty rectangle and get their place later from
// placePhoneBoxes(). The event filter is what makes leaving the box reach fieldLeft().
QLineEdit* CustomerRecordPanel::addBox(const char* name, const QString& spokenName, int maxLength,
                                       QRect area) {
    auto* box = new QLineEdit(m_client);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(spokenName);
    box->setMaxLength(maxLength);
    box->setGeometry(area);
    box->installEventFilter(this);
    // textEdited is emitted for the clerk's typing but not for setText(), so filling the form from
    // a record does not mark it as changed.
    connect(box, &QLineEdit::textEdited, this, [this] { m_changed = true; });
    return box;
}

// The position is in twips and names the top of the row; the caption is then centred on the height
// of a box. A null buddy leaves the caption without a partner, as for the state box, which is no
// QLineEdit.
void CustomerRecordPanel::addCaption(const QString& text, QPoint at, QLineEdit* buddy) {
    auto* caption = new QLabel(text, m_client);
    caption->setFont(controls::boldFont());
    caption->adjustSize();
    caption->move(pixelsFromTwips(at.x()),
                  pixelsFromTwips(at.y()) + (pixelsFromTwips(boxHeight) - caption->height()) / 2);
    if (buddy) {
        caption->setBuddy(buddy);
    }
}

void CustomerRecordPanel::buildFields() {
    auto* title = new QLabel(Text::tr("Customer Info"), m_client);
    title->setObjectName(QStringLiteral("customerTitle"));
    title->setFont(controls::boldFont());
    controls::paintText(title, controls::accentColour());
    title->adjustSize();
    title->move(pixelsFromTwips(captionLeft), pixelsFromTwips(90));
    for (const int top : {360, 400}) {
        auto* rule = new QFrame(m_client);
        rule->setFrameShape(QFrame::HLine);
        rule->setGeometry(pixelsFromTwips(captionLeft), pixelsFromTwips(top), pixelsFromTwips(4350),
                          2);
    }

    const auto row = [](int top, int width = fieldWidth) {
        return twipsRect(boxLeft, top, width, boxHeight);
    };
    m_firstName = addBox("firstNameBox", Text::tr("First Name"), 50, row(495));
    m_lastName = addBox("lastNameBox", Text::tr("Last Name"), 50, row(870));
    m_address1 = addBox("addressBox", Text::tr("Address"), 50, row(addressTop));
    m_address2 = addBox("address2Box", Text::tr("Address line 2"), 50, row(1620));
    m_city = addBox("cityBox", Text::tr("City"), 50, row(1995));
    m_zip = addBox("zipBox", Text::tr("Zip"), 10, twipsRect(5160, 1995, 1500, boxHeight));
    m_email = addBox("emailBox", Text::tr("Email"), 100, row(2370, 5340));
    addCaption(Text::tr("First Name"), {captionLeft, 495}, m_firstName);
    addCaption(Text::tr("Last Name"), {captionLeft, 870}, m_lastName);
    addCaption(Text::tr("Address"), {captionLeft, addressTop}, m_address1);
    addCaption(Text::tr("City"), {captionLeft, 1995}, m_city);
    addCaption(Text::tr("Zip"), {4590, 1995}, m_zip);
    addCaption(Text::tr("Email"), {captionLeft, 2370}, m_email);

    m_state = new QComboBox(m_client);
    m_state->setObjectName(QStringLiteral("stateBox"));
    m_state->setAccessibleName(Text::tr("State"));
    m_state->setGeometry(twipsRect(5160, 1620, 1000, boxHeight));
    m_state->installEventFilter(this);
    addCaption(Text::tr("State", "short caption beside the state box"), {4590, 1620}, nullptr);
    // activated comes only from a choice by the user, so the setCurrentIndex() calls in
    // loadStates() and selectState() do not start a save.
    connect(m_state, &QComboBox::activated, this, [this] {
        m_changed = true;
        saveCustomer();
    });

    m_updated = new QLabel(Text::tr("Updated:"), m_client);
    m_updated->setObjectName(QStringLiteral("customerUpdated"));
    controls::paintText(m_updated, controls::attentionColour());
    m_updated->setWordWrap(true);
    m_updated->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_updated->setGeometry(twipsRect(4590, 2760, 3200, 480));
}

namespace {

const QString& phoneCaption() {
    // The runs of spaces make the room for the digit boxes. Changing them changes the width of the
    // boxes, since captionGaps() measures this very text.
    static const QString caption = QStringLiteral("(         )          -            ");
    return caption;
}

// The gaps of a phone option's caption that its three boxes fill: between "(" and ")", between
// ")" and "-", and between "-" and the phone's name. Offsets in pixels from the caption's start.
std::array<std::pair<int, int>, 3> captionGaps(const QFontMetrics& metrics) {
    const QString& caption = phoneCaption();
    // The pixel offset at which the mark begins, while the next helper gives the offset at which
    // it ends. If "(" ends at 4 and ")" begins at 40, the area code's gap is the pair 4 and 40.
    const auto edge = [&](QChar mark) {
        return metrics.horizontalAdvance(caption.left(caption.indexOf(mark)));
    };
    const auto after = [&](QChar mark) {
        return metrics.horizontalAdvance(caption.left(caption.indexOf(mark) + 1));
    };
    return {{{after(u'('), edge(u')')},
             {after(u')'), edge(u'-')},
             {after(u'-'), metrics.horizontalAdvance(caption)}}};
}

} // namespace

// The group index ties everything together: 0 home, 1 work and 2 cell are the numbers stored as
// the preferred phone, the rows of m_phones and the entries of these arrays. Reordering one array
// alone would attach boxes to the wrong phone.
void CustomerRecordPanel::buildPhones() {
    const char* names[] = {"phoneBox", "workPhoneBox", "cellPhoneBox"};
    const char* kinds[] = {QT_TRANSLATE_NOOP("CustomerRecordPanel", "Home"),
                           QT_TRANSLATE_NOOP("CustomerRecordPanel", "Work"),
                           QT_TRANSLATE_NOOP("CustomerRecordPanel", "Cell")};
    const int tops[] = {495, 870, 1215};
    const int lengths[] = {3, 3, 4};
    const char* parts[] = {QT_TRANSLATE_NOOP("CustomerRecordPanel", "area code"),
                           QT_TRANSLATE_NOOP("CustomerRecordPanel", "exchange"),
                           QT_TRANSLATE_NOOP("CustomerRecordPanel", "number")};
    for (size_t group = 0; group < 3; ++group) {
        const QString kind = Text::tr(kinds[group]);
        auto* option = new QRadioButton(phoneCaption() + kind, m_client);
        option->setObjectName(QStringLiteral("preferredPhone_%1").arg(group));
        option->setAccessibleName(Text::tr("%1 phone preferred").arg(kind));
        option->setFont(controls::boldFont());
        option->setGeometry(twipsRect(4590, tops[group], 3100, boxHeight));
        // clicked is not emitted by setChecked(), so showing a record's preferred phone does not
        // save it again. The group is captured by value because the loop variable is gone when the
        // click comes.
        connect(option, &QRadioButton::clicked, this, [this, group] {
            m_preferPhone = static_cast<int>(group);
            saveCustomer();
        });
        m_preferred[group] = option;
        for (size_t part = 0; part < 3; ++part) {
            // Made after its option, the box is stacked above it as a later sibling, and so covers
            // the blank part of the caption.
            auto* box =
                addBox(names[group], Text::tr("%1 phone %2").arg(kind, Text::tr(parts[part])),
                       lengths[part], QRect());
            // Replaces the name addBox() gave, which the three boxes of a phone would otherwise
            // share: the home phone's become phoneBox_0, phoneBox_1 and phoneBox_2.
            box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(names[group])).arg(part));
            box->setAlignment(Qt::AlignHCenter);
            box->setTextMargins(0, 0, 0, 0);
            m_phones[group][part] = box;
        }
    }
    placePhoneBoxes();
    m_preferred[0]->setChecked(true);
}

void CustomerRecordPanel::placePhoneBoxes() {
    // The boxes lie over their option's caption so that its brackets, dash and name frame them.
    QStyleOptionButton option;
    option.initFrom(m_preferred[0]);
    const QStyle* style = m_preferred[0]->style();
    // The caption starts after the style's round indicator and the space that follows it. Both
    // differ between styles, so they are asked for and not assumed.
    const int textStart =
        style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, m_preferred[0]) +
        style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, m_preferred[0]);
    const QFontMetrics metrics(m_preferred[0]->font());
    const auto gaps = captionGaps(metrics);
    // A clear gap between each mark and its box, so that "(" never touches the area code.
    const int clear = 2;
    for (size_t group = 0; group < 3; ++group) {
        const QRect area = m_preferred[group]->geometry();
        for (size_t part = 0; part < 3; ++part) {
            // With a gap from 4 to 40 and 2 pixels kept clear, the box runs from 6 to 38 after the
            // start of the caption and is 32 wide.
            const int left = area.x() + textStart + gaps[part].first + clear;
            const int right = area.x() + textStart + gaps[part].second - clear;
            m_phones[group][part]->setGeometry(left, area.y(), right - left, area.height());
        }
    }
}

void CustomerRecordPanel::buildButtons() {
    m_buttonBar = new QWidget(this);
    m_buttonBar->setObjectName(QStringLiteral("customerButtons"));
    controls::paintBackground(m_buttonBar, controls::paneColour());
    m_buttonBar->setGeometry(twipsRect(70, 2790, 4410, 420));
    const QFont bold = controls::boldFont();
    const struct {
        const char* name;
        const char* caption;
        int left;
    } buttons[] = {
        {"newCustomerButton", QT_TRANSLATE_NOOP("CustomerRecordPanel", "Clear / New"), 60},
        {"saveButton", QT_TRANSLATE_NOOP("CustomerRecordPanel", "Save"), 1500},
        {"lookupButton", QT_TRANSLATE_NOOP("CustomerRecordPanel", "Lookup..."), 2940}};
    // Each button as wide as its design or its caption, whichever is wider, so that a longer
    // caption (another language) pushes the next along instead of being cut.
    int left = pixelsFromTwips(buttons[0].left);
    // The space between two designed buttons: 1500 - 60 - 1380 = 60 twips. With no caption wider
    // than its design, the buttons therefore land on their designed places.
    const int gap = pixelsFromTwips(buttons[1].left - buttons[0].left - 1380);
    for (const auto& entry : buttons) {
        auto* button = new QPushButton(Text::tr(entry.caption), m_buttonBar);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setFont(bold);
        const QRect designed = twipsRect(entry.left, 45, 1380, 330);
        const int width = std::max(designed.width(), button->sizeHint().width());
        button->setGeometry(left, designed.y(), width, designed.height());
        left += width + gap;
        // The names are compared as text, since comparing the char pointers would not compare
        // their contents.
        if (QLatin1String(entry.name) == QLatin1String("newCustomerButton")) {
            m_commands.newCustomer = new controls::Command(
                *this, "newCustomerAction", Text::tr("Clear / New"), [this] { newCustomer(); });
            controls::pressCommand(*button, *m_commands.newCustomer);
        } else if (QLatin1String(entry.name) == QLatin1String("saveButton")) {
            // Reading the record again after the save also brings in fields that were changed at
            // another workstation.
            connect(button, &QPushButton::clicked, this, [this] {
                saveCustomer();
                loadCustomer(m_customerId);
            });
        } else {
            m_commands.lookup = new controls::Command(
                *this, "lookupAction", Text::tr("Lookup..."), [this] { lookup(); },
                QKeySequence(Qt::Key_F2));
            controls::pressCommand(*button, *m_commands.lookup);
        }
    }
    // The last pass added a gap that no button follows, so it is taken off again. At the designed
    // widths this needs 4380 - 60 + 70 = 4390 twips, and the bar keeps its 4410; wider captions
    // stretch it.
    m_buttonBar->resize(std::max(m_buttonBar->width(), left - gap + pixelsFromTwips(70)),
                        m_buttonBar->height());
}

// Appends to the state box without clearing it, so it must run only while the box is empty.
// loadCustomer() checks that before it tries again.
void CustomerRecordPanel::loadStates() {
    m_loading = true;
    const auto codes = m_store.states();
    if (!codes) {
        m_messages.tell(codes.failure());
        return;
    }
    int texas = 0;
    for (const StateCode& state : *codes) {
        if (state.code.trimmed().toUpper() == u"TX") {
            // The count before addItem() is the index the new item is about to get.
            texas = m_state->count();
        }
        m_state->addItem(state.code, state.id);
    }
    // Without a TX entry the first state is chosen; an empty list has no valid index, hence -1.
    m_state->setCurrentIndex(m_state->count() > 0 ? texas : -1);
    m_loading = false;
}

// Compares trimmed and in capitals on both sides, so a stored "tx " finds the entry "TX".
void CustomerRecordPanel::selectState(const QString& code) {
    const QString wanted = code.trimmed().toUpper();
    for (int i = 0; i < m_state->count(); ++i) {
        if (m_state->itemText(i).trimmed().toUpper() == wanted) {
            m_state->setCurrentIndex(i);
            return;
        }
    }
}

void CustomerRecordPanel::setCustomerId(qint64 id) {
    m_customerId = id;
    if (id > 0) {
        m_client->setEnabled(true);
        loadCustomer(id);
    }
}

bool CustomerRecordPanel::loadCustomer(qint64 id) {
    if (m_state->count() == 0) {
        loadStates(); // it could not be read before
    }
    // While this is set, saveCustomer() returns at once, so no mixture of the old and the new
    // record can be written while the controls are being filled.
    m_loading = true;
    const auto customer = m_store.readCustomer(id);
    if (!customer) {
        m_messages.tell(customer.failure());
        return false;
    }
    if (customer->found) {
        showRecord(*customer);
    }
    // The baseline is read from the controls and not copied from the stored record. What the boxes
    // cut or split, such as a text beyond its maximum length, then does not look like an edit by
    // the clerk.
    m_shown = shownRecord();
    m_client->setEnabled(true);
    m_loading = false;
    // Sent after m_loading is cleared, so that a receiver finds isLoading() false and may save.
    Q_EMIT customerLoad(id);
    return true;
}

void CustomerRecordPanel::showRecord(const Customer& customer) {
    const auto text = [](const QString& stored) {
        return stored.isNull() ? QString() : data::fieldText(stored);
    };
    m_firstName->setText(text(customer.firstName));
    m_lastName->setText(text(customer.lastName));
    showPhone(0, customer.phone1);
    showPhone(1, customer.phone2);
    showPhone(2, customer.phone3);
    if (customer.preferPhone) {
        m_preferPhone = *customer.preferPhone;
        m_preferred[static_cast<size_t>(m_preferPhone)]->setChecked(true);
    }
    m_address1->setText(text(customer.address1));
    m_address2->setText(text(customer.address2));
    m_city->setText(text(customer.city));
    m_zip->setText(text(customer.zipCode));
    m_email->setText(text(customer.email));
    if (!customer.state.isNull()) {
        selectState(customer.state);
    }
    // A text longer than its box shows its beginning, not its end.
    for (QLineEdit* box : {m_firstName, m_lastName, m_address1, m_address2, m_city, m_email}) {
        box->setCursorPosition(0);
    }
}

// Splits by position: "5551234567" becomes "555", "123" and "4567". Digits beyond the tenth are
// not shown.
void CustomerRecordPanel::showPhone(size_t group, const QString& stored) {
    const QString digits = stored.isNull() ? QString() : data::fieldText(stored);
    m_phones[group][0]->setText(phonePart(digits, 0, 3));
    m_phones[group][1]->setText(phonePart(digits, 3, 3));
    m_phones[group][2]->setText(phonePart(digits, 6, 4));
}

// The reverse of showPhone(): the three boxes are trimmed and joined without marks, so "555",
// "123" and "4567" give "5551234567" again.
QString CustomerRecordPanel::phoneText(size_t group) const {
    QString joined;
    for (const QLineEdit* box : m_phones[group]) {
        joined += data::trimSpaces(box->text());
    }
    return joined;
}

// Serves both as the baseline after a load and as the new state at a save, so both sides of the
// comparison pass through the same controls. Box texts are taken untrimmed, as the store trims
// them when it compares.
Customer CustomerRecordPanel::shownRecord() const {
    Customer customer;
    customer.id = m_customerId;
    customer.firstName = m_firstName->text();
    customer.lastName = m_lastName->text();
    customer.phone1 = phoneText(0);
    customer.phone2 = phoneText(1);
    customer.phone3 = phoneText(2);
    customer.address1 = m_address1->text();
    customer.address2 = m_address2->text();
    customer.city = m_city->text();
    customer.state = m_state->currentText();
    customer.zipCode = m_zip->text();
    customer.email = m_email->text();
    customer.preferPhone = m_preferPhone;
    return customer;
}

void CustomerRecordPanel::saveCustomer() {
    // The id check protects against a load that failed: with customer 12 still in the boxes and
    // m_customerId already 15, saving would compare and write 12's texts under 15.
    if (m_loading || m_saving || m_customerId <= 0 || m_shown.id != m_customerId) {
        return; // no customer shown yet: nothing the clerk typed belongs to one
    }
    // Telling a failure can move the focus, which may lead back here through fieldLeft(); the flag
    // ends such a nested call.
    m_saving = true;
    const Customer now = shownRecord();
    // Only what the clerk changed is written; nothing changed, nothing written or said.
    const auto outcome = m_store.saveChanges(m_shown, now, m_state->count() > 0);
    if (!outcome) {
        m_messages.tell(outcome.failure());
    } else if (*outcome == CustomerStore::SaveOutcome::Saved) {
        // The baseline moves on only after a successful write. After a failure the same
        // differences remain, and the next save tries them again.
        m_shown = now;
        m_updated->setText(Text::tr("Customer data updated %1")
                               .arg(QLocale::system().toString(QDateTime::currentDateTime(),
                                                               QLocale::ShortFormat)));
    }
    m_saving = false;
}

void CustomerRecordPanel::newCustomer() {
    // Cleared first, so that if no customer can be made, later saves stop at the id check and do
    // not go to the customer shown before.
    m_customerId = 0;
    if (const auto id = m_store.createCustomer()) {
        m_customerId = *id;
        loadCustomer(*id);
    } else {
        m_messages.tell(id.failure());
    }
    m_client->setEnabled(true);
    if (m_client->isVisible()) {
        m_firstName->setFocus(Qt::OtherFocusReason);
        // With the text selected, the first key typed replaces the name the new record came with.
        m_firstName->selectAll();
    }
}

// The search panel must be shown before it is placed, because placeSearchPanel() ignores a hidden
// one, and placed before it lists, because the loading banner is centred on the grid's current
// size.
void CustomerRecordPanel::lookup() {
    m_client->hide();
    m_find->show();
    placeSearchPanel();
    m_find->raise();
    m_find->listAllCustomers();
    m_buttonBar->hide();
    // Found by the object name that CustomerSearchPanel::buildFilterBoxes() gives it. If the names
    // stop matching, the lookup still opens but the box does not get the focus.
    if (auto* box = m_find->findChild<QLineEdit*>(QStringLiteral("lastNameFilter"))) {
        box->setFocus(Qt::OtherFocusReason);
    }
}

// The search list takes the whole height the panel is given, however tall.
void CustomerRecordPanel::placeSearchPanel() {
    if (m_find->isHidden()) {
        return;
    }
    // Never lower than the form: a panel 6000 twips high gives a search of 5950, while one cut
    // down to 1255 still gives 3270.
    m_find->setGeometry(m_client->x() + pixelsFromTwips(50), pixelsFromTwips(50), m_client->width(),
                        std::max(height() - pixelsFromTwips(50), m_client->height()));
}

void CustomerRecordPanel::closeSearch() {
    m_find->hide();
    m_client->show();
    m_buttonBar->show();
    // A disabled form cannot take the focus, so when no customer has been opened yet it goes to
    // the Lookup button.
    if (m_client->isEnabled()) {
        m_firstName->setFocus(Qt::OtherFocusReason);
    } else if (auto* lookup =
                   m_buttonBar->findChild<QPushButton*>(QStringLiteral("lookupButton"))) {
        lookup->setFocus(Qt::OtherFocusReason);
    }
}

void CustomerRecordPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSearchPanel();
}

void CustomerRecordPanel::onSelectCustomer(qint64 id) {
    m_customerId = id;
    m_find->hide();
    m_client->show();
    m_buttonBar->show();
    loadCustomer(id);
}

void CustomerRecordPanel::hideAddress() {
    // Recorded before the resize, because showAddress() goes back to this height.
    m_fullHeight = height();
    resize(width(), pixelsFromTwips(10 + addressTop));
}

void CustomerRecordPanel::showAddress() {
    resize(width(), m_fullHeight);
}

// The name boxes save only if some text was edited since they last saved. The other fields call
// saveCustomer() each time and rely on the store's comparison to write nothing when nothing
// differs.
void CustomerRecordPanel::fieldLeft(QObject* field) {
    if (field == m_firstName || field == m_lastName) {
        if (m_changed) {
            saveCustomer();
            m_changed = false;
        }
        return;
    }
    if (field == m_state) {
        m_changed = true;
    }
    saveCustomer();
}

bool CustomerRecordPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or a drop-down taking the focus is not the clerk leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Runs before the field handles the event itself; the event is then passed on, so the
            // field still sees that it lost the focus.
            fieldLeft(watched);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CustomerRecordPanel::onFocusChanged(QWidget* old, QWidget* now) {
    const bool wasInside = old && isAncestorOf(old) && !m_find->isAncestorOf(old);
    const bool staysInWindow = now && now->window() == window();
    // Saves only when the focus moves to a widget of the same window outside this panel. A null
    // target (the program loses the focus) or another window, such as a message box, does not
    // count as leaving, nor does a move into the search panel.
    if (wasInside && staysInWindow && !isAncestorOf(now)) {
        saveCustomer();
    }
}

} // namespace customers
