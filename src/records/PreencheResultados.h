#pragma once
// The computed fields of the item lines of an export: the figures of the
// item's result object and, for the exempt and taxable values, of the
// per-kind collection of the calculation engine (Imoveis, Moveis,
// Participacoes, which must exist for the CPF). The record must already
// hold its row: its NR_ITEM picks the item in the collection.
class TRegistroGeracao;
class TResultadosItemImovel;
class TResultadosItemMovel;
class TResultadosItemParticipacao;

void PreencheResultadosImovel(TRegistroGeracao& registro, TResultadosItemImovel& resultado);
void PreencheResultadosMovel(TRegistroGeracao& registro, TResultadosItemMovel& resultado);
void PreencheResultadosParticipacao(TRegistroGeracao& registro, TResultadosItemParticipacao& resultado);
