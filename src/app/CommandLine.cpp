// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "core/ProgramValues.h"
#include "core/Translation.h"
#include "formats/StockCatalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace app {

namespace {

// Options of Qt's own that may be written with two dashes; they are Qt's to take.
bool isQtOption(const char* name) {
    // Names are held without their dashes, because early() passes the text after "--". An option
    // missing from this list is reported there as unknown before Qt ever sees it.
    static const char* const names[] = {"platform",
                                        "platformpluginpath",
                                        "platformtheme",
                                        "plugin",
                                        "qwindowgeometry",
                                        "qwindowicon",
                                        "qwindowtitle",
                                        "reverse",
                                        "session",
                                        "style",
                                        "stylesheet",
                                        "widgetcount",
                                        "display",
                                        "geometry",
                                        "title",
                                        "name",
                                        "visual",
                                        "sync",
                                        "nograb",
                                        "dograb",
                                        "qmljsdebugger",
                                        "font",
                                        "fn",
                                        "bg",
                                        "background",
                                        "fg",
                                        "foreground",
                                        "btn",
                                        "button",
                                        "ncols",
                                        "cmap",
                                        "im",
                                        "inputstyle"};
    // A value may be attached with '=', so only the part before it is compared: "--style=fusion"
    // arrives as "style=fusion" and is looked up as the 5 characters "style".
    const char* eq = std::strchr(name, '=');
    const std::size_t len = eq ? std::size_t(eq - name) : std::strlen(name);
    // The lengths must agree as well as the characters. With strncmp alone "sty" would pass, as
    // its 3 characters begin "style".
    for (const char* n : names)
        if (std::strlen(n) == len && std::strncmp(n, name, len) == 0)
            return true;
    return false;
}

// The desktop's language for the program's own translators (the running application's).
void installDesktopLanguage() {
    // The paths come from the running application, so a QCoreApplication must exist before this is
    // called; commandLineText() and runStocks() each construct theirs first.
    core::installTranslations(
        core::locatedProgramValues(QCoreApplication::applicationDirPath(),
                                   QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
            .shippedDirectory);
}

// A text of the command line in the desktop's language. The usage and the early errors are
// printed before the application is made: for them a short-lived one loads the translation.
QString commandLineText(const char* text) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate("CommandLine", text);
    // Qt keeps references to argc and argv for as long as the application lives, so they are
    // locals declared before it and destroyed after it. The name is an array because argv takes
    // writable characters.
    int argc = 1;
    char name[] = "lumetta";
    char* argv[] = {name, nullptr};
    // This application ends with the function, once the returned text has been made. That leaves
    // the caller free to construct the real one, as only one may exist at a time.
    QCoreApplication app(argc, argv);
    installDesktopLanguage();
    return QCoreApplication::translate("CommandLine", text);
}

} // namespace

// Works on the raw arguments with no application in existence. The order decides: a subcommand
// first, then help or version, then unknown options.
CommandLine::Action CommandLine::early(int argc, char** argv, QString* error) {
    // A subcommand counts only as the first argument, and it is tested before the loops so that
    // its own options stay its own: "lumetta print --help" gives Print, not Help.
    if (argc >= 2 && std::strcmp(argv[1], "print") == 0)
        return Action::Print;
    if (argc >= 2 && std::strcmp(argv[1], "stocks") == 0)
        return Action::Stocks;
    // A pass of its own, so that help and version win over an unknown option wherever they stand:
    // "lumetta --bogus --help" gives Help.
    for (int i = 1; i < argc; ++i) {
        // What follows "--" is a file name, even if it reads "--help".
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return Action::Help;
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
            return Action::Version;
    }
    // An unknown long option is reported before any window (or display) is needed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        // Only two-dash options are judged here. One with a single dash may be Qt's, so it is left
        // for Qt to take and for parse() to refuse if it remains.
        if (std::strncmp(argv[i], "--", 2) == 0 && !isQtOption(argv[i] + 2)) {
            if (error)
                *error =
                    commandLineText(QT_TRANSLATE_NOOP("CommandLine",
                                                      "lumetta: unknown option '%1' (try 'lumetta --help')"))
                        .arg(QString::fromLocal8Bit(argv[i]));
            return Action::Error;
        }
    }
    // Run says only that nothing here decided otherwise; the number of files and single-dash
    // options are still unchecked until parse().
    return Action::Run;
}

