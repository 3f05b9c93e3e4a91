#pragma once
// The first section of every run: the taxpayer's own CPF and name.
class TPendencias;

inline constexpr const char* kTituloContribuinte = "Identificação do Contribuinte";

// False when CONTRIBU has no row for the run's CPF (nothing is added and
// the run cannot go on); true otherwise.
bool VerificaContribuinte(TPendencias& pendencias);
