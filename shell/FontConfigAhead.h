#pragma once
// The system's font configuration (its files and font caches) read on a thread of its own.
//
// The first text that start-up lays out would otherwise read it on the start-up thread, a few
// milliseconds before anything is shown. Started before the application object is made, the
// reading runs meanwhile; the start-up thread waits for whatever is left before it builds the
// first window, so that the configuration is never read twice.
namespace shell {

// Starts reading; later calls do nothing.
void StartReadingFontConfig();

// Returns once the reading started above has ended; at once when none was started.
void WaitForFontConfig();

} // namespace shell
