/*
 * Lays out the trailer, type 99, as 13 base characters plus 76 for kTamanho's 89, and keeps its
 * counters. Incrementa reads a field and writes it back raised.
 */
#include "records/TRegTrailler.h"

TRegTrailler::TRegTrailler(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegTrailler::DefineCampos();
}

void TRegTrailler::DefineCampos()
{
    TRegistroGeracao::DefineCampos();
    AdicionaCampos({
        {"QT_TOTAL", "N6"},
        {"QT_R16", "N5"},
        {"QT_R60", "N5"},
        {"QT_R61", "N5"},
        {"QT_R62", "N5"},
        {"QT_R63", "N5"},
        {"QT_R64", "N5"},
        {"QT_R65", "N5"},
        {"QT_R66", "N5"},
        {"QT_R67", "N5"},
        {"QT_R68", "N5"},
        {"NR_HASH", "N10"},
        {"NR_CONTROLE", "N10"},
    });
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
}

void TRegTrailler::Incrementa(const QString& campo, int quantidade)
{
    AtribuiNumero(campo, LeNumero(campo) + quantidade);
}

void TRegTrailler::ContaLinha(int tipo) { ContaLinhas(tipo, 1); }

void TRegTrailler::ContaLinhas(int tipo, int quantidade)
{
    // The name comes from the type, so 60 gives "QT_R60". A type with no such field stops in
    // AtribuiNumero before QT_TOTAL changes, and a count past five digits aborts.
    Incrementa(QStringLiteral("QT_R%1").arg(tipo), quantidade);
    Incrementa(QStringLiteral("QT_TOTAL"), quantidade);
}
