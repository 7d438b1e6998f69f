// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The objects side of the Form Editor: the creation commands (CreationCommands), the tool bar, the five
// property panels, the hints and tool tips, the insert commands and the character picker, with
// the state they share (measuring font, last colour chosen, panelLoading). One instance serves one
// editor window; it is installed with the window's places (ObjectCommandsHost) and found again from the
// window's EditorContext.

#include "core/Colour.h"
#include "core/ObjectKind.h"
#include "document/Properties.h"
#include "editor/EditorContext.h"
#include "editor/objects/CreationCommands.h"
#include "editor/objects/MeasuringFont.h"
#include "editor/objects/ObjectCommandsHost.h"
#include "editor/objects/SelectionPanels.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <optional>

namespace editor::objects {

class TextPanel;
class RotatedTextPanel;
class GraphicsPanel;
class LinePanel;
class ShapePanel;
class SymbolPanel;
class ToolBar;
class Hints;
class CharacterPicker;
class FieldMenu;

class ObjectCommands : public QObject {
    Q_OBJECT
public:
    ObjectCommands(EditorContext& ctx, const ObjectCommandsHost& host, QObject* parent = nullptr);
    ~ObjectCommands() override;

    // The instance installed for an editor window, or nullptr.
    static ObjectCommands* of(const EditorContext& ctx);

    EditorContext& context() { return m_ctx; }
    const ObjectCommandsHost& host() const { return m_host; }

    // --- creation commands (Objects menu and tool bar), made by CreationCommands ---
    void create(core::ObjectKind kind) { m_creation.create(kind); }
    void createText() { m_creation.createText(); }
    void createRotatedText() { m_creation.createRotatedText(); }
    void createImage() { m_creation.createImage(); }
    void createLine() { m_creation.createLine(); }
    void createSquare() { m_creation.createSquare(); }
    void createCircle() { m_creation.createCircle(); }
    void createBarcode() { m_creation.createBarcode(); }
    void createPostnet() { m_creation.createPostnet(); }
    void createSymbol(int entry) { m_creation.createSymbol(entry); }
    void createImageFrom(const QString& file, const QPointF& at) { m_creation.createImageFrom(file, at); }

    // Lets the user choose the file of the image at index (or takes the file given) and sizes
    // the image to it.
    void loadImageFile(int index, const QString& given = QString());

    // --- font and colour dialogs shared by the panels ---
    // The colour dialog, opening at the colour last chosen; nullopt on cancel.
    std::optional<core::Colour> chooseColour();
    // The font dialog for the current object; applies the choice to it and to the measuring font.
    void chooseFont();
    // The Color command of the text panels: the colour dialog, then the text colour of the current
    // object of the family (Textbox or Rotextbox).
    void chooseTextColour(core::FamilyId family);
    // The Numbering command of the text panels: asks for the numbering; the text the answer
    // writes, or an empty text on cancel or a blank answer.
    QString askNumbering();
    // How a rotated text is sized for an angle: from its caption in the measuring font.
    document::TextSizing sizing(int angle) const;

    MeasuringFont measuringFont;
    core::Colour lastColour = core::kBlack;
    // 1 while the Text Panel is filled from an object: the next style box change only clears it.
    int panelLoading = 0;

    // --- selection: shows the object's panel, sets the Edit menu and fills the panel (SelectionPanels) ---
    // Returns false (after the "(update screen)" message) when the object does not exist.
    bool loadPanelFor(const core::ElementRef& ref) { return m_selection.loadPanelFor(ref); }
    // Fills the Text Panel or the Rotated Text Panel from the current object.
    void loadTextPanel() { m_selection.loadTextPanel(); }
    // The Text Panel's frame holds the Text Panel or the Symbol Panel: shows it with the one.
    void showTextFrame(bool symbol) { m_selection.showTextFrame(symbol); }

    // After the form was emptied: the Text Panel's alignment choice goes back to "Left".
    void formCleared();

    // Opens or closes the character picker.
    void toggleCharacterPicker();
    // Insert Field: opens the menu of the import file's fields below anchor (or at the text box's
    // cursor) for the text box of the panel shown (Text, Symbol or Rotated Text Panel); the field
    // chosen goes in at the cursor, and the caption is marked for import when it was not. Without
    // such a panel a message says what the command needs.
    void insertField(QWidget* anchor = nullptr);
    FieldMenu* fieldMenu() const { return m_fieldMenu; }

    // What the Text Panel's text box and the Graphics Panel's file-name box show (empty without
    // the panel): the removal question names the object by them.
    QString textPanelText() const;
    QString graphicsPanelFile() const;

    TextPanel* textPanel() const { return m_text; }
    RotatedTextPanel* rotatedTextPanel() const { return m_rotated; }
    GraphicsPanel* graphicsPanel() const { return m_graphics; }
    LinePanel* linePanel() const { return m_line; }
    ShapePanel* shapePanel() const { return m_shape; }
    SymbolPanel* symbolPanel() const { return m_symbol; }
    ToolBar* toolBar() const { return m_toolBar; }
    Hints* hints() const { return m_hints; }
    CharacterPicker* characterPicker() const { return m_picker; }

    // Whether a panel is shown in the window (its frame and itself not hidden).
    bool panelShown(PanelId panel) const;

    // The current object, when it is an element of the given family that exists.
    std::optional<core::ElementRef> current(core::FamilyId family) const;
    // showHandles on the current object.
    void showCurrentHandles();

private:
    void wireMenu();

    EditorContext& m_ctx;
    ObjectCommandsHost m_host;
    CreationCommands m_creation{*this};
    SelectionPanels m_selection{*this};
    TextPanel* m_text = nullptr;
    RotatedTextPanel* m_rotated = nullptr;
    GraphicsPanel* m_graphics = nullptr;
    LinePanel* m_line = nullptr;
    ShapePanel* m_shape = nullptr;
    SymbolPanel* m_symbol = nullptr;
    ToolBar* m_toolBar = nullptr;
    Hints* m_hints = nullptr;
    CharacterPicker* m_picker = nullptr;
    FieldMenu* m_fieldMenu = nullptr;
    QPointer<QWidget> m_fieldTarget; // the text box the open Insert Field menu writes into
};

// Free forms for the window's EditorContext bodies and for selectObject.
bool loadPanelFor(EditorContext& ctx, const core::ElementRef& ref);

} // namespace editor::objects
