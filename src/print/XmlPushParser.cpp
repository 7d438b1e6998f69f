// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/XmlPushParser.h"

#include "print/ZipArchive.h"

#include <QCoreApplication>
#include <cstring>
#include <expat.h>

namespace print {

namespace {

// Unpacks one entry of a ZipArchive and pushes it through expat, which calls the handler as
// elements and text turn up. start() makes a fresh parser and opens the entry; each feed() then
// reads a chunk into expat's buffer, has m_guard scan it there and only then parses it. Expat
// calls back through static functions that get the object as their first argument. m_error is the
// shared outcome: once it is set, feed() does no more work until the next start(). The archive and
// the handler are held by pointer and must outlive the parsing.
constexpr int kChunkBytes = 256 * 1024;

// The name after its prefix, in one pass.
std::string_view localName(const char* name) {
    // For "x:row", local ends on the 'r' and p on the closing null, so the length is 3. Without a
    // colon local stays at the start and the whole name is returned.
    const char* local = name;
    const char* p = name;
    for (; *p; ++p)
        if (*p == ':')
            local = p + 1;
    return std::string_view(local, std::size_t(p - local));
}

} // namespace

XmlPushParser::XmlPushParser() = default;

XmlPushParser::~XmlPushParser() {
    if (m_parser)
        XML_ParserFree(m_parser);
}

void XmlPushParser::onStart(void* self, const char* name, const char** attributes) {
    auto* p = static_cast<XmlPushParser*>(self);
    p->m_handler->startElement(localName(name), attributes);
}

void XmlPushParser::onEnd(void* self, const char* name) {
    auto* p = static_cast<XmlPushParser*>(self);
    p->m_handler->endElement(localName(name));
}

void XmlPushParser::onText(void* self, const char* text, int length) {
    auto* p = static_cast<XmlPushParser*>(self);
    p->m_handler->characters(std::string_view(text, std::size_t(length)));
}

void XmlPushParser::onRefused(void* self) {
    auto* p = static_cast<XmlPushParser*>(self);
    p->refuse(XmlGuard::declarationRefusal(p->m_entry));
}

void XmlPushParser::onComment(void* self) {
    auto* p = static_cast<XmlPushParser*>(self);
    p->refuse(XmlGuard::commentRefusal(p->m_entry));
}

void XmlPushParser::refuse(const QString& message) {
    // The first message stays. The message must not be empty, because failed() looks only at its
    // text.
    if (m_error.isEmpty())
        m_error = message;
    // XML_FALSE makes the stop final, so the running XML_ParseBuffer() call ends with an error,
    // which feed() sees.
    if (m_parser)
        XML_StopParser(m_parser, XML_FALSE);
}

void XmlPushParser::stop(const QString& message) {
    refuse(message);
}

bool XmlPushParser::start(ZipArchive& zip, const QString& entry, Handler& handler) {
    if (m_parser)
        XML_ParserFree(m_parser);
    m_parser = XML_ParserCreate(nullptr);
    m_zip = &zip;
    m_handler = &handler;
    m_entry = entry;
    m_guard.reset(entry);
    m_ended = false;
    m_error.clear();
    if (!m_parser) {
        m_error =
            QCoreApplication::translate("Import", "Its part %1 cannot be read: out of memory.").arg(entry);
        return false;
    }
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &XmlPushParser::onStart, &XmlPushParser::onEnd);
    XML_SetCharacterDataHandler(m_parser, &XmlPushParser::onText);
    XML_SetStartDoctypeDeclHandler(
        m_parser, [](void* self, const char*, const char*, const char*, int) { onRefused(self); });
    XML_SetEntityDeclHandler(m_parser, [](void* self, const char*, int, const char*, int, const char*,
                                          const char*, const char*, const char*) { onRefused(self); });
    XML_SetCommentHandler(m_parser, [](void* self, const char*) { onComment(self); });
    XML_SetStartCdataSectionHandler(m_parser, &XmlPushParser::onComment);
    // No external entity is ever loaded.
    XML_SetParamEntityParsing(m_parser, XML_PARAM_ENTITY_PARSING_NEVER);
    if (!zip.openEntry(entry)) {
        m_error = zip.error();
        return false;
    }
    return true;
}

bool XmlPushParser::feed() {
    if (m_ended || failed() || !m_parser)
        return false;
    // Reading straight into expat's own buffer saves a copy. XML_ParseBuffer() parses that same
    // memory, so the scan has to come between the two.
    void* buffer = XML_GetBuffer(m_parser, kChunkBytes);
    if (!buffer) {
        m_error =
            QCoreApplication::translate("Import", "Its part %1 cannot be read: out of memory.").arg(m_entry);
        return false;
    }
    const qint64 n = m_zip->read(static_cast<char*>(buffer), kChunkBytes);
    if (n < 0) {
        m_error = m_zip->error();
        return false;
    }
    if (n > 0 && !m_guard.scan(static_cast<const char*>(buffer), n)) {
        m_error = m_guard.error();
        return false;
    }
    // A short read is not the end, only 0 is. The closing call with no bytes lets expat report
    // elements left open.
    const bool last = n == 0;
    if (XML_ParseBuffer(m_parser, int(n), last) != XML_STATUS_OK) {
        // A refusal or a handler's stop() also ends the parse with an error; its own message is
        // already there and must not become "damaged".
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("Import", "Its part %1 is damaged (line %2: %3).")
                          .arg(m_entry)
                          .arg(XML_GetCurrentLineNumber(m_parser))
                          .arg(QString::fromLatin1(XML_ErrorString(XML_GetErrorCode(m_parser))));
        return false;
    }
    if (failed())
        return false;
    if (last) {
        m_ended = true;
        return false;
    }
    return true;
}

bool XmlPushParser::run() {
    while (feed()) {
    }
    return !failed();
}

const char* XmlPushParser::attribute(const char** attributes, std::string_view name) {
    for (; attributes && *attributes; attributes += 2) {
        const char* a = attributes[0];
        // name need not end in a null, so its length is compared and then the end of a: "r" does
        // not match "ref".
        if (!name.empty() && a[0] == name.front() && std::strncmp(a, name.data(), name.size()) == 0 &&
            a[name.size()] == 0)
            return attributes[1];
    }
    return nullptr;
}

} // namespace print
