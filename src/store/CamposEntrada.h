#pragma once
// Entry and display of table fields: what the editors install as a field's
// entered-text and display-text handlers. A refused entry shows its message
// and aborts (AbortoSilencioso), leaving the field as it was.
#include <QString>

class QObject;
class TCampo;

// The optional `form` is the window whose active control should get the
// focus back after a coded message.

// Money field: see ValorDigitado (four decimals at most, truncated; limits;
// no negatives).
void DefineValor(TCampo& campo, const QString& texto, QObject* form = nullptr);

// Plain number field: LimpaNumero; nothing convertible clears the field.
void DefineNumero(TCampo& campo, const QString& texto);

// Quantity field (shares or quotas sold): LimpaNumero, at most nine
// characters (else "Valor excede o máximo permitido pelo programa" and
// the entry is refused), stored as the nearest integer; nothing
// convertible clears the field.
void DefineQuantidade(TCampo& campo, const QString& texto);
// Quantity display: whole units with thousands separators ("1.500").
QString TextoQuantidade(const TCampo& campo);

// Money display: "1.234,56"; empty for an empty field.
QString TextoValor(const TCampo& campo);
// The same with four decimals ("12,3456"), for unit costs.
QString TextoValor4(const TCampo& campo);

// CPF/CNPJ field: the text stored without "-", "." and "/".
void RemovePontuacao(TCampo& campo, const QString& texto);
// CPF/CNPJ display through FormataCpfCnpj.
QString TextoCpfCnpj(const TCampo& campo);

// Date field: an empty mask clears it, a date is stored (only when it
// differs from the field's), anything else shows message 3 and aborts.
void AjustaData(TCampo& campo, const QString& texto, QObject* form = nullptr);

// Text field: refuses characters that a record line cannot hold (see
// TextoAceitavel), otherwise stores the text.
void DefineTextoAceitavel(TCampo& campo, const QString& texto);
