// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Line Panel: width, style and colour of the current line.

#include "editor/objects/PanelFrame.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace editor::objects {

class ObjectCommands;

class LinePanel : public PanelFrame {
    Q_OBJECT
public:
    LinePanel(ObjectCommands& objects, QWidget* parent);

    QLabel* widthHeading = nullptr;
    QListWidget* lineWidthList = nullptr;
    QListWidget* lineStyleList = nullptr;
    QPushButton* snapButton = nullptr;  // Snapbutton
    QPushButton* colorButton = nullptr; // Colorbutton2

    // Choose an entry as code does: the entry's handling runs even when it is current already.
    void setWidthEntry(int entry);
    void setStyleEntry(int entry);

private:
    void widthChosen(int entry);
    void styleChosen(int entry);
    void colourClicked();

    ObjectCommands& m_objects;
};

} // namespace editor::objects
