// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/SymbolPanel.h"

#include "core/Symbology.h"
#include "document/FormDocument.h"
#include "document/Properties.h"
#include "editor/objects/InsertCommands.h"
#include "editor/objects/ObjectCommands.h"
#include "print/SymbolObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace editor::objects {

namespace {
// Builds the Symbol Panel and keeps its controls and the current symbol in step. A changed control
// wraps a document setter in an operation and gives it to apply, which finds the current object,
// runs the operation on its slot and, if that succeeds, refreshes the handles and the message.
// load goes the other way and fills the controls from an element, with m_loading set so that the
// signals this causes write nothing back. Import and numbering only replace the field's text, so
// their results reach the document through the same path.
constexpr int kQrCode = 58;

// The parent owns the label, so a caller may pass the result straight to place and keep no
// pointer.
QLabel* caption(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

SymbolPanel::SymbolPanel(ObjectCommands& objects, QWidget* parent)
    : PanelFrame(QStringLiteral("Symbolpanel"), QCoreApplication::translate("Objects", "Symbol Panel"),
                 parent),
      m_objects(objects) {
    place(caption(this, "Symbologylabel", QCoreApplication::translate("Objects", "Symbology")), 180, 300,
          2400, 195);
    symbologyList = new QComboBox(this);
    symbologyList->setObjectName(QStringLiteral("Symbologylist"));
    symbologyList->addItems(core::symbologyNames());
    place(symbologyList, 120, 520, 2595, 330);

    place(caption(this, "Datalabel", QCoreApplication::translate("Objects", "Data")), 180, 960, 2400, 195);
    field = new QPlainTextEdit(this);
    field->setObjectName(QStringLiteral("Symbolfield"));
    setUpInputField(field);
    // Tab moves on to the next control instead of putting a tab character into the symbol's data.
    field->setTabChangesFocus(true);
    place(field, 120, 1180, 2595, 615);

    numberingButton = button(this, "Symbolnumbering", QCoreApplication::translate("Objects", "&Numbering"));
    place(numberingButton, 120, 1890, 1230, 312);
    importButton = button(this, "Symbolimport", QCoreApplication::translate("Objects", "&Import "));
    place(importButton, 1485, 1890, 1230, 312);
    ansiButton = button(this, "Symbolansi", QCoreApplication::translate("Objects", "&ASCII Char"));
    place(ansiButton, 120, 2280, 1230, 312);
    insertFieldButton =
        button(this, "Symbolinsertfield", QCoreApplication::translate("Objects", "Insert Fiel&d…"));
    place(insertFieldButton, 1485, 2280, 1230, 312);

    showText = new QCheckBox(QCoreApplication::translate("Objects", "Show text"), this);
    showText->setObjectName(QStringLiteral("Showtext"));
    place(showText, 180, 2730, 2400, 255);

    place(caption(this, "Modulelabel", QCoreApplication::translate("Objects", "Module size (mm)")), 180, 3150,
          1560, 195);
    moduleSize = new QDoubleSpinBox(this);
    moduleSize->setObjectName(QStringLiteral("Modulesize"));
    moduleSize->setRange(core::kMinModuleMm, core::kMaxModuleMm);
    // The box rounds to two decimals, so a stored 0.333 shows as 0.33; m_loading keeps the rounded
    // value from being written back during load.
    moduleSize->setDecimals(2);
    moduleSize->setSingleStep(0.05);
    // Values are reported while the user types, not only on Enter or when the box loses focus.
    moduleSize->setKeyboardTracking(true);
    place(moduleSize, 1740, 3090, 975, 330);

    levelLabel = caption(this, "Levellabel", QCoreApplication::translate("Objects", "Error correction"));
    place(levelLabel, 180, 3600, 1560, 195);
    levelList = new QComboBox(this);
    levelList->setObjectName(QStringLiteral("Levellist"));
    levelList->addItems({QStringLiteral("L  7 %"), QStringLiteral("M 15 %"), QStringLiteral("Q 25 %"),
                         QStringLiteral("H 30 %")});
    place(levelList, 1740, 3540, 975, 330);

    message = caption(this, "Symbolmessage", QString());
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette red = message->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    message->setPalette(red);
    place(message, 120, 4020, 2595, 1155);

    // The field list opens at the foot of the panel, in place of the message (hidden while the
    // list is open), wide enough for the fields' names and over no control.
    importList = addImportList("Symbolimportlist", QAbstractItemView::SingleSelection, 120, 4020, 2595, 1155);

    connect(symbologyList, &QComboBox::currentIndexChanged, this, [this](int entry) {
        if (entry < 0)
            return;
        // Runs before apply and outside its checks, so the controls suit the symbology even during
        // a load or without a current object.
        enableFor(entry);
        // The operation gets the slot from apply, and fitToSymbol goes along so that the setter
        // can fit the object's size to the changed symbol.
        apply([entry](document::FormDocument& doc, core::EditorState& state, int slot) {
            return document::setSymbology(doc, state, slot, entry, &fitToSymbol);
        });
    });
    connect(field, &QPlainTextEdit::textChanged, this, [this] {
        apply([text = fieldText()](document::FormDocument& doc, core::EditorState& state, int slot) {
            return document::setSymbolData(doc, state, slot, text, &fitToSymbol);
        });
    });
    connect(showText, &QCheckBox::toggled, this, [this](bool on) {
        apply([on](document::FormDocument& doc, core::EditorState& state, int slot) {
            return document::setSymbolShowText(doc, state, slot, on, &fitToSymbol);
        });
    });
    connect(moduleSize, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        apply([mm](document::FormDocument& doc, core::EditorState& state, int slot) {
            return document::setSymbolModule(doc, state, slot, mm, &fitToSymbol);
        });
    });
    connect(levelList, &QComboBox::currentIndexChanged, this, [this](int entry) {
        if (entry >= 0)
            apply([entry](document::FormDocument& doc, core::EditorState& state, int slot) {
                // Levels count from 1 and rows from 0: "M 15 %" is row 1 and is stored as 2. load
                // takes the 1 off again.
                return document::setSymbolLevel(doc, state, slot, entry + 1, &fitToSymbol);
            });
    });
    connect(importButton, &QPushButton::clicked, this, &SymbolPanel::importClicked);
    onImportEntry(importList, [this](int row) {
        // The empty first entry closes the list, as in the Text Panel.
        if (row == 0 && !importList->isHidden())
            closeImportList();
    });
    connect(numberingButton, &QPushButton::clicked, this, &SymbolPanel::numberingClicked);
    connect(insertFieldButton, &QPushButton::clicked, this,
            [this] { m_objects.insertField(insertFieldButton); });
    connect(ansiButton, &QPushButton::clicked, this, [this] { m_objects.toggleCharacterPicker(); });
}

QString SymbolPanel::fieldText() const {
    QString t = field->toPlainText();
    // The edit box breaks lines with LF, while the caption holds CR LF: "A", LF, "B" is handed on
    // with CR LF between the letters. setFieldText turns it back.
    t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return t;
}

void SymbolPanel::setFieldText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // setPlainText sends textChanged, moves the cursor and clears the box's undo history even for
    // equal text, so it is called only for a real difference.
    if (field->toPlainText() != plain)
        field->setPlainText(plain);
}

