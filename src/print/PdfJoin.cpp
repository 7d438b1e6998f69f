// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfJoin.h"

#include <QFile>

#include <qpdf/Buffer.hh>
#include <qpdf/InputSource.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <semaphore>
#include <set>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace print {

namespace {

// The image dictionary's keys as an inline image spells them; any other key keeps the image an
// object of its own.
const std::map<std::string, std::string>& inlineKeys() {
    static const std::map<std::string, std::string> keys{
        {"/Width", "/W"},       {"/Height", "/H"}, {"/BitsPerComponent", "/BPC"},
        {"/ColorSpace", "/CS"}, {"/Decode", "/D"}, {"/ImageMask", "/IM"},
        {"/Interpolate", "/I"}, {"/Type", ""},     {"/Subtype", ""},
        {"/Length", ""},        {"/Filter", ""},
    };
    return keys;
}

// A picture of black and white pixels as an inline image of the content stream ("BI ... ID ...
// EI"), or an empty text when it must stay an object: colour or grey pictures (photos keep their
// streams, see PdfImageStreams), masks of their own, other filters, and pictures past the 4 KB
// that inline image data may take. The data is written in hexadecimal (the Flate data as the
// engine compressed it, or the plain bytes of an uncompressed picture): no byte of it can be taken
// for the end of the image.
std::string inlineImage(QPDFObjectHandle image) {
    constexpr std::size_t kMaxInlineBytes = 4096;
    QPDFObjectHandle dict = image.getDict();
    if (!dict.getKey("/BitsPerComponent").isInteger() || dict.getKey("/BitsPerComponent").getIntValue() != 1)
        return {};
    std::string text = "BI";
    for (const std::string& key : dict.getKeys()) {
        const auto it = inlineKeys().find(key);
        if (it == inlineKeys().end())
            return {};
        if (it->second.empty())
            continue;
        QPDFObjectHandle value = dict.getKey(key);
        if (key == "/ColorSpace") {
            if (!value.isNameAndEquals("/DeviceGray"))
                return {};
            value = QPDFObjectHandle::newName("/G");
        }
        if (value.isIndirect() || !(value.isScalar() || value.isArray()))
            return {};
        text += ' ' + it->second + ' ' + value.unparse();
    }
    QPDFObjectHandle filter = dict.getKey("/Filter");
    if (filter.isArray() && filter.getArrayNItems() == 1)
        filter = filter.getArrayItem(0);
    const bool compressed = filter.isNameAndEquals("/FlateDecode");
    if (!(compressed || filter.isNull()) || dict.hasKey("/DecodeParms"))
        return {};
    // The picture's bytes as they are stored: compressing the page's content with the plain bytes
    // in it instead took about as long as encoding the symbols (30,000 QR Codes: 5 s more on the
    // threads, for a PDF of 15.3 MB instead of 16.8 MB).
    const std::shared_ptr<Buffer> data = image.getRawStreamData();
    const std::size_t n = data->getSize();
    if (2 * n + n / 64 + 1 > kMaxInlineBytes)
        return {};
    text += compressed ? " /F [/AHx /Fl] ID\n" : " /F /AHx ID\n";
    static const char hex[] = "0123456789abcdef";
    const unsigned char* bytes = data->getBuffer();
    for (std::size_t i = 0; i < data->getSize(); ++i) {
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 15];
        if (i % 64 == 63)
            text += '\n';
    }
    text += ">\nEI";
    return text;
}

// A page's content with each "/Name Do" of the images given drawn as its inline image instead.
class InlineImages : public QPDFObjectHandle::TokenFilter {
public:
    explicit InlineImages(const std::map<std::string, std::string>& images) : m_images(images) {}
    void handleToken(const QPDFTokenizer::Token& token) override {
        if (!m_held.empty()) {
            if (token.getType() == QPDFTokenizer::tt_space) {
                m_held.push_back(token);
                return;
            }
            if (token.getType() == QPDFTokenizer::tt_word && token.getValue() == "Do") {
                write(m_images.at(m_held.front().getValue()));
                m_held.clear();
                return;
            }
            release();
        }
        if (token.getType() == QPDFTokenizer::tt_name && m_images.count(token.getValue())) {
            m_held.push_back(token);
            return;
        }
        writeToken(token);
    }
    void handleEOF() override { release(); }

private:
    void release() {
        for (const QPDFTokenizer::Token& t : m_held)
            writeToken(t);
        m_held.clear();
    }
    const std::map<std::string, std::string>& m_images;
    std::vector<QPDFTokenizer::Token> m_held; // a name of one of them, and the space after it
};

