// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace editor {

namespace {

// The active window and its focused control before a modal dialog, given back when the dialog
// has closed: the window system may leave no window active after a dialog (there is no window
// manager to pick one), and the keys would then do nothing until the user clicks.
class FocusKeeper {
public:
    FocusKeeper() : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget()) {}
    ~FocusKeeper() {
        if (m_window && m_window->isVisible()) {
            m_window->activateWindow();
            // Qt takes the activation from the window system later: the focus follows at once.
            QApplication::setActiveWindow(m_window);
        }
        if (m_focus && m_focus->isVisible() && m_focus->isEnabled() &&
            (!m_window || m_focus->window() == m_window))
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

} // namespace

QtDialogs::QtDialogs(QWidget* parent, QString programTitle)
    : m_parent(parent), m_title(std::move(programTitle)) {}

core::MsgResult QtDialogs::message(const QString& text, const QString& title, core::MsgButtons buttons,
                                   core::MsgIcon icon) {
    const FocusKeeper keep;
    QMessageBox box(m_parent);
    box.setWindowTitle(titleOr(title));
    box.setText(text);
    switch (icon) {
    case core::MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case core::MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case core::MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case core::MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case core::MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (buttons) {
    case core::MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case core::MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case core::MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case core::MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return core::MsgResult::Ok;
    case QMessageBox::Yes:
        return core::MsgResult::Yes;
    case QMessageBox::No:
        return core::MsgResult::No;
    default:
        // Closing the box with Escape or its close button answers as its last choice would.
        return buttons == core::MsgButtons::Ok      ? core::MsgResult::Ok
               : buttons == core::MsgButtons::YesNo ? core::MsgResult::No
                                                    : core::MsgResult::Cancel;
    }
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title, const QString& initial) {
    const FocusKeeper keep;
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_parent, titleOr(title), prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtDialogs::qtFilter(const QString& filter) {
    // Windows-style pairs "description|patterns", the patterns separated by ';'. A Qt file
    // dialog takes "description (patterns)" with the patterns separated by spaces, and filters
    // by what stands in the parentheses only: "Images (*.png;*.jpg)" would be one pattern that
    // no file matches. So the parentheses get the pair's own patterns, in Qt's form.
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            if (pattern.isEmpty())
                continue;
            // "*.*" means every file on Windows, also one without a point in its name.
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        const qsizetype open = desc.endsWith(u')') ? desc.lastIndexOf(u'(') : -1;
        if (open >= 0)
            desc = desc.left(open).trimmed();
        out << desc + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return out.join(QStringLiteral(";;"));
}

namespace {
QString startPath(const core::FileRequest& r) {
    if (r.directory.isEmpty())
        return r.fileName;
    return r.fileName.isEmpty() ? r.directory : QDir(r.directory).filePath(r.fileName);
}
} // namespace

std::optional<QString> QtDialogs::openFile(const core::FileRequest& request) {
    const FocusKeeper keep;
    const QString path = QFileDialog::getOpenFileName(m_parent, titleOr(request.title), startPath(request),
                                                      qtFilter(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::saveFile(const core::FileRequest& request) {
    const FocusKeeper keep;
    // The commands ask about overwriting themselves.
    const QString path =
        QFileDialog::getSaveFileName(m_parent, titleOr(request.title), startPath(request),
                                     qtFilter(request.filter), nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<core::FontChoice> QtDialogs::chooseFont(const core::FontChoice& initial, int flags) {
    const FocusKeeper keep;
    QFont f(initial.name);
    f.setPointSizeF(initial.size > 0 ? initial.size : 9);
    f.setBold(initial.bold);
    f.setItalic(initial.italic);
    f.setUnderline(initial.underline);
    f.setStrikeOut(initial.strikeout);
    // Qt's font dialog always lists every font and shows the effects; the flags need no more.
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, f, m_parent);
    if (!ok)
        return std::nullopt;
    core::FontChoice c = initial;
    c.name = chosen.family();
    c.size = float(chosen.pointSizeF());
    c.bold = chosen.bold();
    c.italic = chosen.italic();
    c.underline = chosen.underline();
    c.strikeout = chosen.strikeOut();
    return c;
}

std::optional<core::Colour> QtDialogs::chooseColour(core::Colour initial) {
    const FocusKeeper keep;
    const QColor c = QColorDialog::getColor(core::toQColor(initial), m_parent);
    if (!c.isValid())
        return std::nullopt;
    return core::fromQColor(c);
}

std::optional<core::PrintSetup> QtDialogs::printSetup(const core::PrintSetup& initial) {
    const FocusKeeper keep;
    // "PDF file" is the dialog's print-to-file entry among the printers.
    const QString pdf = QStringLiteral("PDF file");
    QPrinter printer;
    if (initial.printerName == pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(initial.outputFile);
    } else if (!initial.printerName.isEmpty()) {
        printer.setPrinterName(initial.printerName);
    }
    if (initial.paper.isValid())
        printer.setPageSize(initial.paper);
    printer.setCopyCount(std::max(1, initial.copies));
    QPrintDialog dialog(&printer, m_parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    core::PrintSetup s;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        s.printerName = pdf;
        s.outputFile = printer.outputFileName();
    } else {
        s.printerName = printer.printerName();
    }
    s.copies = printer.copyCount();
    s.paper = printer.pageLayout().pageSize();
    return s;
}

} // namespace editor