void SymbolPanel::enableFor(int entry) {
    const core::Symbology& s = core::symbologyAt(entry);
    // Error correction can be chosen for QR codes only, and the text option for linear symbologies
    // only. The controls are disabled, not cleared, so their values survive a change of symbology.
    levelList->setEnabled(s.zint == kQrCode);
    levelLabel->setEnabled(s.zint == kQrCode);
    showText->setEnabled(s.linear);
}

void SymbolPanel::closeImportList() {
    // The full name is needed: inside the class, the plain name finds this method, which takes no
    // arguments, and not the helper.
    editor::objects::closeImportList(importList, importButton);
    message->show();
}

void SymbolPanel::load(const core::TextElement& e) {
    m_loading = true;
    // One code can stand for more than one list entry, so the ean8 flag is passed too. A negative
    // result shows the first entry.
    const int entry = std::max(0, core::symbologyEntry(core::zintOfLinkItem(e.linkItem), e.symbol.ean8));
    symbologyList->setCurrentIndex(entry);
    // Called directly because setCurrentIndex sends no signal when the entry is already current.
    enableFor(entry);
    setFieldText(e.caption);
    showText->setChecked(e.symbol.showText);
    moduleSize->setValue(e.symbol.moduleMm);
    // Clamped before the shift to rows: level 3 shows row 2, and a level of 0 shows row 0, as 1
    // does.
    levelList->setCurrentIndex(std::clamp(e.symbol.qrLevel, 1, 4) - 1);
    closeImportList();
    m_loading = false;
    // apply returned early for the signals above and refreshed nothing, so the message is set here
    // from the loaded element.
    showMessage(e);
}

void SymbolPanel::fitToSymbol(core::TextElement& e) {
    // When no natural size can be given, the object keeps its present width and height.
    if (const auto size = print::symbolNaturalSize(e)) {
        e.width = float(size->width());
        e.height = float(size->height());
    }
}

void SymbolPanel::showMessage(const core::TextElement& e) {
    message->setText(print::symbolProblem(e));
}

void SymbolPanel::apply(const Operation& op) {
    if (m_loading)
        return;
    auto& ctx = m_objects.context();
    const auto ref = m_objects.current(core::FamilyId::Textbox);
    // The order matters: ref is tested before it is used, and an operation that returns false
    // leaves handles and message as they are.
    if (!ref || !op(ctx.document(), ctx.state(), ref->index))
        return;
    m_objects.showCurrentHandles();
    // The element is looked up again after the operation, so the message describes its new state.
    if (const core::TextElement* e = ctx.document().text(ref->index))
        showMessage(*e);
}

void SymbolPanel::importClicked() {
    auto& ctx = m_objects.context();
    // The button has two roles: the first click opens the list, the next one takes the selected
    // field and closes it.
    if (!importListOpen(importButton)) {
        message->hide();
        openImportList(importList, importButton, true);
        return;
    }
    // Read before the list is closed. A part "Name" gives the data "*Import*Name"; an empty part
    // leaves the field alone.
    const QString part = importFieldPart(importList);
    closeImportList();
    if (!part.isEmpty())
        setFieldText(QStringLiteral("*Import*") + part);
    ctx.focusUtility();
}

void SymbolPanel::numberingClicked() {
    auto& ctx = m_objects.context();
    // The numbering text replaces the whole field and is not inserted at the cursor; an empty
    // answer changes nothing.
    if (const QString text = m_objects.askNumbering(); !text.isEmpty())
        setFieldText(text);
    ctx.focusUtility();
}

} // namespace editor::objects
