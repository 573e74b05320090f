// The settings dialog over the real main window and settings hive: what it shows for each stored
// variant, Save and Cancel by buttons and keys, a store that cannot be written, the update check
// against a local HTTP server on 127.0.0.1, and its opening by clicks on the strip and the game
// menu.
#include "platform/audio/Audio.h"
#include "platform/forms/Units.h"
#include "platform/registry/Registry.h"
#include "shell/App.h"
#include "shell/Windows.h"
#include "shell/clsm_REG.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_FONTS.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"
#include "shell/mod_MAIN_update.h"
#include "shell/msg_SET.h"
#include "shell/pge_STORE.h"
#include "support/LocalHttpServer.h"
#include "support/ModalRun.h"
#include "support/PageEvents.h"
#include "support/TestProfile.h"

#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Passed to store(), it means write nothing. It is also what stored() returns when no Language
// value exists.
const QString kMissing = QStringLiteral("<missing>");
const QString kLanguage = QStringLiteral("Language");

// Looks the window up on every call instead of caching it, so it returns null once the main window
// has been closed.
mdi_MAIN* mainWindow() { return forms::loaded<mdi_MAIN>(); }

// Runs the settings dialog as the strip's settings button does, and body inside its run.
bool withSettings(const std::function<void(msg_SET*)>& body)
{
    return whileOpen<msg_SET>([] { shell::showSettings(); }, body);
}

// A key as the user types it: through the dialog's window to its focused control.
void type(msg_SET* d, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(d->windowHandle(), key, modifiers);
}

// A click through the main window, where a modal dialog blocks what lies behind it.
void clickInMain(QWidget* control)
{
    QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, {},
        control->mapTo(mainWindow(), control->rect().center()));
}
}

// Cases run in declaration order after a single mod_MAIN::Main() start-up. init gives each case a
// fresh settings key and resets the variant to AMERICAN. The case that closes the main window is
// declared last.
class tst_settings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void layoutAndFonts_data();
    void layoutAndFonts();
    void examplesInBlackOnYellow();
    void opensWithTheStoredVariantAndSavesIt_data();
    void opensWithTheStoredVariantAndSavesIt();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void saveBritishHoldsForTheRun_data();
    void saveBritishHoldsForTheRun();
    void failedWriteStillSwitchesTheVariant();
    void updateCheckKeepsTheDialogOpen_data();
    void updateCheckKeepsTheDialogOpen();
    void reportStandsOverTheDialog();
    void opensByClicks_data();
    void opensByClicks();
    void closingTheMainWindowEndsTheDialog();

private:
    // One update message box as the hook saw it: its title, and whether the settings dialog was
    // loaded and visible under it.
    struct Box {
        QString title;
        bool overOpenDialog = false;
    };
    void installMessageBoxHook();
    void store(const QString& value);
    QString stored();
    QStringList effectsStarted();

    TestProfile profile;
    LocalHttpServer server;
    QMutex eventsLock;
    QList<audio::Event> events;
    QList<Box> boxes;
    // Counts the cases. It names both the per-case settings key and the per-case server path, so
    // no case reads what another one left behind.
    int keyNumber = 0;
};

void tst_settings::initTestCase()
{
    QVERIFY(server.isListening());
    reg::resetHive();
    QVERIFY(audio::deviceAvailable()); // silence must come from the handler, not the device
    audio::setObserver([this](const audio::Event& e) {
        QMutexLocker lock(&eventsLock);
        events << e;
    });
    installMessageBoxHook();
    mod_MAIN::setDownloadTimeoutForTests(2000);
    mod_MAIN::Main();
    settle();
    QVERIFY(mainWindow());
    // Start-up must have chosen a dialog font face, because layoutAndFonts compares every
    // control's family with it.
    QVERIFY(!mod_FONTS::strFONTNAME.isEmpty());
}

void tst_settings::installMessageBoxHook()
{
    // Replaces the update message boxes with a recorder that answers No, so no real box stops the
    // run. reportStandsOverTheDialog removes this hook and then installs it again.
    mod_MAIN::setUpdateMessageBox([this](const QString&, const QString& title,
                                      QMessageBox::StandardButtons, QMessageBox::Icon) {
        const msg_SET* d = forms::loaded<msg_SET>();
        boxes.append({ title, d && d->isVisible() });
        return QMessageBox::No;
    });
}

