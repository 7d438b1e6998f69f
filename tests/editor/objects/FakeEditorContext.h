// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small stand-in for the Form Editor window: the document, the editor state, scripted dialogs,
// five panel frames, a tool-bar strip, a hint label, a Utility box and the menu items the objects
// code connects. It runs the objects code exactly as the window does.

#include "Arrange.h"
#include "ScriptedDialogs.h"
#include "core/ScreenMetrics.h"
#include "document/Anchors.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"
#include "editor/objects/ObjectCommands.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <memory>

// Lets tests run the objects code without the real window: one plain QWidget owns the frames,
// labels, canvas and menu actions, while document, state, dialogs and decorations are members that
// tests read directly. The constructor builds the widgets first and the ObjectCommands last,
// because the commands are handed pointers to those widgets through the host. Of the overrides,
// some pass the call on to the editor and document functions, some record what they were told for
// a later check, and those for the canvas and the format do nothing.
class FakeEditorContext : public editor::EditorContext {
public:
    FakeEditorContext() {
        // Has to come before the geometry below. It fixes the shared metrics at 15 twips a pixel,
        // so 2835 twips are 189 pixels on whatever screen the test runs.
        core::ScreenMetrics::instance().setFixed(15, 15);
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("Bizcard"));
        window->resize(1000, 700);
        const auto& m = core::ScreenMetrics::instance();
        for (int i = 0; i < 5; ++i) {
            frames[i] = new QFrame(window.get());
            // All five panels lie on the same place, 28 pixels down and 189 x 353 in size, so
            // showPanel has to leave at most one of them visible.
            frames[i]->setGeometry(600, m.toPixelsY(420), m.toPixelsX(2835), m.toPixelsY(5295));
            frames[i]->hide();
        }
        canvas = new QWidget(window.get());
        canvas->setObjectName(QStringLiteral("Bizcardimage"));
        canvas->setGeometry(0, 40, 500, 400);
        canvas->setAttribute(Qt::WA_NoMousePropagation); // the canvas takes its mouse moves
        basePanel = new QFrame(window.get());
        basePanel->setGeometry(frames[0]->geometry());
        toolBarArea = new QWidget(window.get());
        toolBarArea->setGeometry(600, m.toPixelsY(60), 300, 30);
        comment = new QLabel(window.get());
        comment->setGeometry(600, 800 - 100, 189, 57);
        utility = new QLineEdit(window.get());
        utility->setObjectName(QStringLiteral("Utility"));
        utility->setGeometry(0, 0, 1, 1);
        QStringList names{"mnuText",   "mnuRotated", "mnuGraphics", "mnuLine", "mnuSquare",
                          "mnuCircle", "mnuPostnet", "mnuBarcode",  "mnuAscii", "mnuInsertField"};
        for (int i = 0; i < 11; ++i)
            names << QStringLiteral("mnuSymbol%1").arg(i);
        for (const QString& name : names) {
            auto* a = new QAction(window.get());
            a->setObjectName(name);
            // Starts disabled, so that a test can tell whether ObjectCommands enabled the item.
            a->setEnabled(false);
            window->addAction(a);
        }
        editor::objects::ObjectCommandsHost host;
        host.window = window.get();
        for (int i = 0; i < 5; ++i)
            host.panelFrames[i] = frames[i];
        host.toolBarArea = toolBarArea;
        host.canvas = canvas;
        // Asks isHidden, not isVisible: in a window that was never shown isVisible is false for
        // every child, while isHidden still tells what setInstructionsVisible asked for.
        host.instructionsShown = [this] { return !basePanel->isHidden(); };
        host.action = [this](const QString& name) { return window->findChild<QAction*>(name); };
        objects = std::make_unique<editor::objects::ObjectCommands>(*this, host);
    }
    // Ends the commands while everything they reach through this object and the host, the window's
    // widgets included, still exists.
    ~FakeEditorContext() override { objects.reset(); }

    // Runs the creation command of a Text Panel kind named by its tag: "text", "barcode" or
    // anything else for "postnet".
    void createTextKind(const QString& kind) {
        if (kind == QLatin1String("text"))
            objects->createText();
        else if (kind == QLatin1String("barcode"))
            objects->createBarcode();
        else
            objects->createPostnet();
    }

    document::FormDocument& document() override { return doc; }
    core::EditorState& state() override { return editorState; }
    core::Dialogs& dialogs() override { return scripted; }
    core::ProgramValues& program() override { return values; }
    editor::Decorations& decorations() override { return deco; }
    void decorationsChanged() override { ++decorationChanges; }
    void showPanel(editor::PanelId panel) override {
        // Frame i belongs to the panel with the numeric value i + 1. A value outside 1 to 5 hides
        // all five frames.
        for (int i = 0; i < 5; ++i)
            frames[i]->setVisible(int(panel) == i + 1);
        shownPanel = panel;
    }
    void focusUtility() override {
        utility->setFocus();
        // Counts the request itself, since in a window that is not shown the focus does not really
        // move.
        ++utilityFocus;
    }
    void setComment(const QString& text) override { comment->setText(text); }
    void setInstructionsVisible(bool visible) override { basePanel->setVisible(visible); }
    void setCaption(const QString& caption) override { window->setWindowTitle(caption); }
    QString panelText(editor::PanelId panel) const override {
        return panel == editor::PanelId::Text       ? objects->textPanelText()
               : panel == editor::PanelId::Graphics ? objects->graphicsPanelFile()
                                                    : QString();
    }
    void setEditMenuEnabled(bool enabled) override { editMenuEnabled = enabled; }
    void showHandles() override { editor::showHandles(*this, editorState.currentObject); }
    void syncAnchor(const core::ElementRef& ref) override { document::syncAnchor(doc, state(), ref); }
    void selectObject(const core::ElementRef& ref) override {
        // Set before the panel loads, so that code called during the load finds the new object in
        // the state.
        editorState.currentObject = ref;
        editor::objects::loadPanelFor(*this, ref);
    }
    void clearForm() override {
        doc.clearForm();
        // The selection goes together with the elements, otherwise currentObject would still name
        // a slot of the cleared document.
        editorState.clearSelection();
    }
    void formatApplied() override {}
    void redrawCanvas() override {}
    void setCanvasVisible(bool) override {}

    // Gives nullptr for a name not in the constructor's list.
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    // The element of the current object (nullptr when none).
    core::ElementBase* currentElement() {
        return editorState.currentObject ? arrangeElement(doc, *editorState.currentObject) : nullptr;
    }

    document::FormDocument doc;
    core::EditorState editorState;
    ScriptedDialogs scripted;
    core::ProgramValues values;
    editor::Decorations deco;
    std::unique_ptr<QWidget> window;
    // The raw pointers down to utility are children of window, which deletes them; nothing else
    // may own them.
    QFrame* frames[5] = {};
    QFrame* basePanel = nullptr;
    QWidget* canvas = nullptr;
    QWidget* toolBarArea = nullptr;
    QLabel* comment = nullptr;
    QLineEdit* utility = nullptr;
    std::unique_ptr<editor::objects::ObjectCommands> objects;
    editor::PanelId shownPanel = editor::PanelId::None;
    bool editMenuEnabled = true;
    int decorationChanges = 0;
    int utilityFocus = 0;
};

// LUMETTA_FIXTURES must be a string literal, since it is joined to the next literal at compile
// time.
inline QString fixture(const char* name) {
    return QStringLiteral(LUMETTA_FIXTURES "/objects/") + QLatin1String(name);
}
