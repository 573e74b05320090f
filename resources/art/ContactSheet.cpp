/*
 * Renders PNG contact sheets for review. writeContactSheets walks the subjects in order, writes
 * one grid sheet per subject and then one packed sheet of all artwork into the output folder, and
 * stops at the first sheet that cannot be saved. Each subject sheet reads the subject's folder for
 * .edi pictures, decoding them as PNG. Each picture is captioned with a length in seconds that
 * waveSeconds reads from the matching .eda file, parsed as a RIFF WAVE. The artwork sheet gathers
 * .png and .pixels files from every subfolder, packs them onto shelves and draws each one over a
 * checker board.
 */
#include "resources/art/ContactSheet.h"

#include "resources/art/Canvas.h"
#include "resources/art/Pixels.h"
#include "resources/words/WordList.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace content {

namespace {

    // The length in seconds of a PCM wave file; negative when it is not one.
    double waveSeconds(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        // The whole file is read at once. Anything shorter than the 44-byte canonical header, or
        // lacking the RIFF and WAVE tags, counts as not a wave.
        const QByteArray bytes = file.readAll();
        if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
            return -1;
        quint32 byteRate = 0;
        // Walks the chunks that follow the 12-byte RIFF header. The loop condition keeps each
        // 8-byte chunk header (4-byte id, then a little-endian 4-byte size) inside the buffer.
        for (qsizetype at = 12; at + 8 <= bytes.size();) {
            const QByteArray id = bytes.mid(at, 4);
            const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
            // The byte rate sits 8 bytes into the fmt chunk body, after the format, the channel
            // count and the sample rate, hence the check for 20 bytes from the chunk start.
            if (id == "fmt " && at + 20 <= bytes.size())
                byteRate = qFromLittleEndian<quint32>(bytes.constData() + at + 16);
            // Seconds are data bytes divided by bytes per second, so 88200 data bytes at 44100
            // bytes/s give 2.0. A data chunk met before any fmt chunk leaves the rate at 0 and
            // yields -1.
            if (id == "data")
                return byteRate ? double(size) / byteRate : -1;
            // Chunks are padded to an even length, so a 17-byte chunk advances 8 + 17 + 1 = 26
            // bytes.
            at += 8 + size + (size & 1);
        }
        return -1;
    }

    void sortLikeTheFileList(QStringList& names)
    {
        // Orders names case-insensitively, so "apple" sorts before "Banana" instead of after it as
        // plain code-point order would put it.
        std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    }

    const QColor kSheetBackground(0xF2, 0xF4, 0xF7);
    const QColor kCaption(0x22, 0x2B, 0x36);

    bool subjectSheet(
        const SubjectTile& subject, const QString& filesFolder, const QString& out, QString* error)
    {
        // The subject's pictures and recordings are looked up in a folder named after the subject
        // inside filesFolder.
        const QDir folder(QDir(filesFolder).filePath(subject.subject));
        QStringList names = folder.entryList({ QStringLiteral("*.edi") }, QDir::Files);
        sortLikeTheFileList(names);
        const int columns = 6, cellW = 316, cellH = 284, top = 64;
        // There is always at least one row, so an empty folder still gives a sheet with its
        // heading. For example, 13 pictures give (13 + 5) / 6 = 3 rows and a 1912 x 926 image.
        const int rows = std::max<int>(1, (names.size() + columns - 1) / columns);
        QImage sheet(columns * cellW + 16, top + rows * cellH + 10, QImage::Format_RGB32);
        sheet.fill(kSheetBackground);
        QPainter p;
        beginPainting(p, sheet);
        p.setPen(kCaption);
        p.setFont(plainFont(26));
        // The heading reports the length of "1.eda"; when that file is missing or is not a wave,
        // it shows -1.00 s.
        const double chime = waveSeconds(folder.filePath(QStringLiteral("1.eda")));
        p.drawText(QRectF(16, 8, sheet.width() - 32, 48), Qt::AlignVCenter | Qt::AlignLeft,
            QStringLiteral("%1  —  %2 pictures, chime %3 s")
                .arg(subject.subject)
                .arg(names.size())
                .arg(chime, 0, 'f', 2));
        for (int i = 0; i < names.size(); ++i) {
            // Cells fill row by row: picture 7 lands in column 1 of row 1, at (324, 348).
            const QRectF cell(8 + (i % columns) * cellW, top + (i / columns) * cellH, cellW, cellH);
            // Each .edi file is decoded as PNG whatever its extension; a failed read gives a null
            // image and leaves the cell's picture area empty.
            const QImage picture = QImageReader(folder.filePath(names[i]), "png").read();
            p.drawImage(QPointF(cell.left() + 8, cell.top()), picture);
            // Dropping the last four characters removes ".edi", leaving the name that is shown and
            // passed to wordOfFileName.
            const QString name = names[i].chopped(4);
            const QString word = wordOfFileName(name);
            // The recording is looked up by the word, not by the picture's file name.
            const double seconds = waveSeconds(folder.filePath(word + QStringLiteral(".eda")));
            p.setFont(plainFont(14, false));
            p.setPen(kCaption);
            p.drawText(QRectF(cell.left() + 8, cell.top() + 230, 300, 22),
                Qt::AlignLeft | Qt::AlignVCenter, name);
            // A missing or unreadable recording is shown in red, with the file name it was
            // expected under.
            p.setPen(seconds < 0 ? QColor(0xC6, 0x28, 0x28) : QColor(0x55, 0x60, 0x6E));
            p.drawText(QRectF(cell.left() + 8, cell.top() + 250, 300, 22),
                Qt::AlignLeft | Qt::AlignVCenter,
                seconds < 0 ? QStringLiteral("no recording \"%1.eda\"").arg(word)
                            : QStringLiteral("\"%1\"  %2 s").arg(word).arg(seconds, 0, 'f', 2));
        }
        p.end();
        if (!sheet.save(out, "PNG")) {
            *error = QStringLiteral("cannot write %1").arg(out);
            return false;
        }
        return true;
    }

