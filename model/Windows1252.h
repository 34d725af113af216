#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the 8-bit code page of older schedule files and the programs
// that read them, as the system's converter maps it (as Latin-1 where there
// is none). Reading and writing share this one mapping, so a text written in
// it reads back exactly.
namespace Windows1252 {

QString decode(QByteArrayView bytes);
// Appends the Windows-1252 bytes of text to out. False, with out holding a
// part of them, when a character has no byte there.
bool encode(QStringView text, QByteArray &out);

} // namespace Windows1252
