// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatControl.h"

#include "core/Numbers.h"
#include "core/ScreenMetrics.h"
#include "core/ShownNumbers.h"
#include "core/Units.h"
#include "core/UserState.h"
#include "document/Format.h"
#include "formats/FormatTemplate.h"
#include "help/HelpViewer.h"
#include "widgets/MenuKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace formats {

namespace {

const char* const kFieldLabels[FormatControl::kFieldCount] = {
    QT_TRANSLATE_NOOP("Formats", "Sheet Left Margin"), QT_TRANSLATE_NOOP("Formats", "Sheet Top Margin"),
    QT_TRANSLATE_NOOP("Formats", "Form/Label Width"),  QT_TRANSLATE_NOOP("Formats", "Form/Label Height"),
    QT_TRANSLATE_NOOP("Formats", "Number of  Rows"),   QT_TRANSLATE_NOOP("Formats", "Number of Columns"),
    QT_TRANSLATE_NOOP("Formats", "Column Gap"),        QT_TRANSLATE_NOOP("Formats", "Row Gap")};

// A text of this window marked above (QT_TRANSLATE_NOOP) in the user's language.
QString formatsText(const char* text) {
    return QCoreApplication::translate("Formats", text);
}

// Fields holding lengths (the others hold the rows and columns).
bool isLengthField(int i) {
    return i != 4 && i != 5;
}

// Background of a field without the focus; fieldFocused() swaps it for white and back.
const QColor kFieldGrey(192, 192, 192);

// Window geometry in twips, laid out as a fixed dialog of 7980 by 3930 twips.
constexpr int kWindowWidth = 7980;
constexpr int kWindowHeight = 3930;
// Position within the body widget below the menu bar, not within the whole window. The picture
// fills this frame from its corner, so drawing coordinates start again at 0.
const QRect kDimensionsFrame(120, 60, 3195, 3375);

// Horizontal lengths go through px() and vertical ones through py(), as the two axes may have
// different scales.
int px(double twips) {
    return core::ScreenMetrics::instance().toPixelsX(twips);
}
int py(double twips) {
    return core::ScreenMetrics::instance().toPixelsY(twips);
}
QRect toPixels(const QRect& twips) {
    return QRect(px(twips.left()), py(twips.top()), px(twips.width()), py(twips.height()));
}

// A length as a field shows it: two decimals, in the user's locale (0,50 in German).
QString twoDecimals(double v) {
    return core::shownNumber(v, 'f', 2);
}

// A field's text as a number, the whole text (blanks around allowed); nullopt when it is none.
// The fields take the locale's decimal separator or a point.
std::optional<double> fieldNumber(const QString& text) {
    bool ok = false;
    const double v = QLocale::c().toDouble(core::withDecimalPoint(text).trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The fixed drawing of a sheet with three columns and six rows of labels, and the marker bar
// that shows what the focused field measures. Coordinates are twips within the Dimensions frame.
class DimensionPicture : public QWidget {
public:
    // The picture holds a pointer to FormatControl's m_bar, not a copy: each paint reads the
    // present rectangle, so setBar() has only to store it and ask for an update.
    DimensionPicture(const QRect* bar, QWidget* parent) : QWidget(parent), m_bar(bar) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("Dimensions picture"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(toPixels(QRect(240, 300, 2715, 2955)).adjusted(0, 0, -1, -1)); // Shape1
        p.setBrush(Qt::NoBrush);
        const int lefts[3] = {540, 1260, 1980};
        const int tops[6] = {600, 1020, 1440, 1860, 2280, 2700};
        for (int top : tops)
            for (int left : lefts)
                p.drawRect(toPixels(QRect(left, top, 675, 360)).adjusted(0, 0, -1, -1)); // Shape2
        QFont f = font();
        f.setPointSizeF(7);
        //: The one label named in the drawing of a sheet (a blank before it).
        const QString name = QCoreApplication::translate("Formats", " Label");
        const QRect cell = toPixels(QRect(540, 600, 675, 360));
        // A translated name longer than the cell gets a smaller type, so that it keeps a margin.
        while (f.pointSizeF() > 5 && QFontMetrics(f).horizontalAdvance(name) > cell.width() - 4)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        p.setFont(f);
        p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, name);
        if (!m_bar->isNull()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 0, 0));
            p.drawRect(toPixels(*m_bar)); // Shape3
        }
    }

private:
    const QRect* m_bar;
};

} // namespace

