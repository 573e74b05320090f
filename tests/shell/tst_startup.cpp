// Start-up on a clean profile, the main window's frame, its placement and its pages.
#include "platform/forms/Units.h"
#include "platform/registry/Registry.h"
#include "shell/clsm_REG.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"
#include "support/TestProfile.h"

#include <QtTest>

namespace {

// A window with a placement the test sets directly.
class FakeForm : public forms::Form {
public:
    QString Name() const override { return QStringLiteral("frm_FAKE"); }
    bool isPage() const override { return false; }
    int Left() const override { return l; }
    int Top() const override { return t; }
    int Width() const override { return w; }
    int Height() const override { return h; }
    void setLeft(int v) override { l = v; }
    void setTop(int v) override { t = v; }
    void setWidth(int v) override { w = v; }
    void setHeight(int v) override { h = v; }
    int WindowState() const override { return state; }
    void setWindowState(int s) override { state = s; }
    // These defaults are what placement expects when nothing usable is stored. On the 19200 by
    // 12000 twip test screen, width 15480 and height 9700 centre at (19200-15480)/2 = 1860 and
    // (12000-9700)/2 = 1150.
    int l = 300, t = 450, w = 15480, h = 9700, state = vbNormal;
};

// A page that counts its activations.
class CountingPage : public forms::Form {
public:
    QString Name() const override { return QStringLiteral("frm_COUNT"); }
    // Raised only by Form_Activate, so the test can tell when activation runs and how often.
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

// Key that clsm_REG::FormSave writes FakeForm's placement under and FormLoad reads it from;
// placement and saveWritesOnlyLeftAndTop both compare against it.
const QString kWindowKey = QStringLiteral("SOFTWARE\\Wordlark English For Kids\\frm_FAKE\\Window");
// Key of the real main window, which mainWindowStaysOnTheScreen seeds and closeSavesThePosition
// reads back.
const QString kMainWindowKey
    = QStringLiteral("SOFTWARE\\Wordlark English For Kids\\mdi_MAIN\\Window");

} // namespace

class tst_startup : public QObject {
    Q_OBJECT
    TestProfile profile;

private slots:
    // Runs once before every slot. Later slots take the window that Main creates here through
    // forms::loaded, so they depend on slot order and on the window still being open.
    void initTestCase()
    {
        // Clears the registry so that the defaults checked in cleanStart come from a clean profile
        // rather than from an earlier run.
        reg::resetHive();
        forms::setScreenSizeForTests(QSize(1280, 800)); // 19200 by 12000 twips
        mod_MAIN::Main();
    }

    // After start-up on the empty hive, the language, subject, stop flag, zero high score, title
    // and the version and address strings from mod_ITEMS hold their defaults.
    void cleanStart()
    {
        QCOMPARE(mod_MAIN::strLANGUAGE, QString("AMERICAN"));
        QCOMPARE(mod_MAIN::strSUBJECT, QString("Phonics a to z"));
        QVERIFY(mod_MAIN::bSTOP);
        mdi_MAIN* main = forms::loaded<mdi_MAIN>();
        QVERIFY(main);
        QCOMPARE(main->lablSCOREHIGH->Tag, QString("0"));
        QCOMPARE(main->lablSCOREHIGH->Caption(), QString("High Score: 0 points"));
        QCOMPARE(main->windowTitle(), QString("Wordlark English For Kids"));
        QCOMPARE(mod_ITEMS::strVERSIONTEXT, QString("Version: 7.00"));
        QCOMPARE(mod_ITEMS::strVERSION, QString("7.0"));
        QCOMPARE(mod_ITEMS::strREGPATH, QString("SOFTWARE\\Wordlark English For Kids\\"));
        QVERIFY(mod_ITEMS::strWEBSITE.startsWith("http://"));
        QVERIFY(mod_ITEMS::strUPDATEPAGE.endsWith("/wordlark-english-for-kids-update-available"));
        QVERIFY(mod_ITEMS::strVERSIONURL.endsWith("/qor-soft/version-lingopup.txt"));
    }

    void copyLineKeepsTheStartYear()
    {
        mod_ITEMS::SetItems(QDate(2026, 12, 31));
        QVERIFY(mod_ITEMS::strCOPYLINE.contains("2026"));
        QVERIFY(mod_ITEMS::strCOPYLINE.contains("Tavimar Learning"));
        // Rebuilds the items with no date given, so later slots see the normal strings again.
        mod_ITEMS::SetItems();
    }

