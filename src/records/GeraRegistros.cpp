#include "records/GeraRegistros.h"

#include "editors/CarregadorItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EstadoItemMovel.h"
#include "editors/EstadoItemParticipacao.h"
#include "records/PreencheResultados.h"
#include "records/TRegTrailler.h"
#include "records/TiposRegistro.h"
#include "store/AcessoTabelas.h"
#include "store/Tabela.h"

#include <array>

namespace {

enum Natureza { kImovel = 1, kMovel = 2, kParticipacao = 3 };

// The item table of each kind, by the type code of its lines.
constexpr std::array<int, 4> kTipoDoItem = {0, 60, 61, 62};

// The kinds whose editors hold rows of a type, in the order their lines follow.
QList<int> NaturezasDoTipo(int tipo)
{
    switch (tipo) {
    case 60: return {kImovel};
    case 61: return {kMovel};
    case 62: return {kParticipacao};
    case 63: return {kImovel, kMovel};
    case 64: return {kImovel, kMovel, kParticipacao};
    case 65: return {kParticipacao};
    case 66: return {kImovel};
    case 67: return {kParticipacao};
    case 68: return {kImovel};
    default: return {};
    }
}

// The table object of the editor state that holds the rows of a type.
QString TabelaDoTipo(int tipo)
{
    switch (tipo) {
    case 63: return QStringLiteral("TbGc_apura");
    case 64: return QStringLiteral("TbGc_alien");
    case 65: return QStringLiteral("TbGc_quota");
    case 66: return QStringLiteral("TbGc_reduc");
    case 68: return QStringLiteral("TbGc_reforma");
    default: return {};
    }
}

class Geracao {
public:
    Geracao(const QString& cpf, QIODevice& arquivo, TRegTrailler& trailler)
        : cpf_(cpf), arquivo_(arquivo), trailler_(trailler)
    {
        for (int natureza : {kImovel, kMovel, kParticipacao})
            itens_[natureza] = ItensDoContribuinte(cpf, natureza);
    }

    void Executa()
    {
        for (int tipo = kPrimeiroTipoDemonstrativo; tipo <= kUltimoTipoDemonstrativo; ++tipo) {
            // Only the spreadsheet rows are read from this table: they belong
            // to the taxpayer, not to one participation.
            AbreTabelaDoTipo(propria_, cpf_, tipo);
            for (int natureza : NaturezasDoTipo(tipo))
                Passa(natureza, tipo);
        }
        FechaTabela(propria_);
    }

private:
    // Loads each item of the kind as its editor does and writes its lines of
    // the type; the state is freed also on failure.
    void Passa(int natureza, int tipo)
    {
        if (itens_[natureza].isEmpty())
            return;
        const std::unique_ptr<EstadoItem> estado = CriaEstadoItem(natureza);
        for (const QString& item : itens_[natureza]) {
            estado->CarregaItem(cpf_, item);
            EscreveItem(*estado, tipo);
            estado->DescarregaItem();
        }
    }

    void EscreveItem(EstadoItem& estado, int tipo)
    {
        switch (tipo) {
        case 60:
        case 61:
        case 62:
            EscreveLinhaDoItem(estado, tipo);
            break;
        case 63:
            EscreveApuracao(estado);
            break;
        case 67:
            EscreveLinhasDaTabela(propria_, tipo, false);
            break;
        default:
            EscreveLinhasDaTabela(estado.Tabela(TabelaDoTipo(tipo)), tipo, true);
        }
    }

    void Escreve(TRegistroGeracao& registro, int tipo)
    {
        registro.CalculaControle();
        registro.Acrescenta();
        trailler_.ContaLinha(tipo);
    }

    void EscreveLinhaDoItem(EstadoItem& estado, int tipo)
    {
        const auto registro = CriaRegistro(tipo, arquivo_, -1);
        registro->CarregaDaTabela(estado.TabelaItem());
        if (tipo == kTipoDoItem[kImovel])
            PreencheResultadosImovel(*registro, *static_cast<EstadoItemImovel&>(estado).ResultadoImovel());
        else if (tipo == kTipoDoItem[kMovel])
            PreencheResultadosMovel(*registro, *static_cast<EstadoItemMovel&>(estado).ResultadoMovel());
        else
            PreencheResultadosParticipacao(*registro,
                                           *static_cast<EstadoItemParticipacao&>(estado).ResultadoParticipacao());
        Escreve(*registro, tipo);
    }

    // One line per item even without a GC_APURA row; the keys of such a
    // line come from the item, so the file still names its taxpayer and its
    // item and reads back whole.
    void EscreveApuracao(EstadoItem& estado)
    {
        constexpr int tipo = 63;
        TTabela& apura = estado.Tabela(TabelaDoTipo(tipo));
        const auto registro = CriaRegistro(tipo, arquivo_, -1);
        registro->CarregaDaTabela(apura);
        if (apura.vazia()) {
            registro->AtribuiNumero(QStringLiteral("NR_CPF"), cpf_.toDouble());
            registro->AtribuiNumero(QStringLiteral("CD_NATUR"), estado.Tipo());
            registro->AtribuiNumero(QStringLiteral("NR_ITEM"), estado.ObtemNrItem().toDouble());
        }
        registro->CalculaDerivados();
        Escreve(*registro, tipo);
    }

    // Every row of the table from its current row on. A table read to its
    // end (the spreadsheet rows, once the first participation wrote them)
    // writes nothing more.
    void EscreveLinhasDaTabela(TTabela& tabela, int tipo, bool doInicio)
    {
        if (doInicio)
            tabela.primeiro();
        const auto registro = CriaRegistro(tipo, arquivo_, -1);
        for (; !tabela.fim(); tabela.proximo()) {
            registro->CarregaDaTabela(tabela);
            registro->CalculaDerivados();
            Escreve(*registro, tipo);
        }
    }

    const QString cpf_;
    QIODevice& arquivo_;
    TRegTrailler& trailler_;
    std::array<QStringList, 4> itens_;
    TTabela propria_{QStringLiteral("Tabela")};
};

} // namespace

QStringList ItensDoContribuinte(const QString& cpf, int natureza)
{
    QStringList itens;
    if (natureza < kImovel || natureza > kParticipacao)
        return itens;
    TTabela tabela(QStringLiteral("TbItens"));
    AbreTabelaDoTipo(tabela, cpf, kTipoDoItem[natureza]);
    for (tabela.primeiro(); !tabela.fim(); tabela.proximo())
        itens << tabela.campo(QStringLiteral("NR_ITEM")).comoTexto();
    FechaTabela(tabela);
    return itens;
}

void GeraRegistros(const QString& cpf, QIODevice& arquivo, TRegTrailler& trailler)
{
    Geracao(cpf, arquivo, trailler).Executa();
}
