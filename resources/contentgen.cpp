// The content generator: draws the artwork, writes the sample subject data and the contact
// sheets. Run by the build (resources/CMakeLists.txt) with QT_QPA_PLATFORM=offscreen.
//
//   lingopup_contentgen art <subjects.txt> <folder> <name>.png|<name>.pixels...
//   lingopup_contentgen data <subjects.txt> <words.txt> <files folder> <cache file>
//   lingopup_contentgen sheets <subjects.txt> <files folder> <art folder> <out folder>

#include "resources/art/Artwork.h"
#include "resources/art/Canvas.h"
#include "resources/art/ContactSheet.h"
#include "resources/art/Pictures.h"
#include "resources/words/DataSet.h"
#include "resources/words/WordList.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Prints to stderr with the program's name as prefix and returns exit status 1, so each caller can
// end with return fail(...).
int fail(const QString& message)
{
    std::fprintf(stderr, "lingopup_contentgen: error: %s\n", qPrintable(message));
    return 1;
}

// The fonts every picture needs; a missing one stops the build rather than drawing boxes.
QString missingFont()
{
    // The installed families are listed once, and each needed family is matched by its exact name;
    // the first missing one is reported along with its Debian package.
    const QStringList families = QFontDatabase::families();
    const struct {
        const char* family;
        const char* package;
    } needed[] = { { "Noto Color Emoji", "fonts-noto-color-emoji" },
        { "Comic Neue", "fonts-comic-neue" }, { "DejaVu Sans", "fonts-dejavu-core" } };
    for (const auto& n : needed)
        if (!families.contains(QLatin1String(n.family)))
            return QStringLiteral("the font \"%1\" is not installed (Debian package %2; "
                                  "tools/install-deps installs it)")
                .arg(QLatin1String(n.family), QLatin1String(n.package));
    return {};
}

int drawArt(const QStringList& args)
{
    // args[0] is the subjects list, args[1] the output folder, and every later argument a file to
    // write, with at least one required.
    if (args.size() < 3)
        return fail(
            QStringLiteral("usage: art <subjects.txt> <folder> <name>.png|<name>.pixels..."));
    QString error;
    // Failure is reported through error, not the return value: an empty error means success.
    const QList<content::SubjectTile> tiles = content::readSubjects(args[0], &error);
    if (!error.isEmpty())
        return fail(error);
    // The result of mkpath goes unchecked; a folder that cannot be made shows up as the
    // savePicture error below.
    QDir().mkpath(args[1]);
    for (const QString& file : args.mid(2)) {
        // completeBaseName drops only the last suffix, so "tile.png" looks up the artwork "tile";
        // the full file name, suffix included, becomes the output path.
        const QString name = QFileInfo(file).completeBaseName();
        const content::ArtPicture art = content::artwork(name, tiles);
        // The run stops at the first unknown name, and pictures already written stay on disk.
        if (art.image.isNull())
            return fail(QStringLiteral("no artwork is named \"%1\"").arg(name));
        const QString path = QDir(args[1]).filePath(file);
        if (!content::savePicture(art.image, path, art.opaque))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}

int writeData(const QStringList& args)
{
    if (args.size() != 4)
        return fail(
            QStringLiteral("usage: data <subjects.txt> <words.txt> <files folder> <cache>"));
    QString error;
    const QList<content::SubjectTile> subjects = content::readSubjects(args[0], &error);
    if (!error.isEmpty())
        return fail(error);
    const QList<content::WordRow> rows = content::readWords(args[1], subjects, &error);
    if (!error.isEmpty())
        return fail(error);
    // The tools are checked only after both lists parse, so list errors come first; %1 fills both
    // the program and the package name.
    for (const char* tool : { "espeak-ng", "sox" })
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return fail(QStringLiteral("the program %1 is not installed (Debian package %1; "
                                       "tools/install-deps installs it)")
                            .arg(QLatin1String(tool)));
    if (!content::writeDataSet(subjects, rows, args[2], args[3], &error))
        return fail(error);
    return 0;
}

int writeSheets(const QStringList& args)
{
    if (args.size() != 4)
        return fail(
            QStringLiteral("usage: sheets <subjects.txt> <files folder> <art folder> <out>"));
    QString error;
    const QList<content::SubjectTile> subjects = content::readSubjects(args[0], &error);
    if (!error.isEmpty())
        return fail(error);
    if (!content::writeContactSheets(subjects, args[1], args[2], args[3], &error))
        return fail(error);
    return 0;
}

// Qt's note that an offscreen run has no runtime folder says nothing useful at build time.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only messages beginning "QStandardPaths:" are dropped; all others print, with warnings
    // prefixed.
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before QGuiApplication is built, so messages from its startup pass through the
    // filter too.
    qInstallMessageHandler(quietHandler);
    // Set before the application object exists, since the platform plugin is chosen when it is
    // constructed; this overrides any platform already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // mid(1) drops the program's own name.
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return fail(QStringLiteral("usage: art | data | sheets ..."));
    // The fonts are checked for every command, data and sheets included, before the command is
    // even recognised.
    if (const QString missing = missingFont(); !missing.isEmpty())
        return fail(missing);
    const QString command = args.first();
    if (command == QLatin1String("art"))
        return drawArt(args.mid(1));
    if (command == QLatin1String("data"))
        return writeData(args.mid(1));
    if (command == QLatin1String("sheets"))
        return writeSheets(args.mid(1));
    return fail(QStringLiteral("unknown command \"%1\"").arg(command));
}
