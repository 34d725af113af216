#pragma once

#include <chrono>
#include <functional>

// Runs work on a thread of its own and waits at most limit for it to end:
// a folder on a network that no longer answers blocks whoever touches it.
// False when the work did not end in time; it is then left to finish on its
// own, so it must own everything it touches.
bool finishesWithin(std::function<void()> work, std::chrono::milliseconds limit);
