/*
 * Implements the shared word steps, the random pick, the effect dispatch and the folder listing.
 * Each word step returns either an optional or the text itself, so callers can chain them.
 * RandomIndex reseeds before each of three draws made through DrawIndex, which clamps its result
 * into range.
 */
#include "games/GameFrame.h"

#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"
#include "shell/fcn_AUDIO.h"

#include <algorithm>
#include <cmath>

namespace games {

namespace {
    const QString kTagUk = QStringLiteral(" type_uk");
    const QString kTagUs = QStringLiteral(" type_us");
}

std::optional<QString> DropExtension(const QString& name)
{
    // A name shorter than four characters has no room for an extension, so nothing is given;
    // "a.edi" gives "a".
    if (name.size() < 4)
        return std::nullopt;
    return name.left(name.size() - 4);
}

std::optional<QString> CutAtFirstDot(const QString& name)
{
    // "cat.uk.edi" gives "cat"; a name without a dot gives nothing.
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
    // Only a blank in third place marks a prefix, so "ab" and "abc" come back unchanged.
    if (text.size() >= 3 && text.at(2) == u' ')
        return text.mid(3);
    return text;
}

int DrawIndex(basic::RandomSource& random, int count)
{
    // Any count below 1 gives 0 before any multiplication.
    if (count < 1)
        return 0;
    // The clamp keeps a generator that rounds up to 1.0 inside the list.
    const int n = int(std::floor(random.Rnd() * count));
    return std::clamp(n, 0, count - 1);
}

int RandomIndex(basic::RandomSource& random, int count)
{
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        random.Randomize();
        n = DrawIndex(random, count);
    }
    return n;
}

void PlayEffect(Effect effect)
{
    switch (effect) {
    case Effect::Click:
        fcn_AUDIO::PlayClick();
        break;
    case Effect::ClickButton:
        fcn_AUDIO::PlayClickButton();
        break;
    case Effect::Correct:
        fcn_AUDIO::PlayCorrect();
        break;
    case Effect::Incorrect:
        fcn_AUDIO::PlayIncorrect();
        break;
    case Effect::Lose:
        fcn_AUDIO::PlayLose();
        break;
    case Effect::Win:
        fcn_AUDIO::PlayWin();
        break;
    }
}

void LoadPictureList(forms::FileListBox& list, const QString& subject)
{
    // Only the path is changed here.
    list.setPath(wordfiles::SubjectFolder(subject));
}

} // namespace games
