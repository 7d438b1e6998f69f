#include "app/Startup.h"

#include "core/Numbers.h"
#include "core/Settings.h"

namespace app {

core::ProgramValues Startup::programValues(const QString& directory, const QString& name) {
    core::ProgramValues program;
    program.setLocation(directory, name);
    program.barcodeSize = readBarcodeSize(program.settingsPath);
    return program;
}

std::int16_t Startup::readBarcodeSize(const QString& settingsPath) {
    return core::readInt16(core::readProfileString(settingsPath, QStringLiteral("Settings"),
                                                   QStringLiteral("BarcodeSize"), QStringLiteral("100"), 5));
}

} // namespace app