void tst_settings::init()
{
    // A fresh settings key for each case, so that a missing value is really missing.
    mod_ITEMS::strREGPATH = QStringLiteral("SOFTWARE\\Settings test %1\\").arg(++keyNumber);
    mod_MAIN::strLANGUAGE = QStringLiteral("AMERICAN");
    boxes.clear();
    QMutexLocker lock(&eventsLock);
    events.clear();
}

void tst_settings::cleanupTestCase()
{
    // Removes the hook and the observer, because both lambdas capture this test object.
    mod_MAIN::setUpdateMessageBox({});
    audio::setObserver({});
}

void tst_settings::store(const QString& value)
{
    // kMissing writes nothing, which leaves the fresh key empty. Any other value is saved,
    // including empty text.
    if (value != kMissing)
        QVERIFY(
            mod_MAIN::cls_REG->RegSave(mod_MAIN::HKCU, mod_MAIN::DetailsKey(), kLanguage, value));
}

QString tst_settings::stored()
{
    return mod_MAIN::cls_REG->RegLoad(mod_MAIN::HKCU, mod_MAIN::DetailsKey(), kLanguage, kMissing);
}

QStringList tst_settings::effectsStarted()
{
    QMutexLocker lock(&eventsLock);
    QStringList names;
    for (const audio::Event& e : events)
        if (e.type == audio::Event::Started)
            names << e.name;
    return names;
}

void tst_settings::layoutAndFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place"); // left, top, width in twips; the height as below
    QTest::addColumn<QString>("height"); // "ref", "ref+30" or a design height in twips
    QTest::addColumn<QString>("font"); // "dialog" (the dialog font) or the designed points

    // The title row expects a designed height of 405 twips and 15.75 points. The "ref" rows take
    // their height from the store page's combo box.
    QTest::newRow("title") << "lablSettings"
                           << "Settings" << QRect(180, 90, 1215, 0) << "405"
                           << "15.75";
    QTest::newRow("language") << "lblLANG"
                              << "Language:" << QRect(540, 1350, 870, 0) << "195"
                              << "dialog";
    QTest::newRow("british") << "optENGTYPEUK"
                             << "&British English" << QRect(1530, 1980, 2805, 0) << "ref"
                             << "dialog";
    QTest::newRow("british example")
        << "lblBRIT"
        << "e.g. Colour, Courgette" << QRect(1800, 2340, 2535, 0) << "285"
        << "dialog";
    QTest::newRow("american") << "optENGTYPEUS"
                              << "&American English" << QRect(1620, 3060, 2805, 0) << "ref"
                              << "dialog";
    QTest::newRow("american example")
        << "lblAMER"
        << "e.g. Color, Zucchini" << QRect(1890, 3420, 2445, 0) << "285"
        << "dialog";
    QTest::newRow("updates") << "lblUPDATES"
                             << "Updates:" << QRect(630, 4140, 750, 0) << "195"
                             << "dialog";
    QTest::newRow("check") << "btnCHECK"
                           << "Check for Updates" << QRect(1620, 4590, 2445, 0) << "ref+30"
                           << "dialog";
    QTest::newRow("save") << "btnSAVE"
                          << "&Save" << QRect(1800, 5535, 1995, 0) << "ref+30"
                          << "dialog";
    // The spaces around "Cancel" are part of the expected caption.
    QTest::newRow("cancel") << "btnCANCEL"
                            << " Cancel " << QRect(4050, 5535, 1365, 0) << "ref+30"
                            << "dialog";
}

