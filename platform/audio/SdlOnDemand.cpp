/*
 * Defines, with C linkage, the SDL functions the sound layer calls, so those calls bind here
 * instead of to a linked SDL. On its first call, each definition resolves its namesake in libSDL2
 * through dlopen and dlsym, and keeps the pointer in a function-local static. The library is
 * opened at most once, by whichever of them is called first, and `opened` records whether that
 * worked. Without the library or the symbol, each returns the failure value SDL itself uses, and
 * the void ones do nothing.
 */
#include "platform/audio/SdlOnDemand.h"

#include <SDL.h>

#include <atomic>
#include <dlfcn.h>

namespace {

// SDL2's stable library name: every SDL 2 release keeps it.
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

// Atomic so sdlLoaded can read it from any thread while the first SDL call sets it.
std::atomic<bool> opened { false };

void* library()
{
    // The initializer of a static local runs once, even when first calls race, so dlopen happens
    // once. A failed open is never retried: every later call sees the same null handle.
    static void* const handle = [] {
        void* h = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        opened = h != nullptr;
        return h;
    }();
    return handle;
}

// SDL's function of that name, or null when the library or the function is missing.
template <typename Function> Function* real(const char* name)
{
    void* h = library();
    return h ? reinterpret_cast<Function*>(dlsym(h, name)) : nullptr;
}

} // namespace

// Each forwards to the library's function, found once; without it, SDL's failure answer.
#define LINGOPUP_SDL_FORWARD(result, name, failure, parameters, arguments)                         \
    result name parameters                                                                         \
    {                                                                                              \
        static auto* const f = real<decltype(name)>(#name);                                        \
        return f ? f arguments : failure;                                                          \
    }
#define LINGOPUP_SDL_FORWARD_VOID(name, parameters, arguments)                                     \
    void name parameters                                                                           \
    {                                                                                              \
        static auto* const f = real<decltype(name)>(#name);                                        \
        if (f)                                                                                     \
            f arguments;                                                                           \
    }

extern "C" {

// Each parameter list must match the declaration in SDL.h, since decltype(name) takes the function
// type from that declaration to cast the dlsym result.
LINGOPUP_SDL_FORWARD(
    SDL_bool, SDL_SetHint, SDL_FALSE, (const char* name, const char* value), (name, value))
LINGOPUP_SDL_FORWARD(int, SDL_InitSubSystem, -1, (Uint32 flags), (flags))
LINGOPUP_SDL_FORWARD_VOID(SDL_QuitSubSystem, (Uint32 flags), (flags))
LINGOPUP_SDL_FORWARD(SDL_AudioDeviceID, SDL_OpenAudioDevice, 0,
    (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
        int allowed_changes),
    (device, iscapture, desired, obtained, allowed_changes))
LINGOPUP_SDL_FORWARD_VOID(
    SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
LINGOPUP_SDL_FORWARD_VOID(SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
LINGOPUP_SDL_FORWARD_VOID(SDL_LockAudioDevice, (SDL_AudioDeviceID dev), (dev))
LINGOPUP_SDL_FORWARD_VOID(SDL_UnlockAudioDevice, (SDL_AudioDeviceID dev), (dev))
LINGOPUP_SDL_FORWARD(int, SDL_BuildAudioCVT, -1,
    (SDL_AudioCVT * cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,
        SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate),
    (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate))
LINGOPUP_SDL_FORWARD(int, SDL_ConvertAudio, -1, (SDL_AudioCVT * cvt), (cvt))
LINGOPUP_SDL_FORWARD(
    SDL_RWops*, SDL_RWFromConstMem, nullptr, (const void* mem, int size), (mem, size))
LINGOPUP_SDL_FORWARD(SDL_AudioSpec*, SDL_LoadWAV_RW, nullptr,
    (SDL_RWops * src, int freesrc, SDL_AudioSpec* spec, Uint8** audio_buf, Uint32* audio_len),
    (src, freesrc, spec, audio_buf, audio_len))
LINGOPUP_SDL_FORWARD_VOID(SDL_FreeWAV, (Uint8 * audio_buf), (audio_buf))

} // extern "C"

namespace audio {

// False until some SDL function has been called and the library opened; before that it reads false
// even where the library is installed.
bool sdlLoaded() { return opened; }

} // namespace audio
