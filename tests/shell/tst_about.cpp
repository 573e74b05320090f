// The About box, opened by a click on the strip's About button: its texts and fonts before the
// first paint, its links (what LinkOpen is given, what the desktop opens, no sound), its Close, and
// the right-button release on its heading that opens the toolbox page in a development build only.
#include "platform/audio/Audio.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Paths.h"
#include "shell/App.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_FONTS.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"
#include "shell/mod_MAIN_update.h"
#include "shell/msg_ABOUT.h"
#include "shell/msg_WIN.h"
#include "shell/pge_STORE.h"
#include "support/ModalRun.h"
#include "support/PageEvents.h"
#include "support/Screenshots.h"
#include "support/TestProfile.h"
#include "toolbox/pge_TOOLBOX.h"

#include <QDesktopServices>
#include <QMutex>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// One LinkOpen call as its observer gets it: the owner window's id as decimal text, the protocol
// and the address. The defaulted == lets QCOMPARE compare whole lists.
struct LinkCall {
    QString hWndText;
    QString protocol;
    QString address;
    bool operator==(const LinkCall&) const = default;
};

// Records the texts an About box shows when it is first painted.
class FirstPaint : public QObject {
public:
    // Installed on the application, so it sees the paint events of every object. The five texts
    // come from the first paint of a msg_ABOUT only, since the list is never empty after that.
    FirstPaint() { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* box = qobject_cast<msg_ABOUT*>(watched);
        if (box && e->type() == QEvent::Paint && texts.isEmpty())
            texts = QStringList { box->lablTITLE->Caption(), box->lablVERSION->Caption(),
                box->lblWEBSITE->Caption(), box->lblCOPY->Caption(),
                box->textCREDITS->toPlainText() };
        // Returning false lets the paint itself go ahead.
        return false;
    }
};

// A click (or a press and release of another button) in the middle of w, through its window, as
// the user gives it: a window blocked by a modal one takes nothing.
void clickThroughWindow(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
{
    // Sending to the window handle instead of to w lets Qt's modal blocking apply as it would to a
    // real click; the point is w's centre in window coordinates.
    QWidget* window = w->window();
    const QPoint at = w->mapTo(window, w->rect().center());
    QTest::mouseClick(window->windowHandle(), button, {}, at);
}

} // namespace

// One mdi_MAIN is loaded in initTestCase and used by every test. init clears what was recorded,
// and cleanup checks that neither the About box nor the toolbox page is left loaded. QtTest runs
// the slots in declaration order, so closingTheMainWindowUnloadsIt, which closes the main window,
// comes last.
class tst_about : public QObject {
    Q_OBJECT

public slots:
    void opened(const QUrl& url) { openedUrls << url; }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void stripButtonOpensIt();
    void textsAndFontsBeforeTheFirstPaint();
    void links_data();
    void links();
    void closeIsSilent_data();
    void closeIsSilent();
    void headingOpensTheToolbox_data();
    void headingOpensTheToolbox();
    void inIDEAnswersTheBuild();
    void screenshot();
    void closingTheMainWindowUnloadsIt();

private:
    // Runs body inside the About box, opened by a click on the strip's About button.
    bool whileAboutOpen(const std::function<void(msg_ABOUT*)>& body);
    // Returns a copy of effects taken under eventsLock, which guards every access to it because
    // the audio observer fills it.
    QStringList effectsStarted();

    TestProfile profile;
    QTemporaryDir program;
    QPointer<mdi_MAIN> main;
    QList<QUrl> openedUrls;
    // Filled by the LinkOpen observer, while openedUrls is filled by the URL handlers.
    QList<LinkCall> linkCalls;
    QMutex eventsLock;
    QStringList effects;
};

bool tst_about::whileAboutOpen(const std::function<void(msg_ABOUT*)>& body)
{
    // A QVERIFY inside the body returns from the lambda only; whileOpen's result is returned for
    // the caller to check.
    return whileOpen<msg_ABOUT>([this] { clickThroughWindow(main->btnABOUT); },
        [&](msg_ABOUT* box) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            body(box);
        });
}

QStringList tst_about::effectsStarted()
{
    QMutexLocker lock(&eventsLock);
    return effects;
}

