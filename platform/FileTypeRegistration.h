#pragma once

#include <QString>

class Shell;

// The program's .mxt file type, registered again at every start so that it
// follows the program's folder.
class FileTypeRegistration
{
public:
    // Registers .mxt as "MXT2.Schedule" opened by the executable at path, for this user.
    // An installed program leaves the type to its package and takes away a registration
    // of the user's own. Returns the first file that could not be written, and why.
    [[nodiscard]] static QString registerFor(Shell &shell, const QString &executablePath);
};
