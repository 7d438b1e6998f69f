// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/History.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>
#include <QUndoCommand>
#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

namespace document {

namespace {

quint64 keyOf(const core::ElementRef& ref) {
    return (quint64(int(ref.family)) << 32) | quint32(ref.index);
}

struct Entry {
    core::ElementRef ref;
    document::ElementValue before;
    document::ElementValue after;
};

// Above this many elements an undo or redo repaints the canvas once instead of per element.
constexpr std::size_t kBatch = 64;

// Whether two values differ in their stacking number only.
bool onlyStackingDiffers(const document::ElementValue& a, const document::ElementValue& b) {
    if (a.index() != b.index() || std::holds_alternative<std::monostate>(a))
        return false;
    return std::visit(
        [&b](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return false;
            } else {
                T y = std::get<T>(b);
                y.stacking = x.stacking;
                return x == y;
            }
        },
        a);
}

} // namespace

struct History::Pending {
    QString text;
    Merge merge = Merge::None;
    core::ElementRef on;
    std::vector<Entry> entries;
    QHash<quint64, std::size_t> index;
    std::optional<core::SheetFormat> formatBefore;
    // The side the step's elements are on.
    Side side = Side::Front;
};

// A step of the stack: the elements and the format before and after. It is made after its
// change was done, so its first redo (QUndoStack::push) does nothing.
class History::FormCommand : public QUndoCommand {
public:
    FormCommand(History& h, Pending&& p, std::optional<core::SheetFormat> formatAfter)
        : QUndoCommand(p.text), m_history(h), m_merge(p.merge), m_on(p.on), m_run(h.m_run),
          m_entries(std::move(p.entries)), m_formatBefore(p.formatBefore), m_formatAfter(formatAfter),
          m_side(p.side) {
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_index.insert(keyOf(m_entries[i].ref), i);
    }

    int id() const override {
        return m_merge == Merge::None || m_merge == Merge::Order || !m_on.isValid() ? -1 : int(m_merge);
    }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = dynamic_cast<const FormCommand*>(other);
        if (!o || o->m_merge != m_merge || !(o->m_on == m_on) || o->m_run != m_run || o->m_side != m_side)
            return false;
        for (const Entry& e : o->m_entries) {
            if (auto it = m_index.find(keyOf(e.ref)); it != m_index.end()) {
                m_entries[*it].after = e.after;
            } else {
                m_index.insert(keyOf(e.ref), m_entries.size());
                m_entries.push_back(e);
            }
        }
        if (o->m_formatAfter) {
            if (!m_formatBefore)
                m_formatBefore = o->m_formatBefore;
            m_formatAfter = o->m_formatAfter;
        }
        // A run that ends where it began (right, then left) leaves nothing to undo.
        bool same = !m_formatAfter || *m_formatAfter == *m_formatBefore;
        for (const Entry& e : m_entries)
            same = same && e.before == e.after;
        setObsolete(same);
        return true;
    }

    void undo() override { put(true); }
    void redo() override {
        if (m_first) {
            m_first = false;
            return;
        }
        put(false);
    }

private:
    void put(bool undo) {
        document::FormDocument& doc = m_history.m_doc;
        // A step of the other side shows that side first: its elements are that side's.
        if (!m_entries.empty())
            doc.showSide(m_side);
        const bool batch = m_entries.size() > kBatch;
        const bool blocked = batch ? doc.blockSignals(true) : false;
        // Undo goes back through the changes in reverse order, redo forwards.
        if (undo) {
            for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
                doc.restore(it->ref, it->before);
        } else {
            for (const Entry& e : m_entries)
                doc.restore(e.ref, e.after);
        }
        if (batch) {
            doc.blockSignals(blocked);
            doc.touchAll();
        }
        if (m_formatBefore && m_formatAfter)
            doc.restoreFormat(undo ? *m_formatBefore : *m_formatAfter);
        m_history.m_subject = subject();
        m_history.m_objects.clear();
        if (m_merge != Merge::Order) {
            QHash<quint64, bool> seen;
            for (const Entry& e : m_entries) {
                core::ElementRef object = e.ref;
                if (object.family == core::FamilyId::Shapebox || object.family == core::FamilyId::Linebox)
                    object.family = core::FamilyId::Textbox;
                if (seen.contains(keyOf(object)))
                    continue;
                seen.insert(keyOf(object), true);
                m_history.m_objects.push_back(object);
            }
        }
    }

    // The one object the step concerned, as it is selected (a shape or line by its anchor), when
    // there is one: the object a merge follows, or else the only object among its elements.
    std::optional<core::ElementRef> subject() const {
        if (m_on.isValid())
            return m_on;
        std::optional<core::ElementRef> one;
        for (const Entry& e : m_entries) {
            core::ElementRef object = e.ref;
            if (object.family == core::FamilyId::Shapebox || object.family == core::FamilyId::Linebox)
                object.family = core::FamilyId::Textbox;
            if (one && !(*one == object))
                return std::nullopt;
            one = object;
        }
        return one;
    }

    History& m_history;
    Merge m_merge;
    core::ElementRef m_on;
    quint64 m_run = 0;
    std::vector<Entry> m_entries;
    QHash<quint64, std::size_t> m_index;
    std::optional<core::SheetFormat> m_formatBefore;
    std::optional<core::SheetFormat> m_formatAfter;
    Side m_side = Side::Front;
    bool m_first = true;
};

