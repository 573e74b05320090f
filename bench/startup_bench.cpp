// Start-up as a user sees it: from starting a program as a new process to the moment the X server
// has its first whole frame, against a bare Qt window of the same size started the same way
// (bench/README.md). Measured from outside: the benchmark starts each process itself and watches
// the root window with the X DAMAGE extension; a start ends when the process's window is mapped
// and every pixel of it has been drawn. The window is then closed as a window manager closes it
// (WM_DELETE_WINDOW), and the next start waits for the process to end.
//
//   bench_startup [--display :N] [-v] [rounds [program...]]
//
// rounds (default 21) starts of each, in turns; the programs default to lingopup beside the
// benchmark, and several are measured side by side against the same bare window. Without
// --display the benchmark runs an Xvfb server of its own (1280 x 800 x 24); a display given must
// have no window manager. -v prints every start, with what its window draws until half a second
// after its first whole frame.

#include "bench/Quantile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegion>
#include <QTemporaryDir>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

using Environment = std::map<std::string, std::optional<std::string>>;

// Starts argv as a new process with its environment changed by env (a variable without a value is
// removed), its standard output and error thrown away. Returns its pid, or -1; *started is the
// moment just before the process was created.
pid_t spawn(const std::vector<std::string>& argv, const Environment& env,
    Clock::time_point* started = nullptr)
{
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (!env.contains(entry.substr(0, entry.find('='))))
            envText.push_back(entry);
    }
    for (const auto& [name, value] : env)
        if (value)
            envText.push_back(name + '=' + *value);
    std::vector<char*> envp, args;
    for (auto& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argText = argv;
    for (auto& a : argText)
        args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (started)
        *started = Clock::now();
    const int failed = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

// An Xvfb server of the benchmark's own, on the first free display number.
class OwnServer {
public:
    OwnServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        // Xvfb writes its display number to the pipe once it accepts connections.
        pid = spawn({ "Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x800x24",
                        "-nolisten", "tcp" },
            {});
        close(fds[1]);
        std::string number;
        char c;
        while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            display = ':' + number;
    }
    ~OwnServer()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    std::string display; // empty when the server did not start

private:
    pid_t pid = -1;
};

struct Start {
    double mappedMs = -1; // from starting the process to its window mapped
    double frameMs = -1; // to every pixel of that window drawn
    QSize size;
};

