// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ImportSource.h"

#include "document/FormDocument.h"
#include "print/ImportReader.h"
#include "print/ImportSpool.h"
#include "print/PrintJob.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace print {

namespace {
QString g_memoryFile;

// Settings keys: the form's absolute path, percent-encoded (a path's slashes are no groups).
QString keyFor(const QString& formPath) {
    const QString absolute = QFileInfo(formPath).absoluteFilePath();
    return QStringLiteral("ImportFiles/") + QString::fromLatin1(QUrl::toPercentEncoding(absolute));
}
} // namespace

bool firstRecordHoldsNamesByDefault(const QString& path) {
    return path.trimmed().endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) || ImportSpool::handles(path);
}

ImportSource::ImportSource(QObject* parent) : QObject(parent) {}

ImportSource& ImportSource::of(document::FormDocument& document) {
    auto* source = document.findChild<ImportSource*>(QString(), Qt::FindDirectChildrenOnly);
    if (!source)
        source = new ImportSource(&document);
    return *source;
}

void ImportSource::set(const Choice& choice) {
    if (choice.path == m_choice.path && choice.header == m_choice.header &&
        choice.separator == m_choice.separator && choice.sheet == m_choice.sheet)
        return;
    m_choice = choice;
    m_namesRead = false;
    emit changed();
}

void ImportSource::choose(const QString& path) {
    Choice c = m_choice;
    c.path = path.trimmed();
    c.header = firstRecordHoldsNamesByDefault(c.path);
    c.sheet.clear();
    set(c);
    m_forUnsavedForm = m_formPath.isEmpty() && !c.path.isEmpty();
    if (!m_formPath.isEmpty() && !c.path.isEmpty())
        remember(m_formPath, m_choice);
}

void ImportSource::setHeader(bool header) {
    Choice c = m_choice;
    c.header = header;
    set(c);
    if (!m_formPath.isEmpty() && !c.path.isEmpty())
        remember(m_formPath, m_choice);
}

void ImportSource::setSheet(const QString& sheet) {
    Choice c = m_choice;
    c.sheet = sheet.trimmed();
    set(c);
    if (!m_formPath.isEmpty() && !c.path.isEmpty())
        remember(m_formPath, m_choice);
}

void ImportSource::setSeparator(char separator) {
    Choice c = m_choice;
    c.separator = separator;
    set(c);
}

void ImportSource::setFormPath(const QString& formPath) {
    const bool carry = m_forUnsavedForm && m_formPath.isEmpty();
    m_formPath = formPath;
    m_forUnsavedForm = false;
    if (formPath.isEmpty()) {
        set(Choice{});
        return;
    }
    if (std::optional<Choice> known = remembered(formPath)) {
        set(*known);
        return;
    }
    if (carry && !m_choice.path.isEmpty())
        remember(formPath, m_choice); // the file chosen before the form's first save
    else if (std::optional<Choice> beside = besideForm(formPath))
        set(*beside);
    else
        set(Choice{});
}

std::optional<ImportSource::Choice> ImportSource::besideForm(const QString& formPath) const {
    // Only a form that merges takes a file beside it: another would end its job at "an import
    // file, but no import fields".
    const auto* document = qobject_cast<const document::FormDocument*>(parent());
    if (!document || !PrintJob::formUsesImport(*document))
        return std::nullopt;
    const QFileInfo form(formPath);
    for (const char* suffix : {".csv", ".txt"}) {
        const QFileInfo data(form.dir(), form.completeBaseName() + QLatin1String(suffix));
        // A regular file only (a FIFO or a device there must not hang the editor).
        if (data.isFile() && data.isReadable()) {
            Choice c;
            c.path = data.absoluteFilePath();
            c.header = firstRecordHoldsNamesByDefault(c.path);
            return c;
        }
    }
    return std::nullopt;
}

const Fields& ImportSource::names() const {
    if (!m_namesRead) {
        m_namesRead = true;
        m_names.clearNames();
        if (m_choice.header && !m_choice.path.isEmpty()) {
            ImportReader reader;
            reader.setSeparator(m_choice.separator);
            reader.setSheet(m_choice.sheet);
            QString record;
            if (reader.open(m_choice.path) && reader.readRecord(record)) {
                Fields header;
                splitFields(record, header, QChar::fromLatin1(reader.separator()));
                m_names.setNames(header);
            }
        }
    }
    return m_names;
}

void ImportSource::setMemoryFile(const QString& path) {
    g_memoryFile = path;
}

QString ImportSource::memoryFile() {
    if (!g_memoryFile.isEmpty())
        return g_memoryFile;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("import-files.ini"));
}

void ImportSource::remember(const QString& formPath, const Choice& choice) {
    if (formPath.isEmpty())
        return;
    QSettings settings(memoryFile(), QSettings::IniFormat);
    const QString key = keyFor(formPath);
    settings.setValue(key + QStringLiteral("/path"), choice.path);
    settings.setValue(key + QStringLiteral("/header"), choice.header);
    settings.setValue(key + QStringLiteral("/separator"), int(choice.separator));
    settings.setValue(key + QStringLiteral("/sheet"), choice.sheet);
}

std::optional<ImportSource::Choice> ImportSource::remembered(const QString& formPath) {
    if (formPath.isEmpty())
        return std::nullopt;
    // Only a regular settings file is read (a device or FIFO there must not hang the editor).
    const QFileInfo info(memoryFile());
    if (!info.isFile())
        return std::nullopt;
    QSettings settings(memoryFile(), QSettings::IniFormat);
    const QString key = keyFor(formPath);
    const QString path = settings.value(key + QStringLiteral("/path")).toString();
    if (path.isEmpty())
        return std::nullopt;
    Choice c;
    c.path = path.left(4096);
    c.header = settings.value(key + QStringLiteral("/header")).toBool();
    c.sheet = settings.value(key + QStringLiteral("/sheet")).toString().left(256);
    const int sep = settings.value(key + QStringLiteral("/separator")).toInt();
    c.separator = sep == ',' || sep == ';' || sep == '\t' ? char(sep) : 0;
    return c;
}

} // namespace print
