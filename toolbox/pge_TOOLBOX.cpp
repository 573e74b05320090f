/*
 * Lets the user pick a folder in the tree, lists the files of that folder that match the list's
 * pattern, and on Start rewrites each listed file with toolbox::RewriteFile. The three check boxes
 * supply the rewrite options. Each file's line progress fills the upper bar, and the file count
 * fills the lower one. A folder change has to list at least one file before Start is enabled. The
 * busy flag is shared by the Start handler and the close handler, so a run cannot be entered twice
 * or closed halfway. Files that were not rewritten are gathered and reported in a warning when the
 * run ends.
 */
#include "toolbox/pge_TOOLBOX.h"

#include "platform/forms/Paths.h"
#include "platform/forms/Units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

using forms::place;
using toolbox::RewriteOutcome;

namespace {
// Places the label and grows it to fit its caption. With a buddy, the caption's access key moves
// the focus to that control.
forms::Label* addLabel(QWidget* page, const QString& caption, int left, int top, int width,
    int height, QWidget* buddy = nullptr)
{
    auto* label = new forms::Label(page);
    place(label, left, top, width, height);
    label->setWordWrap(false);
    label->setCaption(caption);
    if (buddy)
        label->setBuddy(buddy); // its access key moves the focus there
    label->growToCaption();
    return label;
}

// Every box has the same fixed size and starts checked, so options() gives 1 for each, which
// matches the RewriteOptions defaults.
QCheckBox* addCheckBox(QWidget* page, const QString& caption, int left, int top)
{
    auto* check = new QCheckBox(caption, page);
    place(check, left, top, 2715, 375);
    check->setCheckState(Qt::Checked);
    return check;
}

// The warning lists at most this many files in its text; its details hold all of them.
constexpr qsizetype kListedInText = 20;
}

pge_TOOLBOX::pge_TOOLBOX()
    : forms::Dialog({ 8370, 6855, QRect(-270, -450, 8835, 1185), 4, QStringLiteral("Toolbox"),
        QRect(180, 180, 1215, 405), true })
{
    setFont(forms::makeFont(QStringLiteral("Tahoma"), 8.25));

    ftvFOLDERS = new forms::FolderTree(this);
    place(ftvFOLDERS, 360, 1260, 3615, 3345);
    lblFOLDERS = addLabel(this, QStringLiteral("&Folders:"), 360, 990, 735, 285, ftvFOLDERS);
    flbFILES = new forms::FileList(this);
    place(flbFILES, 4230, 1260, 3705, 3345);
    flbFILES->setHiddenListed(false);
    flbFILES->setPattern(kPattern);
    lblFILESFOUND = addLabel(this, QStringLiteral("Files Fo&und:"), 4140, 990, 1005, 285, flbFILES);

    btnSTART = addButton(QStringLiteral("&Start Compressing"), 1710, 4860, 3075, 375, 8.25);
    btnSTART->setEnabled(false);
    setDefaultButton(btnSTART);
    btnCLOSEdlg = addButton(QStringLiteral("&Close"), 5040, 4860, 1365, 375, 8.25);
    setCancelButton(btnCLOSEdlg);

    lblCURRENT = addLabel(this, QStringLiteral("Current Status"), 270, 5670, 1095, 285);
    prgSTATUS = new forms::ProgressBar(this);
    place(prgSTATUS, 1620, 5580, 6315, 375);
    lblTOTAL = addLabel(this, QStringLiteral("Total Status"), 270, 6210, 1005, 285);
    prgFILES = new forms::ProgressBar(this);
    place(prgFILES, 1620, 6120, 6315, 375);

    // Beyond the right edge: not seen, still set by their access keys.
    chkREMOVEBLANKS = addCheckBox(this, QStringLiteral("Remove &Excess Lines"), 10800, 4590);
    chkINDENTSTD = addCheckBox(this, QStringLiteral("Apply &Indentation"), 10800, 4770);
    chkCOMMENTSOUT = addCheckBox(this, QStringLiteral("Remove Co&mments"), 11250, 4860);

    // A folder change sets the file list's path, refreshes the list and decides whether Start is
    // enabled.
    connect(
        ftvFOLDERS, &forms::FolderTree::FolderChange, this, &pge_TOOLBOX::ftvFOLDERS_FolderChange);
    connect(btnSTART, &QPushButton::clicked, this, &pge_TOOLBOX::btnSTART_Click);
    connect(btnCLOSEdlg, &QPushButton::clicked, this, &pge_TOOLBOX::btnCLOSEdlg_Click);
}

