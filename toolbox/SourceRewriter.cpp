#include "toolbox/SourceRewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace toolbox {

namespace {

    using View = std::string_view;

    View view(QByteArrayView bytes) { return View(bytes.data(), size_t(bytes.size())); }

    View trimBlanks(View s)
    {
        const auto first = s.find_first_not_of(' ');
        if (first == View::npos)
            return {};
        return s.substr(first, s.find_last_not_of(' ') - first + 1);
    }

    View cleanComments(View line)
    {
        const auto p = line.find('\'');
        if (p == View::npos)
            return trimBlanks(line);
        if (std::count(line.begin(), line.begin() + p, '"') % 2 != 0)
            return trimBlanks(line); // the apostrophe is inside a string
        return trimBlanks(line.substr(0, p));
    }

    bool beginsWithAny(View line, std::initializer_list<View> heads)
    {
        return std::any_of(heads.begin(), heads.end(), [&](View h) { return line.starts_with(h); });
    }

    constexpr View kProcedureHeads[] = { "Private Sub ", "Private Function ", "Private Property ",
        "Public Sub ", "Public Function ", "Public Property ", "Sub ", "Function ", "Property " };

    // Malformed code (a long run of block openers) must not make the output grow with the square of
    // the line count; real code never comes near this depth.
    constexpr int kDeepestWrittenLevel = 64;

    // The line end a text is handled and written at, decided from the text as read: CR LF when it
    // has any (a bare LF or CR is then an ordinary byte inside a line), a bare LF when that is all
    // it has, and CR LF for a text without line ends.
    View lineEndOf(View text)
    {
        if (text.find("\r\n") != View::npos)
            return "\r\n";
        return text.find('\n') != View::npos ? "\n" : "\r\n";
    }

    // True when some lines of text end in CR LF and others in a bare LF.
    bool mixesLineEnds(View text)
    {
        bool crlf = false, lf = false;
        for (auto pos = text.find('\n'); pos != View::npos; pos = text.find('\n', pos + 1)) {
            (pos > 0 && text[pos - 1] == '\r' ? crlf : lf) = true;
            if (crlf && lf)
                return true;
        }
        return false;
    }

    // Removes every "_" that ends a line, together with the line end after it.
    QByteArray joinContinuedLines(const QByteArray& code, View eol)
    {
        const View text = view(code);
        const std::string continuation = "_" + std::string(eol);
        QByteArray joined;
        size_t copied = 0;
        for (auto pos = text.find(continuation); pos != View::npos;
             pos = text.find(continuation, pos + continuation.size())) {
            if (joined.isEmpty())
                joined.reserve(code.size());
            joined.append(text.data() + copied, qsizetype(pos - copied));
            copied = pos + continuation.size();
        }
        if (copied == 0)
            return code;
        joined.append(text.data() + copied, qsizetype(text.size() - copied));
        return joined;
    }

    size_t countOf(View text, View piece)
    {
        size_t n = 0;
        for (auto pos = text.find(piece); pos != View::npos;
             pos = text.find(piece, pos + piece.size()))
            ++n;
        return n;
    }

    class Writer {
    public:
        Writer(QByteArray& out, View eol)
            : out(out)
            , eol(eol)
        {
        }
        int level = 0;

        void down() { level = level < 1 ? 0 : level - 1; }
        void atLevel(View line)
        {
            out.append(qsizetype(std::min(level, kDeepestWrittenLevel)) * 4, ' ');
            flush(line);
        }
        void flush(View line)
        {
            append(line);
            append(eol);
        }
        void blankBefore(View line)
        {
            append(eol);
            flush(line);
        }
        void blankAfter(View line)
        {
            flush(line);
            append(eol);
        }

    private:
        void append(View s) { out.append(s.data(), qsizetype(s.size())); }
        QByteArray& out;
        View eol;
    };

    // The keywords of an If block, or of a conditional-compilation block.
    struct IfWords {
        View If, ElseIf, Else, EndIf;
    };
    constexpr IfWords kIfBlock { "If ", "ElseIf ", "Else", "End If" };
    constexpr IfWords kCompileIfBlock { "#If ", "#ElseIf ", "#Else", "#End If" };

    // The rows of a table for the lines of an If block; false when line is none of them.
    bool applyIfRows(Writer& w, View line, const IfWords& words)
    {
        if (line.starts_with(words.If)) {
            w.atLevel(line);
            if (line.ends_with("Then"))
                ++w.level;
        } else if (line.starts_with(words.ElseIf)) {
            w.down();
            w.atLevel(line);
            if (line.ends_with("Then"))
                ++w.level;
        } else if (line == words.Else) {
            w.down();
            w.atLevel(line);
            ++w.level;
        } else if (line == words.EndIf) {
            w.down();
            w.atLevel(line);
        } else {
            return false;
        }
        return true;
    }

