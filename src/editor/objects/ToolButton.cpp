/*
 * A self-painted widget that swaps between two pictures on left press and release and reports
 * both, along with mouse moves, as signals. Its fixed size comes from the normal picture, and the
 * pressed one is drawn into the same rectangle.
 */
#include "editor/objects/ToolButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace editor::objects {

ToolButton::ToolButton(const QString& objectName, const QString& toolTipText, const QPixmap& normal,
                       const QPixmap& pressed, QWidget* parent)
    : QWidget(parent), m_tip(toolTipText) {
    setObjectName(objectName);
    m_pictures[1] = normal;
    m_pictures[2] = pressed;
    setMouseTracking(true);
    setFixedSize(normal.deviceIndependentSize().toSize());
}

QSize ToolButton::sizeHint() const { return m_pictures[1].deviceIndependentSize().toSize(); }

void ToolButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), m_pictures[m_shown]);
}

void ToolButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_shown = 2;
    update();
    emit pressed();
}

// A release counts only after a left press on this widget, which m_shown == 2 records.
void ToolButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_shown != 2)
        return;
    m_shown = 1;
    update();
    emit released();
}

void ToolButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
}

} // namespace editor::objects
