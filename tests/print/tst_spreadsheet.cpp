// Import files as spreadsheets write them, printed through the job onto the recording surface and
// checked label by label: comma, semicolon and tab separators, UTF-8 accents, doubled quotes, a
// quoted separator, an empty field and a line break inside a quoted field.

#include "ScriptedDialogs.h"
#include "core/Fonts.h"
#include "core/FormDocument.h"
#include "core/ScreenMetrics.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfaceRecorder.h"

#include <QTest>

using namespace print;
using Outcome = PrintJob::Outcome;

namespace {

QString fixture(const char* name) { return QStringLiteral(LUMETTA_FIXTURES "/print/") + QLatin1String(name); }

struct Fixture {
    core::FormDocument doc;
    ScriptedDialogs dialogs;
    PrintSurfaceRecorder surface;
    PrintJobControls controls;
    PrintJob job{doc, dialogs};

    // 2 columns by 5 rows of 5040 x 2880-twip cards, 720 twips from the paper's edges.
    Fixture() {
        core::SheetFormat f;
        f.leftMargin = 720;
        f.topMargin = 720;
        f.labelWidth = 5040;
        f.labelHeight = 2880;
        f.columnCount = 2;
        f.rowCount = 5;
        doc.setFormat(f);
    }
    core::TextElement& text(const QString& caption, float top = 100) {
        core::TextElement& e = doc.createText(doc.nextSlot());
        e.tag = QStringLiteral("text");
        e.caption = caption;
        e.left = 100;
        e.top = top;
        e.foreColor = core::kBlack;
        return e;
    }
    Outcome run() { return job.run(surface, controls); }
    // The printed lines of each label of page 1 that holds any, label by label.
    QList<QStringList> labels() const {
        QList<QStringList> out(10);
        for (const Primitive& p : surface.of(Primitive::Text, 1)) {
            if (p.text.trimmed().isEmpty())
                continue;
            const int c = int((p.rect.left() - 360) / 5040);
            const int r = int((p.rect.top() - 360) / 2880);
            out[r * 2 + c].append(p.text);
        }
        while (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }
};

} // namespace

class TestSpreadsheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }

    void printedLabelByLabel_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<char>("separator"); // 0: taken from the file
        QTest::newRow("comma") << fixture("spreadsheet-comma.csv") << char(0);
        QTest::newRow("semicolon") << fixture("spreadsheet-semicolon.csv") << char(0);
        QTest::newRow("tab") << fixture("spreadsheet-tab.txt") << char(0);
        QTest::newRow("semicolon, forced") << fixture("spreadsheet-semicolon.csv") << ';';
    }
    void printedLabelByLabel() {
        QFETCH(QString, file);
        QFETCH(char, separator);
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]\r\n[2]\r\n[3]\r\n[4]"));
        fx.controls.path = file;
        fx.controls.separator = separator;
        fx.controls.sheets = QStringLiteral("...");
        QCOMPARE(fx.run(), Outcome::Printed);
        const QList<QStringList> expected{
            {"Name", "Street", "City", "Note"},
            {"Pat \"The Cat\" OBrien", QString::fromUtf8("12 Rue de l'Église"), QString::fromUtf8("Zürich")},
            {QString::fromUtf8("Müller, Anna"), QString::fromUtf8("Hauptstraße 5"), QString::fromUtf8("Köln"),
             "first line", "second line"},
            {QString::fromUtf8("José Núñez"), QString::fromUtf8("Málaga"), "said \"hola\""},
        };
        QCOMPARE(fx.labels(), expected);
    }

    // A forced separator that the file does not use leaves each line one field.
    void forcedSeparatorOverridesTheFile() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        fx.text(QStringLiteral("*Import*[2]"), 1000);
        fx.controls.path = fixture("spreadsheet-semicolon.csv");
        fx.controls.separator = '\t';
        fx.controls.sheets = QStringLiteral("1");
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.labels().value(0), QStringList{"Name;Street;City;Note"});
    }
};

QTEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
