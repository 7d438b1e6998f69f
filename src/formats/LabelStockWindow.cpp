// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/LabelStockWindow.h"

#include "core/SheetGeometry.h"
#include "document/Format.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTransform>
#include <QVBoxLayout>

#include <cmath>

namespace formats {

// Shows the window's filtered list as a table. A row is a position in m_shown, and the number
// stored there is an index into the catalogue's stocks. Both are references to the window's own
// data, so nothing is copied, and the window must call reset() after it changes m_shown.
class StockListModel : public QAbstractTableModel {
public:
    StockListModel(const StockCatalogue& catalogue, const std::vector<int>& shown, QObject* parent)
        : QAbstractTableModel(parent), m_catalogue(catalogue), m_shown(shown) {}

    // The data has already changed when this runs, so the begin and end calls stand together. The
    // reset makes the view drop its current row, and filter() has to set it again afterwards.
    void reset() {
        beginResetModel();
        endResetModel();
    }
    // A table has no rows below a cell, so a valid parent must give 0.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_shown.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 6; }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        // The names are only marked for translation here and are translated on each request,
        // because a static array could be filled before a translator is installed.
        static const char* const names[] = {
            QT_TRANSLATE_NOOP("LabelStock", "Vendor"),      QT_TRANSLATE_NOOP("LabelStock", "Product"),
            QT_TRANSLATE_NOOP("LabelStock", "Description"), QT_TRANSLATE_NOOP("LabelStock", "Label"),
            QT_TRANSLATE_NOOP("LabelStock", "Layout"),      QT_TRANSLATE_NOOP("LabelStock", "Paper")};
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 6)
            return QCoreApplication::translate("LabelStock", names[section]);
        return {};
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // The row is checked against the list as it is now, since an index may have been made when
        // more rows were shown.
        if (!index.isValid() || index.row() >= int(m_shown.size()))
            return {};
        const Stock& s = m_catalogue.stocks()[std::size_t(m_shown[std::size_t(index.row())])];
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
            case 0:
                return s.brand;
            case 1:
                return s.part;
            case 2:
                return s.equivalentOf.isEmpty()
                           ? s.description
                           : //: A stock's description (%1) and the product whose sheet it is (%2).
                           QCoreApplication::translate("LabelStock", "%1 (as %2)")
                               .arg(s.description, s.equivalentOf);
            case 3:
                return s.labelSizeText();
            case 4:
                return s.layoutText();
            case 5:
                // A stock whose paper has no name shows the paper's id instead; the caption under
                // the drawing follows the same rule.
                return s.paperName.isEmpty() ? s.paperId : s.paperName;
            }
        }
        // Stocks that cannot be applied stay in the list, greyed and with the reason as their
        // tooltip, so a search for them still finds something.
        if (role == Qt::ForegroundRole && !s.usable())
            return QColor(Qt::gray);
        if (role == Qt::ToolTipRole && !s.usable())
            return QCoreApplication::translate("LabelStock", "Cannot be applied: %1").arg(s.refusal);
        return {};
    }

private:
    const StockCatalogue& m_catalogue;
    const std::vector<int>& m_shown;
};

namespace {

// Up and Down in the search box move through the list, so one can type and choose.
class SearchKeys : public QObject {
public:
    SearchKeys(QTableView* list, QObject* parent) : QObject(parent), m_list(list) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up || k->key() == Qt::Key_PageDown ||
            k->key() == Qt::Key_PageUp) {
            // A fresh event is sent to the list, after the focus has moved there. The first key
            // press thus already moves the row (from row 0, Down goes to row 1), and the keys that
            // follow reach the list without this filter.
            QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text());
            m_list->setFocus();
            QCoreApplication::sendEvent(m_list, &copy);
            // Returning true keeps the key from the search box, which has now lost the focus.
            return true;
        }
        return false;
    }

private:
    QTableView* m_list;
};

} // namespace

// ---------------------------------------------------------------- SheetDrawing

SheetDrawing::SheetDrawing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Sheetdrawing"));
    setMinimumSize(200, 240);
}

