#pragma once
// The table of hostile subject folders that every game's page is played on: missing and empty
// folders, files that are not pictures or not waves, special files under picture and recording
// names, folders named like files and odd file names. Each game's test derives from
// BadFolderTest (at the end), gives what it expects of every case and plays its own page; this
// header builds the folders, opens the page, closes the result messages by real clicks while
// noting what they showed, ends a hung run, and checks that a page still answers afterwards.
#include "games/GamePage.h"
#include "platform/audio/Audio.h"
#include "platform/forms/Paths.h"
#include "platform/registry/Registry.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"
#include "shell/msg_LOSE.h"
#include "shell/msg_WIN.h"
#include "support/AudioEventLog.h"
#include "support/CheckBounds.h"
#include "support/PageEvents.h"
#include "support/PictureFiles.h"
#include "support/Screenshots.h"
#include "support/SlowPicture.h"
#include "support/TestProfile.h"
#include "support/TestWave.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

#include <sys/stat.h>
#include <unistd.h>

namespace badfolders {

inline mdi_MAIN* mainWindow() { return forms::loaded<mdi_MAIN>(); }
inline frm_MENUSUB* menu() { return forms::loaded<frm_MENUSUB>(); }

// Ends the whole run when the main thread does not come back in time: a hang fails loudly
// instead of waiting for CTest's timeout.
class Watchdog {
public:
    Watchdog()
        : thread([this] { run(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        thread.join();
    }
    void arm(const QByteArray& what, std::chrono::seconds limit)
    {
        {
            std::lock_guard lock(mutex);
            label = what;
            deadline = std::chrono::steady_clock::now() + limit;
            armed = true;
        }
        wake.notify_all();
    }
    void disarm()
    {
        {
            std::lock_guard lock(mutex);
            armed = false;
        }
        wake.notify_all();
    }

private:
    void run()
    {
        std::unique_lock lock(mutex);
        while (!stop) {
            if (!armed) {
                wake.wait(lock, [this] { return armed || stop; });
                continue;
            }
            const auto until = deadline;
            if (!wake.wait_until(
                    lock, until, [&] { return !armed || stop || deadline != until; })) {
                std::fprintf(stderr, "FAIL! : tst_baddata: case \"%s\" hangs: no answer in time\n",
                    label.constData());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    bool armed = false;
    bool stop = false;
    QByteArray label;
    std::chrono::steady_clock::time_point deadline;
    std::thread thread;
};

// A click on the face of a picture button (a pane of the control library), as the child gives it.
inline void clickPane(QWidget* pane)
{
    QVERIFY(pane && pane->isVisible());
    QWidget* face = pane->childAt(pane->rect().center());
    QVERIFY(face);
    click(face);
}

// Whether the label shows text whole: every line within its width, every line within its height.
inline std::function<bool(const QString&)> fitsIn(const QLabel* label)
{
    const QRectF box = label->contentsRect();
    const QFont font = label->font();
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    return [=](const QString& text) {
        const QRectF needed = QFontMetricsF(font).boundingRect(box, flags, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
}

// What a result message showed.
struct Shown {
    QString kind; // "win" or "lose"
    QString text;
    bool picture1 = false; // picMAIN holds a picture
    bool picture2 = false; // picMAIN2 holds a picture (lose only)
    QString tag1, tag2;
    std::function<bool(const QString&)> fits; // of the message's label
};

// A win message as expected: its text, a picture, and the recording its picture speaks.
inline Shown winMessage(const QString& text, const QString& recording)
{
    return { QStringLiteral("win"), text, true, false, recording, {}, {} };
}

// A text too long for its label is shown as its beginning, broken into lines and ending in "…".
inline bool shownShortened(const QString& shown, const QString& text)
{
    if (!shown.endsWith(QChar(0x2026)))
        return false;
    const auto squeezed
        = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    return squeezed(text).startsWith(squeezed(shown.chopped(1)));
}

// The messages shown against those expected, one by one: each shown whole, and as it is unless
// it is too long for its label, with the pictures and recordings expected.
inline void checkShown(const QList<Shown>& shown, const QList<Shown>& expected)
{
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype k = 0; k < expected.size(); ++k) {
        const Shown& got = shown[k];
        const Shown& want = expected[k];
        QCOMPARE(got.kind, want.kind);
        QVERIFY2(got.fits(got.text), qPrintable(got.text));
        if (got.fits(want.text))
            QCOMPARE(got.text, want.text);
        else
            QVERIFY2(shownShortened(got.text, want.text), qPrintable(got.text));
        QCOMPARE(got.picture1, want.picture1);
        QCOMPARE(got.picture2, want.picture2);
        QCOMPARE(got.tag1, want.tag1);
        QCOMPARE(got.tag2, want.tag2);
    }
}

// With LINGOPUP_SCREENSHOT_DIR set, each message is saved there as a picture, to look at, named
// after the test program, its case (or function) and the message's number.
inline void keepPicture(QWidget* message, int number)
{
    if (screenshots::folder().isEmpty())
        return;
    QString name = QString::fromUtf8(
        QTest::currentDataTag() ? QTest::currentDataTag() : QTest::currentTestFunction());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    screenshots::save(message,
        QStringLiteral("%1-%2-%3.png").arg(QCoreApplication::applicationName(), name).arg(number));
}

// Closes every result message as soon as it shows: notes what it shows, runs whileOpen, clicks
// its pictures (which speak their words) and then its Close button, all by real clicks.
class MessageCloser : public QObject {
public:
    MessageCloser()
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            if (msg_WIN* w = forms::loaded<msg_WIN>(); w && w->isVisible()) {
                if (whileOpen)
                    whileOpen();
                keepPicture(w, int(shown.size()));
                shown.append({ QStringLiteral("win"), w->lblWellDoneYouFound->Caption(),
                    !w->picMAIN->Picture().isNull(), false, w->picMAIN->Tag, {},
                    fitsIn(w->lblWellDoneYouFound) });
                click(w->picMAIN);
                click(w->cmdClosemsg_WIN);
            }
            if (msg_LOSE* l = forms::loaded<msg_LOSE>(); l && l->isVisible()) {
                if (whileOpen)
                    whileOpen();
                keepPicture(l, int(shown.size()));
                shown.append({ QStringLiteral("lose"), l->lblSorryYouFound->Caption(),
                    !l->picMAIN->Picture().isNull(), !l->picMAIN2->Picture().isNull(),
                    l->picMAIN->Tag, l->picMAIN2->Tag, fitsIn(l->lblSorryYouFound) });
                click(l->picMAIN);
                click(l->picMAIN2);
                click(l->cmdClose);
            }
        });
        poll.start(10);
    }
    QList<Shown> shown;
    // What a test looks at while each message is open.
    std::function<void()> whileOpen;

private:
    QTimer poll;
};

// ---- the files of a case ----

inline QByteArray pictureBytes(const QString& word, int hue)
{
    QImage image(300, 228, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue % 360, 120, 240));
    QPainter p(&image);
    p.drawText(image.rect(), Qt::AlignCenter, word);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray waveBytes() { return testwave::square(0.04, 22050, 1, 16, 0.18); }

inline quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header claims a picture of width by height pixels.
inline QByteArray pictureClaimingSize(quint32 width, quint32 height)
{
    QByteArray bytes = pictureBytes(QStringLiteral("x"), 0);
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, 5 more bytes, CRC.
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    qToBigEndian(crc32(bytes.mid(12, 17)), bytes.data() + 29);
    return bytes;
}

// One chunk of a PNG file: length, type, data, checksum.
inline QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray length(4, '\0');
    qToBigEndian(quint32(data.size()), length.data());
    const QByteArray body = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(body), crc.data());
    return length + body + crc;
}

// A real PNG of width by height white pixels (8-bit RGB): small on disk, since one colour packs
// well, but width * height * 3 bytes to inflate.
inline QByteArray pictureOfSize(quint32 width, quint32 height)
{
    QByteArray pixels;
    pixels.reserve(qsizetype(height) * (1 + 3 * qsizetype(width)));
    // Each row: filter type 0, then its pixels.
    const QByteArray row = QByteArray(1, '\0') + QByteArray(3 * qsizetype(width), '\xff');
    for (quint32 y = 0; y < height; ++y)
        pixels += row;
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // RGB
    // qCompress puts the length before the zlib stream.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", qCompress(pixels).mid(4)) + pngChunk("IEND", {});
}

// Whether a word picture reads as a picture: a page shows nothing of a file that does not, and
// a picture wider or higher than 4096 pixels, by its header or as decoded, is taken as one that
// does not.
inline bool readsAsPicture(const QString& path)
{
    QImageReader reader(path);
    const auto tooLarge = [](QSize size) { return size.width() > 4096 || size.height() > 4096; };
    if (tooLarge(reader.size()))
        return false;
    const QImage image = reader.read();
    return !image.isNull() && !tooLarge(image.size());
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file whose name is given as raw bytes, which need not be valid UTF-8.
inline bool writeRawName(const QString& folder, const QByteArray& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    std::ofstream out(
        QFile::encodeName(folder).toStdString() + '/' + name.toStdString(), std::ios::binary);
    out.write(bytes.constData(), bytes.size());
    return bool(out);
}

inline bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path), 0644) == 0; }

