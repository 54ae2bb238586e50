/*
 * Shows the page files of a composed document in a frameless dialog as large as the primary
 * screen, where the clerk turns pages, zooms, prints or copies. choose() runs it and tells whether
 * it was closed or Print All was picked. Page changes and zooming go through showPage, which loads
 * a file into m_pageImage; the clipboard, page printing and the whole-page view all use that
 * picture. Page indexes count from 0, but the boxes and captions show them from 1. The page files
 * are removed when the dialog finishes, so a window serves a single run.
 */
#include "PreviewWindow.h"

#include "controls/Icons.h"
#include "controls/Twips.h"
#include "printing/engine/PageFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStorageInfo>
#include <QToolButton>
#include <cmath>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PreviewWindow)
};

} // namespace

namespace printing {

using controls::pixelsFromTwips;

namespace {

constexpr int barTwips = 270; // a scroll bar's thickness
// Proportion of the whole-page view: width over height when the height is the limit, height over
// width when the width is. showFitView uses it both ways.
constexpr double fitRatio = 0.773;
// Zooming in multiplies by this and zooming out divides by it, so one step each way returns to the
// same zoom unless a limit was hit.
constexpr double zoomStep = 1.25;
// Limits of the zoom, where 1.0 shows one screen pixel for each pixel of the page file.
constexpr double leastZoom = 0.25;
constexpr double mostZoom = 4.0;

// The toolbar's commands drawn as the program's icons.
const char* iconOf(const char* button) {
    // The keys are the object names given in buildToolStrip. Renaming a button there without
    // changing this table brings back its text sign.
    static const std::pair<const char*, const char*> icons[] = {
        {"firstPageButton", "first"},  {"previousPageButton", "previous"},
        {"nextPageButton", "next"},    {"lastPageButton", "last"},
        {"zoomOutButton", "zoom-out"}, {"zoomInButton", "zoom-in"}};
    for (const auto& [name, icon] : icons) {
        if (qstrcmp(name, button) == 0) {
            return icon;
        }
    }
    // Null tells the caller that the button keeps its text.
    return nullptr;
}

QFrame* toolSeparator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Makes a panel that floats inside the window as its child, not as a window of its own. It starts
// hidden; whoever opens it places, shows and raises it.
QWidget* panel(QWidget* parent, const char* name, int widthTwips, int heightTwips) {
    auto* made = new QFrame(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setFrameShape(QFrame::Panel);
    made->setFrameShadow(QFrame::Raised);
    made->setAutoFillBackground(true);
    made->resize(pixelsFromTwips(widthTwips), pixelsFromTwips(heightTwips));
    made->hide();
    return made;
}

// Gives the widget back so that making, naming and placing fit in one expression. Without an area
// the geometry is left alone, for widgets that a layout or layOut() places.
template <typename Widget> Widget* named(Widget* widget, const char* name, QRect twipsArea = {}) {
    widget->setObjectName(QString::fromLatin1(name));
    if (!twipsArea.isNull()) {
        widget->setGeometry(pixelsFromTwips(twipsArea.x()), pixelsFromTwips(twipsArea.y()),
                            pixelsFromTwips(twipsArea.width()),
                            pixelsFromTwips(twipsArea.height()));
    }
    return widget;
}

// An empty box, or a number too large for an int, gives 0. Callers take 0 as no page, since shown
// page numbers start at 1.
int numberIn(const QLineEdit* box) {
    return box->text().toInt();
}

} // namespace

// m_pageNumber is the index of the last page, not the count: 5 pages give 4. An empty document
// gives 0 as well, so the clamps on page indexes keep a valid range.
PreviewWindow::PreviewWindow(const PreviewPages& pages, controls::Messages& messages,
                             QWidget* owner)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Tool)
    , m_source(pages)
    , m_pages(pages.folder)
    , m_messages(messages)
    , m_pageNumber(std::max(pages.pageCount - 1, 0))
    , m_folderPath(QDir::homePath()) {
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(Text::tr("Print Preview"));
    setAutoFillBackground(true);
    m_area = named(new QWidget(this), "pageArea");
    m_area->setAutoFillBackground(true);
    QPalette grey = m_area->palette();
    grey.setColor(QPalette::Window,
                  QColor(0x6b, 0x70, 0x78)); // a neutral ground the pages stand on
    m_area->setPalette(grey);

    m_page = named(new QLabel(m_area), "pageView");
    m_page->setAccessibleName(Text::tr("Page"));
    m_page->setFocusPolicy(Qt::StrongFocus);
    m_page->setAutoFillBackground(true);
    m_page->installEventFilter(this);
    m_page->setGraphicsEffect(pageShadow(m_page));
    m_fit = named(new QLabel(m_area), "wholePageView");
    m_fit->setAccessibleName(Text::tr("Whole page"));
    m_fit->setFocusPolicy(Qt::StrongFocus);
    m_fit->setAutoFillBackground(true);
    m_fit->installEventFilter(this);
    m_fit->hide();

    buildToolStrip();
    buildGoToPanel();
    buildPrintOptions();
    buildFolderPanel();
    // findChildren sees just the widgets made so far, so this has to follow the build calls; a
    // widget added later would miss the keys that eventFilter handles. The two page labels get the
    // filter a second time, which Qt turns into a single one.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    // Enter belongs to the box it is typed in, never to a button of the window.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // The full screen geometry is taken, including any part a desktop panel covers. Without a
    // screen the window keeps its default size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->geometry());
    }
    // Runs however the dialog ends, by Print All as well as by closing. The counters go back to 0
    // because the pages they refer to are gone from then on.
    connect(this, &QDialog::finished, this, [this] {
        m_pages.removePages();
        m_pageNumber = 0;
        m_shownPage = 0;
    });
    addShortcuts();
    // The order matters: the scroll ranges are worked out from the page label's size, which
    // showPage sets.
    showPage(0);
    setScrollRanges();
    resetScrollBars();
}

