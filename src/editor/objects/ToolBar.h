// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool bar: nine picture buttons side by side that run the creation commands. Each button
// shows its normal picture, its pressed picture while the mouse button is down, and runs its
// command when the mouse button comes up. The buttons may be the window's own (they get the
// pictures and the behaviour) or be made here in the tool-bar strip.

#include "core/ObjectKind.h"
#include "editor/objects/ObjectCommandsHost.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace editor::objects {

class ToolBar : public QObject {
    Q_OBJECT
public:
    struct Entry {
        const char* name;
        core::ObjectKind kind;
        const char* tip;
    };
    // The buttons from left to right.
    static const std::vector<Entry>& entries();

    // existing: the window's buttons in order (or all nullptr: they are made in area).
    ToolBar(QWidget* area, const std::array<QAbstractButton*, kToolButtonCount>& existing,
            QObject* parent = nullptr);

    QAbstractButton* button(int i) const { return m_buttons.at(std::size_t(i)); }
    QAbstractButton* button(const QString& objectName) const;
    int indexOf(const QObject* button) const;
    int count() const { return int(m_buttons.size()); }
    QString toolTipText(int i) const;
    // A button dragged away from itself and released: the handler gets the kind and the pointer's
    // place on the screen and returns whether it placed the object there (on the canvas); when it
    // did not, the button runs its command as for a click.
    using DropHandler = std::function<bool(core::ObjectKind kind, const QPoint& global)>;
    void setDropHandler(DropHandler handler) { m_drop = std::move(handler); }

    // 1 while button i shows its normal picture, 2 while it shows the pressed one.
    int shownPicture(int i) const { return m_shown.at(std::size_t(i)); }

signals:
    void buttonPressed(int i);
    void buttonMoved(int i);
    // A button came up: create an object of this kind.
    void createRequested(core::ObjectKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicture(int i, int picture);

    std::array<QAbstractButton*, kToolButtonCount> m_buttons{};
    std::array<int, kToolButtonCount> m_shown{1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<std::array<QPixmap, 3>, kToolButtonCount> m_pictures; // [i][1] normal, [i][2] pressed
    DropHandler m_drop;
    QPoint m_pressGlobal;
};

} // namespace editor::objects
