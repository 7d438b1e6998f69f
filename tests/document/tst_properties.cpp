// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of the property panels and the creation commands on a bare form with its undo
// history, without a window: each is one step with its Edit menu caption that undo takes back
// exactly and redo puts again; on a missing element it changes nothing and leaves no step.

#include "core/EditorState.h"
#include "core/Fonts.h"
#include "document/Creation.h"
#include "document/FormDocument.h"
#include "document/History.h"
#include "document/Properties.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

using core::ElementRef;
using core::FamilyId;
using core::ObjectKind;
using document::Creation;
using document::History;
using document::TextSizing;
namespace cmd = document;

namespace {

// The symbol "printing code" of the tests: as wide as the data is long, taller with text shown.
void fakeFit(core::TextElement& e) {
    // Makes the size a plain function of the symbol's data, so tests can predict it: "12345" gives
    // 500 wide and "12" gives 200. With text shown the height is a flat 600. Otherwise the level
    // and the module size both move it, so level 4 stands 30 higher than level 1 at the same
    // module size.
    e.width = float(100 * e.caption.size());
    e.height = e.symbol.showText ? 600.f : 500.f + 10 * e.symbol.qrLevel + 100 * e.symbol.moduleMm;
}

TextSizing measuring(int angle) {
    // The font is the same for every caller and only the angle varies, so size differences between
    // two calls come from the rotation alone.
    return {core::elementFont(QStringLiteral("Arial"), 12, false, false, false), angle};
}

// A raster picture of 40 x 20 pixels stored at 200 dpi.
QString writePicture(const QTemporaryDir& dir) {
    // A new QImage holds undefined pixels until it is filled. The resolution is set per metre:
    // 7874 x 0.0254 is just under 200 dots per inch, and the PNG carries it along to whoever loads
    // the file.
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.setDotsPerMeterX(7874);
    img.setDotsPerMeterY(7874);
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    img.save(path);
    return path;
}

// One object of every kind the panels edit, built before the history starts.
struct Form {
    // Member order matters here. The history is bound to doc, so doc is built before it and
    // outlives it, and dir must exist before picture is initialised by writing into it. The
    // directory goes away with the Form, taking the picture file along.
    document::FormDocument doc;
    core::EditorState state;
    History history{doc};
    QTemporaryDir dir;
    QString picture = writePicture(dir);
    // These references are fixed in advance and must match the order in which the constructor
    // takes its numbers: text labels, shape and line draw on the one slot counter (1 to 5), while
    // the rotated text and the image each count from 1 on their own. Creating something earlier or
    // in another order would make them point at the wrong element.
    ElementRef text{FamilyId::Textbox, 1}, rotated{FamilyId::Rotextbox, 1}, shape{FamilyId::Shapebox, 2},
        line{FamilyId::Linebox, 3}, image{FamilyId::Graphicsbox, 1}, symbol{FamilyId::Textbox, 4},
        barcode{FamilyId::Textbox, 5};
    // Sets both what values() records and at which position, so an element left out here is not
    // watched for stray changes.
    std::vector<ElementRef> all;

