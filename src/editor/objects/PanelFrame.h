#pragma once
// The common frame of the property panels: 2835 x 5295 twips, light grey, with its caption at the
// top. Controls are placed in twips inside it through the screen metrics.

#include <QFrame>
#include <QString>

class QLabel;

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
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    bool m_ownFrame = true;
};

} // namespace editor::objects