inline bool makeLink(const QString& target, const QString& path)
{
    return ::symlink(QFile::encodeName(target), QFile::encodeName(path)) == 0;
}

// A word's picture and recording, as the data set has them.
inline bool goodWord(const QString& folder, const QString& fileName, const QString& word, int hue)
{
    return writeFile(folder + u'/' + fileName, pictureBytes(word, hue))
        && writeFile(folder + u'/' + word + QStringLiteral(".eda"), waveBytes());
}

inline const QStringList kWords { "cow", "duck", "goat", "hen", "horse", "pig", "sheep", "dog" };

inline bool goodWords(const QString& folder)
{
    for (int i = 0; i < kWords.size(); ++i)
        if (!goodWord(folder, kWords[i] + QStringLiteral(".edi"), kWords[i], i * 45))
            return false;
    return true;
}

// ---- the cases ----

// The case whose pictures are slow to decode, on which a page's answers to clicks are timed.
inline constexpr const char* kSlowPictures = "pictures slow to decode";

// Builds a case's files below the program folder; subjectFolder is program folder/files/subject.
using Build = std::function<bool(const QString& programFolder, const QString& subjectFolder)>;

struct Case {
    QByteArray tag;
    QString subject;
    Build build;
};

// Fills one case row by row: add("tag") << subject << Build(...).
struct RowBuilder {
    Case* row;
    RowBuilder operator<<(const QString& subject) const
    {
        row->subject = subject;
        return *this;
    }
    RowBuilder operator<<(Build build) const
    {
        row->build = std::move(build);
        return *this;
    }
};

