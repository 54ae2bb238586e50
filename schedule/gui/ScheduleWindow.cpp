/*
 * Shows the install schedule as one day's board or as a week and lets the clerk change it. The
 * date field holds the day and the stack's current page holds the view; refresh reads the database
 * for that pair and fills the visible view, and showChosen then sets the text and buttons below
 * it. Signals from the board and the week view lead to methods here that write through the store,
 * report the outcome and call refresh, so the views show what is stored. All bars must be built
 * before the first setShowingWeek, because that call already reads and fills them.
 */
#include "ScheduleWindow.h"

#include "ScheduleBoard.h"
#include "WeekView.h"
#include "controls/DayEdit.h"
#include "controls/Icons.h"
#include "controls/Look.h"
#include "data/OutputFile.h"
#include "printing/gui/PrintRun.h"
#include "schedule/core/Calendar.h"
#include "schedule/documents/ScheduleSheet.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ScheduleWindow)
};

} // namespace

namespace schedule {

namespace {

constexpr int refreshMs = 60 * 1000;

// The object name stays untranslated, so a button can be found by it whatever language its caption
// is in. The parent may be null for a button that a layout adopts later.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// Steps back to the weekday the locale starts its week with. Adding 7 keeps the remainder from
// going negative: for a Wednesday (3) in a week that starts on Sunday (7), (3 - 7 + 7) % 7 gives 3
// days back; without it the result would be the Sunday after.
QDate firstOfWeek(const QDate& day) {
    const int first = QLocale().firstDayOfWeek();
    return day.addDays(-((day.dayOfWeek() - first + 7) % 7));
}

} // namespace

// The widgets made here without a parent are owned by the layout's widget, scroll area or stack
// they are put into further down, so each of them has to be placed somewhere.
ScheduleWindow::ScheduleWindow(data::Database& database, controls::Messages& messages,
                               QWidget* parent)
    : QMainWindow(parent, Qt::Window)
    , m_database(database)
    , m_messages(messages)
    , m_store(database)
    , m_dayEdit(new controls::DayEdit(QDate::currentDate()))
    , m_dayButton(button(Text::tr("&Day"), "dayViewButton", nullptr))
    , m_weekButton(button(Text::tr("&Week"), "weekViewButton", nullptr))
    , m_views(new QStackedWidget)
    , m_boardArea(new QScrollArea)
    , m_board(new ScheduleBoard)
    , m_week(new WeekView)
    , m_chosenText(new QLabel)
    , m_openButton(button(Text::tr("&Open Ticket"), "openTicketButton", nullptr))
    , m_removeButton(button(Text::tr("&Remove Booking"), "removeBookingButton", nullptr))
    , m_refreshTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("scheduleWindow"));
    setWindowTitle(Text::tr("Schedule"));
    controls::paintBackground(this, controls::surfaceColour());
    buildMenu();
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(buildDayBar());
    m_boardArea->setWidget(m_board);
    m_boardArea->setWidgetResizable(true);
    m_boardArea->setFocusPolicy(Qt::NoFocus);
    m_views->addWidget(m_boardArea);
    m_views->addWidget(m_week);
    layout->addWidget(m_views, 1);
    layout->addWidget(buildLegend());
    layout->addWidget(buildStatusBar());
    setCentralWidget(body);
    connect(m_board, &ScheduleBoard::chosenChanged, this, &ScheduleWindow::showChosen);
    connect(m_board, &ScheduleBoard::moveAsked, this, &ScheduleWindow::moveAppointment);
    connect(m_board, &ScheduleBoard::openAsked, this, &ScheduleWindow::ticketChosen);
    connect(m_week, &WeekView::chosenChanged, this, &ScheduleWindow::showChosen);
    // The view changes first and the date second. Filling the board does not touch the week view,
    // and showDay then reads the day that was opened.
    connect(m_week, &WeekView::dayOpened, this, [this](const QDate& day) {
        setShowingWeek(false);
        showDay(day);
    });
    // The timer runs as long as the window exists. A tick that is passed over is not made up for;
    // the next one comes a full interval later.
    m_refreshTimer->setInterval(refreshMs);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        // Not under a drag, nor behind a question the clerk has not answered yet.
        if (isVisible() && QApplication::activeModalWidget() == nullptr &&
            QApplication::mouseButtons() == Qt::NoButton) {
            refresh();
        }
    });
    m_refreshTimer->start();
    // Comes last because it makes the first read: refresh and showChosen use the pages, the labels
    // and the list of status buttons built above.
    setShowingWeek(false);
}

