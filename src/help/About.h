// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help ▸ About Sorvane Lumetta: the program's version, the Qt it runs on, and the libraries it
// uses with their licences.

#include "core/ProgramValues.h"

#include <QDialog>
#include <QIcon>

class QLabel;

namespace help {

struct LibraryLicence {
    QString name;    // "Qt"
    QString version; // the version the program runs with
    QString licence; // "GNU Lesser General Public License v3 (LGPL-3.0-only)"
    QString url;     // where the licence and the library's source are found
};

class About : public QDialog {
    Q_OBJECT
public:
    static constexpr char kCaption[] = QT_TRANSLATE_NOOP("Help", "About Sorvane Lumetta");

    explicit About(const core::ProgramValues& program, QWidget* parent = nullptr);

    // The libraries linked into the program, with the versions found at run time.
    static QList<LibraryLicence> libraries();
    // libzint's version as "2.11.1".
    static QString zintVersion();
    // The box's text (rich text): title, version, Qt version, libraries and licences.
    static QString text(const core::ProgramValues& program);
    // The program's icon: the installed theme icon, else the drawing built into the program.
    static QIcon programIcon();

private:
    QLabel* m_text = nullptr;
};

} // namespace help
