// The sounds module: the recording device's command order (on a recording fake), the active
// page held off while a recording opens, and the real path on SDL's dummy and disk drivers.
#include "platform/audio/Audio.h"
#include "platform/forms/Form.h"
#include "platform/forms/Paths.h"
#include "shell/fcn_AUDIO.h"
#include "shell/pge_STORE.h"
#include "support/AudioEventLog.h"
#include "support/TestWave.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A bare form whose only specialisation is its name; it holds the line edit used for the focus
// checks and is the page the host reports as active.
class Page : public forms::Form {
public:
    QString Name() const override { return QStringLiteral("frm_PAGE"); }
};

// Shows one page; stands in for the main window.
class Host : public forms::PageHost {
public:
    void showPage(forms::Form* p) override { page = p; }
    void hidePage(forms::Form*) override { }
    void pageUnloaded(forms::Form*) override { }
    forms::Form* activePage() const override { return page; }
    // Set directly in initTestCase, so activePage() returns the Page without a showPage() call.
    forms::Form* page = nullptr;
};

// Writes down every property and command, with the state of the page at each command.
class RecordingDevice : public audio::MciDevice {
public:
    // One "Name=value" entry per call, in call order, compared whole against sequence() in the
    // tests.
    QStringList log;
    // The page whose state each command samples; while it is null, blockedAtEveryCommand is never
    // cleared and pageEnabledAtPlay stays false.
    forms::Form* page = nullptr;
    QWidget* focusAtPlay = nullptr;
    bool pageEnabledAtPlay = false;
    // Starts true and can only turn false, so it is still true after a run only if the page was
    // input-blocked at every command.
    bool blockedAtEveryCommand = true;

    void setDeviceType(const QString& t) override { log << "DeviceType=" + t; }
    // Only the file name is logged, so the expected lists do not depend on where the temporary
    // folder lies.
    void setFileName(const QString& p) override { log << "FileName=" + QFileInfo(p).fileName(); }
    void setNotify(bool n) override { log << QStringLiteral("Notify=%1").arg(n); }
    void setWait(bool w) override { log << QStringLiteral("Wait=%1").arg(w); }
    // Returns true for every command, so playback goes on as if the device had accepted each one.
    bool setCommand(const QString& c) override
    {
        log << "Command=" + c;
        if (page && !page->inputBlocked())
            blockedAtEveryCommand = false;
        // Focus and enablement are sampled at Play, the command that starts the sound and the one
        // a hold would sit behind.
        if (c == u"Play") {
            focusAtPlay = QApplication::focusWidget();
            pageEnabledAtPlay = page && page->isEnabled();
        }
        return true;
    }
};

// The expected log for one recording: close whatever was open, set the file, open synchronously
// with Wait=1, then play with the given wait flag; for example sequence("m.eda", true) ends with
// "Wait=1", "Command=Play", the form a letter takes.
QStringList sequence(const QString& file, bool wait)
{
    return { "DeviceType=WaveAudio", "Command=Close", "FileName=" + file, "Wait=1", "Command=Open",
        "Notify=1", QStringLiteral("Wait=%1").arg(wait), "Command=Play" };
}

} // namespace

class tst_audio : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Registered as the page host in initTestCase and unregistered first in cleanupTestCase.
    Host host;
    Page* page = nullptr;
    QLineEdit* text = nullptr;
    // Not owning: it points into the device held by pge_STORE's mmcCONTROLS, and useReal() resets
    // it, so it is only valid after useFake() in the same test.
    RecordingDevice* fake = nullptr;

    // Lies under the temporary program folder, which is where the letter recordings are written
    // and looked up.
    QString letters() const { return dir.filePath(QStringLiteral("files/Letters")); }

    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards; the
    // store then owns the fake until it is replaced.
    void useFake()
    {
        auto device = std::make_unique<RecordingDevice>();
        fake = device.get();
        fake->page = page;
        forms::load<pge_STORE>()->mmcCONTROLS = std::move(device);
    }
    void useReal()
    {
        // Cleared before the replacement destroys the fake, so no test can reach a freed device
        // through it.
        fake = nullptr;
        forms::load<pge_STORE>()->mmcCONTROLS = std::make_unique<audio::MultimediaControl>();
    }