History::History(document::FormDocument& doc, QObject* parent) : QObject(parent), m_doc(doc) {
    m_stack.setUndoLimit(kUndoLimit);
    m_doc.setRecorder(this);
}

History::~History() {
    if (m_doc.recorder() == this)
        m_doc.setRecorder(nullptr);
}

History* History::of(const document::FormDocument& doc) {
    return dynamic_cast<History*>(doc.recorder());
}

History::Step::Step(History* history, const QString& text, Merge merge, core::ElementRef on)
    : m_history(history) {
    if (m_history)
        m_history->open(text, merge, on, false);
}

History::Step::Step(const document::FormDocument& doc, const QString& text, Merge merge, core::ElementRef on)
    : Step(History::of(doc), text, merge, on) {}

History::Step::~Step() {
    if (m_history)
        m_history->close();
}

void History::open(const QString& text, Merge merge, core::ElementRef on, bool implicit) {
    if (m_applying)
        return;
    if (m_implicit && !implicit)
        closeImplicit();
    if (m_depth++ > 0)
        return;
    m_afterClear = false;
    m_implicit = implicit;
    m_pending = std::make_unique<Pending>();
    m_pending->text = text;
    m_pending->merge = merge;
    m_pending->on = on;
    m_pending->side = m_doc.side();
}

void History::close() {
    if (m_applying || m_depth == 0 || --m_depth > 0)
        return;
    m_implicit = false;
    std::unique_ptr<Pending> p = std::move(m_pending);
    if (!p)
        return;
    // Only what really changed is kept.
    std::vector<Entry> kept;
    kept.reserve(p->entries.size());
    for (Entry& e : p->entries) {
        e.after = m_doc.value(e.ref);
        if (!(e.after == e.before))
            kept.push_back(std::move(e));
    }
    p->entries = std::move(kept);
    std::optional<core::SheetFormat> formatAfter;
    if (p->formatBefore && !(m_doc.format() == *p->formatBefore))
        formatAfter = m_doc.format();
    else
        p->formatBefore.reset();
    if (p->entries.empty() && !formatAfter)
        return;
    // A click that only brought an object to the front is no step of its own (the stacking
    // numbers still travel with the next steps' values).
    if (!formatAfter && p->merge != Merge::Order &&
        std::all_of(p->entries.begin(), p->entries.end(),
                    [](const Entry& e) { return onlyStackingDiffers(e.before, e.after); }))
        return;
    // New elements were set up after their creation: views show them now.
    for (const Entry& e : p->entries)
        if (std::holds_alternative<std::monostate>(e.before))
            m_doc.created(e.ref);
    // On a two-sided form a step says which side it changed ("Move (Back)"); a change of the
    // format alone concerns both.
    p->text = sideText(p->text, p->entries.empty() ? std::nullopt : std::optional<Side>(p->side),
                       m_doc.hasBack() || p->side == Side::Back);
    m_stack.push(new FormCommand(*this, std::move(*p), formatAfter));
}

void History::closeImplicit() {
    if (!m_implicit)
        return;
    // An implicit step is always the outermost one.
    m_depth = 1;
    close();
}

void History::aboutToChange(const core::ElementRef& ref) {
    if (m_applying || m_afterClear)
        return;
    if (m_depth == 0) {
        // A change outside any step still goes onto the stack: in a step of its own that closes
        // when control returns to the event loop.
        open(QCoreApplication::translate("Edit", "Change"), Merge::None, {}, true);
        QTimer::singleShot(0, this, &History::closeImplicit);
    }
    const quint64 k = keyOf(ref);
    if (m_pending->index.contains(k))
        return;
    m_pending->index.insert(k, m_pending->entries.size());
    m_pending->entries.push_back(Entry{ref, m_doc.value(ref), {}});
}

void History::aboutToChangeFormat() {
    if (m_applying || m_afterClear)
        return;
    if (m_depth == 0) {
        open(QCoreApplication::translate("Edit", "Change"), Merge::None, {}, true);
        QTimer::singleShot(0, this, &History::closeImplicit);
    }
    if (!m_pending->formatBefore)
        m_pending->formatBefore = m_doc.format();
}

void History::aboutToSwitchSide() {
    // What an implicit step recorded is of the side shown so far.
    closeImplicit();
}

QString History::sideText(const QString& text, std::optional<Side> side, bool twoSided) {
    if (!side || !twoSided)
        return text;
    //: An undo step's name (%1) with the side of the card it changed.
    return *side == Side::Back ? QCoreApplication::translate("Edit", "%1 (Back)").arg(text)
                               //: An undo step's name (%1) with the side of the card it changed.
                               : QCoreApplication::translate("Edit", "%1 (Front)").arg(text);
}

void History::aboutToClear() {
    if (m_applying)
        return;
    clear();
    // What builds the new form right after (in the same turn of the event loop) is its start.
    m_afterClear = true;
    QTimer::singleShot(0, this, [this] { m_afterClear = false; });
}

void History::clear() {
    m_pending.reset();
    m_depth = 0;
    m_implicit = false;
    m_stack.clear();
    m_stack.setClean();
}

void History::apply(bool undo) {
    closeImplicit();
    if (m_depth > 0)
        return; // never in the middle of a step
    m_applying = true;
    if (undo)
        m_stack.undo();
    else
        m_stack.redo();
    emit applied();
    m_applying = false;
}

void History::undo() {
    if (canUndo())
        apply(true);
}

void History::redo() {
    if (canRedo())
        apply(false);
}

} // namespace document