// The pictures of black and white pixels that only one page of a part draws (a merged symbol of
// its own on each label) go into that page's content as inline images, on the thread that wrote
// the part: the join then copies a page and its content, not one object a picture (30,000 labels
// of a merged QR Code: 60,000 objects less to parse, copy, compare and write on the job's thread).
// The objects they leave are dropped. A picture that several pages draw stays an object, shared.
int inlineOwnImages(QPDF& pdf) {
    int inlined = 0;
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    // The pages whose resources name each object, counted without reading the objects: each is
    // read, and dropped, as its page is taken, so that few of them are held at a time.
    std::map<QPDFObjGen, int> users;
    for (QPDFPageObjectHelper& page : pages) {
        QPDFObjectHandle xobjects = page.getAttribute("/Resources", false).getKey("/XObject");
        if (!xobjects.isDictionary())
            continue;
        // (getDictAsMap, not getKeys: that reads every value to leave out the nulls)
        std::set<QPDFObjGen> own;
        for (const auto& [name, x] : xobjects.getDictAsMap())
            if (x.isIndirect() && own.insert(x.getObjGen()).second)
                ++users[x.getObjGen()];
    }
    for (QPDFPageObjectHelper& page : pages) {
        QPDFObjectHandle resources = page.getAttribute("/Resources", false);
        QPDFObjectHandle xobjects = resources.getKey("/XObject");
        if (!xobjects.isDictionary())
            continue;
        std::map<std::string, std::string> images;
        std::vector<QPDFObjGen> dropped;
        for (auto [name, x] : xobjects.getDictAsMap()) {
            if (!x.isIndirect() || users[x.getObjGen()] != 1 || !x.isStream() ||
                !x.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
                continue;
            std::string text = inlineImage(x);
            if (text.empty())
                continue;
            images.emplace(name, std::move(text));
            dropped.push_back(x.getObjGen());
            if (QPDFObjectHandle length = x.getDict().getKey("/Length"); length.isIndirect())
                dropped.push_back(length.getObjGen());
        }
        // The content stream takes its new data in place (a new object would have qpdf read
        // every object of the file first, to number it).
        QPDFObjectHandle content = page.getObjectHandle().getKey("/Contents");
        if (images.empty() || !content.isStream())
            continue;
        Pl_Buffer buffer("page content");
        Pl_Flate deflate("page content", &buffer, Pl_Flate::a_deflate);
        InlineImages filter(images);
        page.filterContents(&filter, &deflate);
        content.replaceStreamData(buffer.getBufferSharedPointer(), QPDFObjectHandle::newName("/FlateDecode"),
                                  QPDFObjectHandle::newNull());
        QPDFObjectHandle ownResources = resources.shallowCopy();
        QPDFObjectHandle ownXObjects = xobjects.shallowCopy();
        for (const auto& [name, text] : images)
            ownXObjects.removeKey(name);
        ownResources.replaceKey("/XObject", ownXObjects);
        page.getObjectHandle().replaceKey("/Resources", ownResources);
        for (const QPDFObjGen& og : dropped)
            pdf.replaceObject(og, QPDFObjectHandle::newNull());
        inlined += int(images.size());
    }
    return inlined;
}

// A file read through a few blocks kept in memory: qpdf reads a document's objects one at a
// time, in no order, and its own file source asks the system to seek for each read (on 15
// threads at once a third of what making the pictures inline cost).
class BlockFile : public InputSource {
public:
    explicit BlockFile(const QString& path) : m_name(QFile::encodeName(path).toStdString()) {
        m_fd = ::open(m_name.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
            if (m_fd >= 0)
                ::close(m_fd);
            throw std::runtime_error(m_name + ": cannot be read");
        }
        m_size = st.st_size;
    }
    ~BlockFile() override { ::close(m_fd); }
    BlockFile(const BlockFile&) = delete;
    BlockFile& operator=(const BlockFile&) = delete;

    // As qpdf's file source: the offset of the next end of line (or the end), the position past
    // every CR and LF there.
    qpdf_offset_t findAndSkipNextEOL() override {
        char c = 0;
        while (read(&c, 1) == 1)
            if (c == '\r' || c == '\n') {
                const qpdf_offset_t at = m_pos - 1;
                while (read(&c, 1) == 1)
                    if (c != '\r' && c != '\n') {
                        unreadCh(c);
                        break;
                    }
                return at;
            }
        return m_pos;
    }
    const std::string& getName() const override { return m_name; }
    qpdf_offset_t tell() override { return m_pos; }
    void seek(qpdf_offset_t offset, int whence) override {
        const qpdf_offset_t to = whence == SEEK_SET   ? offset
                                 : whence == SEEK_CUR ? m_pos + offset
                                                      : m_size + offset;
        if (to < 0)
            throw std::runtime_error(m_name + ": seek before the beginning");
        m_pos = to;
    }
    void rewind() override { m_pos = 0; }
    size_t read(char* buffer, size_t length) override {
        last_offset = m_pos;
        size_t done = 0;
        while (done < length && m_pos < m_size) {
            const Block& b = block(m_pos / kBlock);
            const qpdf_offset_t in = m_pos - b.index * kBlock;
            if (in >= qpdf_offset_t(b.bytes.size()))
                break;
            const size_t n = std::min(length - done, size_t(qpdf_offset_t(b.bytes.size()) - in));
            std::memcpy(buffer + done, b.bytes.data() + in, n);
            done += n;
            m_pos += qpdf_offset_t(n);
        }
        return done;
    }
    void unreadCh(char) override { --m_pos; }

private:
    static constexpr qpdf_offset_t kBlock = 32 * 1024;
    struct Block {
        qpdf_offset_t index = -1;
        std::string bytes;
    };
    const Block& block(qpdf_offset_t index) {
        for (const Block& b : m_blocks)
            if (b.index == index)
                return b;
        Block& b = m_blocks[m_next++ % m_blocks.size()];
        b.index = index;
        b.bytes.resize(std::size_t(kBlock));
        const ssize_t got = ::pread(m_fd, b.bytes.data(), std::size_t(kBlock), off_t(index * kBlock));
        b.bytes.resize(got > 0 ? std::size_t(got) : 0);
        return b;
    }
    std::string m_name;
    int m_fd = -1;
    qpdf_offset_t m_size = 0;
    qpdf_offset_t m_pos = 0;
    std::array<Block, 4> m_blocks;
    std::size_t m_next = 0;
};

// A part opened as it is (a damaged part is refused, never pieced together), each page holding
// what it inherited.
void openPart(QPDF& pdf, const QString& path) {
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    pdf.processInputSource(std::make_shared<BlockFile>(path));
    QPDFPageDocumentHelper(pdf).pushInheritedAttributesToPage();
}

// A part opened with every object parsed.
void readPart(QPDF& pdf, const QString& path) {
    openPart(pdf, path);
    for (QPDFObjectHandle& object : pdf.getAllObjects())
        if (object.isDictionary())
            (void)object.getKeys();
}

std::shared_ptr<QPDF> partOf(const PdfJoin::Part& part) {
    if (part.read)
        return part.read;
    auto pdf = std::make_shared<QPDF>();
    readPart(*pdf, part.path);
    return pdf;
}

// What makes two image streams the same picture: their dictionary (less its length) and their
// bytes as stored, with a soft mask compared the same way.
std::string imageKey(QPDFObjectHandle image) {
    QPDFObjectHandle dict = image.getDict().shallowCopy();
    dict.removeKey("/Length");
    std::string mask;
    if (QPDFObjectHandle soft = dict.getKey("/SMask"); soft.isStream()) {
        mask = imageKey(soft);
        dict.removeKey("/SMask");
    }
    const std::shared_ptr<Buffer> data = image.getRawStreamData();
    std::string key = dict.unparse();
    key += '\n';
    key += std::to_string(mask.size());
    key += '\n';
    key += mask;
    key.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    return key;
}

// Every picture that several parts embed alike is drawn from the first of them; the copies are
// then referred to by nothing and are not written. Keys hold a picture's bytes: the parts of one
// job hold few distinct pictures (a merged picture of its own on every label is rare, and each
// is compared once).
void sharePictures(QPDF& pdf) {
    std::map<std::string, QPDFObjectHandle> first;
    std::set<QPDFObjGen> seen; // resource dictionaries looked at (pages of a part share them)
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle resources = page.getAttribute("/Resources", false);
        if (!resources.isDictionary())
            continue;
        QPDFObjectHandle xobjects = resources.getKey("/XObject");
        if (!xobjects.isDictionary())
            continue;
        if (xobjects.isIndirect() && !seen.insert(xobjects.getObjGen()).second)
            continue;
        for (const std::string& name : xobjects.getKeys()) {
            QPDFObjectHandle image = xobjects.getKey(name);
            if (!image.isStream() || !image.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
                continue;
            const auto [it, inserted] = first.emplace(imageKey(image), image);
            if (!inserted && it->second.getObjGen() != image.getObjGen())
                xobjects.replaceKey(name, it->second);
        }
    }
}

// The finished document is written here, once: every page in its place, the pictures shared.
void writeDocument(QPDF& pdf, const QString& path) {
    // The writer keeps the name's pointer until it writes (it seeds the document's /ID).
    const QByteArray name = QFile::encodeName(path);
    QPDFWriter writer(pdf, name.constData());
    // The parts' streams are compressed already: taken over as they are, never inflated and
    // compressed again; the objects' dictionaries go into compressed object streams.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(true);
    writer.setRecompressFlate(false);
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
}

} // namespace

