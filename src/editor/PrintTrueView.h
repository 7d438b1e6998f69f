// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print-true view of the canvas (View > Preview Data, Ctrl+M): instead of the design, the
// canvas shows label N as it will print, drawn by the print renderers themselves onto the canvas
// at the view's zoom: merged texts and images of record N of the form's import file, the serial
// numbers of label N, bars at their printed size, line widths as printed, crop marks. Parts of
// the drawing past the label's edge, and bars past their object's box, show in red. A record
// stepper in the editor's status bar moves through the file (first, previous, the record's
// number, next, last, and the number of records); the records' starts are found in the
// background, so a jump to any record reads only a few records.
//
// Objects stay selectable and movable: the canvas's mouse handling and decorations are those of
// the design view, and the panels edit the design.

#include "document/FormDocument.h"
#include "print/Fields.h"
#include "print/RecordIndex.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPainter;
class QTimer;
class QToolButton;
class QWidget;

namespace print {
class ImportSource;
}

namespace editor {

class FormEditorWindow;

namespace canvas {
class Canvas;
}

class PrintTrueView : public QObject {
    Q_OBJECT
public:
    // The red of the parts that would print past the label's edge or a bar code's box.
    static constexpr QRgb kOutsideColour = 0xFFDC0000;

    PrintTrueView(canvas::Canvas& canvas, document::FormDocument& document, int barcodeSize,
                  QObject* parent = nullptr);
    ~PrintTrueView() override;

    // Connects the View menu's toggle (checkable) and puts the stepper into the editor's status
    // bar; the view is a child of the editor.
    static PrintTrueView* install(FormEditorWindow& editor, QAction* toggle);
    static PrintTrueView* of(const QObject& editor);

    bool active() const { return m_active; }
    void setActive(bool on);

    // The label shown, from 1: record N of the import file and the serial numbers of label N.
    std::int64_t record() const { return m_record; }
    // Bounded to the records of the file (to its last record once they are all known).
    void setRecord(std::int64_t n);
    void first() { setRecord(1); }
    void previous() { setRecord(m_record - 1); }
    void next() { setRecord(m_record + 1); }
    void last();
    // Records of the import file found so far; -1 when the form uses none.
    std::int64_t recordCount() const;
    bool countComplete() const { return m_index.complete(); }
    // What the stepper says beside the number ("of 3", "No import file chosen", ...).
    QString note() const { return m_note; }
    QWidget* stepper() const { return m_stepper; }

    // Draws the label as it will print into an image of the given size (canvas pixels at the
    // view's zoom; the label's top-left corner at the image's). Also what the canvas shows.
    QImage render(const QSize& size);
    // Waits (tests, benchmarks) until the records' starts are all known.
    bool waitForIndex(int milliseconds);

signals:
    // The record, the count or the note changed.
    void changed();

private:
    bool paint(QPainter& painter, const QRegion& dirty);
    void invalidate();
    void reindex();
    void indexed();
    void updateStepper();
    // The import file's fields of the current record (empty fields without one).
    const print::Fields& recordFields();
    QRegion barOverflow(const print::Fields& fields) const;

    canvas::Canvas& m_canvas;
    document::FormDocument& m_doc;
    // The editor's document and import file go before its child objects (this view, the status
    // bar and the stepper in it): once they have gone, nothing here is done any more.
    QPointer<document::FormDocument> m_alive;
    QPointer<print::ImportSource> m_source;
    int m_barcodeSize = 100;
    bool m_active = false;
    std::int64_t m_record = 1;
    bool m_usesImport = false;
    bool m_fileMissing = false;
    QString m_note;
    print::RecordIndex m_index;
    print::Fields m_fields;
    print::Fields m_noFields;
    // With no import file chosen, field n reads "[n]": each reference shows what it stands for
    // instead of a blank (a reference by name, which no field has then, shows as typed).
    print::Fields m_referenceFields;
    QImage m_cache;
    bool m_cacheValid = false;

    QPointer<QWidget> m_stepper; // in the editor's status bar, which may go first
    QToolButton* m_first = nullptr;
    QToolButton* m_previous = nullptr;
    QLineEdit* m_number = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    QLabel* m_count = nullptr;
    QTimer* m_progress = nullptr;
};

} // namespace editor