FormatControl::~FormatControl() {
    // Qt would drop this connection by itself only in the QObject destructor, after members such
    // as m_focusBeforeNone are gone, so it has to be cut here while they still exist.
    disconnect(m_focusWatch);
}

FormatControl::FormatControl(FormatHost& editor, QWidget& editorWindow)
    : QWidget(&editorWindow, Qt::Window | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_editor(editor),
      m_editorWindow(editorWindow) {
    setObjectName(QStringLiteral("Formats"));
    setWindowTitle(QCoreApplication::translate("Formats", "Format Control"));
    buildWindow();
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &FormatControl::focusMoved);
    m_watch = new DeactivationWatch(this);
    qApp->installEventFilter(m_watch);
}

void FormatControl::buildWindow() {
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QCoreApplication::translate("Menus", "&File"));
    QAction* a =
        file->addAction(QCoreApplication::translate("Formats", "&New"), this, &FormatControl::fileNew);
    a->setObjectName(QStringLiteral("mnuFormatNew"));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    a = file->addAction(QCoreApplication::translate("Menus", "&Open"), this, &FormatControl::fileOpen);
    a->setObjectName(QStringLiteral("mnuFormatOpen"));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    a = file->addAction(QCoreApplication::translate("Menus", "Save &As"), this, &FormatControl::fileSaveAs);
    a->setObjectName(QStringLiteral("mnuFormatSaveAs"));
    // Ctrl+A outside a text field (where it selects all); Ctrl+Shift+S everywhere.
    a->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    file->addSeparator();
    a = file->addAction(QCoreApplication::translate("Menus", "E&xit"), this, &FormatControl::closeWindow);
    a->setObjectName(QStringLiteral("mnuFormatExit"));
    QMenu* help = menu->addMenu(QCoreApplication::translate("Menus", "&Help"));
    a = help->addAction(QCoreApplication::translate("Formats", "Online &Help"), this,
                        &FormatControl::onlineHelp);
    a->setObjectName(QStringLiteral("mnuFormatHelp"));
    // Shortcuts work while the focus is anywhere in this window, not only in the menu bar.
    for (QAction* act : file->actions())
        act->setShortcutContext(Qt::WindowShortcut);
    addActions(file->actions());
    // The menu keys come before the fields' own, but for the clipboard keys and Select All.
    widgets::MenuKeys::install(this, menu);

    const int menuHeight = menu->sizeHint().height();
    menu->setGeometry(0, 0, px(kWindowWidth), menuHeight);
    auto* body = new QWidget(this);
    body->setGeometry(0, menuHeight, px(kWindowWidth), py(kWindowHeight) - py(420));

    auto* frame = new QGroupBox(QCoreApplication::translate("Formats", "Dimensions"), body);
    frame->setGeometry(toPixels(kDimensionsFrame));
    m_picture = new DimensionPicture(&m_bar, frame);
    m_picture->setGeometry(0, 0, frame->width(), frame->height());

    for (int i = 0; i < kFieldCount; ++i) {
        const int top = 150 + i * 390;
        auto* label = new QLabel(formatsText(kFieldLabels[i]), body);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(toPixels(QRect(3390, top, 1770, 315)));
        auto* f = new QLineEdit(body);
        f->setObjectName(QStringLiteral("Field%1").arg(i));
        f->setGeometry(toPixels(QRect(5250, top, 960, 315)));
        if (!isLengthField(i))
            f->setMaxLength(2);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Base, kFieldGrey);
        f->setPalette(pal);
        f->installEventFilter(this);
        connect(f, &QLineEdit::textChanged, this, [this, i] {
            if (!m_showingExact)
                m_exact[i].reset();
        });
        label->setBuddy(f);
        m_fields[i] = f;
    }

    auto* standard = new QGroupBox(
        QCoreApplication::translate("Formats", "Standard", "the group of the units of measure"), body);
    standard->setGeometry(toPixels(QRect(6390, 60, 1470, 900)));
    m_inches = new QRadioButton(QCoreApplication::translate("Formats", "Inches"), standard);
    m_inches->setObjectName(QStringLiteral("Measurebox0"));
    m_inches->setGeometry(toPixels(QRect(120, 270, 1300, 270)));
    m_millimetres = new QRadioButton(QCoreApplication::translate("Formats", "Millimeters"), standard);
    m_millimetres->setObjectName(QStringLiteral("Measurebox1"));
    m_millimetres->setGeometry(toPixels(QRect(120, 570, 1300, 270)));
    connect(m_inches, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            unitChosen(true);
    });
    connect(m_millimetres, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            unitChosen(false);
    });

    m_cropMarks = new QCheckBox(QCoreApplication::translate("Formats", "Crop Marks"), body);
    m_cropMarks->setObjectName(QStringLiteral("Markerbox"));
    m_cropMarks->setGeometry(toPixels(QRect(6450, 1050, 1410, 300)));
    connect(m_cropMarks, &QCheckBox::toggled, this, [this](bool on) {
        core::SheetFormat f = m_editor.document().format();
        f.cropMarks = on ? 1 : 0;
        document::changeFormat(m_editor.document(), f, QCoreApplication::translate("Edit", "Crop Marks"));
    });

    const struct {
        const char* caption;
        const char* name;
        void (FormatControl::*command)();
    } buttons[] = {{QT_TRANSLATE_NOOP("Formats", "&OK"), "OKbutton", &FormatControl::ok},
                   {QT_TRANSLATE_NOOP("Formats", "&Restore"), "Restorebutton", &FormatControl::restore},
                   {QT_TRANSLATE_NOOP("Formats", "C&lear"), "Clearbutton", &FormatControl::clearFields},
                   {QT_TRANSLATE_NOOP("Formats", "&Close"), "Closebutton", nullptr}};
    int top = 1470;
    // The right-hand column: the units, Crop Marks and the buttons.
    QList<QAbstractButton*> column{m_inches, m_millimetres, m_cropMarks};
    QStringList englishTexts{QStringLiteral("Inches"), QStringLiteral("Millimeters"),
                             QStringLiteral("Crop Marks")};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(formatsText(b.caption), body);
        column << button;
        englishTexts << QString::fromLatin1(b.caption);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(toPixels(QRect(6510, top, 1290, 390)));
        button->setAutoDefault(false);
        if (b.command)
            connect(button, &QPushButton::clicked, this, b.command);
        else
            connect(button, &QPushButton::clicked, this, &FormatControl::closeWindow);
        top += 480;
    }

    // Tab order: the fields top to bottom, then the options, the box and the buttons.
    for (int i = 0; i + 1 < kFieldCount; ++i)
        setTabOrder(m_fields[i], m_fields[i + 1]);

    // A text in the user's language may need more room than the English one: the right-hand
    // column grows to its widest translated text, and the window with it, so that no text is cut.
    // The English texts keep the window's own layout.
    int grow = 0;
    for (const QAbstractButton* w : column)
        if (!englishTexts.contains(w->text()))
            grow = std::max(grow, w->sizeHint().width() - w->width());
    if (grow > 0) {
        for (QAbstractButton* w : column)
            w->resize(w->width() + grow, w->height());
        standard->resize(standard->width() + grow, standard->height());
        body->resize(body->width() + grow, body->height());
        menu->resize(menu->width() + grow, menu->height());
    }
    setFixedSize(body->width(), menuHeight + body->height());
}

