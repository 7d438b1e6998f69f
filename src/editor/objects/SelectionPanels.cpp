// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/SelectionPanels.h"

#include "document/FormDocument.h"
#include "document/Properties.h"
#include "editor/EditorContext.h"
#include "editor/objects/GraphicsPanel.h"
#include "editor/objects/LinePanel.h"
#include "editor/objects/ObjectCommands.h"
#include "editor/objects/RotatedTextPanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/SymbolPanel.h"
#include "editor/objects/TextPanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace editor::objects {

using core::ElementRef;
using core::FamilyId;
using core::ObjectKind;

namespace {

// Shows the panel that suits an object's kind and copies the object's properties into its
// controls. loadPanelFor looks the element up, switches on its kind and either sets the list
// entries itself or hands over to loadTextPanel or to the Symbol Panel's load. loadTextPanel works
// on state().currentObject, not on the reference given to loadPanelFor, so both must name the same
// object. It also fills only a panel that panelShown reports, so the panel has to be shown before
// it is called.
const QString kPlaceholder = QStringLiteral("Text Placeholder");

} // namespace

// Leaves exactly one of the two panels visible, whichever was shown before. The title changes only
// when the Symbol Panel's direct parent is a QGroupBox; with another parent the caption stays as
// it is.
void SelectionPanels::showTextFrame(bool symbol) {
    m_objects.context().showPanel(PanelId::Text);
    m_objects.textPanel()->setVisible(!symbol);
    m_objects.symbolPanel()->setVisible(symbol);
    // A window's frame with a caption of its own names the panel it holds.
    if (auto* frame = qobject_cast<QGroupBox*>(m_objects.symbolPanel()->parentWidget()))
        frame->setTitle(symbol ? QCoreApplication::translate("Objects", "Symbol Panel")
                               : QCoreApplication::translate("Objects", "Text Panel"));
}

// --- selection ---

bool SelectionPanels::loadPanelFor(const ElementRef& ref) {
    auto& doc = m_objects.context().document();
    const core::ElementBase* base = doc.element(ref);
    // The lookup comes before any panel is switched, so a reference to no element leaves the shown
    // panel and the Edit menu as they were.
    if (!base) {
        m_objects.context().dialogs().message(
            QCoreApplication::translate("Objects", "(update screen) The object does not exist."), QString(),
            core::MsgButtons::Ok, core::MsgIcon::None);
        return false;
    }
    const ObjectKind kind = doc.objectKind(ref);
    switch (kind) {
    case ObjectKind::Square:
    case ObjectKind::Circle: {
        m_objects.context().showPanel(PanelId::Shape);
        m_objects.context().setEditMenuEnabled(false);
        m_objects.textPanel()->setTextControlsEnabled(false);
        if (const core::ShapeElement* s = doc.shape(ref.index)) {
            // The width is matched by the number in the entry's text, not by row: width 5 is row
            // 3. A width that is not listed, such as 4, leaves the list as it stands. The width
            // goes before the style because choosing it enables or disables the style list and,
            // beyond the first entry, chooses Inside.
            for (int i = 0; i < m_objects.shapePanel()->thicknessList->count(); ++i)
                if (m_objects.shapePanel()->thicknessList->item(i)->text().toInt() == s->borderWidth) {
                    m_objects.shapePanel()->setThicknessEntry(i);
                    break;
                }
            const int fill = s->fillStyle;
            m_objects.shapePanel()->setBorderStyleEntry(ShapePanel::entryOfBorderStyle(s->borderStyle));
            // Fill patterns are stored as their row number, so only 0 to 7 have an entry; another
            // value leaves the list untouched.
            if (fill >= 0 && fill <= 7)
                m_objects.shapePanel()->setFillStyleEntry(fill);
        }
        return true;
    }
    case ObjectKind::Line:
    case ObjectKind::HorizontalLine:
    case ObjectKind::VerticalLine: {
        m_objects.context().showPanel(PanelId::Line);
        m_objects.context().setEditMenuEnabled(false);
        m_objects.textPanel()->setTextControlsEnabled(false);
        if (const core::LineElement* l = doc.line(ref.index)) {
            const int style = l->borderStyle;
            // Widths count from 1 and rows from 0: width 3 shows row 2. Values outside the list go
            // to its nearest end, so width 0 shows row 0 and width 9 shows row 5.
            m_objects.linePanel()->setWidthEntry(std::clamp<int>(l->borderWidth - 1, 0, 5));
            m_objects.linePanel()->setStyleEntry(std::clamp(style - 1, 0, 4));
        }
        return true;
    }
    case ObjectKind::Image: {
        m_objects.context().showPanel(PanelId::Graphics);
        m_objects.context().setEditMenuEnabled(false);
        // The ratio goes to the shared editor state, as it does for a symbol; the panel itself
        // gets only the file name, which an image keeps in its tag.
        m_objects.context().state().aspectRatio = base->aspectRatio();
        m_objects.graphicsPanel()->setFileName(base->tag);
        return true;
    }
    case ObjectKind::RotatedText: {
        m_objects.context().showPanel(PanelId::RotatedText);
        m_objects.context().setEditMenuEnabled(true);
        // The flag is up only while loadTextPanel sets the controls. It goes back to 0, not to an
        // earlier value.
        m_objects.panelLoading = 1;
        loadTextPanel();
        m_objects.panelLoading = 0;
        return true;
    }
    case ObjectKind::Symbol: {
        showTextFrame(true);
        m_objects.context().setEditMenuEnabled(true);
        if (const core::TextElement* t = doc.text(ref.index)) {
            m_objects.context().state().aspectRatio = t->aspectRatio();
            m_objects.symbolPanel()->load(*t);
        }
        return true;
    }
    // Takes the kinds without a case of their own, bar codes and Postnet among them; these two are
    // told apart from the others further down.
    default: {
        showTextFrame(false);
        m_objects.context().setEditMenuEnabled(true);
        m_objects.panelLoading = 1;
        loadTextPanel();
        m_objects.panelLoading = 0;
        if (!doc.text(ref.index))
            return true;
        const bool code = kind == ObjectKind::BarCode || kind == ObjectKind::Postnet;
        // Runs at each load with either value, so an object that is no code gets the matching back
        // style too.
        document::setCodeBackStyle(doc, ref.index, code);
        m_objects.textPanel()->setTextControlsEnabled(!code);
        // A bar code turns the text controls off but keeps numbering, while Postnet has neither.
        // The button is set last, so this rule holds whatever the call above does to it.
        m_objects.textPanel()->numberingButton->setEnabled(kind != ObjectKind::Postnet);
        return true;
    }
    }
}

