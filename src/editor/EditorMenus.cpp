// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorMenus.h"

#include "core/Symbology.h"
#include "editor/EditorStatus.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/CanvasMouse.h"
#include "editor/canvas/GridMenu.h"
#include "editor/canvas/ScrollBars.h"
#include "editor/canvas/ViewTransform.h"
#include "formats/StandardFormats.h"
#include "help/About.h"
#include "help/HelpViewer.h"
#include "help/TechInfo.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace editor {

namespace {

// Builds the whole menu bar and returns the few pieces the window keeps. Each plain item comes
// from addItem, which gives the action its menu as owner and an object name by which other code
// finds it. Items start disabled unless the caller passes true, so one whose command is connected
// elsewhere stays grey, and its shortcut dead, until it is enabled. Commands of the window itself
// are connected here with the window as receiver, and they fetch helpers such as the scroll bars
// and the status when they run, not while the menus are built.
QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& shortcut = QKeySequence(), bool enabled = false) {
    auto* a = new QAction(caption, menu);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    a->setEnabled(enabled);
    menu->addAction(a);
    return a;
}

} // namespace

// The canvas must exist before this call, because CanvasMouse receives a reference to it. Call it
// once per window: a second call would append another set of menus with the same object names, and
// lookups by name would become ambiguous.
EditorMenus::Built EditorMenus::build(FormEditorWindow& window) {
    QMenuBar* bar = window.menuBar();
    Built built;

    QMenu* file = bar->addMenu(QCoreApplication::translate("Menus", "&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // New, Open, Save and Print get their names and shortcuts here but no connection. The object
    // names are the contract with the code that enables them, so renaming one breaks that lookup.
    addItem(file, QStringLiteral("mnuNew"), QCoreApplication::translate("Menus", "&New/Clear"),
            QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(file, QStringLiteral("mnuOpen"), QCoreApplication::translate("Menus", "&Open"),
            QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(file, QStringLiteral("mnuSave"), QCoreApplication::translate("Menus", "&Save"),
            QKeySequence(Qt::CTRL | Qt::Key_S));
    // Ctrl+A outside a text field (where it selects all); Ctrl+Shift+S everywhere.
    QAction* saveAs =
        addItem(file, QStringLiteral("mnuSaveAs"), QCoreApplication::translate("Menus", "Save &As"));
    // The first sequence in the list is the primary one, which the menu displays: Ctrl+A.
    saveAs->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    file->addSeparator();
    addItem(file, QStringLiteral("mnuPrint"), QCoreApplication::translate("Menus", "&Print"),
            QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    // The empty key sequence is passed just to reach the last argument, which enables the item at
    // once.
    QAction* exit = addItem(file, QStringLiteral("mnuExit"), QCoreApplication::translate("Menus", "E&xit"),
                            QKeySequence(), true);
    QObject::connect(exit, &QAction::triggered, &window, &FormEditorWindow::exitCommand);

    QMenu* edit = bar->addMenu(QCoreApplication::translate("Menus", "&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    addItem(edit, QStringLiteral("mnuUndo"), QCoreApplication::translate("Menus", "&Undo"),
            QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = addItem(edit, QStringLiteral("mnuRedo"), QCoreApplication::translate("Menus", "&Redo"));
    // setShortcuts is needed because addItem takes a single sequence. The menu displays Ctrl+Y,
    // and Ctrl+Shift+Z works as well.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addItem(edit, QStringLiteral("mnuCut"), QCoreApplication::translate("Menus", "Cu&t"),
            QKeySequence(Qt::CTRL | Qt::Key_X));
    addItem(edit, QStringLiteral("mnuCopy"), QCoreApplication::translate("Menus", "&Copy"),
            QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(edit, QStringLiteral("mnuPaste"), QCoreApplication::translate("Menus", "&Paste"),
            QKeySequence(Qt::CTRL | Qt::Key_V));
    addItem(edit, QStringLiteral("mnuDuplicate"), QCoreApplication::translate("Menus", "&Duplicate"),
            QKeySequence(Qt::CTRL | Qt::Key_D));
    // Not Ctrl+A, which is Save As.
    addItem(edit, QStringLiteral("mnuSelectAll"), QCoreApplication::translate("Menus", "Select All &Objects"),
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    edit->addSeparator();
    addItem(edit, QStringLiteral("mnuAscii"), QCoreApplication::translate("Menus", "&ASCII Char"));

    QMenu* view = bar->addMenu(QCoreApplication::translate("Menus", "&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    QAction* zoomIn = addItem(view, QStringLiteral("mnuZoomIn"),
                              QCoreApplication::translate("Menus", "Zoom &In"), QKeySequence(), true);
    // On many keyboards plus is the shifted equals key, so Ctrl+Equal lets the same key zoom in
    // without Shift.
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* zoomOut =
        addItem(view, QStringLiteral("mnuZoomOut"), QCoreApplication::translate("Menus", "Zoom &Out"),
                QKeySequence(Qt::CTRL | Qt::Key_Minus), true);
    QAction* actual =
        addItem(view, QStringLiteral("mnuActualSize"), QCoreApplication::translate("Menus", "&Actual Size"),
                QKeySequence(Qt::CTRL | Qt::Key_0), true);
    QAction* fit = addItem(view, QStringLiteral("mnuFitLabel"),
                           QCoreApplication::translate("Menus", "&Fit Label"), QKeySequence(), true);
    // The step starts from the zoom at the moment of the click. The wheel handling in EditorStatus
    // uses the same zoomIn and zoomOut, so menu and wheel pass through the same steps.
    QObject::connect(zoomIn, &QAction::triggered, &window,
                     [w = &window] { w->setZoom(canvas::ViewTransform::zoomIn(w->zoom())); });
    QObject::connect(zoomOut, &QAction::triggered, &window,
                     [w = &window] { w->setZoom(canvas::ViewTransform::zoomOut(w->zoom())); });
    QObject::connect(actual, &QAction::triggered, &window, [w = &window] { w->setZoom(1.0); });
    QObject::connect(fit, &QAction::triggered, &window, [w = &window] {
        // The zoom is set before centring, so that the label is centred at its new scale.
        w->setZoom(w->scrollBars()->fitZoom());
        w->scrollBars()->centreLabel();
        // The label has moved under a pointer that may have stood still, so the position shown is
        // worked out again. The check allows for a window without a status.
        if (EditorStatus* status = w->status())
            status->pointerViewChanged();
    });
    // The two sides of the form: the canvas, the panels and undo work on the side shown.
    view->addSeparator();
    built.frontItem = addItem(view, QStringLiteral("mnuFront"),
                              QCoreApplication::translate("Menus", "F&ront"), QKeySequence(), true);
    built.backItem = addItem(view, QStringLiteral("mnuBack"), QCoreApplication::translate("Menus", "&Back"),
                             QKeySequence(), true);
    // An action group is exclusive by default: checking one side unchecks the other, and choosing
    // the checked side again does not clear its mark.
    auto* sides = new QActionGroup(view);
    for (QAction* a : {built.frontItem, built.backItem}) {
        a->setCheckable(true);
        sides->addAction(a);
    }
    // Sets the initial mark without calling showSide: the command is not connected yet, and
    // setChecked would not emit triggered anyway.
    built.frontItem->setChecked(true);
    // Connected to triggered, not toggled, so code can move the check mark to follow the document
    // without switching sides again.
    QObject::connect(built.frontItem, &QAction::triggered, &window,
                     [w = &window] { w->document().showSide(document::Side::Front); });
    QObject::connect(built.backItem, &QAction::triggered, &window,
                     [w = &window] { w->document().showSide(document::Side::Back); });
    // The label as it will print, record by record (the view installs itself on this item).
    view->addSeparator();
    // Enabled from the start although its command is connected elsewhere, unlike the other items
    // left to installers.
    addItem(view, QStringLiteral("mnuPreviewData"), QCoreApplication::translate("Menus", "Preview &Data"),
            QKeySequence(Qt::CTRL | Qt::Key_M), true);

    QMenu* formats = bar->addMenu(QCoreApplication::translate("Menus", "For&mats"));
    formats->setObjectName(QStringLiteral("mnuFormats"));
    QMenu* standard = formats->addMenu(QCoreApplication::translate("Menus", "&Standard Formats"));
    standard->setObjectName(QStringLiteral("mnuStandard"));
    const auto& table = formats::standardFormats();
    // The table index is both the name suffix and the argument of the command: entry 3 becomes
    // mnuStandard3 and calls applyStandardFormat(3). Reordering the table therefore changes what
    // each name stands for.
    for (int i = 0; i < int(table.size()); ++i) {
        QAction* a = addItem(standard, QStringLiteral("mnuStandard%1").arg(i),
                             table[std::size_t(i)].menuCaption, QKeySequence(), true);
        // i is captured by value, because the loop variable is gone by the time the item is
        // chosen.
        QObject::connect(a, &QAction::triggered, &window, [w = &window, i] { w->applyStandardFormat(i); });
        // Indexes 0 to 6 make up the first seven entries; the separator divides them from the
        // rest.
        if (i == 6)
            standard->addSeparator();
    }
    addItem(formats, QStringLiteral("mnuPrivate"), QCoreApplication::translate("Menus", "&Private Formats"));
    QAction* customize = addItem(formats, QStringLiteral("mnuCustomize"),
                                 QCoreApplication::translate("Menus", "&Customize"), QKeySequence(), true);
    // The caption is reset before the signal goes out, so a directly connected slot that sets its
    // own caption has the last word.
    QObject::connect(customize, &QAction::triggered, &window, [w = &window] {
        w->setCaption(QCoreApplication::translate("Editor", "Form Editor"));
        emit w->formatControlRequested();
    });
    addItem(formats, QStringLiteral("mnuStock"), QCoreApplication::translate("Menus", "&Label Stock…"));

    QMenu* objects = bar->addMenu(QCoreApplication::translate("Menus", "&Objects"));
    objects->setObjectName(QStringLiteral("mnuObjects"));
    // The items of this menu are all created disabled and without a command; their object names
    // are what the creation and edit code has to look for.
    addItem(objects, QStringLiteral("mnuText"), QCoreApplication::translate("Menus", "&Text Object"),
            QKeySequence(Qt::CTRL | Qt::Key_T));
    addItem(objects, QStringLiteral("mnuRotated"), QCoreApplication::translate("Menus", "&Rotated Text"),
            QKeySequence(Qt::CTRL | Qt::Key_R));
    objects->addSeparator();
    addItem(objects, QStringLiteral("mnuGraphics"), QCoreApplication::translate("Menus", "&Graphics / Image"),
            QKeySequence(Qt::CTRL | Qt::Key_G));
    objects->addSeparator();
    addItem(objects, QStringLiteral("mnuLine"), QCoreApplication::translate("Menus", "&Line"),
            QKeySequence(Qt::CTRL | Qt::Key_L));
    addItem(objects, QStringLiteral("mnuSquare"),
            QCoreApplication::translate("Menus", "S&quare or Rectangle"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    addItem(objects, QStringLiteral("mnuCircle"), QCoreApplication::translate("Menus", "C&ircle or Oval"),
            QKeySequence(Qt::CTRL | Qt::Key_I));
    objects->addSeparator();
    addItem(objects, QStringLiteral("mnuPostnet"), QCoreApplication::translate("Menus", "&PostNet Code"));
    addItem(objects, QStringLiteral("mnuBarcode"), QCoreApplication::translate("Menus", "&Bar Code"));
    // The bar codes of libzint, one item per symbology.
    QMenu* symbols = objects->addMenu(QCoreApplication::translate("Menus", "Other Bar &Codes"));
    symbols->setObjectName(QStringLiteral("mnuSymbols"));
    // The number in the name is the position in the symbology table, counted from 0, so the second
    // entry is mnuSymbol1. Code that handles the item must pass that number to symbologyAt to get
    // the symbology back. The names are shown as the table holds them, without translation.
    for (int i = 0; i < core::symbologyCount(); ++i)
        addItem(symbols, QStringLiteral("mnuSymbol%1").arg(i),
                QString::fromLatin1(core::symbologyAt(i).name));
    objects->addSeparator();
    addItem(objects, QStringLiteral("mnuRemove"), QCoreApplication::translate("Menus", "&Remove  Object"));
    addItem(objects, QStringLiteral("mnuInsertField"),
            QCoreApplication::translate("Menus", "Insert &Field\u2026"));

    QMenu* tools = bar->addMenu(QCoreApplication::translate("Menus", "&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    QMenu* grid = tools->addMenu(QCoreApplication::translate("Menus", "&Grid"));
    // The context menu finds this submenu by its name and shows the same object on the empty
    // canvas, so entries and check marks are shared.
    grid->setObjectName(QStringLiteral("mnuGrid"));
    // GridMenu receives the still empty submenu, and a callback that refreshes the window. The
    // callback holds a pointer to the window, not to anything local to this function.
    built.gridMenu = new canvas::GridMenu(window, grid, [w = &window] { w->refresh(); });
    QAction* locked =
        addItem(tools, QStringLiteral("mnuLocked"), QCoreApplication::translate("Menus", "&Locked"));
    // A checkable action flips its mark before it emits triggered. The context menu therefore sets
    // the mark from the current object before its own entry triggers this one.
    locked->setCheckable(true);
    // Selecting, dragging and resizing on the canvas.
    built.mouse = new canvas::CanvasMouse(window, *window.canvas(), locked);

    QMenu* helpMenu = bar->addMenu(QCoreApplication::translate("Menus", "&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelpMenu"));
    QAction* online = addItem(helpMenu, QStringLiteral("mnuHelp"),
                              QCoreApplication::translate("Menus", "&Online Help"), QKeySequence(), true);
    QObject::connect(online, &QAction::triggered, &window, [w = &window] {
        // As F1 pressed in the active window: the topic of the control that has the focus.
        QWidget* focus = QApplication::focusWidget();
        // With no focused widget the window itself is passed, so a help request has a widget to
        // start from in either case.
        help::HelpViewer::showHelpFor(focus ? focus : w);
    });
    QAction* support =
        addItem(helpMenu, QStringLiteral("mnuSupport"),
                QCoreApplication::translate("Menus", "&Technical Support"), QKeySequence(), true);
    QObject::connect(support, &QAction::triggered, &window, &FormEditorWindow::showSupport);
    QAction* info = addItem(helpMenu, QStringLiteral("mnuTechInfo"),
                            QCoreApplication::translate("Menus", "Tech&Info"), QKeySequence(), true);
    // The dialogs and program values are fetched from the window when the item is chosen, so
    // nothing has to be kept from the time of building.
    QObject::connect(info, &QAction::triggered, &window,
                     [w = &window] { help::TechInfo::show(w->dialogs(), w->program()); });
    helpMenu->addSeparator();
    QAction* about =
        addItem(helpMenu, QStringLiteral("mnuAbout"),
                QCoreApplication::translate("Menus", "&About Sorvane Lumetta"), QKeySequence(), true);
    QObject::connect(about, &QAction::triggered, &window, [w = &window] {
        // Allocated on the heap because open() returns at once while the box is still showing. It
        // deletes itself on closing, and the window as parent covers the case where the window
        // goes first.
        auto* box = new help::About(w->program(), w);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    // The struct is copied out, but its pointers do not own anything: the Front and Back actions
    // belong to the View menu.
    return built;
}

} // namespace editor