std::shared_ptr<QPDF> PdfJoin::newPart() {
    return std::make_shared<QPDF>();
}

bool PdfJoin::readAhead(QPDF& pdf, const QString& path) {
    try {
        readPart(pdf, path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool PdfJoin::inlinePictures(QPDF& scratch, const QString& from, const QString& to) {
    // A few parts at a time: the parts of a job end at about the same time, and each holds about
    // 2 MB meanwhile (30,000 QR Codes on 15 threads: 96 to 102 MB at the peak all at once, 80 to
    // 83 MB eight at a time, as fast).
    static std::counting_semaphore<kPartsInlineAtOnce> parts(kPartsInlineAtOnce);
    parts.acquire();
    struct Release {
        std::counting_semaphore<kPartsInlineAtOnce>& parts;
        ~Release() { parts.release(); }
    } release{parts};
    try {
        openPart(scratch, from);
        if (inlineOwnImages(scratch) == 0)
            return false;
        const QByteArray name = QFile::encodeName(to);
        QPDFWriter writer(scratch, name.constData());
        // As the join writes (the pages' new content is compressed already); the objects plain,
        // for the join reads them once more.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(true);
        writer.setRecompressFlate(false);
        writer.setObjectStreamMode(qpdf_o_disable);
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool PdfJoin::write(const std::vector<Part>& parts, const QString& path,
                    const std::function<void(QPDF&)>& mend, QString* error) {
    try {
        if (parts.empty())
            throw std::runtime_error("no pages");
        // The first part is the document; the others' pages are copied onto its end. Every part
        // stays open until the document is written: their streams are read from them then.
        std::vector<std::shared_ptr<QPDF>> open;
        open.push_back(partOf(parts.front()));
        QPDF& pdf = *open.front();
        QPDFPageDocumentHelper pages(pdf);
        {
            std::vector<QPDFPageObjectHelper> own = pages.getAllPages();
            for (std::size_t i = std::size_t(std::max(0, parts.front().pages)); i < own.size(); ++i)
                pages.removePage(own[i]);
        }
        QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
        QPDFObjectHandle kids = root.getKey("/Kids");
        for (std::size_t k = 1; k < parts.size(); ++k) {
            if (parts[k].pages <= 0)
                continue;
            open.push_back(partOf(parts[k]));
            std::vector<QPDFPageObjectHelper> theirs = QPDFPageDocumentHelper(*open.back()).getAllPages();
            const std::size_t take = std::min(theirs.size(), std::size_t(parts[k].pages));
            for (std::size_t i = 0; i < take; ++i) {
                QPDFObjectHandle page = theirs[i].getObjectHandle();
                page.removeKey("/Parent");
                QPDFObjectHandle copy = pdf.copyForeignObject(page);
                copy.replaceKey("/Parent", root);
                kids.appendItem(copy);
            }
        }
        root.replaceKey("/Count", QPDFObjectHandle::newInteger(kids.getArrayNItems()));
        pdf.updateAllPagesCache();
        sharePictures(pdf);
        if (mend)
            mend(pdf);
        writeDocument(pdf, path);
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

} // namespace print
