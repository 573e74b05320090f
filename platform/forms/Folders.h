#pragma once
// The folder tree and the file list box of a page that browses this machine's folders.
#include "platform/forms/Controls.h"

#include <QListWidget>
#include <QTreeView>

class QFileSystemModel;

namespace forms {

// The folders of this machine's file system as a tree from its root, hidden folders included.
// Folder() is the chosen folder's path; FolderChange is raised whenever the choice changes, by the
// user or by setFolder().
class FolderTree : public QTreeView {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);
    QString Folder() const;
    // Chooses the folder path, opening the tree down to it; a path that names no folder changes
    // nothing.
    void setFolder(const QString& path);

signals:
    void FolderChange();

private:
    QFileSystemModel* folders;
    QString revealing; // the chosen folder, kept in sight while the folders above it load
};

// A list box showing a FileListBox: the files of one folder by pattern, in the box's order.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);
    QString Path() const { return box.Path(); }
    void setPath(const QString& folder);
    void setPattern(const QString& pattern);
    void setHiddenListed(bool listed);
    void Refresh();
    int ListCount() const { return box.ListCount(); }
    QString List(int i) const { return box.List(i); }
    const QStringList& Files() const { return box.Files(); }

private:
    void showFiles();
    FileListBox box;
};

} // namespace forms
