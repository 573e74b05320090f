// The captions the window manager shows for the program's windows (in its task list and window
// switcher): the main window's is the product title, and the borderless dialogs have an empty one,
// as their layouts give it. Only a real display holds those names, so this test runs on a virtual
// X display of its own.
#include "platform/forms/Dialog.h"
#include "platform/forms/Form.h"
#include "shell/App.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"
#include "shell/msg_ABOUT.h"
#include "shell/msg_LOSE.h"
#include "shell/msg_SET.h"
#include "shell/msg_WIN.h"
#include "support/ModalRun.h"
#include "support/PageEvents.h"
#include "support/TestProfile.h"
#include "toolbox/pge_TOOLBOX.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

// A text property of the window, or nothing when it has none.
std::optional<QString> textProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name)
{
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    std::optional<QString> text;
    if (reply && reply->type != XCB_ATOM_NONE)
        text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
            xcb_get_property_value_length(reply));
    free(reply);
    return text;
}

// The name a window manager shows for w: its UTF-8 name, or else its older name.
QString shownName(const QWidget* w)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !w->windowHandle())
        return QStringLiteral("<no X window>");
    xcb_connection_t* c = x11->connection();
    const auto window = xcb_window_t(w->winId());
    if (auto name = textProperty(c, window, atom(c, "_NET_WM_NAME")))
        return *name;
    return textProperty(c, window, XCB_ATOM_WM_NAME).value_or(QString());
}

} // namespace

class tst_captions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowShowsTheTitle();
    void dialogsHaveNone_data();
    void dialogsHaveNone();

private:
    TestProfile profile;
    QPointer<mdi_MAIN> main;
};

void tst_captions::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    mod_MAIN::Main();
    main = forms::loaded<mdi_MAIN>();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    settle();
}

void tst_captions::mainWindowShowsTheTitle() { QCOMPARE(shownName(main), App::Title()); }

void tst_captions::dialogsHaveNone_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char* name : { "msg_SET", "msg_ABOUT", "msg_WIN", "msg_LOSE", "pge_TOOLBOX" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_captions::dialogsHaveNone()
{
    QFETCH(QString, dialog);
    QString shown = QStringLiteral("<not open>");
    const auto look = [&](forms::Dialog* open) {
        QVERIFY(QTest::qWaitForWindowExposed(open));
        QCOMPARE(open->windowTitle(), QString());
        shown = shownName(open);
    };
    bool opened = false;
    if (dialog == u"msg_SET")
        opened = whileOpen<msg_SET>([&] { forms::showModal<msg_SET>(main); }, look);
    else if (dialog == u"msg_ABOUT")
        opened = whileOpen<msg_ABOUT>([&] { forms::showModal<msg_ABOUT>(main); }, look);
    else if (dialog == u"msg_WIN")
        opened = whileOpen<msg_WIN>([&] { forms::showModal<msg_WIN>(main); }, look);
    else if (dialog == u"msg_LOSE")
        opened = whileOpen<msg_LOSE>([&] { forms::showModal<msg_LOSE>(main); }, look);
    else
        opened = whileOpen<pge_TOOLBOX>([] { forms::showModalOnScreen<pge_TOOLBOX>(); }, look);
    QVERIFY(opened);
    QCOMPARE(shown, QString());
}

// Starts a virtual X display of its own (the first free one) for the test, and ends it after.
int main(int argc, char** argv)
{
    int ready[2];
    if (pipe(ready) != 0)
        return 2;
    const pid_t server = fork();
    if (server == 0) {
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        freopen("/dev/null", "w", stderr);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
            "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string display;
    char ch = 0;
    while (read(ready[0], &ch, 1) == 1 && ch != '\n')
        display += ch;
    close(ready[0]);
    if (server < 0 || display.empty()) {
        fprintf(stderr, "tst_captions: Xvfb could not start a display\n");
        return 2;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // No session bus for the private display: with no address the bus library would try to start
    // one of its own for the platform's bus connections.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tst_captions-bus", 1);

    int result = 0;
    {
        QApplication app(argc, argv);
        tst_captions test;
        result = QTest::qExec(&test, argc, argv);
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return result;
}

#include "tst_captions.moc"
