// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Rotated Text Panel: caption, style, rotation, font and colour of the current rotated text,
// with the Import, Numbering and ASCII Char commands.

#include "editor/objects/PanelFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace editor::objects {

class ObjectCommands;

class RotatedTextPanel : public PanelFrame {
    Q_OBJECT
public:
    RotatedTextPanel(ObjectCommands& objects, QWidget* parent);

    // The angle of a rotation list entry: "None" 0, "Down" 270, "Up" 90, "Upside" 180.
    static int angleOfEntry(int entry);
    // The entry that shows an angle (anything but 270, 90 and 180 shows "None").
    static int entryOfAngle(int angle);

    QLabel* textEditHeading = nullptr;
    QLineEdit* field = nullptr;             // the caption as typed
    QPushButton* fontButton = nullptr;      // Fontbutton2
    QPushButton* ansiButton = nullptr;      // Ansibutton2
    QCheckBox* fontProp[3] = {};            // Fontprop2: bold, underline, italic
    QPushButton* numberingButton = nullptr; // Numberingbutton2
    QPushButton* importButton = nullptr;    // Importbutton3
    QListWidget* importList = nullptr;      // Importlist3
    QLabel* rotationHeading = nullptr;      // "Rotation"
    QComboBox* rotateList = nullptr;
    QPushButton* snapButton = nullptr;
    QPushButton* colorButton = nullptr;

    void setFieldText(const QString& text);
    void setStyle(int i, bool on);
    // Chooses a rotation entry as code does: the rotation runs even when the entry is current.
    void setRotationEntry(int entry);
    int rotationAngle() const;

private:
    void fieldChanged();
    void styleToggled(int i, bool on);
    void rotationChosen(int entry);
    void fontClicked();
    void colourClicked();
    void importClicked();
    void importListChosen(int row);
    void numberingClicked();

    ObjectCommands& m_objects;
};

} // namespace editor::objects