inline QList<Case> cases()
{
    QList<Case> all;
    const auto add = [&all](const char* tag) {
        all.append({ tag, {}, {} });
        return RowBuilder { &all.last() };
    };
    const QString farm = QStringLiteral("Farm Animals");

    add("no files folder") << farm << Build([](const QString&, const QString&) { return true; });

    add("no subject folder") << farm << Build([](const QString& root, const QString&) {
        return goodWords(root + QStringLiteral("/files/birds"));
    });

    add("empty subject folder") << farm << Build([](const QString&, const QString& s) {
        return QDir().mkpath(s);
    });

    add("subject folder is a file") << farm << Build([](const QString&, const QString& s) {
        return writeFile(s, pictureBytes(QStringLiteral("cow"), 0));
    });

    add("six pictures only") << farm << Build([](const QString&, const QString& s) {
        for (int i = 0; i < 6; ++i)
            if (!goodWord(s, kWords[i] + QStringLiteral(".edi"), kWords[i], i * 45))
                return false;
        return true;
    });

    add("folders named like pictures") << farm << Build([](const QString&, const QString& s) {
        for (int i = 0; i < 3; ++i)
            if (!goodWord(s, kWords[i] + QStringLiteral(".edi"), kWords[i], i * 45))
                return false;
        for (const QString& w :
            QStringList { "ant", "bee", "cat", "elk", "fox", "gnu", "yak", "owl" })
            if (!QDir().mkpath(s + u'/' + w + QStringLiteral(".edi")))
                return false;
        return true;
    });

    add("special files named like pictures")
        << farm << Build([](const QString& root, const QString& s) {
               QDir().mkpath(s);
               const QString pipe = root + QStringLiteral("/pipe");
               if (!makeFifo(pipe))
                   return false;
               for (const QString& w : QStringList { "ant", "bee", "cat", "elk" })
                   if (!makeLink(pipe, s + u'/' + w + QStringLiteral(".edi")))
                       return false;
               for (const QString& w : QStringList { "fox", "gnu", "yak", "owl" })
                   if (!makeLink(
                           QStringLiteral("/dev/zero"), s + u'/' + w + QStringLiteral(".edi")))
                       return false;
               for (const QString& w : QStringList { "emu", "ram" })
                   if (!makeFifo(s + u'/' + w + QStringLiteral(".edi")))
                       return false;
               return makeLink(s + QStringLiteral("/nowhere"), s + QStringLiteral("/bat.edi"));
           });

    add("pictures that are not pictures") << farm << Build([](const QString&, const QString& s) {
        const QByteArray png = pictureBytes(QStringLiteral("x"), 0);
        const QList<QByteArray> contents { QByteArray(), QByteArray("not a picture\n"),
            png.left(60), png.left(8) + QByteArray(500, '\x7f'),
            QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(300, '\0'),
            QByteArray("GIF89a") + QByteArray(20, '\xff'), pictureClaimingSize(60000, 60000),
            waveBytes() };
        for (int i = 0; i < kWords.size(); ++i)
            if (!writeFile(s + u'/' + kWords[i] + QStringLiteral(".edi"), contents[i])
                || !writeFile(s + u'/' + kWords[i] + QStringLiteral(".eda"), waveBytes()))
                return false;
        return true;
    });

    // Pictures that declare a size beyond any page: most of them 8000 by 8000 pixels (200 KB
    // each, 192 MB to inflate), one a strip just too wide, one exactly as wide as allowed.
    add("pictures of huge dimensions") << farm << Build([](const QString&, const QString& s) {
        const QByteArray huge = pictureOfSize(8000, 8000);
        for (int i = 0; i < kWords.size(); ++i) {
            const QByteArray picture = i < 6 ? huge : pictureOfSize(i == 6 ? 4097 : 4096, 64);
            if (!writeFile(s + u'/' + kWords[i] + QStringLiteral(".edi"), picture)
                || !writeFile(s + u'/' + kWords[i] + QStringLiteral(".eda"), waveBytes()))
                return false;
        }
        return true;
    });

    // Pictures far larger than their headers declare, tens of bytes to 100 KB each: an icon whose
    // directory says 16 x 16 around a PNG of 5790 x 5790 (128 MB to inflate), and a GIF whose
    // frame of 1 x 1 lies on a screen of 5000 x 5000 (95 MB).
    const auto everyWord = [](std::function<QByteArray()> make) {
        return Build([make](const QString&, const QString& s) {
            const QByteArray picture = make();
            for (const QString& word : kWords)
                if (!writeFile(s + u'/' + word + QStringLiteral(".edi"), picture)
                    || !writeFile(s + u'/' + word + QStringLiteral(".eda"), waveBytes()))
                    return false;
            return true;
        });
    };
    add("icons larger inside than they say") << farm << everyWord([] {
        return picturefiles::iconAround(picturefiles::png(QSize(5790, 5790)), 16);
    });
    add("GIF screens far larger than their frames")
        << farm << everyWord([] { return picturefiles::gif(QSize(5000, 5000), QSize(1, 1)); });
    // Legal pictures that covering a card's box would enlarge hundreds of times (a 4096 x 2 PNG to
    // 466944 x 228, 425 MB), read at their own sizes.
    add("PNG strips of 4096 x 2") << farm
                                  << everyWord([] { return picturefiles::png(QSize(4096, 2)); });
    add("GIF strips of 4000 x 1") << farm << everyWord([] {
        return picturefiles::gif(QSize(4000, 1), QSize(4000, 1));
    });

    add("pictures nobody may read") << farm << Build([](const QString&, const QString& s) {
        if (!goodWords(s))
            return false;
        for (int i = 0; i < kWords.size(); i += 2)
            if (::chmod(QFile::encodeName(s + u'/' + kWords[i] + QStringLiteral(".edi")), 0) != 0)
                return false;
        return true;
    });

    add("recordings that are not waves") << farm << Build([](const QString&, const QString& s) {
        if (!goodWords(s))
            return false;
        const QByteArray wave = waveBytes();
        QByteArray noChannels = wave;
        qToLittleEndian<quint16>(0, noChannels.data() + 22);
        QByteArray hugeData = wave;
        qToLittleEndian<quint32>(0x7FFFFFF0u, hugeData.data() + 40);
        const QList<QByteArray> contents { QByteArray(), QByteArray("not a wave\n"),
            QByteArray("RIFF\x10\0\0\0WAVE", 12), wave.left(30), noChannels, hugeData,
            QByteArray("ID3\x03\0\0\0\0\0\0", 10) + QByteArray(400, '\x55'),
            pictureBytes(QStringLiteral("x"), 0) };
        for (int i = 0; i < kWords.size(); ++i) {
            const QString path = s + u'/' + kWords[i] + QStringLiteral(".eda");
            if (!QFile::remove(path) || !writeFile(path, contents[i]))
                return false;
        }
        return true;
    });

    add("folders named like recordings") << farm << Build([](const QString&, const QString& s) {
        if (!goodWords(s))
            return false;
        for (const QString& w : kWords) {
            const QString path = s + u'/' + w + QStringLiteral(".eda");
            if (!QFile::remove(path) || !QDir().mkpath(path))
                return false;
        }
        return true;
    });

    add("special files named like recordings")
        << farm << Build([](const QString& root, const QString& s) {
               if (!goodWords(s))
                   return false;
               const QString pipe = root + QStringLiteral("/pipe");
               if (!makeFifo(pipe))
                   return false;
               for (int i = 0; i < kWords.size(); ++i) {
                   const QString path = s + u'/' + kWords[i] + QStringLiteral(".eda");
                   if (!QFile::remove(path))
                       return false;
                   const bool made = i % 4 == 0 ? makeFifo(path)
                       : i % 4 == 1             ? makeLink(pipe, path)
                       : i % 4 == 2             ? makeLink(QStringLiteral("/dev/zero"), path)
                                                : makeLink(s + QStringLiteral("/nowhere"), path);
                   if (!made)
                       return false;
               }
               return true;
           });

    add("odd file names") << farm << Build([](const QString&, const QString& s) {
        const QStringList names { "01 ice.cream.edi", "red  apple.edi",
            QString::fromUtf8("čáp.edi"), QString::fromUtf8("鸡.edi"),
            QString::fromUtf8("🐄 moo.edi"), "x.edi", "Cow.EDI", "back\\slash.edi", "new\nline.edi",
            "<b>bold<b> & co.edi" };
        for (int i = 0; i < names.size(); ++i) {
            const QString word
                = names[i].left(names[i].size() - 4).mid(names[i].at(2) == u' ' ? 3 : 0);
            if (!goodWord(s, names[i], word, i * 35))
                return false;
        }
        // Names that hold no word, and files that are not pictures by their name.
        for (const QString& name : QStringList { ".edi", "01 .edi", " type_us.edi", "   .edi",
                 "cow", "cow.edi.bak", "cow.png", "edi" })
            if (!writeFile(s + u'/' + name, pictureBytes(QStringLiteral("?"), 0)))
                return false;
        return true;
    });

    // Picture names whose words, read as paths, lead to recordings outside the data folder.
    add("names that climb out of the folder")
        << farm << Build([](const QString& root, const QString& s) {
               for (int i = 0; i < 4; ++i) {
                   const QString word = QStringLiteral("..\\..\\outside\\") + kWords[i];
                   if (!writeFile(s + u'/' + word + QStringLiteral(".edi"),
                           pictureBytes(kWords[i], i * 45))
                       || !writeFile(
                           root + QStringLiteral("/outside/") + kWords[i] + QStringLiteral(".eda"),
                           waveBytes()))
                       return false;
               }
               for (int i = 4; i < kWords.size(); ++i)
                   if (!goodWord(s, kWords[i] + QStringLiteral(".edi"), kWords[i], i * 45))
                       return false;
               return true;
           });

    // 247 bytes with the prefix and the extension: near the file system's limit of 255.
    add("very long names") << farm << Build([](const QString&, const QString& s) {
        for (int i = 0; i < 8; ++i) {
            QString word = QStringLiteral("very long words ").repeated(15);
            word.replace(0, 1, QChar(u'a' + i));
            if (!goodWord(
                    s, QStringLiteral("0%1 ").arg(i) + word + QStringLiteral(".edi"), word, i * 45))
                return false;
        }
        return true;
    });

    add("very long names without blanks") << farm << Build([](const QString&, const QString& s) {
        for (int i = 0; i < 8; ++i) {
            const QString word(240, QChar(u'a' + i));
            if (!goodWord(
                    s, QStringLiteral("0%1 ").arg(i) + word + QStringLiteral(".edi"), word, i * 45))
                return false;
        }
        return true;
    });

    add("names that give too few words") << farm << Build([](const QString&, const QString& s) {
        for (const QString& name : QStringList { ".edi", "01 .edi", "02 .edi", " type_us.edi",
                 "cow.edi", "01 cow.edi", "02 cow.edi", "cow type_us.edi", "duck type_uk.edi",
                 "goat type_uk.edi", "hen.edi", "hen type_uk.edi" })
            if (!writeFile(s + u'/' + name, pictureBytes(name, 20)))
                return false;
        return true;
    });

    add("names of the other variant only") << farm << Build([](const QString&, const QString& s) {
        for (int i = 0; i < kWords.size(); ++i)
            if (!goodWord(s, kWords[i] + QStringLiteral(" type_uk.edi"), kWords[i], i * 45))
                return false;
        return true;
    });

    add("names that are not UTF-8") << farm << Build([](const QString&, const QString& s) {
        for (int i = 0; i < 8; ++i)
            if (!writeRawName(s, QByteArray("caf\xe9 ") + QByteArray::number(i) + ".edi",
                    pictureBytes(QStringLiteral("?"), i * 45)))
                return false;
        return true;
    });

    add("a very full folder") << farm << Build([](const QString&, const QString& s) {
        const QByteArray png = pictureBytes(QStringLiteral("many"), 200);
        for (int i = 0; i < 1500; ++i)
            if (!writeFile(s + QStringLiteral("/word%1.edi").arg(i), png))
                return false;
        return true;
    });

    add("subject written in another case, not ASCII")
        << QString::fromUtf8("Čísla & Tečky.v2") << Build([](const QString& root, const QString&) {
               return goodWords(root + QString::fromUtf8("/files/čÍSLA & tečky.V2"));
           });

    // Small files that take a second or more each to decode (slowpicture): the page must answer
    // meanwhile, and show each picture as it arrives.
    add(kSlowPictures) << farm << Build([](const QString&, const QString& s) {
        for (int i = 0; i < kWords.size(); ++i)
            if (!writeFile(s + u'/' + kWords[i] + QStringLiteral(".edi"),
                    slowpicture::bytes(QColor::fromHsv(i * 45, 200, 220)))
                || !writeFile(s + u'/' + kWords[i] + QStringLiteral(".eda"), waveBytes()))
                return false;
        return true;
    });

    return all;
}