// ---------------------------------------------------------------- filling and converting

double FormatControl::factor() const {
    return m_inches->isChecked() ? core::kTwipsPerInch : core::kTwipsPerMillimetre;
}

void FormatControl::refill() {
    fillFields(true);
}

void FormatControl::fillFields(bool withCropMarks) {
    const core::SheetFormat& f = m_editor.document().format();
    // Setting an option emits toggled, which leads to unitChosen(). The flag makes that return at
    // once; otherwise the old texts would be converted just before they are replaced.
    m_filling = true;
    if (f.inchUnits)
        m_inches->setChecked(true);
    else
        m_millimetres->setChecked(true);
    m_filling = false;
    const double k = f.inchUnits ? core::kTwipsPerInch : core::kTwipsPerMillimetre;
    // Indexed by field number. The two zeros hold the places of the rows and columns, which the
    // loop skips and the lines after it fill.
    const float lengths[kFieldCount] = {f.leftMargin, f.topMargin, f.labelWidth, f.labelHeight, 0, 0,
                                        f.columnGap,  f.rowGap};
    for (int i = 0; i < kFieldCount; ++i)
        if (isLengthField(i))
            showLength(i, lengths[i], k);
    m_fields[4]->setText(QString::number(f.rowCount));
    m_fields[5]->setText(QString::number(f.columnCount));
    if (withCropMarks)
        m_cropMarks->setChecked(f.cropMarks != 0);
    // A field that has the focus at this moment gets its bar back at its next FocusIn, not here.
    setBar(QRect());
}

