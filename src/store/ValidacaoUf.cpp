#include "store/ValidacaoUf.h"

#include "shell/Mensagens.h"
#include "store/AcessoTabelas.h"
#include "store/Tabela.h"

namespace {

// A state abbreviation is made of letters only; anything else cannot be in
// the table and must not reach a filter text.
bool SoLetras(const QString& texto)
{
    for (const QChar c : texto)
        if (c < u'A' || c > u'Z')
            return false;
    return true;
}

}  // namespace

bool ValidaUfTabela(const QString& sigla, TTabela& tabelaUf)
{
    const QString uf = sigla.toUpper();
    if (uf.isEmpty())
        return false;
    if (!tabelaUf.aberta()) {
        MostraMensagem(nullptr, MsgTabelaNaoAberta, QStringLiteral(": ") + tabelaUf.nomeTabela());
        return false;
    }
    if (!SoLetras(uf))
        return false;
    const QString filtroAnterior = tabelaUf.filtro();
    const bool filtradaAntes = tabelaUf.filtrado();
    FiltraTabela(tabelaUf, QStringLiteral("SG_UF = '%1'").arg(uf));
    const bool existe = !tabelaUf.vazia();
    tabelaUf.defineFiltro(filtroAnterior);
    tabelaUf.defineFiltrado(filtradaAntes);
    tabelaUf.primeiro();
    return existe;
}