// Adds the columns "subject", "build" and "expect" and one row per case, with what the game
// expects of it. A case the game gives no expectation for fails the table, so a new case is
// never silently skipped.
template <class Expect> void addRows(const QHash<QByteArray, Expect>& expect)
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<Build>("build");
    QTest::addColumn<Expect>("expect");
    for (const Case& c : cases()) {
        if (!expect.contains(c.tag))
            qFatal("no expectation for the case \"%s\"", c.tag.constData());
        QTest::newRow(c.tag.constData()) << c.subject << c.build << expect.value(c.tag);
    }
}

// How far a case may raise the process's peak memory: the page with its sounds and its pictures
// at their shown sizes takes a few tens of megabytes; one picture decoded far beyond what a page
// shows takes a hundred and more.
inline constexpr qint64 kCaseMemoryKb = 100 * 1024;

// CTest plays the table in several shards at once (BADDATA_SHARD=k/n): each case waits on real
// sound, and one process playing them all would hold up the suite.
inline bool inThisShard()
{
    static int row = -1;
    ++row;
    const QStringList shard = qEnvironmentVariable("BADDATA_SHARD").split(u'/');
    if (shard.size() != 2 || shard[1].toInt() < 2)
        return true;
    return row % shard[1].toInt() == shard[0].toInt();
}