    // Builds everything inside one step and then clears the history, so each test starts at a
    // count of 0 and cannot undo into the building.
    Form() {
        History::Step step(&history, QStringLiteral("Build"));
        core::TextElement& t = doc.createText(doc.nextSlot());
        t.caption = QStringLiteral("hello");
        t.tag = QStringLiteral("text");
        t.autoSize = true;
        core::RotatedTextElement& r = doc.createRotated(doc.nextRotated());
        r.caption = QStringLiteral(" turn ");
        r.tag = QStringLiteral("rotate");
        // A shape or line is a pair: a text label as its anchor, carrying the tag, and the drawn
        // element under the same index in its own family.
        const int s = doc.nextSlot();
        doc.createText(s).tag = QStringLiteral("square");
        core::ShapeElement& sh = doc.createShape(s);
        // Fractions on purpose: shapeAndFillRules expects 100.4 to become 100 and 719.6 to become
        // 720.
        sh.left = 100.4f;
        sh.width = 719.6f;
        const int l = doc.nextSlot();
        doc.createText(l).tag = QStringLiteral("line");
        doc.createLine(l).borderStyle = 2;
        core::ImageElement& i = doc.createImage(doc.nextImage());
        i.viewer.setPicture(picture);
        // A square frame around a 2:1 picture, so both reproportion and loading have something to
        // change. With matching proportions the reproportion row would leave its target as it was
        // and fail.
        i.width = 1000;
        i.height = 1000;
        core::TextElement& y = doc.createText(doc.nextSlot());
        y.tag = QStringLiteral("symbol");
        y.caption = QStringLiteral("12345");
        // Must differ from the level 4 that the error correction row sets, or that row would
        // change nothing.
        y.symbol.qrLevel = 1;
        core::TextElement& b = doc.createText(doc.nextSlot());
        b.tag = QStringLiteral("barcode");
        b.caption = QStringLiteral("987");
        // Includes the anchors of the shape and the line (labels 2 and 3), so a change to the
        // anchor has to be undone as well as one to the drawn element.
        all = {text,   rotated, {FamilyId::Textbox, 2}, shape, {FamilyId::Textbox, 3}, line, image,
               symbol, barcode};
        history.clear();
    }
    // Takes the snapshot in the order of all, so two snapshots compare position by position and a
    // place in all is also a place in the result.
    std::vector<document::ElementValue> values() const {
        std::vector<document::ElementValue> v;
        for (const ElementRef& ref : all)
            v.push_back(doc.value(ref));
        return v;
    }
};

// An operation on the element at an index of the family it works on.
using Op = std::function<bool(Form&, int index)>;

// One operation under test: its name in the test output, the caption expected in the history, the
// element it is aimed at and the call itself. The call gets its index from outside, which lets the
// same row run once on its real target and once on an element that does not exist.
struct Row {
    const char* name;
    const char* text;
    // A pointer to member, because every test builds its own Form: the row names which reference
    // to use and the test resolves it on the Form at hand.
    ElementRef Form::*target;
    Op op;
};

// Built on the first call and kept, so the data function and the test bodies see the same list and
// an index means the same row in both. To cover a new operation, add a row whose target is in
// Form::all and whose values differ from what the constructor sets.
const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {"typing into a text label", "Typing", &Form::text,
         [](Form& f, int i) {
             return cmd::typeText(f.doc, f.state, {FamilyId::Textbox, i}, QStringLiteral("hello world"));
         }},
        {"typing into a rotated text", "Typing", &Form::rotated,
         [](Form& f, int i) {
             return cmd::typeRotatedText(f.doc, f.state, {FamilyId::Rotextbox, i}, QStringLiteral("down"),
                                         measuring(270));
         }},
        {"font", "Font", &Form::text,
         [](Form& f, int i) {
             cmd::FontValues v;
             v.name = QStringLiteral("Courier New");
             v.size = 20;
             v.bold = true;
             v.italic = true;
             v.colour = core::rgbColour(0, 0, 255);
             return cmd::setFont(f.doc, {FamilyId::Textbox, i}, v, {});
         }},
        {"font of a rotated text", "Font", &Form::rotated,
         [](Form& f, int i) {
             cmd::FontValues v;
             v.size = 30;
             return cmd::setFont(f.doc, {FamilyId::Rotextbox, i}, v, measuring(90));
         }},
        {"font style", "Font Style", &Form::text,
         [](Form& f, int i) {
             return cmd::setFontStyle(f.doc, {FamilyId::Textbox, i}, cmd::FontStyle::Underline, true, {});
         }},
        {"font style of a rotated text", "Font Style", &Form::rotated,
         [](Form& f, int i) {
             return cmd::setFontStyle(f.doc, {FamilyId::Rotextbox, i}, cmd::FontStyle::Bold, true,
                                      measuring(0));
         }},
        {"alignment", "Alignment", &Form::text,
         [](Form& f, int i) { return cmd::setAlignment(f.doc, i, 2); }},
        {"text colour", "Text Colour", &Form::rotated,
         [](Form& f, int i) {
             return cmd::setTextColour(f.doc, {FamilyId::Rotextbox, i}, core::rgbColour(255, 0, 0));
         }},
        {"rotation", "Rotation", &Form::rotated,
         [](Form& f, int i) {
             // The new angle travels inside the sizing, together with the font that the caption is
             // measured with.
             return cmd::setRotation(f.doc, {FamilyId::Rotextbox, i}, measuring(90));
         }},
        {"border width", "Border Width", &Form::shape,
         [](Form& f, int i) { return cmd::setBorderWidth(f.doc, i, 5); }},
        {"border style", "Border Style", &Form::shape,
         [](Form& f, int i) { return cmd::setBorderStyle(f.doc, i, 6); }},
        {"fill", "Fill", &Form::shape, [](Form& f, int i) { return cmd::setFillStyle(f.doc, i, 4); }},
        {"border colour", "Border Colour", &Form::shape,
         [](Form& f, int i) { return cmd::setBorderColour(f.doc, i, core::rgbColour(0, 255, 0)); }},
        {"fill colour", "Fill Colour", &Form::shape,
         [](Form& f, int i) { return cmd::setFillColour(f.doc, i, core::rgbColour(0, 255, 0), true); }},
        {"line width", "Line Width", &Form::line,
         [](Form& f, int i) { return cmd::setLineWidth(f.doc, i, 4); }},
        {"line style", "Line Style", &Form::line,
         [](Form& f, int i) { return cmd::setLineStyle(f.doc, i, 5); }},
        {"line colour", "Line Colour", &Form::line,
         [](Form& f, int i) { return cmd::setLineColour(f.doc, i, core::rgbColour(9, 9, 9)); }},
        {"import image", "Import Image", &Form::image,
         [](Form& f, int i) { return cmd::importImage(f.doc, i, QStringLiteral("*Import*[2]")); }},
        {"load image", "Load Image", &Form::image,
         [](Form& f, int i) { return cmd::loadImage(f.doc, i, f.picture); }},
        {"rotate image", "Rotate Image", &Form::image,
         [](Form& f, int i) { return cmd::rotateImage(f.doc, f.state, i); }},
        {"reproportion", "Reproportion", &Form::image,
         [](Form& f, int i) { return cmd::reproportion(f.doc, f.state, i); }},
        {"symbol data", "Typing", &Form::symbol,
         [](Form& f, int i) {
             return cmd::setSymbolData(f.doc, f.state, i, QStringLiteral("1234567"), fakeFit);
         }},
        {"symbology", "Symbology", &Form::symbol,
         [](Form& f, int i) { return cmd::setSymbology(f.doc, f.state, i, 3, fakeFit); }},
        {"symbol text", "Show Text", &Form::symbol,
         [](Form& f, int i) { return cmd::setSymbolShowText(f.doc, f.state, i, true, fakeFit); }},
        {"module size", "Module Size", &Form::symbol,
         [](Form& f, int i) { return cmd::setSymbolModule(f.doc, f.state, i, 0.8, fakeFit); }},
        {"error correction", "Error Correction", &Form::symbol,
         [](Form& f, int i) { return cmd::setSymbolLevel(f.doc, f.state, i, 4, fakeFit); }},
    };
    return r;
}

} // namespace

