// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ImportSource.h"

#include "document/FormDocument.h"
#include "print/ImportReader.h"
#include "print/ImportSpool.h"
#include "print/PrintJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace print {

namespace {
// Shared by the whole process; while it is empty, memoryFile() falls back to the configuration
// folder.
QString g_memoryFile;

// Settings keys: the form's absolute path, percent-encoded (a path's slashes are no groups).
QString keyFor(const QString& formPath) {
    const QString absolute = QFileInfo(formPath).absoluteFilePath();
    return QStringLiteral("ImportFiles/") + QString::fromLatin1(QUrl::toPercentEncoding(absolute));
}
// The names of the first record of a file (none when it cannot be read or has no record).
Fields namesOf(const ImportSource::Choice& choice) {
    Fields names;
    ImportReader reader;
    reader.setSeparator(choice.separator);
    reader.setSheet(choice.sheet);
    QString record;
    if (reader.open(choice.path) && reader.readRecord(record)) {
        Fields header;
        splitFields(record, header, QChar::fromLatin1(reader.separator()));
        names.setNames(header);
    }
    return names;
}
} // namespace

// What a read of a spreadsheet or address book found; shared by the source and its worker.
struct ImportSource::Read {
    ImportSource::Choice choice;
    ImportSource* owner = nullptr; // reset (on the owner's thread) when its result is not wanted
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::condition_variable doneChanged;
    bool done = false;
    QStringList sheets;
    Fields names;
    QString error;

    void run() {
        QString failure;
        if (ImportSpool::recordFile(choice.path, choice.sheet, &failure, &cancel)) {
            sheets = ImportSpool::sheetNames(choice.path);
            if (choice.header)
                names = namesOf(choice);
        }
        const std::lock_guard<std::mutex> lock(mutex);
        error = failure;
        done = true;
        doneChanged.notify_all();
    }
};

bool firstRecordHoldsNamesByDefault(const QString& path) {
    return path.trimmed().endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) || ImportSpool::handles(path);
}

ImportSource::ImportSource(QObject* parent) : QObject(parent) {}

ImportSource::~ImportSource() {
    if (m_read) {
        m_read->owner = nullptr;
        m_read->cancel = true;
    }
}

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
    startRead();
    emit changed();
}

void ImportSource::startRead() {
    if (m_read) {
        // The earlier choice's read is stopped; its result, should it still come, is dropped.
        m_read->owner = nullptr;
        m_read->cancel = true;
        m_read.reset();
    }
    m_sheetNames.clear();
    m_readError.clear();
    if (m_choice.path.isEmpty() || !ImportSpool::handles(m_choice.path))
        return;
    auto read = std::make_shared<Read>();
    read->choice = m_choice;
    read->owner = this;
    const QFileInfo info(m_choice.path);
    if (!QCoreApplication::instance() || !info.isFile() || info.size() <= kSmallFileBytes ||
        ImportSpool::ready(m_choice.path, m_choice.sheet)) {
        read->run();
        finishRead(read);
        return;
    }
    m_read = read;
    QThreadPool::globalInstance()->start([read] {
        read->run();
        // The result goes to the source on its own thread, if the source still wants it.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [read] {
                    if (read->owner)
                        read->owner->finishRead(read);
                },
                Qt::QueuedConnection);
    });
    std::unique_lock<std::mutex> lock(read->mutex);
    if (read->doneChanged.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return read->done; })) {
        lock.unlock();
        finishRead(read);
    }
}

void ImportSource::finishRead(const std::shared_ptr<Read>& read) {
    if (read->owner != this)
        return;
    read->owner = nullptr;
    const bool later = m_read == read;
    m_read.reset();
    m_sheetNames = read->sheets;
    m_readError = read->error;
    m_names = read->names;
    m_namesRead = true;
    if (later)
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
    if (m_read) {
        // Known once the read on the worker has ended.
        static const Fields none;
        return none;
    }
    if (!m_namesRead) {
        m_namesRead = true;
        m_names.clearNames();
        if (m_choice.header && !m_choice.path.isEmpty())
            m_names = namesOf(m_choice);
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