void tst_settings::layoutAndFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(QString, height);
    QFETCH(QString, font);

    QWidget* control = nullptr;
    QString shownText;
    QRect shown;
    QFont shownFont;
    QSize client;
    int ref = 0;
    QVERIFY(withSettings([&](msg_SET* d) {
        control = d->findChild<QWidget*>(name);
        if (!control)
            return;
        shownText = control->property("text").toString();
        shown = control->geometry();
        shownFont = control->font();
        client = d->size();
        // The reference height is the store page's combo box measured in twips, so the "ref" rows
        // follow whatever height a combo box has on this platform.
        ref = forms::twips(forms::load<pge_STORE>()->cboDEFAULT->height());
    }));
    QVERIFY2(control, qPrintable(name));
    // The client area must be 7155 by 6300 twips, as converted by forms::px.
    QCOMPARE(client, QSize(forms::px(7155), forms::px(6300)));
    QCOMPARE(shownText, text);
    QCOMPARE(shown.topLeft(), QPoint(forms::px(place.left()), forms::px(place.top())));
    // For example, if the combo box measures 360 twips, a "ref+30" button must be px(390) high.
    const int expectedHeight = height == u"ref" ? forms::px(ref)
        : height == u"ref+30"                   ? forms::px(ref + 30)
                                                : forms::px(height.toInt());
    if (qobject_cast<forms::Label*>(control)) {
        // A label grows until its caption shows whole in the dialog font, never shrinks.
        QVERIFY(shown.width() >= forms::px(place.width()));
        QVERIFY(shown.height() >= expectedHeight);
        QVERIFY(shown.width() >= QFontMetrics(shownFont).horizontalAdvance(text));
        QVERIFY(shown.height() >= QFontMetrics(shownFont).height());
    } else {
        QCOMPARE(shown.width(), forms::px(place.width()));
        QCOMPARE(shown.height(), expectedHeight);
    }
    // Every control takes the dialog's face; the title keeps its designed size.
    QCOMPARE(shownFont.family(), mod_FONTS::strFONTNAME);
    // "dialog" rows expect mod_FONTS::strFONTSIZE, while the title row expects its own 15.75.
    const double points = font == u"dialog" ? mod_FONTS::strFONTSIZE.toDouble() : font.toDouble();
    QCOMPARE(shownFont.pointSizeF(), points);
}

void tst_settings::examplesInBlackOnYellow()
{
    QImage shot;
    QRect brit, amer;
    QVERIFY(withSettings([&](msg_SET* d) {
        shot = d->grab().toImage();
        brit = d->lblBRIT->geometry();
        amer = d->lblAMER->geometry();
    }));
    // Both corners of each example label must show this yellow, so its background fills the
    // label's whole rectangle.
    const QColor yellow(0xFC, 0xF9, 0x83);
    for (const QRect& r : { brit, amer }) {
        QCOMPARE(shot.pixelColor(r.bottomRight()), yellow);
        QCOMPARE(shot.pixelColor(r.topLeft()), yellow);
        // Counts pixels with lightness under 60 as text. More than 20 of them means dark text is
        // painted on the yellow.
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                dark += shot.pixelColor(x, y).lightness() < 60;
        QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
    }
}

void tst_settings::opensWithTheStoredVariantAndSavesIt_data()
{
    QTest::addColumn<QString>("storedBefore"); // read by the main window's TITLESET
    QTest::addColumn<bool>("britishShown");
    QTest::addColumn<QString>("variant"); // the pending variant, then stored by Save

    // Only the exact text BRITISH opens on the British option. Lower case, empty or damaged text
    // all open on American, and Save then stores AMERICAN.
    QTest::newRow("british") << "BRITISH" << true << "BRITISH";
    QTest::newRow("american") << "AMERICAN" << false << "AMERICAN";
    QTest::newRow("nothing stored") << kMissing << false << "AMERICAN";
    QTest::newRow("empty text") << "" << false << "AMERICAN";
    QTest::newRow("other case") << "british" << false << "AMERICAN";
    QTest::newRow("damaged") << "BRIT\x01SH" << false << "AMERICAN";
}

