// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every question, message and common dialog the commands show goes through this interface: the
// program gives it Qt's dialogs, tests give it scripted answers and read back what was asked.
// No command calls QMessageBox, QInputDialog, QFileDialog, QFontDialog or QColorDialog itself.

#include "core/Colour.h"

#include <QPageSize>
#include <QString>
#include <optional>

namespace core {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgResult { Ok, Cancel, Yes, No };

struct FileRequest {
    QString title;
    QString filter;    // "Form Files (*.frm)|*.frm" style pairs separated by '|'
    QString directory; // initial directory
    QString fileName;  // initial file name
};

struct FontChoice {
    QString name = QStringLiteral("Arial");
    float size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    Colour colour = kBlack;
};

// The font dialog's options.
enum FontDialogFlag { ScreenFonts = 1, PrinterFonts = 2, FontEffects = 4 };

struct PrintSetup {
    QString printerName; // empty: the default printer; "PDF file" writes a PDF
    int copies = 1;
    QPageSize paper;    // invalid: the printer's own paper (Letter for a PDF)
    QString outputFile; // for "PDF file": the file chosen in the dialog, if any
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box. An empty title shows the program's title.
    virtual MsgResult message(const QString& text, const QString& title, MsgButtons buttons,
                              MsgIcon icon) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& initial = QString()) = 0;
    // File dialogs; nullopt when cancelled.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    // The font dialog; nullopt when cancelled.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial, int flags) = 0;
    // The colour dialog; nullopt when cancelled.
    virtual std::optional<Colour> chooseColour(Colour initial) = 0;
    // The print set-up dialog; nullopt when cancelled.
    virtual std::optional<PrintSetup> printSetup(const PrintSetup& initial) = 0;
};

} // namespace core