void tst_about::initTestCase()
{
    QVERIFY(program.isValid());
    forms::setProgramFolderForTests(program.path());
    mod_FONTS::InstallFontSubstitutions();
    // The date fixes the year in the copy line, which textsAndFontsBeforeTheFirstPaint checks for
    // 2031.
    mod_ITEMS::SetItems(QDate(2031, 12, 31));
    // A dialog font that no design uses, so that what ApplyFonts touched shows.
    mod_FONTS::strFONTNAME = QStringLiteral("DejaVu Serif");
    mod_FONTS::strFONTSIZE = QStringLiteral("10");

    QVERIFY(audio::deviceAvailable()); // silence must come from the handlers, not the device
    // Only Started events are kept, by name, and tests compare these names to see which sounds
    // played.
    audio::setObserver([this](const audio::Event& e) {
        QMutexLocker lock(&eventsLock);
        if (e.type == audio::Event::Started)
            effects << e.name;
    });
    // Each of these schemes goes to opened, so links are recorded instead of leaving the program.
    for (const char* scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "opened");
    mod_MAIN::setLinkOpenObserver(
        [this](const QString& owner, const QString& protocol, const QString& address) {
            linkCalls.append({ owner, protocol, address });
        });

    // Loaded once for all tests, and settle lets pending events run before the first one.
    main = forms::load<mdi_MAIN>();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    settle();
}

void tst_about::init()
{
    openedUrls.clear();
    linkCalls.clear();
    QMutexLocker lock(&eventsLock);
    effects.clear();
}

void tst_about::cleanup()
{
    // nullopt drops the override, so InIDE answers for the build again, as inIDEAnswersTheBuild
    // checks.
    mod_MAIN::setInIDEForTests(std::nullopt);
    settle();
    QVERIFY(!forms::loaded<msg_ABOUT>());
    QVERIFY(!forms::loaded<pge_TOOLBOX>());
}