void FormatControl::convertForUnit(bool inches, QString fields[kFieldCount]) {
    auto number = [&](int i) { return core::leadingNumber(core::withDecimalPoint(fields[i])); };
    const double width = number(2), height = number(3);
    double scale = 0;
    if (inches && (width > 12 || height > 12))
        scale = core::kTwipsPerMillimetre / core::kTwipsPerInch;
    else if (!inches && (width <= 12 || height <= 12))
        scale = core::kTwipsPerInch / core::kTwipsPerMillimetre;
    if (scale == 0)
        return;
    for (int i = 0; i < kFieldCount; ++i)
        if (isLengthField(i) && core::hasLeadingNumber(core::withDecimalPoint(fields[i])))
            fields[i] = twoDecimals(number(i) * scale);
}

void FormatControl::showLength(int i, double twips, double unitTwips) {
    // The exact value is stored after setText(), with the flag up in between. For 1000 twips in
    // inches the field shows "0.69" and m_exact keeps 1000.
    m_showingExact = true;
    m_fields[i]->setText(twoDecimals(twips / unitTwips));
    m_showingExact = false;
    m_exact[i] = twips;
}

std::optional<double> FormatControl::fieldTwips(int i, bool leadingOnly) const {
    const QString text = m_fields[i]->text();
    if (m_exact[i])
        return m_exact[i];
    if (leadingOnly)
        return factor() * core::leadingNumber(core::withDecimalPoint(text));
    if (const auto v = fieldNumber(text))
        return *v * factor();
    return std::nullopt;
}

void FormatControl::unitChosen(bool inches) {
    if (m_filling)
        return;
    QString texts[kFieldCount];
    for (int i = 0; i < kFieldCount; ++i)
        texts[i] = m_fields[i]->text();
    // The converted texts decide which fields change; what is then shown may come from the exact
    // value. With 1000 twips shown as "0.69" inches, converting the text would give "17.53"
    // millimetres, while 1000 twips give "17.64".
    convertForUnit(inches, texts);
    const double k = inches ? core::kTwipsPerInch : core::kTwipsPerMillimetre;
    for (int i = 0; i < kFieldCount; ++i) {
        // An unchanged text is not set again, so the field keeps its exact value if it has one.
        if (texts[i] == m_fields[i]->text())
            continue;
        // A field the user left as shown converts from its exact value, not from its rounded text.
        if (m_exact[i])
            showLength(i, *m_exact[i], k);
        else
            m_fields[i]->setText(texts[i]);
    }
}

// ---------------------------------------------------------------- window commands

