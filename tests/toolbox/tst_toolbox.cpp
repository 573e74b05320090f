// The toolbox page, opened as the developer does (the strip's About button, then a right-click on
// the About box's heading in a development build): its folder tree and file list, Start enabled
// only with files, a run over a folder of fixtures (rewritten files exact, the others untouched
// and listed in a warning before the completion message), the empty run, the access keys of the
// hidden options, and a run that takes no input while it repaints its progress.
#include "platform/forms/Form.h"
#include "platform/forms/Paths.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_FONTS.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"
#include "shell/msg_ABOUT.h"
#include "support/ModalRun.h"
#include "support/PageEvents.h"
#include "support/Screenshots.h"
#include "support/TestProfile.h"
#include "toolbox/pge_TOOLBOX.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Turns each '|' into CR LF, so "Dim a|" becomes "Dim a\r\n"; a text whose last line has no
// trailing '|' ends without a line break.
QByteArray crlf(const char* lines) { return QByteArray(lines).replace("|", "\r\n"); }

// Makes the parent folders first, so nested fixture paths need no separate setup; WriteOnly
// truncates an existing file, and a short write counts as failure.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    // The result is not checked here: a folder that could not be made shows up as the open
    // failing.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as a marker that no fixture holds, so comparing it with
// expected bytes fails visibly instead of looking like empty content.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A click (or another button's press and release) in the middle of w, through its window.
void clickThroughWindow(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* window = w->window();
    // The position is mapped into window coordinates and sent to the window handle, so the click
    // reaches whatever widget lies at that point, as a real click would, rather than being
    // delivered straight to w.
    QTest::mouseClick(window->windowHandle(), button, {}, w->mapTo(window, w->rect().center()));
}

// Every message box shown while it lives, answered with OK.
class MessageBoxes : public QObject {
public:
    // One answered box, recorded before it is clicked, so its text can still be read.
    struct Box {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString details;
    };
    MessageBoxes()
    {
        // Each tick looks at the active modal widget; only a QMessageBox not yet answered is
        // recorded and clicked.
        connect(&poll, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // answered is a QPointer, so it turns null once that box is destroyed; a later box
            // that happens to reuse the address is then answered rather than skipped.
            if (!box || box == answered)
                return;
            answered = box;
            seen.append({ box->icon(), box->windowTitle(), box->text(), box->detailedText() });
            // The click is queued so it runs in the box's own event loop after this slot returns;
            // if the timer fires again before it lands, the same box is not recorded twice.
            QMetaObject::invokeMethod(
                box, [box] { box->button(QMessageBox::Ok)->click(); }, Qt::QueuedConnection);
        });
        poll.start(5);
    }
    // Boxes in the order they appeared; tests index it to check icon and text.
    QList<Box> seen;
    QStringList titles() const
    {
        QStringList out;
        for (const Box& b : seen)
            out << b.title;
        return out;
    }

private:
    // Polling stops with the object, so each test creates one before the run it watches and boxes
    // shown after it is gone stay open.
    QTimer poll;
    QPointer<QMessageBox> answered;
};

// Title and text of the box every run ends with; the warning title is used only when some files
// were skipped.
const QString kDoneTitle = QStringLiteral("Toolbox Compression Complete.");
const QString kDoneText = QStringLiteral("Compression of the files has now been completed.");
const QString kWarningTitle = QStringLiteral("Toolbox Files Left Unchanged");

} // namespace

class tst_toolbox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void folderFunctions_data();
    void folderFunctions();
    void opensAtTheProgramFolder();
    void startNeedsAListedFile_data();
    void startNeedsAListedFile();
    void runRewritesAndReportsWhatItLeft_data();
    void runRewritesAndReportsWhatItLeft();
    void emptyRunShowsTheCompletion();
    void fileGoneBeforeItsTurn();
    void accessKeysSetTheOptions_data();
    void accessKeysSetTheOptions();
    void noInputWhileRunning();
    void minimizedItHidesAndComesBack();
    void screenshot();

private:
    // Runs body inside the toolbox page, opened by clicks as the developer opens it.
    bool whileToolboxOpen(const std::function<void(pge_TOOLBOX*)>& body);
    // Every fixture lives under the temporary root, which QTemporaryDir removes with the test
    // object.
    QString folder(const QString& name) const { return QDir(root.path()).filePath(name); }

    TestProfile profile;
    QTemporaryDir root;
    // A QPointer, so it reads null rather than dangling if the main window is destroyed.
    QPointer<mdi_MAIN> main;
};

