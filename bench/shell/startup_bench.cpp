// Measures how long a program takes from being spawned to its main window
// being visible on an X server of its own (Xvfb, 1024 × 768), and how much
// memory it holds then; the game and the floor program alternate, so that
// both see the same machine.
//   startup_bench GAME_BINARY FLOOR_BINARY [RUNS]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Stays 0 until main has a running server. Die checks for that, because kill with pid 0 would
// signal this program's whole process group.
pid_t XvfbPid = 0;

struct TSample {
    double Milliseconds = 0;
    double RssKiB = 0;
    double PssKiB = 0;
};

// Stops the server by hand because std::exit does not unwind main, and the server is a separate
// process that would otherwise go on running.
[[noreturn]] void Die(const std::string& why)
{
    std::fprintf(stderr, "startup_bench: %s\n", why.c_str());
    if (XvfbPid > 0)
        kill(XvfbPid, SIGTERM);
    std::exit(1);
}

// Starts the server and returns its pid, with the display name in display. With -displayfd the
// server picks a free display number and writes it to the pipe once it is ready, so the read below
// also serves as the wait for start-up.
pid_t StartXvfb(std::string& display)
{
    int fds[2];
    if (pipe(fds) != 0)
        Die("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The pipe's write end stays open across exec, so the server can be told its plain
        // descriptor number.
        const std::string fd = std::to_string(fds[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its own write end: if the child then exits without writing, read
    // returns 0 instead of blocking for good.
    close(fds[1]);
    char buffer[32] = {};
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (n <= 0)
        Die("Xvfb did not start (is it installed?)");
    display.assign(1, ':');
    // The number is followed by a line end, where the copying stops: "57" and a newline give
    // ":57".
    for (ssize_t i = 0; i < n && buffer[i] >= '0' && buffer[i] <= '9'; ++i)
        display.push_back(buffer[i]);
    return pid;
}

// Looks only at the direct children of parent. No window manager is started on this server, so a
// program's main window remains a direct child of the root. The title must match exactly.
bool HasVisibleWindow(Display* x, Window parent, const char* title)
{
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, parent, &root, &up, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        char* name = nullptr;
        if (XFetchName(x, children[i], &name) && name) {
            found = std::strcmp(name, title) == 0;
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

// Returns the number after field in the kernel's summary of the process's memory, or 0 if the file
// or the field is absent. Only a match at the start of a line counts, and the colon in "Pss:"
// keeps longer names such as "Pss_Anon:" from matching.
double SmapsField(pid_t pid, const char* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) {
            std::istringstream values(line.substr(std::strlen(field)));
            double kib = 0;
            values >> kib;
            return kib;
        }
    return 0;
}

// Runs binary once in a new folder and returns its figures, or nothing if no visible window titled
// title appears within 10 s. In both cases the process is killed and its folder removed before
// returning, so runs do not overlap or share files.
std::optional<TSample> Measure(Display* x, const std::string& display, const char* binary, const char* title)
{
    char folder[] = "/tmp/marvolet-startup-XXXXXX";  // mode 0700, so it serves as runtime folder too
    if (!mkdtemp(folder))
        Die("mkdtemp");
    // Taken before fork, so that the cost of creating the process and loading the binary counts as
    // start-up.
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder) != 0)
            _exit(126);
        // These settings are made in the child alone; the measuring program keeps its own
        // environment.
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", folder, 1);
        execl(binary, binary, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::optional<TSample> sample;
    while (Clock::now() - start < std::chrono::seconds(10)) {
        if (HasVisibleWindow(x, DefaultRootWindow(x), title)) {
            // The time is fixed here, before the pause for the memory reading. Since the window is
            // looked for about every 2 ms, it can come out late by roughly that much.
            sample = TSample{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), 0, 0};
            break;
        }
        usleep(2000);
    }
    if (sample) {
        usleep(300'000);  // let the first paint settle before reading memory
        sample->RssKiB = SmapsField(pid, "Rss:");
        sample->PssKiB = SmapsField(pid, "Pss:");
    }
    kill(pid, SIGKILL);
    // Waiting makes sure that the process is gone before its folder is deleted and the next
    // program starts.
    waitpid(pid, nullptr, 0);
    const std::string clean = std::string("rm -rf ") + folder;
    if (std::system(clean.c_str()) != 0)
        std::fprintf(stderr, "startup_bench: could not remove %s\n", folder);
    return sample;
}

// Takes a copy, so the caller's samples keep their order. An even count gives the mean of the
// middle two: 4, 1, 3, 2 gives 2.5. The list must not be empty, which main ensures by making at
// least one run.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        Die("usage: startup_bench GAME_BINARY FLOOR_BINARY [RUNS]");
    // Text that is not a number gives 0 from atoi and so becomes one run. The default is odd,
    // which makes the median one of the measured values.
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;

    std::string display;
    // The global copy is set as well, so that each later Die also stops the server.
    const pid_t xvfb = XvfbPid = StartXvfb(display);
    Display* x = XOpenDisplay(display.c_str());
    if (!x)
        Die("cannot open display " + display);

    struct TProgram {
        const char* Name;
        const char* Binary;
        const char* Title;
        std::vector<double> Ms, Rss, Pss;
    };
    // Each run starts in a fresh working directory, so the paths must not be relative.
    char* gameBinary = realpath(argv[1], nullptr);
    char* floorBinary = realpath(argv[2], nullptr);
    if (!gameBinary || !floorBinary)
        Die("no such program");
    std::vector<TProgram> programs{{"game", gameBinary, "Marvolet", {}, {}, {}},
                                   {"floor", floorBinary, "Floor", {}, {}, {}}};
    for (int i = 0; i < runs; ++i)
        for (TProgram& p : programs) {
            const std::optional<TSample> s = Measure(x, display, p.Binary, p.Title);
            if (!s)
                Die(std::string(p.Name) + " showed no window within 10 s");
            p.Ms.push_back(s->Milliseconds);
            p.Rss.push_back(s->RssKiB);
            p.Pss.push_back(s->PssKiB);
        }
    XCloseDisplay(x);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);

    const TProgram& game = programs[0];
    const TProgram& floor = programs[1];
    std::printf("%-24s %12s %12s\n", "start-up (median of", "game", "floor");
    std::printf("%-24s %12.1f %12.1f\n", "  visible, ms", Median(game.Ms), Median(floor.Ms));
    std::printf("%-24s %12.0f %12.0f\n", "  RSS, KiB", Median(game.Rss), Median(floor.Rss));
    std::printf("%-24s %12.0f %12.0f\n", "  PSS, KiB", Median(game.Pss), Median(floor.Pss));
    // The same medians again, one figure to a line. A ratio is the game's median divided by the
    // floor's: 300 ms against 150 ms prints 2.00 x.
    std::printf("startup_visible %.1f ms\n", Median(game.Ms));
    std::printf("startup_rss %.0f KiB\n", Median(game.Rss));
    std::printf("startup_pss %.0f KiB\n", Median(game.Pss));
    std::printf("floor_visible %.1f ms\n", Median(floor.Ms));
    std::printf("floor_rss %.0f KiB\n", Median(floor.Rss));
    std::printf("floor_pss %.0f KiB\n", Median(floor.Pss));
    std::printf("startup_time_ratio %.2f x\n", Median(game.Ms) / Median(floor.Ms));
    std::printf("startup_rss_ratio %.2f x\n", Median(game.Rss) / Median(floor.Rss));
    std::printf("startup_pss_ratio %.2f x\n", Median(game.Pss) / Median(floor.Pss));
    return 0;
}
