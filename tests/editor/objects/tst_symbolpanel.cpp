// SPDX-License-Identifier: GPL-3.0-or-later
// The symbol object in the editor: the Objects menu's "Other Bar Codes" and the tool-bar button,
// the Symbol Panel (symbology, data with Import and Numbering, Show text, module size, QR Code's
// error correction, libzint's message as it is typed), and its drawing on the canvas.

#include "FakeEditorContext.h"

#include "core/Fonts.h"
#include "core/Symbology.h"
#include "editor/canvas/ElementPainter.h"
#include "editor/objects/SymbolPanel.h"
#include "editor/objects/TextPanel.h"
#include "editor/objects/ToolBar.h"
#include "print/Symbol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using core::FamilyId;
using core::ObjectKind;

namespace {
const core::TextElement* currentSymbol(FakeEditorContext& ctx) {
    const auto& cur = ctx.editorState.currentObject;
    return cur && cur->family == FamilyId::Textbox ? ctx.doc.text(cur->index) : nullptr;
}

QSizeF naturalSize(const core::TextElement& e) {
    return print::encodeSymbol(core::zintOfLinkItem(e.linkItem), e.symbol, e.caption).size;
}

bool sameSize(const core::TextElement& e, const QSizeF& s) {
    return std::abs(e.width - s.width()) < 0.01 && std::abs(e.height - s.height()) < 0.01;
}

// Types into the panel's data box as a user does (the box emptied first).
void typeData(editor::objects::SymbolPanel* panel, const QString& text) {
    panel->field->setFocus();
    panel->field->selectAll();
    QTest::keyClick(panel->field, Qt::Key_Delete);
    QTest::keyClicks(panel->field, text);
}
} // namespace

class TestSymbolPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { core::installFontSubstitutions(); }

    void menuCreatesEverySymbology_data() {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < core::symbologyCount(); ++i)
            QTest::newRow(core::symbologyAt(i).name) << i;
    }
    void menuCreatesEverySymbology() {
        QFETCH(int, entry);
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.createTextKind(QStringLiteral("text"));
        ctx.action(qPrintable(QStringLiteral("mnuSymbol%1").arg(entry)))->trigger();
        const core::TextElement* e = currentSymbol(ctx);
        QVERIFY(e);
        const core::Symbology& s = core::symbologyAt(entry);
        QCOMPARE(ctx.doc.objectKind(*ctx.editorState.currentObject), ObjectKind::Symbol);
        QCOMPARE(e->tag, QStringLiteral("symbol"));
        QCOMPARE(e->linkItem, QString::number(100 + s.zint));
        QCOMPARE(e->symbol.ean8, s.ean8);
        QCOMPARE(e->caption, QString::fromLatin1(s.sampleData));
        QCOMPARE(QPointF(e->left, e->top), QPointF(300, 100));
        // The size is the symbol's own at its module size; the object is in front and current.
        QVERIFY(sameSize(*e, naturalSize(*e)));
        QCOMPARE(ctx.doc.stackingOrder().back(), *ctx.editorState.currentObject);
        // White handles that do not resize: the module size sets the size.
        QVERIFY(ctx.deco.handles[2].visible && !ctx.deco.handles[2].enabled);
        QVERIFY(ctx.editorState.changed());
        // The Symbol Panel shows it, in the Text Panel's frame.
        auto* panel = ctx.objects->symbolPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(!ctx.objects->textPanel()->isVisible());
        QCOMPARE(ctx.shownPanel, editor::PanelId::Text);
        QCOMPARE(panel->symbologyList->currentIndex(), entry);
        QCOMPARE(panel->fieldText(), e->caption);
        QCOMPARE(panel->levelList->isEnabled(), s.zint == 58);
        QCOMPARE(panel->showText->isEnabled(), s.linear);
        QVERIFY(panel->message->text().isEmpty());
        QVERIFY(ctx.editMenuEnabled);
    }

    void toolBarButtonMakesTheSymbologyMadeLast() {
        FakeEditorContext ctx;
        ctx.window->show();
        QVERIFY(QTest::qWaitForWindowActive(ctx.window.get()));
        auto* bar = ctx.objects->toolBar();
        QAbstractButton* b = bar->button(QStringLiteral("Symbol_button"));
        QVERIFY(b);
        QCOMPARE(bar->toolTipText(bar->indexOf(b)), QStringLiteral("Other Bar Codes"));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(currentSymbol(ctx)->linkItem, QStringLiteral("158")); // QR Code at first
        // The data box takes the keyboard.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ctx.objects->symbolPanel()->field));
        ctx.action("mnuSymbol2")->trigger(); // EAN-13
        const auto first = *ctx.editorState.currentObject;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
        const core::TextElement* e = currentSymbol(ctx);
        QCOMPARE(e->linkItem, QStringLiteral("113"));
        // On the one before, the same place and size, in front of it.
        const core::TextElement* before = ctx.doc.text(first.index);
        QCOMPARE(QRectF(e->left, e->top, e->width, e->height),
                 QRectF(before->left, before->top, before->width, before->height));
        QVERIFY(e->stacking > before->stacking);
    }

    // libzint's message shows below the data as it is typed, and goes when the data is right.
    void messageAsDataIsTyped_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters in EAN-13") << 2 << "590123412345X"
                                           << "Invalid character in data";
        QTest::newRow("EAN-13 check digit") << 2 << "5901234123458"
                                            << "Invalid check digit '8', expecting '7'";
        QTest::newRow("UPC-A check digit") << 4 << "036000291453"
                                           << "Invalid check digit";
        QTest::newRow("right EAN-13") << 2 << "5901234123457"
                                      << "";
        QTest::newRow("Code 128 text") << 0 << "Lot 42/7"
                                       << "";
    }
    void messageAsDataIsTyped() {
        QFETCH(int, entry);
        QFETCH(QString, data);
        QFETCH(QString, message);
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createSymbol(entry);
        auto* panel = ctx.objects->symbolPanel();
        const QRectF before(currentSymbol(ctx)->left, currentSymbol(ctx)->top, currentSymbol(ctx)->width,
                            currentSymbol(ctx)->height);
        typeData(panel, data);
        const core::TextElement* e = currentSymbol(ctx);
        QCOMPARE(e->caption, data);
        if (message.isEmpty()) {
            QVERIFY2(panel->message->text().isEmpty(), qPrintable(panel->message->text()));
            QVERIFY(sameSize(*e, naturalSize(*e)));
        } else {
            QVERIFY2(panel->message->text().contains(message), qPrintable(panel->message->text()));
            // A symbol that cannot be encoded keeps its box.
            QCOMPARE(QRectF(e->left, e->top, e->width, e->height), before);
        }
    }

    void tooMuchForAQrCode() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createSymbol(7);
        auto* panel = ctx.objects->symbolPanel();
        panel->setFieldText(QString(7100, u'7'));
        QVERIFY(panel->message->text().contains(QStringLiteral("too long"), Qt::CaseInsensitive));
        panel->setFieldText(QString(5000, u'7'));
        QVERIFY(panel->message->text().isEmpty());
        // Level H holds less than level M (5,596 digits): the same data no longer fits.
        panel->levelList->setCurrentIndex(3);
        QCOMPARE(currentSymbol(ctx)->symbol.qrLevel, 4);
        QVERIFY(!panel->message->text().isEmpty());
    }

    void optionsChangeTheSymbolAndItsSize() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createSymbol(0); // Code 128
        auto* panel = ctx.objects->symbolPanel();
        const core::TextElement* e = currentSymbol(ctx);
        const QSizeF start(e->width, e->height);
        // Twice the module: twice the size.
        panel->moduleSize->setValue(2 * e->symbol.moduleMm);
        QVERIFY(std::abs(e->width - 2 * start.width()) < 0.05);
        QVERIFY(std::abs(e->height - 2 * start.height()) < 0.05);
        // Without its text line the symbol is lower, as wide.
        const QSizeF withText(e->width, e->height);
        panel->showText->setChecked(false);
        QVERIFY(!e->symbol.showText);
        QVERIFY(e->height < withText.height());
        QCOMPARE(e->width, float(withText.width()));
        // Another symbology: the LinkItem follows; the level list is for QR Code only.
        panel->symbologyList->setCurrentIndex(7);
        QCOMPARE(e->linkItem, QStringLiteral("158"));
        QVERIFY(panel->levelList->isEnabled());
        QVERIFY(sameSize(*e, naturalSize(*e)));
        panel->symbologyList->setCurrentIndex(3); // EAN-8 cannot take "ABC-12345"
        QCOMPARE(e->linkItem, QStringLiteral("113"));
        QVERIFY(e->symbol.ean8);
        QVERIFY(!panel->message->text().isEmpty());
    }

    // Import writes a merge reference; the editor shows the symbology's sample, without a message.
    void importAndNumbering() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createSymbol(2); // EAN-13
        auto* panel = ctx.objects->symbolPanel();
        QTest::mouseClick(panel->importButton, Qt::LeftButton);
        QVERIFY(panel->importList->isVisible());
        panel->importList->item(3)->setSelected(true);
        QTest::mouseClick(panel->importButton, Qt::LeftButton);
        QVERIFY(!panel->importList->isVisible());
        const core::TextElement* e = currentSymbol(ctx);
        QCOMPARE(e->caption, QStringLiteral("*Import*[3]"));
        QVERIFY(panel->message->text().isEmpty());
        QVERIFY(sameSize(*e, print::encodeSymbol(13, e->symbol, QStringLiteral("9501101530003")).size));

        ctx.scripted.inputAnswers << QStringLiteral("590123412345");
        QTest::mouseClick(panel->numberingButton, Qt::LeftButton);
        QCOMPARE(e->caption, QStringLiteral("*Numbering* 590123412345"));
        QVERIFY(panel->message->text().isEmpty());
    }

    // Selecting a symbol fills the Symbol Panel without changing it; selecting a text brings the
    // Text Panel back.
    void selectionSwitchesThePanels() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.createTextKind(QStringLiteral("text"));
        const auto text = *ctx.editorState.currentObject;
        ctx.objects->createSymbol(10); // Aztec
        const auto symbol = *ctx.editorState.currentObject;
        ctx.doc.update<core::TextElement>(symbol.index, [](core::TextElement& t) {
            t.symbol.moduleMm = 0.75f;
            t.caption = QStringLiteral("Hello");
        });
        const core::TextElement* e = ctx.doc.text(symbol.index);
        ctx.editorState.setChanged(false);
        ctx.selectObject(text);
        QVERIFY(ctx.objects->textPanel()->isVisible());
        QVERIFY(!ctx.objects->symbolPanel()->isVisible());
        ctx.selectObject(symbol);
        auto* panel = ctx.objects->symbolPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(!ctx.objects->textPanel()->isVisible());
        QCOMPARE(panel->symbologyList->currentIndex(), 10);
        QCOMPARE(panel->fieldText(), QStringLiteral("Hello"));
        QCOMPARE(panel->moduleSize->value(), 0.75);
        QVERIFY(!ctx.editorState.changed());
        QCOMPARE(e->caption, QStringLiteral("Hello"));
    }

    // The canvas draws the symbol as it prints, scaled into its box; red when it leaves the label.
    void canvasDrawsTheSymbol() {
        document::FormDocument doc;
        core::SheetFormat f;
        f.labelWidth = 5040;
        f.labelHeight = 2880;
        doc.setFormat(f);
        core::TextElement& e = doc.createText(doc.nextSlot());
        e.tag = QStringLiteral("symbol");
        e.linkItem = QStringLiteral("158");
        e.caption = QStringLiteral("ABC");
        e.symbol.moduleMm = 1;
        e.foreColor = core::kBlack;
        const QSizeF size = print::encodeSymbol(58, e.symbol, e.caption).size; // 29 modules
        e.left = 150;
        e.top = 150;
        e.width = float(size.width());
        e.height = float(size.height());
        auto render = [&] {
            QImage img(400, 300, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            editor::canvas::ElementPainter(15, 15).paintAll(p, doc);
            return img;
        };
        const double module = 1440 / 25.4 / 15; // pixels
        // The centre of the top-left finder pattern (modules 4..10 with the quiet zone) is dark,
        // the module between its ring and its core light, the quiet zone light.
        auto at = [&](double mx, double my) { return QPoint(int(10 + mx * module), int(10 + my * module)); };
        QImage img = render();
        QCOMPARE(QColor(img.pixel(at(7.5, 7.5))), QColor(Qt::black));
        QCOMPARE(QColor(img.pixel(at(5.5, 5.5))), QColor(Qt::white));
        QCOMPARE(QColor(img.pixel(at(4.5, 4.5))), QColor(Qt::black));
        QCOMPARE(QColor(img.pixel(at(2, 2))), QColor(Qt::white));
        // Moved past the label's right edge: the same symbol in red.
        e.left = 5040 - e.width + 300;
        img = render();
        const QPoint red = at(7.5, 7.5) + QPoint(int((e.left - 150) / 15), 0);
        QCOMPARE(QColor(img.pixel(red)), QColor(Qt::red));
        // Data that cannot be encoded: a red frame with libzint's message.
        e.left = 150;
        e.linkItem = QStringLiteral("113");
        img = render();
        QCOMPARE(QColor(img.pixel(QPoint(10, 30))), QColor(Qt::red));
    }
};

QTEST_MAIN(TestSymbolPanel)
#include "tst_symbolpanel.moc"
