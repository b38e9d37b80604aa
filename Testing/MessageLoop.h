// The test thread's message loop run for a few turns, as the program's runs between two operations:
// what waits for it (timers, posted messages, painting) takes place.
#pragma once

void RunMessageLoop(int turns);
