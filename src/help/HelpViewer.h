// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Online help: the program's help file (program name + ".hlp" beside the program, written in
// HTML, one section per window with an anchor per control) shown in a browser window at the
// topic of the window or control that has the focus.

#include <QString>
#include <QStringList>
#include <QTextBrowser>

class QWidget;

namespace help {

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    // Help files beyond this size are not read.
    static constexpr qint64 kMaxHelpBytes = 4 * 1024 * 1024;

    explicit HelpViewer(QWidget* parent = nullptr);

    // The help file registered at start.
    static void setHelpFile(const QString& path);
    static QString helpFile();

    // Opens (or raises) the help viewer at the topic of widget w, as F1 pressed there would.
    static HelpViewer* showHelpFor(QWidget* w);
    // The viewer window if it is open.
    static HelpViewer* instance();

    // The topic anchor for a widget: "Window_Control" for the nearest named control inside one of
    // the program's windows (FormEditorWindow, Formats, Printing, Support, MainFrame), "Window" when the
    // help file has no anchor for that control, "Contents" when w lies in no known window.
    static QString topicFor(QWidget* w, const QStringList& anchors);
    // The anchors (id and name attributes) of an HTML text.
    static QStringList anchorsOf(const QString& html);

    // The help file's text with its topics' titles (the headings and the contents' links) in the
    // user's language; the rest of the text stays as the file has it (English). A title without
    // a translation stays as it is.
    static QString withTranslatedTitles(const QString& html);
    // The titles of the shipped help file's topics, as they stand there (English).
    static QStringList topicTitles();

    // Loads the help file and moves to topic.
    void openTopic(const QString& topic);
    QString currentTopic() const { return m_topic; }

protected:
    // Esc closes the viewer, as it closes the program's other windows of its kind.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool loadFile();
    QString m_loadedPath;
    QStringList m_anchors;
    QString m_topic;
};

} // namespace help
