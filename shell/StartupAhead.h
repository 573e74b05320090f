#pragma once
// Work that start-up would otherwise wait for, begun on threads of their own before the application
// object is made: making it connects to the display and takes 10 ms and more, in which the
// start-up thread does nothing else.
//
// - The system's font configuration (its files and font caches): the first text that start-up lays
//   out would read it on the start-up thread. The start-up thread waits for whatever is left before
//   it builds the first window, so that it is never read twice.
// - The connection to the session bus: the accessibility bridge makes it when the first widget
//   reports a change, and the start-up thread waits for it there. With no bus running, the bus
//   library first starts its launcher to look for one, which fails only after several
//   milliseconds. Made ahead, the bridge finds the connection (or its failure) ready.
namespace shell {

// Starts both; to be called first in main(), before anything else uses Qt. Later calls do nothing.
void StartAhead();

// Returns once the font configuration has been read; at once when StartAhead() was not called.
void WaitForFontConfig();

} // namespace shell