bool FormatControl::apply() {
    for (int i = 0; i < kFieldCount; ++i) {
        if (m_fields[i]->text().trimmed().isEmpty()) {
            m_editor.dialogs().message(formatsText(kMissingData), QString(), core::MsgButtons::Ok,
                                       core::MsgIcon::None);
            m_fields[i]->setFocus();
            return false;
        }
    }
    core::SheetFormat f = m_editor.document().format();
    f.leftMargin = 0;
    f.topMargin = 0;
    f.rowCount = 1;
    f.columnCount = 1;
    f.inchUnits = m_inches->isChecked();
    f.mmUnits = m_millimetres->isChecked();
    // Values no sheet can have are clamped as a template's are, so the canvas always copes.
    auto length = [&](int i, float& target, float lo) {
        if (const auto v = fieldTwips(i, false))
            target = std::clamp(static_cast<float>(*v), lo, kMaxSheetLength);
    };
    auto count = [&](int i, std::int16_t& target) {
        if (const auto v = fieldNumber(m_fields[i]->text()))
            target = static_cast<std::int16_t>(std::clamp<std::int64_t>(core::roundHalfEven(*v), 0, 32767));
    };
    length(0, f.leftMargin, 0);
    length(1, f.topMargin, 0);
    length(2, f.labelWidth, kMinLabelLength);
    length(3, f.labelHeight, kMinLabelLength);
    count(4, f.rowCount);
    count(5, f.columnCount);
    length(6, f.columnGap, 0);
    length(7, f.rowGap, 0);
    document::changeFormat(m_editor.document(), f, QCoreApplication::translate("Edit", "Format"));
    m_editor.formatApplied();
    return true;
}

void FormatControl::ok() {
    // When a field is missing, the editor stays behind so that the user can fill the field that
    // just got the focus. On success this window stays open too; OK only brings the editor
    // forward.
    if (!apply())
        return;
    if (m_raiseEditor) {
        m_raiseEditor();
        return;
    }
    QWidget* editorTop = m_editorWindow.window();
    editorTop->raise();
    editorTop->activateWindow();
}

void FormatControl::restore() {
    // The crop-mark box is left out because its changes have already reached the document, so
    // there is nothing to take back.
    fillFields(false);
}

void FormatControl::clearFields() {
    // Clearing changes the text and so drops the exact values too. apply() refuses the empty
    // fields until they are filled again.
    for (QLineEdit* f : m_fields)
        f->clear();
}

void FormatControl::fileNew() {
    clearFields();
    m_cropMarks->setChecked(false);
    m_editor.setCaption(QCoreApplication::translate("Editor", "Form Editor") + u' ');
}

void FormatControl::fileOpen() {
    core::FileRequest request;
    request.title = QCoreApplication::translate("Files", "Open");
    request.filter = QCoreApplication::translate("Files", kTemplateFilter);
    request.directory = core::dialogDirectory(m_editor.program(), core::FileKind::Formats);
    const std::optional<QString> path = m_editor.dialogs().openFile(request);
    if (!path || path->isEmpty())
        return;
    core::UserState::instance().rememberFolderOf(core::FileKind::Formats, *path);
    QStringList lines;
    QString error;
    if (!readFormatTemplateLines(*path, lines, &error)) {
        m_editor.dialogs().message(error, QString(), core::MsgButtons::Ok, core::MsgIcon::Critical);
        return;
    }
    // Lines 1 and 2 set the two option buttons in turn, as the user could not: a false value
    // clears its option, a true one chooses it. With neither chosen the factor is millimetres' (it is
    // 1440 only while Inches is chosen), so that state shows as Millimeters.
    bool inches = m_inches->isChecked();
    if (lines.size() >= 1)
        inches = core::readBool(lines[0]);
    if (lines.size() >= 2 && core::readBool(lines[1]))
        inches = false;
    if (inches)
        m_inches->setChecked(true);
    else
        m_millimetres->setChecked(true);
    const double k = factor();
    auto number = [&](int line) { return core::leadingNumber(lines[line - 1]); };
    const int lengthFields[] = {0, 1, 2, 3};
    for (int i : lengthFields)
        if (lines.size() >= i + 3)
            showLength(i, number(i + 3), k);
    if (lines.size() >= 7)
        m_fields[4]->setText(core::doubleText(number(7)));
    if (lines.size() >= 8)
        m_fields[5]->setText(core::doubleText(number(8)));
    if (lines.size() >= 9)
        m_cropMarks->setChecked(number(9) != 0);
    if (lines.size() >= 10)
        showLength(6, number(10), k);
    if (lines.size() >= 11)
        showLength(7, number(11), k);
    m_editor.setCaption(QCoreApplication::translate("Editor", "Form Editor") + u' ' + *path);
}

