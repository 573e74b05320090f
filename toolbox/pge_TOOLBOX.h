#pragma once
// The developer's toolbox page: rewrites the Visual Basic source files of one chosen folder in
// place (comments and excess lines removed, code re-indented; toolbox/SourceRewriter.h). Opened
// from the About box of a development build, modal and without an owner, centred on the screen.
//
// The folder tree starts at the program's folder; the file list shows the folder's source files
// (hidden files left out) and Start is enabled while it holds one. A run rewrites the listed files
// in list order, each written beside itself and renamed over it, with both progress bars moving,
// and ends with the completion message, also when no file was listed. Files that were left as
// they were (gone, symbolic links, larger than any source file, unreadable, read-only, without a
// code start, with mixed line ends, not writable, changed while being rewritten) are listed with
// their reasons in a warning before it. While a run goes on the page takes no input and cannot be
// closed, but it repaints its progress.
#include "platform/forms/Dialog.h"
#include "platform/forms/Folders.h"
#include "toolbox/SourceRewriter.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

class pge_TOOLBOX : public forms::Dialog {
    Q_OBJECT
public:
    pge_TOOLBOX();
    QString Name() const override { return QStringLiteral("pge_TOOLBOX"); }

    static inline const QString kPattern = QStringLiteral("*.frm;*.bas;*.cls;*.ctl;*.pag;*.dsr");

    // Filename without blanks at its ends names an existing file (or, ending in "/", a folder
    // that holds one).
    static bool FileExists(const QString& Filename);
    // Filename with a "/" at its end, unless it has one or is 3 characters or shorter.
    static QString FolderSlashCheck(const QString& Filename);
    // Why a file was left as it was, for the warning after a run.
    static QString OutcomeReason(toolbox::RewriteOutcome outcome);

    forms::Shape* const shpWINDOW = band();
    forms::Label* const lablAbout = titleLabel();
    forms::Label* lblFOLDERS;
    forms::FolderTree* ftvFOLDERS;
    forms::Label* lblFILESFOUND;
    forms::FileList* flbFILES;
    QPushButton* btnSTART;
    QPushButton* btnCLOSEdlg;
    forms::Label* lblCURRENT;
    forms::ProgressBar* prgSTATUS;
    forms::Label* lblTOTAL;
    forms::ProgressBar* prgFILES;
    QCheckBox* chkREMOVEBLANKS;
    QCheckBox* chkINDENTSTD;
    QCheckBox* chkCOMMENTSOUT;

    bool running() const { return busy; }

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ftvFOLDERS_FolderChange();
    void btnSTART_Click();
    void btnCLOSEdlg_Click();
    toolbox::RewriteOptions options() const;
    // Paints what changed, taking no input: the run holds the only loop meanwhile.
    void repaintProgress();
    void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
        const QString& details = {});

    bool busy = false;
};