// The page's shadow on the grey ground, as a sheet of paper lies on a desk.
QGraphicsDropShadowEffect* PreviewWindow::pageShadow(QWidget* page) {
    auto* shadow = new QGraphicsDropShadowEffect(page);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 110));
    return shadow;
}

// Ctrl+P to print, Ctrl++ and Ctrl+- to zoom, Ctrl+0 to fit the width; PgUp, PgDn and Esc as
// the page keys say.
void PreviewWindow::addShortcuts() {
    const auto add = [this](const QKeySequence& keys, auto slot) {
        // The window owns each shortcut, so they need no clean-up of their own.
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    add(QKeySequence::Print, [this] { openPrintOptions(); });
    add(QKeySequence::ZoomIn, [this] { zoomBy(zoomStep); });
    // On many keyboards plus is the shifted equals key, so Ctrl with that key alone arrives as
    // Ctrl+=. It zooms in too.
    add(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoomBy(zoomStep); });
    add(QKeySequence::ZoomOut, [this] { zoomBy(1 / zoomStep); });
    add(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { fitWidth(); });
}

// The scroll bars' reach, from the page's size as shown (at its zoom).
void PreviewWindow::setScrollRanges() {
    // The bars count in twips, and a value is how far the page is shifted up or left. A page 16000
    // twips high gets a maximum of 8000, a single step of 800 and a page step of 4000; one 12000
    // wide gets a horizontal maximum of 3000. The minimum of -500 lets the page be pulled a little
    // past its top or left edge. Steps are held at 1 or more for very small pages.
    const int heightTwips = m_page->height() * controls::twipsPerPixel;
    const int widthTwips = m_page->width() * controls::twipsPerPixel;
    const int verticalMax = static_cast<int>(std::lround(0.5 * heightTwips));
    const int horizontalMax = static_cast<int>(std::lround(0.25 * widthTwips));
    m_vertical->setRange(-500, verticalMax);
    m_vertical->setSingleStep(std::max(1, static_cast<int>(std::lround(0.1 * verticalMax))));
    m_vertical->setPageStep(std::max(1, static_cast<int>(std::lround(0.5 * verticalMax))));
    m_horizontal->setRange(-500, horizontalMax);
    m_horizontal->setSingleStep(std::max(1, static_cast<int>(std::lround(0.1 * horizontalMax))));
    m_horizontal->setPageStep(std::max(1, static_cast<int>(std::lround(0.5 * horizontalMax))));
}

void PreviewWindow::zoomBy(double factor) {
    setZoom(m_zoom * factor);
}

// The page as wide as the room beside the scroll bar, less a margin each side.
void PreviewWindow::fitWidth() {
    if (m_pageImage.isNull()) {
        return;
    }
    // 600 twips in all, which is 300 on each side once activate() has centred the page.
    const int room = pageRoom() - pixelsFromTwips(600);
    // Reckoned from the file's own width, so the present zoom plays no part: 1224 pixels of room
    // for a picture 816 wide gives 1.5. setZoom then applies its limits.
    setZoom(double(room) / m_pageImage.width());
}

void PreviewWindow::setZoom(double zoom) {
    // Zooming concerns the single-page view, so the whole-page view is left first. Unchecking the
    // button fires toggled, and showFitView(false) brings the page label back.
    if (m_fitToggle->isChecked()) {
        m_fitToggle->setChecked(false);
    }
    // At 3.8, one step in would give 4.75 and is held at 4.0; the next step out starts from there
    // and gives 3.2.
    m_zoom = std::clamp(zoom, leastZoom, mostZoom);
    // The label must have its new size before the ranges are set, and the bars must be at 0 before
    // activate() centres the page and decides which bars to show.
    showPage(m_shownPage);
    setScrollRanges();
    resetScrollBars();
    activate();
}

// The width the page may take: the page area but for its vertical scroll bar.
int PreviewWindow::pageRoom() const {
    return m_area->width() - pixelsFromTwips(barTwips);
}

PreviewWindow::~PreviewWindow() {
    // Covers a window that is destroyed without having finished, when the handler of finished
    // never ran.
    m_pages.removePages();
}