void FormatControl::fileSaveAs() {
    if (!apply())
        return;
    core::FileRequest request;
    request.title = QCoreApplication::translate("Files", "Save As");
    request.filter = QCoreApplication::translate("Files", kTemplateFilter);
    request.directory = core::dialogDirectory(m_editor.program(), core::FileKind::Formats);
    std::optional<QString> chosen = m_editor.dialogs().saveFile(request);
    if (!chosen || chosen->isEmpty())
        return;
    core::UserState::instance().rememberFolderOf(core::FileKind::Formats, *chosen);
    QString path = *chosen;
    if (!path.contains(u'.'))
        path += QStringLiteral(".fmt");
    if (QFileInfo::exists(path)) {
        const auto answer =
            m_editor.dialogs().message(QCoreApplication::translate("Files", kOverwriteQuestion),
                                       QCoreApplication::translate("Files", "Save As"),
                                       core::MsgButtons::YesNo, core::MsgIcon::Question);
        if (answer != core::MsgResult::Yes)
            return;
    }
    auto lead = [&](int i) { return core::leadingNumber(core::withDecimalPoint(m_fields[i]->text())); };
    auto twips = [&](int i) { return core::finiteFloat(*fieldTwips(i, true), kMaxSheetLength); };
    core::SheetFormat t;
    t.inchUnits = m_inches->isChecked();
    t.mmUnits = m_millimetres->isChecked();
    t.leftMargin = twips(0);
    t.topMargin = twips(1);
    t.labelWidth = twips(2);
    t.labelHeight = twips(3);
    t.rowCount = static_cast<std::int16_t>(std::clamp<std::int64_t>(core::roundHalfEven(lead(4)), 0, 32767));
    t.columnCount =
        static_cast<std::int16_t>(std::clamp<std::int64_t>(core::roundHalfEven(lead(5)), 0, 32767));
    t.cropMarks = m_cropMarks->isChecked() ? 1 : 0;
    t.columnGap = twips(6);
    t.rowGap = twips(7);
    QString error;
    if (!writeFormatTemplate(path, t, &error)) {
        m_editor.dialogs().message(error, QString(), core::MsgButtons::Ok, core::MsgIcon::Critical);
        return;
    }
    // The template is a file of its own: the editor's caption keeps naming the form.
}

void FormatControl::onlineHelp() {
    // As F1 pressed here: the help file at the topic of the control that has the focus.
    QWidget* focus = QApplication::focusWidget();
    help::HelpViewer::showHelpFor(focus && isAncestorOf(focus) ? focus : this);
}

// ---------------------------------------------------------------- events

QRect FormatControl::markerBarFor(int field) {
    switch (field) {
    case 0:
        return QRect(240, 780, 315, 48);
    case 1:
        return QRect(810, 294, 48, 315);
    case 2:
        return QRect(540, 744, 675, 48);
    case 3:
        return QRect(840, 600, 48, 360);
    case 6:
        return QRect(1215, 780, 60, 48);
    case 7:
        return QRect(840, 960, 48, 75);
    default:
        return QRect();
    }
}

void FormatControl::setBar(const QRect& bar) {
    // An equal rectangle causes no repaint.
    if (bar == m_bar)
        return;
    m_bar = bar;
    if (m_picture)
        m_picture->update();
}

void FormatControl::fieldFocused(int i, bool focused) {
    QLineEdit* f = m_fields[i];
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, focused ? QColor(Qt::white) : kFieldGrey);
    f->setPalette(pal);
    // The timer is tied to the field, so it is dropped if the field is destroyed. The focus is
    // tested again because it may have moved on before the event loop runs this.
    if (focused) {
        // After the mouse press that gave the focus has placed the cursor.
        QTimer::singleShot(0, f, [f] {
            if (f->hasFocus())
                f->selectAll();
        });
        setBar(markerBarFor(i));
    } else {
        // Qt sends FocusOut to the old field before FocusIn to the new one, so moving between
        // fields ends with the new field's bar showing.
        setBar(QRect());
    }
}

