// Throughput of the toolbox rewriter on one large generated module, as ratios against merely
// reading the same bytes from the file (warm cache). Usage: bench_rewriter [megabytes] [runs]
#include "toolbox/SourceRewriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One procedure of ordinary code: comments, blank lines, continued lines, nested blocks.
QByteArray procedure(int n)
{
    // k is spliced into the header comment, the function's name and its return assignment, so each
    // generated procedure is distinct.
    const QByteArray k = QByteArray::number(n);
    // Every line ends in CR LF. The text mixes comments, blank lines, continued lines, a quoted
    // string holding an apostrophe and a non-ASCII UTF-8 sequence: the kinds of text a rewriter
    // must tell apart.
    return "'----------------------------------------------------------------\r\n"
           "' Procedure "
        + k
        + ": works out the value of something useful.\r\n"
          "'----------------------------------------------------------------\r\n"
          "Private Function Compute"
        + k
        + "(ByVal lngA As Long, _\r\n"
          "                        ByVal strB As String) As Long\r\n"
          "    Dim lngI As Long, lngTotal As Long ' running total\r\n"
          "\r\n"
          "    On Error Resume Next\r\n"
          "    If lngA > 0 Then\r\n"
          "        For lngI = 1 To lngA\r\n"
          "            Select Case lngI Mod 3\r\n"
          "                Case 0\r\n"
          "                    lngTotal = lngTotal + lngI ' add it\r\n"
          "                Case Else\r\n"
          "                    strB = strB & \"it's \" & _\r\n"
          "                        CStr(lngI)\r\n"
          "            End Select\r\n"
          "        Next lngI\r\n"
          "    ElseIf lngA = 0 Then\r\n"
          "        Do While Len(strB) < 10\r\n"
          "            strB = strB & \"x\"\r\n"
          "        Loop\r\n"
          "    Else\r\n"
          "        With Me\r\n"
          "            .Caption = \"caf\xc3\xa9 \" & strB\r\n"
          "        End With\r\n"
          "    End If\r\n"
          "\r\n"
          "    Compute"
        + k
        + " = lngTotal\r\n"
          "End Function\r\n"
          "\r\n";
}

// A fixed header, then whole procedures until the size reaches bytes. The result is at least bytes
// long and overshoots by less than one procedure, which the reserved 4096 bytes of slack leave
// room for.
QByteArray generateModule(qsizetype bytes)
{
    QByteArray module = "Attribute VB_Name = \"mod_BENCH\"\r\nOption Explicit\r\n\r\n"
                        "Private Type tPOINT\r\n    X As Long\r\n    Y As Long\r\nEnd Type\r\n\r\n";
    module.reserve(bytes + 4096);
    for (int n = 0; module.size() < bytes; ++n)
        module += procedure(n);
    return module;
}

// True only when the file opened and every byte went out. WriteOnly truncates what was there, and
// the QFile destructor closes the file.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The median of the runs, in seconds.
template <typename Step> double median(int runs, Step step)
{
    // Each step receives the started timer and returns nanoseconds. A step may invalidate and
    // restart the timer to leave its setup out of the figure.
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const qint64 elapsed = step(timer);
        seconds.push_back(double(elapsed) / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    // With an even number of runs this takes the upper of the two middle values: four runs give
    // index 2.
    return seconds[seconds.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A non-numeric argument reads as 0 and is raised to 1; without arguments the module is 40 MiB
    // and each figure is the median of 5 runs.
    const int megabytes = args.size() > 1 ? std::max(1, args[1].toInt()) : 40;
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 5;

    QTemporaryDir dir;
    const QString path = dir.filePath("mod_BENCH.bas");
    // The cast to qsizetype comes before the multiplication, so a large megabyte count such as
    // 4096 does not overflow int.
    const QByteArray module = generateModule(qsizetype(megabytes) * 1024 * 1024);
    if (!dir.isValid() || !writeFile(path, module)) {
        std::fprintf(stderr, "cannot write the module in %s\n", qPrintable(dir.path()));
        return 1;
    }
    // Uses the real size, which is slightly above the requested one.
    const double mb = double(module.size()) / (1024.0 * 1024.0);

    // The bytes read and compressed are summed and printed, so every timed result is used.
    qsizetype sink = 0;
    // The baseline: open plus readAll of a file that was just written, so it is read from a warm
    // cache.
    const double read = median(runs, [&](QElapsedTimer& timer) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            sink += f.readAll().size();
        return timer.nsecsElapsed();
    });

    // The split is done once and is never timed. Each compress run works on a fresh copy of
    // strCODE.
    const auto parts = toolbox::SplitSource(module, u"mod_BENCH.bas");
    const double compress = median(runs, [&](QElapsedTimer& timer) {
        timer.invalidate();
        QByteArray code = parts->strCODE;
        // The copy is made before the timer starts, so only CompressVB is counted.
        timer.start();
        toolbox::CompressVB(code);
        sink += code.size();
        return timer.nsecsElapsed();
    });

    // The page's view: progress thinned to a hundred repaints.
    qsizetype repaints = 0;
    // The counter is shared by all runs, so it is divided by runs when printed.
    const auto progress = toolbox::ThinProgress([&](qsizetype, qsizetype) { ++repaints; });
    bool allRewritten = true;
    const double file = median(runs, [&](QElapsedTimer& timer) {
        timer.invalidate();
        // The original bytes are restored before each run, so no run rewrites output that was
        // already rewritten. The write itself is not timed.
        writeFile(path, module);
        timer.start();
        // A single run that does not end in Rewritten fails the whole benchmark.
        allRewritten
            &= toolbox::RewriteFile(path, {}, progress) == toolbox::RewriteOutcome::Rewritten;
        return timer.nsecsElapsed();
    });
    if (!allRewritten) {
        std::fprintf(stderr, "the file was not rewritten\n");
        return 1;
    }

    std::printf("module: %.1f MB, %d runs, medians (sink %lld, repaints per file %lld)\n", mb, runs,
        static_cast<long long>(sink), static_cast<long long>(repaints / runs));
    // The speed is MiB divided by median seconds. A ratio is a median time over the reading time,
    // so 2.00 means twice as long as reading the file.
    std::printf("read the file:              %8.1f MB/s\n", mb / read);
    std::printf("CompressVB in memory:       %8.1f MB/s   ratio to reading %.2f\n", mb / compress,
        compress / read);
    std::printf(
        "RewriteFile (read, rewrite, %8.1f MB/s   ratio to reading %.2f\n", mb / file, file / read);
    std::printf("  write beside and rename)\n");
    return 0;
}
