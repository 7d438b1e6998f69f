#include "core/ProgramValues.h"

namespace core {

void ProgramValues::setLocation(const QString& directory, const QString& name) {
    appDirectory = directory;
    if (!appDirectory.endsWith(u'/'))
        appDirectory += u'/';
    programName = name;
    settingsPath = appDirectory + programName + QStringLiteral(".ini");
    helpPath = appDirectory + programName + QStringLiteral(".hlp");
}

} // namespace core