// The toolbar along the top, in the usual order: print; the first, previous, next and last
// page around "Page 2 of 5" and Go To; zoom out and in, fit the width, the whole page; Close.
void PreviewWindow::buildToolStrip() {
    m_strip = named(new QWidget(this), "toolStrip");
    m_strip->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(m_strip);
    row->setContentsMargins(pixelsFromTwips(90), pixelsFromTwips(45), pixelsFromTwips(90),
                            pixelsFromTwips(45));
    // Arrows and signs where a word would crowd the bar; each is named in words for a screen
    // reader, and its tooltip gives its keys.
    const auto button = [&](const char* name, const QString& text, const QString& tip, auto slot) {
        auto* made = named(new QPushButton(text, m_strip), name);
        made->setToolTip(tip);
        // The spoken name is the tooltip up to the bracket with its keys: "Zoom in (Ctrl++)" is
        // read as "Zoom in". Translations have to keep a space before the bracket for this to
        // work.
        made->setAccessibleName(QString(tip).section(QStringLiteral(" ("), 0, 0));
        if (const char* icon = iconOf(name)) { // an icon instead of a sign, as narrow as high
            made->setText(QString());
            made->setIcon(controls::programIcon(icon));
            // Measured after the sign has been replaced by the icon, so the height is that of the
            // button as shown. The width becomes one and a half times that height.
            made->setFixedWidth(made->sizeHint().height() * 3 / 2);
        }
        connect(made, &QPushButton::clicked, this, slot);
        row->addWidget(made);
        return made;
    };
    m_print = button("printOptionsButton", Text::tr("&Print..."), Text::tr("Print (Ctrl+P)"),
                     [this] { openPrintOptions(); });
    m_print->setIcon(controls::programIcon("print"));
    row->addWidget(toolSeparator());
    button("firstPageButton", QStringLiteral("|\u25c0"), Text::tr("First page (Home)"),
           [this] { goToPage(0); });
    m_turn[0] = button("previousPageButton", QStringLiteral("\u25c0"),
                       Text::tr("Previous page (Page Up)"), [this] { previousPage(); });
    m_indicator = named(new QLabel(m_strip), "pageIndicator");
    m_indicator->setAlignment(Qt::AlignCenter);
    // Wide enough for three-digit page numbers, so that the buttons to its right do not shift
    // while pages are turned.
    m_indicator->setMinimumWidth(
        fontMetrics().horizontalAdvance(Text::tr("Page %1 of %2").arg(888).arg(888)) +
        pixelsFromTwips(120));
    row->addWidget(m_indicator);
    m_turn[1] = button("nextPageButton", QStringLiteral("\u25b6"),
                       Text::tr("Next page (Page Down)"), [this] { nextPage(); });
    button("lastPageButton", QStringLiteral("\u25b6|"), Text::tr("Last page (End)"),
           [this] { goToPage(m_pageNumber); });
    m_goTo = button("goToButton", Text::tr("&Go To..."), Text::tr("Go to a page (G)"),
                    [this] { openGoTo(); });
    row->addWidget(toolSeparator());
    button("zoomOutButton", QStringLiteral("\u2212"), Text::tr("Zoom out (Ctrl+-)"),
           [this] { zoomBy(1 / zoomStep); });
    button("zoomInButton", QStringLiteral("+"), Text::tr("Zoom in (Ctrl++)"),
           [this] { zoomBy(zoomStep); });
    button("fitWidthButton", Text::tr("Fit Width"),
           Text::tr("The page as wide as the window (Ctrl+0)"), [this] { fitWidth(); });
    m_fitToggle = named(new QToolButton(m_strip), "fitPageButton");
    m_fitToggle->setText(Text::tr("Whole Page"));
    m_fitToggle->setIcon(controls::programIcon("whole-page"));
    m_fitToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_fitToggle->setCheckable(true);
    m_fitToggle->setToolTip(Text::tr("The whole page on the screen"));
    // Connected to toggled rather than clicked, so that setZoom can leave the whole-page view by
    // unchecking the button in code.
    connect(m_fitToggle, &QToolButton::toggled, this, &PreviewWindow::showFitView);
    row->addWidget(m_fitToggle);
    row->addStretch(1);
    m_quit = button("closeButton", Text::tr("Close"), Text::tr("Close the preview (Esc)"),
                    [this] { reject(); });
    m_vertical = named(new QScrollBar(Qt::Vertical, m_area), "verticalScrollBar");
    m_vertical->setAccessibleName(Text::tr("Scroll page up and down"));
    // The page moves against the bar: a value of 300 puts its top 300 twips above the page area.
    // The focus goes to the page so that the page keys work right after scrolling.
    connect(m_vertical, &QScrollBar::valueChanged, this, [this](int value) {
        m_page->move(m_page->x(), pixelsFromTwips(-value));
        m_page->setFocus();
    });
    // Shown by updatePageIndicator when the page is wider than its room. Its visibility also
    // serves as the sign of a wide page for the page keys, dragging and the shape of the
    // whole-page view.
    m_bottomStrip = named(new QWidget(m_area), "bottomStrip");
    m_bottomStrip->hide();
    m_horizontal = named(new QScrollBar(Qt::Horizontal, m_bottomStrip), "horizontalScrollBar");
    m_horizontal->setAccessibleName(Text::tr("Scroll page left and right"));
    connect(m_horizontal, &QScrollBar::valueChanged, this, [this](int value) {
        m_page->move(pixelsFromTwips(-value), m_page->y());
        m_page->setFocus();
    });
}

void PreviewWindow::buildGoToPanel() {
    m_goToPanel = panel(this, "goToPanel", 3120, 810);
    m_goToCaption =
        named(new QLabel(Text::tr("Goto Page#"), m_goToPanel), "goToCaption", {90, 60, 1500, 690});
    m_goToBox =
        named(new QLineEdit(QStringLiteral("1"), m_goToPanel), "goToBox", {1650, 200, 700, 400});
    m_goToBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), m_goToBox));
    m_goToCaption->setBuddy(m_goToBox);
    // Numbers past the end are cut to the last page while typing: 12 in a document of 5 pages
    // becomes 5. Setting the text fires this handler once more, but then the number fits and it
    // stops. 0 and an empty box are left for confirmGoTo.
    connect(m_goToBox, &QLineEdit::textChanged, this, [this] {
        if (numberIn(m_goToBox) > m_pageNumber + 1) {
            m_goToBox->setText(QString::number(m_pageNumber + 1));
        }
    });
    auto* ok =
        named(new QPushButton(Text::tr("Ok"), m_goToPanel), "goToOkButton", {2430, 200, 600, 400});
    connect(ok, &QPushButton::clicked, this, &PreviewWindow::confirmGoTo);
    // The window's buttons are never default buttons, so Enter in the box has to be passed on to
    // Ok by hand.
    connect(m_goToBox, &QLineEdit::returnPressed, ok, &QPushButton::click);
}

