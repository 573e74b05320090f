#include "shell/fcn_AUDIO.h"

// Silent until the audio layer arrives.
namespace fcn_AUDIO {
void PlayAudioFile(const QString&) { }
void PlayAudioLetter(const QString&) { }
void PlayLetters(const QString& word)
{
    for (const QChar c : word)
        PlayAudioLetter(QString(c));
}
void PlayResource(const QString&) { }
void PlayClick() { PlayResource(QStringLiteral("CLICK")); }
void PlayClickButton() { PlayResource(QStringLiteral("CLICKBUTTON")); }
void PlayCorrect() { PlayResource(QStringLiteral("CORRECT")); }
void PlayIncorrect() { PlayResource(QStringLiteral("INCORRECT")); }
void PlayLose() { PlayResource(QStringLiteral("LOOSE")); }
void PlayWin() { PlayResource(QStringLiteral("WIN")); }
} // namespace fcn_AUDIO
