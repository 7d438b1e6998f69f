// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the eight tool-bar buttons, drawn here: a raised button face with a small
// drawing of the object kind; the pressed picture is sunken and shifted by one pixel.

#include "core/ObjectKind.h"

#include <QPixmap>
#include <QSize>

namespace editor::objects {

QPixmap toolPicture(core::ObjectKind kind, bool pressed, const QSize& size);

} // namespace editor::objects
