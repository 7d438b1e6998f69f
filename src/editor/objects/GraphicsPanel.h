// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Graphics Panel: the current image's file name (a click chooses another file), the image
// import field, Reproportion and Rotate.

#include "editor/objects/PanelFrame.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace editor::objects {

class ObjectCommands;

class GraphicsPanel : public PanelFrame {
    Q_OBJECT
public:
    GraphicsPanel(ObjectCommands& objects, QWidget* parent);

    QLabel* theLabel = nullptr;          // Thelabel(1), "Graphics File Name"
    QLabel* pictureFile = nullptr;       // Picturefile
    QPushButton* importButton = nullptr; // Importbutton2
    QListWidget* importList = nullptr;   // Importlist2
    QPushButton* snapButton = nullptr;   // Snapbutton3
    QPushButton* reproportionButton = nullptr;
    QPushButton* rotateButton = nullptr;

    // Shows the current image's file name; a name too long for the box shows its end (the
    // file's own name) and the whole name as the box's tool tip.
    void setFileName(const QString& name);

    // Height = Width x pixel height / pixel width, then the band, the handles and aspectRatio.
    void reproportion();
    // Turns a raster image a quarter turn and exchanges its Width and Height.
    void rotateImage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void importClicked();

    ObjectCommands& m_objects;
};

} // namespace editor::objects
