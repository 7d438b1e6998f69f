// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/PanelFrame.h"

#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "editor/objects/InsertCommands.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace editor::objects {

// Builds and paints the common ground of a property panel and gives derived panels helpers to make
// their controls. The constructor settles once whether the panel or its parent group box shows the
// caption, and paintEvent follows that choice. Child controls inherit the palette set here, grey
// when the panel draws its own frame, which is why setUpInputField turns its field white again.
PanelFrame::PanelFrame(const QString& objectName, const QString& caption, QWidget* parent)
    : QFrame(parent), m_caption(caption) {
    setObjectName(objectName + QStringLiteral("Controls"));
    // A frame of the window that draws its own caption (a group box) keeps it; otherwise the
    // panel draws the frame and the caption itself.
    auto* box = qobject_cast<QGroupBox*>(parent);
    m_ownFrame = !(box && !box->title().isEmpty());
    if (m_ownFrame)
        setGrey(this);
    // Greyed-out captions stay readable on the light grey of the panels.
    QPalette pal = palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    // The copy was taken after setGrey, so the grey stays in it; a copy taken before would undo
    // the grey here.
    setPalette(pal);
    // Moves over the panel between its controls leave the last hint: they stop here.
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
    place(this, 0, 0, kWidthTwips, kHeightTwips);
    setFont(core::elementFont(QStringLiteral("MS Sans Serif"), 8.25, false, false, false));
}

void PanelFrame::place(QWidget* w, int left, int top, int width, int height) {
    const auto& m = core::ScreenMetrics::instance();
    w->setGeometry(m.toPixelsX(left), m.toPixelsY(top), m.toPixelsX(width), m.toPixelsY(height));
}

void PanelFrame::setGrey(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QPushButton* PanelFrame::button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // A click leaves the focus where it was, so a text box being edited keeps it.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

void PanelFrame::setUpInputField(QWidget* field) {
    field->setProperty("tag", QStringLiteral("input"));
    QPalette fp = field->palette();
    fp.setColor(QPalette::Base, Qt::white);
    field->setPalette(fp);
}

// The index passed to toggled is the box's place in the order Bold, Underline, Italic, so callers
// depend on this order. The signal also comes when code changes a box with setChecked.
void PanelFrame::addStyleBoxes(QCheckBox* (&boxes)[3], const QString& nameFormat,
                               const std::function<void(int, bool)>& toggled) {
    const QString styleCaptions[3] = {QCoreApplication::translate("Objects", "&Bold"),
                                      QCoreApplication::translate("Objects", "&Underline"),
                                      QCoreApplication::translate("Objects", "&Italic")};
    const int styleTops[3] = {1860, 2100, 2370};
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QCheckBox(styleCaptions[i], this);
        boxes[i]->setObjectName(nameFormat.arg(i));
        place(boxes[i], 180, styleTops[i], 1275, 255);
        connect(boxes[i], &QCheckBox::toggled, this, [toggled, i](bool on) { toggled(i, on); });
    }
}

QListWidget* PanelFrame::addImportList(const char* name, QAbstractItemView::SelectionMode mode, int left,
                                       int top, int width, int height) {
    auto* list = new QListWidget(this);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(mode);
    fillImportList(list);
    place(list, left, top, width, height);
    list->hide();
    return list;
}

// Clicking the row that is already current changes no row, so itemClicked is needed as well. A
// click on another row can therefore run chosen twice, and chosen must bear that, as well as row
// -1 when no row is current.
void PanelFrame::onImportEntry(QListWidget* list, const std::function<void(int)>& chosen) {
    connect(list, &QListWidget::currentRowChanged, this, chosen);
    connect(list, &QListWidget::itemClicked, this,
            [list, chosen](QListWidgetItem* item) { chosen(list->row(item)); });
}

void PanelFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!m_ownFrame)
        return;
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    // An etched group frame with the caption set into its top edge.
    QRect r = rect().adjusted(1, top, -2, -2);
    // drawRect puts its right and bottom lines one pixel outside the QRect. In a panel 200 pixels
    // wide r runs from 1 to 197, the grey line falls on 198 and the shifted white one on 199, the
    // last column.
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r);
    p.setPen(Qt::white);
    p.drawRect(r.translated(1, 1));
    if (!m_caption.isEmpty()) {
        const int x = core::ScreenMetrics::instance().toPixelsX(120);
        const int w = fm.horizontalAdvance(m_caption) + 4;
        // Clears the frame line behind the caption, so it must come after the frame and before the
        // text. The 4 extra pixels leave 2 on each side: a caption of 80 gets a gap of 84.
        p.fillRect(QRect(x, 0, w, fm.height()), palette().color(QPalette::Window));
        p.setPen(Qt::black);
        p.drawText(QRect(x + 2, 0, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    }
}

} // namespace editor::objects