void PreviewWindow::buildPrintOptions() {
    m_options = panel(this, "printOptions", 3180, 2640);
    auto* title = new QLabel(Text::tr("Print Options"), m_options);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(pixelsFromTwips(120), pixelsFromTwips(60), pixelsFromTwips(2900),
                       pixelsFromTwips(300));
    // The order is the order on the panel. The option numbers are the cases of runPrintOption and
    // the places in m_optionButtons, so rows can be moved but not renumbered here alone.
    const struct {
        int option;
        const char* caption;
    } rows[] = {{4, QT_TRANSLATE_NOOP("PreviewWindow", "Copy all pages to a Folder")},
                {0, QT_TRANSLATE_NOOP("PreviewWindow", "Copy page to clipboard")},
                {1, QT_TRANSLATE_NOOP("PreviewWindow", "Print Current Page")},
                {2, QT_TRANSLATE_NOOP("PreviewWindow", "Print Pages")},
                {3, QT_TRANSLATE_NOOP("PreviewWindow", "Print All")}};
    int top = 420;
    for (const auto& row : rows) {
        auto* button = new QRadioButton(Text::tr(row.caption), m_options);
        button->setObjectName(QStringLiteral("printOption_%1").arg(row.option));
        // Rows are 360 apart from 420 on, so Print Pages, the fourth, lies at 1500. The page boxes
        // are placed at that same height, and its button is kept narrow to leave them room from
        // 1560 on. Adding or moving a row means moving the boxes too.
        button->setGeometry(pixelsFromTwips(120), pixelsFromTwips(top),
                            pixelsFromTwips(row.option == 2 ? 1400 : 2900), pixelsFromTwips(330));
        // clicked comes from the clerk alone, so the setChecked in selectOption does not lead back
        // here.
        connect(button, &QRadioButton::clicked, this, [this, row] { selectOption(row.option); });
        m_optionButtons[static_cast<size_t>(row.option)] = button;
        top += 360;
    }
    const auto pageBox = [this](const char* name, int left, const QString& spoken) {
        auto* box =
            named(new QLineEdit(QStringLiteral("1"), m_options), name, {left, 1500, 540, 330});
        box->setAccessibleName(spoken);
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), box));
        return box;
    };
    m_from = pageBox("fromPageBox", 1560, Text::tr("First page"));
    auto* to = new QLabel(Text::tr("To"), m_options);
    to->setGeometry(pixelsFromTwips(2150), pixelsFromTwips(1500), pixelsFromTwips(300),
                    pixelsFromTwips(330));
    m_to = pageBox("toPageBox", 2460, Text::tr("Last page"));
    // textEdited is not sent by setText, so the corrections do not call each other. An empty box
    // or 0 becomes 1, and a first page beyond the last one is brought down to it: 7 with a last
    // page of 4 becomes 4.
    connect(m_from, &QLineEdit::textEdited, this, [this] {
        if (numberIn(m_from) < 1) {
            m_from->setText(QStringLiteral("1"));
        }
        if (numberIn(m_to) < numberIn(m_from)) {
            m_from->setText(m_to->text());
        }
    });
    // The mirror of the check above: the last page is held at the number of pages and is not
    // allowed to fall below the first.
    connect(m_to, &QLineEdit::textEdited, this, [this] {
        if (numberIn(m_to) > m_pageNumber + 1) {
            m_to->setText(QString::number(m_pageNumber + 1));
        }
        if (numberIn(m_from) > numberIn(m_to)) {
            m_to->setText(m_from->text());
        }
    });
    m_progress = named(new QLabel(m_options), "printProgress", {120, 2250, 1900, 300});
    m_progress->hide();
    m_optionsOk =
        named(new QPushButton(Text::tr("Ok"), m_options), "printButton", {2100, 2160, 960, 400});
    connect(m_optionsOk, &QPushButton::clicked, this, &PreviewWindow::runPrintOption);
}

void PreviewWindow::buildFolderPanel() {
    m_folderPanel = panel(this, "folderPanel", 6405, 4440);
    auto* caption = new QLabel(Text::tr(" Select a Directory: "), m_folderPanel);
    caption->setGeometry(pixelsFromTwips(90), pixelsFromTwips(60), pixelsFromTwips(3000),
                         pixelsFromTwips(300));
    m_drives = named(new QComboBox(m_folderPanel), "driveList", {90, 420, 4500, 360});
    m_drives->setAccessibleName(Text::tr("Volume"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A volume that is not ready, such as a drive without a medium, is left out because its
        // folders could not be listed.
        if (volume.isValid() && volume.isReady()) {
            m_drives->addItem(volume.rootPath());
        }
    }
    connect(m_drives, &QComboBox::textActivated, this, &PreviewWindow::openFolder);
    auto* up = named(new QPushButton(QStringLiteral(".."), m_folderPanel), "folderUpButton",
                     {4700, 420, 700, 360});
    up->setToolTip(Text::tr("Back Up"));
    up->setAccessibleName(Text::tr("Back Up"));
    connect(up, &QPushButton::clicked, this, [this] {
        QDir folder(m_folderPath);
        // At the root there is no folder above; cdUp then fails and the list stays as it is.
        if (folder.cdUp()) {
            openFolder(folder.absolutePath());
        }
    });
    auto* create = named(new QPushButton(QStringLiteral("+"), m_folderPanel), "newFolderButton",
                         {5500, 420, 800, 360});
    create->setToolTip(Text::tr("New Folder"));
    create->setAccessibleName(Text::tr("New Folder"));
    connect(create, &QPushButton::clicked, this, &PreviewWindow::newFolder);
    m_folders = named(new QListWidget(m_folderPanel), "folderList", {90, 870, 6210, 2850});
    m_folders->setAccessibleName(Text::tr("Folders"));
    connect(m_folders, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The path is put together before openFolder clears the list, because clearing deletes the
        // item that was clicked.
        openFolder(QDir(m_folderPath).filePath(item->text()));
    });
    auto* cancel = named(new QPushButton(Text::tr("Cancel"), m_folderPanel), "cancelButton",
                         {3600, 3870, 1300, 420});
    connect(cancel, &QPushButton::clicked, this, [this] {
        // The folder panel must be hidden first: finishPrintOptions leaves the options open for as
        // long as it is visible.
        m_folderPanel->hide();
        finishPrintOptions();
    });
    auto* ok = named(new QPushButton(Text::tr("Ok"), m_folderPanel), "folderOkButton",
                     {5000, 3870, 1300, 420});
    connect(ok, &QPushButton::clicked, this, &PreviewWindow::copyAllPages);
    // Fills the list for the starting folder, the clerk's home folder.
    openFolder(m_folderPath);
}

