// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import file chosen for the form being edited: its path, whether its first record holds the
// field names, its separator, and the names read from it. The Print Control window sets it; the
// editor's field lists and the print-true canvas read it. Each form document has one (a child of
// the document, made on first use).
//
// The choice is remembered in the user's settings for the form's path: opening or saving a form
// brings back the file last used with it (setFormPath), and a file chosen for a form that has no
// path yet goes with the form when it is first saved. A form that merges and has none remembered
// takes the import file of its own name beside it.
//
// A spreadsheet or address book is read once (ImportSpool) before its names and sheets are known;
// a large one is read on a worker thread, so that the window that chose it stays responsive:
// reading() is true meanwhile, names() and sheetNames() are empty, and changed() comes again
// once the read has ended (readError() tells when it failed). A choice made meanwhile wins: the
// read of the earlier one is stopped and its result dropped.

#include "print/Fields.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace document {
class FormDocument;
}

namespace print {

// A ".csv" file's, a spreadsheet's and an address book's first record holds the field names
// unless the user says otherwise.
bool firstRecordHoldsNamesByDefault(const QString& path);

class ImportSource : public QObject {
    Q_OBJECT
public:
    struct Choice {
        QString path;
        bool header = false;
        char separator = 0; // 0: from the file's first line
        QString sheet;      // a spreadsheet's sheet: a name or a number; empty for the first
    };

    // Files up to this size are read at once on the caller's thread (a few milliseconds).
    static constexpr qint64 kSmallFileBytes = 64 * 1024;
    // A read on the worker that ends within this is waited for, so a change shows at once.
    static constexpr int kWaitMs = 40;

    explicit ImportSource(QObject* parent = nullptr);
    ~ImportSource() override;
    static ImportSource& of(document::FormDocument& document);

    QString path() const { return m_choice.path; }
    bool header() const { return m_choice.header; }
    char separator() const { return m_choice.separator; }
    QString sheet() const { return m_choice.sheet; }
    const Choice& choice() const { return m_choice; }

    // The user chose a file (empty: none); the header follows the file's kind, the sheet is the
    // first. Remembered for
    // the form's path.
    void choose(const QString& path);
    void setHeader(bool header);
    void setSeparator(char separator);
    void setSheet(const QString& sheet);
    // The form now has this path (opened, saved, or "" for a new form).
    void setFormPath(const QString& formPath);
    QString formPath() const { return m_formPath; }

    // The field names of the file's first record when it holds them (no names otherwise, and
    // when the file cannot be read); read again after every change.
    const Fields& names() const;
    // A spreadsheet's sheets (none for other files, or when it cannot be read).
    QStringList sheetNames() const { return m_sheetNames; }
    // The file is being read on a worker thread (see above).
    bool reading() const { return m_read != nullptr; }
    // Why the last read of a spreadsheet or address book failed (empty when it did not).
    QString readError() const { return m_readError; }

    // The user's settings file that remembers the import file of each form (tests point it
    // elsewhere; empty: the user's configuration folder).
    static void setMemoryFile(const QString& path);
    static QString memoryFile();
    static void remember(const QString& formPath, const Choice& choice);
    static std::optional<Choice> remembered(const QString& formPath);

signals:
    void changed();

private:
    struct Read;
    void set(const Choice& choice);
    // Reads a spreadsheet or address book for the choice (at once, or on a worker).
    void startRead();
    void finishRead(const std::shared_ptr<Read>& read);
    // A form that merges and has no file remembered takes the file of its own name beside it
    // (FORM.csv, else FORM.txt), as the shipped examples have theirs. Found anew each time the
    // form is opened, and not written to the user's settings until the user chooses a file.
    std::optional<Choice> besideForm(const QString& formPath) const;

    Choice m_choice;
    QString m_formPath;
    bool m_forUnsavedForm = false; // chosen while the form had no path
    mutable bool m_namesRead = false;
    mutable Fields m_names;
    QStringList m_sheetNames;
    QString m_readError;
    std::shared_ptr<Read> m_read; // the read on the worker, while it runs
};

} // namespace print