void tst_settings::opensWithTheStoredVariantAndSavesIt()
{
    QFETCH(QString, storedBefore);
    QFETCH(bool, britishShown);
    QFETCH(QString, variant);

    store(storedBefore);
    mainWindow()->TITLESET();
    // TITLESET copies the stored text into strLANGUAGE as it is, even for "british" or damaged
    // text. Only a missing value becomes AMERICAN.
    QCOMPARE(mod_MAIN::strLANGUAGE, storedBefore == kMissing ? QString("AMERICAN") : storedBefore);

    // Starts from the opposite of the expected values, so a body that never ran fails both
    // compares.
    bool uk = !britishShown, us = britishShown;
    QString pending;
    bool returned = false;
    QVERIFY(whileOpen<msg_SET>(
        [&] {
            shell::showSettings();
            returned = true;
        },
        [&](msg_SET* d) {
            uk = d->optENGTYPEUK->isChecked();
            us = d->optENGTYPEUS->isChecked();
            pending = d->strLANG;
            QTest::mouseClick(d->btnSAVE, Qt::LeftButton);
            // Save has already unloaded the dialog when the click returns.
            QVERIFY(!forms::loaded<msg_SET>());
        }));
    QVERIFY(returned);
    QCOMPARE(uk, britishShown);
    QCOMPARE(us, !britishShown);
    QCOMPARE(pending, variant);
    QCOMPARE(stored(), variant);
    QCOMPARE(mod_MAIN::strLANGUAGE, variant);
    // Opening through showSettings plays nothing, so the one effect is Save's button click.
    QCOMPARE(effectsStarted(), QStringList { "CLICKBUTTON" });
}

void tst_settings::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc") << true;
}

void tst_settings::cancelChangesNothing()
{
    QFETCH(bool, byKey);

    store(QStringLiteral("AMERICAN"));
    QString pending;
    QVERIFY(withSettings([&](msg_SET* d) {
        // The click changes only the pending strLANG. Nothing is stored until Save.
        QTest::mouseClick(d->optENGTYPEUK, Qt::LeftButton);
        pending = d->strLANG;
        if (byKey)
            type(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->btnCANCEL, Qt::LeftButton);
        QVERIFY(!forms::loaded<msg_SET>());
    }));
    QCOMPARE(pending, QString("BRITISH"));
    QCOMPARE(stored(), QString("AMERICAN"));
    QCOMPARE(mod_MAIN::strLANGUAGE, QString("AMERICAN"));
    // Cancel and Esc both play the button sound exactly once.
    QCOMPARE(effectsStarted(), QStringList { "CLICKBUTTON" });
    settle();

    // The next opening shows the stored variant again.
    bool us = false;
    QVERIFY(withSettings([&](msg_SET* d) {
        us = d->optENGTYPEUS->isChecked() && !d->optENGTYPEUK->isChecked();
        pending = d->strLANG;
    }));
    QVERIFY(us);
    QCOMPARE(pending, QString("AMERICAN"));
}

void tst_settings::saveBritishHoldsForTheRun_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Save button") << "button";
    QTest::newRow("Enter on the chosen option") << "enter";
    QTest::newRow("keypad Enter") << "keypad";
    QTest::newRow("access keys") << "alt";
}

void tst_settings::saveBritishHoldsForTheRun()
{
    QFETCH(QString, how);

    store(QStringLiteral("AMERICAN"));
    // The title is changed first, so the compare below shows that Save set it back to
    // App::Title().
    mainWindow()->setWindowTitle(QStringLiteral("changed"));
    QVERIFY(withSettings([&](msg_SET* d) {
        if (how == u"alt") {
            // An access key clicks its control a moment later, as a pressed button shows.
            type(d, Qt::Key_B, Qt::AltModifier);
            QTRY_VERIFY(d->optENGTYPEUK->isChecked());
            type(d, Qt::Key_S, Qt::AltModifier);
            QTRY_VERIFY(!forms::loaded<msg_SET>());
            return;
        }
        QTest::mouseClick(d->optENGTYPEUK, Qt::LeftButton);
        if (how == u"button")
            QTest::mouseClick(d->btnSAVE, Qt::LeftButton);
        else if (how == u"enter")
            type(d, Qt::Key_Return);
        else
            type(d, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!forms::loaded<msg_SET>());
    }));
    QCOMPARE(stored(), QString("BRITISH"));
    QCOMPARE(mod_MAIN::strLANGUAGE, QString("BRITISH"));
    QCOMPARE(mainWindow()->windowTitle(), App::Title());
    QCOMPARE(effectsStarted(), QStringList { "CLICKBUTTON" });

    // A game's activation rereads the stored variant: the choice holds.
    mod_MAIN::strLANGUAGE = QStringLiteral("stale");
    mainWindow()->TITLESET();
    QCOMPARE(mod_MAIN::strLANGUAGE, QString("BRITISH"));
    QCOMPARE(mainWindow()->windowTitle(), App::Title());
}

