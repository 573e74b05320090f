#pragma once
// SDL2 is loaded when sound is first needed, not when the program starts.
//
// Linked in the usual way, SDL2 and the libraries it brings (sound servers, codecs, display
// back ends: some thirty shared objects) would all load at launch, although the first sound
// plays only at the first click. Instead this part defines the few SDL functions that Audio.cpp
// calls, with SDL's own declarations; the first call of any of them opens libSDL2 with dlopen and
// each then forwards to the library's function. The sound code is written against SDL as usual
// and never links it.
//
// When the library cannot be opened, every function answers as SDL answers a failure (an error
// result, a null pointer, device 0), so the sound layer behaves as on a machine without a sound
// device: everything returns at once and nothing plays.

namespace audio {

// True once libSDL2 has been opened (for tests: the program starts without it).
bool sdlLoaded();

} // namespace audio
