// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/FormEditorWindow.h"

#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "document/Anchors.h"
#include "document/Format.h"
#include "document/History.h"
#include "editor/ArrangeCommands.h"
#include "editor/CanvasCommands.h"
#include "editor/ContextMenu.h"
#include "editor/EditorMenus.h"
#include "editor/EditorStatus.h"
#include "editor/FileDrops.h"
#include "editor/Handles.h"
#include "editor/ObjectsInstall.h"
#include "editor/PrintTrueView.h"
#include "editor/QtDialogs.h"
#include "editor/Selection.h"
#include "editor/WindowHost.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/CanvasMouse.h"
#include "editor/canvas/EditCommands.h"
#include "editor/canvas/GridMenu.h"
#include "editor/canvas/ScrollBars.h"
#include "editor/canvas/ViewTransform.h"
#include "editor/objects/ObjectCommands.h"
#include "files/FileCommands.h"
#include "formats/FormatCommands.h"
#include "formats/LabelStockWindow.h"
#include "help/Support.h"
#include "print/ImportSource.h"
#include "print/PrintControlWindow.h"

#include "formats/FormatTemplate.h"
#include "formats/StandardFormats.h"
#include "widgets/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

namespace editor {

namespace {

int px(double twips) {
    return core::ScreenMetrics::instance().toPixelsX(twips);
}
int py(double twips) {
    return core::ScreenMetrics::instance().toPixelsY(twips);
}
QRect twipsRect(double l, double t, double w, double h) {
    return QRect(px(l), py(t), px(w), py(h));
}

const QColor kPanelGrey(192, 192, 192);

void paintGrey(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kPanelGrey);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

struct PanelInfo {
    PanelId id;
    const char* name;
    const char* caption;
};

const PanelInfo kPanels[5] = {
    {PanelId::Text, "Textpanel", QT_TRANSLATE_NOOP("Objects", "Text Panel")},
    {PanelId::RotatedText, "Rotatepanel", QT_TRANSLATE_NOOP("Objects", "Rotated Text Panel")},
    {PanelId::Graphics, "Graphicspanel", QT_TRANSLATE_NOOP("Objects", "Graphics Panel")},
    {PanelId::Line, "Linepanel", QT_TRANSLATE_NOOP("Objects", "Line Panel")},
    {PanelId::Shape, "Shapepanel", QT_TRANSLATE_NOOP("Objects", "Shape Panel")},
};

int panelSlot(PanelId id) {
    for (int i = 0; i < 5; ++i)
        if (kPanels[i].id == id)
            return i;
    return -1;
}

// The tool bar buttons from left to right.
const char* const kButtonNames[9] = {"Txt_button",     "Rotate_Button",  "Pict_button",
                                     "Line_button",    "Rect_button",    "Oval_Button",
                                     "Barcode_button", "Postnet_Button", "Symbol_button"};

} // namespace

QString FormEditorWindow::welcomeText() {
    return QCoreApplication::translate("Editor", "Welcome to Sorvane Lumetta.") + QStringLiteral("\r\n\r\n") +
           QCoreApplication::translate(
               "Editor",
               "To create a form, first select the format from the Formats menu, then simply pick the "
               "'objects' from the Objects menu or tool bar, one at the time.  Objects can be text "
               "boxes, images, frames, circles, lines, bar codes, etc.  When the object has been "
               "picked, you can drag it to its position, re-size it, and give it special effects, "
               "such as fonts, alignment, color, etc.  ");
}

FormEditorWindow::FormEditorWindow(Options options, QWidget* parent)
    : QMainWindow(parent), m_program(std::move(options.program)) {
    setObjectName(QStringLiteral("Bizcard"));
    if (options.dialogs) {
        m_dialogs = options.dialogs;
    } else {
        m_ownDialogs = std::make_unique<QtDialogs>(this, m_program.productTitle);
        m_dialogs = m_ownDialogs.get();
    }
    m_quit = [] { QCoreApplication::quit(); };
    // Every change of the form from here on is recorded; the history starts afresh below.
    m_history = new document::History(m_document, this);

    // Editor load: place and size everything, then the format and the grid.
    core::ScreenMetrics::instance().refresh();
    m_editorWidth = core::ScreenMetrics::instance().screenWidthTwips();
    m_editorHeight = core::ScreenMetrics::instance().screenHeightTwips() - 105;
    if (options.room && options.room->isValid())
        fitEditorInto(*options.room);

    buildLayout();
    {
        const EditorMenus::Built menus = EditorMenus::build(*this);
        m_gridMenu = menus.gridMenu;
        m_mouse = menus.mouse;
        m_frontItem = menus.frontItem;
        m_backItem = menus.backItem;
    }
    buildStatusBar();
    // Ctrl+A and the other menu keys run their items even from Utility or a panel's text field.
    widgets::MenuKeys::install(this, menuBar());
    installObjects(*this);
    // Snap buttons, keys, Locked, the edit commands and Remove Object.
    CanvasCommands::install(*this);
    // Align, Order and Position and Size on the selection.
    ArrangeCommands::install(*this);
    // The canvas's context menu.
    ContextMenu::install(*this);
    print::PrintControlWindow::install(
        action(QStringLiteral("mnuPrint")), m_document, *m_dialogs, m_program,
        [this](QWidget* w, QPoint at) { showChildWindow(w, at); },
        [this](QWidget* w) { raiseChildWindow(w); });

    const QLocale::MeasurementSystem ms = options.measurement.value_or(QLocale::system().measurementSystem());
    const bool metric = ms == QLocale::MetricSystem;
    m_state.gridSize = metric ? 288 : 360;

    loadDefaultFormat(metric);
    m_gridMenu->checkCurrentSize();

    // Handles and line-end markers: 96 x 96 twips, hidden until an object is selected.
    for (auto& h : m_decorations.handles)
        h.rect = QRectF(0, 0, 96, 96);
    for (auto& m : m_decorations.markers)
        m.rect = QRectF(0, 0, 96, 96);

    // The scroll bars follow the loaded format at once, so a large default label can be
    // scrolled without a Refresh first.
    m_scroll->setupScrollBars();
    redrawCanvas();
    setCaption(QCoreApplication::translate("Editor", "Form Editor"));
    m_state.setChanged(false);
    m_utility->setFocus();

    // The form as it was last saved or opened is the history's clean state: whenever the form
    // counts as unchanged again, that is where the clean state is; undo and redo then say
    // whether the form differs from it.
    m_history->clear();
    connect(&m_state, &core::EditorState::changedChanged, this, [this](bool changed) {
        if (!changed && !m_history->isApplying())
            m_history->setClean();
    });
    connect(m_history, &document::History::applied, this, &FormEditorWindow::historyApplied);
    connect(&m_document, &document::FormDocument::sideChanged, this, &FormEditorWindow::sideShown);
    // The grid speaks the format's unit, as the status bar does: a format in the other unit
    // (a stock in millimetres, its undo) moves the grid to the matching step of that unit.
    m_metricFormat = m_document.format().mmUnits;
    connect(&m_document, &document::FormDocument::formatChanged, this, &FormEditorWindow::gridFollowsUnit);
    // A label centred by Fit Label stays centred, or gets the whole canvas, in another format.
    connect(&m_document, &document::FormDocument::formatChanged, m_scroll, &canvas::ScrollBars::followFormat);
    // A caption that names a format holds while the form has it (undo and redo included).
    connect(&m_document, &document::FormDocument::formatChanged, this,
            &FormEditorWindow::captionFollowsFormat);

    // New, Open, Save, Save As; Customize and Private Formats with the Format Control window.
    files::FileCommands::install(*this);
    // View > Preview Data: the canvas shows the label as it will print.
    PrintTrueView::install(*this, action(QStringLiteral("mnuPreviewData")));
    // Image files dropped on the canvas, form files dropped on the window.
    FileDrops::install(*this);
    // The import file last used with a form comes back with it.
    if (auto* fileCommands = files::FileCommands::of(*this))
        connect(fileCommands, &files::FileCommands::formFilePathChanged, &print::ImportSource::of(m_document),
                &print::ImportSource::setFormPath);
    // Label Stock: a vendor's stock from the catalogue, applied as a standard format is.
    formats::LabelStockWindow::install(
        action(QStringLiteral("mnuStock")), *this, *this,
        [this](QWidget* w, QPoint at) { showChildWindow(w, at); },
        [this](QWidget* w) { raiseChildWindow(w); },
        [this] {
            formats::FormatCommands::closeFormatControlOf(*this);
            emit formatControlCloseRequested();
        });
}

FormEditorWindow::~FormEditorWindow() {
    // Before the document it records goes.
    delete m_history;
    m_history = nullptr;
    if (m_support)
        delete m_support.data();
}

void FormEditorWindow::fitEditorInto(const QSize& room) {
    // The menu bar's height as it will be once the menus are in.
    QMenuBar probe;
    probe.addMenu(QCoreApplication::translate("Menus", "&File"));
    const int menuHeight = probe.sizeHint().height();
    const auto& m = core::ScreenMetrics::instance();
    // Never narrower than the panels' column and the tool bar with a strip of canvas beside them,
    // nor lower than the tool bar with an inch of panels and canvas below it: past that the frame
    // scrolls. Where the panels do not fit below the tool bar, their column scrolls.
    const double minWidth = kPanelWidth + 240 + 3600 + 1440;
    const double minHeight = kPanelTop + 1440 + 1440;
    const double width = m.pixelsToTwipsX(room.width());
    const double height = m.pixelsToTwipsY(room.height() - menuHeight);
    m_editorWidth = std::max(minWidth, std::min<double>(m_editorWidth, width));
    m_editorHeight = std::max(minHeight, std::min<double>(m_editorHeight, height));
}

void FormEditorWindow::buildLayout() {
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("BizcardClient"));
    m_client->setFixedSize(px(m_editorWidth), py(m_editorHeight));
    setCentralWidget(m_client);

