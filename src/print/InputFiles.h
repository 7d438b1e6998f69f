// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a print job reads (the form, its import file, every picture it draws), known by what
// they are rather than by how they are named: device and inode, links followed. An output that
// is one of them (the same path, a link to it, a hard link) would destroy the job's own input,
// so the job refuses it before anything is written, and a surface refuses it again before a
// finished file is moved into place (a picture merged from the import file is known only once it
// has been drawn).

#include <QSet>
#include <QString>
#include <utility>
#include <vector>

namespace document {
class FormDocument;
}

namespace print {

class InputFiles {
public:
    // The form at formPath, the import file and the form's own pictures (merged ones come in as
    // they are drawn).
    static InputFiles ofJob(const document::FormDocument& doc, const QString& formPath,
                            const QString& importPath);

    // Adds a file read by the job; a path that names no file is left out.
    void add(const QString& path);
    // Adds the files another list holds (what a part of the job drew).
    void add(const InputFiles& other);
    bool isEmpty() const { return m_files.empty(); }

    // The input that writing output would replace (links followed), or an empty text.
    QString overwrittenBy(const QString& output) const;
    // The same for the sheet images of path: path itself and every path-N.suffix beside it that
    // exists now.
    QString overwrittenBySheets(const QString& path) const;

    // "the output OUT would overwrite the input file IN"
    static QString refusal(const QString& output, const QString& input);

private:
    struct File {
        quint64 device = 0;
        quint64 inode = 0;
        QString path;
    };
    std::vector<File> m_files;
    QSet<QString> m_paths; // paths added, so a picture drawn on every label is looked at once
};

} // namespace print