// Two nested whileOpen calls: the About click on the main window opens the box, and the
// right-click on its heading opens the page inside it; the body runs only while both are open.
bool tst_toolbox::whileToolboxOpen(const std::function<void(pge_TOOLBOX*)>& body)
{
    // Stays false if the About box never opens, since the inner whileOpen is then never reached.
    bool opened = false;
    const bool about = whileOpen<msg_ABOUT>([this] { clickThroughWindow(main->btnABOUT); },
        [&](msg_ABOUT* box) {
            // A failing QVERIFY inside a lambda returns only from that lambda; the test is still
            // marked failed, and the returned flags let the caller stop too.
            QVERIFY(QTest::qWaitForWindowExposed(box));
            opened = whileOpen<pge_TOOLBOX>(
                [&] { clickThroughWindow(box->lablAbout, Qt::RightButton); },
                [&](pge_TOOLBOX* page) {
                    QVERIFY(QTest::qWaitForWindowExposed(page));
                    body(page);
                });
        });
    return about && opened;
}

void tst_toolbox::initTestCase()
{
    QVERIFY(root.isValid());
    // Set before the main window loads, so the page opens at this folder; start.bas is its only
    // source file, and the text file beside it must not be listed.
    forms::setProgramFolderForTests(folder("program"));
    QVERIFY(writeFile(folder("program/start.bas"), crlf("Dim a|")));
    QVERIFY(writeFile(folder("program/Lingopup.txt"), "not a source file"));
    mod_FONTS::InstallFontSubstitutions();
    mod_ITEMS::SetItems();
    // Set before the main window is loaded, so the right-click on the About heading is taken as in
    // a development build.
    mod_MAIN::setInIDEForTests(true);
    main = forms::load<mdi_MAIN>();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    settle();
}

// Checked after every test function: a test that leaves the page or the About box loaded fails
// here.
void tst_toolbox::cleanup()
{
    settle();
    QVERIFY(!forms::loaded<pge_TOOLBOX>());
    QVERIFY(!forms::loaded<msg_ABOUT>());
}

void tst_toolbox::folderFunctions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("slashed");
    // FolderSlashCheck appends '/' only to paths longer than three characters that lack one:
    // "/abc" (4) becomes "/abc/", while "/ab" (3) and "/" stay as they are.
    QTest::newRow("a folder gains a slash") << "/home/dev/src"
                                            << "/home/dev/src/";
    QTest::newRow("one that has it keeps it") << "/home/dev/src/"
                                              << "/home/dev/src/";
    QTest::newRow("the root") << "/"
                              << "/";
    QTest::newRow("three characters or fewer stay") << "/ab"
                                                    << "/ab";
    QTest::newRow("four characters gain one") << "/abc"
                                              << "/abc/";
}

void tst_toolbox::folderFunctions()
{
    QFETCH(QString, path);
    QFETCH(QString, slashed);
    QCOMPARE(pge_TOOLBOX::FolderSlashCheck(path), slashed);

    // These checks do not depend on the row, so they run once for each of the five rows.
    QVERIFY(pge_TOOLBOX::FileExists(folder("program/start.bas")));
    // Surrounding spaces are ignored: a path padded with spaces on both sides still finds
    // start.bas.
    QVERIFY(pge_TOOLBOX::FileExists(QStringLiteral("  ") + folder("program/start.bas") + u' '));
    QVERIFY(!pge_TOOLBOX::FileExists(folder("program/gone.bas")));
    // A path of spaces alone is no file.
    QVERIFY(!pge_TOOLBOX::FileExists(QStringLiteral("   ")));
    QVERIFY(!pge_TOOLBOX::FileExists(folder("program"))); // a folder is no file
    QVERIFY(pge_TOOLBOX::FileExists(folder("program/"))); // ... unless asked as "folder/"
}