    // The focus holder lies under the canvas: it takes the keyboard focus and keeps no text.
    m_utility = new QLineEdit(m_client);
    m_utility->setObjectName(QStringLiteral("Utility"));
    m_utility->setFrame(false);
    m_utility->setGeometry(0, 0, 1, 1);
    // Not a text field for the menu keys: Ctrl+A there is Save As.
    m_utility->setProperty(widgets::MenuKeys::kFocusHolder, true);
    connect(m_utility, &QLineEdit::textChanged, m_utility, [this](const QString& t) {
        if (!t.isEmpty())
            m_utility->clear();
    });

    // The strip of the two sides, above the canvas.
    m_sideTabs = new QTabBar(m_client);
    m_sideTabs->setObjectName(QStringLiteral("Sidetabs"));
    //: The side tabs above the canvas: the front and the back of a two-sided form
    m_sideTabs->addTab(QCoreApplication::translate("Editor", "Front"));
    m_sideTabs->addTab(QCoreApplication::translate("Editor", "Back"));
    m_sideTabs->setFocusPolicy(Qt::NoFocus);
    m_sideTabs->setExpanding(false);
    m_sideTabs->setDrawBase(false);
    m_sideTabs->move(0, 0);
    m_sideTabs->resize(m_sideTabs->sizeHint());
    // The canvas and its scroll bars lie in a frame of their own below the strip, laid out in it
    // as they would be in the window.
    const int stripHeight = m_sideTabs->sizeHint().height();
    const double stripTop = core::ScreenMetrics::instance().pixelsToTwipsY(stripHeight);
    auto* canvasFrame = new QWidget(m_client);
    canvasFrame->setObjectName(QStringLiteral("Canvasframe"));
    canvasFrame->setGeometry(0, stripHeight, px(m_editorWidth),
                             std::max(1, py(m_editorHeight) - stripHeight));
    connect(m_sideTabs, &QTabBar::currentChanged, this, [this](int index) {
        m_document.showSide(index == 1 ? document::Side::Back : document::Side::Front);
    });

