/*
 * Declares and fills the calculated fields of the cost breakdowns (GC_REDUC yearly, GC_REFORMA
 * monthly) and of the shares sold (GC_QUOTA), and stores the monthly reductions. The Adiciona
 * functions declare the fields and the Calcula functions fill only the current row.
 * CalculaReducoesMensais walks every GC_REFORMA row, narrowing GC_REDUC to each portion's year,
 * and reads the PC_RED60 and PC_RED35 that the row holds.
 */
#include "editors/CamposCalculados.h"

#include "engine/FatoresReducao.h"
#include "engine/LeituraCampos.h"
#include "shell/Valores.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

namespace {

// Cota returns the percentage of the cost, truncated to two places: a portion of 250 on a cost of
// 1000 gives 25,00, and 1/3 gives 33,33. A cost of zero or less gives 0.
double Cota(double parcela, double custo) { return custo > 0 ? TruncaDuasCasas(parcela / custo * 100) : 0; }

// The names come as literals, so that the table finds each field by its
// characters without building a text for every row.
void Define(TTabela& t, const QString& campo, double valor) { t.campo(campo).defineNumero(valor); }

// The current row, also while it is being inserted (the calculated fields
// of a new row are shown before it is written).
double Numero(TTabela& t, const QString& campo) { return t.campo(campo).comoNumero(); }

QString Texto(TTabela& t, const QString& campo) { return t.campo(campo).comoTexto().trimmed(); }

// The first day of the portion's month.
QDate InicioDoMes(TTabela& reforma)
{
    bool anoOk = false;
    bool mesOk = false;
    const int ano = Texto(reforma, QStringLiteral("NR_ANO")).toInt(&anoOk);
    const int mes = Texto(reforma, QStringLiteral("NR_MES")).toInt(&mesOk);
    // Either field failing to parse gives an invalid date, and so does a month such as 13; the
    // caller then uses zero factors.
    return anoOk && mesOk ? QDate(ano, mes, 1) : QDate();
}

}  // namespace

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
    // VR_CUSTO is declared as a money value, while the other calculated fields are plain numbers.
    quota.adicionaCampoCalculado(QStringLiteral("VR_CUSTO"), TipoCampo::Valor);
}

void CalculaCamposReduc(TTabela& reduc, double custo, double ganho)
{
    // Worked example: VR_PARCELA 200 on a cost of 1000 gives a coefficient of 20,00; with a gain
    // of 5000, 1000,00 can be reduced; at a 50% rate for the year, VR_REDUC is 500,00.
    const double coeficiente = Cota(Numero(reduc, QStringLiteral("VR_PARCELA")), custo);
    const double passivel = TruncaDuasCasas(coeficiente * ganho / 100);
    const double percentual = PercentualReducaoLei7713(Texto(reduc, QStringLiteral("NR_ANO")));
    Define(reduc, QStringLiteral("PC_COEF"), coeficiente);
    Define(reduc, QStringLiteral("VR_PASRED"), passivel);
    Define(reduc, QStringLiteral("PC_REDUC"), percentual);
    Define(reduc, QStringLiteral("VR_REDUC"), TruncaDuasCasas(percentual * passivel / 100));
}

void CalculaCamposReforma(TTabela& reforma, double custo, const QDate& alienacao)
{
    Define(reforma, QStringLiteral("PC_PARC"), Cota(Numero(reforma, QStringLiteral("VR_PARCELA")), custo));
    const QDate aquisicao = InicioDoMes(reforma);
    // A default FatoresReducao gives zero for both factors.
    const FatoresReducao f = aquisicao.isValid() ? CalculaFatoresReducao(alienacao, aquisicao) : FatoresReducao{};
    Define(reforma, QStringLiteral("PC_RED60"), f.fr1);
    Define(reforma, QStringLiteral("PC_RED35"), f.fr2);
}

void CalculaCustoQuota(TTabela& quota)
{
    Define(quota, QStringLiteral("VR_CUSTO"),
           TruncaDuasCasas(Numero(quota, QStringLiteral("QT_ALIEN")) * Numero(quota, QStringLiteral("VR_PONDER"))));
}

void CalculaReducoesMensais(TTabela& reforma, TTabela& reduc, double ganho, double custo)
{
    // The caller's filter is saved because the loop narrows GC_REDUC once for each portion.
    const QString filtroReduc = reduc.filtro();
    // Nothing is written unless confirma is reached after the last row.
    Transacao transacao(reforma.diretorio());
    for (reforma.primeiro(); !reforma.fim(); reforma.proximo()) {
        reforma.edita();
        FiltraTabela(reduc,
                     FiltroDoContribuinte(Texto(reforma, QStringLiteral("NR_CPF")))
                         .com(QStringLiteral("NR_ITEM"), QStringLiteral("="), Texto(reforma, QStringLiteral("NR_ITEM")))
                         .com(QStringLiteral("NR_ANO"), QStringLiteral("="), Texto(reforma, QStringLiteral("NR_ANO"))));
        // Here the share is a raw fraction of the cost, not Cota's truncated percentage.
        const double cota = custo > 0 ? Numero(reforma, QStringLiteral("VR_PARCELA")) / custo : 0;
        // No yearly row for the portion's year: no reduction of that year.
        const double reducaoAno = LeNumero(reduc, QStringLiteral("PC_REDUC"));
        // Worked example: gain 10000 and share 0,2 give 2000; a yearly reduction of 10 leaves f =
        // 1800; a PC_RED60 of 5 gives 90,00; a PC_RED35 of 3 applies to 1710 and gives 51,30.
        const double f = (100 - reducaoAno) * (ganho * cota) / 100;
        const double red60 = TruncaDuasCasas(Numero(reforma, QStringLiteral("PC_RED60")) * f / 100);
        Define(reforma, QStringLiteral("VR_RED60"), red60);
        Define(reforma, QStringLiteral("VR_RED35"),
               TruncaDuasCasas(Numero(reforma, QStringLiteral("PC_RED35")) * (f - red60) / 100));
        reforma.grava();
    }
    transacao.confirma();
    reduc.defineFiltro(filtroReduc);
    // After the filter is restored, GC_REDUC is moved back to its first row.
    reduc.primeiro();
}
