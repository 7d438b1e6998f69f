// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PositionSizeDialog.h"

#include "core/Units.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace editor {

// Shows a rectangle given in twips as four spin boxes in inches or millimetres and converts it
// back when asked. The constructor keeps both the exact twips and the value each box shows after
// rounding; bounds() compares the boxes with those shown values to tell which were edited. OK and
// Cancel only close the dialog, so the caller reads bounds() afterwards.
PositionSizeDialog::PositionSizeDialog(const QRectF& bounds, bool millimetres, bool resizable,
                                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("PositionSize"));
    setWindowTitle(QCoreApplication::translate("Editor", "Position and Size"));
    m_factor = millimetres ? core::kTwipsPerMillimetre : core::kTwipsPerInch;
    const int decimals = millimetres ? 2 : 3;
    const QString suffix = millimetres ? QStringLiteral(" mm")
                                       //: The unit after a length in inches
                                       : QCoreApplication::translate("Editor", " in");
    m_twips = {bounds.left(), bounds.top(), bounds.width(), bounds.height()};
    auto* form = new QFormLayout;
    const char* names[] = {"PositionX", "PositionY", "SizeWidth", "SizeHeight"};
    const char* captions[] = {QT_TRANSLATE_NOOP("Editor", "&X:"), QT_TRANSLATE_NOOP("Editor", "&Y:"),
                              QT_TRANSLATE_NOOP("Editor", "&Width:"),
                              QT_TRANSLATE_NOOP("Editor", "&Height:")};
    // 100 inches either way, as far as a form file keeps a length.
    const double limit = 144000.0 / m_factor;
    for (int i = 0; i < 4; ++i) {
        auto* f = new QDoubleSpinBox(this);
        f->setObjectName(QString::fromLatin1(names[i]));
        // Decimals, range and value must be set in this order: the box rounds the other two to its
        // decimals, and its default range would cut off a larger value.
        f->setDecimals(decimals);
        // A position may be negative, a size may not.
        f->setRange(i < 2 ? -limit : 0, limit);
        f->setSuffix(suffix);
        f->setSingleStep(millimetres ? 1 : 0.125);
        f->setValue(m_twips[std::size_t(i)] / m_factor);
        // Read back from the box, not computed, so that it has the same rounding and limits as the
        // value bounds() compares it with.
        m_shown[std::size_t(i)] = f->value();
        if (i >= 2 && !resizable) {
            f->setReadOnly(true);
            f->setButtonSymbols(QAbstractSpinBox::NoButtons);
            f->setToolTip(
                QCoreApplication::translate("Editor", "The size of a text follows its caption and font."));
        }
        m_fields[std::size_t(i)] = f;
        form->addRow(QCoreApplication::translate("Editor", captions[i]), f);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QRectF PositionSizeDialog::bounds() const {
    std::array<double, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        const double shown = m_fields[i]->value();
        // 1000 twips show as 0.694 in; left alone the field gives 1000 back, where converting
        // would give 999.36.
        v[i] = shown == m_shown[i] ? m_twips[i] : shown * m_factor;
    }
    return QRectF(v[0], v[1], v[2], v[3]);
}

} // namespace editor