    m_canvas = new canvas::Canvas(*this, canvasFrame);
    m_scroll = new canvas::ScrollBars(*this, *m_canvas, canvasFrame);
    m_scroll->layout(m_editorWidth, m_editorHeight - stripTop);

    // The column of frames at the right edge of the screen. Where it does not fit below the tool
    // bar (a low screen), it scrolls.
    const double panelLeft = m_editorWidth - kPanelWidth - 240;
    QWidget* column = m_client;
    double columnLeft = panelLeft, columnTop = kPanelTop;
    const double columnHeight = kPanelHeight + 60 + 855;
    if (kPanelTop + columnHeight > m_editorHeight) {
        auto* scroller = new QScrollArea(m_client);
        scroller->setObjectName(QStringLiteral("Panelscroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroller->setFocusPolicy(Qt::NoFocus);
        const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
        scroller->setGeometry(px(panelLeft), py(kPanelTop), px(kPanelWidth) + bar,
                              std::max(1, py(m_editorHeight) - py(kPanelTop)));
        column = new QWidget;
        column->setObjectName(QStringLiteral("Panelcolumn"));
        column->setFixedSize(px(kPanelWidth), py(columnHeight));
        scroller->setWidget(column);
        columnLeft = 0;
        columnTop = 0;
    }
    for (int i = 0; i < 5; ++i) {
        auto* g = new QGroupBox(QCoreApplication::translate("Objects", kPanels[i].caption), column);
        g->setObjectName(QString::fromLatin1(kPanels[i].name));
        g->setGeometry(twipsRect(columnLeft, columnTop, kPanelWidth, kPanelHeight));
        paintGrey(g);
        g->hide();
        m_panels[std::size_t(i)] = g;
    }
    m_basepanel = new QGroupBox(column);
    m_basepanel->setObjectName(QStringLiteral("Basepanel"));
    m_basepanel->setGeometry(twipsRect(columnLeft, columnTop, kPanelWidth, kPanelHeight));
    paintGrey(m_basepanel);
    m_instructions = new QLabel(m_basepanel);
    m_instructions->setObjectName(QStringLiteral("Instructionslabel"));
    m_instructions->setGeometry(twipsRect(120, 240, kPanelWidth - 240, kPanelHeight - 360));
    m_instructions->setFont(core::elementFont(QStringLiteral("MS Sans Serif"), 9.75, false, false, false));
    m_instructions->setWordWrap(true);
    m_instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_instructions->setText(welcomeText());

    m_comment = new QLabel(column);
    m_comment->setObjectName(QStringLiteral("Commentbox"));
    m_comment->setGeometry(twipsRect(columnLeft, columnTop + kPanelHeight + 60, kPanelWidth, 855));
    m_comment->setFont(core::elementFont(QStringLiteral("MS Sans Serif"), 8.25, false, false, false));
    m_comment->setWordWrap(true);
    m_comment->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The tool bar: nine buttons side by side at top 60, ending at the panel column's right edge
    // (they are wider than the column).
    m_toolBar = new QWidget(m_client);
    m_toolBar->setObjectName(QStringLiteral("Toolbar"));
    m_toolBar->setGeometry(
        twipsRect(panelLeft + kPanelWidth - 9 * kButtonWidth, 60, 9 * kButtonWidth, kButtonHeight));
    for (int i = 0; i < 9; ++i) {
        auto* b = new QToolButton(m_toolBar);
        b->setObjectName(QString::fromLatin1(kButtonNames[i]));
        b->setGeometry(twipsRect(i * kButtonWidth, 0, kButtonWidth, kButtonHeight));
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::NoFocus);
        m_buttons[std::size_t(i)] = b;
    }
}

core::SheetFormat FormEditorWindow::fallbackFormat(bool metric) const {
    core::SheetFormat f;
    f.inchUnits = !metric;
    f.mmUnits = metric;
    f.leftMargin = 720;
    f.topMargin = 720;
    // The canvas at 100 %: the fallback label does not depend on the zoom.
    const canvas::ViewTransform actual = m_canvas->view().withZoom(1.0);
    f.labelWidth = float(actual.widthTwips(m_canvas->width()) - 120);
    f.labelHeight = float(actual.heightTwips(m_canvas->height()) - 120);
    f.rowCount = 1;
    f.columnCount = 1;
    f.columnGap = 0;
    f.rowGap = 0;
    f.cropMarks = 0;
    return f;
}

void FormEditorWindow::loadDefaultFormat(bool metric) {
    core::SheetFormat f = fallbackFormat(metric);
    core::SheetFormat read = f;
    read.columnGap = 0;
    read.rowGap = 0;
    read.cropMarks = 0;
    if (formats::readDefaultFormat(m_program.defaultFormatPath(), read))
        f = read;
    // The form's starting format: set before its history begins, so not a step.
    m_document.setFormat(f);
}

QAction* FormEditorWindow::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

QWidget* FormEditorWindow::panelFrame(PanelId panel) const {
    const int i = panelSlot(panel);
    return i < 0 ? nullptr : m_panels[std::size_t(i)];
}

QWidget* FormEditorWindow::basePanel() const {
    return m_basepanel;
}

void FormEditorWindow::showChildWindow(QWidget* window, const QPoint& topLeft) {
    if (m_host) {
        m_host->showChild(window, topLeft);
        return;
    }
    window->setParent(nullptr, Qt::Window);
    window->move(topLeft);
    window->show();
}

void FormEditorWindow::raiseChildWindow(QWidget* window) {
    if (m_host) {
        m_host->raiseChild(window);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

bool FormEditorWindow::confirmClose() {
    if (!m_state.changed())
        return true;
    return dialogs().message(
               QCoreApplication::translate("Editor", "The changes have not been saved.  OK to discard?"),
               //: Title of the question before the window closes with unsaved changes
               QCoreApplication::translate("Editor", "Exit"), core::MsgButtons::OkCancel,
               core::MsgIcon::Question) == core::MsgResult::Ok;
}

void FormEditorWindow::exitCommand() {
    if (!confirmClose())
        return;
    m_state.setChanged(false);
    if (m_quit)
        m_quit();
}

void FormEditorWindow::closeEvent(QCloseEvent* event) {
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    // The editor lives as long as the program: closing it ends the program.
    m_state.setChanged(false);
    event->accept();
    if (m_quit)
        m_quit();
}

bool FormEditorWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isWindow())
        activated();
    return QMainWindow::event(event);
}

void FormEditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        emit firstShown();
    }
}

