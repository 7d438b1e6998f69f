// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Values fixed at start-up and kept for the life of the program.

#include <QString>
#include <cstdint>

namespace core {

struct ProgramValues {
    QString productTitle = QStringLiteral("Sorvane Lumetta 4.2");
    QString releaseDateText = QStringLiteral(" (8-July-97)");
    // The program's directory, always ending in the directory separator ("/" here).
    QString appDirectory;
    // The program's file name without extension ("lumetta").
    QString programName = QStringLiteral("lumetta");
    QString settingsPath; // the settings file read at start (appDirectory + programName + ".ini")
    QString helpPath;     // appDirectory + programName + ".hlp", or the installed help
    std::int16_t barcodeSize = 100;

    // Where the files shipped with the program lie (help, DEFAULT.fmt, the settings file,
    // examples): appDirectory in a build folder, the install prefix's data folder otherwise.
    QString shippedDirectory;
    // Where the program keeps what the user makes and what it remembers (Private Formats, a
    // DEFAULT.fmt of the user's own, recent files): appDirectory when the program runs from a
    // folder it can write that holds its shipped files, the user's configuration folder
    // (~/.config/lumetta/) otherwise. Ends in "/".
    QString userDirectory;
    // True when userDirectory is the user's configuration folder, not the program's folder.
    bool userFolders = false;

    // Fills the paths from a directory and program name: everything in that directory.
    void setLocation(const QString& directory, const QString& name);
    // Works out the folders of a program started from directory. The shipped files are beside
    // the program when its help file is there, otherwise in dataFromBin (relative to directory).
    // When directory holds the shipped files and can be written, everything stays there;
    // otherwise userConfigDirectory becomes userDirectory, and the settings file is the user's
    // copy there when one exists, else the shipped one.
    void locate(const QString& directory, const QString& name, const QString& userConfigDirectory,
                const QString& dataFromBin);
    // The default format read at start: the user's DEFAULT.fmt when the program keeps the user's
    // files apart and one exists there, else the shipped one.
    QString defaultFormatPath() const;
    // The state file where the program remembers recent files and folders (written with QSettings;
    // the settings file itself is never written).
    QString statePath() const { return userDirectory + programName + QStringLiteral("-state.ini"); }
};

// The relative path from the installed program's folder to its data folder ("../share/lumetta").
QString installedDataFromBin();
// The user's configuration folder for the program (~/.config/lumetta/, from QStandardPaths).
QString userConfigDirectory(const QString& name);
// The program values of a program started from directory: its folders located as
// ProgramValues::locate does with the user's configuration folder and the installed layout, and
// the bar code size read from the settings file.
ProgramValues locatedProgramValues(const QString& directory, const QString& name);

} // namespace core