void SelectionPanels::loadTextPanel() {
    const auto& cur = m_objects.context().state().currentObject;
    if (!cur)
        return;
    auto& doc = m_objects.context().document();
    // The Text Panel is tested first, and only one of the two is filled. If the current object's
    // family does not fit the shown panel, the pointer is null and nothing changes.
    if (m_objects.panelShown(PanelId::Text)) {
        if (const core::TextElement* t = cur->family == FamilyId::Textbox ? doc.text(cur->index) : nullptr) {
            // The box is empty for the object's own placeholder only: a text object that reads
            // "Barcode" keeps that text (emptying the box would turn it into "Text Placeholder").
            const QString own = t->tag == QLatin1String("barcode")   ? QStringLiteral("Barcode")
                                : t->tag == QLatin1String("postnet") ? QStringLiteral("Postnet")
                                                                     : kPlaceholder;
            const bool placeholder = t->caption == own;
            const QString caption = placeholder ? QString() : t->caption;
            // The values are copied out before the first control is set, so the filling does not
            // depend on the element staying unchanged meanwhile.
            const bool bold = t->fontBold, underline = t->fontUnderline, italic = t->fontItalic;
            const int alignment = std::clamp<int>(t->alignment, 0, 2);
            m_objects.textPanel()->setFieldText(caption);
            m_objects.textPanel()->setStyle(0, bold);
            m_objects.textPanel()->setStyle(1, underline);
            m_objects.textPanel()->setStyle(2, italic);
            m_objects.textPanel()->setAlignment(alignment);
        }
    } else if (m_objects.panelShown(PanelId::RotatedText)) {
        if (const core::RotatedTextElement* r =
                cur->family == FamilyId::Rotextbox ? doc.rotated(cur->index) : nullptr) {
            // The measuring font is shared through ObjectCommands and follows the loaded rotated
            // text; the Text Panel branch leaves it alone.
            m_objects.measuringFont.name = r->fontName;
            m_objects.measuringFont.size = r->fontSize;
            m_objects.measuringFont.bold = r->fontBold;
            m_objects.measuringFont.underline = r->fontUnderline;
            m_objects.measuringFont.italic = r->fontItalic;
            // The box shows the caption without the blank that the box adds on either side, so
            // that editing it gives the same caption back; the placeholder shows as empty.
            QString shown = r->caption;
            if (shown == kPlaceholder) {
                shown.clear();
            } else {
                // At most one blank goes from either side: two blanks, "A" and one blank become
                // one blank and "A". The second test sees the shortened text, so a caption of a
                // single blank simply becomes empty.
                if (shown.startsWith(u' '))
                    shown.remove(0, 1);
                if (shown.endsWith(u' '))
                    shown.chop(1);
            }
            const bool bold = r->fontBold, underline = r->fontUnderline, italic = r->fontItalic;
            const int entry = RotatedTextPanel::entryOfAngle(r->angle);
            {
                // Showing the caption is no edit: the caption keeps its own blanks.
                const QSignalBlocker quiet(m_objects.rotatedTextPanel()->field);
                m_objects.rotatedTextPanel()->field->setText(shown);
            }
            // The blocker ended with the braces above and covered the field alone; signals of the
            // controls set from here on are not held back.
            m_objects.rotatedTextPanel()->setStyle(0, bold);
            m_objects.rotatedTextPanel()->setStyle(1, underline);
            m_objects.rotatedTextPanel()->setStyle(2, italic);
            // setCurrentIndex sends no change signal for an entry that is already current, whereas
            // setRotationEntry would run the rotation even then.
            m_objects.rotatedTextPanel()->rotateList->setCurrentIndex(entry);
        }
    }
}

} // namespace editor::objects
