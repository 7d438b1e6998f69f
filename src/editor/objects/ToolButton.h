#pragma once
// A picture button of the tool bar: it shows its normal picture, its pressed picture while the
// mouse button is down, and runs its command when the mouse button comes up.

#include <QPixmap>
#include <QWidget>

namespace editor::objects {

class ToolButton : public QWidget {
    Q_OBJECT
public:
    ToolButton(const QString& objectName, const QString& toolTipText, const QPixmap& normal, const QPixmap& pressed,
               QWidget* parent);

    QString toolTipText() const { return m_tip; }
    // 1 while the normal picture shows, 2 while the pressed one does.
    int shownPicture() const { return m_shown; }
    QSize sizeHint() const override;

signals:
    void pressed();
    void released();
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString m_tip;
    QPixmap m_pictures[3]; // 0 unused, 1 normal, 2 pressed
    int m_shown = 1;
};

} // namespace editor::objects
