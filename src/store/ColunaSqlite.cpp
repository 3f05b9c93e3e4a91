/*
 * Turns the current row's SQLite columns into QVariants, either by raw storage class or as a field
 * value read straight from the usual storage of its type, with ValorDeSql as the fallback.
 * TextosRepetidos keeps one QString per column index, so a text repeated in successive rows comes
 * back as the same string.
 */
#include "store/ColunaSqlite.h"

#include "store/ValorCampo.h"

#include <QDate>
#include <QString>
#include <sqlite3.h>

namespace {

QString textoDaColuna(sqlite3_stmt* st, int coluna)
{
    // Text is read before bytes, so the count is of the UTF-8 form that sqlite3_column_text just
    // produced.
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(st, coluna));
    return QString::fromUtf8(texto, sqlite3_column_bytes(st, coluna));
}

bool ehDigito(char c) { return c >= '0' && c <= '9'; }

// A stored date "yyyy-MM-dd" from its bytes; invalid for any other text.
QDate dataDosBytes(const char* s, int n)
{
    // Only ten bytes with dashes at positions 4 and 7 and digits elsewhere pass. A month or day
    // out of range still yields QDate's invalid date.
    if (n != 10 || s[4] != '-' || s[7] != '-')
        return {};
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!ehDigito(s[i]))
            return {};
    const auto d = [s](int i) { return s[i] - '0'; };
    return QDate(d(0) * 1000 + d(1) * 100 + d(2) * 10 + d(3), d(5) * 10 + d(6), d(8) * 10 + d(9));
}

}  // namespace

QString TextosRepetidos::texto(sqlite3_stmt* st, int coluna)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, coluna));
    const int n = sqlite3_column_bytes(st, coluna);
    if (coluna >= int(ultimos_.size()))
        ultimos_.resize(coluna + 1);
    QString& ultimo = ultimos_[coluna];
    // An ASCII text is the same as the last one when its bytes are its characters.
    bool igual = !ultimo.isNull() && ultimo.size() == n;
    for (int i = 0; igual && i < n; ++i)
        igual = uchar(bytes[i]) < 0x80 && ultimo.at(i).unicode() == uchar(bytes[i]);
    if (!igual)
        ultimo = QString::fromUtf8(bytes, n);
    return ultimo;
}

QVariant ValorBrutoDaColuna(sqlite3_stmt* st, int coluna)
{
    switch (sqlite3_column_type(st, coluna)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(st, coluna));
    case SQLITE_FLOAT: return sqlite3_column_double(st, coluna);
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, coluna)), sqlite3_column_bytes(st, coluna));
    default: return textoDaColuna(st, coluna);
    }
}

QVariant ValorCampoDaColuna(TipoCampo tipo, sqlite3_stmt* st, int coluna, TextosRepetidos* repetidos)
{
    const int classe = sqlite3_column_type(st, coluna);
    if (classe == SQLITE_NULL)
        return {};
    switch (tipo) {
    case TipoCampo::Texto:
        if (classe == SQLITE_TEXT) {
            // An empty text reads as an empty field.
            if (sqlite3_column_bytes(st, coluna) == 0)
                return {};
            return repetidos ? repetidos->texto(st, coluna) : textoDaColuna(st, coluna);
        }
        break;
    case TipoCampo::Valor:
    case TipoCampo::Numero:
        if (classe == SQLITE_FLOAT)
            return sqlite3_column_double(st, coluna);
        if (classe == SQLITE_INTEGER)
            return double(sqlite3_column_int64(st, coluna));
        break;
    case TipoCampo::Inteiro:
    case TipoCampo::Curto:
        if (classe == SQLITE_INTEGER)
            return int(sqlite3_column_int64(st, coluna));
        break;
    case TipoCampo::Data:
        if (classe == SQLITE_TEXT) {
            const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(st, coluna));
            const QDate d = dataDosBytes(s, sqlite3_column_bytes(st, coluna));
            if (d.isValid())
                return d;
        }
        break;
    }
    // Any other storage goes through the general conversion, such as a number in a text field,
    // text in a number field or a malformed date.
    return ValorDeSql(tipo, ValorBrutoDaColuna(st, coluna));
}
