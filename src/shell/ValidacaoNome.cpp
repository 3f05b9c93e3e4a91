#include "shell/ValidacaoNome.h"

#include "shell/Textos.h"

namespace {

constexpr int kMaximoPalavras = 15;
constexpr int kMaximoLetras = 20;

bool TemTresIguais(const QString& palavra)
{
    for (qsizetype i = 2; i < palavra.size(); ++i)
        if (palavra[i] == palavra[i - 1] && palavra[i] == palavra[i - 2])
            return true;
    return false;
}

int CodigoDosCaracteres(const QString& nome)
{
    for (const QChar c : nome) {
        if (c == u'\'' || c == u',')
            return 49;
        if (c >= u'0' && c <= u'9')
            return 47;
    }
    return 0;
}

int CodigoDasPalavras(const QStringList& palavras)
{
    if (palavras.isEmpty())
        return 42;
    if (palavras.size() > kMaximoPalavras)
        return 43;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        const QString& p = palavras[i];
        if (p.size() > kMaximoLetras)
            return 45;
        const bool ordinalFinal = i == palavras.size() - 1 && p == QLatin1String("III");
        if (TemTresIguais(p) && !ordinalFinal)
            return 46;
    }
    return 0;
}

} // namespace

bool ValidaNome(QString& nome, int& codigo)
{
    nome = ReduzBrancos(nome);
    codigo = CodigoDosCaracteres(nome);
    if (codigo == 0)
        codigo = CodigoDasPalavras(Palavras(nome));
    return codigo == 0;
}