double FormEditorWindow::zoom() const {
    return m_canvas->view().zoom();
}

void FormEditorWindow::setZoom(double zoom, std::optional<QPoint> anchor) {
    // The anchor is a canvas point; the scroll bars place the canvas in the client.
    std::optional<QPoint> at;
    if (anchor)
        at = m_canvas->mapToParent(*anchor);
    m_scroll->zoomTo(zoom, at);
    if (m_status)
        m_status->pointerViewChanged();
    updateStatus();
}

void FormEditorWindow::buildStatusBar() {
    m_status = new EditorStatus(*this);
}

QStatusBar* FormEditorWindow::editorStatus() const {
    return m_status ? m_status->bar() : nullptr;
}

QLabel* FormEditorWindow::statusPosition() const {
    return m_status ? m_status->position() : nullptr;
}

QLabel* FormEditorWindow::statusObject() const {
    return m_status ? m_status->object() : nullptr;
}

QLabel* FormEditorWindow::statusZoom() const {
    return m_status ? m_status->zoom() : nullptr;
}

void FormEditorWindow::updateStatus() {
    if (m_status)
        m_status->update();
}

void FormEditorWindow::activated() {
    core::ScreenMetrics::instance().refresh();
    m_canvas->setScreenMetrics(core::ScreenMetrics::instance().twipsPerPixelX(),
                               core::ScreenMetrics::instance().twipsPerPixelY());
    m_decorations.hideHandles();
    m_decorations.hideMarkers();
    m_decorations.bandVisible = false;
    decorationsChanged();
    m_state.clearSelection();
    showPanel(PanelId::None);
    updateStatus();
}