void tst_about::cleanupTestCase()
{
    // Removes every hook that initTestCase set.
    mod_MAIN::setLinkOpenObserver({});
    for (const char* scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    audio::setObserver({});
}

void tst_about::stripButtonOpensIt()
{
    QWidget* owner = nullptr;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint centre;
    QWidget* focusDefault = nullptr;
    QWidget* cancel = nullptr;
    QWidget* close = nullptr;
    // Values are copied out while the box is open and compared after it closes.
    QVERIFY(whileAboutOpen([&](msg_ABOUT* box) {
        owner = box->parentWidget();
        flags = box->windowFlags();
        modality = box->windowModality();
        centre = box->frameGeometry().center();
        focusDefault = box->defaultButton();
        cancel = box->cancelButton();
        close = box->btnCLOSE;
        // The main window behind takes no clicks: the strip's button does not open it twice.
        clickThroughWindow(main->btnABOUT);
    }));
    QCOMPARE(owner, static_cast<QWidget*>(main.data()));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(modality, Qt::ApplicationModal);
    // The box's centre is within 2 pixels (Manhattan) of the main window's.
    QVERIFY((centre - main->frameGeometry().center()).manhattanLength() <= 2);
    // Close is both the default button (Enter) and the cancel button (Esc), the keys that
    // closeIsSilent uses.
    QCOMPARE(focusDefault, close);
    QCOMPARE(cancel, close);
    // The strip's button plays its sound once: the second click never reached it.
    QCOMPARE(effectsStarted(), QStringList { QStringLiteral("CLICKBUTTON") });
}

void tst_about::textsAndFontsBeforeTheFirstPaint()
{
    QStringList painted;
    QString email, emailTip, webTip, heading, created, closeCaption;
    QFont title, version, copy, credits, close, headingFont, website;
    int closeHeight = 0, reference = 0;
    bool closeWasDefault = false;
    FirstPaint watch;
    QVERIFY(whileAboutOpen([&](msg_ABOUT* box) {
        painted = watch.texts;
        email = box->lblEMAIL->Caption();
        emailTip = box->lblEMAIL->toolTip();
        webTip = box->lblWEBSITE->toolTip();
        heading = box->lablAbout->Caption();
        created = box->lblCREATED->Caption();
        closeCaption = box->btnCLOSE->text();
        closeWasDefault = box->btnCLOSE->isDefault();
        title = box->lablTITLE->font();
        version = box->lablVERSION->font();
        copy = box->lblCOPY->font();
        website = box->lblWEBSITE->font();
        credits = box->textCREDITS->font();
        close = box->btnCLOSE->font();
        headingFont = box->lablAbout->font();
        closeHeight = box->btnCLOSE->height();
        // The combo box on pge_STORE gives the reference height for the Close button.
        reference = forms::load<pge_STORE>()->cboDEFAULT->height();
    }));

    // Load and activation replaced every design text before the box was painted.
    QCOMPARE(painted,
        (QStringList { App::Title(), "Version: 7.00", mod_ITEMS::strWEBSITE, mod_ITEMS::strCOPYLINE,
            mod_ITEMS::strCREDITS }));
    QVERIFY(mod_ITEMS::strCOPYLINE.contains(u"2031")); // the year the program started
    QCOMPARE(heading, QStringLiteral("About"));
    QCOMPARE(email, mod_ITEMS::strEMAIL);
    QCOMPARE(emailTip, QStringLiteral("Send us a message"));
    QCOMPARE(webTip, QStringLiteral("Visit us on the web"));
    QVERIFY(created.startsWith(u"Created by "));
    QCOMPARE(closeCaption, QStringLiteral("&Close"));
    QVERIFY(closeWasDefault);

    // The dialog font: face and size on lbl labels and the button, the face only on labl
    // labels, nothing on the credits, which took the copy line's design face.
    QCOMPARE(copy.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(copy.pointSizeF(), 10.0);
    QCOMPARE(website.family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(website.underline());
    QCOMPARE(close.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(close.pointSizeF(), 10.0);
    QCOMPARE(closeHeight, reference + 2); // the reference height and 30 twips
    QCOMPARE(title.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(title.pointSizeF(), 14.25);
    QCOMPARE(version.pointSizeF(), 11.25);
    QVERIFY(version.bold());
    QCOMPARE(headingFont.pointSizeF(), 15.75);
    QCOMPARE(credits.family(), QStringLiteral("Tahoma"));
    QCOMPARE(credits.pointSizeF(), 8.25);
}

void tst_about::links_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    // Rows cover three social pictures and two labels. Only the mail label passes a protocol, and
    // the desktop receives it joined to the address.
    QTest::newRow("first social picture") << "imgSOCIAL0"
                                          << "" << mod_ITEMS::strFACEBOOK << mod_ITEMS::strFACEBOOK;
    QTest::newRow("second social picture") << "imgSOCIAL1"
                                           << "" << mod_ITEMS::strTWITTER << mod_ITEMS::strTWITTER;
    QTest::newRow("the maker's logo") << "imgSOCIAL2"
                                      << "" << mod_ITEMS::strWEBSITE << mod_ITEMS::strWEBSITE;
    QTest::newRow("web site") << "lblWEBSITE"
                              << "" << mod_ITEMS::strWEBSITE << mod_ITEMS::strWEBSITE;
    QTest::newRow("mail address") << "lblEMAIL"
                                  << "mailto:" << mod_ITEMS::strEMAIL
                                  << "mailto:" + mod_ITEMS::strEMAIL;
}

void tst_about::links()
{
    QFETCH(QString, target);
    QFETCH(QString, protocol);
    QFETCH(QString, address);
    QFETCH(QString, url);

    QString handle;
    bool handCursor = false;
    QVERIFY(whileAboutOpen([&](msg_ABOUT* box) {
        // The box's window id as decimal text is what LinkOpen receives as its owner.
        handle = QString::number(box->winId());
        // A picture is found by the last character of its name used as an index into imgSOCIAL, so
        // imgSOCIAL2 gives 2; value() gives null for an absent index, which the next check
        // catches.
        QWidget* link = target == u"lblWEBSITE" ? static_cast<QWidget*>(box->lblWEBSITE)
            : target == u"lblEMAIL"             ? static_cast<QWidget*>(box->lblEMAIL)
                                                : box->imgSOCIAL.value(target.right(1).toInt());
        QVERIFY(link);
        handCursor = link->cursor().shape() == Qt::PointingHandCursor;
        QMutexLocker lock(&eventsLock);
        effects.clear(); // the strip's button sound
        lock.unlock();
        clickThroughWindow(link);
        // The box stays open, and no other window was loaded by the link.
        QVERIFY(forms::loaded<msg_ABOUT>());
        QVERIFY(!forms::loaded<msg_WIN>());
        QVERIFY(!forms::loaded<pge_TOOLBOX>());
    }));
    // Each click gives exactly one LinkOpen call and one opened URL, no sound, and a hand cursor
    // over the link.
    QCOMPARE(linkCalls, QList<LinkCall> { LinkCall({ handle, protocol, address }) });
    QCOMPARE(openedUrls, QList<QUrl> { QUrl(url) });
    QCOMPARE(effectsStarted(), QStringList());
    QVERIFY(handCursor);
}

void tst_about::closeIsSilent_data()
{
    QTest::addColumn<int>("key"); // 0 for a click on Close
    QTest::newRow("click on Close") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void tst_about::closeIsSilent()
{
    QFETCH(int, key);
    QPointer<msg_ABOUT> seen;
    QVERIFY(whileAboutOpen([&](msg_ABOUT* box) {
        seen = box;
        QMutexLocker lock(&eventsLock);
        effects.clear();
        lock.unlock();
        // Key 0 stands for a click on Close, while Enter and Esc go to the box's window.
        if (key == 0)
            clickThroughWindow(box->btnCLOSE);
        else
            QTest::keyClick(box->windowHandle(), Qt::Key(key));
        // The box is already unloaded when the click or key returns.
        QVERIFY(!forms::loaded<msg_ABOUT>());
    }));
    QCOMPARE(effectsStarted(), QStringList());
    // After settle the QPointer is null, so the box object was deleted and not just hidden.
    settle();
    QVERIFY(!seen);
}

void tst_about::headingOpensTheToolbox_data()
{
    QTest::addColumn<bool>("inIDE");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("opens");
    // Only the right button in a development build opens the toolbox; the left and middle buttons,
    // and any button in a delivered build, do nothing.
    QTest::newRow("development build, right button") << true << int(Qt::RightButton) << true;
    QTest::newRow("development build, left button") << true << int(Qt::LeftButton) << false;
    QTest::newRow("development build, middle button") << true << int(Qt::MiddleButton) << false;
    QTest::newRow("delivered build, right button") << false << int(Qt::RightButton) << false;
    QTest::newRow("delivered build, left button") << false << int(Qt::LeftButton) << false;
}

void tst_about::headingOpensTheToolbox()
{
    QFETCH(bool, inIDE);
    QFETCH(int, button);
    QFETCH(bool, opens);
    mod_MAIN::setInIDEForTests(inIDE);

    bool openOnPress = false;
    bool opened = false;
    bool aboutStillOpen = false;
    QWidget* owner = main; // anything but null
    Qt::WindowModality modality = Qt::NonModal;
    QPoint centre;
    QVERIFY(whileAboutOpen([&](msg_ABOUT* box) {
        QWindow* window = box->windowHandle();
        const QPoint at = box->lablAbout->mapTo(box, box->lablAbout->rect().center());
        const auto b = Qt::MouseButton(button);
        QTest::mousePress(window, b, {}, at);
        // Read between press and release, so an opening on the press would show here.
        openOnPress = forms::loaded<pge_TOOLBOX>() != nullptr;
        // whileOpen runs the release, and if that opens the page it records the page's owner,
        // modality and centre, and whether the About box still shows beneath it.
        opened = whileOpen<pge_TOOLBOX>([&] { QTest::mouseRelease(window, b, {}, at); },
            [&](pge_TOOLBOX* page) {
                owner = page->parentWidget();
                modality = page->windowModality();
                centre = page->frameGeometry().center();
                aboutStillOpen = box->isVisible();
            });
    }));
    QVERIFY(!openOnPress); // only the release opens it
    QCOMPARE(opened, opens);
    if (opens) {
        QCOMPARE(owner, nullptr);
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(aboutStillOpen);
        // The unowned toolbox is centred on the primary screen, not on the About box or the main
        // window.
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY((centre - screenCentre).manhattanLength() <= 2);
    }
}

void tst_about::inIDEAnswersTheBuild()
{
    mod_MAIN::setInIDEForTests(std::nullopt);
    // With no override InIDE follows the build's development flag, and an override of true or
    // false wins over it.
    QCOMPARE(mod_MAIN::InIDE(), LINGOPUP_DEV != 0);
    mod_MAIN::setInIDEForTests(true);
    QVERIFY(mod_MAIN::InIDE());
    mod_MAIN::setInIDEForTests(false);
    QVERIFY(!mod_MAIN::InIDE());
}

void tst_about::screenshot()
{
    // For looking at, not for asserting (support/Screenshots.h).
    if (screenshots::folder().isEmpty())
        QSKIP("LINGOPUP_SCREENSHOT_DIR is not set");
    // Saved only when a screenshot folder is set.
    QVERIFY(whileAboutOpen(
        [&](msg_ABOUT* box) { QVERIFY(screenshots::save(box, QStringLiteral("msg_ABOUT.png"))); }));
}

void tst_about::closingTheMainWindowUnloadsIt()
{
    // Closing the main window while the box is open unloads both of them.
    QVERIFY(whileAboutOpen([&](msg_ABOUT*) { main->close(); }));
    QVERIFY(!forms::loaded<msg_ABOUT>());
    QVERIFY(!forms::loaded<mdi_MAIN>());
}

QTEST_MAIN(tst_about)
#include "tst_about.moc"
