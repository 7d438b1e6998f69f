// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintJob.h"

#include "core/Numbers.h"
#include "print/Code39.h"
#include "print/FieldReferences.h"
#include "print/Merge.h"
#include "print/ParallelSheets.h"
#include "print/Quantity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace print {

namespace {
const QString kDots = QStringLiteral("...");
// Sheets of a job that the import file alone ends.
constexpr double kUnlimitedSheets = 9.0e15;

// Sets the flag for the length of a scope and clears it on each way out, which matters in run()
// with its many early returns. It holds a reference, so the flag must outlive it.
struct RunningFlag {
    bool& flag;
    explicit RunningFlag(bool& f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
};
} // namespace

PrintJob::PrintJob(const document::FormDocument& document, core::Dialogs& dialogs)
    : m_source(document), m_doc(m_design), m_dialogs(dialogs) {
    m_design.copyContentsOf(m_source);
    m_design.showSide(document::Side::Front);
}

namespace {
// The job's copy of the form, its front shown.
void takeDesign(document::FormDocument& design, const document::FormDocument& source) {
    design.copyContentsOf(source);
    design.showSide(document::Side::Front);
}
} // namespace

bool PrintJob::printsBacks() const {
    return sides != Sides::One && m_doc.hasBack();
}

QString PrintJob::duplexRefusedText() {
    return QCoreApplication::translate(
        "Print", "Warning! This printer does not print on both sides: each back page will come on a "
                 "sheet of its own. To print the backs on the fronts' sheets, choose \"Two, turn the "
                 "stack by hand\".  OK to proceed?");
}

QString PrintJob::turnStackText() {
    return QCoreApplication::translate(
        "Print", "Turn the printed sheets over and put them back in the tray, then press OK");
}

QString PrintJob::statusText(int sheet, int label) {
    return QStringLiteral("%1\r\n%2\r\n%3")
        .arg(QCoreApplication::translate("Print", "Now printing"),
             QCoreApplication::translate("Print", "Sheet %1").arg(sheet),
             QCoreApplication::translate("Print", "Label %1").arg(label));
}

QString PrintJob::summaryText(Outcome outcome, bool stopped, int sheets, std::int64_t labels, bool pdf,
                              const QString& destination, std::int64_t labelsCut) {
    const QString sheetCount = sheets == 1 ? QCoreApplication::translate("Print", "1 sheet")
                                           : QCoreApplication::translate("Print", "%1 sheets").arg(sheets);
    const QString cut =
        labelsCut == 1  ? QCoreApplication::translate("Print", "1 label cut at its edges")
        : labelsCut > 1 ? QCoreApplication::translate("Print", "%1 labels cut at their edges").arg(labelsCut)
                        : QString();
    switch (outcome) {
    case Outcome::Printed:
        if (stopped)
            return cut.isEmpty() ? QCoreApplication::translate("Print", "Stopped after sheet %1").arg(sheets)
                                 : QCoreApplication::translate("Print", "Stopped after sheet %1 (%2)")
                                       .arg(sheets)
                                       .arg(cut);
        if (pdf) {
            const QString labelCount = labels == 1
                                           ? QCoreApplication::translate("Print", "1 label")
                                           : QCoreApplication::translate("Print", "%1 labels").arg(labels);
            const QString labelsShown =
                labelsCut == 1
                    ? QCoreApplication::translate("Print", "%1, 1 cut at its edges").arg(labelCount)
                : labelsCut > 1 ? QCoreApplication::translate("Print", "%1, %2 cut at their edges")
                                      .arg(labelCount)
                                      .arg(labelsCut)
                                : labelCount;
            //: Printed 3 sheets (90 labels) to /home/me/labels.pdf
            return QCoreApplication::translate("Print", "Printed %1 (%2) to %3")
                .arg(sheetCount, labelsShown, destination);
        }
        //: Sent 3 sheets to printer NAME
        return cut.isEmpty() ? QCoreApplication::translate("Print", "Sent %1 to printer %2")
                                   .arg(sheetCount, destination)
                             : QCoreApplication::translate("Print", "Sent %1 to printer %2 (%3)")
                                   .arg(sheetCount, destination, cut);
    case Outcome::NothingPrinted:
        return QCoreApplication::translate("Print", "Nothing was printed");
    case Outcome::DeviceFailed:
        return QCoreApplication::translate("Print", "Printing failed");
    case Outcome::SymbolFailed:
        return sheets > 0
                   ? QCoreApplication::translate("Print",
                                                 "Stopped after sheet %1: a bar code could not be encoded")
                         .arg(sheets)
                   : QCoreApplication::translate("Print",
                                                 "Nothing was printed: a bar code could not be encoded");
    case Outcome::EndedInChecks:
    case Outcome::Cancelled:
    case Outcome::Busy:
        break;
    }
    return QString();
}

QString PrintJob::labelsCutText(std::int64_t labelsCut) {
    return labelsCut == 1
               ? QCoreApplication::translate("Print", "1 label had drawing past its edge; it was cut there")
               : QCoreApplication::translate("Print",
                                             "%1 labels had drawing past their edges; it was cut there")
                     .arg(labelsCut);
}

QString PrintJob::recordsLeftText(std::int64_t records, std::int64_t sheets) {
    return records == 1
               ? QCoreApplication::translate(
                     "Print", "1 record of the import file was not printed: the job ends after %1 sheets.")
                     .arg(sheets)
               : QCoreApplication::translate(
                     "Print", "%1 records of the import file were not printed: the job ends after %2 sheets.")
                     .arg(records)
                     .arg(sheets);
}

QString PrintJob::zeroSizeWarning() {
    return QCoreApplication::translate(
        "Print",
        "Warning! The labels have no width or no height: nothing on them will show.  OK to proceed?");
}

QString PrintJob::activationStatus(int columnCount, int rowCount) {
    // The status box's lines; the spaces after "Rows:" line its number up with the columns'.
    return QStringLiteral("%1\r\n%2\r\n%3\r\n")
        .arg(QCoreApplication::translate("Print", "Paper stock:"),
             //: The status box's second line, above "Rows:      %1"
             QCoreApplication::translate("Print", "Columns: %1").arg(columnCount),
             //: The status box's third line: spaces line the number up with the columns' above
             QCoreApplication::translate("Print", "Rows:      %1").arg(rowCount));
}

bool PrintJob::needsImport() const {
    return designUsesImport(m_doc) || (printsBacks() && designUsesImport(m_doc.design(document::Side::Back)));
}

// Works on a copy, so the form keeps its own counts. With both counts at least 1, the labels per
// sheet (rows times columns) are at least 1 too, and the label loops have a position to print.
core::SheetFormat PrintJob::jobFormat() const {
    core::SheetFormat format = m_doc.format();
    format.rowCount = std::max<std::int16_t>(format.rowCount, 1);
    format.columnCount = std::max<std::int16_t>(format.columnCount, 1);
    return format;
}

bool PrintJob::formUsesImport(const document::FormDocument& form) {
    // Either side may merge.
    return designUsesImport(form.design(document::Side::Front)) ||
           designUsesImport(form.design(document::Side::Back));
}

bool PrintJob::designUsesImport(const document::FormDocument& document) {
    const int slotTop = document.slotCount();
    bool used = false;
    document.textboxes.forEach([&](int i, const core::TextElement& e) {
        if (i <= slotTop && containsImportMarker(e.caption))
            used = true;
    });
    const int rotated = document.rotatedCount();
    document.rotextboxes.forEach([&](int i, const core::RotatedTextElement& e) {
        if (i <= rotated && containsImportMarker(e.caption))
            used = true;
    });
    const int images = document.imageCount();
    document.graphicsboxes.forEach([&](int i, const core::ImageElement& e) {
        if (i <= images && containsImportMarker(e.viewer.picture()))
            used = true;
    });
    return used;
}

// Takes the first record out of the reader, so it is never printed as a label, and keeps its
// fields as the names. An empty file leaves the names unset.
void PrintJob::readFieldNames() {
    if (m_reader.atEnd())
        return;
    Fields header;
    m_reader.readRecord(m_record);
    splitFields(m_record, header, QChar::fromLatin1(m_reader.separator()));
    m_fields.setNames(header);
}

bool PrintJob::checkQuantities(PrintJobHost& host, const QString& path, QString* refusal) {
    // One pass over the records before anything prints, so that a refused quantity spoils no
    // sheet; it yields now and then so that Stop can end it.
    ImportReader reader;
    reader.setSeparator(m_reader.separator());
    reader.setSheet(m_reader.sheet());
    if (!reader.open(path))
        return false;
    if (host.firstRecordHoldsNames() && !reader.atEnd())
        reader.readRecord(m_record);
    Fields fields;
    std::int64_t record = 0;
    while (reader.readRecord(m_record)) {
        ++record;
        splitFields(m_record, fields, QChar::fromLatin1(reader.separator()));
        const QString& value = fields.field(m_quantityIndex);
        if (copiesFor(value) == 0) {
            *refusal = refusedQuantityMessage(record, value);
            return false;
        }
        if (record % 4096 == 0) {
            host.yield();
            if (m_stopRequested)
                return false;
        }
    }
    return true;
}

// Each way out of run() between setBusy(true) and a document that does not begin goes through
// here, so the file is closed and the host is released. Where a message explains the end, it is
// shown after this call, when the host is no longer busy.
void PrintJob::endChecks(PrintJobHost& host) {
    m_reader.close();
    host.setBusy(false);
}

PrintJob::Outcome PrintJob::run(PrintSurface& surface, PrintJobHost& host) {
    if (m_running)
        return Outcome::Busy;
    RunningFlag runningFlag(m_running);
    takeDesign(m_design, m_source);
    m_sheetsPrinted = 0;
    m_recordsLeft = 0;
    m_labelsPrinted = 0;
    m_inParts = false;
    m_parts.clear();
    m_partPages.clear();

    // 1. Pointer and crop marks.
    host.setBusy(true);
    m_printCropMarks = host.cropMarksChecked() ? 1 : 0;

    // 3. Pitches; a count below 1 prints as 1, and the host may keep 1 in the form.
    core::SheetFormat format = jobFormat();
    const double horizontalPitch = double(format.labelWidth) + double(format.columnGap);
    const double verticalPitch = double(format.labelHeight) + double(format.rowGap);
    if (m_doc.format().rowCount < 1 || m_doc.format().columnCount < 1)
        host.sheetCountsRaised(format.rowCount, format.columnCount);

    // 4. Flags.
    m_stopRequested = 0;
    m_importExhausted = 0;
    m_importUsed = false;
    m_labelCounter = 0;
    m_fields.clear();
    m_fields.clearNames();
    m_quantityIndex = 0;
    m_copiesLeft = 0;
    m_labelsWithoutSymbol = 0;
    m_labelsCut = 0;
    m_recordsRead = 0;
    m_symbolStop = false;
    m_symbolFailure.clear();
    m_goOnPastSymbols = leaveOutBadSymbols;
    m_sheetRecords.clear();
    m_sheetRecordsLast.clear();
    m_nextSheetRecord = 0;
    m_recordsAhead = false;
    m_haveAhead = false;
    m_aheadRecords.clear();
    m_aheadNumbers.clear();
    m_backLabels.clear();
    m_manualBacks.clear();
    m_hasSymbols = false;
    m_doc.textboxes.forEach([&](int i, const core::TextElement& e) {
        if (i <= m_doc.slotCount() && e.tag.compare(QLatin1String("symbol"), Qt::CaseInsensitive) == 0)
            m_hasSymbols = true;
    });
    // The back's symbols are encoded a sheet ahead too, from the records read ahead.
    if (printsBacks()) {
        const document::FormDocument& back = m_doc.design(document::Side::Back);
        back.textboxes.forEach([&](int i, const core::TextElement& e) {
            if (i <= back.slotCount() && e.tag.compare(QLatin1String("symbol"), Qt::CaseInsensitive) == 0)
                m_hasSymbols = true;
        });
    }

    // 5. Number of sheets.
    QString sheetsText = host.sheetsText();
    double sheets = core::leadingNumber(sheetsText);
    if (sheets < 1 && sheetsText != kDots) {
        std::optional<QString> answer =
            m_dialogs.input(QCoreApplication::translate("Print", "Enter number of sheets to be printed"),
                            QString(), QString());
        const double value = answer ? core::leadingNumber(*answer) : 0;
        // A negative answer would print nothing at all: it ends the job like 0 does.
        if (!answer || answer->isEmpty() || value < 1) {
            endChecks(host);
            return Outcome::EndedInChecks;
        }
        sheets = value;
        sheetsText = core::doubleText(value);
        host.setSheetsText(sheetsText);
    }

    // 6. Merge check.
    // A quantity field reads the import file too.
    const QString quantityField = host.quantityField().trimmed();
    m_importUsed = needsImport() || !quantityField.isEmpty();
    const QString importPath = host.importPath();
    if (m_importUsed && importPath.isEmpty()) {
        endChecks(host);
        m_dialogs.message(QCoreApplication::translate("Print", "Please specify file name for imported text."),
                          QString(), core::MsgButtons::Ok, core::MsgIcon::None);
        return Outcome::EndedInChecks;
    }
    // A caption that refers to a field of the import file but is not marked for import prints
    // its reference as typed: asked before anything else is said about the file.
    if (askAboutUnmarkedFields && !importPath.trimmed().isEmpty()) {
        FieldReferences fields;
        fields.read(importPath, host.firstRecordHoldsNames(), host.importSeparator(), host.importSheet());
        const QString question = unmarkedReferenceQuestion(m_doc, fields);
        if (!question.isEmpty() &&
            m_dialogs.message(question, QCoreApplication::translate("Print", "Warning"),
                              core::MsgButtons::OkCancel,
                              core::MsgIcon::Exclamation) != core::MsgResult::Ok) {
            endChecks(host);
            return Outcome::EndedInChecks;
        }
    }
    // 7. An import file without merge fields.
    if (!importPath.isEmpty() && !m_importUsed) {
        endChecks(host);
        m_dialogs.message(QCoreApplication::translate(
                              "Print", "There is an import file, but no import fields are specified'"),
                          QString(), core::MsgButtons::Ok, core::MsgIcon::None);
        return Outcome::EndedInChecks;
    }
    // 8. Open the import file.
    bool sheetsFollowFile = false;
    if (!importPath.trimmed().isEmpty() && m_importUsed) {
        m_reader.setSeparator(host.importSeparator());
        m_reader.setSheet(host.importSheet());
        QString why;
        if (!m_reader.open(importPath, &why)) {
            endChecks(host);
            // A file that is there but cannot be read is told as what it is.
            const QString text =
                QFileInfo::exists(importPath)
                    ? QCoreApplication::translate("Print", "The import file %1 cannot be read. %2")
                          .arg(importPath, why.endsWith(u'.') ? why : why + u'.')
                    : QCoreApplication::translate("Print", "%1 import file not found").arg(importPath);
            m_dialogs.message(text, QString(), core::MsgButtons::Ok, core::MsgIcon::None);
            return Outcome::EndedInChecks;
        }
        if (host.firstRecordHoldsNames())
            readFieldNames();
        if (!quantityField.isEmpty()) {
            m_quantityIndex = quantityFieldIndex(quantityField, m_fields);
            QString refusal;
            if (m_quantityIndex == 0)
                refusal = unknownQuantityFieldMessage(quantityField);
            else if (checkAllQuantities && !checkQuantities(host, importPath, &refusal) &&
                     refusal.isEmpty() && !m_stopRequested)
                refusal = QCoreApplication::translate("Print", "%1 import file not found").arg(importPath);
            if (!refusal.isEmpty() || m_stopRequested) {
                endChecks(host);
                if (!refusal.isEmpty())
                    m_dialogs.message(refusal, QString(), core::MsgButtons::Ok, core::MsgIcon::None);
                return Outcome::EndedInChecks;
            }
        }
        if (sheetsText == kDots) {
            if (fileSheetLimit > 0) {
                host.setSheetsText(QString::number(fileSheetLimit));
                sheets = double(fileSheetLimit);
            } else {
                sheets = kUnlimitedSheets; // the file ends the job
            }
            sheetsFollowFile = true;
        }
    }

    // 9. Fit tests with the sheet format's own margins.
    format = jobFormat();
    if (double(format.topMargin) + format.rowCount * verticalPitch - double(format.rowGap) >
        surface.paperHeight()) {
        if (m_dialogs.message(QCoreApplication::translate(
                                  "Print", "Warning! Labels may not fit on page (vertical).  OK to proceed?"),
                              QCoreApplication::translate("Print", "Warning"), core::MsgButtons::OkCancel,
                              core::MsgIcon::Exclamation) != core::MsgResult::Ok) {
            endChecks(host);
            return Outcome::EndedInChecks;
        }
    }
    if (double(format.leftMargin) + format.columnCount * horizontalPitch - double(format.columnGap) >
        surface.paperWidth()) {
        if (m_dialogs.message(
                QCoreApplication::translate(
                    "Print", "Warning! Labels may not fit on page (horizontal).  OK to proceed?"),
                QCoreApplication::translate("Print", "Warning"), core::MsgButtons::OkCancel,
                core::MsgIcon::Exclamation) != core::MsgResult::Ok) {
            endChecks(host);
            return Outcome::EndedInChecks;
        }
    }

    // Labels of no size print nothing anyone can see, however many sheets of them there are.
    if (!(format.labelWidth > 0) || !(format.labelHeight > 0)) {
        if (m_dialogs.message(zeroSizeWarning(), QCoreApplication::translate("Print", "Warning"),
                              core::MsgButtons::OkCancel,
                              core::MsgIcon::Exclamation) != core::MsgResult::Ok) {
            endChecks(host);
            return Outcome::EndedInChecks;
        }
    }

    // 10. Label placement from the printable area's corner.
    m_placement = placementFor(surface, core::SheetGeometry(format));

    // The document begins once the checks have passed.
    const int duplex = printsBacks() && sides == Sides::LongEdge    ? 1
                       : printsBacks() && sides == Sides::ShortEdge ? 2
                                                                    : 0;
    if (!surface.setDuplex(duplex) &&
        m_dialogs.message(duplexRefusedText(), QCoreApplication::translate("Print", "Warning"),
                          core::MsgButtons::OkCancel, core::MsgIcon::Exclamation) != core::MsgResult::Ok) {
        endChecks(host);
        return Outcome::EndedInChecks;
    }
    if (!surface.beginDocument()) {
        endChecks(host);
        return Outcome::Cancelled;
    }

    // 11. The sheets.
    const std::int64_t sheetCount =
        std::isfinite(sheets) ? std::int64_t(std::min(sheets, 9.0e15)) : std::int64_t(0);
    printSheets(surface, host, sheetsFollowFile ? -sheetCount : sheetCount);
    if (printsBacks() && sides == Sides::Manual)
        printManualBacks(surface, host);

    // Records the sheet limit left over are counted (the file is read to its end, one record at
    // a time) and told once the document is closed.
    m_recordsLeft = 0;
    if (sheetsFollowFile && fileSheetLimit > 0 && sheetLimit == 0 && !m_stopRequested && !m_symbolStop &&
        !m_importExhausted && !surface.failed()) {
        while (m_reader.readRecord(m_record))
            ++m_recordsLeft;
    }

    // 12. End of the job.
    if (host.importPath().trimmed().isEmpty())
        host.setStatus(QString());
    if (m_inParts) {
        surface.finishParts(m_partPages);
        m_partPages.clear();
        m_parts.clear();
        m_inParts = false;
    }
    surface.endDocument();
    host.setBusy(false);
    host.setSheetsText(QStringLiteral("1"));
    m_reader.close();
    if (surface.failed()) {
        m_dialogs.message(surface.errorText(), QString(), core::MsgButtons::Ok, core::MsgIcon::Critical);
        return Outcome::DeviceFailed;
    }
    if (m_symbolStop)
        return Outcome::SymbolFailed;
    if (m_labelsWithoutSymbol > 0)
        m_dialogs.message(
            m_labelsWithoutSymbol == 1
                ? QCoreApplication::translate(
                      "Print", "1 label was printed without a bar code whose data could not be encoded.")
                : QCoreApplication::translate(
                      "Print", "%1 labels were printed without a bar code whose data could not be encoded.")
                      .arg(m_labelsWithoutSymbol),
            QString(), core::MsgButtons::Ok, core::MsgIcon::Information);
    if (m_recordsLeft > 0)
        m_dialogs.message(recordsLeftText(m_recordsLeft, sheetCount), QString(), core::MsgButtons::Ok,
                          core::MsgIcon::Exclamation);
    return m_sheetsPrinted > 0 ? Outcome::Printed : Outcome::NothingPrinted;
}

// sheets < 0: -sheets sheets at most, their number following the import file.
void PrintJob::printSheets(PrintSurface& surface, PrintJobHost& host, std::int64_t sheets) {
    const bool followsFile = sheets < 0;
    const std::int64_t sheetCount = followsFile ? -sheets : sheets;
    const core::SheetFormat format = jobFormat();
    // One clip per label, worked out once for the job: the cell, or a shaped stock's outline.
    const core::SheetGeometry geometry(format);
    const int labels = geometry.labelCount();
    std::vector<char> cut(std::size_t(labels) + 1);
    const int progressSheets = followsFile ? 0 : int(std::min<std::int64_t>(sheetCount, INT32_MAX));
    {
        // A PDF of many sheets is drawn on every core, the sheets in parts joined in order.
        ParallelSheets parallel(*this, surface, host, ParallelSheets::threadsFor(threads));
        if (parallel.print(sheets)) {
            m_inParts = true;
            return;
        }
    }

    // A merged image shows the record of its own label: the records pass 1 printed, by place.
    const bool ownImageRecords = m_importUsed && Renderer::mergesImages(m_doc);
    std::vector<QString> labelRecords(ownImageRecords ? std::size_t(labels) + 1 : 0);
    Renderer renderer(surface, m_doc);
    m_paperHeight = surface.paperHeight();
    renderer.placement = m_placement;
    renderer.fields = &m_fields;
    renderer.screenTwipsPerPixel = screenTwipsPerPixel;
    renderer.code39 = Code39Geometry::forBarcodeSize(barcodeSize);
    renderer.yield = [&host] { host.yield(); };
    renderer.beep = beep;

    const std::unique_ptr<Renderer> back = printsBacks() ? backRenderer(surface, host) : nullptr;

    const std::int64_t firstSheet = std::max<std::int64_t>(1, startAt.sheet);
    if (firstSheet > 1)
        skipToStart();
    for (std::int64_t sheet = firstSheet; sheet <= sheetCount; ++sheet) {
        if (sheetLimit > 0 && sheet - firstSheet >= sheetLimit)
            break;
        const int sheetNumber = int(std::min<std::int64_t>(sheet, INT32_MAX));
        const bool noRecord = m_haveAhead ? m_aheadRecords.empty() : m_copiesLeft == 0 && m_reader.atEnd();
        const bool nextSheet = sheet < sheetCount && (sheetLimit <= 0 || sheet + 1 - firstSheet < sheetLimit);
        if (m_importUsed && noRecord) {
            // No record left: no sheet of label stock is fed for nothing.
            m_importExhausted = 1;
        } else if (m_hasSymbols && !checkSheetSymbols(renderer, sheetNumber, labels,
                                                      firstLabelOf(sheet, labels), nextSheet)) {
            // A symbol of this sheet cannot be encoded: nothing of the sheet is printed.
            m_symbolStop = true;
            host.setBusy(false);
            break;
        } else {
            // 11.1 The page begins.
            surface.setFontBold(true);
            surface.print(QStringLiteral("     "), true);
            surface.setFontBold(false);
            ++m_sheetsPrinted;

            // 11.2 Pass 1. The first sheet may start at a later label (a sheet already partly
            // used): the positions before it stay blank, and records and serial numbers begin
            // with the first label printed.
            const int first = firstLabelOf(sheet, labels);
            const std::int64_t printedBefore = m_labelsPrinted;
            std::fill(cut.begin(), cut.end(), 0);
            for (int n = first; n <= labels; ++n) {
                ++m_labelCounter;
                renderer.labelCounter = m_labelCounter;
                if (m_importUsed) {
                    if (m_recordsAhead) {
                        // The records the symbol check read for this sheet.
                        if (m_nextSheetRecord >= m_sheetRecords.size()) {
                            m_importExhausted = 1;
                        } else {
                            m_record = m_sheetRecords[m_nextSheetRecord++];
                            splitFields(m_record, m_fields, QChar::fromLatin1(m_reader.separator()));
                        }
                    } else if (m_copiesLeft > 0) {
                        --m_copiesLeft; // the record again, on the next label
                    } else if (m_reader.atEnd()) {
                        m_importExhausted = 1;
                    } else {
                        m_reader.readRecord(m_record);
                        splitFields(m_record, m_fields, QChar::fromLatin1(m_reader.separator()));
                        if (m_quantityIndex > 0)
                            m_copiesLeft = std::max(1, copiesFor(m_fields.field(m_quantityIndex))) - 1;
                    }
                }
                host.yield();
                if (m_stopRequested || m_importExhausted) {
                    host.setBusy(false);
                    break;
                }
                ++m_labelsPrinted;
                if (ownImageRecords)
                    labelRecords[std::size_t(n)] = m_record;
                if (back)
                    m_backLabels.push_back({n, m_labelCounter, m_importUsed ? m_record : QString()});
                host.setStatus(statusText(sheetNumber, n));
                host.progress(sheetNumber, progressSheets, n, labels);
                if (m_printCropMarks == 1)
                    renderer.cropMarks(n);
                surface.beginLabel(renderer.labelOrigin(n), geometry.clip(n));
                if (renderer.label(n))
                    ++m_labelsWithoutSymbol;
                cut[std::size_t(n)] = surface.endLabel();
            }
            const int last = std::min<std::int64_t>(labels, first - 1 + (m_labelsPrinted - printedBefore));

            // 11.3 Pass 2: the images of every label, on top of everything else. A merged image
            // takes its file from the label's own record; a place pass 1 printed no record at
            // shows none.
            for (int n = first; n <= labels; ++n) {
                surface.beginLabel(renderer.labelOrigin(n), geometry.clip(n));
                if (ownImageRecords)
                    renderer.labelImages(n, n <= last ? &labelRecords[std::size_t(n)] : nullptr,
                                         QChar::fromLatin1(m_reader.separator()));
                else
                    renderer.labelImages(n);
                if (surface.endLabel())
                    cut[std::size_t(n)] = 1;
            }
            for (int n = first; n <= last; ++n)
                m_labelsCut += cut[std::size_t(n)];

            // 11.4 The sheet ends.
            surface.newPage();

            // The sheet's back: behind each label printed, the back design with its record.
            if (back && sides == Sides::Manual)
                m_manualBacks.push_back(std::move(m_backLabels));
            else if (back) {
                printBackPage(surface, *back, m_backLabels, geometry);
                if (nextSheet)
                    encodeNextBack(*back, labels);
            }
            m_backLabels.clear();
        }

        // 11.5 Early end.
        if (m_stopRequested || m_importExhausted) {
            host.setBusy(false);
            host.setSheetsText(QStringLiteral("1"));
            host.setImportPath(QString());
            break;
        }
    }
}

Renderer::Placement PrintJob::backPlacementFor(const PrintSurface& surface) const {
    // The front's places (with its shift) reflected over the paper's middle, then moved by the
    // back's own shift instead of the front's.
    Renderer::Placement p = placementFor(surface, core::SheetGeometry(jobFormat()));
    const core::SheetFormat& format = m_doc.format();
    const QPointF offset = surface.printableOffset();
    const QPointF backMove = backShift.value_or(shift);
    if (sides == Sides::ShortEdge) {
        p.mirrorRows = true;
        p.mirrorTop =
            surface.paperHeight() - 2 * offset.y() - double(format.labelHeight) + shift.y() + backMove.y();
        p.printLeft += backMove.x() - shift.x();
    } else {
        p.mirrorColumns = true;
        p.mirrorLeft =
            surface.paperWidth() - 2 * offset.x() - double(format.labelWidth) + shift.x() + backMove.x();
        p.printTop += backMove.y() - shift.y();
    }
    return p;
}

std::unique_ptr<Renderer> PrintJob::backRenderer(PrintSurface& surface, PrintJobHost& host) {
    auto renderer = std::make_unique<Renderer>(surface, m_doc.design(document::Side::Back));
    renderer->placement = backPlacementFor(surface);
    m_backFields = m_fields; // the field names
    renderer->fields = &m_backFields;
    renderer->screenTwipsPerPixel = screenTwipsPerPixel;
    renderer->code39 = Code39Geometry::forBarcodeSize(barcodeSize);
    renderer->yield = [&host] { host.yield(); };
    renderer->beep = beep;
    return renderer;
}

void PrintJob::printBackPage(PrintSurface& surface, Renderer& renderer, const std::vector<BackLabel>& labels,
                             const core::SheetGeometry& geometry) {
    const QChar separator = QChar::fromLatin1(m_reader.separator());
    // The page begins even when nothing of the back falls on it.
    surface.setFontBold(true);
    surface.print(QStringLiteral("     "), true);
    surface.setFontBold(false);
    // The back's symbols of the whole page, encoded on several threads first (those encoded
    // ahead are taken as they are).
    std::vector<QString> records;
    records.reserve(labels.size());
    for (const BackLabel& label : labels)
        records.push_back(label.record);
    std::vector<std::pair<const core::TextElement*, QString>> symbols;
    for (std::size_t k = 0; k < labels.size(); ++k) {
        auto one = backSymbolRequests({records[k]}, labels[k].counter, 1);
        symbols.insert(symbols.end(), one.begin(), one.end());
    }
    if (!symbols.empty())
        renderer.encodeAhead(symbols);
    for (const BackLabel& label : labels) {
        renderer.labelCounter = label.counter;
        if (m_importUsed)
            splitFields(label.record, m_backFields, separator);
        if (m_printCropMarks == 1)
            renderer.cropMarks(label.n);
        // Clipped to the label as the front is, at the label's place on the back.
        surface.beginLabel(renderer.labelOrigin(label.n), geometry.clip(label.n));
        if (renderer.label(label.n))
            ++m_labelsWithoutSymbol;
        surface.endLabel();
    }
    // The images on top, as on the front.
    for (const BackLabel& label : labels) {
        if (m_importUsed)
            splitFields(label.record, m_backFields, separator);
        renderer.labelCounter = label.counter;
        surface.beginLabel(renderer.labelOrigin(label.n), geometry.clip(label.n));
        renderer.labelImages(label.n);
        surface.endLabel();
    }
    surface.newPage();
}

bool PrintJob::turnStack(PrintSurface& surface) {
    // The fronts must be on paper before the stack can be turned: a printer's job ends here and
    // the backs are a job of their own. A file gets the backs after the fronts.
    const bool separateJob = surface.printsOnPaper();
    if (separateJob) {
        surface.endDocument();
        if (surface.failed())
            return false;
    }
    const core::MsgResult answer =
        m_dialogs.message(turnStackText(), QString(), core::MsgButtons::OkCancel, core::MsgIcon::Information);
    if (answer != core::MsgResult::Ok)
        return false;
    return !separateJob || surface.beginDocument();
}

std::vector<std::pair<const core::TextElement*, QString>>
PrintJob::backSymbolRequests(const std::vector<QString>& records, std::int64_t firstCounter,
                             int count) const {
    const document::FormDocument& back = m_doc.design(document::Side::Back);
    const int slotTop = back.slotCount();
    std::vector<std::pair<const core::TextElement*, QString>> requests;
    Fields fields = m_backFields;
    for (int k = 0; k < count; ++k) {
        if (m_importUsed)
            splitFields(records[std::size_t(k)], fields, QChar::fromLatin1(m_reader.separator()));
        back.textboxes.forEach([&](int i, const core::TextElement& e) {
            if (i <= slotTop && e.tag.compare(QLatin1String("symbol"), Qt::CaseInsensitive) == 0)
                requests.emplace_back(&e, textSlotText(e.caption, fields, firstCounter + k - 1));
        });
    }
    return requests;
}

void PrintJob::encodeNextBack(Renderer& renderer, int labels) {
    // The next sheet's records were read ahead with its front's symbols; its backs are encoded
    // while its front is drawn.
    if (m_importUsed && !m_haveAhead)
        return;
    const int count = m_importUsed ? int(m_aheadRecords.size()) : labels;
    const auto requests = backSymbolRequests(m_aheadRecords, m_labelCounter + 1, count);
    if (!requests.empty())
        renderer.encodeInBackground(requests);
}

void PrintJob::printManualBacks(PrintSurface& surface, PrintJobHost& host) {
    if (m_manualBacks.empty() || m_symbolStop || m_stopRequested || surface.failed())
        return;
    // The fronts must be on paper before the stack can be turned: a printer's job ends here and
    // the backs are a job of their own.
    if (!turnStack(surface))
        return;
    const std::unique_ptr<Renderer> renderer = backRenderer(surface, host);
    const core::SheetGeometry geometry(jobFormat());
    for (const auto& sheet : m_manualBacks) {
        host.yield();
        if (m_stopRequested)
            break;
        printBackPage(surface, *renderer, sheet, geometry);
    }
    m_manualBacks.clear();
}

// Brings the job to the state it would have had after printing the sheets before startAt.sheet:
// the label counter, the place in the file, the record number and the copies still due. Must run
// after run() has opened the file and found the quantity field, and before the first sheet.
void PrintJob::skipToStart() {
    m_labelCounter = std::max<std::int64_t>(0, startAt.labelsBefore);
    if (!m_importUsed)
        return;
    if (startAt.recordOffset < 0 || !m_reader.seek(startAt.recordOffset)) {
        m_reader.close(); // no record left for the sheet
        return;
    }
    // One less than the record to come, because each read adds 1: for record 12 this gives 11, and
    // reading it makes 12.
    m_recordsRead = std::max<std::int64_t>(0, startAt.recordNumber - 1);
    if (startAt.copiesDone <= 0 || m_reader.atEnd())
        return;
    // The sheet begins inside the copies of a record that the sheet before began.
    m_reader.readRecord(m_record);
    ++m_recordsRead;
    splitFields(m_record, m_fields, QChar::fromLatin1(m_reader.separator()));
    const int copies = m_quantityIndex > 0 ? std::max(1, copiesFor(m_fields.field(m_quantityIndex))) : 1;
    // With a quantity of 5 and 2 copies done, 3 are left for this sheet. If the copies done reach
    // or pass the quantity, 0 is left and the next record follows.
    m_copiesLeft = std::max(0, copies - startAt.copiesDone);
    // Both ways of printing must find the record: the label loop repeats what is in m_fields,
    // while readSheetRecords() repeats this string.
    m_sheetRecordsLast = m_record;
}

Renderer::Placement PrintJob::placementFor(const PrintSurface& surface,
                                           const core::SheetGeometry& geometry) const {
    const core::SheetFormat& format = m_doc.format();
    Renderer::Placement p;
    // A stock from the catalogue gives its margins from the paper's corner, exactly: its labels
    // land there whatever the printable area (what lies outside it the printer cannot print).
    const QPointF offset = surface.printableOffset();
    p.printLeft = double(format.leftMargin) - offset.x();
    p.printTop = double(format.topMargin) - offset.y();
    if (!format.hasStockPaper()) {
        p.printLeft = std::max(0.0, p.printLeft);
        p.printTop = std::max(0.0, p.printTop);
    }
    // A printer's calibration (or --offset) moves everything the job prints.
    p.printLeft += shift.x();
    p.printTop += shift.y();
    p.horizontalPitch = double(format.labelWidth) + double(format.columnGap);
    p.verticalPitch = double(format.labelHeight) + double(format.rowGap);
    p.columnCount = std::max<int>(1, format.columnCount);
    // The labels of the stock's further layouts, from the first label's corner.
    p.gridCount = geometry.gridCount();
    for (int n = geometry.gridCount() + 1; n <= geometry.labelCount(); ++n)
        p.moreLabels.push_back(geometry.offsetFromFirst(n));
    return p;
}

PrintJob::Outcome PrintJob::runTestSheet(PrintSurface& surface) {
    if (m_running)
        return Outcome::Busy;
    RunningFlag running(m_running);
    takeDesign(m_design, m_source);
    const core::SheetFormat format = jobFormat();
    const core::SheetGeometry geometry(format);
    Renderer renderer(surface, m_doc);
    renderer.placement = placementFor(surface, geometry);
    // Two sides (whatever the form's back): the back page puts every label's number where the
    // front's number lies once the sheet is turned, to be seen against the light.
    const bool twoSided = sides != Sides::One;
    surface.setDuplex(sides == Sides::LongEdge ? 1 : sides == Sides::ShortEdge ? 2 : 0);
    if (!surface.beginDocument())
        return Outcome::Cancelled;
    const int labels = geometry.labelCount();
    const double w = format.labelWidth, h = format.labelHeight;
    // A shaped label's outline (a CD's with its hole); a plain rectangle's box.
    const bool shaped =
        format.labelShape != core::SheetFormat::LabelShape::Rectangle || format.cornerRadius > 0;
    const QPainterPath outline = geometry.outline();
    const QRectF hole = geometry.hole();
    const auto page = [&](const Renderer& placed, bool back) {
        surface.drawStyle = 0;
        surface.drawWidth = 1;
        surface.fillStyle = 1;
        surface.foreColor = core::kBlack;
        surface.setFont(QStringLiteral("Arial"), 8, false, false, false);
        for (int n = 1; n <= labels; ++n) {
            const QPointF o = placed.labelOrigin(n);
            surface.setOrigin(o.x(), o.y());
            if (shaped)
                surface.outline(outline, core::kBlack);
            else
                surface.box(0, 0, w, h, core::kBlack);
            const double arm = std::min({240.0, w / 2, h / 2});
            surface.line(w / 2 - arm, h / 2, w / 2 + arm, h / 2);
            surface.line(w / 2, h / 2 - arm, w / 2, h / 2 + arm);
            // The number in the corner of a rectangle; on a shaped label, where the label is:
            // beside the centre, or above a CD's hole.
            const QString number = QString::number(n);
            const double textWidth = surface.textWidth(number);
            double x = shaped ? w / 2 + 60 : 60;
            double y = shaped ? h / 2 + 40 : 40;
            if (!hole.isEmpty()) {
                x = w / 2 - textWidth / 2;
                y = hole.top() - surface.lineHeight() - 40;
            }
            // On the back, where the front's number lies once the sheet is turned.
            if (back && placed.placement.mirrorColumns)
                x = w - x - textWidth;
            if (back && placed.placement.mirrorRows)
                y = h - y - surface.lineHeight();
            surface.currentX = x;
            surface.currentY = y;
            surface.print(number, false);
        }
        surface.setOrigin(0, 0);
        surface.newPage();
    };
    page(renderer, false);
    if (twoSided && (sides != Sides::Manual || turnStack(surface))) {
        Renderer back(surface, m_doc);
        back.placement = backPlacementFor(surface);
        page(back, true);
    }
    surface.endDocument();
    if (surface.failed()) {
        m_dialogs.message(surface.errorText(), QString(), core::MsgButtons::Ok, core::MsgIcon::Critical);
        return Outcome::DeviceFailed;
    }
    return Outcome::Printed;
}

PrintJob::Outcome PrintJob::runCalibrationPage(PrintSurface& surface) {
    if (m_running)
        return Outcome::Busy;
    RunningFlag running(m_running);
    // Two sides: the same page again on the back, its marks measured from the back's own edges.
    const bool twoSided = sides != Sides::One;
    surface.setDuplex(sides == Sides::LongEdge ? 1 : sides == Sides::ShortEdge ? 2 : 0);
    if (!surface.beginDocument())
        return Outcome::Cancelled;
    const auto page = [&](bool back) {
        const double mm = 1440.0 / 25.4;
        const double pw = surface.paperWidth(), ph = surface.paperHeight();
        // Drawing coordinates are the paper's: its top-left corner is (0, 0).
        const QPointF offset = surface.printableOffset();
        surface.setOrigin(-offset.x(), -offset.y());
        surface.drawStyle = 0;
        surface.drawWidth = 1;
        surface.fillStyle = 1;
        surface.foreColor = core::kBlack;
        surface.setFont(QStringLiteral("Arial"), 7, false, false, false);
        const double m = kCalibrationMark;
        // The rulers: along the top at y = m and down the left at x = m, a tick every millimetre
        // counted from the paper's edge, longer every 5 and numbered every 10.
        surface.line(0, m, pw, m);
        surface.line(m, 0, m, ph);
        for (int i = 1; i * mm < pw; ++i) {
            const double x = i * mm, len = i % 10 == 0 ? 200 : (i % 5 == 0 ? 120 : 60);
            surface.line(x, m - len, x, m);
            // No number where the cross of the right-hand corner crosses the ruler.
            if (i % 10 == 0 && std::abs(x + 200 - (pw - m)) > 400) {
                surface.currentX = x + 20;
                surface.currentY = m - 380;
                surface.print(QString::number(i), false);
            }
        }
        for (int i = 1; i * mm < ph; ++i) {
            const double y = i * mm, len = i % 10 == 0 ? 200 : (i % 5 == 0 ? 120 : 60);
            surface.line(m - len, y, m, y);
            // Above the top ruler the numbers would stand among its own.
            if (i % 10 == 0 && y > m + 200 && std::abs(y + 100 - (ph - m)) > 400) {
                surface.currentX = m - 560;
                surface.currentY = y + 20;
                surface.print(QString::number(i), false);
            }
        }
        // Crosses 25.4 mm in from the two nearest edges at every corner.
        const QPointF crosses[] = {{m, m}, {pw - m, m}, {m, ph - m}, {pw - m, ph - m}};
        for (const QPointF& c : crosses) {
            surface.line(c.x() - 360, c.y(), c.x() + 360, c.y());
            surface.line(c.x(), c.y() - 360, c.x(), c.y() + 360);
        }
        // The explanation stands right of the left ruler and below the top one, inside the printable
        // area and clear of the crosses on the right: each line starts at the block's left edge (a
        // line break of print() would go back to the paper's edge), words wrapped to the room there.
        surface.setFont(QStringLiteral("Arial"), 10, false, false, false);
        const double left = std::max(m + 720, offset.x() + 360);
        const double right = std::min(pw - m - 720, pw - offset.x() - 360);
        const double room = std::max(1440.0, right - left);
        const QStringList paragraphs{
            back ? QCoreApplication::translate("Print", "Calibration page: the back of the sheet")
                 : QCoreApplication::translate("Print", "Calibration page"),
            QString(),
            QCoreApplication::translate(
                "Print",
                "Each cross lies 25.4 mm (1 inch) from the two nearest edges of the paper, and the "
                "rulers count millimetres from its left and top edges. Measure where the crosses lie."),
            QString(),
            QCoreApplication::translate(
                "Print", "Then, in Calibrate, enter how far the print must move to put them there, in mm: "
                         "right and down are positive. A cross 26.4 mm from the left edge needs -1.")};
        double y = m + 720;
        const double step = surface.lineHeight();
        for (const QString& paragraph : paragraphs) {
            QString line;
            const auto flush = [&] {
                surface.currentX = left;
                surface.currentY = y;
                surface.print(line, false);
                y += step;
                line.clear();
            };
            for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
                const QString wider = line.isEmpty() ? word : line + u' ' + word;
                if (!line.isEmpty() && surface.textWidth(wider) > room)
                    flush();
                line = line.isEmpty() ? word : line + u' ' + word;
            }
            flush();
        }
        surface.setOrigin(0, 0);
        surface.newPage();
    };
    page(false);
    if (twoSided && (sides != Sides::Manual || turnStack(surface)))
        page(true);
    surface.endDocument();
    if (surface.failed()) {
        m_dialogs.message(surface.errorText(), QString(), core::MsgButtons::Ok, core::MsgIcon::Critical);
        return Outcome::DeviceFailed;
    }
    return Outcome::Printed;
}