void ScheduleWindow::buildMenu() {
    auto* menu = menuBar()->addMenu(Text::tr("&Schedule"));
    menu->setObjectName(QStringLiteral("scheduleMenu"));
    auto* print = menu->addAction(Text::tr("&Print Day's Sheets..."));
    print->setObjectName(QStringLiteral("printScheduleAction"));
    print->setIcon(controls::programIcon("print"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &ScheduleWindow::printDay);
    auto* calendar = menu->addAction(Text::tr("&Export Calendar..."));
    calendar->setObjectName(QStringLiteral("exportCalendarAction"));
    connect(calendar, &QAction::triggered, this, &ScheduleWindow::exportCalendar);
    menu->addSeparator();
    auto* close = menu->addAction(Text::tr("&Close"));
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

// What the blocks' colours mean: a swatch and the status's name for each.
QWidget* ScheduleWindow::buildLegend() {
    auto* legend = new QWidget;
    legend->setObjectName(QStringLiteral("statusLegend"));
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    // The swatches carry their meaning by colour alone, so the names are also gathered into one
    // accessible text for the whole legend.
    QStringList spoken;
    for (const CarStatus status : {CarStatus::Booked, CarStatus::Arrived, CarStatus::InBay,
                                   CarStatus::Done, CarStatus::PickedUp}) {
        auto* swatch = new QLabel;
        swatch->setObjectName(QStringLiteral("statusSwatch"));
        // The swatch is as high as a line of text, so it grows with the font.
        const int side = fontMetrics().height();
        swatch->setFixedSize(side, side);
        swatch->setFrameShape(QFrame::Box);
        controls::paintBackground(swatch, statusColour(status));
        row->addWidget(swatch);
        row->addWidget(new QLabel(carStatusText(status)));
        row->addSpacing(fontMetrics().averageCharWidth() * 2);
        spoken.append(carStatusText(status));
    }
    row->addStretch(1);
    legend->setAccessibleName(
        Text::tr("Status colours: %1").arg(spoken.join(QStringLiteral(", "))));
    return legend;
}

QWidget* ScheduleWindow::buildDayBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("dayBar"));
    controls::paintBackground(bar, controls::surfaceColour());
    auto* row = new QHBoxLayout(bar);
    auto* previous = button(Text::tr("< &Previous"), "previousDayButton", bar);
    previous->setAccessibleName(Text::tr("Previous day"));
    auto* next = button(Text::tr("&Next >"), "nextDayButton", bar);
    next->setAccessibleName(Text::tr("Next day"));
    auto* today = button(Text::tr("&Today"), "todayButton", bar);
    auto* caption = new QLabel(Text::tr("D&ate:"), bar);
    caption->setBuddy(m_dayEdit);
    m_dayEdit->setObjectName(QStringLiteral("scheduleDate"));
    m_dayEdit->setAccessibleName(Text::tr("Date"));
    m_dayEdit->setCalendarPopup(true);
    m_dayEdit->setDisplayFormat(Text::tr("ddd d MMM yyyy"));
    // Auto-exclusive buttons exclude each other only under the same parent. These two get the bar
    // as their parent when the row takes them in below.
    for (QPushButton* view : {m_dayButton, m_weekButton}) {
        view->setCheckable(true);
        view->setAutoExclusive(true);
    }
    row->addWidget(previous);
    row->addWidget(caption);
    row->addWidget(m_dayEdit);
    row->addWidget(next);
    row->addWidget(today);
    row->addStretch(1);
    row->addWidget(m_dayButton);
    row->addWidget(m_weekButton);
    // A step is a week in the week view and a day on the board. Going by 7 keeps the same weekday
    // chosen in the next week.
    connect(previous, &QPushButton::clicked, this,
            [this] { showDay(day().addDays(showingWeek() ? -7 : -1)); });
    connect(next, &QPushButton::clicked, this,
            [this] { showDay(day().addDays(showingWeek() ? 7 : 1)); });
    connect(today, &QPushButton::clicked, this, [this] { showDay(QDate::currentDate()); });
    // Each change of the date ends here, whether it was typed, picked from the popup or set by
    // showDay, so none of these has to read the schedule itself.
    connect(m_dayEdit, &QDateEdit::dateChanged, this, [this] { refresh(); });
    connect(m_dayButton, &QPushButton::clicked, this, [this] { setShowingWeek(false); });
    connect(m_weekButton, &QPushButton::clicked, this, [this] { setShowingWeek(true); });
    return bar;
}

