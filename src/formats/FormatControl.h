// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Format Control window ("Format Control"): the user's own sheet format in inches or
// millimetres, applied to the document's SheetFormat on OK and saved to or opened from format
// template files (".fmt"). Its fields are only a proposal: each activation from another window
// of the program refills them from the current format (never the return from its own message
// boxes, dialogs or menus), and only OK and Save As apply them; the Crop Marks box alone writes
// cropMarks at once. FormatCommands opens and closes it.

#include "formats/FormatHost.h"

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace formats {

class FormatControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFieldCount = 8;
    //: A file dialog's filter: the name shown, then after '|' the pattern (keep it as it is).
    static constexpr char kTemplateFilter[] = QT_TRANSLATE_NOOP("Files", "Form Templates (*.fmt)|*.fmt");
    static constexpr char kMissingData[] = QT_TRANSLATE_NOOP("Formats", "Missing data");
    static constexpr char kOverwriteQuestion[] =
        QT_TRANSLATE_NOOP("Files", "File already exists.  OK to overwrite?");

    // editorWindow is brought to the front by OK; it is the window's parent until the main
    // frame takes it as a child window.
    FormatControl(FormatHost& editor, QWidget& editorWindow);
    // Lets go of the application's focus signal first: closing the widget moves the focus, and
    // that must not reach a window that is half destroyed.
    ~FormatControl() override;

    // Window commands (the buttons and the File menu).
    bool apply(); // false when a field was empty ("Missing data")
    void ok();
    void restore();
    void clearFields();
    void fileNew();
    void fileOpen();
    void fileSaveAs();
    void onlineHelp();
    // Close and File Exit: the window closes without applying.
    void closeWindow();

    // How OK brings the editor to the front (inside the main frame: its child window); unset,
    // the editor's own window is raised and activated.
    void setEditorRaiser(std::function<void()> raise) { m_raiseEditor = std::move(raise); }

    // Fills the fields, unit option and Crop Marks box from the current format and hides the
    // marker bar, as every activation does.
    void refill();

    QLineEdit* field(int i) const { return m_fields[i]; }
    QRadioButton* inchesOption() const { return m_inches; }
    QRadioButton* millimetresOption() const { return m_millimetres; }
    QCheckBox* cropMarksBox() const { return m_cropMarks; }
    // The marker bar on the dimension picture, in twips within the Dimensions frame; a null
    // rectangle while it is hidden.
    QRect markerBar() const { return m_bar; }
    // Where the bar goes for a focused field (null for rows and columns).
    static QRect markerBarFor(int field);
    // Twips per unit of the chosen option: 1440 for inches, 1440 / 25.4 for millimetres.
    double factor() const;

    // Conversion rule of the unit options, on texts: the fields as they would become when unit
    // (true: inches) is chosen.
    static void convertForUnit(bool inches, QString fields[kFieldCount]);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QMetaObject::Connection m_focusWatch;
    void buildWindow();
    void fillFields(bool withCropMarks);
    void unitChosen(bool inches);
    void fieldFocused(int i, bool focused);
    void setBar(const QRect& bar);
    void focusMoved(QWidget* old, QWidget* now);
    // This window, its controls, and the sub-window frame that holds it in the main frame.
    bool isOwnWindow(const QWidget* w) const;
    // A control or window of another of the program's windows: not this one, nor a message box,
    // dialog or menu (which give the focus back when they close).
    bool isAnotherProgramWindow(const QWidget* w) const;

    // Remembers the last top-level window that lost the activation, so an activation can tell
    // where it came from.
    class DeactivationWatch : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* e) override;
        QPointer<QWidget> lastDeactivated;
    };
    // Shows a length in twips in field i with two decimals and remembers the exact value, which
    // Apply and Save As use for as long as the text is left as shown.
    void showLength(int i, double twips, double unitTwips);
    // The twips field i stands for: its exact value while unedited, else its typed number
    // (parse as Apply or Save As reads a field); nullopt when the text holds no number.
    std::optional<double> fieldTwips(int i, bool leadingOnly) const;

    FormatHost& m_editor;
    QWidget& m_editorWindow;
    QLineEdit* m_fields[kFieldCount] = {};
    QRadioButton* m_inches = nullptr;
    QRadioButton* m_millimetres = nullptr;
    QCheckBox* m_cropMarks = nullptr;
    QWidget* m_picture = nullptr;
    QRect m_bar;
    std::function<void()> m_raiseEditor;
    bool m_filling = false; // refill() sets the options: no conversion of what it replaces
    DeactivationWatch* m_watch = nullptr;
    QPointer<QWidget> m_focusBeforeNone; // where the focus was when it last went to no widget
    // Per length field: the exact twips last shown there, dropped by any other change of its
    // text (the user's typing, or code that sets it), after which it counts by what it says.
    std::optional<double> m_exact[kFieldCount];
    bool m_showingExact = false;
};

} // namespace formats
