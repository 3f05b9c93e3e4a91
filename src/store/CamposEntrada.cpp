/*
 * Turns what the user typed into a field's stored value, and formats stored values for display,
 * through the shell's number, date and text helpers. Each entry function ends in one of the
 * field's define calls or in limpa.
 */
#include "store/CamposEntrada.h"

#include "shell/Convencoes.h"
#include "shell/Datas.h"
#include "shell/Erros.h"
#include "shell/NumeroDecimal.h"
#include "shell/ServicoMensagens.h"
#include "shell/TextoWindows1252.h"
#include "shell/Textos.h"
#include "shell/Valores.h"
#include "store/Campo.h"

#include <cmath>

namespace {

QString TextoComCasas(const TCampo& campo, int casas)
{
    return campo.vazio() ? QString() : FormataValor(campo.comoNumero(), casas);
}

}  // namespace

void DefineValor(TCampo& campo, const QString& texto, QObject* form) { campo.defineNumero(ValorDigitado(texto, form)); }

void DefineNumero(TCampo& campo, const QString& texto)
{
    // The text is cleaned by LimpaNumero, then read with '.' as the decimal point. Text that gives
    // no number empties the field rather than being refused.
    const auto numero = NumeroDecimal::deTexto(LimpaNumero(texto), u'.');
    if (numero)
        campo.defineNumero(numero->paraDouble());
    else
        campo.limpa();
}

void DefineQuantidade(TCampo& campo, const QString& texto)
{
    const QString limpo = LimpaNumero(texto);
    // Characters are counted after cleaning and before parsing; Aborta leaves the field untouched.
    if (limpo.size() > 9) {
        MostraAviso(QStringLiteral("Valor excede o máximo permitido pelo programa"));
        Aborta();
    }
    const auto numero = NumeroDecimal::deTexto(limpo, u'.');
    // The value is rounded to the nearest whole unit, so 12.5 stores 13.
    if (numero)
        campo.defineNumero(std::round(numero->paraDouble()));
    else
        campo.limpa();
}

QString TextoQuantidade(const TCampo& campo)
{
    // Display truncates rather than rounds, so a stored 12.9 shows as 12.
    return campo.vazio() ? QString() : FormataValor(std::trunc(campo.comoNumero()), 0);
}

QString TextoValor(const TCampo& campo) { return TextoComCasas(campo, 2); }

QString TextoValor4(const TCampo& campo) { return TextoComCasas(campo, 4); }

void RemovePontuacao(TCampo& campo, const QString& texto) { campo.defineTexto(SemPontuacao(texto)); }

QString TextoCpfCnpj(const TCampo& campo) { return FormataCpfCnpj(campo.comoTexto()); }

void AjustaData(TCampo& campo, const QString& texto, QObject* form)
{
    const std::optional<QDate> data = DataDigitada(texto, form);
    // No date empties the field only when it holds something. A date is written only when the
    // field is empty or holds another date, so entering the same date again writes nothing.
    if (!data) {
        if (!campo.vazio())
            campo.limpa();
    } else if (campo.vazio() || campo.comoData() != *data) {
        campo.defineData(*data);
    }
}

void DefineTextoAceitavel(TCampo& campo, const QString& texto)
{
    ExigeTextoAceitavel(texto);
    campo.defineTexto(texto);
}
