#pragma once

class Clock;
struct CommandLine;

// Runs one command of the command line and prints what it has to say: its
// output on standard output, errors naming the file and the problem on
// standard error. Returns the exit status: 0 done, 1 a file problem, 2 a
// usage error. A file that cannot be read changes nothing.
int RunCommand(const CommandLine &commandLine, const Clock &clock);