// Makes a folder the current one, which is where copies and new folders go. A path that does not
// exist changes nothing, so m_folderPath keeps naming the last folder that was found. Hidden
// folders are not listed.
void PreviewWindow::openFolder(const QString& path) {
    const QDir folder(path);
    if (!folder.exists()) {
        return;
    }
    m_folderPath = folder.absolutePath();
    m_folders->clear();
    m_folders->addItems(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
}

void PreviewWindow::resizeEvent(QResizeEvent*) {
    layOut();
}

// The toolbar along the top; below it the page area, its scroll bars on its right and foot.
void PreviewWindow::layOut() {
    const int top = m_strip->sizeHint().height();
    m_strip->setGeometry(0, 0, width(), top);
    m_area->setGeometry(0, top, width(), std::max(height() - top, 0));
    const int bar = pixelsFromTwips(barTwips);
    // The vertical bar ends one bar's thickness above the foot, so the two bars do not overlap in
    // the corner. Negative sizes in a tiny window are held at 0.
    m_vertical->setGeometry(m_area->width() - bar, 0, bar, std::max(m_area->height() - bar, 0));
    m_bottomStrip->setGeometry(0, m_area->height() - bar, m_area->width() - bar, bar);
    m_horizontal->setGeometry(0, 0, std::max(m_area->width() - bar, 0), bar);
    // The bars share their parent with the page label, which may be larger than the area and would
    // otherwise be painted over them.
    m_vertical->raise();
    m_bottomStrip->raise();
}

// Loads a page without recording it as the current one; m_shownPage is the caller's business.
// printPages relies on this to load other pages and then return to the one being viewed.
void PreviewWindow::showPage(int index) {
    const QImage page(m_pages.pageFile(index));
    if (page.isNull()) {
        return; // a missing page file leaves the previous picture
    }
    // The picture is kept at full size and just the label gets the zoomed copy, so printing and
    // copying do not depend on the zoom.
    m_pageImage = page;
    const QImage shown = m_zoom == 1.0 ? page
                                       : page.scaledToWidth(std::max(1, int(page.width() * m_zoom)),
                                                            Qt::SmoothTransformation);
    m_page->setPixmap(QPixmap::fromImage(shown));
    m_page->resize(shown.size());
}

void PreviewWindow::updatePageIndicator() {
    m_indicator->setText(Text::tr("Page %1 of %2").arg(m_shownPage + 1).arg(m_pageNumber + 1));
    // The bars follow the size of the page as shown, so this has to run after each change of page,
    // zoom or window size.
    m_bottomStrip->setVisible(pageRoom() < m_page->width());
    m_vertical->setVisible(m_page->height() >= m_area->height());
    // Turning pages while the whole-page view is open has to redraw it, because showPage touches
    // the other label alone.
    if (m_fit->isVisible()) {
        drawFitView();
    }
}

void PreviewWindow::activate() {
    // Takes off one override cursor, such as a wait cursor still set when the window appears. With
    // none set the call does nothing.
    QApplication::restoreOverrideCursor();
    updatePageIndicator();
    const int room = pageRoom();
    // A page narrower than the room is centred: 816 in 1200 is placed at 192. A wider one keeps
    // its place, which its scroll bar governs.
    if (room > m_page->width()) {
        m_page->move((room - m_page->width()) / 2, m_page->y());
    }
    m_goToCaption->setText(Text::tr("Goto Page#\n(1 to %1)").arg(m_pageNumber + 1));
    if (!m_fit->isVisible()) {
        m_page->setFocus();
    }
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The page area must have its real size before activate() measures the room in it.
    layOut();
    activate();
}

void PreviewWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The event comes both on gaining and on losing activation; the second test lets through the
    // gain alone.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        activate();
    }
}

void PreviewWindow::resetScrollBars() {
    m_vertical->setValue(0);
    m_horizontal->setValue(0);
}

void PreviewWindow::goToPage(int index) {
    // The clamp lets callers step without checking: previousPage on the first page asks for -1 and
    // gets 0, and nextPage on the last page stays there.
    m_shownPage = std::clamp(index, 0, m_pageNumber);
    showPage(m_shownPage);
    hidePanels();
    resetScrollBars();
    // A bar that already stands at 0 sends no valueChanged, so resetting the bars may not move the
    // page. The label is therefore put at the top directly.
    m_page->move(m_page->x(), 0);
    updatePageIndicator();
}