    void applyProcedureTable(Writer& w, View line)
    {
        if (applyIfRows(w, line, kIfBlock)) {
        } else if (line.starts_with("Do ") || line == "Do") {
            w.atLevel(line);
            ++w.level;
        } else if (line.starts_with("Loop")) {
            w.down();
            w.atLevel(line);
        } else if (line.starts_with("For ")) {
            w.atLevel(line);
            ++w.level;
        } else if (line == "Next" || line.starts_with("Next ")) {
            w.down();
            w.atLevel(line);
        } else if (line.starts_with("Select Case ")) {
            w.atLevel(line);
            w.level += 2;
        } else if (line.starts_with("Case ")) {
            w.down();
            w.atLevel(line);
            ++w.level;
        } else if (line.starts_with("End Select")) {
            w.level = std::max(0, w.level - 2);
            w.atLevel(line);
        } else if (line.starts_with("With ")) {
            w.atLevel(line);
            ++w.level;
        } else if (line.starts_with("End With")) {
            w.down();
            w.atLevel(line);
        } else if (beginsWithAny(line,
                       { "Private Sub ", "Private Function ", "Private Property ", "Public Sub ",
                           "Public Function ", "Public Property " })) {
            w.level = 1;
            w.blankBefore(line);
        } else if (beginsWithAny(line, { "Sub ", "Function ", "Property " })) {
            w.level = 1;
            w.blankAfter(line);
        } else if (beginsWithAny(line, { "Private ", "Public " })) {
            w.level = 1;
            w.flush(line);
        } else if (beginsWithAny(line, { "End Sub", "End Property", "End Function" })) {
            w.level = 1;
            w.flush(line);
        } else {
            w.atLevel(line);
        }
    }

    void applyDeclarationsTable(Writer& w, View line)
    {
        if (applyIfRows(w, line, kCompileIfBlock)) {
        } else if (beginsWithAny(line,
                       { "Private Type ", "Public Type ", "Private Enum ", "Public Enum ", "Type ",
                           "Enum " })) {
            w.level = 1;
            w.flush(line);
        } else if (beginsWithAny(line, { "End Type", "End Enum" })) {
            w.level = 0;
            w.flush(line);
        } else {
            w.atLevel(line);
        }
    }

} // namespace

