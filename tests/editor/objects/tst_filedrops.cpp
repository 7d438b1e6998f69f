// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the Form Editor: an image on the canvas becomes an image object at the drop
// point with Graphics / Image's size rules; a form anywhere on the window is opened after the
// unsaved-changes question; everything else is refused.

#include "editor/FileDrops.h"

#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "app/MainFrame.h"
#include "core/ScreenMetrics.h"
#include "document/History.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "files/FileCommands.h"
#include "files/FormFile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// LUMETTA_FIXTURES is joined to the path at compile time, so it must expand to a string literal,
// and one without a trailing slash.
QString fixture(const QString& name) {
    return QStringLiteral(LUMETTA_FIXTURES "/images/") + name;
}

// Anything containing "://" is kept as the URL it is and the rest become local file URLs, so a
// test row can name a remote file. The events below hold only a raw pointer to the result, so the
// caller keeps it alive until the drop has been handled.
std::unique_ptr<QMimeData> filesData(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << (p.contains(QLatin1String("://")) ? QUrl(p) : QUrl::fromLocalFile(p));
    data->setUrls(urls);
    return data;
}

// Slots are numbered from 1 and may be empty, so the document's own count serves only as the upper
// bound. An image taken away by undo is therefore not counted, even if its slot remains.
int imageCount(editor::FormEditorWindow& b) {
    int n = 0;
    for (int i = 1; i <= b.document().imageCount(); ++i)
        if (b.document().image(i))
            ++n;
    return n;
}

} // namespace