// Only the first sheet can start late. With 30 labels per sheet and start label 5 it holds 26, so
// 26 labels come before sheet 2 and 26 + 30 = 56 before sheet 3; nothing comes before sheet 1.
std::int64_t PrintJob::labelsBeforeSheet(std::int64_t sheet, int labelsPerSheet, int startLabel) {
    const int labels = std::max(1, labelsPerSheet);
    const int onFirst = labels - std::clamp(startLabel, 1, labels) + 1;
    return sheet <= 1 ? 0 : onFirst + (sheet - 2) * labels;
}

// A start label outside the sheet is brought to its nearest end: 40 on a sheet of 30 becomes 30.
// Sheets after the first begin at label 1, also when the run itself starts at a later sheet.
int PrintJob::firstLabelOf(std::int64_t sheet, int labels) const {
    return sheet == 1 ? std::clamp(startLabel, 1, std::max(1, labels)) : 1;
}

// Fills one entry per label, repeating a record for its copies and carrying the rest over in
// m_copiesLeft. With 3 labels and quantities of 2 and 5, the first call gives records 1, 1, 2 and
// leaves 4 copies; the next gives 2, 2, 2 and leaves 1. Fewer entries than labels, or none, mean
// that the file has ended.
void PrintJob::readSheetRecords(int labels, std::vector<QString>& records,
                                std::vector<std::int64_t>& numbers) {
    records.clear();
    numbers.clear();
    Fields quantity;
    for (int n = 1; n <= labels; ++n) {
        if (m_copiesLeft > 0) {
            // The record again, for the next of its copies.
            --m_copiesLeft;
            records.push_back(m_sheetRecordsLast);
            numbers.push_back(m_recordsRead);
            continue;
        }
        if (m_reader.atEnd())
            break;
        QString record;
        m_reader.readRecord(record);
        ++m_recordsRead;
        if (m_quantityIndex > 0) {
            splitFields(record, quantity, QChar::fromLatin1(m_reader.separator()));
            m_copiesLeft = std::max(1, copiesFor(quantity.field(m_quantityIndex))) - 1;
        }
        // Copied before the string is moved into the list, since the next label or the next sheet
        // may have to repeat it.
        m_sheetRecordsLast = record;
        records.push_back(std::move(record));
        numbers.push_back(m_recordsRead);
    }
}