// The control library ships beside the program, so the games' picture buttons are there: a link
// to the built one in the test's program folder.
inline void shipControlLibrary(const QString& programFolder)
{
    const QString library = QStringLiteral("/libcvocxctrls.so");
    QFile::link(QCoreApplication::applicationDirPath() + library, programFolder + library);
}

// One case's files in a temporary program folder, which the program uses while it lives.
class CaseFolder {
public:
    CaseFolder(const QString& subject, const Build& build)
    {
        built = root.isValid()
            && build(root.path(), root.path() + QStringLiteral("/files/") + subject);
        shipControlLibrary(root.path());
        forms::setProgramFolderForTests(root.path());
        mod_MAIN::strLANGUAGE = QStringLiteral("AMERICAN");
    }
    ~CaseFolder()
    {
        forms::setProgramFolderForTests(QString());
        // QTemporaryDir cannot remove names that are not UTF-8; the file system's own call can.
        std::error_code ignored;
        std::filesystem::remove_all(QFile::encodeName(root.path()).toStdString(), ignored);
    }
    bool isBuilt() const { return built; }
    QString path() const { return root.path(); }

private:
    QTemporaryDir root;
    bool built = false;
};

// A recording that is heard is a wave of the subject folder; nothing else ever plays.
inline void checkRecordingsPlayed(const QList<audio::Event>& events, const QString& subject)
{
    const QString folder
        = QDir(forms::appPath(QStringLiteral("\\files\\") + subject)).canonicalPath();
    for (const audio::Event& e : events) {
        if (e.type != audio::Event::Started || !e.name.endsWith(QStringLiteral(".eda")))
            continue;
        QFile played(e.name);
        QVERIFY2(QFileInfo(e.name).isFile() && played.open(QIODevice::ReadOnly)
                && played.read(12).mid(8, 4) == "WAVE",
            qPrintable(e.name));
        QVERIFY2(QFileInfo(e.name).dir().canonicalPath() == folder, qPrintable(e.name));
    }
}

