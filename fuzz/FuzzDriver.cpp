// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-in for libFuzzer's main: feeds each file named on the command line to the target once; a
// folder stands for every file under it (sorted, as libFuzzer reads a corpus folder). A path
// that does not exist, a file that cannot be read and a folder without a file are each reported
// and make the run fail, so a corpus that went missing does not pass as an empty one.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Optional, as with libFuzzer: a target that needs set-up (a QGuiApplication) defines it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// The files a command line argument stands for; false (with a word on stderr) when it stands for
// none.
bool inputsOf(const QString& arg, QStringList& files) {
    const QFileInfo info(arg);
    if (!info.exists()) {
        std::fprintf(stderr, "missing input: %s does not exist\n", qPrintable(arg));
        return false;
    }
    if (!info.isDir()) {
        files << arg;
        return true;
    }
    QStringList found;
    QDirIterator it(arg, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    if (found.isEmpty()) {
        std::fprintf(stderr, "missing input: the folder %s holds no file\n", qPrintable(arg));
        return false;
    }
    found.sort();
    files << found;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    bool ok = true;
    QStringList files;
    for (int i = 1; i < argc; ++i)
        ok = inputsOf(QString::fromLocal8Bit(argv[i]), files) && ok;
    int ran = 0;
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot open input %s: %s\n", qPrintable(path), qPrintable(f.errorString()));
            ok = false;
            continue;
        }
        const QByteArray bytes = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            std::fprintf(stderr, "cannot read input %s: %s\n", qPrintable(path), qPrintable(f.errorString()));
            ok = false;
            continue;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
        ++ran;
    }
    std::printf("ran %d input(s)\n", ran);
    if (ran == 0)
        ok = false;
    return ok ? 0 : 1;
}
