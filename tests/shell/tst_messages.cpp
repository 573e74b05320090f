// The result messages: which picture they show, their captions and Tags, what a click on a
// picture speaks, how they close, and that the game page behind keeps its timers but takes no
// clicks while a message is open.
#include "platform/audio/Audio.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Paths.h"
#include "shell/GamePictureList.h"
#include "shell/WordPictureWorkers.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_FONTS.h"
#include "shell/mod_MAIN.h"
#include "shell/msg_LOSE.h"
#include "shell/msg_WIN.h"
#include "shell/pge_STORE.h"
#include "support/ModalRun.h"
#include "support/Screenshots.h"
#include "support/SlowPicture.h"
#include "support/TestProfile.h"
#include "support/TestWave.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A game page as the messages see it: a picture list, a timer and a clickable card.
class TestGamePage : public forms::Form, public GamePictureList {
public:
    // Sets up a page that counts what reaches it. The picture list takes only names matching
    // *.edi. The card sits at a fixed place in the page, and pageBehindTakesNoClicks aims at it.
    // Each card Click and each timer Tick adds one to a counter that the tests read and reset.
    TestGamePage()
    {
        // Limits the list to .edi files, so the .eda recordings written next to the pictures stay
        // out of what the message searches.
        flbPICTURES.setPattern(QStringLiteral("*.edi"));
        card = new forms::Image(this);
        card->setGeometry(20, 20, 100, 80);
        connect(card, &forms::Image::Click, this, [this] { ++cardClicks; });
        connect(&tmrTICK, &forms::Timer::Tick, this, [this] { ++ticks; });
    }
    QString Name() const override { return QStringLiteral("frm_TESTGAME"); }
    // The messages reach the page's pictures through this GamePictureList override. The cases
    // point the list at a folder with setPath before each message, which steers what the win
    // message can find.
    const forms::FileListBox* pictureList() const override { return &flbPICTURES; }

    forms::FileListBox flbPICTURES;
    // Stays off until pageTimerKeepsTicking enables it, and that case turns it off again, so its
    // ticks count only there.
    forms::Timer tmrTICK { nullptr, 20, false };
    // Has the page as its Qt parent, and the page lives for the whole run.
    forms::Image* card;
    int cardClicks = 0;
    int ticks = 0;
};

// Makes a 300x228 picture in one colour. The cases read the colour back at pixel (10,10). The
// optional ellipse is centred at (150,100) with radii 80 and 70, so it starts at x=70 and y=30,
// and the caption strip starts at y=170. Neither reaches that pixel, so a captioned picture still
// reads as its fill colour.
QPixmap solidPicture(const QColor& color, const QString& caption = {})
{
    QPixmap p(300, 228);
    p.fill(color);
    if (!caption.isEmpty()) {
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(color.lighter(150));
        painter.setPen(QPen(color.darker(200), 4));
        painter.drawEllipse(QPoint(150, 100), 80, 70);
        QFont f(QStringLiteral("Comic Sans MS"));
        f.setPixelSize(36);
        f.setBold(true);
        painter.setFont(f);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 170, 300, 50), Qt::AlignCenter, caption);
    }
    return p;
}

// Turns table words such as red or green into the colour that a picture is filled with and that
// the shown pixel is compared against.
QColor colorNamed(const QString& name) { return QColor::fromString(name); }

// A short PCM WAVE file, enough for the recording device to open and play.
QByteArray shortWave() { return testwave::square(0.05, 22050, 1, 16, 0.25); }

// Creates any missing parent folders first, so a table row can name a folder that does not exist
// yet. Returns false if the file cannot be opened or if not every byte is written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Creates the folders first, then writes PNG data whatever the file's extension. Returns false if
// the save fails.
bool writePicture(const QString& path, const QPixmap& picture)
{
    QDir().mkpath(QFileInfo(path).path());
    return picture.save(path, "PNG"); // picture files carry PNG data under their own extension
}

