/*
 * Holds the file-name steps the games chain themselves, each taking a string and giving a shorter
 * one. The two that can fail give none rather than a partial result.
 */
#include "games/WordSteps.h"

#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"

namespace games {

namespace {
    const QString kTagUk = QStringLiteral(" type_uk");
    const QString kTagUs = QStringLiteral(" type_us");
}

void LoadPictureList(forms::FileListBox& list, const QString& subject)
{
    list.setPath(wordfiles::SubjectFolder(subject));
}

std::optional<QString> DropExtension(const QString& name)
{
    if (name.size() < 4)
        return std::nullopt;
    return name.left(name.size() - 4);
}

std::optional<QString> CutAtFirstDot(const QString& name)
{
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    return name.left(dot);
}

QString StripVariantTags(const QString& text)
{
    QString word = text;
    word.remove(kTagUk, Qt::CaseSensitive);
    word.remove(kTagUs, Qt::CaseSensitive);
    return word;
}

QString DropOrderPrefix(const QString& text)
{
    // Only the third character is checked, so "ab cd" also loses "ab ", and a text of two
    // characters stays as it is.
    if (text.size() >= 3 && text.at(2) == u' ')
        return text.mid(3);
    return text;
}

} // namespace games