QWidget* ScheduleWindow::buildStatusBar() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_chosenText->setObjectName(QStringLiteral("chosenAppointment"));
    m_chosenText->setWordWrap(true);
    row->addWidget(m_chosenText, 1);
    // There is no button for Booked, so this bar moves a car to the later statuses but not back to
    // the first.
    const std::pair<CarStatus, const char*> steps[] = {{CarStatus::Arrived, "arrivedButton"},
                                                       {CarStatus::InBay, "inBayButton"},
                                                       {CarStatus::Done, "doneButton"},
                                                       {CarStatus::PickedUp, "pickedUpButton"}};
    for (const auto& step : steps) {
        // Copied out of the array because the click handler outlives it; the array is gone when
        // this method returns.
        const CarStatus status = step.first;
        auto* made = button(carStatusText(status), step.second, bar);
        made->setAccessibleName(Text::tr("Mark the car %1").arg(carStatusText(status).toLower()));
        connect(made, &QPushButton::clicked, this, [this, status] { setStatus(status); });
        // Kept so that showChosen can enable and disable the status buttons together.
        m_statusButtons.append(made);
        row->addWidget(made);
    }
    row->addWidget(m_openButton);
    row->addWidget(m_removeButton);
    // One button with two jobs, matching the caption setShowingWeek gives it: on the board it asks
    // for the chosen appointment's ticket, in the week view it opens the chosen day. On a board
    // with nothing chosen it does nothing.
    connect(m_openButton, &QPushButton::clicked, this, [this] {
        if (const auto picked = m_board->chosen(); picked && !showingWeek()) {
            Q_EMIT ticketChosen(picked->ticket, picked->customerId);
        } else if (showingWeek()) {
            // The week view keeps its chosen day through this call, since refresh fills only the
            // view that is showing; chosenDay can therefore still be asked afterwards.
            setShowingWeek(false);
            showDay(m_week->chosenDay());
        }
    });
    connect(m_removeButton, &QPushButton::clicked, this, &ScheduleWindow::removeBooking);
    return bar;
}

QDate ScheduleWindow::day() const {
    return m_dayEdit->date();
}

// The stack's current page is the only record of which view is on, so no separate flag can
// disagree with it.
bool ScheduleWindow::showingWeek() const {
    return m_views->currentWidget() == m_week;
}

// Setting the checked state does not send clicked, so this does not call itself through the two
// buttons. Qt will not uncheck the checked button of an exclusive pair directly; checking the
// other one is what releases it, which is why both are set.
void ScheduleWindow::setShowingWeek(bool week) {
    m_dayButton->setChecked(!week);
    m_weekButton->setChecked(week);
    // The cast gives the two branches a common type, as the compiler finds none for two unrelated
    // widget classes.
    m_views->setCurrentWidget(week ? static_cast<QWidget*>(m_week) : m_boardArea);
    m_openButton->setText(week ? Text::tr("&Open Day") : Text::tr("&Open Ticket"));
    // Must follow the change of page: refresh asks showingWeek which view to read for, and would
    // otherwise fill the one just left.
    refresh();
    (week ? static_cast<QWidget*>(m_week) : m_board)->setFocus(Qt::OtherFocusReason);
}

