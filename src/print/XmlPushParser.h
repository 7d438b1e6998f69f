// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A large XML part of a spreadsheet file (a sheet, the shared texts) parsed by expat as it is
// unpacked, chunk by chunk, each chunk handed to a Handler's calls: several times faster than a
// pull reader for the parts that hold a sheet's hundreds of thousands of cells. The bytes pass
// XmlGuard first (no declarations, no over-long runs, in UTF-8 and UTF-16 alike); expat is told to
// refuse a document type, an entity declaration, a comment and a CDATA section as well, a second
// check that costs nothing.
//
// Names are local names (a prefix before ':' dropped); attributes are looked up by the name the
// file writes. Texts are UTF-8, a text of one element possibly in several calls.

#include "print/XmlGuard.h"

#include <QString>
#include <string_view>

struct XML_ParserStruct;

namespace print {

class ZipArchive;

class XmlPushParser {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        // attributes: name and value pairs, ended by a null name.
        virtual void startElement(std::string_view name, const char** attributes) = 0;
        virtual void endElement(std::string_view name) = 0;
        virtual void characters(std::string_view text) = 0;
    };

    XmlPushParser();
    ~XmlPushParser();
    XmlPushParser(const XmlPushParser&) = delete;
    XmlPushParser& operator=(const XmlPushParser&) = delete;

    // Parses entry of zip (which must stay open while this reads) for handler; false with a
    // message when the entry cannot be opened.
    bool start(ZipArchive& zip, const QString& entry, Handler& handler);
    // Unpacks and parses the next chunk; false at the part's end or on an error (failed()).
    bool feed();
    // Parses the whole part (feed() until it ends); false on an error.
    bool run();
    // A handler refuses what it read: parsing stops at once, with this message.
    void stop(const QString& message);

    bool ended() const { return m_ended; }
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    // The value of the attribute named name, nullptr when there is none.
    static const char* attribute(const char** attributes, std::string_view name);

private:
    static void onStart(void* self, const char* name, const char** attributes);
    static void onEnd(void* self, const char* name);
    static void onText(void* self, const char* text, int length);
    static void onRefused(void* self);
    static void onComment(void* self);
    void refuse(const QString& message);

    XML_ParserStruct* m_parser = nullptr;
    ZipArchive* m_zip = nullptr;
    Handler* m_handler = nullptr;
    QString m_entry;
    XmlGuard m_guard;
    bool m_ended = false;
    QString m_error;
};

} // namespace print