// Gives one entry per label to print, each with its symbols and their merged data. The element
// pointers lead into the form, so the result must not be kept past a change of it. A label without
// symbols keeps an empty entry, which keeps the index in step with the label.
std::vector<std::vector<std::pair<const core::TextElement*, QString>>>
PrintJob::sheetSymbolData(const Renderer& renderer, const std::vector<QString>& records,
                          std::int64_t firstOffset, int labels, int first) const {
    const int slotTop = m_doc.slotCount();
    // Counted from the sheet's first label printed: n = 1 is label `first`.
    const int count = m_importUsed ? int(records.size()) : labels - first + 1;
    std::vector<std::vector<std::pair<const core::TextElement*, QString>>> sheet(
        std::size_t(std::max(0, count)));
    Fields fields;
    for (int n = 1; n <= count; ++n) {
        if (m_importUsed)
            splitFields(records[std::size_t(n - 1)], fields, QChar::fromLatin1(m_reader.separator()));
        // The offset counts from 0 for the job's first label, while m_labelCounter is already 1
        // when that label is drawn. Callers therefore pass the number of labels that come before
        // the sheet.
        const std::int64_t serialOffset = firstOffset + n - 1;
        const QPointF origin = renderer.labelOrigin(first + n - 1);
        m_doc.textboxes.forEach([&](int i, const core::TextElement& e) {
            if (i > slotTop || e.tag.compare(QLatin1String("symbol"), Qt::CaseInsensitive) != 0)
                return;
            // As the renderer: an object too near the page's bottom is not printed at all.
            if (origin.y() + e.top > m_paperHeight - 720)
                return;
            sheet[std::size_t(n - 1)].emplace_back(&e, textSlotText(e.caption, fields, serialOffset));
        });
    }
    return sheet;
}

