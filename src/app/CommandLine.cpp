#include "app/CommandLine.h"

#include <cstring>

namespace app {

namespace {

// Options of Qt's own that may be written with two dashes; they are Qt's to take.
bool isQtOption(const char* name) {
    static const char* const names[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "reverse", "session", "style", "stylesheet", "widgetcount", "display", "geometry",
        "title", "name", "visual", "sync", "nograb", "dograb", "qmljsdebugger", "font", "fn", "bg",
        "background", "fg", "foreground", "btn", "button", "ncols", "cmap", "im", "inputstyle"};
    const char* eq = std::strchr(name, '=');
    const std::size_t len = eq ? std::size_t(eq - name) : std::strlen(name);
    for (const char* n : names)
        if (std::strlen(n) == len && std::strncmp(n, name, len) == 0)
            return true;
    return false;
}

} // namespace

CommandLine::Action CommandLine::early(int argc, char** argv, QString* error) {
    if (argc >= 2 && std::strcmp(argv[1], "print") == 0)
        return Action::Print;
    for (int i = 1; i < argc; ++i) {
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
        if (std::strncmp(argv[i], "--", 2) == 0 && !isQtOption(argv[i] + 2)) {
            if (error)
                *error = QStringLiteral("lumetta: unknown option '%1' (try 'lumetta --help')")
                             .arg(QString::fromLocal8Bit(argv[i]));
            return Action::Error;
        }
    }
    return Action::Run;
}

CommandLine::Action CommandLine::parse(const QStringList& arguments, QString* formFile, QString* error) {
    bool optionsEnd = false;
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (!optionsEnd && a == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && a.startsWith(u'-') && a.size() > 1) {
            if (error)
                *error = QStringLiteral("lumetta: unknown option '%1' (try 'lumetta --help')").arg(a);
            return Action::Error;
        }
        files << a;
    }
    if (files.size() > 1) {
        if (error)
            *error = QStringLiteral("lumetta: only one form file can be opened at a time (try 'lumetta --help')");
        return Action::Error;
    }
    if (formFile)
        *formFile = files.value(0);
    return Action::Run;
}

QString CommandLine::usage() {
    return QStringLiteral(
        "Usage: lumetta [FORM.frm]\n"
        "       lumetta print [options] FORM.frm\n"
        "       lumetta --help | --version\n"
        "\n"
        "Sorvane Lumetta designs business cards, post cards and labels and prints whole sheets of them.\n"
        "\n"
        "  FORM.frm     open this form file in the Form Editor\n"
        "  print ...    print a form without opening a window (lumetta print --help)\n"
        "  --help, -h   show this text and exit\n"
        "  --version    show the program's version and exit\n"
        "\n"
        "The program reads lumetta.ini (settings), DEFAULT.fmt (the sheet format at start) and\n"
        "lumetta.hlp (help) from its own directory; installed, from ~/.config/lumetta/ first and\n"
        "then from its shipped copies (see 'man lumetta').\n");
}

QString CommandLine::version() { return QStringLiteral("Sorvane Lumetta 4.2 (8-July-97)"); }

} // namespace app