// The recording a result message keeps for a word: the word's file in the subject folder; none
// for a word that would leave the folder.
inline QString recordingOf(const QString& subject, const QString& word)
{
    if (word.contains(u'/') || word.contains(u'\\') || word == u"." || word == u"..")
        return QString();
    return forms::appPath(
        QStringLiteral("\\files\\") + subject + u'\\' + word + QStringLiteral(".eda"));
}

// Shows the game menu of subject by a real click on the menu button; true when it shows that
// subject.
inline bool showGameMenu(const QString& subject)
{
    mod_MAIN::strSUBJECT = subject;
    click(mainWindow()->btnMENU);
    settle();
    return menu() && menu()->lblTITLE->Caption() == subject;
}

// How much processor time the window's thread spends on a click, and on what it posted meanwhile
// (the page's activation, its first frame), before its event loop is free again: until a timer
// of no interval started as the click returns fires. A handler that decodes a picture spends as
// much as the decoding; the effects a click plays to their end and the messages it shows wait
// for the most part, and a loaded machine hardly changes it.
inline double answerMs(const std::function<void()>& clickIt)
{
    const double start = slowpicture::threadMs();
    clickIt();
    double free = -1;
    QTimer::singleShot(0, [&free, start] { free = slowpicture::threadMs() - start; });
    while (free < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return free;
}

// The answers to clicks timed on the case of slow pictures.
struct AnswerTimes {
    bool timed = false; // the case is that of slow pictures
    QList<std::pair<QByteArray, double>> ms; // what was clicked, and its answerMs
};
inline AnswerTimes& answerTimes()
{
    static AnswerTimes times;
    return times;
}

// Clicks by clickIt; on the case of slow pictures, notes how long the window took to answer.
inline void timedClick(const QByteArray& what, const std::function<void()>& clickIt)
{
    if (!answerTimes().timed) {
        clickIt();
        return;
    }
    answerTimes().ms.append({ what, answerMs(clickIt) });
}

// Opens game number `game` (1 to 6) from the game menu on show by a real click and returns its
// page once shown and active.
template <class Page> Page* openFromGameMenu(int game)
{
    // The game menu's pictures are numbered as the game numbers less one.
    timedClick("the game's picture on the game menu",
        [game] { click(menu()->lblSubject[std::size_t(game - 1)]); });
    settle();
    Page* page = forms::loaded<Page>();
    if (!page || mainWindow()->activePage() != page)
        return nullptr;
    return page;
}

// Opens game number `game` for subject from the game menu by real clicks and returns its page
// once shown and active.
template <class Page> Page* openFromMenu(int game, const QString& subject)
{
    return showGameMenu(subject) ? openFromGameMenu<Page>(game) : nullptr;
}

// The page's list holds regular files only, under names that open them.
inline void checkListing(const games::GamePage* page)
{
    for (const QString& name : page->flbPICTURES.Files()) {
        const QFileInfo file(page->flbPICTURES.Path() + u'/' + name);
        QVERIFY2(file.isFile(), qPrintable(name));
        QVERIFY2(!name.contains(QChar::ReplacementCharacter), qPrintable(name));
    }
}

// After a case: the page is active and takes input, nothing modal or busy is left, the event
// loop turns, and the close image still leads back to the game menu.
inline void checkStillAnswers(games::GamePage* page)
{
    QPointer<games::GamePage> alive(page);
    QVERIFY(alive);
    QCOMPARE(mainWindow()->activePage(), page);
    QVERIFY(!page->inputBlocked());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!forms::loaded<msg_WIN>());
    QVERIFY(!forms::loaded<msg_LOSE>());
    bool ticked = false;
    QTimer::singleShot(0, [&] { ticked = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ticked, 2000);
    timedClick("the close image", [page] { click(page->imgCLOSE); });
    settle();
    QVERIFY(alive.isNull());
    QCOMPARE(mainWindow()->activePage(), menu());
}

// A failed case leaves no message or game page behind for the next one.
inline void closeLeftovers(games::GamePage* page)
{
    if (msg_WIN* w = forms::loaded<msg_WIN>())
        w->cmdClosemsg_WIN->click();
    if (msg_LOSE* l = forms::loaded<msg_LOSE>())
        l->cmdClose->click();
    settle();
    if (page)
        page->imgCLOSE_Click();
    settle();
}

} // namespace badfolders

