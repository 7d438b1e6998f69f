// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts of elements and their measurement in twips with the screen's metrics.

#include <QFont>
#include <QSizeF>
#include <QString>

namespace core {

// Maps the old system faces ("MS Sans Serif", ...) to metric look-alikes; call once at start.
void installFontSubstitutions();

// The pixel size a font of pointSize points gets on the screen (sizes bounded to 1..1000 points,
// a size that is not a number counts as 9).
int elementPixelSize(double pointSize);

// A font of a given face, size in points and style. Pixel size follows the screen metrics so
// that a font measures the same offscreen and on screen.
QFont elementFont(const QString& name, double pointSize, bool bold, bool italic, bool underline);

// Measures a caption (lines split at CR LF, LF or CR) in twips: the widest line and the height of
// all lines. An empty caption measures as one empty line.
QSizeF measureText(const QString& caption, const QFont& font);

// Splits a caption into its lines (CR LF, LF or a lone CR end a line).
QStringList captionLines(const QString& caption);

} // namespace core
