// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfJoin.h"

#include <QFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace print {

namespace {

// A PDF read as it is (a damaged part is refused, never pieced together), every object parsed,
// each page holding what it inherited.
void readPart(QPDF& pdf, const QString& path) {
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    pdf.processFile(QFile::encodeName(path).constData());
    QPDFPageDocumentHelper(pdf).pushInheritedAttributesToPage();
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