void PreviewWindow::previousPage() {
    goToPage(m_shownPage - 1);
}

void PreviewWindow::nextPage() {
    goToPage(m_shownPage + 1);
}

void PreviewWindow::hidePanels() {
    m_options->hide();
    m_folderPanel->hide();
    m_goToPanel->hide();
}

void PreviewWindow::showFitView(bool on) {
    if (!on) {
        m_fit->hide();
        m_page->show();
        m_page->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the wait cursor and pending repaints appear before the picture is scaled.
    QApplication::processEvents();
    const int room = pageRoom();
    // With no horizontal bar the view is fitted by height: 900 pixels high gives 695 wide.
    // Otherwise the width leads, and 1000 wide gives 773 high.
    if (m_bottomStrip->isHidden()) {
        const int fitHeight = m_area->height() - pixelsFromTwips(300);
        const int fitWidth = static_cast<int>(fitHeight * fitRatio);
        m_fit->setGeometry((room - fitWidth) / 2, pixelsFromTwips(150), fitWidth, fitHeight);
    } else {
        const int fitWidth = room - pixelsFromTwips(300);
        m_fit->setGeometry(pixelsFromTwips(150), pixelsFromTwips(150), fitWidth,
                           static_cast<int>(fitWidth * fitRatio));
    }
    m_page->hide();
    m_fit->show();
    m_fit->raise();
    drawFitView();
    // Page keys are taken from the label that has the focus, so it has to move along with the
    // view.
    m_fit->setFocus();
    m_goToPanel->hide();
    QApplication::restoreOverrideCursor();
}

void PreviewWindow::drawFitView() {
    QPixmap canvas(m_fit->size());
    canvas.fill(Qt::white);
    if (!m_pageImage.isNull() && m_fit->width() > 0) {
        const double panelRatio = static_cast<double>(m_fit->height()) / m_fit->width();
        const double pageRatio = static_cast<double>(m_pageImage.height()) / m_pageImage.width();
        QRectF area;
        // The picture keeps its own proportions and is centred on white. In a view of 695 by 900,
        // a page of 800 by 1000 has ratio 1.25 against 1.295, so it takes the full width, a height
        // of 868.75 and about 15.6 free above and below.
        if (panelRatio > pageRatio) {
            const double h = m_fit->width() * pageRatio;
            area = QRectF(0, (m_fit->height() - h) / 2, m_fit->width(), h);
        } else {
            const double w = m_fit->height() / pageRatio;
            area = QRectF((m_fit->width() - w) / 2, 0, w, m_fit->height());
        }
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, m_pageImage);
    }
    m_fit->setPixmap(canvas);
}

// A panel opens under the toolbar's button that opened it, inside the window.
void PreviewWindow::placeUnder(QWidget* panel, const QWidget* button) {
    // The button lies inside the toolbar, so its corner has to be turned into the window's
    // coordinates, in which the panel is placed.
    const QPoint below = button->mapTo(this, QPoint(0, button->height()));
    // A panel that would pass the right edge is moved left: 200 wide under a button at 900 in a
    // window of 1000 goes to 800. The inner max keeps the upper limit from falling below 0, which
    // std::clamp does not allow.
    panel->move(std::clamp(below.x(), 0, std::max(width() - panel->width(), 0)), m_strip->height());
}

void PreviewWindow::openGoTo() {
    placeUnder(m_goToPanel, m_goTo);
    m_goToPanel->show();
    m_goToPanel->raise();
    m_goToBox->setText(QString::number(m_shownPage + 1));
    // With the number selected, typing replaces it at once.
    m_goToBox->selectAll();
    m_goToBox->setFocus();
}

void PreviewWindow::confirmGoTo() {
    const int wanted = numberIn(m_goToBox);
    // An empty box or 0 leaves the panel open for another try.
    if (wanted == 0) {
        return;
    }
    // The focus leaves the box before goToPage hides the panel around it, so the page keys work at
    // once.
    m_page->setFocus();
    goToPage(wanted - 1);
}

void PreviewWindow::openPrintOptions() {
    // Each opening offers the whole document again: the last page in the To box and Print All
    // selected. setText does not send textEdited, so the checks on the boxes do not run here.
    m_to->setText(QString::number(m_pageNumber + 1));
    selectOption(3);
    placeUnder(m_options, m_print);
    // The folder panel is placed now although it opens later, when option 4 is confirmed.
    placeUnder(m_folderPanel, m_print);
    m_options->show();
    m_options->raise();
    m_goToPanel->hide();
}

void PreviewWindow::stepPageBox(QLineEdit* box, int step) {
    box->setText(QString::number(numberIn(box) + step));
    // setText does not send textEdited, on which the range checks hang, so the signal is sent by
    // hand. Stepping up from 5 in a document of 5 pages writes 6, and the check turns it back into
    // 5.
    Q_EMIT box->textEdited(box->text());
    box->selectAll();
}

// The option is also the place in m_optionButtons, so it must be one of the numbers 0 to 4 that
// buildPrintOptions fills in.
void PreviewWindow::selectOption(int option) {
    m_printOption = option;
    m_optionButtons[static_cast<size_t>(option)]->setChecked(true);
}