CommandLine::Action CommandLine::parse(const QStringList& arguments, QString* formFile, QString* error) {
    bool optionsEnd = false;
    QStringList files;
    // Element 0 is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Only the first "--" is the marker. A later one falls through to the files, as does a
        // name such as "-card.frm" after it.
        if (!optionsEnd && a == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        // A lone "-" is no option but goes to the files, hence the test of the size.
        if (!optionsEnd && a.startsWith(u'-') && a.size() > 1) {
            if (error)
                *error = QCoreApplication::translate("CommandLine",
                                                     "lumetta: unknown option '%1' (try 'lumetta --help')")
                             .arg(a);
            return Action::Error;
        }
        files << a;
    }
    // Counted after the loop, so an unknown option anywhere is reported in preference to a second
    // file.
    if (files.size() > 1) {
        if (error)
            *error = QCoreApplication::translate(
                "CommandLine", "lumetta: only one form file can be opened at a time (try 'lumetta --help')");
        return Action::Error;
    }
    // Without a file value(0) gives an empty string, so the caller's text is always set on Run; on
    // Error it is left as it was.
    if (formFile)
        *formFile = files.value(0);
    return Action::Run;
}

QString CommandLine::usage() {
    // The macro only marks the literal for the translation tools; commandLineText() looks it up at
    // run time, so the context named here must be the one used there.
    return commandLineText(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Usage: lumetta [FORM.frm]\n"
        "       lumetta print [options] FORM.frm\n"
        "       lumetta stocks [TEXT]\n"
        "       lumetta --help | --version\n"
        "\n"
        "Sorvane Lumetta designs business cards, post cards and labels and prints whole sheets of them.\n"
        "\n"
        "  FORM.frm     open this form file in the Form Editor\n"
        "  print ...    print a form without opening a window (lumetta print --help)\n"
        "  stocks TEXT  list the label stocks of the catalogue whose vendor, product number or\n"
        "               description match every word of TEXT (all of them without TEXT)\n"
        "  --help, -h   show this text and exit\n"
        "  --version    show the program's version and exit\n"
        "\n"
        "The program reads lumetta.ini (settings), DEFAULT.fmt (the sheet format at start) and\n"
        "lumetta.hlp (help) from its own directory; installed, from ~/.config/lumetta/ first and\n"
        "then from its shipped copies (see 'man lumetta').\n"));
}

int CommandLine::runStocks(int argc, char** argv) {
    // Qt is told of the program's name alone, so it takes none of the words; the loop below reads
    // the real argc.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    // The desktop's language for what this command says.
    installDesktopLanguage();
    QStringList words;
    bool notes = false;
    // Starts after the program's name and the subcommand, which early() found at index 1.
    for (int i = 2; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // Answered before the catalogue is loaded, so help works where no templates are installed.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(
                QCoreApplication::translate(
                    "CommandLine",
                    "usage: lumetta stocks [--notes] [TEXT]\n"
                    "Lists the label stocks whose vendor, product number or description match every word\n"
                    "of TEXT, one a line: vendor, product, description, label size, layout (columns x rows)\n"
                    "and paper, separated by tabs. Stocks that cannot be applied say why.\n"
                    "  --notes   also say which template files and templates were skipped, and why\n")
                    .toLocal8Bit()
                    .constData(),
                stdout);
            return 0;
        }
        if (a == QLatin1String("--notes")) {
            notes = true;
            continue;
        }
        // A word with a single dash, such as "-x", is not refused but searched for.
        if (a.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "%s\n",
                         QCoreApplication::translate("CommandLine", "lumetta stocks: unknown option %1")
                             .arg(a)
                             .toLocal8Bit()
                             .constData());
            return 2;
        }
        words << a;
    }
    formats::StockCatalogue catalogue;
    catalogue.loadFolders(formats::StockCatalogue::defaultFolders());
    // Kept apart from a search without a match, though both return 1: here the folders that were
    // looked in are listed.
    if (catalogue.stocks().empty()) {
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("CommandLine",
                                                 "lumetta stocks: no label templates were found; looked in:")
                         .toLocal8Bit()
                         .constData());
        for (const QString& f : catalogue.foldersLooked())
            std::fprintf(stderr, "  %s\n", f.toLocal8Bit().constData());
        return 1;
    }
    // Notes go to standard error, so standard output holds nothing but the stock lines and can be
    // piped.
    if (notes)
        for (const QString& n : catalogue.notes())
            std::fprintf(stderr, "lumetta stocks: %s\n", n.toLocal8Bit().constData());
    // The words become one query, so a quoted "a b" and the separate words a and b ask for the
    // same. The result holds indexes into stocks(), valid while the catalogue is not loaded anew.
    const std::vector<int> found = catalogue.search(words.join(u' '));
    for (int i : found)
        std::printf("%s\n", catalogue.stocks()[std::size_t(i)].listingLine().toLocal8Bit().constData());
    if (found.empty()) {
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("CommandLine", "lumetta stocks: no stock matches \"%1\"")
                         .arg(words.join(u' '))
                         .toLocal8Bit()
                         .constData());
        return 1;
    }
    return 0;
}

QString CommandLine::version() {
    // Not translated, so no application is needed to ask for it.
    return QStringLiteral("Sorvane Lumetta 4.2 (8-July-97)");
}

} // namespace app