    bool artworkSheet(const QString& artFolder, const QString& out, QString* error)
    {
        QStringList paths;
        // Subfolders are searched too; each label keeps the path relative to artFolder.
        QDirIterator it(artFolder, { QStringLiteral("*.png"), QStringLiteral("*.pixels") },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        sortLikeTheFileList(paths);
        // Shelf packing: pictures left to right, a new shelf when the row is full. Small pictures
        // are shown four times as large as well.
        const int width = 2100;
        struct Placed {
            QString label;
            QImage image;
            QPointF at;
        };
        QList<Placed> placed;
        qreal x = 16, y = 16, shelf = 0;
        for (const QString& path : paths) {
            QImage image = readPicture(path);
            const QString label = QDir(artFolder).relativeFilePath(path)
                + QStringLiteral("  %1x%2").arg(image.width()).arg(image.height());
            // Pictures 100 pixels wide or less are enlarged four times with nearest-pixel scaling,
            // so 64x48 becomes 256x192.
            if (image.width() <= 100)
                image = image.scaled(image.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation);
            // Each slot is at least 244 wide so that its label fits, and 30 taller than the
            // picture: 22 for the label above it and 8 of gap.
            const qreal w = std::max<qreal>(image.width(), 220) + 24, h = image.height() + 30;
            // A slot that would pass the right edge starts a new shelf below the tallest slot so
            // far. With 300-wide pictures each slot is 324 wide and the seventh wraps, since 16 +
            // 6 x 324 + 324 = 2284 > 2100. A slot wider than the whole sheet is still placed at x
            // = 16 and runs past the edge.
            if (x + w > width) {
                x = 16;
                y += shelf;
                shelf = 0;
            }
            placed.append({ label, image, QPointF(x, y) });
            x += w;
            shelf = std::max(shelf, h);
        }
        // The height is known only after packing, so the sheet is created afterwards from the last
        // shelf's bottom.
        QImage sheet(width, int(y + shelf + 16), QImage::Format_RGB32);
        sheet.fill(QColor(0xC8, 0xCE, 0xD6));
        QPainter p;
        beginPainting(p, sheet);
        for (const Placed& pl : placed) {
            // A checker board shows where a picture is transparent.
            const QRectF area(pl.at + QPointF(0, 22), pl.image.size());
            // The 8-pixel squares alternate by (cx + cy) / 8, and the last row and column are
            // trimmed to the picture's size.
            for (int cy = 0; cy < area.height(); cy += 8)
                for (int cx = 0; cx < area.width(); cx += 8)
                    p.fillRect(QRectF(area.left() + cx, area.top() + cy,
                                   std::min<qreal>(8, area.width() - cx),
                                   std::min<qreal>(8, area.height() - cy)),
                        ((cx + cy) / 8) % 2 ? QColor(0xE0, 0xE0, 0xE0) : QColor(0xFF, 0xFF, 0xFF));
            p.drawImage(area.topLeft(), pl.image);
            p.setPen(kCaption);
            p.setFont(plainFont(14, false));
            p.drawText(QRectF(pl.at, QSizeF(600, 20)), Qt::AlignLeft | Qt::AlignVCenter, pl.label);
        }
        p.end();
        if (!sheet.save(out, "PNG")) {
            *error = QStringLiteral("cannot write %1").arg(out);
            return false;
        }
        return true;
    }

} // namespace

// Writes one subject-<name>.png per subject, with the name lower-cased and spaces turned into
// hyphens ("Farm Animals" gives subject-farm-animals.png), then artwork.png. The first sheet that
// fails returns false with error set, and the sheets after it are not written.
bool writeContactSheets(const QList<SubjectTile>& subjects, const QString& filesFolder,
    const QString& artFolder, const QString& outFolder, QString* error)
{
    // The result of mkpath is not checked; a folder that cannot be made shows up as a failed save.
    QDir().mkpath(outFolder);
    const QDir out(outFolder);
    for (const SubjectTile& s : subjects) {
        QString name = s.subject.toLower();
        name.replace(QLatin1Char(' '), QLatin1Char('-'));
        if (!subjectSheet(
                s, filesFolder, out.filePath(QStringLiteral("subject-%1.png").arg(name)), error))
            return false;
    }
    return artworkSheet(artFolder, out.filePath(QStringLiteral("artwork.png")), error);
}

} // namespace content