void tst_toolbox::opensAtTheProgramFolder()
{
    QString chosen;
    QStringList listed;
    bool startEnabled = false, startDefault = false, closeCancels = false;
    QList<bool> optionsOn;
    QList<bool> optionsBeyondTheEdge;
    // Starts as main, not null, so the final null check proves the page was read and has no
    // parent, rather than passing by default.
    QWidget* owner = main;
    // Values are captured inside the page and compared after it is gone, so every comparison runs
    // even when an earlier one fails.
    QVERIFY(whileToolboxOpen([&](pge_TOOLBOX* page) {
        owner = page->parentWidget();
        chosen = page->ftvFOLDERS->Folder();
        listed = page->flbFILES->Files();
        startEnabled = page->btnSTART->isEnabled();
        startDefault = page->defaultButton() == page->btnSTART;
        closeCancels = page->cancelButton() == page->btnCLOSEdlg;
        for (QCheckBox* c : { page->chkREMOVEBLANKS, page->chkINDENTSTD, page->chkCOMMENTSOUT }) {
            optionsOn << (c->checkState() == Qt::Checked);
            // The three options are on but placed past the page's right edge, so the user does not
            // see them.
            optionsBeyondTheEdge << (c->x() >= page->width());
        }
        // The folder tree and the file list are the same height, and each label's buddy is the
        // control it names, so its access key moves focus there.
        QCOMPARE(page->flbFILES->height(), page->ftvFOLDERS->height());
        QCOMPARE(page->lblFOLDERS->buddy(), page->ftvFOLDERS);
        QCOMPARE(page->lblFILESFOUND->buddy(), page->flbFILES);
        // Closing through the Close button must unload the page at once, not just hide it.
        clickThroughWindow(page->btnCLOSEdlg);
        QVERIFY(!forms::loaded<pge_TOOLBOX>());
    }));
    QCOMPARE(owner, nullptr);
    QCOMPARE(chosen, folder("program"));
    QCOMPARE(listed, QStringList { "start.bas" });
    QVERIFY(startEnabled);
    QVERIFY(startDefault);
    QVERIFY(closeCancels);
    QCOMPARE(optionsOn, (QList<bool> { true, true, true }));
    QCOMPARE(optionsBeyondTheEdge, (QList<bool> { true, true, true }));
}

void tst_toolbox::startNeedsAListedFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("enabled");
    // Start is enabled only when the list holds a visible file with a source extension: ".vbp",
    // ".txt" and "c.bas.bak" do not count, a hidden ".a.bas" does not count, and "b.Dsr" counts
    // whatever its letter case.
    QTest::newRow("empty folder") << QStringList() << false;
    QTest::newRow("no source file") << QStringList { "a.txt", "b.vbp", "c.bas.bak" } << false;
    QTest::newRow("only a hidden one") << QStringList { ".a.bas" } << false;
    QTest::newRow("one source file") << QStringList { "a.txt", "b.Dsr" } << true;
}

void tst_toolbox::startNeedsAListedFile()
{
    QFETCH(QStringList, files);
    QFETCH(bool, enabled);
    // The data tag names the folder, so every row gets a fresh folder of its own.
    const QString dir = folder(QStringLiteral("enabled/") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dir));
    for (const QString& name : files)
        QVERIFY(writeFile(dir + u'/' + name, "Dim a\r\n"));
    // Starts as the opposite of the expected value, so the comparison fails if the body never
    // runs.
    bool shown = !enabled;
    QVERIFY(whileToolboxOpen([&](pge_TOOLBOX* page) {
        page->ftvFOLDERS->setFolder(dir);
        // Choosing a folder in the tree passes its path to the file list with a trailing slash
        // added.
        QCOMPARE(page->flbFILES->Path(), dir + u'/');
        shown = page->btnSTART->isEnabled();
    }));
    QCOMPARE(shown, enabled);
}

void tst_toolbox::runRewritesAndReportsWhatItLeft_data()
{
    QTest::addColumn<bool>("shortFolder");
    // What another program does to MOD_A.BAS between its read and its write.
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("a folder chosen in the tree") << false << QString();
    // The tree gives only whole paths; a folder path as short as a drive name ("ab", taken from
    // the test's working folder) comes through the file list. Beside it lie files whose names
    // are the folder's followed by a listed name: none of them is the user's choice.
    QTest::newRow("a short folder with neighbour files") << true << QString();
    QTest::newRow("a file only read by another program meanwhile") << false << "read";
    QTest::newRow("a file swapped for a link out of the folder meanwhile") << false << "link";
    QTest::newRow("a file appended to meanwhile") << false << "append";
}

