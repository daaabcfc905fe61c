// How long the program takes to put its window on screen, and how much memory
// it has taken by then, against a bare Qt window (bare_window) under the same
// private X server and window manager. The two run alternately, A B B A, so
// that a drift of the machine's load touches both alike; what counts is the
// ratio within each pair.
//
// Time runs from the fork that starts the process to the window manager's
// frame of its first top-level window being mapped on the root window: we
// watch the root's SubstructureNotify events, so neither program is touched.
// Peak memory is VmHWM from /proc/<pid>/status once the event loop has
// settled after the map. Each process then gets WM_DELETE_WINDOW, as from its
// close button, and ends the way a user ends it.
//
// The program writes its settings file beside itself at exit: it runs from a
// scratch copy of its folder, never from the build folder.

#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    fs::path program;
    fs::path bare;
    int pairs = 11;
    int warmups = 1;
    int settleMs = 300;
    int timeoutMs = 30000;
    bool keepScratch = false;
};

[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

void usage()
{
    std::fprintf(stderr,
                 "usage: startup_bench --program <kelvatron> --bare <bare_window>\n"
                 "                     [--pairs N] [--warmups N] [--settle MS] [--timeout MS] [--keep]\n"
                 "  --pairs N     measured pairs, run A B B A (default 11)\n"
                 "  --warmups N   unmeasured runs of each first (default 1)\n"
                 "  --settle MS   wait after the map before reading peak memory (default 300)\n"
                 "  --timeout MS  longest wait for a window or an exit (default 30000)\n"
                 "  --keep        keep the scratch folder and the programs' output\n");
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    auto number = [&](int& i) {
        if (i + 1 >= argc)
            fail(std::string(argv[i]) + " needs a number");
        const int value = std::atoi(argv[++i]);
        if (value < 0)
            fail(std::string(argv[i - 1]) + " needs a number of 0 or more");
        return value;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--program" && i + 1 < argc)
            options.program = argv[++i];
        else if (arg == "--bare" && i + 1 < argc)
            options.bare = argv[++i];
        else if (arg == "--pairs")
            options.pairs = number(i);
        else if (arg == "--warmups")
            options.warmups = number(i);
        else if (arg == "--settle")
            options.settleMs = number(i);
        else if (arg == "--timeout")
            options.timeoutMs = number(i);
        else if (arg == "--keep")
            options.keepScratch = true;
        else {
            usage();
            std::exit(arg == "--help" || arg == "-h" ? 0 : 2);
        }
    }
    if (options.program.empty() || options.bare.empty()) {
        usage();
        std::exit(2);
    }
    if (options.pairs < 1)
        fail("--pairs needs at least 1");
    return options;
}

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        env.emplace_back(*e);
    return env;
}

// The environment of the children: ours, on our X server, on Qt's X11 platform.
std::vector<std::string> childEnvironment(int display)
{
    std::vector<std::string> env;
    for (const std::string& entry : currentEnvironment()) {
        if (entry.starts_with("DISPLAY=") || entry.starts_with("QT_QPA_PLATFORM=")
            || entry.starts_with("WAYLAND_DISPLAY="))
            continue;
        env.push_back(entry);
    }
    env.push_back("DISPLAY=:" + std::to_string(display));
    env.push_back("QT_QPA_PLATFORM=xcb");
    return env;
}

// Starts argv[0] with its output going to the file `output` and, when keepFd
// is given, that descriptor left open. Every child dies with us.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& output,
            int keepFd = -1)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int in = open("/dev/null", O_RDONLY);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        if (in >= 0)
            dup2(in, STDIN_FILENO);
        if (keepFd >= 0)
            fcntl(keepFd, F_SETFD, 0);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// Waits up to `timeout` for the child to end; true when it has (and is reaped).
bool waitForExit(pid_t pid, std::chrono::milliseconds timeout)
{
    const auto until = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD))
            return true;
        if (Clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void endProcess(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    if (!waitForExit(pid, std::chrono::seconds(3))) {
        kill(pid, SIGKILL);
        waitForExit(pid, std::chrono::seconds(3));
    }
}

// VmHWM and VmRSS in kB.
struct Memory {
    long peakKb = 0;
    long residentKb = 0;
};

Memory readMemory(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    Memory memory;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with("VmHWM:"))
            memory.peakKb = std::atol(line.c_str() + 6);
        else if (line.starts_with("VmRSS:"))
            memory.residentKb = std::atol(line.c_str() + 6);
    }
    return memory;
}