private slots:
    void initTestCase()
    {
        // Run by hand, the test still plays into nothing rather than into the speakers.
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
        // Set before any recording is written, so letters() and the program's own letter lookups
        // point to the same folder.
        forms::setProgramFolderForTests(dir.path());
        QVERIFY(QDir().mkpath(letters()));
        // Letters and short.eda last 0.2 s, shorter than the 1000 ms hold used later, while
        // long.eda lasts 3 s and outlasts it.
        const QByteArray wave = testwave::square(0.2);
        for (const char* l : { "c", "a", "t" })
            QVERIFY(testwave::write(letters() + "/" + l + ".eda", wave));
        QVERIFY(testwave::write(dir.filePath("long.eda"), testwave::square(3.0)));
        QVERIFY(testwave::write(dir.filePath("short.eda"), testwave::square(0.2)));

        page = new Page;
        text = new QLineEdit(page);
        forms::setPageHost(&host);
        host.page = page;
        page->show();
        page->activateWindow();
        // Focus only settles on an active window, so the focus checks below would mean nothing
        // before this wait.
        QVERIFY(QTest::qWaitForWindowActive(page));
        text->setFocus();
        QCOMPARE(QApplication::focusWidget(), text);
        // Later tests play through the real device on the dummy driver, so they need it to open
        // here.
        QVERIFY(audio::deviceAvailable());
    }

    void cleanupTestCase()
    {
        // The host is unregistered and the store unloaded, which destroys its device, before the
        // page they refer to is deleted.
        forms::setPageHost(nullptr);
        forms::unload<pge_STORE>();
        delete page;
    }

    // Every test ends on the real device, so tests that never call useFake() play through
    // MultimediaControl.
    void cleanup() { useReal(); }

    void commandOrder_data()
    {
        QTest::addColumn<bool>("letter");
        QTest::addColumn<QStringList>("expected");
        // owl.eda does not exist; the fake never opens anything, and only its name is logged.
        QTest::newRow("word recording returns at once") << false << sequence("owl.eda", false);
        QTest::newRow("letter waits for its end") << true << sequence("m.eda", true);
    }
    void commandOrder()
    {
        QFETCH(bool, letter);
        QFETCH(QStringList, expected);
        useFake();
        if (letter)
            fcn_AUDIO::PlayAudioLetter(QStringLiteral("m"));
        else
            fcn_AUDIO::PlayAudioFile(dir.filePath("files/Birds/owl.eda"));
        QCOMPARE(fake->log, expected);
        QVERIFY(fake->blockedAtEveryCommand);
        // The hold taken while the sound is sent must be released by the time the call returns.
        QVERIFY(!page->inputBlocked());
    }

    void letterPathIsInTheLettersFolder()
    {
        QString opened;
        // Records the full path instead of logging it; page stays null, so the blocked flag is not
        // touched. Canonical paths are compared because the temporary folder may be reached
        // through a link; c.eda exists, so its canonical path is not empty.
        struct PathDevice : RecordingDevice {
            QString* out;
            void setFileName(const QString& p) override { *out = p; }
        };
        auto device = std::make_unique<PathDevice>();
        device->out = &opened;
        forms::load<pge_STORE>()->mmcCONTROLS = std::move(device);
        fcn_AUDIO::PlayAudioLetter(QStringLiteral("C"));
        QCOMPARE(QFileInfo(opened).canonicalFilePath(),
            QFileInfo(letters() + "/c.eda").canonicalFilePath());
    }

    // The hyphen still maps to a path in the letters folder although no file exists there, while
    // separators and dot names give no path at all, so no letter can name a file outside the
    // folder.
    void letterRecordingPath_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("file"); // in the letters folder; empty: none
        QTest::newRow("letter") << "c"
                                << "c.eda";
        QTest::newRow("capital") << "M"
                                 << "m.eda";
        QTest::newRow("hyphen, not recorded") << "-"
                                              << "-.eda";
        QTest::newRow("slash") << "/"
                               << "";
        QTest::newRow("backslash") << "\\"
                                   << "";
        QTest::newRow("dot") << "."
                             << "";
        QTest::newRow("two dots") << ".."
                                  << "";
    }

    void letterRecordingPath()
    {
        QFETCH(QString, letter);
        QFETCH(QString, file);
        const QString path = fcn_AUDIO::LetterSoundPath(letter);
        if (file.isEmpty()) {
            QCOMPARE(path, QString());
            return;
        }
        // The parent folder exists even when the file does not, so canonicalPath() works for
        // "-.eda" and "m.eda"; the name is lowercased, so the case the call keeps is not tested.
        QCOMPARE(QFileInfo(path).dir().canonicalPath(), QFileInfo(letters()).canonicalFilePath());
        QCOMPARE(QFileInfo(path).fileName().toLower(), file);
    }

    void emptyPathSendsNothing()
    {
        useFake();
        fcn_AUDIO::PlayAudioFile(QString());
        // An empty path must neither reach the device nor hold off the page.
        QVERIFY(fake->log.isEmpty());
        QVERIFY(!page->inputBlocked());
        QVERIFY(page->isEnabled());
    }

    void lettersInOrder()
    {
        useFake();
        fcn_AUDIO::PlayLetters(QStringLiteral("cat"));
        // Letters play one full waiting sequence each, in the string's order.
        QCOMPARE(
            fake->log, sequence("c.eda", true) + sequence("a.eda", true) + sequence("t.eda", true));
    }

    void pageKeepsFocusAndColour()
    {
        useFake();
        fcn_AUDIO::PlayAudioFile(dir.filePath("short.eda"));
        // The hold blocks input without disabling the page or moving focus, so its look and caret
        // stay as they were.
        QCOMPARE(fake->focusAtPlay, text);
        QVERIFY(fake->pageEnabledAtPlay);
        QCOMPARE(QApplication::focusWidget(), text);
    }

    void dialogOverThePageIsLeftAlone()
    {
        useFake();
        QDialog dialog(page);
        dialog.show();
        // The dialog is a child of the page; the page is held off behind it while the dialog
        // itself stays enabled.
        fcn_AUDIO::PlayAudioFile(dir.filePath("short.eda"));
        QVERIFY(fake->blockedAtEveryCommand); // the page behind the dialog was held off
        QVERIFY(dialog.isEnabled());
        QVERIFY(!page->inputBlocked());
    }

    void effectsPlayTheirResource_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("wrapper");
        // Each row's index selects the matching entry in the wrapper table in
        // effectsPlayTheirResource, so the two lists must stay in the same order.
        const char* names[] = { "CLICK", "CLICKBUTTON", "CORRECT", "INCORRECT", "LOOSE", "WIN" };
        for (int i = 0; i < 6; ++i)
            QTest::newRow(names[i]) << QString(names[i]) << i;
    }
    void effectsPlayTheirResource()
    {
        QFETCH(QString, name);
        QFETCH(int, wrapper);
        void (*const wrappers[])()
            = { &fcn_AUDIO::PlayClick, &fcn_AUDIO::PlayClickButton, &fcn_AUDIO::PlayCorrect,
                  &fcn_AUDIO::PlayIncorrect, &fcn_AUDIO::PlayLose, &fcn_AUDIO::PlayWin };
        EventLog log;
        QElapsedTimer clock;
        clock.start();
        wrappers[wrapper]();
        const qint64 elapsed = clock.elapsed();
        const auto events = log.take();
        // Exactly a start event naming the resource and a finish event with every frame played.
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0].name, name);
        QCOMPARE(events[1].type, audio::Event::Finished);
        QCOMPARE(events[1].framesPlayed, events[1].frames);
        // The call must block for at least 80% of the sound's length; with 22050 frames at a rate
        // of 44100 the bound is 22050 * 1000 / 44100 * 8 / 10 = 400 ms.
        QVERIFY2(elapsed >= events[1].frames * 1000 / audio::kRate * 8 / 10,
            qPrintable(QString::number(elapsed)));
    }

    void unknownEffectIsSilent()
    {
        EventLog log;
        fcn_AUDIO::PlayResource(QStringLiteral("NOSUCH"));
        QVERIFY(log.take().isEmpty());
    }

    void lettersPlayEachToItsEnd()
    {
        EventLog log;
        QElapsedTimer clock;
        clock.start();
        fcn_AUDIO::PlayLetters(QStringLiteral("cat"));
        // Each letter lasts 200 ms, so 160 ms per letter is 80% of it and shows that each call
        // waited for its letter to end.
        QVERIFY(clock.elapsed() >= 3 * 160);
        // In these summaries "+" marks a start, "=" a finish and "-" a cut-off.
        QCOMPARE(log.summary(),
            QStringList({ "+c.eda", "=c.eda", "+a.eda", "=a.eda", "+t.eda", "=t.eda" }));
        QVERIFY(!page->inputBlocked());
        QCOMPARE(QApplication::focusWidget(), text);
    }

    void letterWithoutRecordingIsSkipped()
    {
        EventLog log;
        // Characters without a recording, such as "-", give no events; the others keep their
        // order.
        fcn_AUDIO::PlayLetters(QStringLiteral("c-t a"));
        QCOMPARE(log.summary(),
            QStringList({ "+c.eda", "=c.eda", "+t.eda", "=t.eda", "+a.eda", "=a.eda" }));
    }

    void secondRecordingCutsOffTheFirst()
    {
        EventLog log;
        QElapsedTimer clock;
        clock.start();
        fcn_AUDIO::PlayAudioFile(dir.filePath("long.eda"));
        fcn_AUDIO::PlayAudioFile(dir.filePath("short.eda"));
        // Far below the 3 s of long.eda, which shows that a word recording returns without
        // waiting.
        QVERIFY(clock.elapsed() < 1000);
        // Retried because the finish of short.eda arrives later through the event loop.
        QTRY_COMPARE(
            log.summary(), QStringList({ "+long.eda", "-long.eda", "+short.eda", "=short.eda" }));
    }

    // The hold ends with a recording shorter than it, and leaves a longer one playing; the event
    // loop turns meanwhile.
    void holdWhileRecordingPlays_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("playingAfter");
        QTest::newRow("shorter recording") << "short.eda" << false;
        QTest::newRow("longer recording") << "long.eda" << true;
        // Nothing plays, so the hold may end at once; for that reason the tick count is not
        // checked for this row.
        QTest::newRow("missing recording") << "missing.eda" << false;
    }

    void holdWhileRecordingPlays()
    {
        QFETCH(QString, file);
        QFETCH(bool, playingAfter);
        EventLog log;
        int ticks = 0;
        QTimer ticker;
        // Counts turns of the event loop during the hold, showing it keeps turning while it waits.
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(5);
        fcn_AUDIO::PlayAudioFile(dir.filePath(file));
        fcn_AUDIO::HoldWhileRecordingPlays(1000);
        QCOMPARE(log.summary().contains("=" + file), !playingAfter && file != "missing.eda");
        if (file != "missing.eda")
            QVERIFY(ticks > 0);
        // What still plays is cut off by the next recording.
        fcn_AUDIO::PlayAudioFile(dir.filePath("missing.eda"));
        QCOMPARE(log.summary().contains("-" + file), playingAfter);
    }

    void missingRecordingStillCutsOff()
    {
        EventLog log;
        fcn_AUDIO::PlayAudioFile(dir.filePath("long.eda"));
        // Even a recording that cannot open stops the one before it and leaves the page unblocked.
        fcn_AUDIO::PlayAudioFile(dir.filePath("missing.eda"));
        QCOMPARE(log.summary(), QStringList({ "+long.eda", "-long.eda" }));
        QVERIFY(!page->inputBlocked());
    }

    // What a handler changed is on the screen before a sound holds the program: the pending
    // paints are flushed, and nothing else runs meanwhile (no timer, no other event, no key).
    void changesArePaintedBeforeASoundBlocks_data()
    {
        QTest::addColumn<int>("sound");
        QTest::newRow("effect") << 0;
        QTest::newRow("letter") << 1;
    }
    void changesArePaintedBeforeASoundBlocks()
    {
        QFETCH(int, sound);
        auto* label = new QLabel(QStringLiteral("face down"), page);
        label->show();
        QTRY_VERIFY(label->isVisible());
        // Flushes the earlier paints so that a paint counted later comes from the text change.
        QCoreApplication::processEvents(); // everything on the screen as it stands

        struct Watch : QObject {
            int paints = 0;
            int others = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                // Adds one for each paint the label gets.
                paints += e->type() == QEvent::Paint;
                return false;
            }
            bool event(QEvent* e) override
            {
                others += e->type() == QEvent::User;
                return QObject::event(e);
            }
        } watch;
        label->installEventFilter(&watch);
        bool timerRan = false;
        QTimer::singleShot(0, this, [&] { timerRan = true; });
        // A timer, a user event and a key press are queued before the sound; none may run before
        // it starts, and all must run after it.
        QCoreApplication::postEvent(&watch, new QEvent(QEvent::User));
        const QString typedBefore = text->text();
        QCoreApplication::postEvent(
            text, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));

        // The -1 sentinels keep only the first Started event; timerAtStart starts true, so a sound
        // that never starts fails the timer check.
        int paintsAtStart = -1, othersAtStart = -1;
        bool timerAtStart = true;
        QString typedAtStart;
        audio::setObserver([&](const audio::Event& e) {
            if (e.type == audio::Event::Started && paintsAtStart < 0) {
                paintsAtStart = watch.paints;
                othersAtStart = watch.others;
                timerAtStart = timerRan;
                typedAtStart = text->text();
            }
        });
        label->setText(QStringLiteral("turned")); // the handler's change
        if (sound == 0)
            fcn_AUDIO::PlayClick();
        else
            fcn_AUDIO::PlayAudioLetter(QStringLiteral("c"));
        // Removed before the stack variables the lambda captures by reference go out of scope.
        audio::setObserver(nullptr);
        QVERIFY(paintsAtStart > 0);
        QCOMPARE(othersAtStart, 0);
        QVERIFY(!timerAtStart);
        QCOMPARE(typedAtStart, typedBefore);
        QTRY_VERIFY(timerRan);
        // The queued key press is only delivered once the call has returned.
        QCOMPARE(text->text(), typedBefore + u'x');
        text->clear();
        delete label;
    }

    void noDeviceReturnsAtOnce()
    {
        const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        // Shuts the audio system down so the next use opens the missing driver.
        audio::shutdown();
        // Two 2 s letters and the 3 s file would take 7 s if anything waited, against the 1000 ms
        // bound.
        QVERIFY(testwave::write(letters() + "/o.eda", testwave::square(2.0)));

        EventLog log;
        QElapsedTimer clock;
        clock.start();
        fcn_AUDIO::PlayLetters(QStringLiteral("oo"));
        fcn_AUDIO::PlayAudioFile(dir.filePath("long.eda"));
        fcn_AUDIO::PlayWin();
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(log.take().isEmpty());
        QVERIFY(!page->inputBlocked());

        qputenv("SDL_AUDIODRIVER", driver);
        // Shut down again after restoring the variable, so later use reopens the normal driver.
        audio::shutdown();
    }

    // The disk driver writes what the device plays: three letters, one after the other, whole.
    void diskDriverHearsTheLetters()
    {
        const QString out = dir.filePath("out.raw");
        const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "disk");
        // The disk driver writes what it plays into this file.
        qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
        audio::shutdown();
        QVERIFY(audio::deviceAvailable());
        // A different level for each letter, so every frame in the output shows which letter it
        // came from.
        const double levels[] = { 0.2, 0.4, 0.6 };
        const char* names[] = { "c", "a", "t" };
        for (int i = 0; i < 3; ++i)
            QVERIFY(testwave::write(letters() + "/" + names[i] + ".eda",
                testwave::square(0.15, 44100, 1, 16, levels[i])));

        fcn_AUDIO::PlayLetters(QStringLiteral("cat"));
        audio::shutdown(); // closes the file
        qputenv("SDL_AUDIODRIVER", driver);

        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The output is read as 32-bit floats.
        const auto* samples = reinterpret_cast<const float*>(bytes.constData());
        const qsizetype count = bytes.size() / qsizetype(sizeof(float));
        // Runs of equal level, as (level index, frames).
        QList<QPair<int, int>> runs;
        // Takes every second sample, one per frame of two interleaved channels; samples near no
        // level, such as silence, are skipped.
        for (qsizetype i = 0; i + 1 < count; i += 2) {
            const float s = std::abs(samples[i]);
            int level = -1;
            for (int k = 0; k < 3; ++k)
                if (std::abs(s - levels[k]) < 0.01)
                    level = k;
            if (level < 0)
                continue;
            // A new run begins whenever the level changes, so overlapping or broken letters would
            // give more or fewer than three runs.
            if (runs.isEmpty() || runs.last().first != level)
                runs.append({ level, 0 });
            ++runs.last().second;
        }
        QCOMPARE(runs.size(), 3);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(runs[k].first, k);
            // Each letter must come out whole and in order: 0.15 s at 44100 Hz is 6615 frames.
            QCOMPARE(runs[k].second, int(0.15 * 44100));
        }
    }
};

QTEST_MAIN(tst_audio)
#include "tst_audio.moc"