void tst_settings::failedWriteStillSwitchesTheVariant()
{
    // A settings folder that is a file: the hive can be neither opened nor written.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QFile blocker(elsewhere.filePath(QStringLiteral("lingopup")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Keeps the old XDG_CONFIG_HOME, points it at the folder holding the blocking file, and makes
    // the hive reopen from there.
    const QByteArray home = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", elsewhere.path().toUtf8());
    reg::resetHive();
    // Confirms the store really fails before the dialog is tried.
    QVERIFY(!mod_MAIN::cls_REG->RegSave(mod_MAIN::HKCU, mod_MAIN::DetailsKey(), "probe", "x"));

    mainWindow()->setWindowTitle(QStringLiteral("changed"));
    QVERIFY(withSettings([&](msg_SET* d) {
        QTest::mouseClick(d->optENGTYPEUK, Qt::LeftButton);
        QTest::mouseClick(d->btnSAVE, Qt::LeftButton);
        QVERIFY(!forms::loaded<msg_SET>());
    }));
    QCOMPARE(mod_MAIN::strLANGUAGE, QString("BRITISH"));
    QCOMPARE(mainWindow()->windowTitle(), App::Title());
    // Nothing was stored, yet the variant and the title still changed, so the run goes on with the
    // user's choice.
    QCOMPARE(stored(), kMissing);

    // Restores the old environment and reopens the hive, so the later cases write normally again.
    qputenv("XDG_CONFIG_HOME", home);
    reg::resetHive();
}

void tst_settings::updateCheckKeepsTheDialogOpen_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("remote"); // "same" for the program's own version
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("nothing newer") << 200 << "same" << QStringList { "Checked for Updates" };
    // As its row title says, this body is taken as a version newer than strVERSION. The 404 row
    // gets no body and shows no box at all.
    QTest::newRow("newer version")
        << 200 << "1.0,99.5" << QStringList { "New Software Version Available" };
    QTest::newRow("no version file") << 404 << "" << QStringList();
}

void tst_settings::updateCheckKeepsTheDialogOpen()
{
    QFETCH(int, status);
    QFETCH(QString, remote);
    QFETCH(QStringList, titles);

    const QByteArray body = (remote == u"same" ? mod_ITEMS::strVERSION : remote).toUtf8();
    // A path unique to the case, built from keyNumber, so each row is served its own status and
    // body.
    const QByteArray path = "/check-" + QByteArray::number(keyNumber) + ".txt";
    server.set(path, { status, body });
    mod_ITEMS::strVERSIONURL = server.url(QString::fromLatin1(path));
    const int requestsBefore = server.requests();

    bool stillOpen = false;
    QVERIFY(withSettings([&](msg_SET* d) {
        // The check runs to its end before the click returns, and afterwards the dialog must still
        // be loaded and shown.
        QTest::mouseClick(d->btnCHECK, Qt::LeftButton);
        stillOpen = forms::loaded<msg_SET>() == d && d->isVisible();
        // The keys still reach the dialog afterwards.
        type(d, Qt::Key_Escape);
        QVERIFY(!forms::loaded<msg_SET>());
    }));
    // Exactly one request is made per check.
    QCOMPARE(server.requests(), requestsBefore + 1);
    QVERIFY(stillOpen);
    QStringList shownTitles;
    for (const Box& box : boxes) {
        shownTitles << box.title;
        // Every box appeared while the settings dialog was visible.
        QVERIFY(box.overOpenDialog);
    }
    QCOMPARE(shownTitles, titles);
    QCOMPARE(effectsStarted(), QStringList { "CLICKBUTTON" }); // Esc's, none from the check
    // The check leaves no override cursor behind.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void tst_settings::reportStandsOverTheDialog()
{
    // The real message box this time: owned by the dialog, so the dialog keeps the keys after.
    server.set("/same.txt", { 200, mod_ITEMS::strVERSION.toUtf8() });
    mod_ITEMS::strVERSIONURL = server.url(QStringLiteral("/same.txt"));
    mod_MAIN::setUpdateMessageBox({});
    QWidget* owner = nullptr;
    QString title;
    QTimer answer;
    // Polls for the modal message box. When it finds one, it records the owner and title and
    // presses OK, which lets the check's click return.
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            owner = box->parentWidget();
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        }
    });
    bool stillOpen = false;
    QVERIFY(withSettings([&](msg_SET* d) {
        answer.start(20);
        QTest::mouseClick(d->btnCHECK, Qt::LeftButton);
        answer.stop();
        stillOpen = forms::loaded<msg_SET>() == d && d->isVisible();
        QCOMPARE(owner, static_cast<QWidget*>(d));
        type(d, Qt::Key_Escape);
        QVERIFY(!forms::loaded<msg_SET>());
    }));
    QVERIFY(stillOpen);
    QCOMPARE(title, QString("Checked for Updates"));
    // Puts the recording hook back, so the cases declared after this one see no real boxes.
    installMessageBoxHook();
}

