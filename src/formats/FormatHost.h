// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the format windows and commands (Format Control, Label Stock, Customize, Private Formats)
// reach of the Form Editor: the form whose sheet format they set, the dialogs, the program's
// values, the editor's caption, and the editor's redraw after a new format. The Form Editor
// window implements it.

#include "core/Dialogs.h"
#include "core/ProgramValues.h"
#include "document/FormDocument.h"

#include <QString>

namespace formats {

class FormatHost {
public:
    virtual ~FormatHost() = default;

    virtual document::FormDocument& document() = 0;
    virtual core::Dialogs& dialogs() = 0;
    virtual core::ProgramValues& program() = 0;
    // The editor window's caption.
    virtual void setCaption(const QString& caption) = 0;
    // The caption that names the sheet format just applied (a standard format, a stock, a
    // template): it holds while the form has that format, so undoing the change shows the
    // caption from before again, and redoing it this one.
    virtual void setFormatCaption(const QString& caption) { setCaption(caption); }
    // After the sheet format changed: label outline, canvas back to its origin, scroll bars,
    // grid redraw.
    virtual void formatApplied() = 0;
};

} // namespace formats
