// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramValues.h"

#include "core/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef LUMETTA_DATA_FROM_BIN
// Relative to the program's directory: with the program in /usr/bin/ it leads to
// /usr/share/lumetta.
#define LUMETTA_DATA_FROM_BIN "../share/lumetta"
#endif

namespace core {

namespace {

// File names are appended directly to the result. An empty text becomes "/", the root.
QString withSlash(QString dir) {
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

} // namespace

void ProgramValues::setLocation(const QString& directory, const QString& name) {
    appDirectory = withSlash(directory);
    programName = name;
    settingsPath = appDirectory + programName + QStringLiteral(".ini");
    helpPath = appDirectory + programName + QStringLiteral(".hlp");
    shippedDirectory = appDirectory;
    userDirectory = appDirectory;
    userFolders = false;
}

void ProgramValues::locate(const QString& directory, const QString& name, const QString& userConfigDirectory,
                           const QString& dataFromBin) {
    setLocation(directory, name);
    const bool besideProgram = QFileInfo(appDirectory + name + QStringLiteral(".hlp")).isFile();
    // Without a help file beside the program, the shipped files are looked for in the data
    // directory; cleanPath() resolves the ".." but drops a trailing slash, so it is put back.
    if (!besideProgram)
        shippedDirectory = withSlash(QDir::cleanPath(appDirectory + dataFromBin));
    helpPath = shippedDirectory + name + QStringLiteral(".hlp");
    const QFileInfo dirInfo(appDirectory);
    // A help file in a read-only program directory still marks that directory as the shipped one,
    // but the user's files then go to userDirectory.
    if (besideProgram && dirInfo.isDir() && dirInfo.isWritable())
        return;
    userFolders = true;
    userDirectory = withSlash(userConfigDirectory);
    const QString own = userDirectory + name + QStringLiteral(".ini");
    // Chosen once per call: a user's .ini created later is picked up only by the next locate().
    settingsPath = QFileInfo(own).isFile() ? own : shippedDirectory + name + QStringLiteral(".ini");
}

QString ProgramValues::defaultFormatPath() const {
    const QString own = userDirectory + QStringLiteral("DEFAULT.fmt");
    // Checked on each call, so a user's own DEFAULT.fmt takes over as soon as it exists.
    if (userFolders && !QFileInfo(own).isFile())
        return shippedDirectory + QStringLiteral("DEFAULT.fmt");
    return own;
}

QString installedDataFromBin() {
    return QStringLiteral(LUMETTA_DATA_FROM_BIN);
}

QString userConfigDirectory(const QString& name) {
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name);
}

ProgramValues locatedProgramValues(const QString& directory, const QString& name) {
    ProgramValues program;
    program.locate(directory, name, userConfigDirectory(name), installedDataFromBin());
    // Needs the settingsPath that locate() has just chosen.
    program.barcodeSize = readBarcodeSize(program.settingsPath);
    return program;
}

} // namespace core
