#pragma once
// The alert sound: a WAV file started without waiting for it to end. A new start cuts off a sound
// still playing. A missing or unreadable file, or a machine without an audio output, plays nothing
// and reports nothing: the caller goes on either way.
#include <QString>
#include <functional>

namespace platform {

// Starts playing the file and returns at once.
void PlaySoundAsync(const QString& path);

// Tests see every sound that would start (the file exists) instead of hearing it; an empty
// function restores real playback.
void SetPlaySoundHookForTest(std::function<void(const QString& path)> hook);

// Number of sounds handed to the audio output so far (real playback only).
int SoundsStartedForTest();

} // namespace platform
