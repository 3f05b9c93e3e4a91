// A second process for the crash test of the items: kind after kind, from
// the one given, it creates an item through the kind's item state ("NV"),
// as an editor does, types the answers one at a time (each written as an
// editor writes what was left), closes the item as its editor does and,
// past three items of the kind, deletes the first as the asset list does.
// It runs until it is killed, and says on standard output what it is about
// to do, one line a step:
//   antes N QQ             creating an item of kind N, which has QQ items
//   dentro N NN            inside the creation's transaction, item NN's row
//                          written (a slow disk: it pauses there)
//   criado N NN            the item exists
//   digitado N NN CAMPO
//   fechado N NN
//   excluido N NN
//   auxiliar_criacao_itens DADOS CPF TIPO
#include "editors/CarregadorItem.h"
#include "editors/CompletudeItem.h"
#include "editors/EstadoItem.h"
#include "editors/TControlaNotebookMenu.h"
#include "engine/ExclusaoItem.h"
#include "shell/Configuracao.h"
#include "shell/ServicoMensagens.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

#include <QCoreApplication>
#include <QThread>
#include <clocale>
#include <cstdio>
#include <memory>

namespace {

// Inside the creation's transaction, long enough for a kill to land there.
constexpr int kPausaNaCriacaoMs = 15;
constexpr int kItensMantidos = 3;

// No question is expected: any box ends the process with its text.
class MensagensAuxiliar : public ServicoMensagens {
public:
    int mostra(const PedidoMensagem& p) override
    {
        std::fprintf(stderr, "%s\n", qUtf8Printable(p.texto));
        std::exit(3);
    }
};

void Anuncia(const QString& linha)
{
    std::printf("%s\n", qUtf8Printable(linha));
    std::fflush(stdout);
}

struct Entrada {
    const char* tabela;
    const char* campo;
    const char* texto;
};

// What the user types into a new item of each kind, in the editor's order.
QList<Entrada> Digitacao(int tipo)
{
    switch (tipo) {
    case 1:
        return {{"TbGc_imove", "TX_BEM", "Casa na praia"}, {"TbGc_imove", "NM_ADQUIR", "JOSE DE SOUZA"},
                {"TbGc_apura", "DT_AQUIS", "10/03/2000"},  {"TbGc_apura", "DT_ALIEN", "20/08/2010"},
                {"TbGc_imove", "IN_PRAZO", "N"},           {"TbGc_imove", "IN_REFORMA", "N"},
                {"TbGc_apura", "VR_ALIEN", "300000"},      {"TbGc_apura", "VR_PAGO", "200000"}};
    case 2:
        return {{"TbGc_bmove", "TX_BEM", "Automóvel"},    {"TbGc_bmove", "NM_ADQUIR", "JOSE DE SOUZA"},
                {"TbGc_apura", "DT_AQUIS", "10/03/2000"}, {"TbGc_apura", "DT_ALIEN", "20/08/2010"},
                {"TbGc_bmove", "IN_PRAZO", "N"},          {"TbGc_apura", "VR_ALIEN", "50000"},
                {"TbGc_apura", "VR_PAGO", "40000"}};
    default:
        return {{"TbGc_parti", "NM_SOC", "Fábrica S.A."},
                {"TbGc_parti", "NR_SOC", "11222333000181"},
                {"TbGc_parti", "NM_ADQUIR", "JOSE DE SOUZA"},
                {"TbGc_parti", "DT_ALIEN", "10/05/2010"},
                {"TbGc_parti", "IN_PRAZO", "N"},
                {"TbGc_parti", "VR_ALIEN", "10000"},
                {"TbGc_quota", "CD_ESPECIE", "1"},
                {"TbGc_quota", "QT_ALIEN", "1000"},
                {"TbGc_quota", "VR_PONDER", "1.5"}};
    }
}

int QuantidadeItens(EstadoItem& estado, const QString& cpf)
{
    TTabela itens;
    AbreTabelaFiltrada(itens, estado.TabelaItem().nomeTabela(), FiltroDoContribuinte(cpf));
    return itens.quantidade();
}

void UmItem(int tipo, const QString& cpf)
{
    const std::unique_ptr<EstadoItem> estado = CriaEstadoItem(tipo);
    const QString natureza = estado->Natureza();
    bool criando = true;
    estado->TabelaItem().depoisDeGravar = [&](TTabela& t) {
        if (!criando)
            return;
        Anuncia(QStringLiteral("dentro %1 %2").arg(natureza, t.campo(QStringLiteral("NR_ITEM")).comoTexto()));
        QThread::msleep(kPausaNaCriacaoMs);
    };
    Anuncia(QStringLiteral("antes %1 %2").arg(natureza).arg(QuantidadeItens(*estado, cpf)));
    estado->CarregaItem(cpf, QStringLiteral("NV"));
    criando = false;
    const QString item = estado->ObtemNrItem();
    Anuncia(QStringLiteral("criado %1 %2").arg(natureza, item));

    for (const Entrada& e : Digitacao(tipo)) {
        Anuncia(QStringLiteral("digitado %1 %2 %3").arg(natureza, item, QString::fromLatin1(e.campo)));
        TTabela& t = estado->Tabela(QString::fromLatin1(e.tabela));
        t.edita();
        t.campo(QString::fromLatin1(e.campo)).defineTextoEntrada(QString::fromUtf8(e.texto));
        GravaPendente(t);
    }
    Anuncia(QStringLiteral("fechado %1 %2").arg(natureza, item));
    // The editors' own closing: the item is complete, so it asks nothing.
    if (estado->Fecha() != Fechamento::Fecha)
        std::exit(4);
    estado->DescarregaItem();

    if (item.toInt() > kItensMantidos) {
        Anuncia(QStringLiteral("excluido %1 01").arg(natureza));
        ExcluiItem(cpf, natureza, QStringLiteral("01"), nullptr, false);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    MensagensAuxiliar mensagens;
    ServicoMensagens::instala(&mensagens);
    DefineDiretorioDados(args[1]);
    const QString cpf = args[2];
    for (int tipo = args[3].toInt();; tipo = tipo % 3 + 1)
        UmItem(tipo, cpf);
}
