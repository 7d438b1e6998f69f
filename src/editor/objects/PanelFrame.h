// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common frame of the property panels: 2835 x 5295 twips, light grey, with its caption at the
// top. Controls are placed in twips inside it through the screen metrics.

#include <QAbstractItemView>
#include <QFrame>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace editor::objects {

class PanelFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 2835;
    static constexpr int kHeightTwips = 5295;

    PanelFrame(const QString& objectName, const QString& caption, QWidget* parent);

    // Places a control at Left, Top, Width, Height in twips inside its parent.
    static void place(QWidget* w, int left, int top, int width, int height);
    // Gives a widget (and a list's viewport) the light grey of the panels.
    static void setGrey(QWidget* w);

protected:
    // A button that takes the focus from the keyboard only.
    static QPushButton* button(QWidget* parent, const char* name, const QString& caption);
    // The text box of the text panels: tagged "input", white.
    static void setUpInputField(QWidget* field);
    // The Bold, Underline and Italic boxes of the text panels, named from nameFormat ("%1": 0 to 2).
    void addStyleBoxes(QCheckBox* (&boxes)[3], const QString& nameFormat,
                       const std::function<void(int, bool)>& toggled);
    // A hidden import field list at Left, Top, Width, Height; chosen runs for a changed current
    // row and for a clicked entry.
    QListWidget* addImportList(const char* name, QAbstractItemView::SelectionMode mode, int left, int top,
                               int width, int height);
    void onImportEntry(QListWidget* list, const std::function<void(int)>& chosen);

    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    bool m_ownFrame = true;
};

} // namespace editor::objects
