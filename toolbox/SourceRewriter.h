#pragma once
// The source rewriter of the toolbox page: joins continued lines, removes comments and excess
// blank lines and re-indents Visual Basic code by keyword rules.
//
// Works on bytes: every byte the rules look at is ASCII and every other byte passes through
// unchanged, so a file keeps its encoding. Blanks are spaces only (tab characters stay), and
// every keyword test is exact-case.
//
// Line ends are decided from the text as read. A text with CR LF line ends is handled at CR LF:
// a bare LF or CR in it is an ordinary byte inside a line (it neither ends a line, nor a
// continued one, nor the header). A text whose line ends are all bare LF is handled and written
// at LF. A text without line ends is written at CR LF. A file that mixes CR LF and bare LF line
// ends is left untouched by RewriteFile (MixedLineEnds).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace toolbox {

// The three treatments, as the page's check boxes give them (0 off, 1 on, 2 grayed). All three
// start on. Comments and excess lines go only at 1; indentation applies unless 0.
struct RewriteOptions {
    int chkREMOVEBLANKS = 1;
    int chkINDENTSTD = 1;
    int chkCOMMENTSOUT = 1;

    bool removeComments() const { return chkCOMMENTSOUT == 1; }
    bool removeExcessLines() const { return chkREMOVEBLANKS == 1; }
    bool indent() const { return chkINDENTSTD != 0; }
};

// A check box value from a Qt check state (Qt counts partially checked as 1, the page as 2).
int CheckBoxValue(Qt::CheckState state);

// The line progress of the file in hand: (value, maximum) as the page's progress bar takes them.
// Called once before the first line with value 0, after every line with its index, and at the
// end with value 0 again. The maximum is the index of the last line.
using RewriteProgress = std::function<void(qsizetype value, qsizetype maximum)>;

// Forwards to target only the calls worth a repaint: the first, every return to 0, the last line,
// and a step of at least 1/steps of the maximum since the last forwarded value.
RewriteProgress ThinProgress(RewriteProgress target, int steps = 100);

// The line without its trailing comment, trimmed of blanks at both ends. Only the first
// apostrophe counts; when an odd number of double quotes stands before it, it is inside a string
// and the whole line is kept. "Rem" comments are not recognised.
QByteArray CleanComments(QByteArrayView MLine);

// Rewrites the code part of one source file in place.
void CompressVB(
    QByteArray& strCODE, const RewriteOptions& options = {}, const RewriteProgress& progress = {});

// A source file split into its header (the description and attribute lines, up to and including
// the marker line with its line break) and its code.
struct SourceParts {
    QByteArray strHEADER;
    QByteArray strCODE;
};

// Splits a file's bytes by the marker of its kind: "Attribute VB_Name = " for a ".bas" file (the
// extension compared in lower case), "Attribute VB_Exposed" for any other. Without the marker
// the whole file is code. Empty when the marker has no line break after it: such a file has no
// code start and must not be rewritten.
std::optional<SourceParts> SplitSource(QByteArrayView content, QStringView fileName);

// No source file comes near this size; a larger file is not read (it would be read whole, on the
// page's thread, at several times its size in memory).
constexpr qint64 kMaxSourceBytes = 64 * 1024 * 1024;

enum class RewriteOutcome {
    Rewritten, // the file now holds the rewritten code
    Unchanged, // the rewrite gave the same bytes; the file was not touched
    Missing, // no such file (or not a regular file)
    SymbolicLink, // a symbolic link, never followed: neither it nor what it leads to is touched
    TooLarge, // larger than kMaxSourceBytes; left untouched
    ReadFailed, // it could not be read whole; left untouched
    NoCodeStart, // its marker line has no line break; left untouched
    MixedLineEnds, // some lines end in CR LF and others in a bare LF; left untouched
    ReadOnly, // it needs rewriting but is read-only (see RewriteFile); left untouched
    WriteFailed, // the new content could not be written and put in place; left untouched
    Changed, // between its read and its write, something else was written or put at its name;
             // that is left as it is
};

// True for the outcomes in which the file holds its rewritten content.
inline bool Succeeded(RewriteOutcome outcome)
{
    return outcome == RewriteOutcome::Rewritten || outcome == RewriteOutcome::Unchanged;
}

// Rewrites one source file in place: split, CompressVB on the code (at the file's line end),
// header and code written to a temporary file beside the original and renamed over it, keeping its
// permissions. A symbolic link, a file larger than kMaxSourceBytes, a file that cannot be read
// whole, split or written, that is read-only (the user may not write it, or it has no write
// permission for anyone: a file the superuser could replace is still read-only), or that mixes
// line ends, is left exactly as it was. The rename happens only while the name still is the file
// that was read (the same file, size and modification time, not a link); otherwise (Changed)
// whatever is there now stays, and no link is ever written through.
RewriteOutcome RewriteFile(const QString& strFILE, const RewriteOptions& options = {},
    const RewriteProgress& progress = {});

// Tests only: hook is called by RewriteFile with the file's name between its read and its write,
// where a test changes the file as another program might. An empty hook removes it.
void setBeforeWriteForTests(std::function<void(const QString& file)> hook);

} // namespace toolbox