void FormEditorWindow::applyStandardFormat(int index) {
    const auto& table = formats::standardFormats();
    if (index < 0 || index >= int(table.size()))
        return;
    core::SheetFormat f = m_document.format();
    formats::applyStandardFormat(index, f);
    document::changeFormat(m_document, f, QCoreApplication::translate("Edit", "Standard Format"));
    // A standard format starts a fresh history.
    m_history->clear();
    formatApplied();
    setFormatCaption(table[std::size_t(index)].editorCaption);
    // An open Format Control window closes without applying its fields.
    formats::FormatCommands::closeFormatControlOf(*this);
    emit formatControlCloseRequested();
}

help::Support* FormEditorWindow::supportWindow() const {
    return m_support;
}

void FormEditorWindow::showSupport() {
    if (m_support) {
        raiseChildWindow(m_support);
        return;
    }
    m_support = new help::Support(help::Support::readContact(m_program.settingsPath));
    m_support->setAttribute(Qt::WA_DeleteOnClose);
    // Centred on the screen when it opens.
    const auto& m = core::ScreenMetrics::instance();
    const double left = (m.screenWidthTwips() - help::Support::kWidth) / 2;
    const double top = (m.screenHeightTwips() - help::Support::kHeight) / 2;
    showChildWindow(m_support, QPoint(px(left), py(top)));
}