// A private X server (on the first free display it finds itself) with openbox.
class XSession {
public:
    XSession(const fs::path& logs, std::chrono::milliseconds timeout)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            fail("pipe2 failed");
        xvfb_ = spawn({findProgram("Xvfb"), "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                       "-nolisten", "tcp", "-noreset"},
                      currentEnvironment(), logs / "Xvfb.log", fds[1]);
        close(fds[1]);
        display_ = readDisplay(fds[0], timeout);
        close(fds[0]);

        connection_ = xcb_connect((":" + std::to_string(display_)).c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot connect to the X server on :" + std::to_string(display_));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        netWmPid_ = atom("_NET_WM_PID");
        wmProtocols_ = atom("WM_PROTOCOLS");
        wmDeleteWindow_ = atom("WM_DELETE_WINDOW");
        const xcb_atom_t wmCheck = atom("_NET_SUPPORTING_WM_CHECK");

        openbox_ = spawn({findProgram("openbox"), "--sm-disable"}, childEnvironment(display_), logs / "openbox.log");
        const auto until = Clock::now() + timeout;
        while (!property(root_, wmCheck, XCB_ATOM_WINDOW)) {
            if (Clock::now() >= until)
                fail("openbox did not start (see " + (logs / "openbox.log").string() + ")");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }

    ~XSession()
    {
        if (connection_ != nullptr)
            xcb_disconnect(connection_);
        endProcess(openbox_);
        endProcess(xvfb_);
    }

    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    int display() const { return display_; }

    // Throws away the events that came before a run.
    void drain()
    {
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    struct Mapped {
        xcb_window_t client = 0;
        Clock::time_point when;
    };

    // Waits for a top-level window of `pid` to be mapped on the root, framed
    // or not. Nothing when the process ends first or the time runs out.
    std::optional<Mapped> waitForMap(pid_t pid, Clock::time_point until)
    {
        std::map<xcb_window_t, xcb_window_t> clientOfFrame;
        const int fd = xcb_get_file_descriptor(connection_);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const auto when = Clock::now();
                std::optional<Mapped> mapped;
                switch (event->response_type & 0x7f) {
                case XCB_REPARENT_NOTIFY: {
                    const auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                    clientOfFrame[e->parent] = e->window;
                    break;
                }
                case XCB_MAP_NOTIFY: {
                    const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (e->event != root_)
                        break;
                    const auto framed = clientOfFrame.find(e->window);
                    const xcb_window_t client = framed != clientOfFrame.end() ? framed->second : e->window;
                    if (property(client, netWmPid_, XCB_ATOM_CARDINAL) == static_cast<uint32_t>(pid))
                        mapped = Mapped{client, when};
                    break;
                }
                default:
                    break;
                }
                std::free(event);
                if (mapped)
                    return mapped;
            }
            if (xcb_connection_has_error(connection_))
                fail("lost the X server");
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return std::nullopt;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                return std::nullopt;
            pollfd p{fd, POLLIN, 0};
            // Wake now and then to notice a process that died without a window.
            poll(&p, 1, static_cast<int>(std::min<long long>(left, 50)));
        }
    }

    // What the window's close button does.
    void askToClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = wmProtocols_;
        message.data.data32[0] = wmDeleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

private:
    static std::string findProgram(const std::string& name)
    {
        const char* path = std::getenv("PATH");
        std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
        size_t start = 0;
        while (start <= dirs.size()) {
            const size_t end = std::min(dirs.find(':', start), dirs.size());
            const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate.string();
            start = end + 1;
        }
        fail(name + " not found: install the Debian packages xvfb and openbox");
    }

    static int readDisplay(int fd, std::chrono::milliseconds timeout)
    {
        std::string text;
        const auto until = Clock::now() + timeout;
        while (text.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd p{fd, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0)
                fail("Xvfb gave no display number");
            char buffer[32];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0)
                fail("Xvfb ended before giving a display number");
            text.append(buffer, static_cast<size_t>(n));
        }
        return std::stoi(text);
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        if (reply == nullptr)
            fail(std::string("cannot intern ") + name);
        const xcb_atom_t result = reply->atom;
        std::free(reply);
        return result;
    }

    // The first 32-bit value of a property, or nothing.
    std::optional<uint32_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, name, type, 0, 1), nullptr);
        std::optional<uint32_t> value;
        if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
            value = *static_cast<uint32_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return value;
    }

    pid_t xvfb_ = -1;
    pid_t openbox_ = -1;
    int display_ = -1;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmPid_ = 0;
    xcb_atom_t wmProtocols_ = 0;
    xcb_atom_t wmDeleteWindow_ = 0;
};

struct Sample {
    double ms = 0;
    Memory memory;
};

