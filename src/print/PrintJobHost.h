// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the print job reads from and shows in the Print Control window: the Number of Sheets box,
// the import file name, the Crop Marks box, the status lines, the mouse pointer and progress.
// The window implements it over its controls; the command line and tests over plain values.

#include <QString>

namespace print {

class PrintJobHost {
public:
    virtual ~PrintJobHost() = default;

    virtual QString sheetsText() const = 0;
    virtual void setSheetsText(const QString& text) = 0;
    virtual QString importPath() const = 0;
    virtual void setImportPath(const QString& path) = 0;
    virtual bool cropMarksChecked() const = 0;
    // The import file's field separator: ',', ';' or '\t', or 0 to take it from the file's first
    // line.
    virtual char importSeparator() const { return 0; }
    // The sheet of a spreadsheet import file: a name or a number (from 1); empty for the first.
    virtual QString importSheet() const { return QString(); }
    // The import file's first record holds the field names: it is not printed, and texts may
    // refer to fields by name.
    virtual bool firstRecordHoldsNames() const { return false; }
    // The field whose value says how many labels each record fills: a number or a field name;
    // empty for one label per record.
    virtual QString quantityField() const { return QString(); }
    // The status lines, each ended by CR LF in the job's texts.
    virtual void setStatus(const QString& text) = 0;
    // The hourglass pointer on (true) or back to normal.
    virtual void setBusy(bool busy) = 0;
    // Lets queued events run, so that a Stop can be handled.
    virtual void yield() {}
    // Called as label `label` of `labels` on sheet `sheet` begins; sheets is 0 when the number of
    // sheets follows the import file.
    virtual void progress(int sheet, int sheets, int label, int labels) {}
    // The form's row or column count is below 1: the job prints `rows` rows of `columns` labels
    // instead (a count below 1 as 1). The Print Control window keeps these counts in the form.
    virtual void sheetCountsRaised(int rows, int columns) {}
};

} // namespace print