// Called before the current sheet is drawn, so m_labelCounter still lacks that sheet's labels and
// printedBefore makes up for them: a first sheet with 26 labels gives the next one the offset 26.
// m_haveAhead is set even if no record was found, as the empty list is how printSheets() learns of
// the end.
void PrintJob::encodeNextSheet(Renderer& renderer, int labels, int printedBefore) {
    if (m_importUsed) {
        readSheetRecords(labels, m_aheadRecords, m_aheadNumbers);
        m_haveAhead = true;
        if (m_aheadRecords.empty())
            return;
    }
    std::vector<std::pair<const core::TextElement*, QString>> all;
    for (auto& label : sheetSymbolData(renderer, m_aheadRecords, m_labelCounter + printedBefore, labels, 1))
        for (auto& request : label)
            all.push_back(std::move(request));
    renderer.encodeInBackground(all);
}

// Must run before the sheet's first label is drawn, as it fills the list of records that the label
// loop then takes from. Reading ahead goes into a second list, so the records of the current sheet
// stay untouched while it prints.
bool PrintJob::checkSheetSymbols(Renderer& renderer, int sheetNumber, int labels, int first, bool nextSheet) {
    m_nextSheetRecord = 0;
    m_recordsAhead = m_importUsed;
    if (m_importUsed) {
        if (m_haveAhead) {
            // Read while the sheet before was printed.
            m_sheetRecords.swap(m_aheadRecords);
            m_sheetRecordNumbers.swap(m_aheadNumbers);
            m_haveAhead = false;
        } else {
            readSheetRecords(labels - first + 1, m_sheetRecords, m_sheetRecordNumbers);
        }
    }
    const bool ok = checkSheet(renderer, sheetNumber, labels, first);
    // The next sheet's symbols are encoded while this one is drawn.
    if (ok && nextSheet)
        encodeNextSheet(renderer, labels, labels - first + 1);
    return ok;
}

