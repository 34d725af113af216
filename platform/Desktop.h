#pragma once

class Clock;
class MessageBoxes;

// The parts of the desktop the windows reach: the program passes the real
// ones, tests pass stand-ins that answer for the user.
struct Desktop {
    Clock *clock = nullptr;
    MessageBoxes *messages = nullptr;
};
