// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Symbol Panel: edits the current symbol object (a bar code of libzint): its symbology, its
// data (with the Import, Numbering and ASCII Char commands of the Text Panel), the human-readable
// line, the module size in millimetres and QR Code's error correction. It shares the Text
// Panel's frame. libzint's message for data that cannot be encoded shows below, as it is typed.

#include "editor/objects/PanelFrame.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace core {
struct TextElement;
class EditorState;
} // namespace core
namespace document {
class FormDocument;
}

namespace editor::objects {

class ObjectCommands;

class SymbolPanel : public PanelFrame {
    Q_OBJECT
public:
    SymbolPanel(ObjectCommands& objects, QWidget* parent);

    QComboBox* symbologyList = nullptr;
    QPlainTextEdit* field = nullptr;
    QPushButton* numberingButton = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* ansiButton = nullptr;
    QPushButton* insertFieldButton = nullptr; // the fields of the import file, by name
    QListWidget* importList = nullptr;
    QCheckBox* showText = nullptr;
    QDoubleSpinBox* moduleSize = nullptr;
    QLabel* levelLabel = nullptr;
    QComboBox* levelList = nullptr;
    QLabel* message = nullptr;

    // Shows a symbol object's values; showing them changes nothing.
    void load(const core::TextElement& e);
    // The data box's text with the system's line breaks (CR LF).
    QString fieldText() const;
    // Sets the data box's text as code does: the data follows, as typing would.
    void setFieldText(const QString& text);
    void closeImportList();

    // The object's size: the symbol of its data at its module size (kept when it cannot be encoded).
    static void fitToSymbol(core::TextElement& e);

private:
    // An operation of the command layer on the symbol object at a slot; false when it is none.
    using Operation = std::function<bool(document::FormDocument&, core::EditorState&, int)>;
    // Runs op on the current object (not while the panel is being filled) and shows the message.
    void apply(const Operation& op);
    void showMessage(const core::TextElement& e);
    // Error correction for QR Code only, the human-readable line for the linear codes only.
    void enableFor(int entry);
    void importClicked();
    void numberingClicked();

    ObjectCommands& m_objects;
    bool m_loading = false;
};

} // namespace editor::objects
