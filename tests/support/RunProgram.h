// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs another program for the end-to-end tests: without a display (what is run must need none)
// and without the tests' platform setting, waiting at most two minutes. Gives its exit status
// (-1 when it crashed or ran too long) and both outputs. Variables in extraEnv are added to (or
// replace those of) the environment it inherits.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace testsupport {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

inline Run run(const QString& program, const QStringList& args,
               const QProcessEnvironment& extraEnv = QProcessEnvironment()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString& name : extraEnv.keys())
        env.insert(name, extraEnv.value(name));
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Whether every tool is on the PATH.
inline bool haveTools(const QStringList& tools) {
    for (const QString& t : tools)
        if (QStandardPaths::findExecutable(t).isEmpty())
            return false;
    return true;
}

} // namespace testsupport
