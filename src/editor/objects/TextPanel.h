// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Text Panel: edits the current text, bar code or POSTNET object (caption, style, alignment,
// font and colour) and carries the Import, Numbering and ASCII Char commands.

#include "editor/objects/PanelFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace editor::objects {

class ObjectCommands;

class TextPanel : public PanelFrame {
    Q_OBJECT
public:
    TextPanel(ObjectCommands& objects, QWidget* parent);

    QLabel* textEditHeading = nullptr;
    QPlainTextEdit* field = nullptr; // the object's caption as typed
    QPushButton* fontButton = nullptr;
    QPushButton* ansiButton = nullptr;
    QCheckBox* fontProp[3] = {}; // bold, underline, italic
    QGroupBox* alignmentPanel = nullptr;
    QRadioButton* alignCheck[3] = {}; // left, right, centre
    QPushButton* numberingButton = nullptr;
    QPushButton* importButton = nullptr;
    QListWidget* importList = nullptr;
    QPushButton* insertFieldButton = nullptr; // the fields of the import file, by name
    QPushButton* snapButton = nullptr;        // Snapbutton4
    QPushButton* colorButton = nullptr;

    // Sets the box's text as code does: a change runs the caption rules, as typing would.
    void setFieldText(const QString& text);
    // The box's text with the system's line breaks (CR LF).
    QString fieldText() const;
    // Ticks or clears a style box; its handling runs only when the state changes.
    void setStyle(int i, bool on);
    // Selects an alignment button; its handling runs when it becomes selected.
    void setAlignment(int i);
    // Closes the import field list: entries deselected, list hidden, button "&Import".
    void closeImportList();
    // Enables or disables the style, alignment, font, character and colour controls.
    void setTextControlsEnabled(bool enabled);

private:
    void fieldChanged();
    void styleToggled(int i, bool on);
    void alignmentToggled(int i, bool on);
    void fontClicked();
    void colourClicked();
    void importClicked();
    void importListChosen(int row);
    void numberingClicked();

    ObjectCommands& m_objects;
};

} // namespace editor::objects
