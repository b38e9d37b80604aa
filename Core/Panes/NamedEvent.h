// Signals a named event on which another program of the installation waits.
#pragma once

// Opened by name with all access, never created: when no program made the event, nothing happens.
// TRUE when it was signalled.
bool SignalNamedEvent(const char* name);
