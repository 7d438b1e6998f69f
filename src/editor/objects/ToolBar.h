#pragma once
// The tool bar: eight picture buttons side by side that run the creation commands.

#include "core/ObjectKind.h"

#include <QWidget>
#include <vector>

namespace editor::objects {

class ToolButton;

class ToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent);

    struct Entry {
        const char* name;
        core::ObjectKind kind;
        const char* tip;
    };
    // The buttons from left to right.
    static const std::vector<Entry>& entries();

    ToolButton* button(int i) const { return m_buttons.at(std::size_t(i)); }
    ToolButton* button(const QString& objectName) const;
    int count() const { return int(m_buttons.size()); }

signals:
    // A button was released: create an object of this kind.
    void createRequested(core::ObjectKind kind);

private:
    std::vector<ToolButton*> m_buttons;
};

} // namespace editor::objects