int CheckBoxValue(Qt::CheckState state)
{
    switch (state) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

RewriteProgress ThinProgress(RewriteProgress target, int steps)
{
    if (!target)
        return {};
    struct Last {
        qsizetype value = -1;
        qsizetype maximum = -1;
    };
    auto last = std::make_shared<Last>();
    steps = std::max(1, steps);
    return [target = std::move(target), last, steps](qsizetype value, qsizetype maximum) {
        const qsizetype stride = std::max<qsizetype>(1, maximum / steps);
        if (maximum == last->maximum && value != 0 && value < maximum && value > last->value
            && value - last->value < stride)
            return;
        last->value = value;
        last->maximum = maximum;
        target(value, maximum);
    };
}

QByteArray CleanComments(QByteArrayView MLine)
{
    const View cleaned = cleanComments(view(MLine));
    return QByteArray(cleaned.data(), qsizetype(cleaned.size()));
}

// CompressVB at the line end eol.
static void compress(
    QByteArray& strCODE, View eol, const RewriteOptions& options, const RewriteProgress& progress)
{
    const QByteArray joined = joinContinuedLines(strCODE, eol);
    const View text = view(joined);
    const qsizetype lastIndex = qsizetype(countOf(text, eol));
    if (progress)
        progress(0, lastIndex);

    QByteArray out;
    out.reserve(joined.size() + joined.size() / 4);
    Writer writer(out, eol);
    bool inProcedures = false;

    size_t start = 0;
    for (qsizetype index = 0; index <= lastIndex; ++index) {
        const auto end = text.find(eol, start);
        const bool lastPiece = end == View::npos;
        View line = text.substr(start, (lastPiece ? text.size() : end) - start);
        start = lastPiece ? text.size() : end + eol.size();

        // The text after the final line break is not a line of the file: writing it would add
        // an empty line at every run.
        const bool drop = (lastPiece && line.empty())
            || (options.removeComments() && trimBlanks(line).starts_with('\''));
        if (!drop && options.removeComments() && line.find('\'') != View::npos)
            line = cleanComments(line);
        if (drop || (options.removeExcessLines() && trimBlanks(line).empty())) {
            // dropped
        } else if (!options.indent()) {
            writer.flush(line);
        } else {
            line = trimBlanks(line);
            if (!inProcedures
                && std::any_of(std::begin(kProcedureHeads), std::end(kProcedureHeads),
                    [&](View h) { return line.starts_with(h); }))
                inProcedures = true;
            if (inProcedures)
                applyProcedureTable(writer, line);
            else
                applyDeclarationsTable(writer, line);
        }
        if (progress)
            progress(index, lastIndex);
    }

    strCODE = std::move(out);
    if (progress)
        progress(0, lastIndex);
}

void CompressVB(QByteArray& strCODE, const RewriteOptions& options, const RewriteProgress& progress)
{
    compress(strCODE, lineEndOf(view(strCODE)), options, progress);
}

std::optional<SourceParts> SplitSource(QByteArrayView content, QStringView fileName)
{
    const QStringView extension = fileName.mid(fileName.lastIndexOf(u'.') + 1);
    const QByteArrayView marker = extension.compare(u"bas", Qt::CaseInsensitive) == 0
        ? QByteArrayView("Attribute VB_Name = ")
        : QByteArrayView("Attribute VB_Exposed");
    const qsizetype at = content.indexOf(marker);
    if (at < 0)
        return SourceParts { QByteArray(), content.toByteArray() };
    const View eol = lineEndOf(view(content));
    const qsizetype end = content.indexOf(QByteArrayView(eol.data(), qsizetype(eol.size())), at);
    if (end < 0)
        return std::nullopt;
    const qsizetype codeStart = end + qsizetype(eol.size());
    return SourceParts { content.first(codeStart).toByteArray(),
        content.sliced(codeStart).toByteArray() };
}

namespace {
    // Whether now (the name as it stands) is still the file that was read, as it was read.
    bool sameFile(const struct stat& wasRead, const struct stat& now)
    {
        return S_ISREG(now.st_mode) && now.st_dev == wasRead.st_dev && now.st_ino == wasRead.st_ino
            && now.st_size == wasRead.st_size && now.st_mtim.tv_sec == wasRead.st_mtim.tv_sec
            && now.st_mtim.tv_nsec == wasRead.st_mtim.tv_nsec;
    }

    std::function<void(const QString&)>& beforeWrite()
    {
        static std::function<void(const QString&)> hook;
        return hook;
    }
}

void setBeforeWriteForTests(std::function<void(const QString& file)> hook)
{
    beforeWrite() = std::move(hook);
}

RewriteOutcome RewriteFile(
    const QString& strFILE, const RewriteOptions& options, const RewriteProgress& progress)
{
    const QFileInfo info(strFILE);
    // Following a link would rewrite what it leads to, wherever that lies, and make the temporary
    // file there.
    if (info.isSymLink())
        return RewriteOutcome::SymbolicLink;
    if (!info.isFile())
        return RewriteOutcome::Missing;

    // Not through a link put there since the look above, and not waiting on a pipe put there.
    const QByteArray name = QFile::encodeName(strFILE);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? RewriteOutcome::SymbolicLink : RewriteOutcome::ReadFailed;
    const auto closeIt = qScopeGuard([fd] { ::close(fd); });
    // Taken before the read, so that a write during the read also shows at the rename.
    struct stat wasRead { };
    if (::fstat(fd, &wasRead) != 0)
        return RewriteOutcome::ReadFailed;
    if (!S_ISREG(wasRead.st_mode))
        return RewriteOutcome::Missing;
    const qint64 expected = wasRead.st_size;
    if (expected > kMaxSourceBytes)
        return RewriteOutcome::TooLarge;
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return RewriteOutcome::ReadFailed;
    const QByteArray content = in.readAll();
    // A short read, or a file that changed size while being read, is not the whole file.
    if (in.error() != QFileDevice::NoError || content.size() != expected)
        return RewriteOutcome::ReadFailed;
    in.close();

    if (mixesLineEnds(view(content)))
        return RewriteOutcome::MixedLineEnds;
    auto parts = SplitSource(content, info.fileName());
    if (!parts)
        return RewriteOutcome::NoCodeStart;
    // The code is written at the file's line end, also when it holds none of its own.
    compress(parts->strCODE, lineEndOf(view(content)), options, progress);
    const QByteArray strCONTENT = parts->strHEADER + parts->strCODE;
    if (strCONTENT == content)
        return RewriteOutcome::Unchanged;
    // Replacing the file by a rename would need no write permission on it; it is asked anyway.
    constexpr auto anyWrite
        = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!info.isWritable() || !(info.permissions() & anyWrite))
        return RewriteOutcome::ReadOnly;

    if (beforeWrite())
        beforeWrite()(strFILE);

    // Written beside the name with the original's permissions and renamed over it: a rename
    // replaces the name itself, never what a link there leads to, and a failure leaves the
    // original whole.
    QTemporaryFile out(strFILE + QStringLiteral(".XXXXXX"));
    if (!out.open() || ::fchmod(out.handle(), wasRead.st_mode & 0777) != 0
        || out.write(strCONTENT) != strCONTENT.size() || !out.flush() || ::fsync(out.handle()) != 0)
        return RewriteOutcome::WriteFailed; // the unfinished temporary file goes with `out`
    // Whatever stands at the name now, if not the file as it was read, is someone else's and stays.
    struct stat now { };
    if (::lstat(name.constData(), &now) != 0)
        return errno == ENOENT ? RewriteOutcome::Missing : RewriteOutcome::Changed;
    if (!sameFile(wasRead, now))
        return RewriteOutcome::Changed;
    if (::rename(QFile::encodeName(out.fileName()).constData(), name.constData()) != 0)
        return RewriteOutcome::WriteFailed;
    out.setAutoRemove(false); // it is the file now
    return RewriteOutcome::Rewritten;
}

} // namespace toolbox
