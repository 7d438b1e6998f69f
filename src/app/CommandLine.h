// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: lumetta [--help] [--version] [FORM.frm], and lumetta print ...

#include <QString>
#include <QStringList>

namespace app {

class CommandLine {
public:
    enum class Action { Run, Help, Version, Print, Stocks, Error };

    // Looks only at what decides before any window exists: --help, --version, the print
    // subcommand, and unknown long options (Error, with the message). Everything else is left
    // to parse().
    static Action early(int argc, char** argv, QString* error = nullptr);
    // The arguments left after Qt took its own: at most one form file, no unknown option.
    static Action parse(const QStringList& arguments, QString* formFile, QString* error);

    static QString usage();
    // `lumetta stocks [TEXT]`: the label stocks of the catalogue that match TEXT, one a line
    // (vendor, product, description, label size, layout, paper, tab-separated). 0 when some
    // matched, 1 when none did (standard error says why), 2 for a usage mistake.
    static int runStocks(int argc, char** argv);
    static QString version();
};

} // namespace app
