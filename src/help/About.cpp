// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/About.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <zint.h>
#include <zlib.h>

namespace help {

// Builds a dialog from an icon, one rich-text label and an OK button. The label's whole content is
// HTML put together by the static text(), which takes the title and release from the program
// values and adds a table row for each entry of libraries(). Library versions are asked from the
// loaded libraries when the text is built, and zintVersion() turns libzint's number into dotted
// form. The static functions keep no state of their own, so the text can be had without opening a
// dialog.
About::About(const core::ProgramValues& program, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QCoreApplication::translate("Help", kCaption));
    setWindowIcon(programIcon());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("AboutIcon"));
    icon->setPixmap(programIcon().pixmap(96, 96));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_text = new QLabel(text(program), this);
    m_text->setObjectName(QStringLiteral("AboutText"));
    m_text->setTextFormat(Qt::RichText);
    m_text->setWordWrap(true);
    m_text->setOpenExternalLinks(true);
    // Links react to mouse and keyboard only with these flags; without link access in them,
    // setOpenExternalLinks() has no effect.
    m_text->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_text->setMinimumWidth(420);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("AboutButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    // The stretch factor gives extra width to the text; the icon keeps its own.
    row->addWidget(m_text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

QList<LibraryLicence> About::libraries() {
    return {
        {QStringLiteral("Qt (Core, Gui, Widgets, Print Support, SVG)"), QString::fromLatin1(qVersion()),
         QStringLiteral("GNU Lesser General Public License v3 (LGPL-3.0-only)"),
         QStringLiteral("https://www.qt.io/licensing/open-source-lgpl-obligations")},
        {QCoreApplication::translate("Help", "libzint (bar codes)"), zintVersion(),
         QStringLiteral("BSD 3-Clause License"),
         QStringLiteral("https://sourceforge.net/p/zint/code/ci/master/tree/LICENSE")},
        {QStringLiteral("zlib"), QString::fromLatin1(zlibVersion()), QStringLiteral("zlib License"),
         QStringLiteral("https://zlib.net/zlib_license.html")},
    };
}

QString About::zintVersion() {
    // 21101 is 2.11.1; a test release adds a fourth digit group (211019 is 2.11.1.9).
    int v = ZBarcode_Version();
    int extra = -1;
    // Six digits mark a test release: 211019 leaves extra = 9 and v = 21101, so the split below
    // works on the same form for both.
    if (v >= 100000) {
        extra = v % 10;
        v /= 10;
    }
    // 21101 / 10000 = 2, 21101 / 100 % 100 = 11 and 21101 % 100 = 1 give "2.11.1".
    QString text = QStringLiteral("%1.%2.%3").arg(v / 10000).arg(v / 100 % 100).arg(v % 100);
    // Both -1 (no fourth group) and a fourth digit of 0 leave the text at three groups.
    if (extra > 0)
        text += QStringLiteral(".%1").arg(extra);
    return text;
}

QString About::text(const core::ProgramValues& program) {
    QString html = QStringLiteral("<h2>%1</h2>").arg(program.productTitle.toHtmlEscaped());
    // The last word of productTitle is shown as the version, so the title has to end with it.
    html += QStringLiteral("<p>") +
            QCoreApplication::translate("Help", "Version %1%2<br>Qt %3 (built with Qt %4)")
                .arg(program.productTitle.section(u' ', -1).toHtmlEscaped(),
                     program.releaseDateText.toHtmlEscaped(), QString::fromLatin1(qVersion()),
                     QStringLiteral(QT_VERSION_STR)) +
            QStringLiteral("</p>");
    html += QStringLiteral("<p>") +
            QCoreApplication::translate(
                "Help", "A card and label maker: design one card or label and print whole sheets of it.") +
            QStringLiteral("</p>");
    html += QStringLiteral("<p>") +
            QCoreApplication::translate(
                "Help", "Free software under the GNU General Public License, version 3 or later "
                        "(GPL-3.0-or-later), with no warranty.") +
            QStringLiteral("</p>");
    html += QStringLiteral("<p><b>") + QCoreApplication::translate("Help", "Libraries and their licences") +
            QStringLiteral("</b></p><table cellspacing=\"4\">");
    for (const LibraryLicence& l : libraries()) {
        // One arg() call with four strings fills the places in a single pass, so a percent
        // sequence in a URL is not taken for a placeholder.
        html += QStringLiteral("<tr><td>%1 %2</td><td><a href=\"%3\">%4</a></td></tr>")
                    .arg(l.name.toHtmlEscaped(), l.version.toHtmlEscaped(), l.url.toHtmlEscaped(),
                         l.licence.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    return html;
}

QIcon About::programIcon() {
    QIcon icon = QIcon::fromTheme(QStringLiteral("org.sorvane.Lumetta"));
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/lumetta/org.sorvane.Lumetta.svg"));
    return icon;
}

} // namespace help
