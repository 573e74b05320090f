// Result messages.
#include "shell/mod_MAIN.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/Form.h"
#include "shell/GamePictureList.h"
#include "shell/WordFiles.h"
#include "shell/WordPictureWorkers.h"
#include "shell/mdi_MAIN.h"
#include "shell/msg_LOSE.h"
#include "shell/msg_WIN.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QTextLayout>
#include <optional>

namespace mod_MAIN {

namespace {

    // The recording of a picture's word, kept in the picture's Tag.
    QString WordSoundTag(const QString& folder, const QString& word)
    {
        return wordfiles::WordSoundPath(folder, word);
    }

    // The first file of the active game page's picture list whose name holds word.
    std::optional<QString> pictureFileFor(const mdi_MAIN* main, const QString& word)
    {
        // Every name holds the empty word, and none of them is its picture.
        if (word.isEmpty())
            return std::nullopt;
        const auto* page = dynamic_cast<const GamePictureList*>(main->activePage());
        const forms::FileListBox* list = page ? page->pictureList() : nullptr;
        if (!list)
            return std::nullopt;
        for (const QString& name : list->Files())
            if (name.contains(word, Qt::CaseSensitive))
                return name;
        return std::nullopt;
    }

    QPixmap pictureOf(const forms::Image* pic) { return pic ? pic->Picture() : QPixmap(); }

    // The text as the message label can show it whole. A text that fits stays as it is; a longer
    // one (words from very long file names) is broken into lines, inside a word that is wider
    // than a line too, and its last line that fits ends in "…", so that no line is cut through.
    QString fittedCaption(const QLabel* label, const QString& text)
    {
        const QRectF box = label->contentsRect();
        const QFontMetricsF metrics(label->font());
        const int flags = int(label->alignment()) | Qt::TextWordWrap;
        const auto fits = [&](const QString& t) {
            const QRectF needed = metrics.boundingRect(box, flags, t);
            return needed.width() <= box.width() && needed.height() <= box.height();
        };
        if (fits(text))
            return text;
        QString flowing = text;
        flowing.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(flowing, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        QList<int> starts;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            starts << line.textStart();
            lines << flowing.mid(line.textStart(), line.textLength())
                         .remove(QChar::LineSeparator)
                         .trimmed();
        }
        layout.endLayout();
        for (qsizetype n = lines.size(); n > 0; --n) {
            QStringList shown = lines.mid(0, n);
            if (n < lines.size())
                shown.last() = metrics.elidedText(
                    flowing.mid(starts[n - 1]).replace(QChar::LineSeparator, u' ').trimmed(),
                    Qt::ElideRight, box.width());
            const QString candidate = shown.join(u'\n');
            if (fits(candidate))
                return candidate;
        }
        return metrics.elidedText(text, Qt::ElideRight, box.width());
    }

} // namespace

void ShowWinMessage(forms::Image* pic, const QString& head, const QString& text,
    const QString& folder, const QString& word)
{
    QPointer<mdi_MAIN> main = forms::loaded<mdi_MAIN>();
    msg_WIN* dialog = forms::loadModal<msg_WIN>(main);
    if (!dialog)
        return;
    const QPixmap given = pictureOf(pic);
    if (!given.isNull()) {
        dialog->picMAIN->setPicture(given);
    } else if (const auto name = pictureFileFor(main, word)) {
        // Decoded by a worker and shown as it arrives, if the message is still open: decoding
        // may take seconds, and the message answers meanwhile. A file that cannot be read leaves
        // the layout's picture in place. The picture shows at its own size, from the top left of
        // the box.
        forms::Image* box = dialog->picMAIN;
        shell::pictureworkers::read(
            wordfiles::SubjectFile(folder, *name), QSize(), box, [box](const QImage& found) {
                if (!found.isNull())
                    box->setPicture(QPixmap::fromImage(found));
            });
    }
    dialog->lblWellDoneYouFound->setCaption(
        fittedCaption(dialog->lblWellDoneYouFound, head + text));
    dialog->picMAIN->Tag = WordSoundTag(folder, word);
    forms::runModal(dialog, main);
}

void ShowLoseMessage(forms::Image* pic1, forms::Image* pic2, const QString& head,
    const QString& text, const QString& folder, const QString& word1, const QString& word2)
{
    QPointer<mdi_MAIN> main = forms::loaded<mdi_MAIN>();
    msg_LOSE* dialog = forms::loadModal<msg_LOSE>(main);
    if (!dialog)
        return;
    dialog->picMAIN->setPicture(pictureOf(pic1));
    dialog->picMAIN2->setPicture(pictureOf(pic2));
    dialog->lblSorryYouFound->setCaption(fittedCaption(dialog->lblSorryYouFound, head + text));
    dialog->picMAIN->Tag = WordSoundTag(folder, word1);
    dialog->picMAIN2->Tag = WordSoundTag(folder, word2);
    forms::runModal(dialog, main);
}

} // namespace mod_MAIN
