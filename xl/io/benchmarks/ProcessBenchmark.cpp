// Load and save as whole processes, side by side: the engine (xlinspect loading a guest list and
// saving it, and the same with a cell of every sheet edited before the save, so that the save
// copies no sheet's part) beside libxlsxwriter writing the same content alone, and beside the floor
// of unzipping the input plus gzip -6 of the output's parts. Each job runs as a process of its own,
// the jobs alternate, and the minimum and median of the wall times, the minimum CPU time (user
// and system, every thread), the peak memory and the size of the file written are printed, with
// the machine's load (one-minute average) while the jobs ran. Run it under taskset to pin every
// job to the same cores.
//
// usage: xl_io_process_benchmark [--runs N] [--rows N]... [--inputs DIR] [--engine LABEL=PATH]...
//        xl_io_process_benchmark --write-with-libxlsxwriter ROWS OUTPUT
//
// The inputs are made once in DIR: the guest list as openpyxl writes it (inline strings, by
// make_guest_list.py) and as the engine writes it (shared strings).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>

namespace {

constexpr int kColumns = 34;

// The texts of make_guest_list.py and XlsxBenchmark.cpp, in UTF-8.
void cellText(int row, int column, char* out, std::size_t size) {
    static const char* const kSurnames[] = {"山田", "佐藤", "鈴木", "高橋",
                                            "田中", "伊藤", "渡辺", "中村"};
    switch (column % 4) {
    case 0:
        std::snprintf(out, size, "%s 太郎", kSurnames[row % 8]);
        break;
    case 1:
        std::snprintf(out, size, "新郎側");
        break;
    case 2:
        std::snprintf(out, size, "友人 %d", row % 50);
        break;
    default:
        std::snprintf(out, size, "東京都千代田区%d-%d", row % 9 + 1, column);
        break;
    }
}

int writeWithLibxlsxwriter(int rows, const char* path) {
    lxw_workbook* wb = workbook_new(path);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* format = workbook_add_format(wb);
    format_set_font_name(format, "ＭＳ 明朝");
    format_set_font_size(format, 10);
    format_set_border(format, LXW_BORDER_THIN);
    char text[64];
    for (int r = 1; r <= rows; ++r) {
        worksheet_write_number(ws, lxw_row_t(r - 1), 0, r, format);
        for (int c = 2; c <= kColumns; ++c) {
            cellText(r, c, text, sizeof text);
            worksheet_write_string(ws, lxw_row_t(r - 1), lxw_col_t(c - 1), text, format);
        }
    }
    return workbook_close(wb) == LXW_NO_ERROR ? 0 : 1;
}

struct Run {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMiB = 0;
};

// Runs argv as a process of its own, its standard output to `output` (or /dev/null).
Run run(const std::vector<std::string>& argv, const std::string& output = "/dev/null") {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "xl_io_process_benchmark: %s failed\n", argv[0].c_str());
        std::exit(1);
    }
    const auto toSeconds = [](const timeval& t) {
        return double(t.tv_sec) + t.tv_usec / 1e6;
    };
    return {seconds, toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime),
            double(usage.ru_maxrss) / 1024};
}