Q_DECLARE_METATYPE(badfolders::Build)

namespace badfolders {

// ---- the test ----

// The table played on one game's page. A game's test derives from it, gives its page's class and
// game number to the constructor, adds its expectation of every case (addCases, with addRows) and
// plays what the opened page shows (play). Each case: its folder built, the page opened by real
// clicks from the subject's game menu, its subject label and listing checked, the game's play,
// then a page that still answers, and only recordings of the subject folder heard. A case that
// takes longer than the game's limit ends the run.
class BadFolderTest : public QObject {
    Q_OBJECT

protected:
    template <class Page>
    BadFolderTest(std::type_identity<Page>, int game, std::chrono::seconds limit)
        : open([game](const QString& subject) -> games::GamePage* {
            return openFromMenu<Page>(game, subject);
        })
        , page([]() -> games::GamePage* { return forms::loaded<Page>(); })
        , limit(limit)
    {
    }

    // addRows with the game's expectation of every case.
    virtual void addCases() = 0;
    // The game's own checks and play of the case on the page just opened; the case's
    // expectation is its column "expect".
    virtual void play(const QString& subject) = 0;

private slots:
    void initTestCase()
    {
        reg::resetHive();
        mod_MAIN::Main();
        settle();
        QVERIFY(mainWindow());
    }
    void badSubjectFolder_data() { addCases(); }
    void badSubjectFolder()
    {
        if (!inThisShard())
            QSKIP("another shard plays this case");
        QFETCH(QString, subject);
        QFETCH(Build, build);

        CaseFolder folder(subject, build);
        QVERIFY(folder.isBuilt());
        answerTimes() = { QByteArray(QTest::currentDataTag()) == kSlowPictures, {} };
        // One picture's decoding, here and now, which the answers are measured against.
        const QString slow = folder.path() + QStringLiteral("/files/") + subject + u'/'
            + kWords.first() + QStringLiteral(".edi");
        const double decodeBefore = answerTimes().timed ? slowpicture::decodeMs(slow, kShown) : 0;
        QVERIFY(decodeBefore >= 0);

        const PeakMemory memory;
        watchdog.arm(QTest::currentDataTag(), limit);
        EventLog sounds;
        games::GamePage* opened = open(subject);
        QVERIFY(opened);
        QCOMPARE(opened->subjectCaption(), subject);
        checkListing(opened);
        if (QTest::currentTestFailed())
            return;
        play(subject);
        if (QTest::currentTestFailed())
            return;
        checkStillAnswers(page());
        if (answerTimes().timed)
            checkAnswers(std::max(decodeBefore, slowpicture::decodeMs(slow, kShown)));
        watchdog.disarm();
        if (PeakMemory::reliable())
            QVERIFY2(memory.riseKb() < kCaseMemoryKb,
                qPrintable(
                    QStringLiteral("peak memory rose by %1 MB").arg(memory.riseKb() / 1024)));

        checkRecordingsPlayed(sounds.take(), subject);
    }
    void cleanup()
    {
        answerTimes() = {};
        closeLeftovers(page());
        watchdog.disarm();
    }
    void cleanupTestCase()
    {
        if (mdi_MAIN* m = mainWindow())
            m->close();
        settle();
    }

private:
    // The size the pages show word pictures at, about: the slow pictures are decoded scaled to it.
    static constexpr QSize kShown { 301, 229 };

