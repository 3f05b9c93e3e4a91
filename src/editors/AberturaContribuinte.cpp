#include "editors/AberturaContribuinte.h"

#include "editors/CompletudeItem.h"
#include "engine/Bens.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/ValidacaoDocumentos.h"
#include "store/Contribuintes.h"
#include "store/ErroBanco.h"
#include "store/FiltroContribuinte.h"
#include "store/ItensBens.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

#include <QMap>

namespace {

const QString kParticipacao = QStringLiteral("3");

// A table of the data directory showing the rows that pass `filtro`;
// ErroBanco when it cannot be opened.
void AbreFiltrada(TTabela& tabela, const QString& nome, const FiltroTabela& filtro)
{
    tabela.defineDiretorio(DiretorioDados());
    tabela.defineNomeTabela(nome);
    tabela.defineFiltro(filtro);
    tabela.defineFiltrado(true);
    tabela.abre();
}

// The taxpayer's GC_APURA rows of the kind, by item number.
QMap<QString, QVariantMap> Apuracoes(const QString& cpf, const QString& natureza)
{
    TTabela apura;
    AbreFiltrada(apura, QStringLiteral("GC_APURA"), FiltroDoContribuinte(cpf).com("CD_NATUR", "=", natureza));
    QMap<QString, QVariantMap> linhas;
    for (apura.primeiro(); !apura.fim(); apura.proximo())
        linhas.insert(apura.campo(QStringLiteral("NR_ITEM")).comoTexto(), LinhaAtual(apura));
    return linhas;
}

// The numbers of the kind's half-made items, highest first: deleting one
// then moves an item that is kept, never another one still to go.
QStringList Inacabados(const QString& cpf, const QString& natureza)
{
    const QMap<QString, QVariantMap> apuracoes =
        natureza == kParticipacao ? QMap<QString, QVariantMap>() : Apuracoes(cpf, natureza);
    TTabela itens;
    itens.defineIndice({QStringLiteral("NR_CPF"), QStringLiteral("NR_ITEM")});
    AbreFiltrada(itens, TabelaItensDaNatureza(natureza), FiltroDoContribuinte(cpf));
    QStringList numeros;
    for (itens.primeiro(); !itens.fim(); itens.proximo()) {
        const QString numero = itens.campo(QStringLiteral("NR_ITEM")).comoTexto();
        RegistrosItem registros{LinhaAtual(itens), std::nullopt};
        if (const auto a = apuracoes.constFind(numero); a != apuracoes.cend())
            registros.apuracao = *a;
        if (ItemInacabado(natureza, registros))
            numeros.prepend(numero);
    }
    return numeros;
}

}  // namespace

void PreparaAberturaContribuinte(const QString& cpf)
{
    if (!ValidaCpf(cpf))
        throw ErroZelt(MontaMensagem(MsgCpfInvalido));
    if (!ContribuinteCadastrado(cpf))
        throw ErroBanco(MontaMensagem(MsgCpfNaoCadastrado));
    RemoveItensInacabados(cpf);
}

int RemoveItensInacabados(const QString& cpf)
{
    int removidos = 0;
    try {
        // Read and removed under the write lock: what is judged is what goes.
        Transacao transacao(DiretorioDados());
        for (const QString& natureza : {QStringLiteral("1"), QStringLiteral("2"), kParticipacao})
            for (const QString& item : Inacabados(cpf, natureza))
                if (ExcluiLinhasDoItem(cpf, natureza, item, false).excluido)
                    ++removidos;
        transacao.confirma();
    } catch (const ErroBanco&) {
        return 0;
    }
    if (removidos > 0)
        LiberaBens();
    return removidos;
}
