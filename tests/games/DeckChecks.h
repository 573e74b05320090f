#pragma once
// What the hostile-folder tables check of the deck of thumbnails that the listening and flash-card
// pages keep: in listing order, the first 26 pictures of the variant that give a word, each
// thumbnail with its word and (once decoded) the picture of its own file, or none when that cannot
// be read.
#include "BadFolders.h"
#include "games/ThumbnailDeck.h"
#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"

#include <QtTest>

template <class Page> void checkDeck(const Page* page, const QString& language)
{
    const forms::FileListBox& list = page->flbPICTURES;
    int k = 0;
    for (const QString& name : list.Files()) {
        const QString word = games::ThumbnailDeck::SlotWord(name);
        if (k == games::ThumbnailDeck::kSlots || word.isEmpty()
            || !wordfiles::FitsLanguage(name, language))
            continue;
        const forms::Image* thumb = page->imgLOAD[std::size_t(k++)];
        QVERIFY(thumb->isVisible());
        QCOMPARE(thumb->Tag, word);
        const bool reads = badfolders::readsAsPicture(list.Path() + u'/' + name);
        QTRY_COMPARE_WITH_TIMEOUT(!thumb->Picture().isNull(), reads, 30000);
    }
    for (; k < games::ThumbnailDeck::kSlots; ++k)
        QVERIFY(!page->imgLOAD[std::size_t(k)]->isVisible());
}