    // Every click timed was answered within two thirds of one picture's decoding, the page opened
    // within one: a click that decoded a picture would take a whole one. No less: the decoder's
    // own code runs at the same speed in a sanitizer build, the page's code slower (a click took
    // up to 0.31 of a decode there).
    static void checkAnswers(double decodeMs)
    {
        const auto& times = answerTimes().ms;
        QVERIFY(!times.isEmpty());
        QStringList seen;
        for (const auto& [what, ms] : times)
            seen << QStringLiteral("%1 %2").arg(QString::fromUtf8(what)).arg(ms, 0, 'f', 1);
        qInfo("one picture decodes in %.1f ms; answers (ms): %s", decodeMs,
            qPrintable(seen.join(QStringLiteral(", "))));
        for (qsizetype k = 0; k < times.size(); ++k) {
            const auto& [what, ms] = times[k];
            // The first is the opening.
            const double bound = k == 0 ? decodeMs : decodeMs * 2 / 3;
            QVERIFY2(ms <= bound,
                qPrintable(QStringLiteral("%1: answered after %2 ms of processor time, one picture "
                                          "decodes in %3 ms")
                               .arg(QString::fromUtf8(what))
                               .arg(ms, 0, 'f', 1)
                               .arg(decodeMs, 0, 'f', 1)));
        }
    }

    TestProfile profile;
    Watchdog watchdog;
    const std::function<games::GamePage*(const QString& subject)> open;
    const std::function<games::GamePage*()> page;
    const std::chrono::seconds limit;
};

} // namespace badfolders
