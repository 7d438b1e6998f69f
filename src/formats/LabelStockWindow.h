// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Label Stock window ("Label Stock"), opened by the Formats menu's "&Label Stock…": the
// stock catalogue searched as one types (vendor, product number, description), a drawing of the
// chosen sheet with its labels, and Apply, which sets the sheet format from the stock as a
// standard format does (margins, label size, rows, columns, gaps, exact to the twip; the stock's
// paper), describes the stock in the editor's caption and closes the Format Control window.
// Import adds a template file of the user's to the catalogue and keeps a copy in the user's
// stock folder. Notes about skipped files and templates, or where the window looked when it found
// none, show below the list.

#include "formats/FormatHost.h"
#include "formats/StockCatalogue.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace formats {

class StockListModel;
class SheetDrawing;

class LabelStockWindow : public QWidget {
    Q_OBJECT
public:
    //: A file dialog's filter: the name shown, then after '|' the pattern (keep it as it is).
    static constexpr char kTemplateFilter[] =
        QT_TRANSLATE_NOOP("LabelStock", "Label Templates (*.xml)|*.xml");

    // folders: where the catalogue is read (StockCatalogue::defaultFolders() when empty).
    LabelStockWindow(FormatHost& editor, QWidget& editorWindow, QStringList folders = {});
    ~LabelStockWindow() override;

    // Connects "&Label Stock…" (mnuStock; L, as S is Standard Formats') of an editor window: the window opens
    // as a child window through showChild (on its own when empty) or is raised through raiseChild; onApplied
    // runs after a stock was applied (the editor closes its Format Control window).
    static void install(QAction* action, FormatHost& editor, QWidget& editorWindow,
                        std::function<void(QWidget*, QPoint)> showChild = {},
                        std::function<void(QWidget*)> raiseChild = {}, std::function<void()> onApplied = {});

    // The window that install() opened for an editor window, while it exists.
    static LabelStockWindow* of(const QWidget& editorWindow);

    const StockCatalogue& catalogue() const { return m_catalogue; }
    QLineEdit* searchBox() const { return m_search; }
    // "All shapes", "Rectangles", "Round", "Oval", "CD/DVD": the list shows the stocks of that shape.
    QComboBox* shapeBox() const { return m_shape; }
    QTableView* list() const { return m_list; }
    // The stocks shown, in list order.
    const std::vector<int>& shown() const { return m_shown; }
    // The chosen stock (nullptr when none).
    const Stock* current() const;
    // Chooses the row-th shown stock.
    void choose(int row);
    QString notesText() const;
    QString captionText() const; // the text under the drawing
    const SheetDrawing* drawing() const { return m_drawing; }

    QSize sizeHint() const override { return QSize(1040, 580); }

    // Window commands.
    bool applyCurrent(); // false when nothing is chosen or the stock cannot be applied (a message says why)
    void importFile();
    void setOnApplied(std::function<void()> f) { m_onApplied = std::move(f); }

private:
    void filter(const QString& text);
    void currentChanged();
    void updateNotes();

    FormatHost& m_editor;
    StockCatalogue m_catalogue;
    std::vector<int> m_shown;
    QLineEdit* m_search = nullptr;
    QComboBox* m_shape = nullptr;
    QTableView* m_list = nullptr;
    StockListModel* m_model = nullptr;
    SheetDrawing* m_drawing = nullptr;
    QLabel* m_caption = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_apply = nullptr;
    std::function<void()> m_onApplied;
};

// The drawing of a sheet: the paper with every label of every layout of the stock in its shape
// (rectangles with their corners, circles, ovals, CDs with their holes), scaled to fit.
class SheetDrawing : public QWidget {
    Q_OBJECT
public:
    explicit SheetDrawing(QWidget* parent = nullptr);
    void setStock(const Stock* stock);
    const Stock* stock() const { return m_stock ? &*m_stock : nullptr; }
    QSize sizeHint() const override { return QSize(260, 320); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<Stock> m_stock;
};

} // namespace formats
