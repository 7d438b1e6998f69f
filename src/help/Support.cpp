// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/Support.h"

#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "core/Settings.h"
#include "widgets/TextRoom.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace help {

namespace {
// Builds the support window at a fixed size, with a text label and a Close button placed in twips
// and converted to pixels through ScreenMetrics. The contact values travel from the settings file
// through readContact() to the constructor, which has supportText() put them into the translated
// paragraphs. The constructor reads no settings itself, so the caller does that first. Close acts
// on the surrounding MDI sub-window if there is one.
QRect twipsRect(double l, double t, double w, double h) {
    const auto& m = core::ScreenMetrics::instance();
    return QRect(m.toPixelsX(l), m.toPixelsY(t), m.toPixelsX(w), m.toPixelsY(h));
}
} // namespace

Support::Contact Support::readContact(const QString& settingsPath) {
    const QString section = QStringLiteral("Settings");
    Contact c;
    // Each key is read with its own default, so one missing entry does not affect the other two.
    c.telephone = core::readProfileString(settingsPath, section, QStringLiteral("SupportPhone"),
                                          QStringLiteral("+1 555 0100"), 128);
    c.email = core::readProfileString(settingsPath, section, QStringLiteral("SupportEmail"),
                                      QStringLiteral("support@example.com"), 128);
    c.webPage = core::readProfileString(settingsPath, section, QStringLiteral("SupportWeb"),
                                        QStringLiteral("www.example.com"), 128);
    return c;
}

QString Support::supportText(const Contact& c) {
    const QString para = QStringLiteral("\r\n\r\n");
    // Telephone and e-mail go in with one arg() call: a "%2" inside the configured telephone
    // number stays text and does not swallow the e-mail address.
    return QCoreApplication::translate("Help", "For technical support.....") + para +
           QCoreApplication::translate("Help",
                                       "During the first 90 days after purchase, technical support is "
                                       "available by telephone at %1 and by e-mail at %2.")
               .arg(c.telephone, c.email) +
           para +
           QCoreApplication::translate(
               "Help", "After that, support for the current version of the program continues by e-mail.") +
           para + QCoreApplication::translate("Help", "Requests are normally answered within 24 hours.") +
           para +
           QCoreApplication::translate("Help",
                                       "News and upgrade announcements are published on our web page, %1.")
               .arg(c.webPage);
}

Support::Support(const Contact& contact, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Support"));
    setWindowTitle(QCoreApplication::translate("Help", "Technical Support"));
    // There is no layout; the fixed size is what keeps the positions below valid.
    setFixedSize(twipsRect(0, 0, kWidth, kHeight).size());
    // A plain child widget does not paint its background by itself, so the white palette colour
    // would not show without this.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setGeometry(twipsRect(180, 180, 8235, 3705));
    m_label->setFont(core::elementFont(QStringLiteral("Arial"), 9.75, true, false, false));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets the user select and copy the telephone number and addresses.
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label shows the CR LF pairs as line breaks.
    m_label->setText(supportText(contact).replace(QLatin1String("\r\n"), QLatin1String("\n")));

    // Created after the label and therefore above it: the label ends at 180 + 3705 = 3885 twips,
    // 15 below the button's top edge at 3870.
    m_close = new QPushButton(QCoreApplication::translate("Help", "Close"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setGeometry(twipsRect(3960, 3870, 915, 405));
    widgets::TextRoom::keepRoom(m_close, "Close", widgets::TextRoom::Grow::AboutCentre);
    // The parent is looked up at the click, not here, because adding the widget to an MDI area
    // gives it a new parent after construction.
    connect(m_close, &QPushButton::clicked, this, [this] {
        // As a child of the main frame the sub-window closes with it.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
}

} // namespace help