// Watches a display's root window: the top-level windows as they are created, moved and mapped,
// and every rectangle drawn anywhere on the screen (DAMAGE at its raw level).
class Watcher {
public:
    bool open(const std::string& display)
    {
        connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection))
            return false;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_query_extension_reply_t* damage
            = xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present)
            return false;
        damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection, xcb_damage_query_version(connection, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(
            connection, xcb_generate_id(connection), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        pidAtom = atom("_NET_WM_PID");
        protocolsAtom = atom("WM_PROTOCOLS");
        deleteAtom = atom("WM_DELETE_WINDOW");
        sync();
        return true;
    }
    ~Watcher()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    // Starts argv and follows it to its first whole frame; then closes its window and waits for
    // the process to end. A start that shows no whole frame within 30 s reports -1.
    Start run(const std::vector<std::string>& argv, const Environment& env, bool verbose)
    {
        sync();
        Clock::time_point started;
        const pid_t pid = spawn(argv, env, &started);
        Start s;
        if (pid < 0)
            return s;
        xcb_window_t window = XCB_NONE;
        QRegion drawn;
        // With -v, what the window draws in the half second after its first whole frame shows
        // whether that frame was the finished window.
        auto until = started + std::chrono::seconds(30);
        while (Clock::now() < until && waitpid(pid, nullptr, WNOHANG) == 0) {
            pollfd fd { xcb_get_file_descriptor(connection), POLLIN, 0 };
            poll(&fd, 1, 50);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const auto at = Clock::now();
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owner(
                    event, &std::free);
                const uint8_t type = event->response_type & 0x7f;
                if (track(event)) {
                    // a top-level window created, moved or destroyed
                } else if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                    const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (e->event == root && !e->override_redirect && windowPid(e->window) == pid) {
                        window = e->window;
                        s.mappedMs = msSince(started, at);
                        if (verbose)
                            std::printf("  %8.2f ms  window mapped\n", s.mappedMs);
                    }
                } else if (type == damageEvent && window != XCB_NONE) {
                    const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    const QRect on = geometry[window];
                    const QRect area
                        = QRect(e->area.x, e->area.y, e->area.width, e->area.height) & on;
                    if (area.isEmpty())
                        continue;
                    if (verbose)
                        std::printf("  %8.2f ms  drawn %d,%d %dx%d%s\n", msSince(started, at),
                            area.x() - on.x(), area.y() - on.y(), area.width(), area.height(),
                            s.frameMs < 0 ? "" : " (after the whole frame)");
                    if (s.frameMs >= 0)
                        continue;
                    drawn += area.translated(-on.topLeft());
                    if (drawn == QRegion(QRect(QPoint(), on.size()))) {
                        s.frameMs = msSince(started, at);
                        s.size = on.size();
                        until = verbose ? at + std::chrono::milliseconds(500) : at;
                    }
                }
            }
        }
        close(window, pid);
        return s;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return a;
    }

    pid_t windowPid(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = pid_t(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }

    // Follows the geometry of the top-level windows; true for an event about one.
    bool track(const xcb_generic_event_t* event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (e->parent == root)
                geometry[e->window] = QRect(e->x, e->y, e->width, e->height);
            return true;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (e->event == root)
                geometry[e->window] = QRect(e->x, e->y, e->width, e->height);
            return true;
        }
        case XCB_DESTROY_NOTIFY:
            geometry.erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            return true;
        default:
            return false;
        }
    }

    // A round trip: everything the server did before is in the queue, which is then emptied.
    void sync()
    {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            track(event);
            std::free(event);
        }
    }

    // As a window manager closes it; the process is killed only when it has not ended 10 s later.
    void close(xcb_window_t window, pid_t pid)
    {
        if (window != XCB_NONE) {
            xcb_client_message_event_t message {};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = protocolsAtom;
            message.data.data32[0] = deleteAtom;
            message.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                reinterpret_cast<const char*>(&message));
            xcb_flush(connection);
        }
        for (int i = 0; i < 1000; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) != 0)
                return;
            usleep(10000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_NONE;
    uint8_t damageEvent = 0;
    xcb_atom_t pidAtom = XCB_NONE, protocolsAtom = XCB_NONE, deleteAtom = XCB_NONE;
    std::map<xcb_window_t, QRect> geometry; // top-level windows
};

std::string loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().split(' ').value(0).toStdString()
                                          : std::string("?");
}

struct Series {
    std::string program;
    std::vector<double> mapped, frame;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    std::optional<std::string> display;
    if (const qsizetype at = args.indexOf(QStringLiteral("--display"));
        at >= 0 && at + 1 < args.size()) {
        display = args[at + 1].toStdString();
        args.remove(at, 2);
    }
    const bool verbose = args.removeAll(QStringLiteral("-v")) > 0;
    if (verbose)
        setvbuf(stdout, nullptr, _IONBF, 0);
    const int rounds = !args.isEmpty() ? std::max(1, args.takeFirst().toInt()) : 21;
    const QDir bin(QCoreApplication::applicationDirPath());
    if (args.isEmpty())
        args.append(bin.filePath(QStringLiteral("lingopup")));
    std::vector<Series> programs;
    for (const QString& program : args)
        programs.push_back({ program.toStdString(), {}, {} });

