// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Form Editor window, FormEditorWindow: the canvas with its scroll bars, the column of property
// panels with the instructions frame and the hint label, the tool bar, and the whole editor menu
// bar. It holds the form document and the editor state and is what the editor's parts reach
// through EditorContext. Other subsystems add their commands with one install call each in the
// constructor; every menu item is a QAction found by its objectName (action()).

#include "core/Dialogs.h"
#include "core/EditorState.h"
#include "core/ProgramValues.h"
#include "document/FormDocument.h"
#include "editor/EditorContext.h"
#include "files/FileHost.h"

#include <QLocale>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QTabBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolButton;

namespace help {
class Support;
}

namespace document {
class History;
}

namespace editor {

namespace canvas {
class Canvas;
class CanvasMouse;
class GridMenu;
class ScrollBars;
} // namespace canvas

class EditorStatus;
class QtDialogs;
class WindowHost;

// The file commands and format windows see it through files::FileHost and formats::FormatHost
// only; its members of the same names serve every interface.
class FormEditorWindow : public QMainWindow, public EditorContext, public files::FileHost {
    Q_OBJECT
public:
    struct Options {
        core::ProgramValues program;
        // Dialogs to use; nullptr gives the program's Qt dialogs.
        core::Dialogs* dialogs = nullptr;
        // The measurement system that chooses the default unit and grid; unset: the user's locale.
        std::optional<QLocale::MeasurementSystem> measurement;
        // The room the editor window (menu bar and client) may take, in pixels; unset: the whole
        // screen. Where the screen-sized layout does not fit, the editor is laid out for the room:
        // the canvas gets smaller, the panels and tool bar keep their size at the right edge.
        std::optional<QSize> room;
    };

    // Panel frames and the instructions frame: 2835 x 5295 twips at the window's right edge.
    static constexpr double kPanelWidth = 2835;
    static constexpr double kPanelHeight = 5295;
    static constexpr double kPanelTop = 636;
    // Tool bar buttons: 360 x 330 twips at top 60.
    static constexpr double kButtonWidth = 360;
    static constexpr double kButtonHeight = 330;

    explicit FormEditorWindow(Options options, QWidget* parent = nullptr);
    ~FormEditorWindow() override;

    static QString welcomeText();
    // The fallback format used when DEFAULT.fmt cannot be read: margins 720, one label of the
    // canvas size less 120 twips each way, one row and column.
    core::SheetFormat fallbackFormat(bool metric) const;

    // --- the places other subsystems fill ---
    QAction* action(const QString& objectName) const;
    QWidget* panelFrame(PanelId panel) const;
    QWidget* basePanel() const;
    QLabel* commentBox() const { return m_comment; }
    canvas::Canvas* canvas() const { return m_canvas; }
    canvas::ScrollBars* scrollBars() const { return m_scroll; }
    canvas::GridMenu* gridMenu() const { return m_gridMenu; }
    canvas::CanvasMouse* canvasMouse() const { return m_mouse; }
    QLineEdit* utility() const { return m_utility; }
    QWidget* toolBarArea() const { return m_toolBar; }
    QToolButton* toolButton(int i) const {
        return (i >= 0 && i < int(m_buttons.size())) ? m_buttons[std::size_t(i)] : nullptr;
    }
    QWidget* clientArea() const { return m_client; }

    // The frame that holds the program's child windows (none: they open on their own).
    void setWindowHost(WindowHost* host) { m_host = host; }
    WindowHost* windowHost() const { return m_host; }
    // Opens a child window of the frame at topLeft (pixels) or raises it.
    void showChildWindow(QWidget* window, const QPoint& topLeft);
    void raiseChildWindow(QWidget* window);

    // What ends the program after Exit or when the editor closes (the application's quit).
    void setQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }

    // The editor's size in twips: the screen's width, the screen's height less 105.
    double editorWidthTwips() const { return m_editorWidth; }
    double editorHeightTwips() const { return m_editorHeight; }

    // Asks before discarding unsaved changes ("Exit", OK/Cancel); true when the editor may close.
    bool confirmClose();
    // The Exit command.
    void exitCommand();
    // What every activation of the editor does: re-read the screen metrics, hide the handles
    // and markers, clear the current object, hide the property panels.
    void activated();
    // Applies standard format index (0 .. 10) as its menu item does.
    void applyStandardFormat(int index);
    // The Technical Support command: opens the window centred on the screen, or raises it.
    void showSupport();
    help::Support* supportWindow() const;