// What the workers were reading for an open message has arrived in it: what they posted goes
// before a call posted after.
void picturesArrive()
{
    // Once the pool is idle, every worker has posted its result. The marker is queued only after
    // that, so it cannot run before those posts.
    shell::pictureworkers::pool().waitForDone();
    bool after = false;
    QMetaObject::invokeMethod(
        qApp, [&after] { after = true; }, Qt::QueuedConnection);
    // QTRY_VERIFY spins the event loop until the flag is set. That loop is what delivers the
    // queued results to the open message.
    QTRY_VERIFY(after);
}

// Reads the pixel that solidPicture leaves as bare fill. A box with no picture gives an invalid
// QColor, which compares unequal to every real colour.
QColor shownColor(const forms::PictureBox* pic)
{
    const QImage image = pic->Picture().toImage();
    return image.isNull() ? QColor() : image.pixelColor(10, 10);
}

// Compares the pixel content of the two QImages, so two pixmaps with the same picture match even
// when they are different objects.
bool sameImage(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

} // namespace

// Every case opens its message over the one main window and test page made in initTestCase, so
// state carries from case to case. init empties the audio log, and cleanup checks that no message
// is left loaded. QtTest runs slots in the order they are declared, so
// closingTheMainWindowEndsTheMessage, which closes the main window, has to stay last.
class tst_messages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void winPictureFromList_data();
    void winPictureFromList();
    void givenPictureWins();
    void slowPictureArrivesInTheOpenMessage();
    void eachMessageStartsFromItsLayout();
    void winCaptionAndTag_data();
    void winCaptionAndTag();
    void loseCaptionPicturesAndTags();
    void losePictureClickSpeaksItsWord_data();
    void losePictureClickSpeaksItsWord();
    void winPictureClickSpeaksItsWord();
    void congratulationsClickIsSilent();
    void closingPlaysTheButtonSound_data();
    void closingPlaysTheButtonSound();
    void pageTimerKeepsTicking();
    void pageBehindTakesNoClicks();
    void messageIsOwnedByTheMainWindow();
    void screenshots();
    void closingTheMainWindowEndsTheMessage();

private:
    QStringList recordingsStarted();
    QStringList effectsStarted();

    TestProfile profile;
    // The folder handed to forms::setProgramFolderForTests. Every files/... path that the cases
    // write or expect lies under it, and it is removed when the test object goes.
    QTemporaryDir program;
    // A QPointer, so a main window that has been closed and deleted reads as null instead of a
    // dangling pointer.
    QPointer<mdi_MAIN> main;
    QPointer<TestGamePage> page;
    // Every read and write of events goes through this lock, including the appends made by the
    // audio observer.
    QMutex eventsLock;
    QList<audio::Event> events;
};

// Keeps only the started events whose names end in .eda, which are the word recordings. The order
// in which they started is kept.
QStringList tst_messages::recordingsStarted()
{
    QMutexLocker lock(&eventsLock);
    QStringList names;
    for (const audio::Event& e : events)
        if (e.type == audio::Event::Started && e.name.endsWith(QStringLiteral(".eda")))
            names << e.name;
    return names;
}

// The complement of recordingsStarted: every started sound whose name does not end in .eda, such
// as CLICKBUTTON.
QStringList tst_messages::effectsStarted()
{
    QMutexLocker lock(&eventsLock);
    QStringList names;
    for (const audio::Event& e : events)
        if (e.type == audio::Event::Started && !e.name.endsWith(QStringLiteral(".eda")))
            names << e.name;
    return names;
}

void tst_messages::initTestCase()
{
    QVERIFY(program.isValid());
    mod_FONTS::InstallFontSubstitutions();
    // Must come before anything resolves a path. forms::appPath and all the expected Tags are
    // built on program.path().
    forms::setProgramFolderForTests(program.path());
    // owl and duck each get a picture and a recording in Birds. emu gets neither, and the cases
    // that need a word with no file rely on that.
    const QString birds = program.path() + QStringLiteral("/files/Birds/");
    QVERIFY(writePicture(birds + QStringLiteral("owl.edi"), solidPicture(Qt::darkYellow, "owl")));
    QVERIFY(writePicture(birds + QStringLiteral("duck.edi"), solidPicture(Qt::cyan, "duck")));
    QVERIFY(writeFile(birds + QStringLiteral("owl.eda"), shortWave()));
    QVERIFY(writeFile(birds + QStringLiteral("duck.eda"), shortWave()));

    // The silence of a click must come from its path, not from a missing device.
    QVERIFY(audio::deviceAvailable());
    // Logs every audio event the program raises. Each case reads only its own part of the log,
    // because init empties it.
    audio::setObserver([this](const audio::Event& e) {
        QMutexLocker lock(&eventsLock);
        events << e;
    });

    // The single main window for all the cases. Only the last case closes it.
    main = forms::load<mdi_MAIN>();
    QVERIFY(main);
    // The cases steer the win message through this page's list. So the run waits until the main
    // window reports this page as its active page before any case starts.
    page = new TestGamePage;
    page->Show();
    QTRY_COMPARE(main->activePage(), page.data());
}

