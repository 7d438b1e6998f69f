// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Form Editor window for the command tests: shown, active, with scripted dialogs and 15 twips
// per pixel, and the ways a user reaches its commands (menus opened and items clicked with the
// mouse, objects made by their creation commands).

#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/objects/ObjectCommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class EditorFixture {
public:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<editor::FormEditorWindow> b;

    // Makes the window and waits until it is the active window: activation clears the selection,
    // so tests create their objects afterwards.
    bool open() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        b = makeTestEditor(dir.path(), dialogs);
        b->show();
        if (!QTest::qWaitForWindowExposed(b.get()))
            return false;
        b->activateWindow();
        QApplication::setActiveWindow(b.get());
        return QTest::qWaitForWindowActive(b.get());
    }
    void close() { b.reset(); }

    document::FormDocument& doc() { return b->document(); }
    core::EditorState& state() { return b->state(); }
    editor::objects::ObjectCommands* objects() { return editor::objects::ObjectCommands::of(*b); }
    QAction* action(const char* name) { return b->action(QLatin1String(name)); }
    QMenu* menu(const char* name) { return b->findChild<QMenu*>(QLatin1String(name)); }

    // Runs a creation command from its menu item and returns the new current object.
    core::ElementRef create(const char* actionName) {
        action(actionName)->trigger();
        return state().currentObject.value_or(core::ElementRef{});
    }

    // Opens a menu of the menu bar with a click on its title.
    QMenu* openMenu(const char* name) {
        QMenu* m = menu(name);
        // A disabled title opens nothing for a user (the offscreen platform would open it).
        if (!m->menuAction()->isEnabled())
            return nullptr;
        QMenuBar* bar = b->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m->menuAction()).center());
        if (!QTest::qWaitFor([m] { return m->isVisible(); }, 2000))
            return nullptr;
        // The offscreen platform activates a popup's window later, through its event queue:
        // let that happen while the menu is open (where it is ignored), not after it closed,
        // where it would take the focus away from the editor.
        QCoreApplication::processEvents();
        return m;
    }
    // Clicks an item of an open menu (a disabled item does nothing and the menu stays open).
    void clickItem(QMenu* m, const char* actionName) {
        QAction* a = action(actionName);
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    }
    void closeMenu(QMenu* m) {
        if (!m)
            return;
        if (m->isVisible())
            m->close();
        (void)QTest::qWaitFor([m] { return !m->isVisible(); }, 2000);
    }
    // Opens a menu, clicks one of its items and waits for the menu to close.
    bool choose(const char* menuName, const char* actionName) {
        QMenu* m = openMenu(menuName);
        if (!m || !action(actionName)->isEnabled()) {
            closeMenu(m);
            return false;
        }
        clickItem(m, actionName);
        return QTest::qWaitFor([m] { return !m->isVisible(); }, 2000);
    }

    // A key pressed and released as the window system delivers it: to the control that has the
    // focus at the moment (a press may move the focus before the release).
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(b->windowHandle(), k, m);
    }
    void keys(const QString& text) {
        for (QChar c : text)
            QTest::keyClick(b->windowHandle(), c.toLatin1());
    }

    // A text field of the property panels.
    static bool isInput(const QWidget* w) {
        return w && w->property("tag").toString() == QLatin1String("input");
    }

    // The canvas pixel of a point in twips.
    static QPoint px(double x, double y) { return QPoint(qRound(x / 15), qRound(y / 15)); }
    void clickCanvas(double x, double y) { QTest::mouseClick(b->canvas(), Qt::LeftButton, {}, px(x, y)); }

    // The handles as a user sees them round an object: handle 7 (top left) and 3 (bottom right).
    QRectF handle(int k) const { return b->decorations().handles[k].rect; }
    bool handlesShown() const { return b->decorations().handles[0].visible; }
    bool markersShown() const {
        return b->decorations().markers[0].visible && b->decorations().markers[1].visible;
    }
};