void tst_toolbox::runRewritesAndReportsWhatItLeft()
{
    QFETCH(bool, shortFolder);
    QFETCH(QString, meanwhile);
    // Each row has its own base; the source folder is base/ab, so with base as the working folder
    // the short row can name it as plain "ab".
    const QString base = folder(QStringLiteral("run/") + QTest::currentDataTag());
    const QString dir = base + QStringLiteral("/ab");
    struct Fixture {
        const char* name;
        QByteArray before;
        // An empty after means the run must leave the file byte for byte as it was.
        QByteArray after; // empty: byte-identical
    };
    // A file outside the folder that links point at; it must never change, and nothing may be
    // created beside it.
    const QString outside = base + QStringLiteral("/outside/profile");
    const QByteArray profileBytes = "alias ll='ls -l'\n";
    QVERIFY(writeFile(outside, profileBytes));
    const QList<Fixture> fixtures {
        { "MOD_A.BAS",
            crlf("Attribute VB_Name = \"MOD_A\"|' about|Option Explicit||Public Sub Main()|If x "
                 "Then|y = 1 ' set|End If|End Sub|"),
            crlf("Attribute VB_Name = \"MOD_A\"|Option Explicit||Public Sub Main()|    If x "
                 "Then|        y = 1|    End If|End Sub|") },
        { "cls_B.cls",
            crlf("VERSION 1.0 CLASS|BEGIN|  MultiUse = -1  'True|END|Attribute VB_Name = "
                 "\"cls_B\"|Attribute VB_Exposed = False|Private m As Long ' value|Public "
                 "Property Get Value() As Long|Value = m|End Property|"),
            crlf("VERSION 1.0 CLASS|BEGIN|  MultiUse = -1  'True|END|Attribute VB_Name = "
                 "\"cls_B\"|Attribute VB_Exposed = False|Private m As Long||Public Property Get "
                 "Value() As Long|    Value = m|End Property|") },
        { "plain.frm", crlf("' first|Dim a ' x|Sub Go()|For i = 1 To 2|Next|End Sub|"),
            crlf("Dim a|Sub Go()||    For i = 1 To 2|    Next|End Sub|") },
        { "locked.ctl", crlf("Attribute VB_Exposed = False|Dim a ' c|"), {} },
        { "nobreak.dsr", "' c\r\nAttribute VB_Exposed = False", {} },
        { "mixed.bas", "Attribute VB_Name = \"m\"\r\nDim a ' c\nDim b\r\n", {} },
        { "zz.bas", "Dim a ' c", "Dim a\r\n" }, // one line: no maximum for the bar of lines
        { "notes.txt", crlf("' not a source file|"), {} },
        { ".hidden.bas", crlf("' hidden|Dim a|"), {} },
    };
    // notes.txt and .hidden.bas must not be listed at all; locked.ctl, nobreak.dsr and mixed.bas
    // are listed but left untouched, and the run gives a reason for each.
    for (const Fixture& f : fixtures)
        QVERIFY(writeFile(dir + u'/' + QLatin1String(f.name), f.before));
    // Left as they are whatever they hold: a link named like a source file that leads out of the
    // folder, and a file larger than any source file (sparse: it costs neither disk nor time).
    const QString link = dir + QStringLiteral("/notes.bas");
    QVERIFY(QFile::link(outside, link));
    const QString huge = dir + QStringLiteral("/huge.bas");
    QVERIFY(writeFile(huge, crlf("Dim a ' c|")));
    // One byte over the limit is enough; the sparse size costs no disk space.
    QVERIFY(QFile::resize(huge, toolbox::kMaxSourceBytes + 1));
    // The modification time is kept so the check at the end proves huge.bas was not rewritten at
    // all, not merely rewritten with the same bytes.
    const QDateTime hugeModified = QFileInfo(huge).lastModified();
    // Read-only for owner and group, so the run reports it as read-only instead of writing it.
    QVERIFY(QFile::setPermissions(
        dir + QStringLiteral("/locked.ctl"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Read whole it would not be (its size says 0, its reading gives more); as a link it is not
    // even opened.
    if (!QFileInfo(QStringLiteral("/proc/self/status")).isFile())
        QSKIP("no /proc file to stand for a file that cannot be read whole");
    // A link to a file outside the folder under a listed extension; the run must report it as a
    // link without opening it.
    QVERIFY(
        QFile::link(QStringLiteral("/proc/self/status"), dir + QStringLiteral("/unreadable.pag")));
    const QByteArray neighbourBytes = crlf("' a neighbour, not chosen|Dim n ' c|");
    QStringList neighbours;
    // Neighbours are named base/ab followed directly by each listed name, such as
    // base/abMOD_A.BAS, the paths that joining "ab" and a name without a separator would give;
    // each must stay byte for byte as written.
    if (shortFolder) {
        for (const Fixture& f : fixtures)
            neighbours << base + QStringLiteral("/ab") + QLatin1String(f.name);
        for (const char* name : { "notes.bas", "huge.bas", "unreadable.pag" })
            neighbours << base + QStringLiteral("/ab") + QLatin1String(name);
        for (const QString& n : neighbours)
            QVERIFY(writeFile(n, neighbourBytes));
    }
    const QByteArray appended = crlf("Dim late ' c|");
    // Called before each write; it acts only for MOD_A.BAS and plays the part of another program
    // touching the file between the run's read and its write.
    toolbox::setBeforeWriteForTests([&](const QString& file) {
        if (QFileInfo(file).fileName() != QStringLiteral("MOD_A.BAS"))
            return;
        if (meanwhile == QStringLiteral("read")) {
            // Only reading leaves the bytes as they were, so MOD_A.BAS is still rewritten normally
            // in this row.
            readFile(file);
        } else if (meanwhile == QStringLiteral("link")) {
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::link(outside, file));
        } else if (meanwhile == QStringLiteral("append")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::Append));
            QCOMPARE(f.write(appended), appended.size());
        }
    });
    // Clears the hook on every exit, including an early return from a failed check, so later tests
    // write with no hook set.
    const auto noHook = qScopeGuard([] { toolbox::setBeforeWriteForTests({}); });
    // Only the link and append rows change MOD_A.BAS, so only they expect it skipped and listed in
    // the warning.
    const bool changed
        = meanwhile == QStringLiteral("link") || meanwhile == QStringLiteral("append");
    const QString workingFolder = QDir::currentPath();
    // The working folder is restored on any exit; changing it to base makes the relative "ab"
    // resolve to dir.
    const auto backHome = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
    QVERIFY(QDir::setCurrent(base));

    // Created before the run so both the warning and the completion box are answered and recorded.
    MessageBoxes boxes;
    QStringList listed;
    QList<int> files, maxima, lineMaxima;
    int lastLineMaximum = 0;
    QVERIFY(whileToolboxOpen([&](pge_TOOLBOX* page) {
        page->ftvFOLDERS->setFolder(dir);
        if (shortFolder) {
            // "ab" has only two characters, so no slash is added and the list's path stays exactly
            // as given.
            page->flbFILES->setPath(QStringLiteral("ab"));
            QCOMPARE(page->flbFILES->Path(), QStringLiteral("ab"));
        }
        listed = page->flbFILES->Files();
        // Each value the files bar takes is recorded together with its maximum at that moment, so
        // the sequence can be checked after the page closes.
        connect(page->prgFILES, &QProgressBar::valueChanged, this, [&, page](int v) {
            files << v;
            maxima << page->prgFILES->maximum();
        });
        connect(page->prgSTATUS, &QProgressBar::valueChanged, this,
            [&, page] { lineMaxima << page->prgSTATUS->maximum(); });
        // The click returns only when the run has ended, as the next line checks.
        clickThroughWindow(page->btnSTART);
        QVERIFY(!page->running());
        lastLineMaximum = page->prgSTATUS->maximum();
    }));

    // Sorted without regard to case ("mixed.bas" before "MOD_A.BAS"); the hidden file and
    // notes.txt are missing, while both links and huge.bas are listed.
    QCOMPARE(listed,
        (QStringList { "cls_B.cls", "huge.bas", "locked.ctl", "mixed.bas", "MOD_A.BAS",
            "nobreak.dsr", "notes.bas", "plain.frm", "unreadable.pag", "zz.bas" }));
    QCOMPARE(boxes.titles(), (QStringList { kWarningTitle, kDoneTitle }));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
    // One line per skipped file, in list order, each with its reason; the MOD_A.BAS line appears
    // only in the changed rows, and the last line has no trailing newline.
    QCOMPARE(boxes.seen[0].text,
        QStringLiteral("These files were left as they were:\n\n"
                       "huge.bas: it is larger than 64 MiB, more than any source file\n"
                       "locked.ctl: it is read-only\n"
                       "mixed.bas: its lines end in both CR LF and LF\n")
            + (changed ? QStringLiteral("MOD_A.BAS: it changed while it was being rewritten\n")
                       : QString())
            + QStringLiteral("nobreak.dsr: its attribute line has no line break after it\n"
                             "notes.bas: it is a symbolic link, which is never followed\n"
                             "unreadable.pag: it is a symbolic link, which is never followed"));
    QCOMPARE(boxes.seen[1].icon, QMessageBox::Information);
    QCOMPARE(boxes.seen[1].text, kDoneText);

    // Rewritten fixtures must match after exactly; every other fixture must still hold its before
    // bytes.
    for (const Fixture& f : fixtures) {
        QByteArray expected = f.after.isEmpty() ? f.before : f.after;
        if (changed && f.name == QByteArrayView("MOD_A.BAS")) {
            // Left as the other program left it: the link and what it leads to are untouched
            // (checked below), the appended bytes kept.
            expected = meanwhile == QStringLiteral("link") ? profileBytes : f.before + appended;
        }
        QCOMPARE(readFile(dir + u'/' + QLatin1String(f.name)), expected);
    }
    if (meanwhile == QStringLiteral("link")) {
        QVERIFY(QFileInfo(dir + QStringLiteral("/MOD_A.BAS")).isSymLink());
        QCOMPARE(QFileInfo(dir + QStringLiteral("/MOD_A.BAS")).symLinkTarget(), outside);
    }
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), outside);
    QCOMPARE(QFileInfo(huge).size(), toolbox::kMaxSourceBytes + 1);
    QCOMPARE(QFileInfo(huge).lastModified(), hugeModified);
    // 9 fixtures plus notes.bas, huge.bas and unreadable.pag make 12; any extra entry would be a
    // leftover temporary file.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
        fixtures.size() + 3); // no temporary file left behind
    // The mask keeps the Owner, Group and Other bits and drops the User bits, which depend on who
    // runs the test; the file must stay read-only for owner and group.
    QCOMPARE(QFileInfo(dir + QStringLiteral("/locked.ctl")).permissions() & 0x7077,
        QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // Nothing outside the folder is touched, and no temporary file is made there.
    QCOMPARE(readFile(outside), profileBytes);
    // The outside folder must still hold only the profile.
    QCOMPARE(QDir(QFileInfo(outside).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    for (const QString& n : neighbours)
        QCOMPARE(readFile(n), neighbourBytes);
    // base holds files only in the short row, where they are exactly the neighbours; with none it
    // must stay empty of files.
    QCOMPARE(QDir(base).entryList(QDir::Files | QDir::Hidden).size(), neighbours.size());

    // The bar of files counts each file once, ends at their number and goes back to 0.
    QCOMPARE(files, (QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 }));
    // value() gives 0 when fewer than ten steps were recorded, so a missing step fails here too.
    QCOMPARE(maxima.value(9), 10);
    // The last file, of one line, asks for a maximum of 0: the bar of lines keeps the one it had.
    QVERIFY(lastLineMaximum >= 1);
    for (int max : lineMaxima)
        QVERIFY(max >= 1);
}

// The folder holds only readme.txt, so the list is empty and Start starts disabled; enabling Start
// by hand is the only way to reach a run over zero files.
void tst_toolbox::emptyRunShowsTheCompletion()
{
    const QString dir = folder("empty");
    QVERIFY(writeFile(dir + QStringLiteral("/readme.txt"), "nothing to rewrite"));
    MessageBoxes boxes;
    int moves = 0;
    QVERIFY(whileToolboxOpen([&](pge_TOOLBOX* page) {
        page->ftvFOLDERS->setFolder(dir);
        QVERIFY(!page->btnSTART->isEnabled());
        connect(page->prgFILES, &QProgressBar::valueChanged, this, [&] { ++moves; });
        // Nothing the user does starts it; the run itself still ends with its message.
        page->btnSTART->setEnabled(true);
        clickThroughWindow(page->btnSTART);
    }));
    QCOMPARE(boxes.titles(), QStringList { kDoneTitle });
    QCOMPARE(boxes.seen[0].text, kDoneText);
    // With no files the files bar never changes value, not even to reset.
    QCOMPARE(moves, 0);
}

// Both files are listed, then a.bas is deleted before Start, so the run meets a listed name that
// is gone.
void tst_toolbox::fileGoneBeforeItsTurn()
{
    const QString dir = folder("gone");
    QVERIFY(writeFile(dir + QStringLiteral("/a.bas"), crlf("Dim a ' c|")));
    QVERIFY(writeFile(dir + QStringLiteral("/b.bas"), crlf("Dim b ' c|")));
    MessageBoxes boxes;
    QVERIFY(whileToolboxOpen([&](pge_TOOLBOX* page) {
        page->ftvFOLDERS->setFolder(dir);
        QCOMPARE(page->flbFILES->ListCount(), 2);
        QVERIFY(QFile::remove(dir + QStringLiteral("/a.bas")));
        clickThroughWindow(page->btnSTART);
    }));
    QCOMPARE(boxes.titles(), (QStringList { kWarningTitle, kDoneTitle }));
    // The warning ends with the gone file's line, the run does not recreate it, and b.bas is still
    // rewritten.
    QVERIFY(boxes.seen[0].text.endsWith(u"\n\na.bas: it is no longer there"));
    QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/a.bas")));
    QCOMPARE(readFile(dir + QStringLiteral("/b.bas")), crlf("Dim b|"));
}

void tst_toolbox::accessKeysSetTheOptions_data()
{
    QTest::addColumn<QList<int>>("keys"); // letters pressed with Alt
    QTest::addColumn<QByteArray>("after");
    const QByteArray before = crlf("Sub A()|x = 1 ' c||' gone|End Sub|");
    QTest::newRow("all three on") << QList<int>() << crlf("Sub A()||    x = 1|End Sub|");
    QTest::newRow("comments kept (Alt+M)")
        << QList<int> { Qt::Key_M } << crlf("Sub A()||    x = 1 ' c|    ' gone|End Sub|");
    QTest::newRow("excess lines kept (Alt+E)")
        << QList<int> { Qt::Key_E } << crlf("Sub A()||    x = 1|    |End Sub|");
    QTest::newRow("indentation off (Alt+I)")
        << QList<int> { Qt::Key_I } << crlf("Sub A()|x = 1|End Sub|");
    QTest::newRow("Alt+M twice: on again")
        << QList<int> { Qt::Key_M, Qt::Key_M } << crlf("Sub A()||    x = 1|End Sub|");
}

void tst_toolbox::accessKeysSetTheOptions()
{
    QFETCH(QList<int>, keys);
    QFETCH(QByteArray, after);
    const QString dir = folder(QStringLiteral("keys/") + QTest::currentDataTag());
    const QString file = dir + QStringLiteral("/a.bas");
    QVERIFY(writeFile(file, crlf("Sub A()|x = 1 ' c||' gone|End Sub|")));
    MessageBoxes boxes;
    QVERIFY(whileToolboxOpen([&](pge_TOOLBOX* page) {
        page->ftvFOLDERS->setFolder(dir);
        const auto states = [page] {
            QList<bool> on;
            for (QCheckBox* c : { page->chkREMOVEBLANKS, page->chkINDENTSTD, page->chkCOMMENTSOUT })
                on << (c->checkState() == Qt::Checked);
            return on;
        };
        QList<bool> expected = states();
        for (int key : keys) {
            // An access key clicks its box a moment later, as a click would look.
            QTest::keyClick(page->windowHandle(), Qt::Key(key), Qt::AltModifier);
            const int box = key == Qt::Key_E ? 0 : key == Qt::Key_I ? 1 : 2;
            expected[box] = !expected[box];
            // QTRY_COMPARE waits, because the box changes only after the key event has been
            // processed.
            QTRY_COMPARE(states(), expected);
        }
        QTest::keyClick(page->windowHandle(), Qt::Key_S, Qt::AltModifier); // Start
        // Waits until the completion box has been seen, which shows the Alt+S run ran to its end.
        QTRY_COMPARE(boxes.seen.size(), 1);
    }));
    QCOMPARE(boxes.titles(), QStringList { kDoneTitle });
    QCOMPARE(readFile(file), after);
}

void tst_toolbox::noInputWhileRunning()
{
    const QString dir = folder("busy");
    // Six files of 400 commented lines each, 2400 lines in all, keep the run busy long enough for
    // the queued input to arrive mid-run.
    for (int i = 0; i < 6; ++i) {
        QByteArray code;
        for (int line = 0; line < 400; ++line)
            code += "x = " + QByteArray::number(line) + " ' c\r\n";
        QVERIFY(writeFile(dir + QStringLiteral("/f%1.bas").arg(i), code));
    }
    MessageBoxes boxes;
    bool stillRunning = false, stillOpen = false;
    int paintsWhileRunning = 0;
    int completions = 0;
    QVERIFY(whileToolboxOpen([&](pge_TOOLBOX* page) {
        page->ftvFOLDERS->setFolder(dir);
        // Counts paint events on the files bar that arrive while the run is in progress, showing
        // that the run repaints as it goes.
        struct Paints : QObject {
            pge_TOOLBOX* page;
            int* count;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint && page->running())
                    ++*count;
                return false;
            }
        } paints;
        paints.page = page;
        paints.count = &paintsWhileRunning;
        page->prgFILES->installEventFilter(&paints);
        // Runs at the run's first repaint: the user clicks Close and Start, presses Esc and
        // Enter, and the window manager asks it to close.
        QTimer::singleShot(0, page, [&, page] {
            QVERIFY(page->running());
            clickThroughWindow(page->btnCLOSEdlg);
            clickThroughWindow(page->btnSTART);
            QTest::keyClick(page->windowHandle(), Qt::Key_Escape);
            QTest::keyClick(page->windowHandle(), Qt::Key_Return);
            QTest::keyClick(page->windowHandle(), Qt::Key_C, Qt::AltModifier);
            page->close();
            // Read right after all the input: the run must still be going and the page still
            // loaded and visible.
            stillRunning = page->running();
            stillOpen = forms::loaded<pge_TOOLBOX>() == page && page->isVisible();
        });
        clickThroughWindow(page->btnSTART);
        // Counted once the click returns: exactly one completion box means the Start click and
        // Enter during the run started no second run.
        completions = int(boxes.seen.size());
        page->prgFILES->removeEventFilter(&paints);
        // After the run the page must still be loaded, so none of the close requests made during
        // the run took effect later.
        QVERIFY(forms::loaded<pge_TOOLBOX>() == page);
    }));
    QVERIFY(stillRunning);
    QVERIFY(stillOpen);
    QVERIFY(paintsWhileRunning > 0);
    QCOMPARE(completions, 1);
    QCOMPARE(boxes.titles(), QStringList { kDoneTitle });
    for (int i = 0; i < 6; ++i)
        QVERIFY(!readFile(dir + QStringLiteral("/f%1.bas").arg(i)).contains('\''));
}

