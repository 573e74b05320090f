// A double click as the window system delivers it (press, release, double click, release) over
// the program's click areas, pictures and labels runs their handler once (the high-score label's
// is its double click's); over a picture button it raises Click twice, as that control documents.
#include "platform/audio/Audio.h"
#include "platform/com/Host.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Paths.h"
#include "shell/Windows.h"
#include "shell/frm_MENUHOME.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"
#include "shell/msg_WIN.h"
#include "support/PageEvents.h"
#include "support/TestProfile.h"
#include "support/TestWave.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace {

// Records the mouse button events a widget receives, in order.
class ButtonEvents : public QObject {
public:
    explicit ButtonEvents(QWidget* w)
        : watched(w)
    {
        w->installEventFilter(this);
    }
    ~ButtonEvents() override
    {
        if (watched)
            watched->removeEventFilter(this);
    }
    QList<QEvent::Type> types;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            types << e->type();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> watched;
};

const QList<QEvent::Type> kDoubleClick { QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease };

} // namespace

class tst_doubleclick : public QObject {
    Q_OBJECT

public slots:
    void opened(const QUrl& url) { openedUrls << url; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void runsItsHandlerOnce_data();
    void runsItsHandlerOnce();

private:
    // Double-clicks the middle of target through its window, as the user does, and checks that
    // the widget under the pointer received exactly what a real double click delivers.
    void doubleClick(QWidget* target);
    // How many sounds have started whose name passes which.
    int started(const std::function<bool(const QString&)>& which);
    int effects(const QString& name)
    {
        return started([&](const QString& n) { return n == name; });
    }

    TestProfile profile;
    QTemporaryDir program;
    QPointer<mdi_MAIN> main;
    QList<QUrl> openedUrls;
    QMutex eventsLock;
    QList<audio::Event> events;
};

void tst_doubleclick::initTestCase()
{
    QVERIFY(program.isValid());
    QDir().mkpath(program.filePath("files/Birds"));
    QFile owl(program.filePath("files/Birds/owl.eda"));
    QVERIFY(owl.open(QIODevice::WriteOnly));
    owl.write(testwave::square(0.05, 22050, 1, 16, 0.25));
    owl.close();

    QVERIFY(audio::deviceAvailable());
    audio::setObserver([this](const audio::Event& e) {
        QMutexLocker lock(&eventsLock);
        if (e.type == audio::Event::Started)
            events << e;
    });
    for (const char* scheme : { "http", "https" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "opened");

    mod_MAIN::Main();
    main = forms::loaded<mdi_MAIN>();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    settle();
}

void tst_doubleclick::cleanupTestCase()
{
    for (const char* scheme : { "http", "https" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    audio::setObserver({});
}

void tst_doubleclick::doubleClick(QWidget* target)
{
    QWidget* window = target->window();
    const QPoint at = target->mapTo(window, target->rect().center());
    QWidget* receiver = window->childAt(at);
    QVERIFY(receiver == target || target->isAncestorOf(receiver));
    ButtonEvents seen(receiver);
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(seen.types, kDoubleClick);
}

int tst_doubleclick::started(const std::function<bool(const QString&)>& which)
{
    QMutexLocker lock(&eventsLock);
    return int(std::count_if(
        events.cbegin(), events.cend(), [&](const audio::Event& e) { return which(e.name); }));
}

void tst_doubleclick::runsItsHandlerOnce_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("runs");
    QTest::newRow("strip button Home") << "btnHOME" << 1;
    QTest::newRow("strip button Menu") << "btnMENU" << 1;
    QTest::newRow("web picture") << "imgWEB" << 1;
    QTest::newRow("message picture") << "picMAIN" << 1;
    QTest::newRow("label") << "lablSCOREHIGH" << 1;
    QTest::newRow("picture button: two Clicks") << "Pane" << 2;
}

void tst_doubleclick::runsItsHandlerOnce()
{
    QFETCH(QString, target);
    QFETCH(int, runs);
    {
        QMutexLocker lock(&eventsLock);
        events.clear();
    }
    openedUrls.clear();
    mod_MAIN::strSUBJECT = QStringLiteral("Birds");
    shell::showHomeMenu();
    settle();

    int counted = -1;
    if (target == u"btnHOME" || target == u"btnMENU") {
        // Each run plays the button sound and unloads and reloads the page.
        doubleClick(target == u"btnHOME" ? main->btnHOME : main->btnMENU);
        settle();
        counted = effects(QStringLiteral("CLICKBUTTON"));
    } else if (target == u"imgWEB") {
        doubleClick(forms::loaded<frm_MENUHOME>()->imgWEB);
        settle();
        counted = int(openedUrls.size());
        QCOMPARE(effects(QStringLiteral("CLICKBUTTON")), counted);
    } else if (target == u"picMAIN") {
        // Each run speaks the word again from its start.
        forms::setProgramFolderForTests(program.path());
        forms::Image card;
        card.setPicture(QPixmap(30, 20));
        QTimer::singleShot(0, this, [this] {
            msg_WIN* message = forms::loaded<msg_WIN>();
            QVERIFY(message && message->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(message));
            doubleClick(message->picMAIN);
            message->Unload();
        });
        mod_MAIN::ShowWinMessage(&card, "Well done!", "", "Birds", "owl");
        forms::setProgramFolderForTests(QString()); // the control library lies beside the test
        settle();
        QVERIFY(!forms::loaded<msg_WIN>());
        counted = started([](const QString& n) { return n.endsWith(QStringLiteral(".eda")); });
    } else if (target == u"lablSCOREHIGH") {
        // It shows over the game menu; its handler is the double click's, which stores a high
        // score of 0; the first press and release still make one Click.
        shell::showGameMenu();
        settle();
        forms::Label* label = main->lablSCOREHIGH;
        QVERIFY(label->isVisible());
        label->Tag = QStringLiteral("35");
        QSignalSpy clicks(label, &forms::Label::Click);
        QSignalSpy doubleClicks(label, &forms::Label::DblClick);
        doubleClick(label);
        QCOMPARE(clicks.size(), 1);
        counted = int(doubleClicks.size());
        QCOMPARE(label->Tag, QStringLiteral("0"));
    } else {
        QWidget window;
        window.resize(200, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* pane = com::HostedControl::create(QStringLiteral("cv_ocxcontrols.Pane"), &window,
            QRect(1500, 750, 1350, 750), com::PropertyBag {}, "pneTEST", -1);
        QVERIFY(pane);
        int clicks = 0;
        pane->onEvent(QStringLiteral("Click"), this, [&](int, com::Arguments&) { ++clicks; });
        doubleClick(pane);
        counted = clicks;
    }
    QCOMPARE(counted, runs);
}

QTEST_MAIN(tst_doubleclick)
#include "tst_doubleclick.moc"