// A name that is empty after trimming gives false. A name ending in a slash is treated as a folder
// and gives true when that folder holds at least one file. Any other name gives true only for a
// regular file.
bool pge_TOOLBOX::FileExists(const QString& Filename)
{
    const QString name = Filename.trimmed();
    if (name.isEmpty())
        return false;
    if (name.endsWith(u'/'))
        return !QDir(name).entryList(QDir::Files).isEmpty();
    return QFileInfo(name).isFile();
}

// Names of three characters or fewer come back as they are. For example, "/ab" stays "/ab", while
// "/abc" becomes "/abc/".
QString pge_TOOLBOX::FolderSlashCheck(const QString& Filename)
{
    if (Filename.endsWith(u'/') || Filename.size() <= 3)
        return Filename;
    return Filename + u'/';
}

// The two succeeding outcomes give an empty reason. For TooLarge, the limit of 64 * 1024 * 1024
// bytes divided by 1024 * 1024 shows as 64 MiB.
QString pge_TOOLBOX::OutcomeReason(RewriteOutcome outcome)
{
    switch (outcome) {
    case RewriteOutcome::Rewritten:
    case RewriteOutcome::Unchanged:
        return {};
    case RewriteOutcome::Missing:
        return QStringLiteral("it is no longer there");
    case RewriteOutcome::SymbolicLink:
        return QStringLiteral("it is a symbolic link, which is never followed");
    case RewriteOutcome::TooLarge:
        return QStringLiteral("it is larger than %1 MiB, more than any source file")
            .arg(toolbox::kMaxSourceBytes / (1024 * 1024));
    case RewriteOutcome::ReadFailed:
        return QStringLiteral("it could not be read whole");
    case RewriteOutcome::NoCodeStart:
        return QStringLiteral("its attribute line has no line break after it");
    case RewriteOutcome::MixedLineEnds:
        return QStringLiteral("its lines end in both CR LF and LF");
    case RewriteOutcome::ReadOnly:
        return QStringLiteral("it is read-only");
    case RewriteOutcome::WriteFailed:
        return QStringLiteral("its new text could not be written");
    case RewriteOutcome::Changed:
        return QStringLiteral("it changed while it was being rewritten");
    }
    return {};
}

void pge_TOOLBOX::Form_Load()
{
    ftvFOLDERS->setFolder(forms::programFolder());
    // The file list keeps its width but takes the folder tree's height.
    flbFILES->resize(flbFILES->width(), ftvFOLDERS->height());
}

void pge_TOOLBOX::ftvFOLDERS_FolderChange()
{
    flbFILES->setPath(FolderSlashCheck(ftvFOLDERS->Folder()));
    flbFILES->Refresh();
    btnSTART->setEnabled(flbFILES->ListCount() > 0);
}

toolbox::RewriteOptions pge_TOOLBOX::options() const
{
    return { toolbox::CheckBoxValue(chkREMOVEBLANKS->checkState()),
        toolbox::CheckBoxValue(chkINDENTSTD->checkState()),
        toolbox::CheckBoxValue(chkCOMMENTSOUT->checkState()) };
}

// The whole run happens on this thread, so processing events here is what lets the bars repaint
// between lines and between files.
void pge_TOOLBOX::repaintProgress() { QCoreApplication::processEvents(); }

