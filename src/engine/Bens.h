#pragma once
// The three per-kind collections of the taxpayer being worked on and the
// totals carried into the annual declaration.
#include "engine/TImoveis.h"
#include "engine/TMoveis.h"
#include "engine/TParticipacoes.h"

#include <QString>
#include <memory>

// Empty until CriaBens; always of one and the same CPF.
extern std::unique_ptr<TImoveis> Imoveis;
extern std::unique_ptr<TMoveis> Moveis;
extern std::unique_ptr<TParticipacoes> Participacoes;

// Creates the collections that do not exist yet for the CPF (creating one
// computes all its items). A collection built for another CPF is built
// again, so nobody can read another taxpayer's figures; one of the same CPF
// is reused as it is (callers free them when the data may have changed).
void CriaBens(const QString& cpf);
// Replaces the three collections with empty ones of the CPF, for a caller
// that computes every item itself and hands each result to its
// collection (TBens::TransportaResultado); until then they read 0.
void CriaBensVazios(const QString& cpf);
// Frees the three collections.
void LiberaBens();

// Each first runs CriaBens for the CPF.
double TotalTributavelGeral(const QString& cpf);    // income under exclusive taxation
double TotalIsentoGeral(const QString& cpf);        // exempt gains of small value
double TotalIsentoUnicoImovel(const QString& cpf);  // exempt gain of the single property
double TotalReducoesImoveis(const QString& cpf);    // real-estate reductions and reinvestment
double TotalImpostoPagoGeral(const QString& cpf);

struct TotaisBens {
    double ImpostoDevido = 0;
    double ImpostoPago = 0;
    double IsentoItens = 0;  // exempt and non-taxable income of the items
    double Tributavel = 0;
};

// The four figures of the consolidation, over the three kinds.
TotaisBens ObtemTotais(const QString& cpf);