// A date edit reports dateChanged only when the date really differs. Asking for the day already
// shown, as Today does on today's board, therefore needs the explicit read.
void ScheduleWindow::showDay(const QDate& day) {
    if (m_dayEdit->date() == day) {
        refresh();
    } else {
        m_dayEdit->setDate(day); // reads it
    }
}

// Safe to repeat at each timer tick or change, because it takes its input from the date field, the
// current page and the database.
void ScheduleWindow::refresh() {
    // Read each time and not just once, so that bays or opening hours changed in the settings show
    // at the next refresh.
    m_shop = shop::ShopSettingsStore(m_database).scheduleSettings();
    if (showingWeek()) {
        // The range runs from the first day to the sixth after it, seven days in all, to match the
        // seven columns of the week view.
        const QDate first = firstOfWeek(day());
        const auto week = m_store.readPlaces(first, first.addDays(6));
        m_messages.tell(week.failure());
        // After a failed read the week is filled with no appointments, so the old week's blocks do
        // not stay under the new dates.
        m_week->setWeek(first, m_shop.bays, m_shop.opensAt, m_shop.closesAt,
                        week ? *week : QList<Appointment>());
        // Has to follow setWeek, because chooseDay counts from the first day that setWeek stores.
        m_week->chooseDay(day());
        showChosen();
        return;
    }
    const auto appointments = m_store.readDay(day());
    m_messages.tell(appointments.failure());
    // A failed read gives an empty board for the same reason as in the week view.
    const QList<Appointment> shown = appointments ? *appointments : QList<Appointment>();
    // The lanes are worked out from the shop's bays together with the day's appointments, and not
    // from the settings alone.
    m_board->setDay(baysOfDay(m_shop.bays, shown), m_shop.opensAt, m_shop.closesAt, shown);
    showChosen();
}

// Called after each refresh and whenever either view reports another choice. The view that is
// showing decides whose choice counts.
void ScheduleWindow::showChosen() {
    if (showingWeek()) {
        // dayText does not check its index. It stays within 0 to 6 because setWeek stores this
        // same first day before it sends chosenChanged.
        m_chosenText->setText(m_week->dayText(int(firstOfWeek(day()).daysTo(m_week->chosenDay()))));
        // The status and remove buttons act on the board's chosen appointment, which cannot be
        // seen in the week view, so they are off there.
        for (QPushButton* status : m_statusButtons) {
            status->setEnabled(false);
        }
        m_removeButton->setEnabled(false);
        m_openButton->setEnabled(true);
        return;
    }
    const auto picked = m_board->chosen();
    // The four texts go in with a single arg call, so a percent sign with a digit in a customer's
    // or vehicle's name is not taken for a place to fill.
    m_chosenText->setText(picked ? QStringLiteral("%1 \u2014 %2, %3: %4")
                                       .arg(appointmentWhenText(*picked), picked->customer,
                                            picked->vehicle, carStatusText(picked->status))
                                 : Text::tr("No appointments on this day. Book one from a "
                                            "ticket or estimate at the counter."));
    for (QPushButton* status : m_statusButtons) {
        status->setEnabled(picked.has_value());
    }
    m_openButton->setEnabled(picked.has_value());
    m_removeButton->setEnabled(picked.has_value());
}

// Takes a move asked for on the board. The day is the one shown, so a move changes the time,
// length or bay within that day.
void ScheduleWindow::moveAppointment(qint64 appointmentId, int start, int minutes,
                                     const QString& bay) {
    const data::Outcome moved = m_store.move(appointmentId, day(), start, minutes, bay);
    m_messages.tell(moved);
    // Read again after a refused move too, which puts the block back at its stored place.
    refresh();
    // Chosen again by its id, since the board has just been filled with a new list.
    m_board->choose(appointmentId);
    if (!moved.failed()) {
        Q_EMIT scheduleChanged();
    }
}

