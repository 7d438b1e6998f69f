// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Print Control window's values without a window: for the command line and the tests. Hooks
// let a caller act at a yield or when the status changes (a Stop, a progress line).

#include "print/PrintJobHost.h"

#include <functional>

namespace print {

class PrintJobControls : public PrintJobHost {
public:
    QString sheets = QStringLiteral("1");
    QString path;
    bool cropMarks = false;
    char separator = 0;
    QString sheet;
    bool header = false;
    QString quantity;
    // PrintJob::Sides as a number (the preview shows the backs as a duplex printer prints them).
    int sides = 0;
    QString status;
    bool busy = false;
    int busyChanges = 0;
    // What sheetCountsRaised told (0: not called).
    int raisedRows = 0;
    int raisedColumns = 0;

    std::function<void()> onYield;
    std::function<void(const QString&)> onStatus;
    std::function<void(int, int, int, int)> onProgress;

    QString sheetsText() const override { return sheets; }
    void setSheetsText(const QString& text) override { sheets = text; }
    QString importPath() const override { return path; }
    void setImportPath(const QString& p) override { path = p; }
    bool cropMarksChecked() const override { return cropMarks; }
    char importSeparator() const override { return separator; }
    QString importSheet() const override { return sheet; }
    bool firstRecordHoldsNames() const override { return header; }
    QString quantityField() const override { return quantity; }
    void setStatus(const QString& text) override {
        status = text;
        if (onStatus)
            onStatus(text);
    }
    void setBusy(bool b) override {
        busy = b;
        ++busyChanges;
    }
    void yield() override {
        if (onYield)
            onYield();
    }
    void progress(int sheet, int sheets, int label, int labels) override {
        if (onProgress)
            onProgress(sheet, sheets, label, labels);
    }
    void sheetCountsRaised(int rows, int columns) override {
        raisedRows = rows;
        raisedColumns = columns;
    }
};

} // namespace print
