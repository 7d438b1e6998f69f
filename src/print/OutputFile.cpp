// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/OutputFile.h"

#include "print/InputFiles.h"
#include "print/PartFiles.h"

#include <QFile>
#include <cstring>

namespace print {

void OutputFile::removePart(const QString& path) {
    QFile::remove(path);
    PartFiles::forget(path);
}

QString OutputFile::overwriteRefusal(const QString& output, const QString& input) {
    QString text = InputFiles::refusal(output, input) + u'.';
    text[0] = text[0].toUpper();
    return text;
}

QString OutputFile::systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace print
