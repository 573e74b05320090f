#pragma once
// All sound output of the program: word and letter recordings from the data folders, and the
// short effects embedded in the program. Before a sound holds the program up until its end, what
// the caller has changed on the screen is painted, so a child sees the answer to a click at once.
#include <QString>

namespace fcn_AUDIO {
// Starts playing a recording and returns at once; a new recording cuts off the one still playing.
void PlayAudioFile(const QString& path);
// The recording of one letter: letter & ".eda" in the letters folder; none (the empty path) for a
// text that would leave that folder.
QString LetterSoundPath(const QString& letter);
// Plays the recording of one letter and returns when it has ended.
void PlayAudioLetter(const QString& letter);
// Plays the letter recording of each character of word, one after the other.
void PlayLetters(const QString& word);
// Holds the program while the recording started last still plays, for at most milliseconds: its
// event loop runs (paints, timers), but the user's clicks and keys wait until it returns. Returns
// at once when nothing plays.
void HoldWhileRecordingPlays(int milliseconds);
// Plays an embedded effect and returns when it has ended; at once, silently, when it cannot.
void PlayResource(const QString& name);
void PlayClick();
void PlayClickButton();
void PlayCorrect();
void PlayIncorrect();
void PlayLose();
void PlayWin();
} // namespace fcn_AUDIO