void tst_toolbox::minimizedItHidesAndComesBack()
{
    QPointer<pge_TOOLBOX> first, second;
    bool hidden = false, stillLoaded = false, shownAgain = false;
    QVERIFY(whileOpen<msg_ABOUT>([this] { clickThroughWindow(main->btnABOUT); },
        [&](msg_ABOUT* box) {
            // Runs once the right-click's event processing starts, with the page already open and
            // visible, and minimizes it.
            QTimer::singleShot(0, this, [&] {
                first = forms::loaded<pge_TOOLBOX>();
                QVERIFY(first && first->isVisible());
                first->setWindowState(Qt::WindowMinimized);
            });
            // Returns when the page's run has ended: minimized, it hid itself.
            clickThroughWindow(box->lablAbout, Qt::RightButton);
            // Read after the right-click returns: the minimized page must be hidden yet still be
            // the loaded page.
            hidden = first && !first->isVisible();
            stillLoaded = first && forms::loaded<pge_TOOLBOX>() == first;
            // The second right-click must show the same page again, visible and not minimized;
            // Unload then ends it so cleanup finds no page loaded.
            QTimer::singleShot(0, this, [&] {
                second = forms::loaded<pge_TOOLBOX>();
                shownAgain = second && second->isVisible() && !second->isMinimized();
                if (second)
                    second->Unload();
            });
            clickThroughWindow(box->lablAbout, Qt::RightButton);
        }));
    QVERIFY(hidden);
    QVERIFY(stillLoaded);
    QVERIFY(shownAgain);
    // The QPointers compare equal only if the same page object was shown again.
    QCOMPARE(second, first); // the same page, as it was left
}

void tst_toolbox::screenshot()
{
    // For looking at, not for asserting (support/Screenshots.h).
    if (screenshots::folder().isEmpty())
        QSKIP("LINGOPUP_SCREENSHOT_DIR is not set");
    // Four source files and both bars set part way make the capture look like a run in progress;
    // nothing here is asserted.
    const QString dir = folder("shot");
    for (const char* name : { "frm_MAIN.frm", "mod_MAIN.bas", "clsm_REG.cls", "ctl_PANE.ctl" })
        QVERIFY(writeFile(dir + u'/' + QLatin1String(name), crlf("Dim a|")));
    QVERIFY(whileToolboxOpen([&](pge_TOOLBOX* page) {
        page->ftvFOLDERS->setFolder(dir);
        page->prgFILES->setMax(4);
        page->prgFILES->setValue(1);
        page->prgSTATUS->setMax(10);
        page->prgSTATUS->setValue(6);
        QVERIFY(screenshots::save(page, QStringLiteral("pge_TOOLBOX.png")));
    }));
}

QTEST_MAIN(tst_toolbox)
#include "tst_toolbox.moc"
