// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpViewer.h"
#include "core/RegularFile.h"

#include "core/ScreenMetrics.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>

namespace help {

namespace {

QString& helpPath() {
    static QString path;
    return path;
}

QPointer<HelpViewer>& theViewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

const QSet<QString>& windowNames() {
    static const QSet<QString> names{QStringLiteral("Bizcard"),  QStringLiteral("Formats"),
                                     QStringLiteral("Printing"), QStringLiteral("Support"),
                                     QStringLiteral("MDIForm1"), QStringLiteral("Stocks")};
    return names;
}

bool isOwnName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Sorvane Lumetta Help"));
    setOpenExternalLinks(false);
    setOpenLinks(true);
    const auto& m = core::ScreenMetrics::instance();
    QSize size(m.toPixelsX(9000), m.toPixelsY(9000));
    // On a screen too small for it, most of the available screen, frame and all.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        size = size.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(size);
}

void HelpViewer::setHelpFile(const QString& path) {
    helpPath() = path;
}
QString HelpViewer::helpFile() {
    return helpPath();
}
HelpViewer* HelpViewer::instance() {
    return theViewer();
}

QStringList HelpViewer::anchorsOf(const QString& html) {
    static const QRegularExpression re(QStringLiteral("\\b(?:id|name)\\s*=\\s*\"([^\"]+)\""));
    QStringList out;
    for (auto it = re.globalMatch(html); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

QString HelpViewer::topicFor(QWidget* w, const QStringList& anchors) {
    // The names from the widget outwards up to the first window of the program.
    QStringList chain;
    for (QWidget* p = w; p; p = p->parentWidget()) {
        const QString name = p->objectName();
        if (windowNames().contains(name)) {
            // The nearest control that has a topic of its own; otherwise the window's topic.
            for (const QString& control : chain) {
                const QString topic = name + u'_' + control;
                if (anchors.contains(topic))
                    return topic;
            }
            return name;
        }
        if (isOwnName(name))
            chain << name;
    }
    return QStringLiteral("Contents");
}

bool HelpViewer::loadFile() {
    const QString path = helpPath();
    if (path == m_loadedPath && !m_anchors.isEmpty())
        return true;
    m_loadedPath = path;
    m_anchors.clear();
    const QFileInfo fi(path);
    QFile f;
    if (core::openRegularFile(f, path, kMaxHelpBytes) != core::FileOpen::Opened) {
        setHtml(QStringLiteral(
                    "<h2>Help is not available</h2><p>The help file <tt>%1</tt> could not be opened.</p>")
                    .arg(path.toHtmlEscaped()));
        return false;
    }
    const QString html = QString::fromUtf8(f.read(kMaxHelpBytes));
    m_anchors = anchorsOf(html);
    setSearchPaths({fi.absolutePath()});
    setHtml(html);
    return true;
}

void HelpViewer::openTopic(const QString& topic) {
    m_topic = topic;
    if (loadFile())
        scrollToAnchor(topic);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isWindow()) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

HelpViewer* HelpViewer::showHelpFor(QWidget* w) {
    HelpViewer* viewer = theViewer();
    const bool opening = !viewer;
    if (opening) {
        viewer = new HelpViewer;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        theViewer() = viewer;
    }
    QStringList anchors;
    {
        // The anchors decide the topic; the file is read once per viewer.
        viewer->loadFile();
        anchors = viewer->m_anchors;
    }
    viewer->openTopic(topicFor(w, anchors));
    if (opening) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect g = s->availableGeometry();
            viewer->move(g.left() + std::max(0, g.width() - viewer->width()) / 2,
                         g.top() + std::max(0, g.height() - viewer->height()) / 2);
        }
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    // Scrolling to an anchor needs the laid-out document of the shown window.
    viewer->scrollToAnchor(viewer->m_topic);
    return viewer;
}

} // namespace help
