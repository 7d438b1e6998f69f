// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo history of one form: a QUndoStack of steps, each holding the elements (and the sheet
// format) it changed as they were before and after. The document tells the history before it
// changes anything (document::ChangeRecorder), so a step records whatever its operation touched:
// open a Step round a user's action, change the form through FormDocument's entries, and the
// step goes onto the stack when it closes. No widget code lives here.

#include "document/FormDocument.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <vector>
#include <optional>

namespace document {

// What consecutive steps of one object merge on: one drag, one handle resize, one run of arrow
// keys, one run of typing become one undo step each.
// Order marks a step of the stacking order: kept although only stacking numbers change.
enum class Merge { None, Move, Resize, Keys, LineEnd, Typing, Order };

class History : public QObject, public document::ChangeRecorder {
    Q_OBJECT
public:
    // The stack keeps at most this many steps and drops the oldest.
    static constexpr int kUndoLimit = 10000;

    explicit History(document::FormDocument& doc, QObject* parent = nullptr);
    ~History() override;

    // The history a document records into (nullptr when none does).
    static History* of(const document::FormDocument& doc);

    // One undoable step, open for its lifetime. Every change of the form made meanwhile is
    // recorded into it; steps opened inside it join it. When the outermost one closes, the step
    // goes onto the stack, unless it changed nothing. text names it in the Edit menu ("Move",
    // "Remove Object"); merge and on let consecutive steps of one object merge.
    class Step {
    public:
        Step(History* history, const QString& text, Merge merge = Merge::None, core::ElementRef on = {});
        // The history of doc, if it has one.
        Step(const document::FormDocument& doc, const QString& text, Merge merge = Merge::None,
             core::ElementRef on = {});
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        History* m_history = nullptr;
    };

    QUndoStack& stack() { return m_stack; }
    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    QString undoText() const { return m_stack.undoText(); }
    QString redoText() const { return m_stack.redoText(); }
    int count() const { return m_stack.count(); }

    void undo();
    void redo();
    // A fresh history (New, Open, a standard format): nothing to undo, clean.
    void clear();
    // The form as it is now is the one saved (or opened).
    void setClean() { m_stack.setClean(); }
    bool isClean() const { return m_stack.isClean(); }
    // True while undo or redo puts the form back, and while applied() runs: nothing is recorded.
    bool isApplying() const { return m_applying; }
    // The object the step last undone or redone concerned, when it concerned one (as it is
    // selected: a shape or line by its anchor); it may no longer exist.
    std::optional<core::ElementRef> subject() const { return m_subject; }
    // The objects the step last undone or redone changed (a shape or line by its anchor), in the
    // order it recorded them; empty for a step of the stacking order. They may no longer exist.
    const std::vector<core::ElementRef>& objects() const { return m_objects; }
    // Ends the runs that merge: the next step starts a step of its own whatever its kind (a
    // press on the canvas does this, so two drags of one object are two steps).
    void endRun() { ++m_run; }

    // A step's name in the Edit menu: on a two-sided form the side its elements are on follows
    // ("Move (Back)"); a step of the format alone (no side) and a single-sided form keep text.
    static QString sideText(const QString& text, std::optional<Side> side, bool twoSided);

signals:
    // Undo or redo has put the form back: the editor puts its selection and decorations right.
    void applied();

private:
    struct Pending;
    class FormCommand;

    void aboutToChange(const core::ElementRef& ref) override;
    void aboutToChangeFormat() override;
    void aboutToClear() override;
    void aboutToSwitchSide() override;

    void open(const QString& text, Merge merge, core::ElementRef on, bool implicit);
    void close();
    void closeImplicit();
    void apply(bool undo);

    document::FormDocument& m_doc;
    QUndoStack m_stack;
    std::unique_ptr<Pending> m_pending;
    int m_depth = 0;
    bool m_implicit = false;
    bool m_applying = false;
    // After a form was replaced as a whole, its building is not recorded until the next step.
    bool m_afterClear = false;
    // Steps merge only within one run.
    quint64 m_run = 0;
    std::optional<core::ElementRef> m_subject;
    std::vector<core::ElementRef> m_objects;
};

} // namespace document