void PreviewWindow::runPrintOption() {
    // The panel is locked while the work runs, and the progress text takes the place of Ok.
    // finishPrintOptions undoes this on the paths that keep the window open.
    m_options->setEnabled(false);
    m_progress->show();
    m_optionsOk->hide();
    switch (m_printOption) {
    case 0:
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setImage(m_pageImage);
        break;
    case 1:
        m_progress->setText(Text::tr("Printing page %1").arg(m_shownPage + 1));
        printPageImage();
        break;
    case 2:
        printPages();
        break;
    // Opens the folder panel alone; the copying starts from its Ok button. The options panel stays
    // open behind it.
    case 4:
        m_folderPanel->show();
        m_folderPanel->raise();
        break;
    default:
        // Nothing is printed here. The choice is set before done() ends exec(), because choose()
        // hands it back right after, and the caller acts on it.
        m_choice = PreviewChoice::PrintAll;
        done(QDialog::Accepted);
        return;
    }
    finishPrintOptions();
}

void PreviewWindow::printPages() {
    // The boxes count from 1: pages 2 to 4 become indexes 1 to 3. An empty To box gives -1, so the
    // loop does not run.
    const int first = numberIn(m_from) - 1;
    const int last = numberIn(m_to) - 1;
    for (int page = std::max(first, 0); page <= std::min(last, m_pageNumber); ++page) {
        m_progress->setText(Text::tr("Printing page %1 of %2").arg(page + 1).arg(m_to->text()));
        // printPageImage prints whatever m_pageImage holds, so each page is loaded first. Every
        // page becomes a print job of its own.
        showPage(page);
        printPageImage();
    }
    // Brings back the page the clerk was viewing, since the loop has replaced the picture.
    showPage(m_shownPage);
}

void PreviewWindow::printPageImage() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPrinter& printer = m_source.printer;
    QPainter painter;
    if (!painter.begin(&printer)) {
        // The wait cursor is taken off before the message, which the clerk has to answer.
        QApplication::restoreOverrideCursor();
        m_messages.inform(Text::tr("The printer could not start a print job."));
        return;
    }
    // The picture is stretched over the whole printable area in printer pixels. The origin is 0,0
    // because the painter's coordinates start at that area's corner, not at the paper's.
    const QRect area(QPoint(0, 0),
                     printer.pageLayout().paintRectPixels(printer.resolution()).size());
    painter.drawImage(area, m_pageImage);
    painter.end();
    // Done after end(), when no job is open, so the next job starts in the document's orientation.
    printer.setPageOrientation(pageOrientation(m_source.orientation));
    QApplication::restoreOverrideCursor();
    Q_EMIT pagePrinted(m_shownPage);
}

void PreviewWindow::finishPrintOptions() {
    m_options->setEnabled(true);
    m_optionsOk->show();
    // While the folder panel is open the options stay behind it, because the clerk may still
    // cancel or confirm there.
    if (!m_folderPanel->isVisible()) {
        m_options->hide();
    }
    m_progress->hide();
}

void PreviewWindow::copyAllPages() {
    const QDir target(m_folderPath);
    m_folderPanel->hide();
    m_options->show();
    m_options->setEnabled(false);
    m_progress->show();
    m_optionsOk->hide();
    // Lets the changed panels be painted before the copying loop keeps the window busy.
    QApplication::processEvents();
    // The title names the copies ("Invoice 12 page 1.bmp"), unless it would lead out of the
    // chosen folder.
    QString base = m_source.title.trimmed();
    const auto unsafe = [](const QString& name) {
        return name.isEmpty() || name.contains(u'\\') || name.contains(u'/') || name == u"." ||
               name == u"..";
    };
    // With the fallback name, copies are numbered from 1 while the page files count from 0, so
    // "PPview0.bmp" is copied as "PPview1.bmp".
    base = unsafe(base) ? QStringLiteral("PPview") : base + QStringLiteral(" page ");
    for (int page = 0; page <= m_pageNumber; ++page) {
        const QString source = m_pages.pageFile(page);
        QString copy = target.filePath(QStringLiteral("%1%2.bmp").arg(base).arg(page + 1));
        // QFile::copy does not overwrite, so a file of the same name is removed first. Copying
        // into the same folder twice replaces the earlier copies.
        QFile::remove(copy);
        // A title can still hold characters the file system refuses. After a failed copy the plain
        // name is tried, and it stays in use for the pages that follow. If that fails too, copying
        // stops and the pages already copied remain.
        if (!QFile::copy(source, copy) && base != u"PPview") {
            base = QStringLiteral("PPview");
            copy = target.filePath(QStringLiteral("%1%2.bmp").arg(base).arg(page + 1));
            QFile::remove(copy);
            if (!QFile::copy(source, copy)) {
                break;
            }
        }
        m_progress->setText(Text::tr("Copying page %1").arg(page + 1));
        // The loop does not return to the event loop, so the progress text has to be painted at
        // once.
        m_progress->repaint();
    }
    finishPrintOptions();
    m_options->hide();
}

void PreviewWindow::newFolder() {
    const auto answer = m_messages.askText(Text::tr("Enter Folder Name"),
                                           controls::applicationTitle(), Text::tr("New Folder"));
    // A cancelled question and a blank answer are treated alike. Names with a slash and the two
    // dot names are refused, so the new folder lies directly inside the current one.
    const QString name = answer ? answer->trimmed() : QString();
    if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..") {
        return;
    }
    QDir(m_folderPath).mkdir(name);
    // If the folder was already there, mkdir fails but it is opened all the same. If it could not
    // be made, openFolder finds nothing and stays where it was.
    openFolder(QDir(m_folderPath).filePath(name));
}

