// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/ToolBar.h"

#include "core/ScreenMetrics.h"
#include "editor/objects/ToolIcons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QToolButton>

namespace editor::objects {

// Runs a row of picture buttons whose shared key is the position in this table: the same index
// selects the button, its pictures, the picture now shown and the object kind. The constructor
// takes over the window's buttons or makes its own, then installs the tool bar as their event
// filter. The filter consumes the mouse events it handles, so commands come from its signals and
// not from the buttons' own clicked. A left press shows the pressed picture, and the matching
// release either hands a drag to the drop handler or emits createRequested.
const std::vector<ToolBar::Entry>& ToolBar::entries() {
    using K = core::ObjectKind;
    static const std::vector<Entry> e = {
        {"Txt_button", K::Text, QT_TRANSLATE_NOOP("Objects", "Text")},
        //: Tool tip of the rotated text tool, short for "Rotated Text"
        {"Rotate_Button", K::RotatedText, QT_TRANSLATE_NOOP("Objects", "Rotated Tx")},
        {"Pict_button", K::Image, QT_TRANSLATE_NOOP("Objects", "Image")},
        {"Line_button", K::Line, QT_TRANSLATE_NOOP("Objects", "Line")},
        //: Tool tip of the rectangle tool
        {"Rect_button", K::Square, QT_TRANSLATE_NOOP("Objects", "Box")},
        {"Oval_Button", K::Circle, QT_TRANSLATE_NOOP("Objects", "Circle/Oval")},
        {"Barcode_button", K::BarCode, QT_TRANSLATE_NOOP("Objects", "Barcode")},
        {"Postnet_Button", K::Postnet, QT_TRANSLATE_NOOP("Objects", "POSTNET")},
        {"Symbol_button", K::Symbol, QT_TRANSLATE_NOOP("Objects", "Other Bar Codes")},
    };
    return e;
}

ToolBar::ToolBar(QWidget* area, const std::array<QAbstractButton*, kToolButtonCount>& existing,
                 QObject* parent)
    : QObject(parent) {
    const auto& m = core::ScreenMetrics::instance();
    // Each picture is 360 x 330 twips.
    const QSize size(m.toPixelsX(360), m.toPixelsY(330));
    for (int i = 0; i < kToolButtonCount; ++i) {
        const Entry& e = entries()[std::size_t(i)];
        QAbstractButton* b = existing[std::size_t(i)];
        // Decided slot by slot: a button that is passed in keeps its own geometry, a missing one
        // is placed by its index. With pictures 24 pixels wide, button 3 starts at x = 72.
        if (!b) {
            auto* t = new QToolButton(area);
            t->setObjectName(QLatin1String(e.name));
            t->setGeometry(i * size.width(), 0, size.width(), size.height());
            t->setFocusPolicy(Qt::NoFocus);
            b = t;
        }
        // Drawn for the size the button has now, so its geometry must be set before this; a later
        // resize does not redraw them. Slot 0 stays empty so that the index equals the picture
        // number, 1 or 2.
        m_pictures[std::size_t(i)][1] = toolPicture(e.kind, false, b->size());
        m_pictures[std::size_t(i)][2] = toolPicture(e.kind, true, b->size());
        // The picture is the whole button: no face of the style's own under it.
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; margin: 0px; }"));
        b->setIconSize(b->size());
        // Without tracking, Qt sends mouse moves only while a mouse button is held, and
        // buttonMoved would not be emitted on plain hovering.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        // Has to be stored before showPicture, which sets the icon through m_buttons.
        m_buttons[std::size_t(i)] = b;
        showPicture(i, 1);
    }
}

QAbstractButton* ToolBar::button(const QString& objectName) const {
    for (QAbstractButton* b : m_buttons)
        if (b && b->objectName() == objectName)
            return b;
    return nullptr;
}

int ToolBar::indexOf(const QObject* button) const {
    for (int i = 0; i < kToolButtonCount; ++i)
        if (m_buttons[std::size_t(i)] == button)
            return i;
    return -1;
}

QString ToolBar::toolTipText(int i) const {
    // The table holds the untranslated text, so the translation is looked up at each call.
    return QCoreApplication::translate("Objects", entries().at(std::size_t(i)).tip);
}

void ToolBar::showPicture(int i, int picture) {
    m_shown[std::size_t(i)] = picture;
    m_buttons[std::size_t(i)]->setIcon(QIcon(m_pictures[std::size_t(i)][std::size_t(picture)]));
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event) {
    const int i = indexOf(watched);
    if (i < 0)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt delivers the second press of a quick pair as a double click. If it were not treated as a
    // press, the release after it would find picture 1 showing and be ignored.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_pressGlobal = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            showPicture(i, 2);
            emit buttonPressed(i);
        }
        return true;
    case QEvent::MouseButtonRelease:
        // A release counts only after a left press on this same button, which the pressed picture
        // records.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_shown[std::size_t(i)] == 2) {
            showPicture(i, 1);
            const auto* m = static_cast<QMouseEvent*>(event);
            const QPoint global = m->globalPosition().toPoint();
            auto* w = static_cast<QWidget*>(watched);
            // Dragged off the button and let go: the handler may place the object there.
            const bool dragged =
                (global - m_pressGlobal).manhattanLength() >= QApplication::startDragDistance() &&
                !w->rect().contains(w->mapFromGlobal(global));
            // A drag needs both the distance and a release outside the button. With a start
            // distance of 10, letting go 4 pixels away just past the edge is still a click.
            // Without a handler, or when it returns false, the command runs as for a click.
            if (dragged && m_drop && m_drop(entries()[std::size_t(i)].kind, global))
                return true;
            emit createRequested(entries()[std::size_t(i)].kind);
        }
        return true;
    case QEvent::MouseMove:
        emit buttonMoved(i);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace editor::objects
