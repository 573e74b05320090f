#include "platform/forms/Folders.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>

namespace forms {

// ---- FolderTree ----
FolderTree::FolderTree(QWidget* parent)
    : QTreeView(parent)
    , folders(new QFileSystemModel(this))
{
    folders->setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot);
    folders->setReadOnly(true);
    folders->setRootPath(QDir::rootPath());
    setModel(folders);
    for (int column = 1; column < folders->columnCount(); ++column)
        hideColumn(column);
    header()->hide();
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (Folder() != revealing)
            revealing.clear(); // another folder chosen: no more scrolling to the first one
        emit FolderChange();
    });
    // The folders load and sort in the background, and rows that arrive above the chosen one push
    // it out of sight, as does a horizontal scroll bar that a long name brings: it is brought back
    // after each change of the rows or of the scrolled range, once the view has laid them out,
    // until the user scrolls or chooses another folder.
    const auto reveal = [this] {
        if (revealing.isEmpty())
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!revealing.isEmpty() && currentIndex().isValid())
                    scrollTo(currentIndex());
            },
            Qt::QueuedConnection);
    };
    connect(folders, &QFileSystemModel::rowsInserted, this, reveal);
    connect(folders, &QFileSystemModel::layoutChanged, this, reveal);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, reveal);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { revealing.clear(); });
}

QString FolderTree::Folder() const { return folders->filePath(currentIndex()); }

void FolderTree::setFolder(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return;
    const QModelIndex index = folders->index(QFileInfo(path).absoluteFilePath());
    if (!index.isValid())
        return;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        expand(up);
    revealing = folders->filePath(index);
    setCurrentIndex(index);
    scrollTo(index);
}

// ---- FileList ----
FileList::FileList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileList::setPath(const QString& folder)
{
    box.setPath(folder);
    showFiles();
}

void FileList::setPattern(const QString& pattern)
{
    box.setPattern(pattern);
    showFiles();
}

void FileList::setHiddenListed(bool listed)
{
    box.setHidden(listed);
    showFiles();
}

void FileList::Refresh()
{
    box.Refresh();
    showFiles();
}

void FileList::showFiles()
{
    clear();
    addItems(box.Files());
}

} // namespace forms
