// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpViewer.h"
#include "core/RegularFile.h"

#include "core/ScreenMetrics.h"

#include <QCoreApplication>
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

// Shows one HTML help file in a text browser and chooses the anchor from the place of a widget in
// its parent chain. showHelpFor() drives it: it reuses or creates the viewer, loads the file so
// that the anchors are known, lets topicFor() pick one and scrolls there. The file's path and the
// pointer to the open viewer are shared by the whole program, so setHelpFile() has to run before
// the first load. loadFile() keeps the parsed document until the path changes.
QString& helpPath() {
    static QString path;
    return path;
}

// The QPointer turns null by itself when the closed viewer is deleted, so the next request for
// help creates a new one instead of using a dangling pointer.
QPointer<HelpViewer>& theViewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

// Object names at which topicFor() stops climbing. They must equal what the windows pass to
// setObjectName(); a window not listed here is treated like any named control on the way outwards.
const QSet<QString>& windowNames() {
    static const QSet<QString> names{QStringLiteral("Bizcard"),  QStringLiteral("Formats"),
                                     QStringLiteral("Printing"), QStringLiteral("Support"),
                                     QStringLiteral("MDIForm1"), QStringLiteral("Stocks")};
    return names;
}

// The titles of the help file's topics: its headings, and the links of its contents.
const char* const kTopicTitles[] = {QT_TRANSLATE_NOOP("HelpTopics", "Sorvane Lumetta Help"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The main window"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Form Editor"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The canvas"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The status bar"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The vertical scroll bar"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The horizontal scroll bar"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The tool bar"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The instructions panel"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Text Panel"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Rotated Text Panel"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Symbol Panel"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Graphics Panel"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Line Panel"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Shape Panel"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The hint line"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Form Editor's menus"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Format Control window"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Label Stock window"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "Preview Data (View menu, Ctrl+M)"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "The Print Control window"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "Technical Support"),
                                    QT_TRANSLATE_NOOP("HelpTopics", "Files of the program")};

// Qt names its internal helper widgets with "qt_", such as a scroll area's viewport. Skipping them
// lets the control around them supply the topic.
bool isOwnName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QCoreApplication::translate("Help", "Sorvane Lumetta Help"));
    // Links are followed inside the viewer; none is handed to the desktop's browser.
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

// A text scan, not an HTML parse: only values in double quotes are found. They come in document
// order and duplicates stay.
QStringList HelpViewer::anchorsOf(const QString& html) {
    static const QRegularExpression re(QStringLiteral("\\b(?:id|name)\\s*=\\s*\"([^\"]+)\""));
    QStringList out;
    for (auto it = re.globalMatch(html); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

QStringList HelpViewer::topicTitles() {
    QStringList out;
    for (const char* t : kTopicTitles)
        out << QString::fromUtf8(t);
    return out;
}

// Replaces only the text between the tags and copies everything else as it stands, so anchors and
// link targets still fit the untranslated file.
QString HelpViewer::withTranslatedTitles(const QString& html) {
    // A heading's or a contents link's text, without markup inside.
    static const QRegularExpression title(
        QStringLiteral("(<h[1-6]\\b[^>]*>|<a\\s+href=\"#[^\"]*\">)([^<]+)(</h[1-6]>|</a>)"));
    QString out;
    out.reserve(html.size());
    // Everything in html before this position has already been copied to out.
    qsizetype done = 0;
    for (auto it = title.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString text = m.captured(2);
        // The comparison is exact: a title with an extra space, a line break or a character
        // reference in the file matches no entry and is kept as it is.
        const QByteArray source = text.toUtf8();
        QString shown = text;
        for (const char* t : kTopicTitles) {
            if (source == t) {
                // A translation is plain text and needs escaping on its way into HTML; an
                // unmatched title comes from HTML already and must not be escaped again.
                shown = QCoreApplication::translate("HelpTopics", t).toHtmlEscaped();
                break;
            }
        }
        // Copies what lies since the last title, the opening tag included. The closing tag follows
        // with the next piece, because done is set to the end of the text alone.
        out += QStringView(html).mid(done, m.capturedStart(2) - done);
        out += shown;
        done = m.capturedEnd(2);
    }
    out += QStringView(html).mid(done);
    return out;
}

// With the focus in a control "Text1" inside the window "Formats", the chain is "Text1" and the
// topic "Formats_Text1" if the file has that anchor, otherwise "Formats". The chain runs from the
// innermost name outwards, so the nearest control with a topic wins.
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
    // Reached for a null widget too, as the loop then does not run.
    return QStringLiteral("Contents");
}

bool HelpViewer::loadFile() {
    const QString path = helpPath();
    // Empty anchors mean that the last load failed or found none, so the file is tried again even
    // under the same path.
    if (path == m_loadedPath && !m_anchors.isEmpty())
        return true;
    m_loadedPath = path;
    // Cleared before opening, so that a failure cannot leave the anchors of an earlier file in
    // use.
    m_anchors.clear();
    const QFileInfo fi(path);
    QFile f;
    if (core::openRegularFile(f, path, kMaxHelpBytes) != core::FileOpen::Opened) {
        // The message is escaped before the path goes in, because the path brings its own <tt>
        // markup; the path itself is escaped separately.
        setHtml(QStringLiteral("<h2>%1</h2><p>%2</p>")
                    .arg(QCoreApplication::translate("Help", "Help is not available").toHtmlEscaped(),
                         QCoreApplication::translate("Help", "The help file %1 could not be opened.")
                             .toHtmlEscaped()
                             .arg(QStringLiteral("<tt>%1</tt>").arg(path.toHtmlEscaped()))));
        return false;
    }
    const QString html = QString::fromUtf8(f.read(kMaxHelpBytes));
    m_anchors = anchorsOf(html);
    // setHtml() gives the document no location of its own; relative names such as images are
    // looked up in the help file's folder.
    setSearchPaths({fi.absolutePath()});
    setHtml(withTranslatedTitles(html));
    return true;
}

void HelpViewer::openTopic(const QString& topic) {
    // Kept even when loading fails, so currentTopic() tells what was asked for.
    m_topic = topic;
    if (loadFile())
        scrollToAnchor(topic);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Only as a window of its own does the viewer close on Esc; embedded in another widget it
    // leaves the key to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isWindow()) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

HelpViewer* HelpViewer::showHelpFor(QWidget* w) {
    HelpViewer* viewer = theViewer();
    // Must be noted before the new viewer is registered, since the pointer is set from then on.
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
        // openTopic() calls loadFile() again, which returns at once when this load found anchors.
        anchors = viewer->m_anchors;
    }
    viewer->openTopic(topicFor(w, anchors));
    // Only a new viewer is centred; one already open stays where the user moved it.
    if (opening) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect g = s->availableGeometry();
            // The lower bound of 0 keeps the left and top edges on the screen if the viewer is
            // larger than the available area.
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
