/*
 * Installs Qt's Brazilian Portuguese catalogue from Qt's translations folder into the application,
 * at most once.
 */
#include "shell/janelas/comum/TraducaoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstalaTraducaoQt()
{
    // Set only on success, so a failed load may be retried.
    static QTranslator* instalada = nullptr;
    if (instalada)
        return true;
    auto* traducao = new QTranslator(QCoreApplication::instance());
    if (!traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traducao)) {
        delete traducao;
        return false;
    }
    instalada = traducao;
    return true;
}