bool PrintJob::checkSheet(Renderer& renderer, int sheetNumber, int labels, int first) {
    // The data of every symbol of every label, as the renderer will merge it.
    const auto sheet = sheetSymbolData(renderer, m_sheetRecords, m_labelCounter, labels, first);
    std::vector<std::pair<const core::TextElement*, QString>> all;
    for (const auto& label : sheet)
        all.insert(all.end(), label.begin(), label.end());
    renderer.encodeAhead(all);
    if (m_goOnPastSymbols)
        return true;
    const QString failure = firstSymbolFailure(renderer, sheet, sheetNumber, first, m_sheetRecordNumbers);
    if (failure.isEmpty())
        return true;
    m_symbolFailure = failure;
    return goOnPastSymbols();
}

QString PrintJob::firstSymbolFailure(
    Renderer& renderer, const std::vector<std::vector<std::pair<const core::TextElement*, QString>>>& sheet,
    int sheetNumber, int first, const std::vector<std::int64_t>& recordNumbers) const {
    for (std::size_t k = 0; k < sheet.size(); ++k) {
        for (const auto& [element, data] : sheet[k]) {
            const core::TextElement& e = *element;
            const auto symbol = renderer.symbolOf(e, data);
            if (symbol->ok)
                continue;
            const int entry = core::symbologyEntry(core::zintOfLinkItem(e.linkItem), e.symbol.ean8);
            const QString kind = entry >= 0 ? QString::fromLatin1(core::symbologyAt(entry).name)
                                            : QCoreApplication::translate("Print", "bar code");
            const int label = first + int(k);
            const QString where =
                m_importUsed && k < recordNumbers.size()
                    ? QCoreApplication::translate("Print", "Label %1 of sheet %2 (record %3)")
                          .arg(label)
                          .arg(sheetNumber)
                          .arg(recordNumbers[k])
                    : QCoreApplication::translate("Print", "Label %1 of sheet %2")
                          .arg(label)
                          .arg(sheetNumber);
            // Control characters of the data are shown as their pictures: a NUL would end the
            // text where it is written out, and the rest of the message with it.
            QString shown = data.left(60);
            for (QChar& c : shown)
                if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                    c = QChar(c.unicode() == 0x7F ? 0x2421 : 0x2400 + c.unicode());
            return QCoreApplication::translate("Print", "%1: the %2 data \"%3\" cannot be encoded. %4")
                .arg(where, kind, shown, symbol->error);
        }
    }
    return QString();
}

bool PrintJob::goOnPastSymbols() {
    if (askAboutSymbols) {
        const core::MsgResult answer = m_dialogs.message(
            QStringLiteral("%1\r\n\r\n%2")
                .arg(m_symbolFailure,
                     QCoreApplication::translate(
                         "Print", "Leave out the bar codes that cannot be encoded and go on printing?")),
            QString(), core::MsgButtons::YesNo, core::MsgIcon::Exclamation);
        if (answer == core::MsgResult::Yes) {
            m_goOnPastSymbols = true;
            return true;
        }
    } else {
        m_dialogs.message(m_symbolFailure, QString(), core::MsgButtons::Ok, core::MsgIcon::Exclamation);
    }
    return false;
}

} // namespace print
