// The source rewriter: comment cutting, the line rules of CompressVB, header splitting and the
// in-place rewrite of a file.
#include "toolbox/SourceRewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace toolbox;

namespace {

// Replaces every "|" with CR LF, so crlf("a|b|") gives "a\r\nb\r\n"; a row therefore cannot hold a
// literal "|".
QByteArray crlf(const char* lines) { return QByteArray(lines).replace("|", "\r\n"); }

// One recorded progress call, value and maximum. The defaulted == lets QCOMPARE compare whole
// lists of calls.
struct Call {
    qsizetype value;
    qsizetype maximum;
    bool operator==(const Call&) const = default;
};

// True only when the file opened and every byte was written. WriteOnly on a QFile truncates a file
// that already exists, so a shorter text leaves no old tail.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unreadable file gives a marker text rather than an empty one, so it can never match an
// expected empty content.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Qt Test runs each private slot as one test. A slot ending in _data fills the rows that the slot
// of the same name then reads with QFETCH.
class tst_rewriter : public QObject {
    Q_OBJECT

private slots:
    // The rows pin CleanComments down: blanks are cut from both ends, and the line is cut at its
    // first apostrophe when an even number of double quotes stands before it.
    void cleanComments_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("no comment, trimmed") << QByteArray("  a = b  ") << QByteArray("a = b");
        QTest::newRow("trailing comment cut")
            << QByteArray("  x = 1   ' set x") << QByteArray("x = 1");
        QTest::newRow("whole-line comment") << QByteArray("   ' note") << QByteArray("");
        // The apostrophe in it's has one quote before it, an odd count, so it lies inside a
        // string. Because only the first apostrophe decides, the later ' says is kept too, and
        // only the trailing blanks go.
        QTest::newRow("odd quotes: inside a string, comment kept")
            << QByteArray("s = \"it's\" ' says  ") << QByteArray("s = \"it's\" ' says");
        // Four quotes stand before the apostrophe, an even count, so the comment and the blank
        // before it are cut.
        QTest::newRow("even quotes: cut")
            << QByteArray("s = \"a\" & \"b\" ' c") << QByteArray("s = \"a\" & \"b\"");
        // The only apostrophe has three quotes before it, so nothing is cut.
        QTest::newRow("inside the second string")
            << QByteArray("s = \"a\" & \"b'c\"") << QByteArray("s = \"a\" & \"b'c\"");
        // The first apostrophe has no quote before it, so the line is cut there whatever follows
        // it.
        QTest::newRow("only the first apostrophe counts")
            << QByteArray("x = 1 ' a \"b' c") << QByteArray("x = 1");
        QTest::newRow("Rem is not a comment") << QByteArray(" Rem old ") << QByteArray("Rem old");
        // The leading and trailing tabs both survive, so only the space character counts as a
        // blank.
        QTest::newRow("tabs are not blanks")
            << QByteArray("\tx = 1\t' c") << QByteArray("\tx = 1\t");
        // The three UTF-8 bytes of a typographic apostrophe are not an apostrophe; only the plain
        // one starts the cut.
        QTest::newRow("other bytes pass through") << QByteArray(
            "s = \"caf\xc3\xa9\" ' \xe2\x80\x99") << QByteArray("s = \"caf\xc3\xa9\"");
    }
    void cleanComments()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, expected);
        QCOMPARE(CleanComments(line), expected);
    }

    // Input and output are written with "|" for CR LF. The options are the three check box
    // values: excess lines, indentation, comments.
    void compress_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("indent");
        QTest::addColumn<int>("comments");
        QTest::addColumn<QByteArray>("expected");

        // The whole-line comment is dropped and the statement is written four spaces in at level
        // 1. An empty line is added after the head Sub A().
        QTest::newRow("whole-line comment dropped")
            << crlf("Sub A()|    ' note|  x = 1|End Sub|") << 1 << 1 << 1
            << crlf("Sub A()||    x = 1|End Sub|");
        // A head starting with Private gets its added empty line before it, not after; here that
        // makes the output start with a line break.
        QTest::newRow("trailing comment cut, statement trimmed")
            << crlf("Private Sub A()|x = 1   ' set|End Sub|") << 1 << 1 << 1
            << crlf("|Private Sub A()|    x = 1|End Sub|");
        QTest::newRow("apostrophe inside a string keeps the line")
            << crlf("Sub A()|MsgBox \"it's\" ' says|End Sub|") << 1 << 1 << 1
            << crlf("Sub A()||    MsgBox \"it's\" ' says|End Sub|");
        QTest::newRow("even quotes before the apostrophe cut it")
            << crlf("Sub A()|MsgBox \"a\" & \"b\" ' says|End Sub|") << 1 << 1 << 1
            << crlf("Sub A()||    MsgBox \"a\" & \"b\"|End Sub|");
        QTest::newRow("Rem survives") << crlf("Rem old|Sub A()|  Rem older|End Sub|") << 1 << 1 << 1
                                      << crlf("Rem old|Sub A()||    Rem older|End Sub|");
        QTest::newRow("comments kept when off")
            << crlf("' head|Sub A()|x = 1 ' c|End Sub|") << 1 << 1 << 0
            << crlf("' head|Sub A()||    x = 1 ' c|End Sub|");

        // Every empty line of the input goes, the trailing ones too. The only empty lines left are
        // the ones added around heads: after Function F(), and before the Private and Public
        // heads.
        QTest::newRow("excess lines: only the added empty lines remain")
            << crlf("||Option Explicit||Dim a||Private Sub A()||x = 1||End Sub|||Function "
                    "F()||F = 1|End Function||Public Property Get P()|P = 1|End Property||")
            << 1 << 1 << 1
            << crlf("Option Explicit|Dim a||Private Sub A()|    x = 1|End Sub|Function F()||    "
                    "F = 1|End Function||Public Property Get P()|    P = 1|End Property|");
        // With excess lines kept, the input's empty line inside the procedure is written at the
        // level's indentation as four spaces, beside the added empty line.
        QTest::newRow("excess lines kept: empty lines written at level")
            << crlf("Dim a||Sub A()||x = 1|End Sub|") << 0 << 1 << 1
            << crlf("Dim a||Sub A()||    |    x = 1|End Sub|");
        // The value 2 (grayed) keeps comments and empty lines as 0 does, while for indentation it
        // acts as 1.
        QTest::newRow("grayed boxes: comments and excess lines kept, indentation on")
            << crlf("Sub A()|x = 1 ' c||End Sub|") << 2 << 2 << 2
            << crlf("Sub A()||    x = 1 ' c|    |End Sub|");

        // With indentation off, no empty line is added after Sub A() and x = 1 keeps its six
        // blanks. The line whose comment was cut is still trimmed on both ends.
        QTest::newRow("indentation off: own blanks kept")
            << crlf("Sub A()|      x = 1||  y = 2 ' c|   ' gone|End Sub|") << 1 << 0 << 1
            << crlf("Sub A()|      x = 1|y = 2|End Sub|");
        QTest::newRow("everything off: unchanged")
            << crlf("  Sub A()|\t x = 1 ' c||   End Sub|") << 0 << 0 << 0
            << crlf("  Sub A()|\t x = 1 ' c||   End Sub|");

        // Trace: For is written at level 1 and raises the level to 2. The LoopCount line lowers it
        // back to 1 and is written there, x = 2 stays at 1, and Next lowers it to 0.
        QTest::newRow("LoopCount lowers the level")
            << crlf("Sub A()|For i = 1 To 2|LoopCount = 1|x = 2|Next|y = 3|End Sub|") << 1 << 1 << 1
            << crlf("Sub A()||    For i = 1 To 2|    LoopCount = 1|    x = 2|Next|y = 3|End Sub|");
        // End Select lowers the level by two; from 1 that would be -1, which is held at 0.
        QTest::newRow("End Select at level 1 leaves 0")
            << crlf("Sub A()|End Select|x = 1|End Sub|") << 1 << 1 << 1
            << crlf("Sub A()||End Select|x = 1|End Sub|");
        // Closing words at level 0 leave it at 0, so later lines still start at column 0.
        QTest::newRow("down never below 0")
            << crlf("Sub A()|End If|End If|Loop|x = 1|End Sub|") << 1 << 1 << 1
            << crlf("Sub A()||End If|End If|Loop|x = 1|End Sub|");
        // Each " _" line end joins the next line: the underscore goes, its blank stays, and the
        // next line's four blanks are kept, giving five blanks after each &. The input's last line
        // has no break, yet the output ends with one.
        QTest::newRow("continued lines joined once, last line written once")
            << crlf("Sub A()|s = \"a\" & _|    \"b\" & _|    \"c\"|End Sub") << 1 << 1 << 1
            << crlf("Sub A()||    s = \"a\" &     \"b\" &     \"c\"|End Sub|");
        QTest::newRow("continued line keeps its blanks when indentation is off")
            << crlf("s = \"a\" & _|    \"b\"|") << 1 << 0 << 1 << crlf("s = \"a\" &     \"b\"|");
        // The continued comment line and its next line form one comment, which is dropped whole.
        QTest::newRow("a continued comment is one comment")
            << crlf("Sub A()|' one _|  two|x = 1|End Sub|") << 1 << 1 << 1
            << crlf("Sub A()||    x = 1|End Sub|");
        // After "a_ " the underscore is not the last character, so nothing is joined, and the
        // trailing blank is trimmed.
        QTest::newRow("a blank before the underscore keeps the line apart")
            << crlf("Sub A()|x = a_ |y|End Sub|") << 1 << 1 << 1
            << crlf("Sub A()||    x = a_|    y|End Sub|");

        // Select Case raises the level by two, and Case lines are written one level back. So
        // Select Case sits at 1, Case at 2, statements at 3, and End Select returns to 1.
        QTest::newRow("Select Case: labels one in, statements two")
            << crlf("Private Sub A()|Select Case x|Case 1|y = 1|Case Else|y = 2|End Select|z = "
                    "0|End Sub|")
            << 1 << 1 << 1
            << crlf("|Private Sub A()|    Select Case x|        Case 1|            y = 1|        "
                    "Case Else|            y = 2|    End Select|    z = 0|End Sub|");
        // A line ending in Then opens a block, and ElseIf and Else are written one level back. The
        // single-line If e Then f opens nothing. Loop Until closes a Do as Loop does.
        QTest::newRow("If blocks, single-line If, Do, With")
            << crlf("Public Function F() As Long|If a Then|b|ElseIf c Then|d|Else|If e Then f|End "
                    "If|Do While g|With h|.i = 1|End With|Loop|Do|Loop Until j|End Function|")
            << 1 << 1 << 1
            << crlf(
                   "|Public Function F() As Long|    If a Then|        b|    ElseIf c Then|       "
                   " d|    Else|        If e Then f|    End If|    Do While g|        With h|     "
                   "       .i = 1|        End With|    Loop|    Do|    Loop Until j|End Function|");
        // Next closes a For whether or not it names the variable.
        QTest::newRow("For Each and Next with a name")
            << crlf("Sub A()|For Each c In d|For i = 1 To 2|x|Next i|Next|End Sub|") << 1 << 1 << 1
            << crlf("Sub A()||    For Each c In d|        For i = 1 To 2|            x|        "
                    "Next i|    Next|End Sub|");
        // Between procedures, only the head Public Sub B() gets an added empty line. Private Const
        // stays at column 0 while Dim b is written one level in.
        QTest::newRow("declarations and heads between procedures")
            << crlf("Sub A()|End Sub|Private Const K = 1|Dim b|Public Sub B()|End Sub|") << 1 << 1
            << 1 << crlf("Sub A()||End Sub|Private Const K = 1|    Dim b||Public Sub B()|End Sub|");
        // Before the first procedure, the insides of Type, Enum and each #If branch are indented
        // one level and their closing lines go back. The leading blanks of Option Explicit are
        // removed.
        QTest::newRow("Type, Enum and #If before the first procedure")
            << crlf("  Option Explicit|Private Type T|a As Long|End Type|Public Enum E|One|End "
                    "Enum|#If Win32 Then|Private Declare Function F Lib \"k\" () As Long|#ElseIf "
                    "Mac Then|Dim y|#Else|Dim z|#End If|Dim g As Long|Private Sub A()|End Sub|")
            << 1 << 1 << 1
            << crlf(
                   "Option Explicit|Private Type T|    a As Long|End Type|Public Enum E|    "
                   "One|End "
                   "Enum|#If Win32 Then|    Private Declare Function F Lib \"k\" () As "
                   "Long|#ElseIf Mac Then|    Dim y|#Else|    Dim z|#End If|Dim g As Long||Private "
                   "Sub A()|End Sub|");
        // After a procedure, Private Type still raises the level, but End Type and the #If lines
        // are written at level 1 and lower nothing.
        QTest::newRow("declarations table ends at the first head for good")
            << crlf("Sub A()|End Sub|Private Type T|a As Long|End Type|#If X Then|#End If|") << 1
            << 1 << 1
            << crlf("Sub A()||End Sub|Private Type T|    a As Long|    End Type|    #If X Then|    "
                    "#End If|");
        // Lowercase sub is no head, so nothing is indented until Sub B(). After that, lowercase if
        // opens no block and end sub closes nothing, so both are written at level 1.
        QTest::newRow("keyword tests are exact-case")
            << crlf("sub A()|if a Then|b|end if|Sub B()|if a Then|end sub|") << 1 << 1 << 1
            << crlf("sub A()|if a Then|b|end if|Sub B()||    if a Then|    end sub|");
        // With comments kept, the line ends in the comment rather than in Then, so no block opens.
        // That leaves b at level 1 while End If lowers the level to 0.
        QTest::newRow("Then with a kept comment does not open a block")
            << crlf("Sub A()|If a Then ' c|b|End If|End Sub|") << 1 << 1 << 0
            << crlf("Sub A()||    If a Then ' c|    b|End If|End Sub|");
        // Blanks before a tab are dropped but the tab is kept. A line holding only a tab is not
        // empty, so it is written at the level.
        QTest::newRow("tabs are not trimmed") << crlf("Sub A()|  \tx = 1|\t|End Sub|") << 1 << 1
                                              << 1 << crlf("Sub A()||    \tx = 1|    \t|End Sub|");
        // A Latin-1 comment is cut like any other, and a line of only a byte order mark is kept as
        // a statement.
        QTest::newRow("other bytes pass through")
            << crlf("Sub A()|s = \"caf\xc3\xa9\" ' \xe9t\xe9|\xef\xbb\xbf|End Sub|") << 1 << 1 << 1
            << crlf("Sub A()||    s = \"caf\xc3\xa9\"|    \xef\xbb\xbf|End Sub|");
        QTest::newRow("empty code stays empty") << QByteArray() << 0 << 1 << 1 << QByteArray();
        // Text with no line end at all gets CR LF.
        QTest::newRow("no final line break: one is added")
            << QByteArray("Dim a") << 0 << 1 << 1 << crlf("Dim a|");
        // A file whose line ends are bare LF keeps them. Joining keeps the blank before _ and the
        // next line's two blanks, giving three.
        QTest::newRow("bare LF file keeps LF")
            << QByteArray("Sub A()\nx = 1 ' c\n\ns = \"a\" & _\n  \"b\"\nEnd Sub\n") << 1 << 1 << 1
            << QByteArray("Sub A()\n\n    x = 1\n    s = \"a\" &   \"b\"\nEnd Sub\n");
        // In CR LF text, a CR without LF ends no line, so the whole text is a single declaration
        // line.
        QTest::newRow("a lone CR is part of the line")
            << QByteArray("Dim a\rDim b\r\n") << 1 << 1 << 1 << QByteArray("Dim a\rDim b\r\n");
        QTest::newRow("CR LF text: a bare LF is part of the line")
            << QByteArray("x\ny\r\n") << 1 << 1 << 1 << QByteArray("x\ny\r\n");
        // Since a bare LF is no line end in CR LF text, the underscore is not at a line end and
        // nothing is joined.
        QTest::newRow("CR LF text: an underscore before a bare LF continues nothing")
            << QByteArray("x _\ny\r\n") << 1 << 1 << 1 << QByteArray("x _\ny\r\n");
        // Joined text with no CR gets an LF at its end.
        QTest::newRow("LF text joined into one line stays LF")
            << QByteArray("a _\nb") << 1 << 1 << 1 << QByteArray("a b\n");
    }
    // The three row values go straight into the option fields, and CompressVB rewrites code in
    // place.
    void compress()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, blanks);
        QFETCH(int, indent);
        QFETCH(int, comments);
        QFETCH(QByteArray, expected);
        RewriteOptions options;
        options.chkREMOVEBLANKS = blanks;
        options.chkINDENTSTD = indent;
        options.chkCOMMENTSOUT = comments;
        QByteArray code = input;
        CompressVB(code, options);
        QCOMPARE(code, expected);
    }

    // A default RewriteOptions turns all three rewrites on. CheckBoxValue maps the Qt check states
    // to the 0, 1 and 2 used by the rows above.
    void defaultOptionsAreAllOn()
    {
        const RewriteOptions options;
        QVERIFY(options.removeComments());
        QVERIFY(options.removeExcessLines());
        QVERIFY(options.indent());
        QCOMPARE(CheckBoxValue(Qt::Unchecked), 0);
        QCOMPARE(CheckBoxValue(Qt::Checked), 1);
        QCOMPARE(CheckBoxValue(Qt::PartiallyChecked), 2);
    }

    // A runaway level must not make the output grow with the square of the line count.
    void deepNestingIndentIsBounded()
    {
        // Without a bound, 5000 Do lines written at levels 1 to 5000 would take about 4 times 12.5
        // million blanks, some 50 MB, against about 20 KB of input.
        QByteArray code = "Sub A()\r\n";
        for (int i = 0; i < 5000; ++i)
            code += "Do\r\n";
        code += "x = 1\r\nEnd Sub\r\n";
        const qsizetype inputSize = code.size();
        CompressVB(code);
        // At 64 levels, each of the 5000 lines carries at most 256 blanks, about 1.3 MB, under the
        // 100-times limit of roughly 2 MB.
        QVERIFY(code.size() < inputSize * 100);
        // x = 1 sits at the capped level of 64 steps of four blanks, and End Sub follows at column
        // 0.
        QVERIFY(code.contains("\r\n" + QByteArray(64 * 4, ' ') + "x = 1\r\nEnd Sub\r\n"));
        // The leading line break makes this match only a Do written at exactly 63 levels, not one
        // written deeper.
        QVERIFY(code.contains("\r\n" + QByteArray(63 * 4, ' ') + "Do\r\n"));
    }

    void progressCountsLinesThenReturnsToZero()
    {
        // The progress callback is the third argument, and empty options ({}) are taken here as
        // the defaults.
        QList<Call> calls;
        QByteArray code = crlf("Sub A()|x = 1 _|  + 2|End Sub|");
        CompressVB(code, {}, [&](qsizetype v, qsizetype m) { calls.append({ v, m }); });
        // Joined: three lines and the empty text after the last break: last index 3.
        const QList<Call> expected { { 0, 3 }, { 0, 3 }, { 1, 3 }, { 2, 3 }, { 3, 3 }, { 0, 3 } };
        QCOMPARE(calls, expected);
    }

    // ThinProgress wraps a callback so that only some of its calls are passed on; 10 is the second
    // argument given here.
    void thinProgressForwardsFewCalls()
    {
        QList<Call> calls;
        const RewriteProgress thin = ThinProgress(
            [&](qsizetype v, qsizetype m) {
                calls.append({ v, m });
            },
            10);
        QByteArray code;
        for (int i = 0; i < 1000; ++i)
            code += "Dim a\r\n";
        CompressVB(code, {}, thin);
        // 1000 lines give over a thousand raw calls, of which at most 14 may reach the callback.
        // The first one, the halfway one at 500, the one at the end and the closing 0 must all get
        // through.
        QVERIFY2(calls.size() <= 14, qPrintable(QString::number(calls.size())));
        QCOMPARE(calls.first(), (Call { 0, 1000 }));
        QVERIFY(calls.contains(Call { 500, 1000 }));
        QVERIFY(calls.contains(Call { 1000, 1000 }));
        QCOMPARE(calls.last(), (Call { 0, 1000 }));
        // A second file starts over.
        calls.clear();
        code = "Dim a\r\n";
        CompressVB(code, {}, thin);
        // The same wrapper passes on all four calls for a file of one line, so it keeps nothing
        // from the previous file.
        QCOMPARE(calls, (QList<Call> { { 0, 1 }, { 0, 1 }, { 1, 1 }, { 0, 1 } }));
        // Wrapping an empty callback gives an empty one, so CompressVB can be given no progress at
        // all.
        QVERIFY(!ThinProgress({}));
    }

    void splitSource_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("splits");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("code");
        // The form's header ends after the VB_Exposed line, and Option Explicit is the first line
        // of code.
        const QByteArray form = crlf("VERSION 5.00|Begin VB.Form F|End|Attribute VB_Name = "
                                     "\"F\"|Attribute VB_Exposed = False|Option Explicit|");
        QTest::newRow("bas after VB_Name")
            << "mod_A.bas" << crlf("Attribute VB_Name = \"mod_A\"|Option Explicit|") << true
            << crlf("Attribute VB_Name = \"mod_A\"|") << crlf("Option Explicit|");
        // The extension is matched regardless of case.
        QTest::newRow("BAS in capitals")
            << "MOD_A.BAS" << crlf("Attribute VB_Name = \"mod_A\"|Option Explicit|") << true
            << crlf("Attribute VB_Name = \"mod_A\"|") << crlf("Option Explicit|");
        QTest::newRow("frm after VB_Exposed")
            << "frm_A.frm" << form << true
            << crlf("VERSION 5.00|Begin VB.Form F|End|Attribute VB_Name = \"F\"|Attribute "
                    "VB_Exposed = False|")
            << crlf("Option Explicit|");
        // A .cls without the marker splits into an empty header and all of its text as code.
        QTest::newRow("cls without marker: all code") << "a.cls" << crlf("Option Explicit|") << true
                                                      << QByteArray() << crlf("Option Explicit|");
        QTest::newRow("bas looks only for VB_Name")
            << "a.bas" << crlf("Attribute VB_Exposed = False|x|") << true << QByteArray()
            << crlf("Attribute VB_Exposed = False|x|");
        // When the marker line has no line break after it, there is no place where the code
        // starts, so no parts are returned.
        QTest::newRow("marker without line break: no split")
            << "a.ctl" << QByteArray("x\r\nAttribute VB_Exposed = True") << false << QByteArray()
            << QByteArray();
        QTest::newRow("LF file") << "a.bas" << QByteArray("Attribute VB_Name = \"a\"\nDim b\n")
                                 << true << QByteArray("Attribute VB_Name = \"a\"\n")
                                 << QByteArray("Dim b\n");
        // The line end is told from the file, so in CR LF text a bare LF inside the marker line
        // does not end it.
        QTest::newRow("CR LF file: a bare LF does not end the marker line")
            << "a.bas" << QByteArray("Attribute VB_Name = \"a\nb\"\r\nDim c\r\n") << true
            << QByteArray("Attribute VB_Name = \"a\nb\"\r\n") << QByteArray("Dim c\r\n");
    }
    void splitSource()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(bool, splits);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, code);
        const auto parts = SplitSource(content, fileName);
        // has_value shows whether a split happened; the two parts are compared only then.
        QCOMPARE(parts.has_value(), splits);
        if (parts) {
            QCOMPARE(parts->strHEADER, header);
            QCOMPARE(parts->strCODE, code);
        }
    }

    void rewriteFileInPlaceKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("mod_A.bas");
        QVERIFY(writeFile(path,
            crlf("Attribute VB_Name = \"mod_A\"|' about|Option Explicit||Sub A()|x = 1 ' c|End "
                 "Sub|")));
        // ExeOwner is set so the test can see that a bit the rewrite has no reason to touch is
        // kept.
        const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeOwner;
        QVERIFY(QFile::setPermissions(path, permissions));

        // The header stays as it was, while the code loses its comment lines, its empty lines and
        // its trailing comment, and is indented.
        QCOMPARE(RewriteFile(path), RewriteOutcome::Rewritten);
        QCOMPARE(readFile(path),
            crlf("Attribute VB_Name = \"mod_A\"|Option Explicit|Sub A()||    x = 1|End Sub|"));
        // The mask 0x7077 keeps the owner, group and other bits and leaves out the User bits,
        // which describe the running process rather than the file.
        QCOMPARE(QFile::permissions(path) & 0x7077, permissions);
        // Only the one file remains, so no temporary file is left after the rewrite.
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "mod_A.bas" });

        // A second run finds nothing to change and leaves the file alone.
        const QDateTime modified = QFileInfo(path).lastModified();
        // Unchanged must not write the file at all, which the unchanged modification time shows.
        QCOMPARE(RewriteFile(path), RewriteOutcome::Unchanged);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
    }

    void rewriteFileOutcomes_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A nonzero value is applied to the file before the rewrite.
        QTest::addColumn<int>("permissions"); // 0: as created
        QTest::addColumn<RewriteOutcome>("outcome");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("LF file whose code has no line end of its own")
            << QByteArray("Attribute VB_Name = \"a\"\nDim b") << 0 << RewriteOutcome::Rewritten
            << QByteArray("Attribute VB_Name = \"a\"\nDim b\n");
        const QByteArray mixed = "Attribute VB_Name = \"a\"\r\nDim b ' c\nDim c\r\n";
        // A bare LF among CR LF line ends stops the rewrite before anything is written.
        QTest::newRow("mixed line ends: untouched")
            << mixed << 0 << RewriteOutcome::MixedLineEnds << mixed;
        const QByteArray mixedInHeader = "' c\nAttribute VB_Name = \"a\"\r\nDim b ' c\r\n";
        // Line ends are checked over the whole file, the header included.
        QTest::newRow("mixed in the header: untouched")
            << mixedInHeader << 0 << RewriteOutcome::MixedLineEnds << mixedInHeader;
        // The superuser may write any file; one that has no write permission at all is still
        // read-only. A group's write permission makes it read-only only to its owner.
        const int readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
        QTest::newRow("read-only, with a comment to remove")
            << crlf("Dim a ' c|") << readOnly << RewriteOutcome::ReadOnly << crlf("Dim a ' c|");
        // A read-only file with nothing to change reports Unchanged, not ReadOnly.
        QTest::newRow("read-only, nothing to change")
            << crlf("Dim a|") << readOnly << RewriteOutcome::Unchanged << crlf("Dim a|");
        QTest::newRow("writable by its group only")
            << crlf("Dim a ' c|") << (readOnly | int(QFileDevice::WriteGroup))
            << RewriteOutcome::ReadOnly << crlf("Dim a ' c|");
    }
    void rewriteFileOutcomes()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, permissions);
        QFETCH(RewriteOutcome, outcome);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("mod_A.bas");
        QVERIFY(writeFile(path, content));
        if (permissions) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(permissions)));
            // The skip applies only to the group-writable row, where the expected ReadOnly cannot
            // hold for a process that may write the file anyway.
            if (permissions & QFileDevice::WriteGroup && QFileInfo(path).isWritable())
                QSKIP("this user may write the file though its owner may not");
        }
        QCOMPARE(RewriteFile(path), outcome);
        QCOMPARE(readFile(path), after);
        // Whatever the outcome, the folder holds only the file, so nothing temporary is left
        // behind.
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "mod_A.bas" });
    }

    void rewriteFileLeavesASymbolicLink()
    {
        // Neither the link nor what it leads to is touched, and no temporary file is made beside
        // either.
        QTemporaryDir dir;
        const QString target = dir.filePath("elsewhere/real.cls");
        const QString link = dir.filePath("link.cls");
        QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
        QVERIFY(writeFile(target, crlf("Dim a ' c|")));
        QVERIFY(QFile::link(target, link));
        QCOMPARE(RewriteFile(link), RewriteOutcome::SymbolicLink);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(target), crlf("Dim a ' c|"));
        // System widens the listing to special entries, so anything odd made beside the link would
        // show too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList { "link.cls" });
        QCOMPARE(QDir(dir.filePath("elsewhere")).entryList(QDir::Files | QDir::Hidden),
            QStringList { "real.cls" });
        // Declining a link does not count as success.
        QVERIFY(!Succeeded(RewriteOutcome::SymbolicLink));
    }

    void rewriteFileFailuresLeaveItUntouched()
    {
        QTemporaryDir dir;
        QCOMPARE(RewriteFile(dir.filePath("gone.bas")), RewriteOutcome::Missing);
        // A directory path is reported as Missing, like a path that does not exist.
        QCOMPARE(RewriteFile(dir.path()), RewriteOutcome::Missing);

        // A file whose marker line never ends is not split, so not written.
        const QString noBreak = dir.filePath("a.frm");
        const QByteArray noBreakBytes = "' c\r\nAttribute VB_Exposed = False";
        QVERIFY(writeFile(noBreak, noBreakBytes));
        // NoCodeStart must leave the bytes as they were.
        QCOMPARE(RewriteFile(noBreak), RewriteOutcome::NoCodeStart);
        QCOMPARE(readFile(noBreak), noBreakBytes);

        // A file whose reported size is not what reading gives is not read whole.
        if (QFileInfo("/proc/self/status").isFile())
            QCOMPARE(RewriteFile("/proc/self/status"), RewriteOutcome::ReadFailed);

        // A file larger than any source file is not read (sparse: it costs neither disk nor time).
        const QString huge = dir.filePath("huge.bas");
        QVERIFY(writeFile(huge, crlf("Dim a ' c|")));
        // resize grows the file without writing its bytes, so it becomes sparse.
        QVERIFY(QFile::resize(huge, kMaxSourceBytes + 1));
        const QDateTime hugeModified = QFileInfo(huge).lastModified();
        QCOMPARE(RewriteFile(huge), RewriteOutcome::TooLarge);
        QCOMPARE(QFileInfo(huge).size(), kMaxSourceBytes + 1);
        QCOMPARE(QFileInfo(huge).lastModified(), hugeModified);
        // Removing it leaves only a.frm and the long-named file, the two entries counted later on.
        QVERIFY(QFile::remove(huge));

        // No temporary file can be made beside a file whose name has the longest length allowed.
        const QString longName = dir.filePath(QString(251, 'm') + ".bas");
        const QByteArray longBytes = crlf("Dim a ' c|");
        QVERIFY(writeFile(longName, longBytes));
        QCOMPARE(RewriteFile(longName), RewriteOutcome::WriteFailed);
        QCOMPARE(readFile(longName), longBytes);
        // Two entries, a.frm and the long-named file, so no temporary file survived the failed
        // write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

        QVERIFY(!Succeeded(RewriteOutcome::Missing));
        QVERIFY(!Succeeded(RewriteOutcome::ReadFailed));
        QVERIFY(!Succeeded(RewriteOutcome::NoCodeStart));
        QVERIFY(!Succeeded(RewriteOutcome::MixedLineEnds));
        QVERIFY(!Succeeded(RewriteOutcome::WriteFailed));
        QVERIFY(!Succeeded(RewriteOutcome::ReadOnly));
        QVERIFY(!Succeeded(RewriteOutcome::TooLarge));
        // Among the outcomes listed, only Rewritten and Unchanged count as success.
        QVERIFY(Succeeded(RewriteOutcome::Rewritten));
        QVERIFY(Succeeded(RewriteOutcome::Unchanged));
    }

    void rewriteFileUnreadableWhenNotPrivileged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.bas");
        QVERIFY(writeFile(path, crlf("Dim a ' c|")));
        // With only WriteOwner set, the owner cannot read the file.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files regardless of their permissions");
        QCOMPARE(RewriteFile(path), RewriteOutcome::ReadFailed);
        // Read permission is given back so that readFile can show the content was not changed.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readFile(path), crlf("Dim a ' c|"));
    }
};

// The main function runs the tests with a QCoreApplication and no GUI. The moc output is included
// after it because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_rewriter)
#include "tst_rewriter.moc"
