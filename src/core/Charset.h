// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character sets of the files the program reads and writes: Windows-1252 (what forms of
// earlier releases and most import files hold) and UTF-8, through Qt's own codecs.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace core {

// The text of Windows-1252 bytes. The five bytes the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the C1 controls of the same number, so every byte survives a round
// trip through toWindows1252.
QString fromWindows1252(QByteArrayView bytes);
// The Windows-1252 bytes of text in out; false when a character has no byte there.
bool toWindows1252(QStringView text, QByteArray& out);
// Well-formed UTF-8: shortest forms only, no surrogates, nothing beyond U+10FFFF, no sequence
// cut off at the end.
bool isValidUtf8(QByteArrayView bytes);

} // namespace core