// Whether `engine` takes the option (an earlier build's xlinspect may not).
bool takesOption(const std::string& engine, const char* option) {
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open("/dev/null", O_WRONLY);
        dup2(fd, 1);
        dup2(fd, 2);
        execl(engine.c_str(), engine.c_str(), option, "--help", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

long long sizeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

double load() {
    double average = 0;
    return getloadavg(&average, 1) == 1 ? average : -1;
}

struct Job {
    Job(std::string l, std::vector<std::string> a, std::string o = {})
        : label(std::move(l))
        , argv(std::move(a))
        , output(std::move(o)) {}
    std::string label;
    std::vector<std::string> argv;
    std::string output; // the file the job writes, if any
    std::vector<double> seconds, cpu, peaks;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--write-with-libxlsxwriter")
        return writeWithLibxlsxwriter(std::atoi(args[1].c_str()), args[2].c_str());

    int runs = 5;
    std::vector<int> rowCounts;
    std::string inputs = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                         "/xl_io_process_benchmark";
    std::vector<std::pair<std::string, std::string>> engines;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--runs")
            runs = std::max(1, std::atoi(args[i + 1].c_str()));
        else if (args[i] == "--rows")
            rowCounts.push_back(std::atoi(args[i + 1].c_str()));
        else if (args[i] == "--inputs")
            inputs = args[i + 1];
        else if (args[i] == "--engine") {
            const std::size_t eq = args[i + 1].find('=');
            engines.emplace_back(args[i + 1].substr(0, eq), args[i + 1].substr(eq + 1));
        } else {
            std::fputs("usage: xl_io_process_benchmark [--runs N] [--rows N]... [--inputs DIR] "
                       "[--engine LABEL=PATH]...\n",
                       stderr);
            return 2;
        }
    }
    if (rowCounts.empty())
        rowCounts = {10000};
    if (engines.empty())
        engines.emplace_back("engine", XLINSPECT_PATH);
    mkdir(inputs.c_str(), 0755);
    const std::string self = argv[0];

    std::printf("%d runs of each job, alternating: minimum and median of wall time, minimum of CPU "
                "time (user and system), median of peak memory, size of the file written\n",
                runs);
    for (const int rows : rowCounts) {
        const std::string n = std::to_string(rows);
        const std::string openpyxlFile = inputs + "/guests-openpyxl-" + n + ".xlsx";
        const std::string engineFile = inputs + "/guests-engine-" + n + ".xlsx";
        if (!exists(openpyxlFile))
            run({"/usr/bin/python3", MAKE_GUEST_LIST_PATH, n, openpyxlFile});
        if (!exists(engineFile))
            run({engines.front().second, "--quiet", openpyxlFile, engineFile});
        // The floor's output: the parts the engine writes, unpacked once.
        const std::string savedXml = inputs + "/saved-parts-" + n + ".xml";
        run({"unzip", "-p", engineFile}, savedXml);

        std::vector<Job> jobs;
        for (std::size_t e = 0; e < engines.size(); ++e) {
            const auto& [label, path] = engines[e];
            const std::string a = inputs + "/out-a" + std::to_string(e) + ".xlsx";
            const std::string b = inputs + "/out-b" + std::to_string(e) + ".xlsx";
            jobs.push_back(Job(label + ": load and save the openpyxl file",
                               {path, "--quiet", openpyxlFile, a}, a));
            jobs.push_back(Job(label + ": load and save the engine's own file",
                               {path, "--quiet", engineFile, b}, b));
            // The same with every sheet edited: no part of the sheets is copied.
            const std::string d = inputs + "/out-d" + std::to_string(e) + ".xlsx";
            if (takesOption(path, "--edit-every-sheet"))
                jobs.push_back(Job(label + ": the same, a cell of every sheet edited",
                                   {path, "--quiet", "--edit-every-sheet", engineFile, d}, d));
        }
        const std::string c = inputs + "/out-c.xlsx";
        jobs.push_back(Job("libxlsxwriter: write the same content alone",
                           {self, "--write-with-libxlsxwriter", n, c}, c));
        jobs.push_back(Job("floor: unzip -p of the openpyxl file", {"unzip", "-p", openpyxlFile}));
        jobs.push_back(Job("floor: gzip -6 of the saved parts", {"gzip", "-6", "-c", savedXml}));
        double lowLoad = load(), highLoad = lowLoad;
        for (int i = 0; i < runs; ++i)
            for (Job& job : jobs) {
                const Run r = run(job.argv);
                job.seconds.push_back(r.seconds);
                job.cpu.push_back(r.cpuSeconds);
                job.peaks.push_back(r.peakMiB);
                lowLoad = std::min(lowLoad, load());
                highLoad = std::max(highLoad, load());
            }
        const auto least = [](const std::vector<double>& v) {
            return *std::min_element(v.begin(), v.end());
        };
        std::printf("\n%d rows by %d columns (load %.1f-%.1f)\n", rows, kColumns, lowLoad,
                    highLoad);
        std::printf("  %-58s %8s %8s %8s %7s %11s\n", "job", "min", "median", "CPU", "peak",
                    "file");
        for (const Job& job : jobs) {
            std::printf("  %-58s %5.0f ms %5.0f ms %5.0f ms %3.0f MiB", job.label.c_str(),
                        least(job.seconds) * 1000, median(job.seconds) * 1000,
                        least(job.cpu) * 1000, median(job.peaks));
            if (!job.output.empty())
                std::printf(" %11lld", sizeOf(job.output));
            std::printf("\n");
        }
        const Job& writer = jobs[jobs.size() - 3];
        const double floor = least(jobs[jobs.size() - 2].seconds) + least(jobs.back().seconds);
        for (std::size_t j = 0; j + 3 < jobs.size(); ++j)
            std::printf("  %s: %.2f x libxlsxwriter's write, %.2f x the floor (minimums), "
                        "file %.2f x libxlsxwriter's\n",
                        jobs[j].label.c_str(), least(jobs[j].seconds) / least(writer.seconds),
                        least(jobs[j].seconds) / floor,
                        double(sizeOf(jobs[j].output)) / double(sizeOf(writer.output)));
    }
    return 0;
}