// One start: fork, map, settle, read the memory, close, wait for the end.
Sample measure(XSession& x, const fs::path& executable, const Options& options, const fs::path& log)
{
    const std::vector<std::string> env = childEnvironment(x.display());
    const std::chrono::milliseconds timeout(options.timeoutMs);
    x.drain();
    const auto start = Clock::now();
    const pid_t pid = spawn({executable.string()}, env, log);
    const auto mapped = x.waitForMap(pid, start + timeout);
    if (!mapped) {
        endProcess(pid);
        fail(executable.filename().string() + " showed no window (see " + log.string() + ")");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    Sample sample;
    sample.ms = std::chrono::duration<double, std::milli>(mapped->when - start).count();
    sample.memory = readMemory(pid);
    x.askToClose(mapped->client);
    if (!waitForExit(pid, timeout)) {
        std::fprintf(stderr, "%s did not end on its close button; ended with SIGTERM\n",
                     executable.filename().c_str());
        endProcess(pid);
    }
    // Lets the X server and the window manager finish with the closed window
    // before the next start.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The program's folder without its settings file, so that every run starts
// from the same folder: the warm-up run writes the file the others read.
// A program's folder, not a system one that a wrong path would point at.
void checkProgramFolder(const fs::path& program)
{
    constexpr std::uintmax_t mostBytes = 256 * 1024 * 1024;
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(program.parent_path()))
        if (entry.is_regular_file() && (bytes += entry.file_size()) > mostBytes)
            fail(program.parent_path().string() + " holds too much to be the program's folder");
}

fs::path copyProgramFolder(const fs::path& program, const fs::path& scratch)
{
    const fs::path folder = scratch / "program";
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(program.parent_path())) {
        std::string name = entry.path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "zandrel.ini")
            continue;
        fs::copy(entry.path(), folder / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    return folder / program.filename();
}

int run(const Options& options)
{
    for (const fs::path& p : {options.program, options.bare})
        if (access(p.c_str(), X_OK) != 0)
            fail(p.string() + " is not an executable");
    checkProgramFolder(options.program);

    std::string pattern = (fs::temp_directory_path() / "kelvatron-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        fail("cannot make a scratch folder");
    const fs::path scratch = pattern;
    struct Cleanup {
        fs::path folder;
        bool keep;
        ~Cleanup()
        {
            std::error_code ignored;
            // After a failure the logs in it tell why; the error names them.
            if (keep)
                std::fprintf(stderr, "scratch folder kept: %s\n", folder.c_str());
            else if (std::uncaught_exceptions() == 0)
                fs::remove_all(folder, ignored);
        }
    } cleanup{scratch, options.keepScratch};

    const fs::path program = copyProgramFolder(options.program, scratch);
    const fs::path bare = fs::absolute(options.bare);
    const fs::path programLog = scratch / "program.log";
    const fs::path bareLog = scratch / "bare_window.log";

    std::printf("Start-up to the window's map: A = %s (a scratch copy of its folder), B = %s\n",
                options.program.c_str(), bare.c_str());
    std::printf("%d pairs run A B B A, %d warm-up run(s) each, memory read %d ms after the map\n", options.pairs,
                options.warmups, options.settleMs);
    std::printf("load average before: %s (%u cores)\n", loadAverage().c_str(), std::thread::hardware_concurrency());

    XSession x(scratch, std::chrono::milliseconds(options.timeoutMs));
    std::printf("X server :%d with openbox\n\n", x.display());

    for (int i = 0; i < options.warmups; ++i) {
        measure(x, program, options, programLog);
        measure(x, bare, options, bareLog);
    }

    std::printf("pair order   A ms    B ms  time A/B    A kB    B kB  memory A/B\n");
    std::vector<double> timeRatios, memoryRatios, aMs, bMs, aKb, bKb;
    for (int i = 0; i < options.pairs; ++i) {
        const bool aFirst = i % 2 == 0;
        Sample a, b;
        if (aFirst) {
            a = measure(x, program, options, programLog);
            b = measure(x, bare, options, bareLog);
        } else {
            b = measure(x, bare, options, bareLog);
            a = measure(x, program, options, programLog);
        }
        const double timeRatio = a.ms / b.ms;
        const double memoryRatio = static_cast<double>(a.memory.peakKb) / static_cast<double>(b.memory.peakKb);
        std::printf("%4d  %s  %6.1f  %6.1f  %8.2f  %6ld  %6ld  %10.2f\n", i + 1, aFirst ? "AB" : "BA", a.ms, b.ms,
                    timeRatio, a.memory.peakKb, b.memory.peakKb, memoryRatio);
        timeRatios.push_back(timeRatio);
        memoryRatios.push_back(memoryRatio);
        aMs.push_back(a.ms);
        bMs.push_back(b.ms);
        aKb.push_back(static_cast<double>(a.memory.peakKb));
        bKb.push_back(static_cast<double>(b.memory.peakKb));
    }
    std::printf("median      %6.1f  %6.1f  %8.2f  %6.0f  %6.0f  %10.2f\n", median(aMs), median(bMs),
                median(timeRatios), median(aKb), median(bKb), median(memoryRatios));
    std::printf("time A/B from %.2f to %.2f\n", *std::min_element(timeRatios.begin(), timeRatios.end()),
                *std::max_element(timeRatios.begin(), timeRatios.end()));
    std::printf("\nmedian ratio: time %.2f, peak memory %.2f\n", median(timeRatios), median(memoryRatios));
    std::printf("load average after: %s\n", loadAverage().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A closed pipe to a child must not end us.
    signal(SIGPIPE, SIG_IGN);
    // Each pair shows as it is measured, also through a pipe.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return run(parseOptions(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
}
