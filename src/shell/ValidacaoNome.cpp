/*
 * Normalises a person's name and checks it rule by rule, stopping at the first failure. Characters
 * are checked over the whole name before any word rule, so a long word that holds a digit is
 * reported for the digit. Each helper returns nullopt when its rules pass, and ValidaNome writes
 * codigo only from a failure.
 */
#include "shell/ValidacaoNome.h"

#include "shell/Textos.h"

#include <optional>

namespace {

constexpr int kMaximoPalavras = 15;
constexpr int kMaximoLetras = 20;

bool TemTresIguais(const QString& palavra)
{
    // Starts at the third character, so words of one or two characters never fail. "Aaa" passes,
    // since the test is case-sensitive, while "AAA" fails.
    for (qsizetype i = 2; i < palavra.size(); ++i)
        if (palavra[i] == palavra[i - 1] && palavra[i] == palavra[i - 2])
            return true;
    return false;
}

std::optional<CodigoMensagem> CodigoDosCaracteres(const QString& nome)
{
    for (const QChar c : nome) {
        if (c == u'\'' || c == u',')
            return MsgCaracteresInvalidos;
        if (c >= u'0' && c <= u'9')
            return MsgAlgarismosNoNome;
    }
    return std::nullopt;
}

std::optional<CodigoMensagem> CodigoDasPalavras(const QStringList& palavras)
{
    if (palavras.isEmpty())
        return MsgNomeVazio;
    // Fifteen words pass; a sixteenth fails.
    if (palavras.size() > kMaximoPalavras)
        return MsgNomeComMuitasPartes;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        const QString& p = palavras[i];
        if (p.size() > kMaximoLetras)
            return MsgPalavraLonga;
        // Only the last word may be "III"; in "JOSE III SILVA" it is refused.
        const bool ordinalFinal = i == palavras.size() - 1 && p == QLatin1String("III");
        if (TemTresIguais(p) && !ordinalFinal)
            return MsgCaracteresRepetidos;
    }
    return std::nullopt;
}

}  // namespace

bool ValidaNome(QString& nome, CodigoMensagem& codigo)
{
    nome = ReduzBrancos(nome);
    std::optional<CodigoMensagem> falha = CodigoDosCaracteres(nome);
    if (!falha)
        falha = CodigoDasPalavras(Palavras(nome));
    if (falha)
        codigo = *falha;
    return !falha;
}