void FormEditorWindow::sideShown() {
    const bool back = m_document.side() == document::Side::Back;
    {
        const QSignalBlocker block(m_sideTabs);
        m_sideTabs->setCurrentIndex(back ? 1 : 0);
    }
    (back ? m_backItem : m_frontItem)->setChecked(true);
    // The selection was of the other side's design.
    dropSelectionMarks();
    m_state.clearSelection();
    m_utility->setFocus();
    redrawCanvas();
    updateStatus();
}

void FormEditorWindow::historyApplied() {
    // The form was put back as it was: the selection, its handles and its panel go (the object
    // may be gone, or elsewhere), the label may have another size.
    dropSelectionMarks();
    // A selection of several objects that holds every object the step changed stays as it is.
    document::Objects before = selectedObjects(*this);
    const std::optional<core::ElementRef> current = m_state.currentObject;
    m_state.clearSelection();
    // The object the step concerned is selected again where it now is, as a click would select
    // it, so that what changed is seen and can be worked on at once.
    const document::Objects touched = document::existingObjects(m_document, m_history->objects());
    QSet<quint64> was;
    for (const core::ElementRef& r : before)
        was.insert((quint64(int(r.family)) << 32) | quint32(r.index));
    const bool within = std::all_of(touched.begin(), touched.end(), [&was](const core::ElementRef& r) {
        return was.contains((quint64(int(r.family)) << 32) | quint32(r.index));
    });
    before = document::existingObjects(m_document, before);
    if (before.size() > 1 && !touched.empty() && within) {
        selectObjects(*this, before, current);
    } else if (touched.size() > 1) {
        // A step on several objects selects them all again.
        selectObjects(*this, touched, m_history->subject());
    } else if (const auto subject = m_history->subject(); subject && m_document.exists(*subject)) {
        selectObject(*subject);
        if (m_document.objectKind(*subject) == core::ObjectKind::Line)
            showLineMarkers(*this, subject->index);
        else
            editor::showHandles(*this, subject);
    }
    m_utility->setFocus();
    m_scroll->setupScrollBars();
    redrawCanvas();
    m_state.setChanged(!m_history->isClean());
    updateStatus();
}

// --- EditorContext ---

void FormEditorWindow::decorationsChanged() {
    // Whatever made one object the only one selected, the others' marks go with them.
    if (m_state.others.empty()) {
        m_decorations.marks.clear();
        m_decorations.endMarks.clear();
    }
    m_canvas->decorationsChanged();
}

void FormEditorWindow::dropSelectionMarks() {
    m_decorations.hideHandles();
    m_decorations.hideMarkers();
    m_decorations.bandVisible = false;
    decorationsChanged();
    showPanel(PanelId::None);
}

void FormEditorWindow::hideDecorations() {
    m_decorations.hideHandles();
    m_decorations.hideMarkers();
    decorationsChanged();
}

void FormEditorWindow::showPanel(PanelId panel) {
    const int shown = panelSlot(panel);
    // A hint explains a control of the panel that showed: with another panel it goes.
    if (shown < 0 || m_panels[std::size_t(shown)]->isHidden())
        m_comment->clear();
    for (int i = 0; i < 5; ++i)
        m_panels[std::size_t(i)]->setVisible(i == shown);
    if (shown >= 0)
        m_basepanel->hide();
}

void FormEditorWindow::focusUtility() {
    m_utility->setFocus();
}

void FormEditorWindow::setComment(const QString& text) {
    m_comment->setText(text);
}

void FormEditorWindow::setInstructionsVisible(bool visible) {
    m_basepanel->setVisible(visible);
}

void FormEditorWindow::setCaption(const QString& caption) {
    m_plainCaption = caption;
    m_formatCaptions.clear();
    showCaption(caption);
}