// Keeps a copy of the stock, so painting does not depend on the catalogue's storage, which may
// move when an import adds stocks. A null pointer empties the drawing.
void SheetDrawing::setStock(const Stock* stock) {
    if (stock)
        m_stock = *stock;
    else
        m_stock.reset();
    update();
}

void SheetDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_stock)
        return;
    const Stock& s = *m_stock;
    // Paper: the stock's, or (unknown) just large enough for the grid.
    double pw = s.paperWidth, ph = s.paperHeight;
    // Without a paper size the sheet is worked out from the grid, with the left and top margins
    // repeated on the far sides. With left 10, three columns at pitch 70 and labels 66 wide, the
    // width is 20 + 140 + 66 = 226. The negated tests also catch a value that is not a number.
    if (!(pw > 0) || !(ph > 0)) {
        pw = s.left * 2 + (s.columns - 1) * s.columnPitch + s.labelWidth;
        ph = s.top * 2 + (s.rows - 1) * s.rowPitch + s.labelHeight;
    }
    // The scale below divides by both sizes, so a sheet without a real extent is left undrawn.
    if (!(pw > 0) || !(ph > 0))
        return;
    const double margin = 8;
    // The smaller of the two scales lets the whole sheet fit with 8 pixels to spare on each side.
    // In a widget of 200 by 240, a paper of 612 by 792 gives min(184 / 612, 224 / 792), about
    // 0.283, so it is drawn about 173 wide and 224 high.
    const double k = std::min((width() - 2 * margin) / pw, (height() - 2 * margin) / ph);
    const QPointF origin((width() - pw * k) / 2, (height() - ph * k) / 2);
    // From here on coordinates count from the paper's top left corner, so label positions need
    // only the scale k.
    p.translate(origin);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, 0, pw * k, ph * k));
    p.setPen(QPen(QColor(40, 80, 160), 1));
    p.setBrush(s.usable() ? QColor(210, 225, 250) : QColor(225, 225, 225));
    // Every label of every layout, in its outline (a CD's hole left open).
    core::SheetFormat f;
    // The labels are placed by the same applyTo() that applyCurrent() uses on the document, so the
    // picture follows the format that Apply would set.
    s.applyTo(f);
    const core::SheetGeometry geometry(f);
    QTransform scaled;
    scaled.scale(k, k);
    // The path is scaled instead of the painter, which keeps the pen one pixel wide at any sheet
    // size. Scaling it once is enough, since the labels differ only in their position.
    const QPainterPath outline = scaled.map(geometry.outline());
    // Labels are numbered from 1, so the last one is labelCount() itself.
    for (int n = 1; n <= geometry.labelCount(); ++n)
        p.drawPath(outline.translated(geometry.labelCorner(n) * k));
}

// ---------------------------------------------------------------- LabelStockWindow

