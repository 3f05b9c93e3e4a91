/*
 * Implements the name order twice, once for QStrings in memory (ComparaNomes) and once as a SQLite
 * collation callback. Both rank with a per-thread, case-insensitive Portuguese (Brazil) collator.
 * On a tie they fall back to comparing the UTF-8 bytes, so only identical text compares equal.
 * RegistraColacaoNomes installs the callback under kColacaoNomes on one connection.
 */
#include "store/OrdemNomes.h"

#include <QCollator>
#include <QLocale>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

// One per thread: a collator is not shared between threads.
const QCollator& colador()
{
    thread_local const QCollator c = [] {
        QCollator novo{QLocale(QLocale::Portuguese, QLocale::Brazil)};
        novo.setCaseSensitivity(Qt::CaseInsensitive);
        novo.setNumericMode(false);
        novo.setIgnorePunctuation(false);
        return novo;
    }();
    return c;
}

int comparaBytes(const char* a, int na, const char* b, int nb)
{
    // A common prefix falls to length: "ab" against "abc" gives memcmp 0 over 2 bytes, then
    // (2>3)-(2<3) = -1.
    const int c = std::memcmp(a, b, size_t(std::min(na, nb)));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return (na > nb) - (na < nb);
}

int comparaSqlite(void*, int na, const void* a, int nb, const void* b)
{
    const auto* ta = static_cast<const char*>(a);
    const auto* tb = static_cast<const char*>(b);
    // With SQLITE_UTF8, SQLite hands over UTF-8 bytes with explicit lengths and no terminator,
    // hence fromUtf8 with sizes.
    const int c = colador().compare(QString::fromUtf8(ta, na), QString::fromUtf8(tb, nb));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return comparaBytes(ta, na, tb, nb);
}

}  // namespace

int ComparaNomes(const QString& a, const QString& b)
{
    const int c = colador().compare(a, b);
    if (c != 0)
        return c < 0 ? -1 : 1;
    const QByteArray ba = a.toUtf8();
    const QByteArray bb = b.toUtf8();
    return comparaBytes(ba.constData(), int(ba.size()), bb.constData(), int(bb.size()));
}

bool RegistraColacaoNomes(void* conexaoSqlite)
{
    if (!conexaoSqlite)
        return false;
    return sqlite3_create_collation_v2(static_cast<sqlite3*>(conexaoSqlite), kColacaoNomes, SQLITE_UTF8, nullptr,
                                       &comparaSqlite, nullptr) == SQLITE_OK;
}