void tst_messages::init()
{
    // Empties the log, so each case sees only the sounds it caused itself.
    QMutexLocker lock(&eventsLock);
    events.clear();
}

void tst_messages::cleanup()
{
    // No test may leave a message open behind the next one.
    QVERIFY(!forms::loaded<msg_WIN>());
    QVERIFY(!forms::loaded<msg_LOSE>());
}

// Each row writes into its own folder under files/, so no row can see another row's pictures.
// diskFolder is the folder's name on disk, and folder is the name the message is given.
void tst_messages::winPictureFromList_data()
{
    QTest::addColumn<QString>("diskFolder");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files"); // name=colour, or name=! for a file that is no picture
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected"); // a colour, or "default" for the layout's picture

    // The first two rows hold the same pair of files in opposite list order. In row one, "ab
    // cat.edi" comes first and red is shown. In row two, "aa cattle.edi" comes first and green is
    // shown. So the first name in list order that contains the word wins, even when another name
    // matches it more closely.
    QTest::newRow("first of two names holding the word")
        << "lookup1"
        << "lookup1" << QStringList { "ab cat.edi=red", "cattle.edi=green" } << "cat"
        << "red";
    QTest::newRow("the same two the other way round")
        << "lookup2"
        << "lookup2" << QStringList { "aa cattle.edi=green", "ab cat.edi=red" } << "cat"
        << "green";
    // "Cat.edi" does not contain "cat", so the search moves on to "cattle.edi", and green is
    // shown.
    QTest::newRow("the test is case-sensitive")
        << "lookup3"
        << "lookup3" << QStringList { "Cat.edi=red", "cattle.edi=green" } << "cat"
        << "green";
    QTest::newRow("no name holds the word") << "lookup4"
                                            << "lookup4" << QStringList { "dog.edi=red" } << "cat"
                                            << "default";
    QTest::newRow("an empty word matches no file")
        << "lookup5"
        << "lookup5" << QStringList { "dog.edi=red" } << ""
        << "default";
    // cat.edi matches first but holds no picture. The result is the layout's picture rather than
    // green, so the search does not go on to cattle.edi.
    QTest::newRow("the matching file is no picture")
        << "lookup6"
        << "lookup6" << QStringList { "cat.edi=!", "cattle.edi=green" } << "cat"
        << "default";
    // The folder is written as "Farm Animals" and asked for as "farm animals", yet its cow picture
    // is still found.
    QTest::newRow("folder named without regard to case")
        << "Farm Animals"
        << "farm animals" << QStringList { "01 cow.edi=blue" } << "cow"
        << "blue";
}

void tst_messages::winPictureFromList()
{
    QFETCH(QString, diskFolder);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QString, word);
    QFETCH(QString, expected);

    // Files are written with forward slashes under program.path(). The list gets its path through
    // forms::appPath, which is given a backslash path.
    const QString dir = program.path() + QStringLiteral("/files/") + diskFolder + u'/';
    for (const QString& entry : files) {
        // Splits a row entry at its first '='. For example, "ab cat.edi=red" gives the name "ab
        // cat.edi" and the colour "red".
        const QString name = entry.section(u'=', 0, 0);
        const QString color = entry.section(u'=', 1);
        if (color == u"!")
            QVERIFY(writeFile(dir + name, "not a picture"));
        else
            QVERIFY(writePicture(dir + name, solidPicture(colorNamed(color))));
    }
    page->flbPICTURES.setPath(forms::appPath(QStringLiteral("\\files\\") + folder));

    // A card with no picture, so the message has to take its picture from the list.
    forms::Image empty;
    QPixmap shown;
    QVERIFY(whileOpen<msg_WIN>(
        [&] { mod_MAIN::ShowWinMessage(&empty, "Well done!", " The word is cat.", folder, word); },
        [&](msg_WIN* d) {
            // The list picture comes from a worker, so the box is read only after the worker's
            // result has arrived.
            picturesArrive();
            shown = d->picMAIN->Picture();
        }));

    // "default" means the message kept msg_WIN::defaultPicture. Any other value is compared at the
    // pixel that solidPicture leaves as fill.
    if (expected == u"default")
        QVERIFY(sameImage(shown, msg_WIN::defaultPicture()));
    else
        QCOMPARE(shown.toImage().pixelColor(10, 10), colorNamed(expected));
}

