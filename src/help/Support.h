// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Technical Support window: how to reach the maker's support. The telephone number, e-mail
// address and web page come from the settings file (section [Settings], keys SupportPhone,
// SupportEmail and SupportWeb).

#include <QWidget>

class QLabel;
class QPushButton;

namespace help {

class Support : public QWidget {
    Q_OBJECT
public:
    struct Contact {
        QString telephone;
        QString email;
        QString webPage;
    };

    explicit Support(const Contact& contact, QWidget* parent = nullptr);

    // Reads the contact values from the settings file, with neutral defaults for missing keys.
    static Contact readContact(const QString& settingsPath);
    // The support text: a heading and four paragraphs, each after an empty line (CR LF CR LF).
    static QString supportText(const Contact& contact);
    // Size of the window in twips.
    static constexpr double kWidth = 8580;
    static constexpr double kHeight = 4515;

    QLabel* label() const { return m_label; }
    QPushButton* closeButton() const { return m_close; }

private:
    QLabel* m_label = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace help
