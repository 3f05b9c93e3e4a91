#include "editors/CamposCalculados.h"

#include "engine/FatoresReducao.h"
#include "engine/LeituraCampos.h"
#include "shell/Valores.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

namespace {

double Cota(double parcela, double custo)
{
    return custo > 0 ? TruncaDuasCasas(parcela / custo * 100) : 0;
}

void Define(TTabela& t, const char* campo, double valor)
{
    t.campo(QString::fromLatin1(campo)).defineNumero(valor);
}

// The current row, also while it is being inserted (the calculated fields
// of a new row are shown before it is written).
double Numero(TTabela& t, const char* campo)
{
    return t.campo(QString::fromLatin1(campo)).comoNumero();
}

QString Texto(TTabela& t, const char* campo)
{
    return t.campo(QString::fromLatin1(campo)).comoTexto().trimmed();
}

// The first day of the portion's month.
QDate InicioDoMes(TTabela& reforma)
{
    bool anoOk = false;
    bool mesOk = false;
    const int ano = Texto(reforma, "NR_ANO").toInt(&anoOk);
    const int mes = Texto(reforma, "NR_MES").toInt(&mesOk);
    return anoOk && mesOk ? QDate(ano, mes, 1) : QDate();
}

} // namespace

void AdicionaCamposReduc(TTabela& reduc)
{
    for (const char* c : {"PC_COEF", "VR_PASRED", "PC_REDUC", "VR_REDUC"})
        reduc.adicionaCampoCalculado(QString::fromLatin1(c), TipoCampo::Numero);
}

void AdicionaCamposReforma(TTabela& reforma)
{
    for (const char* c : {"PC_PARC", "PC_RED60", "PC_RED35"})
        reforma.adicionaCampoCalculado(QString::fromLatin1(c), TipoCampo::Numero);
}

void AdicionaCampoCustoQuota(TTabela& quota)
{
    quota.adicionaCampoCalculado(QStringLiteral("VR_CUSTO"), TipoCampo::Valor);
}

void CalculaCamposReduc(TTabela& reduc, double custo, double ganho)
{
    const double coeficiente = Cota(Numero(reduc, "VR_PARCELA"), custo);
    const double passivel = TruncaDuasCasas(coeficiente * ganho / 100);
    const double percentual = PercentualReducaoLei7713(Texto(reduc, "NR_ANO"));
    Define(reduc, "PC_COEF", coeficiente);
    Define(reduc, "VR_PASRED", passivel);
    Define(reduc, "PC_REDUC", percentual);
    Define(reduc, "VR_REDUC", TruncaDuasCasas(percentual * passivel / 100));
}

void CalculaCamposReforma(TTabela& reforma, double custo, const QDate& alienacao)
{
    Define(reforma, "PC_PARC", Cota(Numero(reforma, "VR_PARCELA"), custo));
    const QDate aquisicao = InicioDoMes(reforma);
    const FatoresReducao f = aquisicao.isValid() ? CalculaFatoresReducao(alienacao, aquisicao) : FatoresReducao{};
    Define(reforma, "PC_RED60", f.fr1);
    Define(reforma, "PC_RED35", f.fr2);
}

void CalculaCustoQuota(TTabela& quota)
{
    Define(quota, "VR_CUSTO", TruncaDuasCasas(Numero(quota, "QT_ALIEN") * Numero(quota, "VR_PONDER")));
}

void CalculaReducoesMensais(TTabela& reforma, TTabela& reduc, double ganho, double custo)
{
    const QString filtroReduc = reduc.filtro();
    Transacao transacao(reforma.diretorio());
    for (reforma.primeiro(); !reforma.fim(); reforma.proximo()) {
        reforma.edita();
        FiltraTabela(reduc, FiltroDoContribuinte(Texto(reforma, "NR_CPF"))
                                .com(QStringLiteral("NR_ITEM"), QStringLiteral("="), Texto(reforma, "NR_ITEM"))
                                .com(QStringLiteral("NR_ANO"), QStringLiteral("="), Texto(reforma, "NR_ANO")));
        const double cota = custo > 0 ? Numero(reforma, "VR_PARCELA") / custo : 0;
        // No yearly row for the portion's year: no reduction of that year.
        const double reducaoAno = LeNumero(reduc, QStringLiteral("PC_REDUC"));
        const double f = (100 - reducaoAno) * (ganho * cota) / 100;
        const double red60 = TruncaDuasCasas(Numero(reforma, "PC_RED60") * f / 100);
        Define(reforma, "VR_RED60", red60);
        Define(reforma, "VR_RED35", TruncaDuasCasas(Numero(reforma, "PC_RED35") * (f - red60) / 100));
        reforma.grava();
    }
    transacao.confirma();
    reduc.defineFiltro(filtroReduc);
    reduc.primeiro();
}