void tst_messages::givenPictureWins()
{
    // Birds holds a dark yellow owl.edi, so a magenta result shows that the card's own picture won
    // over a match in the list.
    page->flbPICTURES.setPath(forms::appPath(QStringLiteral("\\files\\Birds")));
    forms::Image card;
    card.setPicture(solidPicture(Qt::magenta));
    QColor shown;
    QVERIFY(whileOpen<msg_WIN>(
        [&] { mod_MAIN::ShowWinMessage(&card, "Well done!", "", "Birds", "owl"); },
        [&](msg_WIN* d) { shown = shownColor(d->picMAIN); }));
    QCOMPARE(shown, QColor(Qt::magenta));

    // The congratulations picture shows whatever the word, even one the list holds.
    forms::Image* congrats = forms::load<pge_STORE>()->imgCONGRATS;
    if (congrats->Picture().isNull())
        congrats->setPicture(solidPicture(QColor(255, 140, 0))); // the artwork is not built yet
    QPixmap congratsShown;
    QVERIFY(whileOpen<msg_WIN>(
        [&] { mod_MAIN::ShowWinMessage(congrats, "Congratulations!", "", "Birds", "owl"); },
        [&](msg_WIN* d) { congratsShown = d->picMAIN->Picture(); }));
    QVERIFY(sameImage(congratsShown, congrats->Picture()));
}

void tst_messages::slowPictureArrivesInTheOpenMessage()
{
    // A picture found by name that takes a second or more to decode: the message opens at once
    // with its layout's picture, the window's thread decoding nothing, and shows the word's
    // picture once a worker has it.
    const QString slow = program.path() + QStringLiteral("/files/Slow/owl.edi");
    QVERIFY(writeFile(slow, slowpicture::bytes(Qt::darkCyan)));
    // owl.edi is the only file in Slow, so the worker's slow result is the only picture the
    // message can end up with.
    page->flbPICTURES.setPath(forms::appPath(QStringLiteral("\\files\\Slow")));
    forms::Image empty;
    QPixmap atOpening;
    QColor arrived;
    QVERIFY(whileOpen<msg_WIN>([&] { mod_MAIN::ShowWinMessage(&empty, "", "", "Slow", "owl"); },
        [&](msg_WIN* d) {
            // Read before any wait, so this is the picture the box held when the message first
            // showed.
            atOpening = d->picMAIN->Picture();
            // Allows up to 120 s for the worker. QTRY keeps processing events meanwhile, so the
            // result can land in the open dialog.
            QTRY_VERIFY_WITH_TIMEOUT(
                slowpicture::sameColour(shownColor(d->picMAIN), Qt::darkCyan), 120000);
            arrived = shownColor(d->picMAIN);
        }));
    QVERIFY(sameImage(atOpening, msg_WIN::defaultPicture()));
    QVERIFY(slowpicture::sameColour(arrived, Qt::darkCyan));
}

