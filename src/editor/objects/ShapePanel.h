// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Shape Panel: border width, border style, fill pattern and the two colours of the current
// square or circle.

#include "editor/objects/PanelFrame.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace editor::objects {

class ObjectCommands;

class ShapePanel : public PanelFrame {
    Q_OBJECT
public:
    ShapePanel(ObjectCommands& objects, QWidget* parent);

    // Border style code of a Borderstylelist entry (1, 2, 3, 4, 5, 0, 6) and back.
    static int borderStyleOfEntry(int entry);
    static int entryOfBorderStyle(int style);

    QLabel* borderHeading = nullptr;
    QListWidget* thicknessList = nullptr;
    QListWidget* borderStyleList = nullptr;
    QLabel* fillHeading = nullptr;
    QListWidget* fillStyleList = nullptr;
    QPushButton* snapButton = nullptr;        // Snapbutton2
    QPushButton* borderColorButton = nullptr; // Colorbutton3
    QPushButton* fillColorButton = nullptr;   // Colorbutton4

    // Choose an entry as code does: the entry's handling runs even when it is current already.
    void setThicknessEntry(int entry);
    void setBorderStyleEntry(int entry);
    void setFillStyleEntry(int entry);

private:
    void thicknessChosen(int entry);
    void borderStyleChosen(int entry);
    void fillStyleChosen(int entry);
    void borderColourClicked();
    void fillColourClicked();

    ObjectCommands& m_objects;
};

} // namespace editor::objects
