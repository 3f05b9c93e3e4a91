#pragma once
// How a line of the verification list is made and how a section ends.
#include "shell/Mensagens.h"

#include <QString>

class TPendencias;

// The code of an issue whose text is given literally ("E - ...") instead
// of a message of the table: the first code past the table.
inline constexpr CodigoMensagem kCodigoTextoLivre = CodigoMensagem(kCodigosMensagem);

// Appends one issue of the section `titulo` and returns the section's new
// count. With kCodigoTextoLivre the line is `texto` (its first character
// the kind); with an empty `texto` it only refreshes the totals and returns
// `contagem` unchanged. With a message code the line is the first character
// of `texto` ("ERRO", "AVISO") + " - " + the message. Then ": " and the
// complement, or "." without one (an empty complement is none). Before the
// section's first issue its title line ("=" + title) is appended.
int AdicionaPendencia(CodigoMensagem codigo, const QString& texto, int contagem, const QString& complemento,
                      TPendencias& lista, const QString& titulo);

// A section that found nothing gets its OK line ("O" + title + ".").
void FechaSecao(TPendencias& lista, int contagem, const QString& titulo);

// A total as the run shows it: at least three digits ("003").
QString TextoTotal(int total);