void tst_messages::eachMessageStartsFromItsLayout()
{
    // A picture found for one message must not linger into the next that finds none.
    page->flbPICTURES.setPath(forms::appPath(QStringLiteral("\\files\\Birds")));
    forms::Image empty;
    QColor first;
    QPixmap second;
    QVERIFY(whileOpen<msg_WIN>([&] { mod_MAIN::ShowWinMessage(&empty, "", "", "Birds", "owl"); },
        [&](msg_WIN* d) {
            picturesArrive();
            first = shownColor(d->picMAIN);
            // Closes the first message from inside its own run.
            d->cmdClosemsg_WIN->click();
        }));
    // Flushes pending deferred deletions, so a closed msg_WIN waiting on one is gone before the
    // next message is loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Birds has no picture for emu, so the second message must fall back to its layout's picture
    // rather than keep owl's.
    QVERIFY(whileOpen<msg_WIN>([&] { mod_MAIN::ShowWinMessage(&empty, "", "", "Birds", "emu"); },
        [&](msg_WIN* d) {
            picturesArrive();
            second = d->picMAIN->Picture();
        }));
    QCOMPARE(first, QColor(Qt::darkYellow));
    QVERIFY(sameImage(second, msg_WIN::defaultPicture()));
}

void tst_messages::winCaptionAndTag_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tag"); // below the program folder

    // The caption is head followed directly by text. The Tag is the .eda file named after the
    // word, in the folder's spelling on disk.
    QTest::newRow("right answer") << "Well done!"
                                  << " The word is owl."
                                  << "Birds"
                                  << "owl"
                                  << "Well done! The word is owl."
                                  << "files/Birds/owl.eda";
    // "Sorry" plus "The word is owl." gives "SorryThe word is owl.", because no space is added
    // between them.
    QTest::newRow("nothing is put between head and text") << "Sorry"
                                                          << "The word is owl."
                                                          << "Birds"
                                                          << "owl"
                                                          << "SorryThe word is owl."
                                                          << "files/Birds/owl.eda";
    // The folder is asked for as "birds", but the Tag uses the disk spelling:
    // files/Birds/duck.eda.
    QTest::newRow("folder found without regard to case") << "Well done!"
                                                         << ""
                                                         << "birds"
                                                         << "duck"
                                                         << "Well done!"
                                                         << "files/Birds/duck.eda";
    // Birds has no emu.eda, yet the Tag still names it. The Tag is built from the folder and the
    // word whether or not the recording exists.
    QTest::newRow("word with no recording") << "Sorry"
                                            << " The word is emu."
                                            << "Birds"
                                            << "emu"
                                            << "Sorry The word is emu."
                                            << "files/Birds/emu.eda";
    // The bold tags must come through as literal characters. This matches the PlainText format
    // checked below.
    QTest::newRow("markup is shown as text") << "<b>Well</b>"
                                             << " done"
                                             << "Birds"
                                             << "owl"
                                             << "<b>Well</b> done"
                                             << "files/Birds/owl.eda";
}

void tst_messages::winCaptionAndTag()
{
    QFETCH(QString, head);
    QFETCH(QString, text);
    QFETCH(QString, folder);
    QFETCH(QString, word);
    QFETCH(QString, caption);
    QFETCH(QString, tag);

    // A grey card, so no list lookup is needed and only the caption, format and Tag are under
    // test.
    forms::Image card;
    card.setPicture(solidPicture(Qt::gray));
    QString shownCaption, shownTag;
    Qt::TextFormat format = Qt::AutoText;
    QVERIFY(whileOpen<msg_WIN>([&] { mod_MAIN::ShowWinMessage(&card, head, text, folder, word); },
        [&](msg_WIN* d) {
            shownCaption = d->lblWellDoneYouFound->Caption();
            format = d->lblWellDoneYouFound->textFormat();
            shownTag = d->picMAIN->Tag;
        }));
    QCOMPARE(shownCaption, caption);
    QCOMPARE(format, Qt::PlainText);
    // QDir::filePath joins program.path() and the row's relative tag with '/'.
    QCOMPARE(shownTag, QDir(program.path()).filePath(tag));
}

