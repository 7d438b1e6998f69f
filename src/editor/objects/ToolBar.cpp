#include "editor/objects/ToolBar.h"

#include "core/ScreenMetrics.h"
#include "editor/objects/ToolButton.h"
#include "editor/objects/ToolIcons.h"

namespace editor::objects {

const std::vector<ToolBar::Entry>& ToolBar::entries() {
    using K = core::ObjectKind;
    static const std::vector<Entry> e = {
        {"Txt_button", K::Text, "Text"},           {"Rotate_Button", K::RotatedText, "Rotated Tx"},
        {"Pict_button", K::Image, "Image"},        {"Line_button", K::Line, "Line"},
        {"Rect_button", K::Square, "Box"},         {"Oval_Button", K::Circle, "Circle/Oval"},
        {"Barcode_button", K::BarCode, "Barcode"}, {"Postnet_Button", K::Postnet, "POSTNET"},
    };
    return e;
}

ToolBar::ToolBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ToolBar"));
    const auto& m = core::ScreenMetrics::instance();
    // Each picture is 360 x 330 twips.
    const QSize size(m.toPixelsX(360), m.toPixelsY(330));
    int x = 0;
    for (const Entry& e : entries()) {
        auto* b = new ToolButton(QLatin1String(e.name), QLatin1String(e.tip), toolPicture(e.kind, false, size),
                                 toolPicture(e.kind, true, size), this);
        b->move(x, 0);
        x += size.width();
        const core::ObjectKind kind = e.kind;
        connect(b, &ToolButton::released, this, [this, kind] { emit createRequested(kind); });
        m_buttons.push_back(b);
    }
    setFixedSize(x, size.height());
}

ToolButton* ToolBar::button(const QString& objectName) const {
    for (ToolButton* b : m_buttons)
        if (b->objectName() == objectName)
            return b;
    return nullptr;
}

} // namespace editor::objects