bool FormatControl::eventFilter(QObject* watched, QEvent* e) {
    for (int i = 0; i < kFieldCount; ++i) {
        if (watched != m_fields[i])
            continue;
        if (e->type() == QEvent::FocusIn) {
            fieldFocused(i, true);
        } else if (e->type() == QEvent::FocusOut) {
            fieldFocused(i, false);
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
            // Characters: only digits, the point (or the locale's decimal separator, which the
            // fields show) and Backspace; control keys and Ctrl shortcuts pass. A letter with Alt
            // that reaches the field (no access key took it) would be typed into it: dropped.
            const QString t = k->text();
            if (!t.isEmpty() && t.at(0).isPrint() &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
                const QChar c = t.at(0);
                if (!((c >= u'0' && c <= u'9') || c == u'.' || c == core::shownDecimalSeparator()))
                    return true;
            }
        }
        break;
    }
    return QWidget::eventFilter(watched, e);
}

void FormatControl::closeWindow() {
    // Inside the main frame the window sits in a sub-window frame, which is what closes.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

bool FormatControl::isOwnWindow(const QWidget* w) const {
    if (!w)
        return false;
    // isAncestorOf() is true only within one window, so a dialog opened with this window as its
    // parent is not counted as own here; isAnotherProgramWindow() rules it out by its modality.
    if (w == this || isAncestorOf(w))
        return true;
    // Inside the main frame this window sits in a sub-window frame, which takes the focus for a
    // moment when its menu bar is clicked.
    const QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    return frame && (w == frame || frame->isAncestorOf(w));
}

bool FormatControl::isAnotherProgramWindow(const QWidget* w) const {
    if (!w || isOwnWindow(w))
        return false;
    const QWidget* top = w->window();
    // A message box, file dialog or menu of this window hands the focus back when it closes:
    // that is no activation from elsewhere.
    if (top->isModal() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip)
        return false;
    // Inside the main frame, window() is the main frame itself. The frame as such does not count
    // as another window, but a control elsewhere in it, such as one of the editor's, does.
    return !isOwnWindow(top) && !(top == window() && w == top);
}

void FormatControl::focusMoved(QWidget* old, QWidget* now) {
    // Activation: the focus comes into this window from another window of the program (not
    // back from one of this window's own message boxes, file dialogs or menus).
    // The focus may pass through no widget at all on its way (a window that is activated
    // clears it first): then it came from where it was before.
    const QPointer<QWidget> from = old ? old : m_focusBeforeNone.data();
    // The old memory is read above before it is replaced here. When the focus goes from A to
    // nothing and then to a field, the first call stores A and the second finds it as the origin.
    // A widget destroyed in between leaves a null pointer, and nothing is refilled.
    m_focusBeforeNone = now ? nullptr : old;
    if (!now || !isOwnWindow(now) || !isAnotherProgramWindow(from))
        return;
    refill();
}

// Works from the window that lost the activation, so it also covers an activation in which no
// focus change is seen. Coming back from another application does not refill, since this window
// was then the last one deactivated; nor does a null lastDeactivated. When both triggers fire, the
// second refill just repeats the first.
bool FormatControl::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::WindowActivate:
        // Only when the window that was active before is another window of the program; the
        // window system also activates this one again after its own message box or menu.
        if (m_watch->lastDeactivated != window() && isAnotherProgramWindow(m_watch->lastDeactivated))
            refill();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

bool FormatControl::DeactivationWatch::eventFilter(QObject* watched, QEvent* e) {
    // Qt passes WindowDeactivate on to child widgets as well, so isWindow() is needed to keep a
    // child from being recorded. The filter returns false because it only observes.
    if (e->type() == QEvent::WindowDeactivate && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        lastDeactivated = static_cast<QWidget*>(watched);
    return false;
}

} // namespace formats