void tst_messages::loseCaptionPicturesAndTags()
{
    forms::Image card1, card2;
    card1.setPicture(solidPicture(Qt::red));
    card2.setPicture(solidPicture(Qt::blue));
    QString caption, tag1, tag2;
    QColor shown1, shown2;
    QVERIFY(whileOpen<msg_LOSE>(
        [&] {
            mod_MAIN::ShowLoseMessage(
                &card1, &card2, "Sorry,", " you found owl and duck.", "Birds", "owl", "duck");
        },
        [&](msg_LOSE* d) {
            caption = d->lblSorryYouFound->Caption();
            tag1 = d->picMAIN->Tag;
            tag2 = d->picMAIN2->Tag;
            shown1 = shownColor(d->picMAIN);
            shown2 = shownColor(d->picMAIN2);
        }));
    // The text starts with a space, so head and text again meet with nothing added between them.
    QCOMPARE(caption, QStringLiteral("Sorry, you found owl and duck."));
    QCOMPARE(tag1, program.path() + QStringLiteral("/files/Birds/owl.eda"));
    QCOMPARE(tag2, program.path() + QStringLiteral("/files/Birds/duck.eda"));
    QCOMPARE(shown1, QColor(Qt::red));
    QCOMPARE(shown2, QColor(Qt::blue));

    // A card without a picture leaves its box empty.
    forms::Image blank;
    // Starts as false, so the check passes only if the second box really ended up empty.
    bool empty2 = false;
    QVERIFY(whileOpen<msg_LOSE>(
        [&] { mod_MAIN::ShowLoseMessage(&card1, &blank, "", "", "Birds", "owl", "duck"); },
        [&](msg_LOSE* d) { empty2 = d->picMAIN2->Picture().isNull(); }));
    QVERIFY(empty2);
}

void tst_messages::losePictureClickSpeaksItsWord_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("word");
    // Each side's picture and play image speak that side's word: the first side speaks owl and the
    // second speaks duck.
    QTest::newRow("first picture") << "picMAIN"
                                   << "owl";
    QTest::newRow("second picture") << "picMAIN2"
                                    << "duck";
    QTest::newRow("first play image") << "imgPLAY"
                                      << "owl";
    QTest::newRow("second play image") << "imgPLAY2"
                                       << "duck";
}

void tst_messages::losePictureClickSpeaksItsWord()
{
    QFETCH(QString, clicked);
    QFETCH(QString, word);

    forms::Image card1, card2;
    card1.setPicture(solidPicture(Qt::red));
    card2.setPicture(solidPicture(Qt::blue));
    QVERIFY(whileOpen<msg_LOSE>(
        [&] { mod_MAIN::ShowLoseMessage(&card1, &card2, "Sorry", "", "Birds", "owl", "duck"); },
        [&](msg_LOSE* d) {
            if (clicked == u"picMAIN")
                QTest::mouseClick(d->picMAIN, Qt::LeftButton);
            else if (clicked == u"picMAIN2")
                QTest::mouseClick(d->picMAIN2, Qt::LeftButton);
            else if (clicked == u"imgPLAY")
                emit d->imgPLAY->Click(-1); // it lies below the visible area
            else
                emit d->imgPLAY2->Click(-1);
        }));
    // Exactly one recording starts, and it is the clicked side's .eda file. For example, clicking
    // picMAIN2 gives program/files/Birds/duck.eda.
    QCOMPARE(recordingsStarted(),
        QStringList { program.path() + QStringLiteral("/files/Birds/") + word + ".eda" });
}

void tst_messages::winPictureClickSpeaksItsWord()
{
    forms::Image card;
    card.setPicture(solidPicture(Qt::red));
    QVERIFY(whileOpen<msg_WIN>(
        [&] { mod_MAIN::ShowWinMessage(&card, "Well done!", "", "Birds", "duck"); },
        [&](msg_WIN* d) {
            QTest::mouseClick(d->picMAIN, Qt::LeftButton);
            emit d->imgPLAY->Click(-1);
        }));
    const QString duck = program.path() + QStringLiteral("/files/Birds/duck.eda");
    // Two clicks start the same recording twice. The picture and the play image both speak the
    // message's word, duck, even though the card shows red.
    QCOMPARE(recordingsStarted(), (QStringList { duck, duck }));
}

void tst_messages::congratulationsClickIsSilent()
{
    forms::Image* congrats = forms::load<pge_STORE>()->imgCONGRATS;
    QString tag;
    QVERIFY(whileOpen<msg_WIN>(
        [&] {
            // Empty folder and empty word, so the Tag names no existing file and a click on the
            // picture has nothing to play.
            mod_MAIN::ShowWinMessage(
                congrats, "Congratulations!", " You have won 10 points.", "", "");
        },
        [&](msg_WIN* d) {
            tag = d->picMAIN->Tag;
            QTest::mouseClick(d->picMAIN, Qt::LeftButton);
        }));
    QVERIFY(!QFileInfo::exists(tag));
    QCOMPARE(recordingsStarted(), QStringList());
}

