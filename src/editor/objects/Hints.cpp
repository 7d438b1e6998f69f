// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/Hints.h"

#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "editor/EditorContext.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace editor::objects {

// Puts hints into the comment box and runs the yellow tool tip of the tool bar. One event filter
// watches the registered controls and looks up the hint of the widget that was moved over; moves
// over tool-bar buttons come in through toolButtonMoved instead. Two timers share the yellow box,
// the first showing it and the second hiding it, and the methods stop or restart them because a
// QTimer repeats by default. A move over the window background resets both the hint and the tool
// tip.
Hints::Hints(EditorContext& ctx, QWidget* window, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_window(window) {
    m_yellow = new QLabel(window);
    m_yellow->setObjectName(QStringLiteral("Yellowbox"));
    m_yellow->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_yellow->setLineWidth(1);
    m_yellow->setAlignment(Qt::AlignCenter);
    m_yellow->setFont(core::elementFont(QStringLiteral("MS Sans Serif"), 8.25, false, false, false));
    QPalette p = m_yellow->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 128));
    p.setColor(QPalette::WindowText, Qt::black);
    m_yellow->setPalette(p);
    // Without this a child label leaves its background to the parent, and the yellow would not be
    // painted.
    m_yellow->setAutoFillBackground(true);
    const auto& m = core::ScreenMetrics::instance();
    m_yellow->resize(m.toPixelsX(855), m.toPixelsY(210));
    m_yellow->hide();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(kShowDelayMs);
    // Precise timers never fire before their interval (coarse ones may by 5%).
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(kHideDelayMs);
    m_timer2->setTimerType(Qt::PreciseTimer);
    connect(m_timer1, &QTimer::timeout, this, &Hints::showTimerFired);
    connect(m_timer2, &QTimer::timeout, this, &Hints::hideTimerFired);
    // The hide delay runs from the start until the mouse moves over the window background.
    m_timer2->start();

    if (window) {
        window->setMouseTracking(true);
        window->installEventFilter(this);
    }
}

// A scroll area gets its mouse moves in its viewport, so both are registered with the same hint.
// Tracking is needed because a widget otherwise reports moves only while a button is held down.
// Adding a control again replaces its hint.
void Hints::addHint(QWidget* control, const QString& hint) {
    QWidget* target = control;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        target = area->viewport();
        control->setMouseTracking(true);
        control->installEventFilter(this);
        m_hints.insert(control, hint);
    }
    target->setMouseTracking(true);
    target->installEventFilter(this);
    m_hints.insert(target, hint);
}

void Hints::addCanvas(QWidget* canvas, std::function<bool()> instructionsShown) {
    m_canvas = canvas;
    m_instructionsShown = std::move(instructionsShown);
    canvas->setMouseTracking(true);
    canvas->installEventFilter(this);
}

void Hints::addSilent(QWidget* control) {
    // Mouse events that a control ignores go on to its parent and could reach the window, where
    // they would count as a background move and clear the hint.
    control->setAttribute(Qt::WA_NoMousePropagation);
}

bool Hints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_window) {
            backgroundMoved();
        } else if (watched == m_canvas) {
            if (!(m_instructionsShown && m_instructionsShown()))
                m_ctx.setComment(QString());
        } else {
            auto it = m_hints.constFind(watched);
            if (it != m_hints.constEnd())
                m_ctx.setComment(*it);
        }
    }
    // A move is watched, not consumed: the base filter returns false, so the control still
    // receives it.
    return QObject::eventFilter(watched, event);
}

void Hints::toolButtonMoved(QWidget* button, const QString& tip) {
    // A count that is running is not restarted, so steady movement cannot put off the tool tip.
    // Moves at 0 and 500 ms still show it at 600 ms, and with no further move it goes at 1500 ms.
    if (!m_timer1->isActive())
        m_timer1->start();
    m_timer2->start(); // restarts the 900 ms count
    if (m_yellow->text() != tip) {
        m_yellow->setText(tip);
        // 855 twips wide, or as wide as a longer name needs (a longer word of another language).
        const int base = core::ScreenMetrics::instance().toPixelsX(855);
        const int needed = m_yellow->fontMetrics().horizontalAdvance(tip) + 2 * m_yellow->frameWidth() + 6;
        m_yellow->resize(std::max(base, needed), m_yellow->height());
    }
    // Under the button: the buttons sit at Top 60 of the window, the tool tip at Top 420.
    if (m_window) {
        const QPoint at = button->mapTo(m_window, QPoint(0, 0));
        const int below = core::ScreenMetrics::instance().toPixelsY(420 - 60);
        // A box wider than the room right of the button stays inside the window.
        const int left = std::max(0, std::min(at.x(), m_window->width() - m_yellow->width()));
        // In a window 800 wide, with a box of 57 and the button at 760, left is 743. In a window
        // narrower than the box it is 0.
        m_yellow->move(left, at.y() + below);
    }
}

void Hints::toolButtonPressed() {
    m_timer1->stop();
    m_yellow->hide();
}

void Hints::backgroundMoved() {
    m_timer1->stop();
    m_timer2->stop();
    m_yellow->hide();
    m_ctx.setComment(QString());
}

void Hints::showTimerFired() {
    m_yellow->show();
    m_yellow->raise();
    // Restarted so that the tool tip gets its full 900 ms from here, whatever was left of the
    // earlier count.
    m_timer2->start();
    m_timer1->stop();
}

void Hints::hideTimerFired() {
    // The second timer itself keeps repeating; hiding a box that is hidden already changes
    // nothing.
    m_timer1->stop();
    m_yellow->hide();
}

} // namespace editor::objects