    // The main window has no maximize button and keeps a fixed client size of 1024 by 619 pixels.
    // Neither a smaller resize nor showMaximized changes it.
    void fixedFrameWithoutMaximize()
    {
        mdi_MAIN* main = forms::loaded<mdi_MAIN>();
        QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));
        main->resize(500, 300);
        QCoreApplication::processEvents();
        QCOMPARE(main->size(), QSize(1024, 619));
        main->showMaximized();
        QCoreApplication::processEvents();
        // Events are processed a second time so that any events posted while the maximize request
        // is handled also run before the size is checked.
        QCoreApplication::processEvents();
        QCOMPARE(main->size(), QSize(1024, 619));
        main->showNormal();
        // The sections strip fills the bottom of the fixed client area: 515 + 104 = 619.
        QCOMPARE(main->picSECTIONS->geometry(), QRect(0, 515, 1024, 104));
    }

    // Rows for clsm_REG::FormLoad, in twips on the 19200 by 12000 screen. A right edge of 5000 +
    // 15480 = 20480 or a bottom of 3000 + 9700 = 12700 sends that axis back to the centre, 1860 or
    // 1150. Width 15495 gives (19200-15495)/2 = 1852.5, stored as the even 1852. In the last row
    // the stored Width of 3000 applies first, so Left 17000 ends at 20000 and centres at
    // (19200-3000)/2 = 8100.
    void placement_data()
    {
        QTest::addColumn<bool>("resize");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("stored"); // name=value pairs
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("state");
        QTest::newRow("nothing stored") << false << 15480 << QStringList() << 300 << 450 << 0;
        QTest::newRow("restored") << false << 15480 << QStringList { "Left=1230", "Top=600" }
                                  << 1230 << 600 << 0;
        QTest::newRow("negative left, closed minimized")
            << false << 15480 << QStringList { "Left=-48000", "Top=600" } << 1860 << 600 << 0;
        QTest::newRow("right edge past the screen")
            << false << 15480 << QStringList { "Left=5000", "Top=600" } << 1860 << 600 << 0;
        QTest::newRow("bottom edge past the screen")
            << false << 15480 << QStringList { "Left=1230", "Top=3000" } << 1230 << 1150 << 0;
        QTest::newRow("centre rounds halves to even")
            << false << 15495 << QStringList { "Left=-1" } << 1852 << 450 << 0;
        QTest::newRow("wider than the screen")
            << false << 20000 << QStringList { "Left=100", "Top=600" } << 15 << 600 << 0;
        QTest::newRow("not a number leaves it")
            << false << 15480 << QStringList { "Left=abc", "Top=12x" } << 300 << 450 << 0;
        // With resize on, a stored state of 1 comes back as state 2. Left is not applied here, so
        // it stays at 300.
        QTest::newRow("resize with minimized state maximizes")
            << true << 15480 << QStringList { "Window State=1", "Left=1230" } << 300 << 450 << 2;
        QTest::newRow("resize restores size first")
            << true << 15480
            << QStringList { "Window State=0", "Width=3000", "Height=2000", "Left=17000" } << 8100
            << 450 << 0;
    }
    // Each row starts from an empty frm_FAKE key. The stored pairs are written, then FormLoad is
    // run on a fresh FakeForm with the row's width.
    void placement()
    {
        QFETCH(bool, resize);
        QFETCH(int, width);
        QFETCH(QStringList, stored);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, state);
        reg::HKEY k = 0;
        // The parent key may not exist yet on the first row. In that case there is nothing to
        // delete and the open fails quietly.
        if (reg::RegOpenKeyEx(reg::HKEY_CURRENT_USER, "SOFTWARE\\Wordlark English For Kids",
                reg::KEY_ALL_ACCESS, &k)
            == reg::ERROR_SUCCESS) {
            reg::RegDeleteTree(k, "frm_FAKE");
            reg::RegCloseKey(k);
        }
        clsm_REG store;
        for (const QString& pair : stored)
            store.RegSave(
                mod_MAIN::HKCU, kWindowKey, pair.section('=', 0, 0), pair.section('=', 1));
        FakeForm f;
        f.w = width;
        store.FormLoad(f, resize);
        QCOMPARE(f.state, state);
        QCOMPARE(f.l, left);
        QCOMPARE(f.t, top);
    }

    // FormSave with false stores Left and Top, a negative Top included, and no Width, Height or
    // Window State.
    void saveWritesOnlyLeftAndTop()
    {
        reg::HKEY k = 0;
        QCOMPARE(reg::RegOpenKeyEx(reg::HKEY_CURRENT_USER, "SOFTWARE\\Wordlark English For Kids",
                     reg::KEY_ALL_ACCESS, &k),
            reg::ERROR_SUCCESS);
        reg::RegDeleteTree(k, "frm_FAKE");
        reg::RegCloseKey(k);
        clsm_REG store;
        FakeForm f;
        f.l = 1234;
        f.t = -60;
        store.FormSave(f, false);
        QCOMPARE(store.RegLoad(mod_MAIN::HKCU, kWindowKey, "Left", ""), QString("1234"));
        QCOMPARE(store.RegLoad(mod_MAIN::HKCU, kWindowKey, "Top", ""), QString("-60"));
        // The default "none" tells a missing value apart from one stored as an empty string.
        for (const char* other : { "Width", "Height", "Window State" })
            QCOMPARE(store.RegLoad(mod_MAIN::HKCU, kWindowKey, other, "none"), QString("none"));
    }

    // Showing a page does not activate it inside the current handler. Activation comes from the
    // event loop, once, and makes the page the main window's active page.
    void pageActivatesOnceAfterTheHandler()
    {
        mdi_MAIN* main = forms::loaded<mdi_MAIN>();
        auto* page = forms::load<CountingPage>();
        page->Show();
        QCOMPARE(page->activations, 0); // not inside the handler that showed it
        QCoreApplication::processEvents();
        QCOMPARE(page->activations, 1);
        QCOMPARE(main->activePage(), page);
        // Hidden and shown again within one handler: no second activation.
        page->Hide();
        page->Show();
        QCoreApplication::processEvents();
        QCOMPARE(page->activations, 1);
        // After unloading, forms::loaded finds no CountingPage. The final event pass drains
        // anything still posted for it before the next slot.
        forms::unload<CountingPage>();
        QVERIFY(!forms::loaded<CountingPage>());
        QCoreApplication::processEvents();
    }

    // The real main window, on a screen of 1280 by 800 pixels (19200 by 12000 twips), from a
    // stored position that would put it off the screen: its design size of 15480 by 9700 twips
    // centres it at 1860, 1150 in the direction that needs it.
    void mainWindowStaysOnTheScreen_data()
    {
        // Edge rows: 3720 + 15480 = 19200 sits exactly on the right edge and stays. 3735, one
        // pixel of 15 twips further, is past it and centres at 1860. Likewise 2295 + 9700 = 11995
        // stays, and 2310 + 9700 = 12010 centres at 1150.
        QTest::addColumn<QString>("storedLeft");
        QTest::addColumn<QString>("storedTop");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("on the screen") << "1230"
                                       << "600" << 1230 << 600;
        QTest::newRow("closed minimized") << "-48000"
                                          << "-48000" << 1860 << 1150;
        QTest::newRow("far off to the right") << "90000"
                                              << "600" << 1860 << 600;
        QTest::newRow("far below") << "1230"
                                   << "90000" << 1230 << 1150;
        QTest::newRow("right and bottom edges on the screen's") << "3720"
                                                                << "2295" << 3720 << 2295;
        QTest::newRow("right edge a pixel past") << "3735"
                                                 << "2295" << 1860 << 2295;
        QTest::newRow("bottom edge a pixel past") << "3720"
                                                  << "2310" << 3720 << 1150;
    }
    // Each row closes the previous main window and flushes deferred deletes, so that Main builds a
    // new window that reads the row's stored Left and Top.
    void mainWindowStaysOnTheScreen()
    {
        QFETCH(QString, storedLeft);
        QFETCH(QString, storedTop);
        QFETCH(int, left);
        QFETCH(int, top);
        if (mdi_MAIN* old = forms::loaded<mdi_MAIN>()) {
            old->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        clsm_REG store;
        QVERIFY(store.RegSave(mod_MAIN::HKCU, kMainWindowKey, "Left", storedLeft));
        QVERIFY(store.RegSave(mod_MAIN::HKCU, kMainWindowKey, "Top", storedTop));
        mod_MAIN::Main();
        mdi_MAIN* main = forms::loaded<mdi_MAIN>();
        QVERIFY(main);
        // forms::px turns the expected twips into pixels for comparison with the frame's outer
        // corner.
        QCOMPARE(main->frameGeometry().topLeft(), QPoint(forms::px(left), forms::px(top)));
    }

    // Closing deletes the window, which the QPointer sees as null once deferred deletes run.
    // Closing leaves Left and Top stored and writes no Width.
    void closeSavesThePosition()
    {
        mdi_MAIN* main = forms::loaded<mdi_MAIN>();
        QPointer<mdi_MAIN> guard(main);
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        clsm_REG store;
        QVERIFY(!store.RegLoad(mod_MAIN::HKCU, kMainWindowKey, "Left", "").isEmpty());
        QVERIFY(!store.RegLoad(mod_MAIN::HKCU, kMainWindowKey, "Top", "").isEmpty());
        QCOMPARE(store.RegLoad(mod_MAIN::HKCU, kMainWindowKey, "Width", "none"), QString("none"));
    }
};

// QTEST_MAIN builds the application and runs the private slots in declaration order, which the
// shared main window relies on.
QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
