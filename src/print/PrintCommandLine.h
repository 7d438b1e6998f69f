// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `lumetta print FORM.frm --output OUT.pdf [--import FILE] [--sheet NAME|N] [--separator ','|';'|tab]
//  [--header|--no-header] [--quantity FIELD] [--sheets N|...]  [--crop-marks|--no-crop-marks] [--paper
//  letter|a4|legal|executive] [--printer NAME] [--yes]`
//
// Runs the Print Control window's job without a window and without a display: the form file is
// read, the job's messages go to standard error, and the exit status is non-zero when the job
// ends without printing. Progress goes to standard error when that is a terminal.

#include <QPageSize>
#include <QPointF>
#include <QString>
#include <optional>

namespace print {

struct PrintCommandOptions {
    QString form;
    QString output;  // PDF file, or sheet images (.png, .svg: one file per sheet)
    int dpi = 300;   // dots per inch of PNG sheets (PrintSurfacePainter::kDefaultImageDpi)
    QString printer; // system printer (instead of a PDF)
    QString importFile;
    QString stock;                   // "Avery 5160": the catalogue's stock instead of the form's sheet format
    int start = 1;                   // the first sheet starts at this label
    bool testSheet = false;          // a test sheet instead of the form
    std::optional<QPointF> offsetMm; // shifts this job; unset: a printer's calibration, a PDF none
    char separator = 0;              // 0: from the import file's first line
    QString sheet;                   // a spreadsheet's sheet: a name or a number; empty: the first
    std::optional<bool>
        header;       // first record holds the field names (default: a .csv file's does, and a spreadsheet's)
    QString quantity; // field whose value is the number of labels of each record
    std::optional<QString> sheets;
    std::optional<bool> cropMarks;
    QPageSize paper; // invalid: Letter for a PDF, the printer's own paper otherwise
    bool yes = false;
    bool leaveOutBadSymbols = false; // print the labels whose bar code cannot be encoded without it
    bool help = false;
    // Colour type of PNG sheets: auto, rgb, grey, mono.
    QString pngColour = QStringLiteral("auto");
    QString sides = QStringLiteral("one"); // one, long, short or manual: how a back design prints
};

// Parses the arguments after "print". false with a message in *error on a mistake.
bool parsePrintCommand(const QStringList& args, PrintCommandOptions& options, QString* error);

// The text of `lumetta print --help`.
QString printCommandUsage();

// argv[1] is "print". Creates its own QGuiApplication (offscreen unless a platform is set) and
// returns the process's exit status: 0 printed, 1 the job ended without printing, 2 usage.
int runPrintCommand(int argc, char** argv);

// The job from options (a QGuiApplication must exist); the exit status as above.
int runPrintJob(const PrintCommandOptions& options);

} // namespace print
