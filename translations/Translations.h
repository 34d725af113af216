#pragma once

#include <QLocale>
#include <QStringList>

// The program's words and Qt's own in the user's language. The program's
// translations are built in; Qt's come from the system's Qt translations.
namespace Translations {

// Replaces the translators that an earlier call installed with Qt's own and
// the program's for the locale's languages (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG for the system locale), above English's plural forms. Needs a
// QCoreApplication. Where no translation is found the texts stay English.
void install(const QLocale &locale = QLocale::system());

// The languages the program speaks besides English: "de", "pt_BR", ...
QStringList languages();

} // namespace Translations