void tst_messages::closingPlaysTheButtonSound_data()
{
    QTest::addColumn<bool>("lose");
    QTest::addColumn<bool>("image");
    QTest::newRow("win, Close button") << false << false;
    QTest::newRow("win, close image") << false << true;
    QTest::newRow("lose, Close button") << true << false;
    QTest::newRow("lose, close image") << true << true;
}

void tst_messages::closingPlaysTheButtonSound()
{
    QFETCH(bool, lose);
    QFETCH(bool, image);

    forms::Image card;
    card.setPicture(solidPicture(Qt::red));
    QPointer<forms::Form> dialog;
    bool returned = false;
    // Stores the dialog for the deletion check at the end. It then either raises the close image's
    // Click or clicks the Close button, depending on the row.
    auto close = [&](forms::Form* d, QPushButton* button, forms::Image* img) {
        dialog = d;
        if (image)
            emit img->Click(-1);
        else
            QTest::mouseClick(button, Qt::LeftButton);
    };
    bool opened;
    if (lose)
        opened = whileOpen<msg_LOSE>(
            [&] {
                mod_MAIN::ShowLoseMessage(&card, &card, "", "", "Birds", "owl", "duck");
                // Set only once the show call returns, which shows that the call comes back after
                // the message is closed.
                returned = true;
            },
            [&](msg_LOSE* d) {
                close(d, d->cmdClose, d->imgCLOSE);
                // The message is already unloaded when the click returns, before the event loop
                // runs again.
                QVERIFY(!forms::loaded<msg_LOSE>());
            });
    else
        opened = whileOpen<msg_WIN>(
            [&] {
                mod_MAIN::ShowWinMessage(&card, "", "", "Birds", "owl");
                returned = true;
            },
            [&](msg_WIN* d) {
                close(d, d->cmdClosemsg_WIN, d->imgCLOSE);
                QVERIFY(!forms::loaded<msg_WIN>());
            });
    QVERIFY(opened);
    QVERIFY(returned);
    // The only sound in the whole run is the button click effect. Showing the message starts no
    // sound, and no recording plays.
    QCOMPARE(effectsStarted(), QStringList { QStringLiteral("CLICKBUTTON") });
    QCOMPARE(recordingsStarted(), QStringList());
    // The object may outlive its unloading, so QTRY waits until the QPointer clears.
    QTRY_VERIFY(!dialog);
}

void tst_messages::pageTimerKeepsTicking()
{
    forms::Image card;
    card.setPicture(solidPicture(Qt::red));
    // The count is reset and the timer started before the message opens, and the timer is stopped
    // again after it closes.
    page->ticks = 0;
    page->tmrTICK.setEnabled(true);
    int ticksWhileOpen = -1;
    QVERIFY(whileOpen<msg_WIN>([&] { mod_MAIN::ShowWinMessage(&card, "", "", "Birds", "owl"); },
        [&](msg_WIN*) {
            const int before = page->ticks;
            // Wait inside the dialog's own loop, as a child looking at it would.
            QEventLoop wait;
            QTimer::singleShot(300, &wait, &QEventLoop::quit);
            wait.exec();
            ticksWhileOpen = page->ticks - before;
        }));
    page->tmrTICK.setEnabled(false);
    // Needs at least 5 ticks during the 300 ms wait. The message shows the actual count if the
    // page's timer was held back.
    QVERIFY2(ticksWhileOpen >= 5, qPrintable(QString::number(ticksWhileOpen)));
}

