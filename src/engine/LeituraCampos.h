#pragma once
// Reading the current row of a table for the computations: a table without
// a current row (no row passes the filter) reads as empty fields, the way
// the rules treat a missing value (0, "", empty date).
#include "store/Tabela.h"

#include <QDate>
#include <QString>

inline double LeNumero(TTabela& tabela, const QString& campo)
{
    return tabela.vazia() ? 0.0 : tabela.campo(campo).comoNumero();
}

inline QString LeTexto(TTabela& tabela, const QString& campo)
{
    return tabela.vazia() ? QString() : tabela.campo(campo).comoTexto();
}

inline QDate LeData(TTabela& tabela, const QString& campo)
{
    return tabela.vazia() ? QDate() : tabela.campo(campo).comoData();
}

// Month of a receipt row, or 0 when its NR_MES is not one of 01..12. The
// stored form, one or two digits, is read at once; any other text as
// QString::toInt reads it.
inline int MesDaReceita(TTabela& receitas)
{
    const QString texto = LeTexto(receitas, QStringLiteral("NR_MES"));
    const auto digito = [&texto](qsizetype i) { return texto[i] >= u'0' && texto[i] <= u'9'; };
    int mes = 0;
    if (texto.size() == 1 && digito(0)) {
        mes = texto[0].unicode() - u'0';
    } else if (texto.size() == 2 && digito(0) && digito(1)) {
        mes = (texto[0].unicode() - u'0') * 10 + (texto[1].unicode() - u'0');
    } else {
        bool ok = false;
        mes = texto.toInt(&ok);
        if (!ok)
            return 0;
    }
    return mes >= 1 && mes <= 12 ? mes : 0;
}

// An indicator answered "S" (the lower-case form typed in old data counts).
inline bool IndicadorSim(const QString& valor) { return valor == QLatin1String("S") || valor == QLatin1String("s"); }
