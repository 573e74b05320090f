// The controls of a page that browses folders: the file list box (patterns, case, hidden files,
// links, order), the folder tree and the progress bar.
#include "platform/forms/Controls.h"
#include "platform/forms/Folders.h"
#include "platform/forms/Paths.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSources = QStringLiteral("*.frm;*.bas;*.cls;*.ctl;*.pag;*.dsr");

bool touch(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

} // namespace

class tst_folders : public QObject {
    Q_OBJECT

private slots:
    void fileList_data()
    {
        QTest::addColumn<QStringList>("files"); // "name", "name/" a folder, "name->target" a link
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("the six kinds, nothing else") << QStringList {
            "a.frm", "b.bas", "c.cls", "d.ctl", "e.pag", "f.dsr", "g.txt", "h.vbp", "basic", "i.frx"
        } << false << QStringList { "a.frm", "b.bas", "c.cls", "d.ctl", "e.pag", "f.dsr" };
        QTest::newRow("extensions without regard to case") << QStringList { "A.BAS", "b.Frm",
            "c.cLs" } << false << QStringList { "A.BAS", "b.Frm", "c.cLs" };
        QTest::newRow("the last extension counts")
            << QStringList { "x.frm.bas", "y.bas.frm", "z.bas.bak", "w.basic", "v.bas " } << false
            << QStringList { "x.frm.bas", "y.bas.frm" };
        QTest::newRow("hidden files left out")
            << QStringList { ".a.bas", ".bas", "b.bas" } << false << QStringList { "b.bas" };
        QTest::newRow("hidden files listed when asked")
            << QStringList { ".a.bas", "b.bas" } << true << QStringList { ".a.bas", "b.bas" };
        QTest::newRow("sorted without regard to case, in a fixed order")
            << QStringList { "b.bas", "a.bas", "C.frm", "A.bas", "_.cls", "10.bas", "9.bas" }
            << false
            << QStringList { "10.bas", "9.bas", "_.cls", "A.bas", "a.bas", "b.bas", "C.frm" };
        QTest::newRow("ordinary files only") << QStringList { "dir.bas/", "link.bas->a.txt",
            "broken.bas->gone.bas", "tolink.cls->dir.bas", "a.txt" }
                                             << false << QStringList { "link.bas" };
    }
    void fileList()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, hidden);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        for (const QString& entry : files) {
            if (entry.endsWith(u'/'))
                QVERIFY(QDir(dir.path()).mkdir(entry.chopped(1)));
            else if (entry.contains(u"->"))
                QVERIFY(QFile::link(dir.filePath(entry.section(QStringLiteral("->"), 1)),
                    dir.filePath(entry.section(QStringLiteral("->"), 0, 0))));
            else
                QVERIFY(touch(dir.filePath(entry)));
        }
        forms::FileList list;
        list.setHiddenListed(hidden);
        list.setPattern(kSources);
        list.setPath(dir.path() + u'/');
        QCOMPARE(list.Files(), listed);
        QCOMPARE(list.ListCount(), listed.size());
        QStringList shown;
        for (int i = 0; i < list.count(); ++i)
            shown << list.item(i)->text();
        QCOMPARE(shown, listed);
        for (int i = 0; i < listed.size(); ++i)
            QCOMPARE(list.List(i), listed[i]);
        QCOMPARE(list.List(int(listed.size())), QString());

        // Refresh reads the folder again.
        QVERIFY(touch(dir.filePath("zz.bas")));
        list.Refresh();
        QCOMPARE(list.Files(), listed + QStringList { "zz.bas" });
    }

    void pathWithBackslashIsItsOwnFolder()
    {
        // "a\b" is one folder's name here, not the folder b inside a.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("a/b"));
        QVERIFY(QDir(dir.path()).mkdir("a\\b"));
        QVERIFY(touch(dir.filePath("a\\b/own.bas")));
        QVERIFY(touch(dir.filePath("a/b/other.bas")));
        forms::FileList list;
        list.setPattern(kSources);
        list.setPath(dir.filePath("a\\b"));
        QCOMPARE(list.Files(), QStringList { "own.bas" });
        // A path that does not exist as written is still found part by part.
        QCOMPARE(forms::resolveNoCase(dir.filePath("A\\B")), dir.filePath("a/b"));
    }

    void folderTree()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("one/two"));
        QVERIFY(QDir(dir.path()).mkdir(".hidden"));
        forms::FolderTree tree;
        QSignalSpy changes(&tree, &forms::FolderTree::FolderChange);

        tree.setFolder(dir.filePath("one/two"));
        QCOMPARE(tree.Folder(), dir.filePath("one/two"));
        QCOMPARE(changes.size(), 1);
        QVERIFY(tree.isExpanded(tree.currentIndex().parent()));

        tree.setFolder(dir.filePath("one/two")); // the same folder: no change
        tree.setFolder(dir.filePath("missing")); // no folder: nothing changes
        QVERIFY(touch(dir.filePath("file")));
        tree.setFolder(dir.filePath("file"));
        QCOMPARE(tree.Folder(), dir.filePath("one/two"));
        QCOMPARE(changes.size(), 1);

        tree.setFolder(dir.filePath(".hidden"));
        QCOMPARE(tree.Folder(), dir.filePath(".hidden"));
        QCOMPARE(changes.size(), 2);
    }

    void chosenFolderStaysInSight()
    {
        // Many folders above the chosen one arrive while the tree loads; it must end in sight.
        QTemporaryDir dir;
        for (int i = 0; i < 60; ++i)
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a%1").arg(i, 2, 10, QChar(u'0'))));
        QVERIFY(QDir(dir.path()).mkpath("zz/chosen"));
        forms::FolderTree tree;
        tree.resize(240, 220);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.setFolder(dir.filePath("zz/chosen"));
        const auto inSight = [&] {
            return tree.viewport()->rect().contains(tree.visualRect(tree.currentIndex()));
        };
        // Loading ends when the chosen folder's own folder lists all its folders; the model reads
        // on a thread of its own, which a loaded machine may keep waiting for seconds.
        QTRY_COMPARE_WITH_TIMEOUT(
            tree.model()->rowCount(tree.currentIndex().parent().parent()), 61, 30000);
        // Rows that come late (other programs' folders beside the temporary one) may push it out
        // for a moment; it must come back.
        QTRY_VERIFY_WITH_TIMEOUT(inSight(), 30000);
        // A view that loses height (its window made smaller, a horizontal scroll bar that a long
        // name brings) takes the bottom rows out of sight.
        tree.resize(240, 120);
        QTRY_VERIFY_WITH_TIMEOUT(inSight(), 5000);
        QCOMPARE(tree.Folder(), dir.filePath("zz/chosen"));
    }

    void progressBar_data()
    {
        QTest::addColumn<QList<int>>("steps"); // pairs: 0 sets the maximum, 1 the value
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::newRow("maximum and value") << QList<int> { 0, 7, 1, 3 } << 7 << 3;
        QTest::newRow("a maximum of 0 keeps the one before")
            << QList<int> { 0, 7, 1, 0, 0, 0 } << 7 << 0;
        QTest::newRow("a negative maximum keeps the one before")
            << QList<int> { 0, 5, 0, -1 } << 5 << 0;
        QTest::newRow("a value beyond the maximum is refused")
            << QList<int> { 0, 4, 1, 2, 1, 5 } << 4 << 2;
        QTest::newRow("a negative value is refused") << QList<int> { 0, 4, 1, 2, 1, -1 } << 4 << 2;
        QTest::newRow("the value comes down to a smaller maximum")
            << QList<int> { 0, 10, 1, 9, 0, 3 } << 3 << 3;
    }
    void progressBar()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, maximum);
        QFETCH(int, value);
        forms::ProgressBar bar;
        for (qsizetype i = 0; i + 1 < steps.size(); i += 2) {
            if (steps[i] == 0)
                bar.setMax(steps[i + 1]);
            else
                bar.setValue(steps[i + 1]);
        }
        QCOMPARE(bar.Max(), maximum);
        QCOMPARE(bar.Value(), value);
        QCOMPARE(bar.minimum(), 0);
    }
};

QTEST_MAIN(tst_folders)
#include "tst_folders.moc"