void tst_messages::pageBehindTakesNoClicks()
{
    // Clicks come through the window system, where a modal window blocks the others.
    auto clickCard = [this] {
        // Aims at (5,5) inside the card, mapped into main window coordinates. The click is sent
        // through main's QWindow, so window modality applies to it.
        QTest::mouseClick(
            main->windowHandle(), Qt::LeftButton, {}, page->card->mapTo(main.data(), QPoint(5, 5)));
    };
    forms::Image card;
    card.setPicture(solidPicture(Qt::red));
    page->cardClicks = 0;
    clickCard();
    QCOMPARE(page->cardClicks, 1); // the page does take clicks when no message is open

    QVERIFY(whileOpen<msg_WIN>([&] { mod_MAIN::ShowWinMessage(&card, "", "", "Birds", "owl"); },
        [&](msg_WIN*) { clickCard(); }));
    // Still 1: the click made while the message was open never reached the card.
    QCOMPARE(page->cardClicks, 1);
}

void tst_messages::messageIsOwnedByTheMainWindow()
{
    forms::Image card;
    card.setPicture(solidPicture(Qt::red));
    QWidget* owner = nullptr;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    QVERIFY(whileOpen<msg_LOSE>(
        [&] { mod_MAIN::ShowLoseMessage(&card, &card, "", "", "Birds", "owl", "duck"); },
        [&](msg_LOSE* d) {
            owner = d->parentWidget();
            flags = d->windowFlags();
            modality = d->windowModality();
        }));
    // The message is a frameless Qt::Dialog child of the main window and is modal for the whole
    // application. That modality is what blocks the page in pageBehindTakesNoClicks.
    QCOMPARE(owner, static_cast<QWidget*>(main.data()));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QCOMPARE(modality, Qt::ApplicationModal);
}

void tst_messages::screenshots()
{
    // For looking at, not for asserting (support/Screenshots.h).
    if (screenshots::folder().isEmpty())
        QSKIP("LINGOPUP_SCREENSHOT_DIR is not set");
    forms::Image owl, duck;
    // Loads the .edi files straight as pixmaps. They hold PNG data, which Qt recognises from the
    // content.
    owl.setPicture(QPixmap(program.path() + QStringLiteral("/files/Birds/owl.edi")));
    duck.setPicture(QPixmap(program.path() + QStringLiteral("/files/Birds/duck.edi")));
    // whileOpen's results are not checked here; only the saves are verified.
    whileOpen<msg_WIN>(
        [&] { mod_MAIN::ShowWinMessage(&owl, "Well done!", " The word is owl.", "Birds", "owl"); },
        [&](msg_WIN* d) { QVERIFY(screenshots::save(d, QStringLiteral("msg_WIN.png"))); });
    whileOpen<msg_WIN>(
        [&] {
            mod_MAIN::ShowWinMessage(forms::load<pge_STORE>()->imgCONGRATS, "Congratulations!",
                " You have won 10 points.", "", "");
        },
        [&](msg_WIN* d) { QVERIFY(screenshots::save(d, QStringLiteral("msg_WIN_congrats.png"))); });
    whileOpen<msg_LOSE>(
        [&] {
            mod_MAIN::ShowLoseMessage(
                &owl, &duck, "Sorry,", " you found owl and duck.", "Birds", "owl", "duck");
        },
        [&](msg_LOSE* d) { QVERIFY(screenshots::save(d, QStringLiteral("msg_LOSE.png"))); });
}

void tst_messages::closingTheMainWindowEndsTheMessage()
{
    forms::Image card;
    card.setPicture(solidPicture(Qt::red));
    bool openedAgain = false;
    QVERIFY(whileOpen<msg_WIN>([&] { mod_MAIN::ShowWinMessage(&card, "", "", "Birds", "owl"); },
        [&](msg_WIN*) { main->close(); }));
    QVERIFY(!forms::loaded<msg_WIN>());
    QVERIFY(!forms::loaded<mdi_MAIN>());
    // A game that goes on after the message must not bring the main window back.
    openedAgain = whileOpen<msg_WIN>(
        [&] { mod_MAIN::ShowWinMessage(&card, "", "", "Birds", "owl"); }, [](msg_WIN*) {});
    // whileOpen's result is read as whether a message opened. With no main window, the second show
    // call must open none.
    QVERIFY(!openedAgain);
    QVERIFY(!forms::loaded<mdi_MAIN>());
    QVERIFY(!forms::loaded<msg_WIN>());
}

QTEST_MAIN(tst_messages)
#include "tst_messages.moc"