void pge_TOOLBOX::btnSTART_Click()
{
    // The events processed while a run is under way can deliver another click on Start; this check
    // returns such a click at once.
    if (busy)
        return;
    busy = true;
    setInputBlocked(true);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    // The list as it stood when the run began; nothing changes it meanwhile.
    const QString folder = flbFILES->Path();
    const QStringList files = flbFILES->Files();
    QStringList leftAlone;
    if (!files.isEmpty()) {
        prgFILES->setMax(files.size());
        prgFILES->setValue(0);
        const toolbox::RewriteOptions chosen = options();
        // With the default of 100 steps, a file of 5000 lines has a stride of 50, so the bar
        // repaints about 100 times, plus the calls at 0 and at the last line.
        const toolbox::RewriteProgress lines
            = toolbox::ThinProgress([this](qsizetype value, qsizetype maximum) {
                  prgSTATUS->setMax(maximum);
                  prgSTATUS->setValue(value);
                  repaintProgress();
              });
        for (qsizetype i = 0; i < files.size(); ++i) {
            // Not through the slash check: it leaves a short folder ("/ab") as it is, and its
            // name would run into the file's.
            const QString strFILE = QDir(folder).filePath(files[i]);
            // A name that no longer exists is reported as Missing without calling RewriteFile.
            const RewriteOutcome outcome = FileExists(strFILE)
                ? toolbox::RewriteFile(strFILE, chosen, lines)
                : RewriteOutcome::Missing;
            if (!toolbox::Succeeded(outcome))
                leftAlone << files[i] + QStringLiteral(": ") + OutcomeReason(outcome);
            // The bar's maximum is the file count, so it is full after the last file. It is reset
            // to 0 once the loop ends.
            prgFILES->setValue(i + 1);
            repaintProgress();
        }
        prgFILES->setValue(0);
    }

    // The cursor and input are restored before any message box opens, so the user can answer the
    // boxes.
    QGuiApplication::restoreOverrideCursor();
    setInputBlocked(false);
    busy = false;

    if (!leftAlone.isEmpty()) {
        // With 25 files left alone, the text lists the first 20 and adds "... and 5 more", and the
        // details hold all 25. With exactly 20, there are no details.
        QString text = QStringLiteral("These files were left as they were:\n\n")
            + leftAlone.first(std::min(leftAlone.size(), kListedInText)).join(u'\n');
        if (leftAlone.size() > kListedInText)
            text += QStringLiteral("\n... and %1 more (see the details).")
                        .arg(leftAlone.size() - kListedInText);
        showMessage(QMessageBox::Warning, QStringLiteral("Toolbox Files Left Unchanged"), text,
            leftAlone.size() > kListedInText ? leftAlone.join(u'\n') : QString());
    }
    // This box is shown after every run, including runs that also showed the warning.
    showMessage(QMessageBox::Information, QStringLiteral("Toolbox Compression Complete."),
        QStringLiteral("Compression of the files has now been completed."));
}

void pge_TOOLBOX::showMessage(
    QMessageBox::Icon icon, const QString& title, const QString& text, const QString& details)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // file names are shown as they are
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

void pge_TOOLBOX::btnCLOSEdlg_Click() { Unload(); }

// Closing is refused while busy is set, so the dialog cannot close before the remaining files are
// handled.
void pge_TOOLBOX::closeEvent(QCloseEvent* event)
{
    if (busy) {
        event->ignore(); // a run ends only when its files are done
        return;
    }
    forms::Dialog::closeEvent(event);
}

void pge_TOOLBOX::changeEvent(QEvent* event)
{
    forms::Dialog::changeEvent(event);
    // A minimized page hides itself, ending its modal run; it stays loaded.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        hide();
}

// Clearing only the minimized bit keeps any other window state the page had.
void pge_TOOLBOX::showEvent(QShowEvent* event)
{
    // Shown again after it hid itself, it comes back as it was, not minimized.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    forms::Dialog::showEvent(event);
}
