// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Takes out every translator a test installed, so that the next test starts in English.

#include <QCoreApplication>
#include <QTranslator>

namespace testsupport {

inline void removeTranslators() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace testsupport
