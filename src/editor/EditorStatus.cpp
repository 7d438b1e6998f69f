// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorStatus.h"

#include "core/ScreenMetrics.h"
#include "core/ShownNumbers.h"
#include "core/Symbology.h"
#include "core/Units.h"
#include "document/Arrange.h"
#include "editor/FormEditorWindow.h"
#include "editor/Selection.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/ScrollBars.h"
#include "editor/canvas/ViewTransform.h"
#include "print/SymbolObject.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <cstdlib>

namespace editor {

namespace {

int px(double twips) {
    return core::ScreenMetrics::instance().toPixelsX(twips);
}
int py(double twips) {
    return core::ScreenMetrics::instance().toPixelsY(twips);
}

} // namespace

EditorStatus::EditorStatus(FormEditorWindow& window) : QObject(&window), m_window(window) {
    // Inside the client, right below the canvas's horizontal scroll bar: the client fills the
    // screen's height, so a bar at the window's foot would lie off screen.
    auto* bar = new QStatusBar(window.clientArea());
    m_bar = bar;
    bar->setObjectName(QStringLiteral("EditorStatus"));
    bar->setSizeGripEnabled(false);
    const double editorWidth = window.editorWidthTwips();
    const double editorHeight = window.editorHeightTwips();
    bar->setGeometry(0, py(editorHeight - 1440 + 240) + 2, px(editorWidth - 3600 + 255), py(360));
    auto addLabel = [bar](const char* name, int stretch) {
        auto* l = new QLabel(bar);
        l->setObjectName(QString::fromLatin1(name));
        bar->addWidget(l, stretch);
        return l;
    };
    m_position = addLabel("StatusPosition", 0);
    m_position->setMinimumWidth(220);
    m_object = addLabel("StatusObject", 1);
    m_zoom = new QLabel(bar);
    m_zoom->setObjectName(QStringLiteral("StatusZoom"));
    bar->addPermanentWidget(m_zoom);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &EditorStatus::update);
    // Many element changes at once (a removal of everything, an Open) update it once.
    auto later = [this] { m_timer->start(); };
    document::FormDocument* doc = &window.document();
    connect(doc, &document::FormDocument::elementChanged, this, later);
    connect(doc, &document::FormDocument::elementRemoved, this, later);
    connect(doc, &document::FormDocument::everythingChanged, this, later);
    connect(doc, &document::FormDocument::formatChanged, this, later);
    canvas::Canvas* canvas = window.canvas();
    connect(canvas, &canvas::Canvas::mouseMoved, this, [this, canvas](QMouseEvent* e) {
        m_pointerInClient = QPointF(canvas->pos()) + e->position();
        m_pointer = canvas->view().twipsPoint(e->position());
        updatePointer();
    });
    // A zoom or a scroll puts another point of the label under a pointer that did not move.
    for (QScrollBar* bar : {window.scrollBars()->vertical(), window.scrollBars()->horizontal()})
        connect(bar, &QScrollBar::valueChanged, this, &EditorStatus::pointerViewChanged);
    // After the canvas's own handling of the release: a click may have selected an object.
    connect(canvas, &canvas::Canvas::mouseReleased, this, later);
    connect(canvas, &canvas::Canvas::zoomWheel, this, [this](int steps, QPoint at) {
        double z = m_window.zoom();
        for (int i = 0; i < std::abs(steps); ++i)
            z = steps > 0 ? canvas::ViewTransform::zoomIn(z) : canvas::ViewTransform::zoomOut(z);
        m_window.setZoom(z, at);
    });
    update();
}

void EditorStatus::updateLater() {
    m_timer->start();
}

void EditorStatus::pointerViewChanged() {
    if (!m_pointerInClient)
        return;
    const canvas::Canvas* canvas = m_window.canvas();
    m_pointer = canvas->view().twipsPoint(*m_pointerInClient - QPointF(canvas->pos()));
    updatePointer();
}

QString EditorStatus::lengthText(double twips) const {
    // The window's unit: inches with three decimals, millimetres with one, written as the user's
    // locale writes numbers (as Position and Size shows them).
    if (m_window.document().format().mmUnits)
        return QStringLiteral("%1 mm").arg(core::shownNumber(twips / core::kTwipsPerMillimetre, 'f', 1));
    //: A length in inches in the status bar
    return QCoreApplication::translate("Editor", "%1 in")
        .arg(core::shownNumber(twips / core::kTwipsPerInch, 'f', 3));
}

void EditorStatus::updatePointer() {
    if (!m_pointer) {
        m_position->clear();
        return;
    }
    m_position->setText(
        QStringLiteral("X %1   Y %2").arg(lengthText(m_pointer->x()), lengthText(m_pointer->y())));
}

void EditorStatus::update() {
    m_timer->stop();
    updatePointer();
    m_zoom->setText(QStringLiteral("%1 %").arg(m_window.canvas()->view().zoomPercent()));
    const document::FormDocument& doc = m_window.document();
    if (const document::Objects all = selectedObjects(m_window); all.size() > 1) {
        // Several objects: how many, and the size of their bounds.
        const QRectF b = document::objectsBounds(doc, all);
        m_object->setText(QCoreApplication::translate("Editor", "%1 objects   %2 \u00d7 %3")
                              .arg(all.size())
                              .arg(lengthText(b.width()), lengthText(b.height())));
        return;
    }
    const auto& cur = m_window.state().currentObject;
    const core::ObjectKind kind = cur ? doc.objectKind(*cur) : core::ObjectKind::None;
    if (kind == core::ObjectKind::None) {
        m_object->clear();
        return;
    }
    // A line's size is that of its line, not of its anchor.
    QRectF b = doc.bounds(*cur);
    if (core::isLineKind(kind) && doc.line(cur->index))
        b = doc.bounds({core::FamilyId::Linebox, cur->index});
    QString name = core::kindName(kind);
    QString problem;
    if (kind == core::ObjectKind::Symbol) {
        // A symbol names its symbology, and says why its data cannot be encoded, as it is typed.
        if (const core::TextElement* t = doc.text(cur->index)) {
            const int entry = core::symbologyEntry(core::zintOfLinkItem(t->linkItem), t->symbol.ean8);
            if (entry >= 0)
                name = QString::fromLatin1(core::symbologyAt(entry).name);
            problem = print::symbolProblem(*t);
        }
    }
    m_object->setText(
        QStringLiteral("%1   %2 \u00d7 %3").arg(name, lengthText(b.width()), lengthText(b.height())) +
        (problem.isEmpty() ? QString() : QStringLiteral("   ") + problem));
}

} // namespace editor