void tst_settings::opensByClicks_data()
{
    QTest::addColumn<bool>("fromGameMenu");
    QTest::addColumn<QStringList>("effects"); // before the dialog shows
    QTest::newRow("strip's settings button") << false << QStringList { "CLICKBUTTON" };
    // The options button plays no effect before the dialog shows. The strip's settings button
    // plays one CLICKBUTTON.
    QTest::newRow("game menu's options button") << true << QStringList();
}

void tst_settings::opensByClicks()
{
    QFETCH(bool, fromGameMenu);
    QFETCH(QStringList, effects);

    QWidget* button = mainWindow()->btnSETTINGS;
    if (fromGameMenu) {
        // Opening the game menu first makes frm_MENUSUB the active page, and its options button is
        // then the one clicked.
        clickInMain(mainWindow()->btnMENU);
        settle();
        frm_MENUSUB* menu = forms::loaded<frm_MENUSUB>();
        QVERIFY(menu);
        QCOMPARE(mainWindow()->activePage(), menu);
        button = menu->cmdOPTIONS;
    }
    {
        // Cleared after the menu has opened, so only the sounds from the click that opens the
        // dialog are counted.
        QMutexLocker lock(&eventsLock);
        events.clear();
    }

    QWidget* owner = nullptr;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint centre, ownerCentre;
    QStringList effectsBefore;
    int clicksBehind = -1;
    bool returned = false;
    QVERIFY(whileOpen<msg_SET>(
        [&] {
            // The options button lies beyond the right edge of the window, as laid out: no
            // click through the window reaches it, so it takes its click itself.
            if (fromGameMenu)
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            else
                clickInMain(button);
            returned = true;
        },
        [&](msg_SET* d) {
            owner = d->parentWidget();
            flags = d->windowFlags();
            modality = d->windowModality();
            centre = d->geometry().center();
            ownerCentre = mainWindow()->frameGeometry().center();
            effectsBefore = effectsStarted();
            // The strip behind takes no clicks meanwhile: a second opening never starts.
            int opened = 0;
            // watch owns the counting connection and ends it when it goes out of scope at the end
            // of the body.
            QObject watch;
            connect(mainWindow()->btnSETTINGS, &forms::Image::Click, &watch, [&] { ++opened; });
            clickInMain(mainWindow()->btnSETTINGS);
            clicksBehind = opened;
            type(d, Qt::Key_Escape);
        }));
    QVERIFY(returned);
    QCOMPARE(owner, static_cast<QWidget*>(mainWindow()));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QCOMPARE(modality, Qt::ApplicationModal);
    // The dialog must be centred on the main window's frame to within 2 pixels.
    QVERIFY((centre - ownerCentre).manhattanLength() <= 2);
    QCOMPARE(effectsBefore, effects);
    QCOMPARE(clicksBehind, 0);
}

void tst_settings::closingTheMainWindowEndsTheDialog()
{
    bool returned = false;
    QVERIFY(whileOpen<msg_SET>(
        [&] {
            shell::showSettings();
            returned = true;
        },
        [&](msg_SET*) { mainWindow()->close(); }));
    QVERIFY(returned);
    QVERIFY(!forms::loaded<msg_SET>());
    // mainWindow() returns null once the main window has closed.
    QVERIFY(!mainWindow());
    // Without the main window nothing opens it again.
    QVERIFY(!withSettings([](msg_SET*) {}));
}

QTEST_MAIN(tst_settings)
#include "tst_settings.moc"
