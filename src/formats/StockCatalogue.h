// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label stock catalogue: vendors' sheets of labels ("Avery 5160", "Zweckform L7163") read
// from the label-template XML files that the desktop's free label designers use (Debian's
// glabels-data installs them in /usr/share/libglabels-3.0/templates, with paper-sizes.xml), from
// the user's own folder (~/.local/share/lumetta/stocks) and from files the user imports.
//
// A template describes its paper ("A4", "US-Letter", or "Other" with its own width and height),
// one kind of label (Label-rectangle, Label-round, Label-ellipse, Label-cd, ...) and one or more
// Layout grids (nx by ny labels, the first at x0, y0, pitches dx, dy). Lengths carry a unit
// ("2.625in", "99.1mm", "72pt", "1cm", "1pc"; a bare number is points). A product listed as the
// equivalent of another (equiv="5160") is its own entry with the other's geometry.
//
// Every kind of label becomes a sheet format in its real shape: a rectangle with its corner
// radius, a round or elliptic label, a CD/DVD label with its hole (and the straight sides of a
// business-card CD), each with the bleed ("waste") the vendor gives. Several layouts of the label
// become the sheet's layouts in reading order (by the first label of each, top to bottom, then
// left to right). A template with labels of different sizes or shapes, or with overlapping
// labels, is listed with the reason it cannot be applied. Every file is outside
// input: only regular files of at most kMaxStockFileBytes are read, a file that declares a
// document type (the way to entity bombs) or an element with more than kMaxStockAttributes
// attributes is refused before anything is expanded or parsed, and a file
// that does not parse, has the wrong root element or holds impossible values is skipped, as a
// whole or one template at a time, with a note that says why. Logic only (QtCore).

#include "core/SheetFormat.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace formats {

inline constexpr qint64 kMaxStockFileBytes = 4 * 1024 * 1024;
inline constexpr int kMaxStocks = 100000; // templates over the whole catalogue
inline constexpr int kMaxStockText = 200; // characters kept of a brand, part or description
// Attributes of one element: the XML reader checks each new attribute against all before it, so
// an element with 200,000 of them would take minutes. A file with more is skipped unread.
inline constexpr int kMaxStockAttributes = 256;

struct PaperSize {
    QString id;                   // "A4", "US-Letter"
    QString name;                 // "A4", "US Letter"
    double width = 0, height = 0; // twips
};

struct Stock {
    enum class Shape { Rectangle, Round, Ellipse, Disc };

    QString brand;        // "Avery"
    QString part;         // "5160"
    QString description;  // "Address Labels"
    QString equivalentOf; // the part this product is an equivalent of; empty for an original
    QString source;       // the file it was read from

    QString paperId;                        // "US-Letter", "A4", "Other"
    QString paperName;                      // "US Letter"; for "Other" the size as text
    double paperWidth = 0, paperHeight = 0; // twips; 0 when the paper is not known

    Shape shape = Shape::Rectangle;
    QString kind;        // the element's name: "Label-rectangle", "Label-cd"
    bool metric = false; // the template gives the label's size in millimetres or centimetres
    double labelWidth = 0, labelHeight = 0; // twips (bounding box)
    double cornerRadius = 0;                // twips, rounded rectangles
    double discRadius = 0, holeRadius = 0;  // twips, CD/DVD labels
    double bleed = 0;                       // twips the vendor lets printing run past the outline
    int columns = 1, rows = 1;
    double left = 0, top = 0;             // the first label from the paper's corner, twips
    double columnPitch = 0, rowPitch = 0; // twips
    int layouts = 1;
    // The layouts after the first, in reading order.
    std::vector<core::SheetFormat::Layout> moreLayouts;

    QString refusal; // why the stock cannot be applied; empty when it can

    bool usable() const { return refusal.isEmpty(); }
    QString name() const { return brand + u' ' + part; }
    double columnGap() const { return columns > 1 ? columnPitch - labelWidth : 0; }
    double rowGap() const { return rows > 1 ? rowPitch - labelHeight : 0; }
    // The stock written into a sheet format: margins, label size, rows, columns, gaps, units,
    // its paper, the labels' shape and the further layouts. cropMarks is kept.
    void applyTo(core::SheetFormat& format) const;
    // "2.625 x 1 in", "99.1 x 38.1 mm", "2 in round", "CD/DVD 117 mm, hole 41 mm"; the numbers in
    // the user's locale ("99,1 x 38,1 mm" in German), or with a point for the command line's listing.
    QString labelSizeText(bool usersLocale = true) const;
    // What the label is: "rectangle, 2.625 x 1 in", "rounded rectangle, ...", "round, 2 in",
    // "oval, 2 x 1 in", "CD/DVD 117 mm, hole 41 mm"; the numbers in the user's locale.
    QString shapeText() const;
    // Labels on one sheet over all layouts.
    int labelsPerSheet() const;
    // "3 x 10" (columns x rows), with the further layouts: "1 x 2 + 1 x 1"
    QString layoutText() const;
    // The Form Editor's caption once applied: "Form Editor (Avery 5160 Address Labels 2.625 x 1 in, 3 c, 10
    // r)"
    QString editorCaption() const;
    // One line of `lumetta stocks`: vendor, product, description, label size, layout, paper.
    QString listingLine() const;
};

class StockCatalogue {
public:
    // Where the catalogue is looked for: libglabels-3.0/templates under every XDG data folder,
    // then the user's own folder (userFolder()).
    static QStringList defaultFolders();
    // ~/.local/share/lumetta/stocks (the writable generic data folder + lumetta/stocks).
    static QString userFolder();

    // Reads every *.xml of the folders (paper-sizes.xml first, so the templates find their
    // paper), in order; folders that do not exist are noted as looked at. Stocks already read
    // stay; a product read a second time (same brand and part) is not added again.
    void loadFolders(const QStringList& folders);
    // Reads one template file. Returns the number of stocks it added; 0 with a note when the
    // file was refused or held none.
    int loadFile(const QString& path);
    // The same on bytes (fuzzing, tests); source names the file in notes.
    int loadBytes(const QByteArray& bytes, const QString& source);

    const std::vector<Stock>& stocks() const { return m_stocks; }
    // Notes about files and templates that were skipped, one per line.
    const QStringList& notes() const { return m_notes; }
    QStringList foldersLooked() const { return m_folders; }

    // Indices into stocks() of those that match every word of text (vendor, product number,
    // description, label kind, paper, the number an equivalent stands for): those whose product
    // number starts with a word first, each group in catalogue order; all for an empty text.
    std::vector<int> search(const QString& text) const;
    // The stock named "Vendor Product" ("Avery 5160", any case; also "Avery5160"), or nullptr.
    const Stock* find(const QString& name) const;

    const QHash<QString, PaperSize>& paperSizes() const { return m_papers; }

private:
    void loadPaperSizes(const QByteArray& bytes, const QString& source);
    void sort();

    std::vector<Stock> m_stocks;
    std::vector<QString> m_haystacks; // lower-case search text per stock
    QHash<QString, PaperSize> m_papers;
    QHash<QString, int> m_byName; // lower-case "brand part" -> index
    QStringList m_notes;
    QStringList m_folders;
    bool m_deferSort = false;
};

// A length of a template ("2.625in", "99.1mm", "72pt", "5"): twips; false when it is none.
bool parseStockLength(const QString& text, double& twips, bool* metric = nullptr);

} // namespace formats