    // --- EditorContext ---
    document::FormDocument& document() override { return m_document; }
    core::EditorState& state() override { return m_state; }
    core::Dialogs& dialogs() override { return *m_dialogs; }
    core::ProgramValues& program() override { return m_program; }
    Decorations& decorations() override { return m_decorations; }
    void decorationsChanged() override;
    void showPanel(PanelId panel) override;
    void focusUtility() override;
    void setComment(const QString& text) override;
    void setInstructionsVisible(bool visible) override;
    void setCaption(const QString& caption) override;
    void setFormatCaption(const QString& caption) override;
    QString panelText(PanelId panel) const override;
    void setEditMenuEnabled(bool enabled) override;
    void showHandles() override;
    void syncAnchor(const core::ElementRef& ref) override;
    void selectObject(const core::ElementRef& ref) override;
    void clearForm() override;
    void formatApplied() override;
    void redrawCanvas() override;
    void setCanvasVisible(bool visible) override;
    void selectionChanged() override;
    void hidePanels() override { showPanel(PanelId::None); }
    void hideDecorations() override;

    // The Refresh command: scroll bars, then the grid.
    void refresh();

    // The form's undo history (Edit > Undo and Redo).
    document::History& history() const { return *m_history; }

    // The canvas's zoom (1 is 100 %). setZoom bounds it to the ladder's ends and keeps the label
    // point under anchor (canvas pixels; unset: the
    // top-left corner of what shows) in place.
    double zoom() const;
    void setZoom(double zoom, std::optional<QPoint> anchor = std::nullopt);
    // The editor's status bar (below the canvas, not QMainWindow's) and its fields: pointer
    // position, current object, zoom. Other parts add their own fields with
    // editorStatus()->addWidget or addPermanentWidget.
    QStatusBar* editorStatus() const;
    QLabel* statusPosition() const;
    QLabel* statusObject() const;
    QLabel* statusZoom() const;
    // Shows the current object's kind and size and the zoom again.
    void updateStatus();
    // The status bar's keeper (unset until the bar is built).
    EditorStatus* status() const { return m_status; }

signals:
    // "&Customize": the Format Control window opens (its caption is set already).
    void formatControlRequested();
    // A standard format was applied: an open Format Control window closes.
    void formatControlCloseRequested();
    // The editor is shown for the first time.
    void firstShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitEditorInto(const QSize& room);
    void buildLayout();
    void buildStatusBar();
    void historyApplied();
    // The document shows its other side: the selection goes, the tabs and View items follow.
    void sideShown();
    // Handles, line markers, the band and the panel of the selection go (the selection itself stays
    // for the caller to drop).
    void dropSelectionMarks();
    void loadDefaultFormat(bool metric);

    core::ProgramValues m_program;
    document::FormDocument m_document;
    core::EditorState m_state;
    document::History* m_history = nullptr;
    std::unique_ptr<QtDialogs> m_ownDialogs;
    core::Dialogs* m_dialogs = nullptr;
    Decorations m_decorations;
    WindowHost* m_host = nullptr;
    std::function<void()> m_quit;

    double m_editorWidth = 0;
    double m_editorHeight = 0;

    QWidget* m_client = nullptr;
    // Front and Back above the canvas, and View > Front / Back.
    QTabBar* m_sideTabs = nullptr;
    QAction* m_frontItem = nullptr;
    QAction* m_backItem = nullptr;
    canvas::Canvas* m_canvas = nullptr;
    canvas::ScrollBars* m_scroll = nullptr;
    canvas::GridMenu* m_gridMenu = nullptr;
    canvas::CanvasMouse* m_mouse = nullptr;
    std::array<QGroupBox*, 5> m_panels{};
    QGroupBox* m_basepanel = nullptr;
    QLabel* m_instructions = nullptr;
    QLabel* m_comment = nullptr;
    QLineEdit* m_utility = nullptr;
    QWidget* m_toolBar = nullptr;
    std::array<QToolButton*, 9> m_buttons{};
    QPointer<help::Support> m_support;
    EditorStatus* m_status = nullptr;
    bool m_shown = false;
    // The caption of what was last loaded, saved or begun, and the captions of the formats
    // chosen since, each with the format it names (see setFormatCaption).
    QString m_plainCaption;
    struct FormatCaption {
        core::SheetFormat format;
        QString caption;
    };
    std::vector<FormatCaption> m_formatCaptions;
    void showCaption(const QString& caption);
    // Whether the form's format was last in millimetres (the grid follows a change of unit).
    bool m_metricFormat = false;
    void gridFollowsUnit();
    void captionFollowsFormat();
};

} // namespace editor