// Writes the status of the board's chosen appointment; the block's new colour comes from the read
// that follows and not from the button.
void ScheduleWindow::setStatus(CarStatus status) {
    const auto picked = m_board->chosen();
    if (!picked) {
        return;
    }
    m_messages.tell(m_store.setStatus(picked->id, status));
    refresh();
    Q_EMIT scheduleChanged();
}

// The choice is copied before the question is asked, so the booking cancelled is the one the
// question named. With nothing chosen, no question appears.
void ScheduleWindow::removeBooking() {
    const auto picked = m_board->chosen();
    if (!picked || !m_messages.askYesNo(Text::tr("Take %1's booking (%2) off the schedule?")
                                            .arg(picked->customer, appointmentWhenText(*picked)))) {
        return;
    }
    m_messages.tell(m_store.cancel(picked->id));
    refresh();
    Q_EMIT scheduleChanged();
}

// Without a print run, which setPrintRun supplies, the menu entry does nothing.
void ScheduleWindow::printDay() {
    if (!m_printRun) {
        return;
    }
    // The sheets are read from the database for the day in the date field, so in the week view too
    // it is that one day that prints.
    const auto sheets = m_store.readSheets(day());
    if (!sheets) {
        m_messages.tell(sheets.failure());
        return;
    }
    // The sheets get the full shop settings, not just the schedule's part that refresh keeps in
    // m_shop.
    m_printRun->print(scheduleJob(day(), *sheets, shop::ShopSettingsStore(m_database).read(),
                                  QDateTime::currentDateTime()));
}

void ScheduleWindow::exportCalendar() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getSaveFileName(
        this, Text::tr("Export Calendar"), QDir(folder).filePath(QStringLiteral("schedule.ics")),
        Text::tr("iCalendar files (*.ics)"));
    // An empty name means the clerk closed the dialog without choosing a file.
    if (!file.isEmpty()) {
        exportCalendarTo(file);
    }
}

// Split from the dialog so that a file can be written without asking for its name.
void ScheduleWindow::exportCalendarTo(const QString& file) {
    // An empty text means the file may be written; otherwise the text says why not, and nothing is
    // written.
    if (const QString problem = data::shopFileProblem(m_database.where(), file);
        !problem.isEmpty()) {
        m_messages.inform(problem);
        return;
    }
    // The namespace has to be named: inside this class a plain exportCalendar would find the
    // member without parameters. The calendar starts today, whatever day is shown.
    const data::Outcome written = schedule::exportCalendar(m_database, file, QDate::currentDate());
    if (written.failed()) {
        m_messages.tell(written);
        return;
    }
    // The path goes in last, so a percent sign in it cannot be taken for a place that a later arg
    // would fill.
    m_messages.inform(Text::tr("The appointments of the next %1 days were written to %2.")
                          .arg(calendarDays)
                          .arg(QDir::toNativeSeparators(file)));
}

void ScheduleWindow::showFitted() {
    QWidget* over = parentWidget();
    const QRect available = (over ? over->screen() : screen())->availableGeometry();
    // At least nine tenths of the free screen area and at most all of it. On a free area of 1920
    // by 1040 that is 1728 by 936, unless the contents ask for more.
    const QSize wanted =
        sizeHint().expandedTo(QSize(available.width() * 9 / 10, available.height() * 9 / 10));
    resize(wanted.boundedTo(available.size()));
    // A parent that is hidden gives no useful place, so the window is then centred on the screen.
    const QPoint centre =
        over && over->isVisible() ? over->geometry().center() : available.center();
    // Uses the size the window has after resize, which may differ from the one wanted because
    // resize keeps to the minimum size.
    QRect placed(QPoint(), size());
    placed.moveCenter(centre);
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() - width()));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() - height()));
    // Moved before it is shown, so that it does not appear elsewhere first. Raising and activating
    // also bring forward a window that was already open.
    move(placed.topLeft());
    show();
    raise();
    activateWindow();
}

} // namespace schedule
