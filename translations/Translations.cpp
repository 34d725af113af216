#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace Translations {

namespace {

std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void load(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // Tries each of the locale's languages in turn: "pt_BR", then "pt".
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator.get()))
        installed().push_back(std::move(translator));
}

const QLocale English(QLocale::English, QLocale::UnitedStates);

} // namespace

void install(const QLocale &locale)
{
    for (const auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    // English plural forms beneath the rest: English and a language without
    // a translation of its own say "1 more appointment".
    load(English, QStringLiteral("moxtrel"), QStringLiteral(":/translations"));
    load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    load(locale, QStringLiteral("moxtrel"), QStringLiteral(":/translations"));
}

QStringList languages()
{
    return QStringLiteral(MOXTREL_LANGUAGES).split(QLatin1Char(','));
}

} // namespace Translations