    std::unique_ptr<OwnServer> server;
    if (!display) {
        server = std::make_unique<OwnServer>();
        if (server->display.empty()) {
            std::fprintf(stderr, "bench_startup: could not start Xvfb\n");
            return 1;
        }
        display = server->display;
    }
    Watcher watcher;
    if (!watcher.open(*display)) {
        std::fprintf(
            stderr, "bench_startup: no display %s with the DAMAGE extension\n", display->c_str());
        return 1;
    }
    // Every start finds the settings that the start before it left, as a user's would.
    QTemporaryDir config;
    const Environment env { { "DISPLAY", *display },
        { "XDG_CONFIG_HOME", config.path().toStdString() }, { "QT_QPA_PLATFORM", std::nullopt } };

    // One start of each to warm the disk cache and learn the window's size.
    QSize size;
    for (const Series& p : programs) {
        const Start probe = watcher.run({ p.program }, env, verbose);
        if (probe.frameMs < 0) {
            std::fprintf(stderr, "bench_startup: %s showed no whole frame on %s\n",
                p.program.c_str(), display->c_str());
            return 1;
        }
        size = probe.size;
    }
    Series bare { "bare Qt window", {}, {} };
    const std::vector<std::string> bareArgv {
        bin.filePath(QStringLiteral("bench_startup_bare")).toStdString(),
        std::to_string(size.width()), std::to_string(size.height())
    };
    watcher.run(bareArgv, env, verbose);

    // In turns, so that a change in the machine's load touches all alike. A round in which a start
    // shows no frame (a busy machine may stall one) is left out and counted.
    const std::string loadBefore = loadAverage();
    int failed = 0;
    for (int i = 0; i < rounds; ++i) {
        std::vector<Start> starts;
        for (const Series& p : programs) {
            if (verbose)
                std::printf("round %d: %s\n", i + 1, p.program.c_str());
            starts.push_back(watcher.run({ p.program }, env, verbose));
        }
        if (verbose)
            std::printf("round %d: bare\n", i + 1);
        starts.push_back(watcher.run(bareArgv, env, verbose));
        if (std::any_of(
                starts.begin(), starts.end(), [](const Start& s) { return s.frameMs < 0; })) {
            ++failed;
            continue;
        }
        for (std::size_t p = 0; p <= programs.size(); ++p) {
            Series& series = p < programs.size() ? programs[p] : bare;
            series.mapped.push_back(starts[p].mappedMs);
            series.frame.push_back(starts[p].frameMs);
        }
    }
    if (bare.frame.empty()) {
        std::fprintf(stderr, "bench_startup: no round showed every first frame\n");
        return 1;
    }
    if (failed)
        std::fprintf(stderr, "bench_startup: %d of %d rounds left out\n", failed, rounds);
    std::printf("window %d x %d on %s%s, %d rounds, load average %s before and %s after\n",
        size.width(), size.height(), display->c_str(), server ? " (Xvfb of its own)" : "",
        int(bare.frame.size()), loadBefore.c_str(), loadAverage().c_str());
    // Two ratios of whole frames: of the medians, and the median of each round's own ratio, which
    // a change in the machine's load from round to round touches less.
    std::printf("medians, ms from exec         window mapped   whole frame   ratio to bare"
                "   per round\n");
    const double bareFrame = bench::median(bare.frame);
    std::printf(
        "%-30s %12.1f  %12.1f\n", bare.program.c_str(), bench::median(bare.mapped), bareFrame);
    for (const Series& p : programs) {
        const std::string name
            = QFileInfo(QString::fromStdString(p.program)).fileName().toStdString();
        std::vector<double> ratios;
        for (std::size_t i = 0; i < p.frame.size(); ++i)
            ratios.push_back(p.frame[i] / bare.frame[i]);
        std::printf("%-30s %12.1f  %12.1f  %14.2f  %10.2f\n", name.c_str(), bench::median(p.mapped),
            bench::median(p.frame), bench::median(p.frame) / bareFrame, bench::median(ratios));
    }
    return 0;
}
