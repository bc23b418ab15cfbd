// Draws every picture and synthesises every sound effect of the game into a
// folder, for the build to store in the program as resources.

#include "art/catalogue.h"
#include "art/paint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>
#include <vector>

int main(int argc, char** argv)
{
    // Offscreen drawing lets the build run the tool without a display, and a platform already set
    // is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tarvo-artgen OUTPUT_FOLDER\n");
        return 2;
    }
    // Generation does not start unless the font loads.
    if (!tarvo::art::loadArtFont()) {
        std::fprintf(stderr, "tarvo-artgen: cannot load the font %s\n",
                     qPrintable(tarvo::art::artFontFile()));
        return 1;
    }
    std::vector<tarvo::art::GeneratedFile> files;
    try {
        // A std::runtime_error from generation stops the tool with status 1 before any file is
        // written.
        files = tarvo::art::generateAll();
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "tarvo-artgen: %s\n", e.what());
        return 1;
    }
    const QDir out(args.at(1));
    for (const tarvo::art::GeneratedFile& file : files) {
        const QString path = out.filePath(file.path);
        // A file's path may include subfolders, so its folder is created first.
        if (!QDir().mkpath(QFileInfo(path).path())) {
            std::fprintf(stderr, "tarvo-artgen: cannot create the folder of %s\n", qPrintable(path));
            return 1;
        }
        QFile f(path);
        // A short write also counts as failure. The first failure ends the run and leaves the
        // files already written in place.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file.bytes) != file.bytes.size()) {
            std::fprintf(stderr, "tarvo-artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
