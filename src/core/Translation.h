// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program in the user's language: the English texts in the code are the source language;
// German, French and Spanish come from translations/lumetta_LANG.ts, built by lrelease into
// lumetta_LANG.qm in the shipped folder's "translations" (beside the program in a build folder,
// share/lumetta/translations installed). Qt's own dialogs take Qt's translations (qtbase_LANG).
// The language is the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English, C and POSIX
// change nothing.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace core {

// The languages the program ships beside English.
QStringList shippedLanguages();
// Installs the translators of locale's language into the running application (call after the
// QCoreApplication is made, before the first window or message). shippedDirectory: where the
// program's shipped files lie (ProgramValues::shippedDirectory). Returns the language installed,
// empty when the texts stay English.
QString installTranslations(const QString& shippedDirectory, const QLocale& locale = QLocale::system());

} // namespace core
