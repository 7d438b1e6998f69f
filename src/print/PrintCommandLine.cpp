// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintCommandLine.h"

#include "core/Fonts.h"
#include "core/Numbers.h"
#include "core/ProgramValues.h"
#include "core/ScreenMetrics.h"
#include "core/Settings.h"
#include "core/Translation.h"
#include "document/FormDocument.h"
#include "files/FormFile.h"
#include "formats/StockCatalogue.h"
#include "print/Calibration.h"
#include "print/ImportSource.h"
#include "print/PartFiles.h"
#include "print/PrintCommandLineDialogs.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfacePainter.h"
#include "print/PrinterCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinterInfo>
#include <QStringList>
#include <cstdio>
#include <unistd.h>

namespace print {

namespace {

// More sheets than anyone prints from one command: a typing slip would run until the disk fills.
constexpr int kMaxSheets = 1'000'000;
// Messages go to stderr, which leaves stdout to the help text. The text is passed as an argument
// of the format, so a percent sign in a file name is printed as it stands.
void complain(const QString& text) {
    std::fprintf(stderr, "lumetta print: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Set by runPrintCommand() when it installs quietHandler, which passes on what it does not drop.
// It is null until then, hence the check there.
QtMessageHandler previousHandler = nullptr;

// Qt's notes about a machine without a desktop session mean nothing to a batch job.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Matches the start of the text only, so whatever Qt adds after it makes no difference; other
    // warnings still come through.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Ignores case, so "A4" and "a4" both work. An empty result means an unknown name, which the
// parser turns into its message.
std::optional<QPageSize> paperNamed(const QString& name) {
    const QString n = name.toLower();
    if (n == QLatin1String("letter"))
        return QPageSize(QPageSize::Letter);
    if (n == QLatin1String("a4"))
        return QPageSize(QPageSize::A4);
    if (n == QLatin1String("legal"))
        return QPageSize(QPageSize::Legal);
    // Qt has two executive sizes; this one is 7.25 x 10.5 inches, while QPageSize::Executive is
    // 7.5 x 10.
    if (n == QLatin1String("executive"))
        return QPageSize(QPageSize::ExecutiveStandard);
    return std::nullopt;
}
} // namespace

// Printed to stdout for --help and to stderr after a bad command. The limits and defaults in the
// text are written out by hand, so a change to kMaxSheets, the resolution range or an option must
// be made here as well.
QString printCommandUsage() {
    return QCoreApplication::translate(
        "CommandLine",
        "usage: lumetta print FORM.frm --output OUT.pdf|OUT.png|OUT.svg [--dpi N]\n"
        "                     [--png-colour auto|rgb|grey|mono]\n"
        "                     [--import FILE] [--sheet NAME|N] [--sheets N|...]\n"
        "                     [--separator ','|';'|tab] [--header|--no-header] [--quantity FIELD]\n"
        "                     [--crop-marks|--no-crop-marks] [--paper letter|a4|legal|executive]\n"
        "                     [--stock \"VENDOR PRODUCT\"] [--start N] [--test-sheet] [--offset DX,DY]\n"
        "                     [--printer NAME] [--yes] [--leave-out-bad-symbols]\n"
        "                     [--sides one|long|short|manual]\n"
        "\n"
        "Prints whole sheets of the form to a PDF file (--output) or a system printer (--printer).\n"
        "An output ending in .png or .svg writes one image per sheet: OUT-1.png, OUT-2.png, ...\n"
        "(OUT.png itself when the job has one sheet).\n"
        "  --dpi N             dots per inch of PNG sheets, 72 to 1200 (default 300)\n"
        "  --png-colour TYPE   colour type of PNG sheets: rgb, grey (8 bits), mono (1 bit, black\n"
        "                      and white), or auto, the smallest that keeps every pixel of the\n"
        "                      sheet (default)\n"
        "  --import FILE       import file for the form's merge fields: text (.txt, .csv), a\n"
        "                      spreadsheet (.ods, .xlsx: a record for each row) or an address book\n"
        "                      (.vcf: a record for each card, with the fields FN, N.family, N.given,\n"
        "                      ORG, ADR.street, ADR.locality, ADR.region, ADR.code, ADR.country,\n"
        "                      TEL and EMAIL)\n"
        "  --sheet NAME|N      the spreadsheet's sheet, by its name or its number from 1 (default:\n"
        "                      the first)\n"
        "  --separator SEP     the import file's field separator: ',', ';' or tab (default: the\n"
        "                      comma, or a semicolon or tab when the first line has no comma)\n"
        "  --header            the import file's first record holds the field names: it is not\n"
        "                      printed, and texts may name fields, [Name] (default for .csv,\n"
        "                      spreadsheets and address books)\n"
        "  --no-header         every record of the import file prints (default for others)\n"
        "  --quantity FIELD    print each record on as many labels as its field FIELD (a number\n"
        "                      or a field name) says, at most 10,000; 0, an empty field or one\n"
        "                      that is not a number prints the record once\n"
        "  --sheets N|...      sheets to print, at most 1,000,000; \"...\" prints every record of\n"
        "                      the import file, however many sheets they fill\n"
        "                      (default: \"...\" with an import file, else 1)\n"
        "  --crop-marks        print crop marks (default: as the form says)\n"
        "  --stock \"VENDOR PRODUCT\"  print on that label stock of the catalogue (lumetta stocks)\n"
        "                      instead of the form's own sheet format, on the stock's paper\n"
        "  --start N           start the first sheet at label N (counted row by row); the labels\n"
        "                      before it stay blank, for a sheet that is already partly used\n"
        "  --test-sheet        print one test sheet instead of the form: every label's outline,\n"
        "                      number and centre, to hold against a sheet of stock\n"
        "  --offset DX,DY      shift everything by DX mm right and DY mm down (-20 to 20; default:\n"
        "                      the printer's calibration, none for a PDF)\n"
        "  --paper SIZE        paper size (default: the stock's paper when the form or --stock names\n"
        "                      one, else Letter for a PDF and the printer's own otherwise)\n"
        "  --yes               print even when the labels may not fit on the page, or a caption\n"
        "                      names a field of the import file but is not marked for import\n"
        "  --leave-out-bad-symbols\n"
        "                      print a label whose bar code data cannot be encoded without that\n"
        "                      bar code (default: stop, print nothing and exit with status 1)\n"
        "  --sides SIDES       how a form with a back design prints: one (fronts only, the\n"
        "                      default), long or short (each sheet's front, then its back,\n"
        "                      mirrored for a turn over the paper's long or short edge; a printer\n"
        "                      prints both sides), manual (every front, then every back, for a\n"
        "                      stack turned over by hand; needs --yes to go on to the backs)\n");
}

// Called twice for the same text: the parser uses it to refuse unknown names, and runPrintJob() to
// get the value. Unlike paperNamed() it compares exactly, so "Long" is refused.
std::optional<PrintJob::Sides> sidesNamed(const QString& name) {
    if (name == QLatin1String("one"))
        return PrintJob::Sides::One;
    if (name == QLatin1String("long"))
        return PrintJob::Sides::LongEdge;
    if (name == QLatin1String("short"))
        return PrintJob::Sides::ShortEdge;
    if (name == QLatin1String("manual"))
        return PrintJob::Sides::Manual;
    return std::nullopt;
}

// Reads the arguments from left to right and stops at the first bad one with its message in error;
// o then keeps what was read before it. An option given twice takes the later value. Rules that
// involve several options are checked after the loop, so the order on the command line does not
// matter to them.
bool parsePrintCommand(const QStringList& args, PrintCommandOptions& o, QString* error) {
    // error may be null, for a caller that needs only the result. Returning false here lets each
    // branch report and leave in one statement.
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    for (int i = 0; i < args.size(); ++i) {
        QString arg = args.at(i);
        QString value;
        bool hasValue = false;
        // Splits "--name=value" at the first equals sign, so "--quantity=a=b" gives the value
        // "a=b". An argument without the two dashes is left whole, so a form file may have an
        // equals sign in its name.
        if (arg.startsWith(QLatin1String("--")) && arg.contains(u'=')) {
            const qsizetype eq = arg.indexOf(u'=');
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
            hasValue = true;
        }
        // Takes the text after the equals sign, else the next argument. Moving i on makes the loop
        // skip that argument, so "--offset -1,2" works although the value starts with a dash. It
        // fails only when the command line ends before a value.
        auto takeValue = [&](QString& into) {
            if (hasValue) {
                into = value;
                return true;
            }
            if (i + 1 >= args.size())
                return false;
            into = args.at(++i);
            return true;
        };
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.help = true;
        } else if (arg == QLatin1String("--output") || arg == QLatin1String("-o")) {
            // The second test catches "--output=", which does supply a value, but an empty one.
            if (!takeValue(o.output) || o.output.isEmpty())
                return fail(QCoreApplication::translate("CommandLine", "--output needs a file name"));
        } else if (arg == QLatin1String("--dpi")) {
            QString s;
            bool ok = false;
            // ok stays false when there is no value, and toInt() also refuses a number with
            // anything after it, such as "300dpi", so one test below covers every case.
            const int dpi = takeValue(s) ? s.toInt(&ok) : 0;
            if (!ok || dpi < PrintSurfacePainter::kMinImageDpi || dpi > PrintSurfacePainter::kMaxImageDpi)
                return fail(QCoreApplication::translate("CommandLine", "--dpi needs a number from %1 to %2")
                                .arg(PrintSurfacePainter::kMinImageDpi)
                                .arg(PrintSurfacePainter::kMaxImageDpi));
            o.dpi = dpi;
        } else if (arg == QLatin1String("--png-colour") || arg == QLatin1String("--png-color")) {
            // The name is checked now and kept as text; runPrintJob() turns it into a colour type
            // when it makes the surface.
            if (!takeValue(o.pngColour) || !SheetPngWriter::colourFor(o.pngColour))
                return fail(
                    QCoreApplication::translate("CommandLine", "--png-colour needs auto, rgb, grey or mono"));
        } else if (arg == QLatin1String("--import")) {
            if (!takeValue(o.importFile) || o.importFile.isEmpty())
                return fail(QCoreApplication::translate("CommandLine", "--import needs a file name"));
        } else if (arg == QLatin1String("--separator")) {
            QString s;
            if (!takeValue(s))
                return fail(QCoreApplication::translate("CommandLine", "--separator needs ',', ';' or tab"));
            // A tab may come as the word, as a real tab character, or as a backslash followed by
            // t, which is what arrives when the shell does not expand it.
            if (s == QLatin1String(",") || s == QLatin1String("comma"))
                o.separator = ',';
            else if (s == QLatin1String(";") || s == QLatin1String("semicolon"))
                o.separator = ';';
            else if (s == QLatin1String("tab") || s == QLatin1String("\t") || s == QLatin1String("\\t"))
                o.separator = '\t';
            else
                return fail(
                    QCoreApplication::translate("CommandLine", "unknown separator \"%1\" (',', ';' or tab)")
                        .arg(s));
        } else if (arg == QLatin1String("--sheet")) {
            if (!takeValue(o.sheet) || o.sheet.trimmed().isEmpty())
                return fail(
                    QCoreApplication::translate("CommandLine", "--sheet needs a sheet's name or number"));
        } else if (arg == QLatin1String("--header")) {
            // header is left unset unless one of the two options is given; runPrintJob() then
            // chooses by the kind of import file.
            o.header = true;
        } else if (arg == QLatin1String("--no-header")) {
            o.header = false;
        } else if (arg == QLatin1String("--quantity")) {
            if (!takeValue(o.quantity) || o.quantity.trimmed().isEmpty())
                return fail(
                    QCoreApplication::translate("CommandLine", "--quantity needs a field number or name"));
        } else if (arg == QLatin1String("--sheets")) {
            QString s;
            if (!takeValue(s))
                return fail(QCoreApplication::translate("CommandLine", "--sheets needs a number or \"...\""));
            // Only the upper limit is tested here. The text itself is kept, because the job's
            // controls take the number of sheets as text.
            if (s.trimmed() != QLatin1String("...") && core::leadingNumber(s) > kMaxSheets)
                return fail(QCoreApplication::translate("CommandLine", "--sheets %1: at most %2 sheets")
                                .arg(s, QLocale(QLocale::English).toString(kMaxSheets)));
            o.sheets = s;
        } else if (arg == QLatin1String("--crop-marks")) {
            o.cropMarks = true;
        } else if (arg == QLatin1String("--no-crop-marks")) {
            o.cropMarks = false;
        } else if (arg == QLatin1String("--paper")) {
            QString s;
            if (!takeValue(s))
                return fail(QCoreApplication::translate("CommandLine",
                                                        "--paper needs letter, a4, legal or executive"));
            std::optional<QPageSize> paper = paperNamed(s);
            if (!paper)
                return fail(QCoreApplication::translate(
                                "CommandLine", "unknown paper size \"%1\" (letter, a4, legal or executive)")
                                .arg(s));
            o.paper = *paper;
        } else if (arg == QLatin1String("--start")) {
            QString n;
            bool ok = false;
            // A missing value leaves ok false, and a bad one makes toInt() clear it, so both end
            // in the message below. The upper limit has to wait for runPrintJob(), which knows how
            // many labels a sheet holds.
            if (takeValue(n))
                o.start = n.toInt(&ok);
            if (!ok || o.start < 1)
                return fail(QCoreApplication::translate(
                    "CommandLine", "--start needs the number of the first label to print (1 or more)"));
        } else if (arg == QLatin1String("--test-sheet")) {
            o.testSheet = true;
        } else if (arg == QLatin1String("--offset")) {
            QString v;
            if (!takeValue(v))
                return fail(
                    QCoreApplication::translate("CommandLine", "--offset needs DX,DY in millimetres"));
            // Stays unset without the option, which is different from zero: "--offset 0,0" makes
            // runPrintJob() ignore the printer's calibration, while no --offset lets it apply.
            o.offsetMm = Calibration::parseOffset(v);
            if (!o.offsetMm)
                return fail(QCoreApplication::translate(
                                "CommandLine",
                                "--offset needs DX,DY in millimetres, each between -20 and 20 (not \"%1\")")
                                .arg(v));
        } else if (arg == QLatin1String("--stock")) {
            if (!takeValue(o.stock) || o.stock.trimmed().isEmpty())
                return fail(QCoreApplication::translate(
                    "CommandLine", "--stock needs a stock's vendor and product, as \"Avery 5160\""));
        } else if (arg == QLatin1String("--printer")) {
            if (!takeValue(o.printer) || o.printer.isEmpty())
                return fail(QCoreApplication::translate("CommandLine", "--printer needs a printer name"));
        } else if (arg == QLatin1String("--yes") || arg == QLatin1String("-y")) {
            o.yes = true;
        } else if (arg == QLatin1String("--sides")) {
            QString v;
            // v is stored only after sidesNamed() accepts it, so a refused name does not reach
            // o.sides.
            if (!takeValue(v) || !sidesNamed(v))
                return fail(
                    QCoreApplication::translate("CommandLine", "--sides needs one, long, short or manual"));
            o.sides = v;
        } else if (arg == QLatin1String("--leave-out-bad-symbols")) {
            // Has to come after the known options, since it refuses whatever else starts with a
            // dash. A dash alone passes and is taken as the form's name.
            o.leaveOutBadSymbols = true;
        } else if (arg.startsWith(u'-') && arg != QLatin1String("-")) {
            return fail(QCoreApplication::translate("CommandLine", "unknown option %1").arg(arg));
        } else if (o.form.isEmpty()) {
            o.form = arg;
        } else {
            return fail(QCoreApplication::translate("CommandLine", "more than one form file given (%1, %2)")
                            .arg(o.form, arg));
        }
    }
    // Comes before the checks for required options, so that "--help" works by itself. An argument
    // that is wrong in itself has already been refused in the loop, even beside --help.
    if (o.help)
        return true;
    // The output and the printer exclude each other, and one of them must be given; runPrintJob()
    // relies on this and chooses its surface by whether printer is empty.
    if (o.form.isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "no form file given"));
    if (o.output.isEmpty() && o.printer.isEmpty())
        return fail(
            QCoreApplication::translate("CommandLine", "--output OUT.pdf (or --printer NAME) is needed"));
    if (!o.output.isEmpty() && !o.printer.isEmpty())
        return fail(
            QCoreApplication::translate("CommandLine", "give either --output or --printer, not both"));
    // Without an import file there are no records to count, so "..." would have no end to reach.
    if (o.sheets && *o.sheets == QLatin1String("...") && o.importFile.isEmpty())
        return fail(QCoreApplication::translate(
            "CommandLine", "--sheets ... prints as many sheets as an import file fills: give --import"));
    return true;
}

// Returns the exit status: 0 when the job printed and left no record over, 1 otherwise. What could
// stop the job is checked first (the form, the stock, the start label, the printer or the output),
// so these failures end it before a sheet is drawn.
int runPrintJob(const PrintCommandOptions& o) {
    const core::ProgramValues program =
        core::locatedProgramValues(QCoreApplication::applicationDirPath(), QStringLiteral("lumetta"));
    // No screen here: border widths and rotated-text sizes use the standard 15 twips per pixel.
    core::ScreenMetrics::instance().setFixed(15, 15);
    core::installFontSubstitutions();

    document::FormDocument doc;
    QString message;
    if (!files::readFormFile(o.form, doc, &message)) {
        complain(QStringLiteral("%1: %2").arg(
            o.form,
            message.isEmpty() ? QCoreApplication::translate("CommandLine", "cannot be read") : message));
        return 1;
    }
    // As the editor says at open: a picture that cannot be read (missing, a FIFO, damaged) is
    // left out of every label.
    for (const QString& picture : files::missingImages(doc))
        complain(QCoreApplication::translate(
                     "CommandLine", "the picture %1 cannot be found or read: the labels print without it")
                     .arg(picture));

    // Has to come before the label count and the paper size are worked out, as both are read from
    // the document's format. The change is made in memory; this function does not save the form.
    if (!o.stock.isEmpty()) {
        formats::StockCatalogue catalogue;
        catalogue.loadFolders(formats::StockCatalogue::defaultFolders());
        const formats::Stock* stock = catalogue.find(o.stock);
        if (!stock) {
            complain(QCoreApplication::translate(
                         "CommandLine",
                         "there is no label stock named \"%1\" (lumetta stocks %1 lists those that match)")
                         .arg(o.stock));
            return 1;
        }
        // A stock can be in the catalogue and still not be usable; its refusal text then says why.
        if (!stock->usable()) {
            complain(QCoreApplication::translate("CommandLine", "%1 cannot be applied: %2")
                         .arg(stock->name(), stock->refusal));
            return 1;
        }
        // Starts from the form's own format, so whatever applyTo() does not set keeps the form's
        // value.
        core::SheetFormat f = doc.format();
        stock->applyTo(f);
        doc.setFormat(f);
    }

    const int labels = core::SheetGeometry(doc.format()).labelCount();
    // The parser has seen to it that the number is at least 1. On a sheet of 30 labels, --start 30
    // leaves one label to print on the first sheet and --start 31 is refused.
    if (o.start > labels) {
        complain(QCoreApplication::translate("CommandLine", "--start %1: a sheet holds %2 labels")
                     .arg(o.start)
                     .arg(labels));
        return 1;
    }

    std::unique_ptr<PrintSurfacePainter> surface;
    // Stays empty for a printer, which writes no output file that could replace one of the job's
    // own.
    InputFiles inputs;
    if (!o.printer.isEmpty()) {
        // Asked with a bound: a print system that hangs would block for minutes.
        const PrinterStatus printer = checkPrinter(o.printer);
        if (printer.state == PrinterStatus::Missing) {
            complain(
                QCoreApplication::translate("CommandLine", "there is no printer named %1").arg(o.printer));
            return 1;
        }
        // A missing printer was named above; for the other states the status brings its own
        // message.
        if (printer.state != PrinterStatus::Ready) {
            complain(printer.message());
            return 1;
        }
        // The invalid QPageSize is the fallback when neither --paper nor the format gives a size:
        // it leaves the printer its own paper, where a file output falls back to Letter.
        surface = PrintSurfacePainter::forPrinter(
            o.printer, PrintSurfacePainter::pageSizeFor(o.paper, doc.format(), QPageSize()));
        // The print system names the job (and cups-pdf its file) after the form.
        surface->printer()->setDocName(QFileInfo(o.form).completeBaseName());
    } else {
        // Never write the output over the form, the import file or a picture of the form (the
        // same file under any name); the surface checks merged pictures before a file lands.
        inputs = InputFiles::ofJob(doc, o.form, o.importFile);
        // Image output writes numbered files such as OUT-1.png, so comparing OUT.png alone would
        // miss an input that one of the sheets would replace; hence two different tests.
        const QString overwritten = PrintSurfacePainter::sheetImagesFor(o.output)
                                        ? inputs.overwrittenBySheets(o.output)
                                        : inputs.overwrittenBy(o.output);
        if (!overwritten.isEmpty()) {
            complain(InputFiles::refusal(o.output, overwritten));
            return 1;
        }
        const QPageSize paper =
            PrintSurfacePainter::pageSizeFor(o.paper, doc.format(), QPageSize(QPageSize::Letter));
        // The ending of the output name decides: sheetImagesFor() gives a value for one image per
        // sheet, and none means a PDF.
        if (const auto images = PrintSurfacePainter::sheetImagesFor(o.output)) {
            // Checked up front, so that a mistyped folder stops the command with a clear message
            // before the first sheet is drawn.
            if (!QFileInfo(QFileInfo(o.output).absolutePath()).isDir()) {
                complain(QCoreApplication::translate("CommandLine",
                                                     "cannot write %1: the folder %2 does not exist")
                             .arg(o.output, QFileInfo(o.output).absolutePath()));
                return 1;
            }
            surface = PrintSurfacePainter::forImages(o.output, paper, *images, o.dpi);
            // The parser has checked the name already; value_or() covers options that were filled
            // in some other way.
            surface->setPngColour(
                SheetPngWriter::colourFor(o.pngColour).value_or(SheetPngWriter::Colour::Auto));
        } else {
            surface = PrintSurfacePainter::forPdf(o.output, paper);
            surface->printer()->setDocName(QFileInfo(o.form).completeBaseName());
        }
    }

    // Done before the job runs, because the surface needs the list while it writes the output.
    surface->setInputs(inputs);
    // Stands in for the windows the job would otherwise open; --yes is handed over as the answer
    // to its questions.
    PrintCommandLineDialogs dialogs(o.yes);
    PrintJob job(doc, dialogs);
    job.barcodeSize = program.barcodeSize;
    // The same 15 as in setFixed() at the top; the two must agree, or parts of a label would be
    // sized for different screens.
    job.screenTwipsPerPixel = 15;
    // A bar code that cannot be encoded stops the job with its message, unless asked beforehand
    // to leave such bar codes out; there is no one to ask here.
    job.askAboutSymbols = false;
    job.leaveOutBadSymbols = o.leaveOutBadSymbols;
    // The terminal's bell, sent to stderr like the messages so that it does not end up in
    // redirected output.
    job.beep = [] {
        std::fputc('\a', stderr);
        std::fflush(stderr);
    };
    job.startLabel = o.start;
    // The parser accepts only names that sidesNamed() knows; for an unknown one, fronts only is
    // the fallback.
    job.sides = sidesNamed(o.sides).value_or(PrintJob::Sides::One);
    // "..." prints the whole import file here, however many sheets it fills.
    job.fileSheetLimit = 0;
    // --offset shifts this job; otherwise a printer's calibration does, and a PDF is not shifted.
    job.shift = Calibration::toTwips(
        o.offsetMm ? *o.offsetMm : (o.printer.isEmpty() ? QPointF() : Calibration::offsetMm(o.printer)));
    // The back pages of a printer with a calibration of their own move by that instead.
    if (!o.offsetMm && !o.printer.isEmpty())
        if (const auto back = Calibration::backOffsetMm(o.printer))
            job.backShift = Calibration::toTwips(*back);
    // Comes after the job's start label, sides and shift are set, so the test job has them too.
    // The controls below are not needed, since no import file or sheet count is involved.
    if (o.testSheet)
        return job.runTestSheet(*surface) == PrintJob::Outcome::Printed ? 0 : 1;

    PrintJobControls controls;
    controls.path = o.importFile;
    controls.separator = o.separator;
    controls.sheet = o.sheet;
    // A given option wins in both directions: --no-header with a .csv file prints the first
    // record, although the default for .csv would treat it as names.
    controls.header = o.header ? *o.header : firstRecordHoldsNamesByDefault(o.importFile);
    controls.quantity = o.quantity;
    // An import file without --sheets prints to its last record; a form without one prints a
    // single sheet.
    controls.sheets =
        o.sheets ? *o.sheets : (o.importFile.isEmpty() ? QStringLiteral("1") : QStringLiteral("..."));
    // Read from the document after --stock was applied, so the default is that of the format in
    // use.
    controls.cropMarks = o.cropMarks ? *o.cropMarks : doc.format().cropMarks != 0;
    // Progress is written to stderr, so that is the stream to test; when it goes to a log file, no
    // progress is written.
    const bool terminal = isatty(fileno(stderr));
    bool progressShown = false;
    if (terminal) {
        // Captures progressShown by reference, which is sound because the callback is used during
        // job.run(), while this function's locals exist.
        controls.onProgress = [&](int sheet, int sheets, int label, int) {
            // The job reports label by label; writing at label 1 alone gives one update per sheet.
            if (label != 1)
                return;
            const QString shown =
                sheets > 0
                    ? QCoreApplication::translate("CommandLine", "Sheet %1 of %2").arg(sheet).arg(sheets)
                    : QCoreApplication::translate("CommandLine", "Sheet %1").arg(sheet);
            // The carriage return without a newline writes each number over the last one, so the
            // progress stays on one line.
            std::fprintf(stderr, "\r%s", shown.toLocal8Bit().constData());
            std::fflush(stderr);
            progressShown = true;
        };
    }

    const PrintJob::Outcome outcome = job.run(*surface, controls);
    // Ends the progress line, so that the messages below start on a line of their own. A job that
    // showed no progress gets no blank line.
    if (progressShown)
        std::fprintf(stderr, "\n");
    switch (outcome) {
    case PrintJob::Outcome::Printed:
        // Drawing past a label's edge was cut there (the output holds no ink on a neighbour).
        if (job.labelsCut() > 0)
            complain(PrintJob::labelsCutText(job.labelsCut()));
        // The job said how many records it left past the sheet limit.
        return job.recordsLeft() > 0 ? 1 : 0;
    case PrintJob::Outcome::NothingPrinted:
        complain(QCoreApplication::translate("CommandLine",
                                             "nothing was printed: the import file holds no record"));
        return 1;
    case PrintJob::Outcome::SymbolFailed:
        // The sheets before the failing one are no print job: no PDF is left behind.
        if (surface->isPdf() && surface->pageCount() > 0)
            QFile::remove(surface->outputPath());
        // Sheet images land one at a time, so the ones finished before the failure are removed
        // too; the message below would otherwise be untrue.
        for (const QString& sheet : surface->writtenFiles())
            QFile::remove(sheet);
        complain(QCoreApplication::translate("CommandLine", "nothing was printed"));
        return 1;
    // The remaining outcomes add no message here and end with status 1, so a calling script sees
    // the failure.
    default:
        return 1;
    }
}

// The order matters: the platform variable is read when QGuiApplication is constructed, so it is
// set first, and the signal watch has to start before Qt's threads do.
int runPrintCommand(int argc, char** argv) {
    // No display is needed: draw offscreen unless a platform was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A print ended by SIGTERM, SIGHUP or Ctrl+C leaves no hidden part file behind (before Qt
    // starts a thread of its own: they all leave these signals to the watching thread).
    PartFiles::watchSignals();
    // Installed before the application object, so that notes Qt writes while starting up are
    // filtered too.
    previousHandler = qInstallMessageHandler(quietHandler);
    // Qt is shown only the program's name, so it does not take any of the print options for its
    // own. The application keeps a reference to qtArgc, which therefore has to live as long as app
    // does.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // The help and the messages in the desktop's language.
    core::installTranslations(
        core::locatedProgramValues(QCoreApplication::applicationDirPath(), QStringLiteral("lumetta"))
            .shippedDirectory);
    QStringList args;
    // Starts at 2 to skip the program's name and the command word: in "lumetta print form.frm",
    // argv[2] is the form.
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Parsed after the translations are installed, because the parser builds its messages in the
    // current language.
    PrintCommandOptions options;
    QString error;
    // Status 2 marks a command that could not be understood, apart from the 1 that a failed job
    // returns.
    if (!parsePrintCommand(args, options, &error)) {
        complain(error);
        std::fprintf(stderr, "%s", printCommandUsage().toLocal8Bit().constData());
        return 2;
    }
    if (options.help) {
        // Help that was asked for is a result, not an error: it goes to stdout, where it can be
        // piped to a pager, with status 0.
        std::fprintf(stdout, "%s", printCommandUsage().toLocal8Bit().constData());
        return 0;
    }
    return runPrintJob(options);
}

} // namespace print
