#include "games/GameFrame.h"

#include "platform/basic/Random.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Paths.h"
#include "shell/mod_MAIN.h"

#include <algorithm>
#include <cmath>

namespace games {

namespace {
    const QString kTagUk = QStringLiteral(" type_uk");
    const QString kTagUs = QStringLiteral(" type_us");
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
    if (text.size() >= 3 && text.at(2) == u' ')
        return text.mid(3);
    return text;
}

bool FitsLanguage(const QString& name, const QString& language)
{
    const bool british = language == QStringLiteral("BRITISH");
    const QString& own = british ? kTagUk : kTagUs;
    const QString& other = british ? kTagUs : kTagUk;
    if (name.contains(own, Qt::CaseSensitive))
        return true;
    return !name.contains(other, Qt::CaseSensitive);
}

int DrawIndex(int count)
{
    if (count < 1)
        return 0;
    // The clamp keeps a generator that rounds up to 1.0 inside the list.
    const int n = int(std::floor(basic::Rnd() * count));
    return std::clamp(n, 0, count - 1);
}

int RandomIndex(int count)
{
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        basic::Randomize();
        n = DrawIndex(count);
    }
    return n;
}

void LoadPictureList(forms::FileListBox& list)
{
    list.setPath(forms::appPath(QStringLiteral("\\files\\") + mod_MAIN::strSUBJECT));
}

QString WordSoundPath(const QString& word)
{
    return forms::appPath(
        QStringLiteral("\\files\\") + mod_MAIN::strSUBJECT + u'\\' + word + QStringLiteral(".eda"));
}

} // namespace games

namespace mod_MAIN {
bool FitsLanguage(const QString& name) { return games::FitsLanguage(name, strLANGUAGE); }
} // namespace mod_MAIN
