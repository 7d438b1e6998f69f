// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace core {

// Chooses the interface language and installs a translator for the program's texts and, if
// available, one for Qt's own. The codes listed here are both what installTranslations matches
// against and the endings of the file names it loads. Failing to load the program's own file ends
// the attempt; failing to load Qt's does not.
QStringList shippedLanguages() {
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString installTranslations(const QString& shippedDirectory, const QLocale& locale) {
    auto* app = QCoreApplication::instance();
    if (!app)
        return QString();
    // The first of the user's languages that the program ships; English before it wins.
    QString language;
    for (const QString& ui : locale.uiLanguages()) {
        // "de-AT" and "de_AT" both come down to "de".
        const QString code = ui.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (code == QLatin1String("en") || code == QLatin1String("c"))
            return QString();
        if (shippedLanguages().contains(code)) {
            language = code;
            break;
        }
    }
    if (language.isEmpty())
        return QString();
    // installTranslator takes no ownership, so the application is made the parent and keeps the
    // translator alive after this function returns.
    auto* own = new QTranslator(app);
    const QString folder = QDir(shippedDirectory).filePath(QStringLiteral("translations"));
    if (!own->load(QStringLiteral("lumetta_") + language, folder)) {
        delete own;
        return QString();
    }
    app->installTranslator(own);
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app->installTranslator(qt);
    else
        delete qt;
    return language;
}

} // namespace core