class TestFileDrops : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Shared by the editors of all tests. Answers are queued before the action that asks for them,
    // and the calls made are recorded for the checks afterwards.
    ScriptedDialogs m_dialogs;

    // A drag entering at a point of the editor window, as the window system delivers it.
    static bool enterAccepted(editor::FormEditorWindow& b, const QMimeData* data, const QPoint& at) {
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers synchronously, so the accepted flag already holds the editor's
        // verdict when it returns.
        QCoreApplication::sendEvent(&b, &enter);
        return enter.isAccepted();
    }
    // Qt hands a drop to the widget that accepted the preceding drag enter, so the enter has to
    // come first. A refused enter ends the attempt, and false can thus mean a refusal at either
    // stage.
    static bool drop(editor::FormEditorWindow& b, const QMimeData* data, const QPoint& at) {
        if (!enterAccepted(b, data, at))
            return false;
        QDropEvent event(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&b, &event);
        // Runs work the handler may have left to the event loop, so that callers can check the
        // result straight away.
        QCoreApplication::processEvents();
        return event.isAccepted();
    }
    // The events are sent to the window and not to the canvas, so canvas pixels have to be
    // expressed in window coordinates.
    static QPoint onCanvas(editor::FormEditorWindow& b, const QPoint& canvasPixel) {
        return b.canvas()->mapTo(&b, canvasPixel);
    }
    // Writes a form with a single text object whose caption tells the tests which form was loaded.
    // The returned path is also what they compare with the editor's form path.
    QString makeForm(const QString& name, const QString& caption) {
        document::FormDocument doc;
        auto& t = doc.createText(doc.nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = caption;
        const QString p = m_dir.filePath(name);
        files::writeFormFile(p, doc);
        return p;
    }

private slots:
    void initTestCase() {
        // Fixes the scale at 15 twips a pixel, so the expected positions do not depend on the
        // screen the tests run on.
        core::ScreenMetrics::instance().setFixed(15, 15);
        QVERIFY(m_dir.isValid());
    }

    void imageDroppedOnTheCanvas_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // 300 x 150 pixels at 100 dpi: 4320 x 2160 twips; none stored counts as 400 dpi.
        QTest::newRow("PNG at 100 dpi") << fixture("png_100dpi.png") << QPoint(150, 90) << 4320.0 << 2160.0;
        // The same 300 x 150 pixels at 400 dpi: 300 / 400 * 1440 = 1080 and 150 / 400 * 1440 = 540
        // twips.
        QTest::newRow("PNG without a resolution")
            << fixture("png_nodpi.png") << QPoint(20, 40) << 1080.0 << 540.0;
        // A height of -1 means that the height is not checked.
        QTest::newRow("SVG drawing, 720 twips wide")
            << fixture("svg_in.svg") << QPoint(60, 60) << 720.0 << -1.0;
    }
    void imageDroppedOnTheCanvas() {
        QFETCH(QString, file);
        QFETCH(QPoint, pixel);
        QFETCH(double, width);
        QFETCH(double, height);
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        b->show();
        // Positions are mapped through the widgets' geometry, so the window has to be on screen
        // and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        const auto data = filesData({file});
        QVERIFY(drop(*b, data.get(), onCanvas(*b, pixel)));
        QCOMPARE(imageCount(*b), 1);
        const core::ImageElement* e = b->document().image(1);
        QVERIFY(e);
        // The top-left corner at the drop point (15 twips a pixel at 100 %).
        QCOMPARE(double(e->left), pixel.x() * 15.0);
        // For the first row, pixel (150, 90) gives left 2250 and top 1350 twips.
        QCOMPARE(double(e->top), pixel.y() * 15.0);
        QCOMPARE(double(e->width), width);
        if (height > 0)
            QCOMPARE(double(e->height), height);
        QCOMPARE(e->tag, file);
        // As after Graphics / Image: the new object is current with its panel and handles.
        QVERIFY(b->state().currentObject.has_value());
        QCOMPARE(b->state().currentObject->family, core::FamilyId::Graphicsbox);
        QVERIFY(b->state().changed());
        // The drop supplies the path itself, so no file dialog may appear.
        QCOMPARE(m_dialogs.count(QStringLiteral("open")), 0);
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 0);
        // One step of the undo history, as Graphics / Image is.
        document::History* history = document::History::of(b->document());
        QVERIFY(history);
        QVERIFY(history->canUndo());
        // A single undo has to remove the object altogether. If inserting and placing it were
        // separate steps, one undo would leave the count at 1.
        history->undo();
        QCOMPARE(imageCount(*b), 0);
        history->redo();
        QCOMPARE(imageCount(*b), 1);
        // Fetched again instead of read through e, since the undo took that object out of the
        // document. The position shows that redo restores the drop point too.
        QCOMPARE(double(b->document().image(1)->left), pixel.x() * 15.0);
    }

    // A file that is no image after all: Graphics / Image's message, and what that command
    // leaves of the object.
    void unreadableImageAsGraphicsImage() {
        // The same bad file goes through the menu command first, and what that does becomes the
        // expected result for the drop.
        const QString bad = fixture("not_an_image.png");
        auto menu = makeTestEditor(m_dir.path(), m_dialogs);
        m_dialogs.fileAnswers << bad;
        m_dialogs.messageAnswers << core::MsgResult::Ok;
        menu->action(QStringLiteral("mnuGraphics"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 1);
        const QString menuMessage = m_dialogs.last(QStringLiteral("message")).text;
        const int menuImages = imageCount(*menu);
        // May be null if the command leaves no object. It points into the first editor's document,
        // so that editor must live until the comparison at the end.
        const core::ImageElement* m = menu->document().image(1);

        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        // Only the message needs an answer this time, as the drop asks for no file.
        m_dialogs.messageAnswers << core::MsgResult::Ok;
        const auto data = filesData({bad});
        // The drop itself counts as accepted: unreadable content is reported by the message, not
        // by refusing the drag.
        QVERIFY(drop(*b, data.get(), onCanvas(*b, QPoint(30, 30))));
        // One again and not two: the count is expected to start afresh with the second editor.
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 1);
        QCOMPARE(m_dialogs.last(QStringLiteral("message")).text, menuMessage);
        // Keeps the comparison above from passing on two equally wrong or empty texts.
        QVERIFY(menuMessage.contains(QLatin1String("could not be read as an image")));
        QCOMPARE(imageCount(*b), menuImages);
        if (m) {
            const core::ImageElement* e = b->document().image(1);
            QVERIFY(e);
            QCOMPARE(e->width, m->width);
            QCOMPARE(e->height, m->height);
            // The position comes from the drop point, 30 * 15 = 450 twips, so it is not compared
            // with the menu's object.
            QCOMPARE(double(e->left), 30 * 15.0);
        }
    }

    void refusedDrops_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("onTheCanvas");
        QTest::newRow("a text file") << QStringList{QStringLiteral(LUMETTA_FIXTURES "/../../README.md")}
                                     << true;
        // The same file is accepted on the canvas in the test above, so only the position can
        // cause the refusal.
        QTest::newRow("an image beside the canvas") << QStringList{fixture("png_100dpi.png")} << false;
        // Each of these is accepted when dropped alone.
        QTest::newRow("two images at once")
            << QStringList{fixture("png_100dpi.png"), fixture("png_nodpi.png")} << true;
        QTest::newRow("an image on another machine") << QStringList{"https://example.com/a.png"} << true;
        QTest::newRow("an image that is not there") << QStringList{fixture("missing.png")} << true;
        QTest::newRow("a folder named like an image")
            << QStringList{QStringLiteral(LUMETTA_FIXTURES "/images")} << true;
    }
    void refusedDrops() {
        QFETCH(QStringList, files);
        QFETCH(bool, onTheCanvas);
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        QPoint at = onCanvas(*b, QPoint(40, 40));
        if (!onTheCanvas)
            at = b->basePanel()->mapTo(b.get(), QPoint(20, 20));
        const auto data = filesData(files);
        QVERIFY(!enterAccepted(*b, data.get(), at));
        // The drop is sent even though the enter was refused, which the drop helper would not do,
        // to show that it changes nothing either.
        QDropEvent event(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(b.get(), &event);
        QCoreApplication::processEvents();
        QVERIFY(!event.isAccepted());
        QCOMPARE(imageCount(*b), 0);
        // Refusal is silent: no dialog of any kind, not even a message.
        QCOMPARE(m_dialogs.calls.size(), 0);
        QVERIFY(!b->state().changed());
    }

    // A form dropped anywhere on the window opens it, asking first when there are changes.
    void formDroppedOnTheWindow_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        // An answer of -1 queues none, since no question is expected.
        QTest::newRow("no changes: opened at once") << false << -1 << true;
        QTest::newRow("changes, OK: opened") << true << int(core::MsgResult::Ok) << true;
        QTest::newRow("changes, Cancel: kept") << true << int(core::MsgResult::Cancel) << false;
    }
    void formDroppedOnTheWindow() {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, opened);
        const QString form = makeForm(QStringLiteral("dropped.frm"), QStringLiteral("from the drop"));
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        // Sets the flag directly, so the question can be provoked without editing the document.
        b->state().setChanged(changed);
        if (answer >= 0)
            m_dialogs.messageAnswers << core::MsgResult(answer);
        const auto data = filesData({form});
        // On the panels' side of the window, away from the canvas.
        QVERIFY(drop(*b, data.get(), b->basePanel()->mapTo(b.get(), QPoint(20, 20))));
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), changed ? 1 : 0);
        if (changed)
            QCOMPARE(m_dialogs.last(QStringLiteral("message")).text,
                     QString::fromLatin1(files::FileCommands::kDiscardQuestion));
        // Null when the form was not opened, as the new editor has no text object; the comparison
        // then yields false.
        const core::TextElement* t = b->document().text(1);
        QCOMPARE(t && t->caption == QLatin1String("from the drop"), opened);
        QCOMPARE(files::FileCommands::of(*b)->formFilePath(), opened ? form : QString());
        // Opening clears the flag and Cancel leaves it set, so only the Cancel row ends with
        // changes.
        QCOMPARE(b->state().changed(), !opened && changed);
    }

    // The frame's background beside the editor takes a form too, and nothing else.
    void formDroppedOnTheFrame() {
        const QString form = makeForm(QStringLiteral("framed.frm"), QStringLiteral("on the frame"));
        core::ProgramValues program;
        program.setLocation(m_dir.path(), QStringLiteral("lumetta"));
        app::MainFrame frame(program);
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        frame.openEditor(b.get());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The events go straight to the MDI area's viewport, so the point is in its own
        // coordinates and needs no mapping.
        QWidget* background = frame.mdiArea()->viewport();
        const QPoint at(background->width() - 5, background->height() - 5);

        const auto image = filesData({fixture("png_100dpi.png")});
        QDragEnterEvent refused(at, Qt::CopyAction, image.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(background, &refused);
        QVERIFY(!refused.isAccepted());

        const auto data = filesData({form});
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(background, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(background, &dropped);
        QVERIFY(dropped.isAccepted());
        // Polls until the path matches, because the form may be opened only after the drop event
        // has returned.
        QTRY_COMPARE(files::FileCommands::of(*b)->formFilePath(), form);
        QCOMPARE(b->document().text(1)->caption, QStringLiteral("on the frame"));
        b.release(); // the frame owns the editor now
    }
};

// Supplies main with an application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFileDrops)
#include "tst_filedrops.moc"
