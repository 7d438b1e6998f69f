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
    QString settingsPath; // appDirectory + programName + ".ini"
    QString helpPath;     // appDirectory + programName + ".hlp"
    std::int16_t barcodeSize = 100;

    // Fills the paths from a directory and program name as start-up does.
    void setLocation(const QString& directory, const QString& name);
    QString defaultFormatPath() const { return appDirectory + QStringLiteral("DEFAULT.fmt"); }
};

} // namespace core