LabelStockWindow::LabelStockWindow(FormatHost& editor, QWidget& editorWindow, QStringList folders)
    : QWidget(&editorWindow, Qt::Window), m_editor(editor) {
    setObjectName(QStringLiteral("Stocks"));
    setWindowTitle(QCoreApplication::translate("LabelStock", "Label Stock"));
    // The catalogue is read while the window is built, before the model and the first filter()
    // call use it. An empty folder list stands for the default folders.
    m_catalogue.loadFolders(folders.isEmpty() ? StockCatalogue::defaultFolders() : folders);

    auto* searchLabel = new QLabel(QCoreApplication::translate("LabelStock", "&Search:"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Stocksearch"));
    m_search->setPlaceholderText(
        QCoreApplication::translate("LabelStock", "vendor, product number or description"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);

    auto* shapeLabel = new QLabel(QCoreApplication::translate("LabelStock", "S&hape:"), this);
    m_shape = new QComboBox(this);
    m_shape->setObjectName(QStringLiteral("Stockshape"));
    // The item data carries the choice to filter(): a shape's number, or -1 for no restriction.
    // The order and the wording of the entries can change freely.
    m_shape->addItem(QCoreApplication::translate("LabelStock", "All shapes"), -1);
    m_shape->addItem(QCoreApplication::translate("LabelStock", "Rectangles"), int(Stock::Shape::Rectangle));
    m_shape->addItem(QCoreApplication::translate("LabelStock", "Round"), int(Stock::Shape::Round));
    m_shape->addItem(QCoreApplication::translate("LabelStock", "Oval"), int(Stock::Shape::Ellipse));
    m_shape->addItem(QCoreApplication::translate("LabelStock", "CD/DVD"), int(Stock::Shape::Disc));
    shapeLabel->setBuddy(m_shape);

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("Stocklist"));
    // The model keeps references to m_catalogue and m_shown. It has no rows until filter() fills
    // m_shown at the end of this constructor.
    m_model = new StockListModel(m_catalogue, m_shown, this);
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(false);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    // With a fixed mode and one default height, the rows need not be measured by their contents,
    // which matters for a long catalogue.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->horizontalHeader()->setHighlightSections(false);
    const int widths[] = {90, 80, 200, 200, 80, 90};
    for (int i = 0; i < 6; ++i)
        m_list->setColumnWidth(i, widths[i]);
    m_list->horizontalHeader()->setStretchLastSection(true);

    m_drawing = new SheetDrawing(this);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("Stockcaption"));
    m_caption->setWordWrap(true);
    m_caption->setMinimumWidth(240);
    m_caption->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_caption->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("Stocknotes"));
    m_notes->setReadOnly(true);
    m_notes->setMaximumHeight(m_notes->fontMetrics().height() * 5);

    m_apply = new QPushButton(QCoreApplication::translate("LabelStock", "&Apply"), this);
    m_apply->setObjectName(QStringLiteral("Applybutton"));
    m_apply->setDefault(true);
    auto* import = new QPushButton(QCoreApplication::translate("LabelStock", "&Import…"), this);
    import->setObjectName(QStringLiteral("Importbutton"));
    auto* close = new QPushButton(QCoreApplication::translate("LabelStock", "&Close"), this);
    close->setObjectName(QStringLiteral("Closebutton"));

    auto* left = new QVBoxLayout;
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(shapeLabel);
    searchRow->addWidget(m_shape);
    left->addLayout(searchRow);
    left->addWidget(m_list, 1);
    left->addWidget(m_notes);
    auto* right = new QVBoxLayout;
    right->addWidget(m_drawing, 3);
    right->addWidget(m_caption, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_apply);
    buttons->addWidget(import);
    buttons->addWidget(close);
    right->addLayout(buttons);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 3);
    top->addLayout(right, 1);
    resize(1040, 560);

    connect(m_search, &QLineEdit::textChanged, this, &LabelStockWindow::filter);
    // The shape box narrows the same list as the search text, so a new shape runs the filter again
    // with the text as it stands.
    connect(m_shape, &QComboBox::currentIndexChanged, this, [this] { filter(m_search->text()); });
    m_search->installEventFilter(new SearchKeys(m_list, this));
    // This must come after setModel(), because the view creates its selection model there and a
    // connection to an earlier one would report nothing.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LabelStockWindow::currentChanged);
    connect(m_list, &QTableView::activated, this, [this] { applyCurrent(); });
    connect(m_search, &QLineEdit::returnPressed, this, [this] { applyCurrent(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { applyCurrent(); });
    connect(import, &QPushButton::clicked, this, &LabelStockWindow::importFile);
    // Inside the main frame the parent is the sub-window frame, and closing that takes the frame
    // away together with this window. On its own the window closes itself.
    connect(close, &QPushButton::clicked, this, [this] {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            this->close();
    });

    // The first fill runs last because filter() reads the search and shape boxes and updates the
    // list, drawing, caption, notes and Apply button, which must all exist by then.
    filter(QString());
    updateNotes();
}

LabelStockWindow::~LabelStockWindow() = default;

namespace {

// What install() leaves on the editor window: the window while it exists. A window shown on its
// own (no frame took it) has no parent, so it goes with the editor.
class StockCommands : public QObject {
public:
    explicit StockCommands(QObject* parent) : QObject(parent) {
        // of() looks for exactly this name. The class declares no meta-object of its own, so the
        // name is what tells it from the editor window's other child objects.
        setObjectName(QStringLiteral("LabelStockCommands"));
    }
    // A window that has a parent is deleted by that parent, so only one without a parent is
    // deleted here. The QPointer is null if the window has already gone.
    ~StockCommands() override {
        if (window && !window->parent())
            delete window.data();
    }
    QPointer<LabelStockWindow> window;
};

} // namespace

LabelStockWindow* LabelStockWindow::of(const QWidget& editorWindow) {
    auto* c = editorWindow.findChild<StockCommands*>(QStringLiteral("LabelStockCommands"),
                                                     Qt::FindDirectChildrenOnly);
    // The result is null when install() was not called for this editor window, and also when the
    // window has not been opened yet or no longer exists.
    return c ? c->window.data() : nullptr;
}

// Makes the action open the stock window or bring back the one that is there. showChild and
// raiseChild let a main frame do the showing and raising; when unset, the window acts as a
// separate one. The handler keeps references to editor and editorWindow, so both must live as long
// as the action can trigger it.
void LabelStockWindow::install(QAction* action, FormatHost& editor, QWidget& editorWindow,
                               std::function<void(QWidget*, QPoint)> showChild,
                               std::function<void(QWidget*)> raiseChild, std::function<void()> onApplied) {
    if (!action)
        return;
    action->setEnabled(true);
    // The commands object belongs to the editor window and is also the context of the connection,
    // so the handler is disconnected when the editor window goes.
    auto* commands = new StockCommands(&editorWindow);
    QObject::connect(action, &QAction::triggered, commands,
                     [commands, &editor, &editorWindow, showChild, raiseChild, onApplied] {
                         // A reference to the stored pointer, not a copy: the window created below
                         // must be found again at the next trigger.
                         QPointer<LabelStockWindow>& window = commands->window;
                         // There are three cases. A visible window is only raised, a hidden one is
                         // shown again with its search and choice as they were, and a missing one
                         // is built, which is when the catalogue is read.
                         if (window && window->isVisible()) {
                             if (raiseChild)
                                 raiseChild(window);
                             else {
                                 window->raise();
                                 window->activateWindow();
                             }
                             window->m_search->setFocus();
                             return;
                         }
                         if (!window) {
                             window = new LabelStockWindow(editor, editorWindow);
                             window->setOnApplied(onApplied);
                         }
                         if (showChild) {
                             showChild(window, QPoint(40, 40));
                         } else {
                             window->show();
                             window->raise();
                             window->activateWindow();
                         }
                         window->m_search->setFocus();
                     });
}

// Turns the list's current row into a stock through m_shown. The pointer leads into the
// catalogue's own storage, so it must not be kept across a load. Null means that no row is
// current, as when nothing matches.
const Stock* LabelStockWindow::current() const {
    const QModelIndex i = m_list->currentIndex();
    if (!i.isValid() || i.row() >= int(m_shown.size()))
        return nullptr;
    return &m_catalogue.stocks()[std::size_t(m_shown[std::size_t(i.row())])];
}

void LabelStockWindow::choose(int row) {
    // A row outside the list is ignored and the present choice stays.
    if (row < 0 || row >= int(m_shown.size()))
        return;
    m_list->setCurrentIndex(m_model->index(row, 0));
}

void LabelStockWindow::filter(const QString& text) {
    // The chosen stock stays chosen while it still matches.
    const Stock* before = current();
    // The stock is remembered by its catalogue index, because its row changes with each search. If
    // stock 57 was at row 3 and the new result is 12, 57, 90, it is found again at row 1; if it is
    // missing, row 0 is chosen.
    const int keep = before ? int(before - m_catalogue.stocks().data()) : -1;
    m_shown = m_catalogue.search(text);
    if (const int shape = m_shape->currentData().toInt(); shape >= 0)
        std::erase_if(m_shown,
                      [&](int i) { return int(m_catalogue.stocks()[std::size_t(i)].shape) != shape; });
    // The reset must wait until both the text and the shape have narrowed m_shown, and must come
    // before setCurrentIndex(), as it clears the current row.
    m_model->reset();
    int row = 0;
    if (keep >= 0) {
        const auto it = std::find(m_shown.begin(), m_shown.end(), keep);
        if (it != m_shown.end())
            row = int(it - m_shown.begin());
    }
    if (!m_shown.empty()) {
        m_list->setCurrentIndex(m_model->index(row, 0));
        m_list->scrollTo(m_model->index(row, 0));
    }
    updateNotes();
    // A model reset clears the current row without a signal. When nothing matches, no new row is
    // set either, so only this call empties the drawing, disables Apply and shows the "No stock
    // matches" caption.
    currentChanged();
}

// Brings the drawing, the Apply button and the caption in line with the current stock. The caption
// counts layouts as moreLayouts plus one, since the stock's own columns and rows are the first:
// two further layouts read "3 layouts".
void LabelStockWindow::currentChanged() {
    const Stock* s = current();
    m_drawing->setStock(s);
    m_apply->setEnabled(s && s->usable());
    if (!s) {
        // With an empty catalogue the caption stays blank, since the notes then explain that no
        // templates were found and where they were looked for.
        m_caption->setText(m_catalogue.stocks().empty()
                               ? QString()
                               : QCoreApplication::translate("LabelStock", "No stock matches \"%1\".")
                                     .arg(m_search->text()));
        return;
    }
    // The stock's name and description, its shape, how many labels in which layout, its paper.
    QString text =
        QStringLiteral("<b>%1</b> %2<br>%3<br>%4<br>%5")
            .arg(s->name().toHtmlEscaped(), s->description.toHtmlEscaped(), s->shapeText().toHtmlEscaped(),
                 //: %n: the labels of a sheet, %1: how they lie on it ("3 across, 10 down").
                 QCoreApplication::translate("LabelStock", "%n labels (%1)", nullptr, s->labelsPerSheet())
                     .arg(s->moreLayouts.empty()
                              ? QCoreApplication::translate("LabelStock", "%1 across, %2 down")
                                    .arg(s->columns)
                                    .arg(s->rows)
                              : QCoreApplication::translate("LabelStock", "%1 layouts: %2")
                                    .arg(s->moreLayouts.size() + 1)
                                    .arg(s->layoutText()))
                     .toHtmlEscaped(),
                 QCoreApplication::translate("LabelStock", "Paper: %1")
                     .arg(s->paperName.isEmpty() ? s->paperId : s->paperName)
                     .toHtmlEscaped());
    // The caption is rich text, so words taken from the stock are escaped, while the tags around
    // them are not. Otherwise a "<" or "&" in a description would be read as markup.
    if (!s->equivalentOf.isEmpty())
        text += QStringLiteral("<br>") + QCoreApplication::translate("LabelStock", "The same sheet as %1 %2.")
                                             .arg(s->brand, s->equivalentOf)
                                             .toHtmlEscaped();
    if (!s->usable())
        text += QStringLiteral("<br><font color=\"#a00000\">%1</font>")
                    .arg(QCoreApplication::translate("LabelStock", "Cannot be applied: %1.")
                             .arg(s->refusal)
                             .toHtmlEscaped());
    m_caption->setText(text);
}

QString LabelStockWindow::captionText() const {
    return m_caption->text();
}
QString LabelStockWindow::notesText() const {
    return m_notes->toPlainText();
}

void LabelStockWindow::updateNotes() {
    QStringList lines;
    if (m_catalogue.stocks().empty()) {
        // The folders are listed so that the user can see where a template file would have been
        // found.
        lines << QCoreApplication::translate("LabelStock", "No label templates were found. Looked in:");
        for (const QString& f : m_catalogue.foldersLooked())
            lines << QStringLiteral("  ") + QDir::toNativeSeparators(f);
        lines << QCoreApplication::translate("LabelStock",
                                             "Install glabels-data, or import a template file.");
    } else {
        // While a search narrows the list, how many of the whole catalogue it shows.
        // Numbers grouped as the user's locale writes them; English (and C) as "1,234".
        const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
        const QString all = locale.toString(qlonglong(m_catalogue.stocks().size()));
        if (m_search && !m_search->text().isEmpty())
            lines << QCoreApplication::translate("LabelStock", "%1 of %2 stocks.")
                         .arg(locale.toString(qlonglong(m_shown.size())), all);
        else
            lines << QCoreApplication::translate("LabelStock", "%1 stocks.").arg(all);
    }
    // The catalogue's own notes follow in either case, so remarks from loading stay visible beside
    // the count.
    lines << m_catalogue.notes();
    m_notes->setPlainText(lines.join(u'\n'));
}

bool LabelStockWindow::applyCurrent() {
    const Stock* s = current();
    if (!s)
        return false;
    // The Apply button is disabled for such a stock, but Enter in the search box and activating a
    // row come here directly, so the test is needed again and gives the reason in a message.
    if (!s->usable()) {
        m_editor.dialogs().message(
            QCoreApplication::translate("LabelStock", "%1 cannot be applied: %2.").arg(s->name(), s->refusal),
            QString(), core::MsgButtons::Ok, core::MsgIcon::Exclamation);
        return false;
    }
    // Starts from the document's present format, so whatever applyTo() does not set keeps its
    // value.
    core::SheetFormat f = m_editor.document().format();
    s->applyTo(f);
    // The order matters: the document gets the format first, then the editor redraws from it, and
    // the caption comes last because setFormatCaption() ties it to the format the form has at that
    // moment.
    document::changeFormat(m_editor.document(), f, QCoreApplication::translate("Edit", "Label Stock"));
    m_editor.formatApplied();
    m_editor.setFormatCaption(s->editorCaption());
    if (m_onApplied)
        m_onApplied();
    return true;
}

void LabelStockWindow::importFile() {
    core::FileRequest request;
    request.title = QCoreApplication::translate("LabelStock", "Import Label Templates");
    request.filter = QCoreApplication::translate("LabelStock", kTemplateFilter);
    request.directory = QDir::homePath();
    const std::optional<QString> path = m_editor.dialogs().openFile(request);
    // No path, or an empty one, means that no file was chosen, and nothing changes.
    if (!path || path->isEmpty())
        return;
    // The count of notes before the load shows afterwards whether this file added one. Only then
    // is the last note the reason to report; an older note would blame the wrong file.
    const qsizetype notesBefore = m_catalogue.notes().size();
    const std::size_t before = m_catalogue.stocks().size();
    const int added = m_catalogue.loadFile(*path);
    updateNotes();
    if (added == 0) {
        QString why = m_catalogue.notes().size() > notesBefore
                          ? m_catalogue.notes().last()
                          : QCoreApplication::translate("LabelStock", "it holds no new label stock");
        m_editor.dialogs().message(
            QCoreApplication::translate("LabelStock", "No label stock was imported from %1: %2")
                .arg(*path, why),
            QString(), core::MsgButtons::Ok, core::MsgIcon::Exclamation);
        return;
    }
    // Kept in the user's stock folder, so the stocks are there the next time too.
    QString kept;
    const QString folder = StockCatalogue::userFolder();
    // The copy needs a user folder that exists or can be made. A file picked from that very folder
    // is not copied, as it would then lie there twice under two names.
    if (!folder.isEmpty() && QDir().mkpath(folder) &&
        QFileInfo(*path).absolutePath() != QDir(folder).absolutePath()) {
        const QFileInfo src(*path);
        QString target = QDir(folder).filePath(src.fileName());
        // A taken name gets a number: if "a.xml" exists, "a-2.xml" is tried, then "a-3.xml", up to
        // "a-999.xml". Existing files are thus left alone.
        for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n)
            target = QDir(folder).filePath(QStringLiteral("%1-%2.xml").arg(src.completeBaseName()).arg(n));
        // If all names are taken or the copy fails, kept stays empty. The stocks remain loaded in
        // this window, and the message just leaves out the sentence about the copy.
        if (!QFileInfo::exists(target) && QFile::copy(*path, target))
            kept = target;
    }
    Q_UNUSED(before);
    m_search->clear();
    // Clearing the search box runs filter() only if there was text in it. This call makes sure
    // that the list takes in the new stocks when the box was already empty.
    filter(QString());
    QString text =
        QCoreApplication::translate("LabelStock", "%n label stocks imported from %1.", nullptr, added)
            .arg(*path);
    if (!kept.isEmpty())
        text += u' ' + QCoreApplication::translate("LabelStock", "A copy is kept in %1.")
                           .arg(QDir::toNativeSeparators(kept));
    m_editor.dialogs().message(text, QString(), core::MsgButtons::Ok, core::MsgIcon::Information);
}

} // namespace formats
