// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Insert Field menu (the Text Panel's button, the Symbol Panel's and the Objects menu): the
// fields of the form's import file by name, or by number with the first record's value beside
// it, and fields 1 to 15 by number while no file is chosen. Choosing an entry gives the field's
// reference ("[Name]" or "[3]"); the caller puts it into a text box (insertFieldReference).

#include <QMenu>
#include <QString>

namespace print {
class ImportSource;
}

namespace editor::objects {

class FieldMenu : public QMenu {
    Q_OBJECT
public:
    explicit FieldMenu(QWidget* parent);

    // Fills the menu with the fields of the file the source names, read now.
    void fill(const print::ImportSource& source);

signals:
    void chosen(const QString& reference);
};

} // namespace editor::objects