// Every slot builds a Form of its own, so the tests share no state and can run singly or in any
// order. Qt Test pairs a slot with the function of the same name ending in _data and runs it once
// per row.
class TestProperties : public QObject {
    Q_OBJECT

private slots:
    // Only the index goes through the table; the test body looks the row up again in rows().
    void oneStepThatUndoesAndRedoes_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(rows().size()); ++i)
            QTest::newRow(rows()[i].name) << i;
    }
    void oneStepThatUndoesAndRedoes() {
        QFETCH(int, row);
        const Row& r = rows()[row];
        Form f;
        const ElementRef target = f.*(r.target);
        const auto before = f.values();
        // The operation has to report that it did something; the missing element test relies on
        // the opposite answer.
        QVERIFY(r.op(f, target.index));
        QCOMPARE(f.history.count(), 1);
        QCOMPARE(f.history.undoText(), QString::fromLatin1(r.text));
        const auto after = f.values();
        // The target's place in all is also its place in both snapshots: the line, for example, is
        // at 5. A target absent from all would give the end position and read past the snapshot.
        const auto at = std::find(f.all.begin(), f.all.end(), target) - f.all.begin();
        // Without this check an operation that records a step but changes nothing would pass,
        // since undo and redo would then trivially match.
        QVERIFY(!(after[at] == before[at]));
        f.history.undo();
        // Compares every watched element, not just the target, so a side effect that undo leaves
        // behind on another element also fails.
        QVERIFY(f.values() == before);
        f.history.redo();
        QVERIFY(f.values() == after);
    }

    // The same rows serve both tests, so a new operation is checked for a missing target without
    // further work.
    void aMissingElementIsNoStep_data() { oneStepThatUndoesAndRedoes_data(); }
    void aMissingElementIsNoStep() {
        QFETCH(int, row);
        Form f;
        const auto before = f.values();
        // Form hands out no index above 5, so 99 exists in no family.
        QVERIFY(!rows()[row].op(f, 99));
        QCOMPARE(f.history.count(), 0);
        QVERIFY(f.values() == before);
    }

    // Elements of the wrong kind are no target either.
    void theWrongKindIsNoStep() {
        Form f;
        // The label exists but is tagged as plain text, not as a symbol.
        QVERIFY(!cmd::setSymbolData(f.doc, f.state, f.text.index, QStringLiteral("1"), fakeFit));
        // Slot 1 holds only a text label, so there is no shape with that index; likewise the next
        // line finds no line at slot 2, which holds a shape.
        QVERIFY(!cmd::setBorderWidth(f.doc, f.text.index, 3));
        QVERIFY(!cmd::setLineWidth(f.doc, f.shape.index, 3));
        QVERIFY(!cmd::typeText(f.doc, f.state, f.image, QStringLiteral("x")));
        QCOMPARE(f.history.count(), 0);
    }

    // A run of typing in one object is one step; typing into another object starts its own.
    void typingMergesPerObject() {
        Form f;
        for (const char* t : {"h", "he", "hel"})
            cmd::typeText(f.doc, f.state, f.text, QString::fromLatin1(t));
        // Three calls, one step: each call merges into the step before it because the object is
        // the same.
        QCOMPARE(f.history.count(), 1);
        cmd::typeText(f.doc, f.state, f.barcode, QStringLiteral("1"));
        // Back in the first object, but the bar code's step now lies on top, so this cannot join
        // the earlier run and makes the third step.
        cmd::typeText(f.doc, f.state, f.text, QStringLiteral("help"));
        QCOMPARE(f.history.count(), 3);
        f.history.undo();
        f.history.undo();
        // Two undos take back "help" and the bar code's "1", which leaves the end of the first
        // run. The next undo skips "he" and "h" and goes straight to the caption from before the
        // run.
        QCOMPARE(f.doc.text(f.text.index)->caption, QStringLiteral("hel"));
        f.history.undo();
        QCOMPARE(f.doc.text(f.text.index)->caption, QStringLiteral("hello"));
    }

    // An emptied box gives the object its kind's placeholder; a text label fits what it shows.
    void blankTypingLeavesThePlaceholder() {
        Form f;
        // Two spaces count as empty, just as the null string does below.
        cmd::typeText(f.doc, f.state, f.barcode, QStringLiteral("  "));
        QCOMPARE(f.doc.text(f.barcode.index)->caption, QStringLiteral("Barcode"));
        // Passes no sizing: the caption must still be replaced when there is nothing to measure
        // with.
        cmd::typeRotatedText(f.doc, f.state, f.rotated, QString(), std::nullopt);
        QCOMPARE(f.doc.rotated(f.rotated.index)->caption, QStringLiteral("Text Placeholder"));
        // Read before anything is typed into this label. Its width can follow the caption because
        // the constructor turned autoSize on.
        const float narrow = f.doc.text(f.text.index)->width;
        cmd::typeText(f.doc, f.state, f.text, QStringLiteral("a much longer caption"));
        QVERIFY(f.doc.text(f.text.index)->width > narrow);
    }

    // A rotated text's caption runs along its reading direction.
    void rotatedTextIsSizedAlongItsReading() {
        Form f;
        cmd::setRotation(f.doc, f.rotated, measuring(270));
        const core::RotatedTextElement* r = f.doc.rotated(f.rotated.index);
        QCOMPARE(r->angle, std::int16_t(270));
        // At 270 degrees the text runs vertically, so its length shows up as height; at 180 it is
        // horizontal again and the length is the width.
        QVERIFY(r->height > r->width);
        cmd::setRotation(f.doc, f.rotated, measuring(180));
        // Looked up afresh after the second command, so that the check reads the element the form
        // holds now.
        r = f.doc.rotated(f.rotated.index);
        QVERIFY(r->width > r->height);
    }

    void shapeAndFillRules() {
        Form f;
        // The last argument decides the fill style along with the colour: false leaves style 1 and
        // true leaves style 0.
        cmd::setFillColour(f.doc, f.shape.index, core::rgbColour(1, 2, 3), false);
        QCOMPARE(f.doc.shape(f.shape.index)->fillStyle, std::int16_t(1));
        cmd::setFillColour(f.doc, f.shape.index, core::rgbColour(4, 5, 6), true);
        QCOMPARE(f.doc.shape(f.shape.index)->fillStyle, std::int16_t(0));
        // A new border width sets the place and size again in whole twips.
        cmd::setBorderWidth(f.doc, f.shape.index, 3);
        // Rounded to the nearest, not cut off: 719.6 would otherwise end as 719.
        QCOMPARE(f.doc.shape(f.shape.index)->left, 100.f);
        QCOMPARE(f.doc.shape(f.shape.index)->width, 720.f);
    }

    // A picture takes its natural size at its stored resolution; an unreadable one keeps the size.
    void loadImageSizesToThePicture() {
        Form f;
        QVERIFY(cmd::loadImage(f.doc, f.image.index, f.picture));
        const core::ImageElement* i = f.doc.image(f.image.index);
        // 40 pixels at 200 dpi are 0.2 inch, and at 1440 twips to the inch that is 288; the 20
        // pixel height gives 144.
        QCOMPARE(i->width, 288.f);
        QCOMPARE(i->height, 144.f);
        // The element keeps the path of the loaded file as its tag.
        QCOMPARE(i->tag, f.picture);
        const QString broken = f.dir.filePath(QStringLiteral("broken.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // Closing writes the buffered bytes out, so the load below meets a file with content that
        // is no picture, not an empty one.
        file.close();
        // Still reports success: the command is carried out and the viewer ends up empty, but with
        // no picture to measure the width stays at the 288 of the load before.
        QVERIFY(cmd::loadImage(f.doc, f.image.index, broken));
        i = f.doc.image(f.image.index);
        QCOMPARE(i->width, 288.f);
        QVERIFY(i->viewer.isEmpty());
        // Reproportion gives the height of the picture's proportions.
        f.doc.update<core::ImageElement>(f.image.index, [&f](core::ImageElement& e) {
            e.viewer.setPicture(f.picture);
            e.width = 400;
        });
        cmd::reproportion(f.doc, f.state, f.image.index);
        QCOMPARE(f.doc.image(f.image.index)->height, 200.f);
        // The editor state holds height divided by width, here 200 / 400.
        QCOMPARE(f.state.aspectRatio, 0.5);
    }

    void symbolChangesFitTheSymbol() {
        Form f;
        cmd::setSymbolData(f.doc, f.state, f.symbol.index, QStringLiteral("12"), fakeFit);
        QCOMPARE(f.doc.text(f.symbol.index)->width, 200.f);
        // The height is read back from the element because fakeFit also counts the module size,
        // which Form leaves at its default.
        QCOMPARE(f.state.aspectRatio, double(f.doc.text(f.symbol.index)->height) / 200.0);
    }

    // The creation commands: one step named after the kind, whatever is done within it.
    void creationIsOneStep_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // How many elements the kind consists of: 1 for a label that stands by itself, 2 for an
        // anchor label plus its line or shape.
        QTest::addColumn<int>("elements");
        QTest::newRow("text") << int(ObjectKind::Text) << QStringLiteral("New Text Object") << 1;
        QTest::newRow("bar code") << int(ObjectKind::BarCode) << QStringLiteral("New Bar Code") << 1;
        QTest::newRow("POSTNET") << int(ObjectKind::Postnet) << QStringLiteral("New PostNet Code") << 1;
        QTest::newRow("line") << int(ObjectKind::Line) << QStringLiteral("New Line") << 2;
        QTest::newRow("square") << int(ObjectKind::Square) << QStringLiteral("New Rectangle") << 2;
        QTest::newRow("circle") << int(ObjectKind::Circle) << QStringLiteral("New Oval") << 2;
    }
    void creationIsOneStep() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, elements);
        Form f;
        const ObjectKind k = ObjectKind(kind);
        ElementRef ref;
        {
            // The block bounds the creation: its step ends when c is destroyed, so the history is
            // examined only after the closing brace.
            Creation c(f.doc, f.state, k);
            const auto made = c.newLabel();
            QVERIFY(made);
            ref = *made;
            // The new label becomes the current object at once, before the creation is finished.
            QCOMPARE(f.state.currentObject, std::optional<ElementRef>(ref));
            if (k == ObjectKind::Line) {
                // The line takes the label's index, which is what ties the two together.
                c.addLine(ref.index);
                // Would be a step of its own with its own caption outside a creation. Here it has
                // to be absorbed, as do the fill style and alignment calls in the other branches;
                // the count of 1 and the caption below prove it.
                cmd::setLineWidth(f.doc, ref.index, 1);
                c.bringUpLine(ref.index);
            } else if (k == ObjectKind::Square || k == ObjectKind::Circle) {
                c.addShape(ref.index);
                cmd::setFillStyle(f.doc, ref.index, 1);
                c.bringUp(ref, {FamilyId::Shapebox, ref.index});
            } else {
                cmd::setAlignment(f.doc, ref.index, 0);
                // A label is its own anchor, so both arguments are the same element.
                c.bringUp(ref, ref);
            }
        }
        QCOMPARE(f.history.count(), 1);
        QCOMPARE(f.history.undoText(), text);
        // The element that is actually visible. Squares and circles both live in the Shapebox
        // family, so only the shape number checked below tells a circle apart.
        const ElementRef drawn{k == ObjectKind::Line ? FamilyId::Linebox
                               : elements == 2       ? FamilyId::Shapebox
                                                     : FamilyId::Textbox,
                               ref.index};
        QVERIFY(f.doc.exists(drawn));
        if (k == ObjectKind::Circle)
            QCOMPARE(f.doc.shape(ref.index)->shape, std::int16_t(2));
        // One undo must remove the anchor and the drawn element together, and one redo must bring
        // both back with the tag still in place.
        f.history.undo();
        QVERIFY(!f.doc.exists(ref));
        QVERIFY(!f.doc.exists(drawn));
        f.history.redo();
        QVERIFY(f.doc.exists(ref));
        QVERIFY(f.doc.exists(drawn));
        QCOMPARE(f.doc.text(ref.index)->tag.isEmpty(), false);
    }

    void newTextFitsItsPlaceholder() {
        Form f;
        Creation c(f.doc, f.state, ObjectKind::Text);
        const auto ref = c.newLabel();
        QVERIFY(ref);
        // Examined while c is still in scope, so the placeholder and its fitted size must come
        // from newLabel itself and not from the end of the creation.
        const core::TextElement* e = f.doc.text(ref->index);
        QCOMPARE(e->caption, QStringLiteral("Text Placeholder"));
        QVERIFY(e->autoSize);
        QVERIFY(e->width > 0 && e->height > 0);
        QCOMPARE(f.state.aspectRatio, double(e->height) / e->width);
    }

    void symbolAndRotatedCreation() {
        Form f;
        {
            Creation c(f.doc, f.state, ObjectKind::Symbol);
            // A refused symbol does not spoil the creation: the next call on the same object
            // succeeds, and only one step results.
            QVERIFY(!c.newSymbol(-1, fakeFit));
            const auto ref = c.newSymbol(0, fakeFit);
            QVERIFY(ref);
            const core::TextElement* e = f.doc.text(ref->index);
            QCOMPARE(e->tag, QStringLiteral("symbol"));
            // Matches fakeFit's rule of 100 per character, which shows that the fit function ran
            // on the caption the new symbol was given.
            QCOMPARE(e->width, float(100 * e->caption.size()));
        }
        // A symbol shares its caption with the plain bar code kind.
        QCOMPARE(f.history.undoText(), QStringLiteral("New Bar Code"));
        {
            Creation c(f.doc, f.state, ObjectKind::RotatedText);
            const auto ref = c.newRotatedText();
            QVERIFY(ref);
            // Absorbed into the creation, so the caption below is that of the new object and not
            // "Rotation".
            cmd::setRotation(f.doc, *ref, measuring(270));
        }
        QCOMPARE(f.history.count(), 2);
        QCOMPARE(f.history.undoText(), QStringLiteral("New Rotated Text"));
    }

    // A full form makes nothing and leaves no step; an image command without a picture neither.
    void nothingMadeLeavesNoStep() {
        Form f;
        // 32767 is the largest signed 16-bit number; with the counters there, no further index can
        // be handed out and the creation calls return nothing.
        f.doc.setCounters(32767, 32767, 32767);
        {
            Creation c(f.doc, f.state, ObjectKind::Text);
            QVERIFY(!c.newLabel());
        }
        {
            Creation c(f.doc, f.state, ObjectKind::RotatedText);
            QVERIFY(!c.newRotatedText());
        }
        // Makes room again so that newImage can succeed; the case to test now is an element that
        // is made and then withdrawn.
        f.doc.setCounters(10, 1, 1);
        {
            Creation c(f.doc, f.state, ObjectKind::Image);
            const auto ref = c.newImage(QPointF(50, 60));
            QVERIFY(ref);
            // Has to remove the element and also clear the current object, which would otherwise
            // refer to something that no longer exists.
            c.discard(*ref);
            QVERIFY(!f.doc.exists(*ref));
            QVERIFY(!f.state.currentObject);
        }
        // Covers all three creations: one that ends with nothing changed must not leave an empty
        // step, even if something existed in between.
        QCOMPARE(f.history.count(), 0);
    }
};

// Supplies main() with a Qt application object, which the font measuring depends on. The include
// after it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestProperties)
#include "tst_properties.moc"
