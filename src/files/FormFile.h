// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form file (".frm"): a header of 13 lines (the version tag "FORMAT2" and the sheet format)
// followed by one record per element: images, then the shapes, lines and texts of the slots, then
// rotated texts. Lines end with CR LF. The text is Windows-1252, or UTF-8 when the form holds a
// character Windows-1252 cannot represent (the reader takes a valid UTF-8 file with non-ASCII
// text as UTF-8).
//
// Values the reader meets out of an element's range are refused: the property keeps the value it
// had (the template's for a new element). Header values are clamped into their range instead.
// A record index outside 1..core::kMaxElementIndex refuses the whole record.

#include "document/FormDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace files {

// The version tag on the first line.
inline constexpr char kFormFileTag[] = "FORMAT2";
// The message for a file whose first line is not the version tag.
inline constexpr char kIncompatibleFormat[] = QT_TRANSLATE_NOOP("Files", "Incompatible format.");
// Line 13 of the header, which readers of old skip whatever it holds, keeps the paper of a stock
// chosen from the label stock catalogue: "*PAPER*", width and height in twips, the paper's name
// and the stock's, separated by tabs. It is empty (as it always was) when no stock was chosen.
inline constexpr char kStockPaperTag[] = "*PAPER*";
inline constexpr float kMaxStockPaper = 144000.0f; // twips
// Further layouts a form's stock keeps at most, and their columns or rows.
inline constexpr std::size_t kMaxStockLayouts = 64;
inline constexpr int kMaxStockLayoutLabels = 99;
QString stockPaperLine(const core::SheetFormat& format);
// Reads line 13 into format's paper; false (format untouched) when it holds no valid paper.
bool readStockPaperLine(QStringView line, core::SheetFormat& format);
// A back design follows the front's records: a line kBackTag, then the back's records as the
// front's are written, each line behind kBackLinePrefix. A reader of old takes these as lines
// after the last record's last line and ignores them (none of them reads as a record marker);
// a form without a back has neither, byte for byte as before.
inline constexpr char kBackTag[] = "*BACK SIDE*";
inline constexpr char kBackLinePrefix[] = "|";
// Files larger than this are refused before they are read.
inline constexpr qint64 kMaxFormFileBytes = 64LL * 1024 * 1024;
// Rows and columns of the sheet read from a form file are clamped into 0..kMaxFileLabelCount,
// the most that Format Control's two-digit fields accept: one header value can no longer ask
// for a billion labels a sheet. (0 stays 0; a job prints it as 1.)
inline constexpr int kMaxFileLabelCount = 99;
// Lengths the reader accepts, in twips: 100 inches either way, as for sheet formats.
inline constexpr float kMaxFileTwips = 144000.0f;
// A caption read from a file is cut at this many characters.
inline constexpr qsizetype kMaxCaptionChars = 65535;
// A one-line text value (font name, tag, image path) longer than this is refused.
inline constexpr qsizetype kMaxValueChars = 4096;

// Reads a form file into doc (clearing it first as the reader does). false + message on failure
// ("Incompatible format." for a file whose first line is not the version tag; the system's text
// for a file that cannot be opened).
bool readFormFile(const QString& path, document::FormDocument& doc, QString* message = nullptr);
// readFormFile also looks for images whose stored path names no file (a form moved to another
// folder or machine) by their file name in the form file's own folder: findMovedImages.

// Each image whose stored path names no file is looked for by its file name (after the last '/'
// or '\\') in formFolder; an image found there takes that path. Import placeholders are left alone.
void findMovedImages(document::FormDocument& doc, const QString& formFolder);
// The stored paths of the images that cannot be shown (not found, or not readable as an image),
// each once, in the order of the image objects; import placeholders do not count.
QStringList missingImages(const document::FormDocument& doc);
// The message naming them; empty when every image was found.
QString missingImagesMessage(const document::FormDocument& doc);

// Writes doc to path through a temporary file renamed into place, so a failed write leaves the
// old file as it was. false + the system's error text on failure.
bool writeFormFile(const QString& path, const document::FormDocument& doc, QString* message = nullptr);

// The bytes writeFormFile writes.
QByteArray formFileBytes(const document::FormDocument& doc);
// Rebuilds doc from the bytes of a form file. false + message when the first line is wrong.
bool parseFormFile(const QByteArray& bytes, document::FormDocument& doc, QString* message = nullptr);

// The objects of doc that the file layout cannot bring back as they are: a text whose caption has
// a line that reads as a record marker or that starts with an empty line, a rotated text whose
// caption has a line break or reads as a marker, a one-line value (image path, font name, tag)
// with a line break or equal to a marker. One entry per object, e.g. "text object 3".
QStringList unreadableObjects(const document::FormDocument& doc);
// The message shown after saving a form that holds such objects; empty when there are none.
QString unreadableObjectsMessage(const document::FormDocument& doc);

// Text of a form file: Windows-1252 unless it is valid UTF-8 holding non-ASCII characters.
QString decodeFormText(const QByteArray& bytes);
// Windows-1252 when every character fits and the bytes cannot be mistaken for UTF-8; else UTF-8.
QByteArray encodeFormText(const QString& text);

} // namespace files