PreviewChoice PreviewWindow::choose() {
    // Set before the dialog runs, so that a run which ends in any way but Print All reports
    // Closed, even if an earlier one did not.
    m_choice = PreviewChoice::Closed;
    exec();
    return m_choice;
}

void PreviewWindow::reject() {
    // Esc and the Close button both come here.
    m_choice = PreviewChoice::Closed;
    QDialog::reject();
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    m_choice = PreviewChoice::Closed;
    QDialog::closeEvent(event);
}

void PreviewWindow::mousePressEvent(QMouseEvent* event) {
    // A press that no child widget has taken reaches the window and closes an open panel.
    hidePanels();
    QDialog::mousePressEvent(event);
}

void PreviewWindow::scrollStep(QScrollBar* bar, int direction) {
    // setValue holds the result within the bar's range, and its valueChanged handler moves the
    // page.
    bar->setValue(bar->value() + direction * bar->singleStep());
}

// Acts on a page key and tells whether it was one; true keeps the key from the widget it was meant
// for. On a page too wide for its room, Page Up and Page Down scroll sideways when they come from
// the vertical bar, and otherwise turn pages.
bool PreviewWindow::handlePageKey(int key, QObject* from) {
    const bool fromVertical = from == m_vertical;
    const bool wide = m_bottomStrip->isVisible();
    switch (key) {
    case Qt::Key_PageUp:
        fromVertical&& wide ? scrollStep(m_horizontal, -1) : previousPage();
        return true;
    case Qt::Key_PageDown:
        fromVertical&& wide ? scrollStep(m_horizontal, 1) : nextPage();
        return true;
    case Qt::Key_Home:
        goToPage(0);
        return true;
    case Qt::Key_End:
        goToPage(m_pageNumber);
        return true;
    case Qt::Key_Left:
        // The horizontal bar has already moved itself on the key press, so a step here would be a
        // second one. From elsewhere the arrows scroll a wide page and turn the pages of a narrow
        // one.
        if (from != m_horizontal) {
            wide ? scrollStep(m_horizontal, -1) : previousPage();
        }
        return true;
    case Qt::Key_Right:
        if (from != m_horizontal) {
            wide ? scrollStep(m_horizontal, 1) : nextPage();
        }
        return true;
    case Qt::Key_Up:
        if (!fromVertical) {
            scrollStep(m_vertical, -1);
        }
        return true;
    case Qt::Key_Down:
        if (!fromVertical) {
            scrollStep(m_vertical, 1);
        }
        return true;
    default:
        return false;
    }
}

void PreviewWindow::dragPage(QMouseEvent* event) {
    const QPoint pointer = event->position().toPoint();
    // The pointer is given relative to the page, which moves along with it, so the distance from
    // the grabbed point is added to the page's present place. With the page at -50, grabbed at 100
    // and the pointer now at 130, the top goes to -20.
    int top = m_page->y() + (pointer.y() - m_dragStart.y());
    int left = m_page->x() + (pointer.x() - m_dragStart.x());
    if (m_vertical->isVisible()) {
        // The page's place is the bar's value with the sign turned, so it is turned for the clamp
        // and back again. Dragging thus reaches just as far as the bar does; a direction without a
        // bar does not move.
        top = -std::clamp(-top, pixelsFromTwips(m_vertical->minimum()),
                          pixelsFromTwips(m_vertical->maximum()));
    } else {
        top = m_page->y();
    }
    if (m_bottomStrip->isVisible()) {
        left = -std::clamp(-left, pixelsFromTwips(m_horizontal->minimum()),
                           pixelsFromTwips(m_horizontal->maximum()));
    } else {
        left = m_page->x();
    }
    m_page->move(left, top);
}

// Sees the events of the window's child widgets before they do, so keys work wherever the focus
// is. Returning true ends the event there.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool pagePanel = watched == m_page || watched == m_fit;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Up and Down in the page boxes count the number, and are taken before the checks for the
        // page itself.
        if ((watched == m_from || watched == m_to) &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            stepPageBox(static_cast<QLineEdit*>(watched), key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        // G opens Go To even from a number box, which accepts digits alone. With Ctrl or Alt it is
        // left alone, so that Alt+G still reaches the button's own access key.
        if (key->key() == Qt::Key_G &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            openGoTo();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if ((pagePanel || watched == m_vertical || watched == m_horizontal) &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            return true; // handled on release
        }
        break;
    }
    case QEvent::KeyRelease:
        // The page keys count just on the page views and the scroll bars, so Home, End and the
        // arrows keep their usual meaning in a text box.
        if (pagePanel || watched == m_vertical || watched == m_horizontal) {
            return handlePageKey(static_cast<QKeyEvent*>(event)->key(), watched);
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_page && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The grabbed point is kept in the page's own coordinates, as dragPage expects.
            m_dragStart = static_cast<QMouseEvent*>(event)->position().toPoint();
            m_page->setCursor(Qt::SizeAllCursor);
            hidePanels();
        }
        break;
    case QEvent::MouseMove:
        // The left button must be the only one held; pressing another one pauses the drag.
        if (watched == m_page && static_cast<QMouseEvent*>(event)->buttons() == Qt::LeftButton) {
            dragPage(static_cast<QMouseEvent*>(event));
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_page) {
            // During a drag the page moves without its bars. On release they are set from its
            // place, so that the next scroll step starts from where the page was left.
            if (m_vertical->isVisible()) {
                m_vertical->setValue(-m_page->y() * controls::twipsPerPixel);
            }
            if (m_bottomStrip->isVisible()) {
                m_horizontal->setValue(-m_page->x() * controls::twipsPerPixel);
            }
            m_page->unsetCursor();
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace printing