void FormEditorWindow::setFormatCaption(const QString& caption) {
    // A few formats back are enough for the undo a user makes; the oldest go.
    if (m_formatCaptions.size() >= 32)
        m_formatCaptions.erase(m_formatCaptions.begin());
    m_formatCaptions.push_back({m_document.format(), caption});
    showCaption(caption);
}

void FormEditorWindow::gridFollowsUnit() {
    const bool metric = m_document.format().mmUnits;
    if (metric == m_metricFormat)
        return;
    m_metricFormat = metric;
    // The steps of the Grid menu, inches and centimetres side by side.
    static constexpr std::array<std::pair<int, int>, 4> kSteps{
        {{720, 576}, {360, 288}, {180, 144}, {90, 72}}};
    for (const auto& [inch, cm] : kSteps) {
        const int from = metric ? inch : cm;
        if (m_state.gridSize == from) {
            m_state.gridSize = std::int16_t(metric ? cm : inch);
            m_gridMenu->checkCurrentSize();
            redrawCanvas();
            return;
        }
    }
}

void FormEditorWindow::captionFollowsFormat() {
    if (m_formatCaptions.empty())
        return;
    const core::SheetFormat& now = m_document.format();
    for (auto it = m_formatCaptions.rbegin(); it != m_formatCaptions.rend(); ++it)
        if (it->format == now) {
            showCaption(it->caption);
            return;
        }
    showCaption(m_plainCaption);
}

void FormEditorWindow::showCaption(const QString& caption) {
    // A caption is shown as it is: Qt's "[*]" placeholder is escaped.
    QString t = caption;
    t.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(t);
}

void FormEditorWindow::showHandles() {
    editor::showHandles(*this, m_state.currentObject);
}

void FormEditorWindow::syncAnchor(const core::ElementRef& ref) {
    document::syncAnchor(document(), state(), ref);
}

void FormEditorWindow::selectObject(const core::ElementRef& ref) {
    const core::ElementBase* e = m_document.element(ref);
    if (!e) {
        m_state.clearSelection();
        return;
    }
    m_state.currentObject = ref;
    // Selecting one object this way makes it the only one (editor/Selection adds the others).
    m_state.others.clear();
    if (!m_decorations.marks.empty() || !m_decorations.endMarks.empty()) {
        m_decorations.marks.clear();
        m_decorations.endMarks.clear();
        decorationsChanged();
    }
    m_state.aspectRatio = e->aspectRatio();
    objects::loadPanelFor(*this, ref);
    updateStatus();
}

QString FormEditorWindow::panelText(PanelId panel) const {
    const objects::ObjectCommands* o = objects::ObjectCommands::of(*this);
    if (!o)
        return QString();
    switch (panel) {
    case PanelId::Text:
        return o->textPanelText();
    case PanelId::Graphics:
        return o->graphicsPanelFile();
    default:
        return QString();
    }
}

void FormEditorWindow::setEditMenuEnabled(bool enabled) {
    // The Edit menu stays available (Undo and Redo follow the history); what the object's kind
    // switches are the entries that work on a panel's text.
    if (auto* commands = findChild<CanvasCommands*>())
        if (canvas::EditCommands* edit = commands->editCommands())
            edit->setTextCommandsAllowed(enabled);
}

void FormEditorWindow::clearForm() {
    m_document.clearForm();
    if (objects::ObjectCommands* o = objects::ObjectCommands::of(*this))
        o->formCleared();
    dropSelectionMarks();
    m_state.clearSelection();
    m_canvas->update();
}

void FormEditorWindow::formatApplied() {
    m_scroll->resetToOrigin();
    m_scroll->setupScrollBars();
    redrawCanvas();
}

void FormEditorWindow::redrawCanvas() {
    m_canvas->redrawCanvas();
}

void FormEditorWindow::setCanvasVisible(bool visible) {
    m_canvas->setVisible(visible);
}

void FormEditorWindow::selectionChanged() {
    // Once the events of the moment are done, as for the changes of the form.
    if (m_status)
        m_status->updateLater();
}

void FormEditorWindow::refresh() {
    m_scroll->setupScrollBars();
    redrawCanvas();
}

} // namespace editor
