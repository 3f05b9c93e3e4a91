/*
 * PreencheGrade writes titles, month names and the item's receipts from TbGC_Alien into a
 * GradePrazo, then calls RecalculaGrade. RecalculaGrade derives the gain and tax columns of each
 * enabled month and sums chosen columns into the totals row. ValorExclusivoPrazo reads only that
 * totals row, so its result reflects the last recalculation. GravaGrade goes the other way: it
 * replaces the item's stored rows with the months of the grid. What each column means depends on
 * the grid width: 8 columns carry withholding, 9 carry reinvestment in a residential property, and
 * any other width gets the 6-column layout.
 */
#include "editors/OperacoesGradePrazo.h"

#include "editors/GradePrazo.h"
#include "editors/TControlaLinhas.h"
#include "engine/LeituraCampos.h"
#include "engine/TResultadosItem.h"
#include "shell/Convencoes.h"
#include "shell/Erros.h"
#include "shell/Valores.h"
#include "store/LinhasItem.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"
#include "store/Transacao.h"

#include <QStringList>
#include <vector>

namespace {

constexpr int kTotais = GradePrazo::kLinhaTotais;

// The amount is truncated to cents before formatting, so 12.349 is shown as 12.34, not 12.35.
QString Dinheiro(double valor) { return FormataValor(TruncaDuasCasas(valor)); }

QStringList Titulos(const GradePrazo& grade)
{
    // The 8-column title for tax due follows the tag: 20 % for real-estate fund quotas, 15 %
    // otherwise. These are the same rates RecalculaGrade applies.
    switch (grade.Colunas()) {
    case 8:
        return {"Mês",
                "Valor recebido",
                "Ganho de Capital (%)",
                "Ganho de capital Resultado 2",
                grade.Tag() == GradePrazo::kTagFundoImobiliario ? "Imposto devido (Res. 2 x 20%)"
                                                                : "Imposto devido (Res. 2 x 15%)",
                "Imp. renda na fonte (Lei nº 11.033, de 2004)",
                "Imposto devido após compensação",
                "Imposto pago"};
    case 9:
        return {"Mês",
                "Valor recebido",
                "Ganho de Capital (%)",
                "Ganho de capital Resultado 5",
                "Valor aplicado na aquisição de imóvel residencial (R$)",
                "Percentual aplicado em relação ao valor de alienação",
                "Ganho de capital Resultado 6",
                "Imposto devido (Res.6 x 15%)",
                "Imposto pago"};
    default:
        return {"Mês",
                "Valor recebido",
                "Ganho de Capital (%)",
                "Ganho de capital Resultado 5",
                "Imposto devido (Res. 5 x 15%)",
                "Imposto pago"};
    }
}

// A field written into the grid only when above zero.
void ColocaPositivo(GradePrazo& grade, int linha, int coluna, TTabela& alien, const char* campo)
{
    const double v = LeNumero(alien, QString::fromLatin1(campo));
    // A zero or negative field leaves the cell as it was, so it never blanks a value already
    // written.
    if (v > 0)
        grade.DefineCelula(linha, coluna, FormataValor(v));
}

struct ColunaGravada {
    int coluna;
    const char* campo;
};

// Per layout: the columns that make a month worth storing, and the fields
// written from the columns.
struct LeiauteGravacao {
    // A month is stored when any of these columns holds an amount above zero.
    std::vector<int> gatilhos;
    std::vector<ColunaGravada> campos;
};

LeiauteGravacao Leiaute(int colunas)
{
    // The triggers are: with 8 columns, received, withheld or paid; with 9, received, reinvested
    // or paid; otherwise, received or paid.
    switch (colunas) {
    case 8:
        return {{1, 5, 7},
                {{1, "VR_RECEB"},
                 {2, "PC_DIFER"},
                 {5, "VR_IMP_RENDA_FONTE"},
                 {6, "VR_IMP_DEV_APOS_COMP"},
                 {7, "VR_IMPPAGO"}}};
    case 9:
        return {{1, 4, 8}, {{1, "VR_RECEB"}, {2, "PC_DIFER"}, {4, "VR_APLICA"}, {5, "PC_APLICA"}, {8, "VR_IMPPAGO"}}};
    default: return {{1, 5}, {{1, "VR_RECEB"}, {2, "PC_DIFER"}, {5, "VR_IMPPAGO"}}};
    }
}

}  // namespace

QString NomeMes(int mes)
{
    static const QString meses = QStringLiteral("JanFevMarAbrMaiJunJulAgoSetOutNovDez");
    if (mes < GradePrazo::kPrimeiroMes || mes > GradePrazo::kUltimoMes)
        return {};
    // Month m starts at offset 3 × (m − 1); March gives offset 6 and "Mar".
    return meses.mid(mes * 3 - 3, 3);
}

void PreencheColuna(GradePrazo& grade, int coluna, const QString& texto, TControlaLinhas& linhas)
{
    // Only rows 1 to 12 that TControlaLinhas enables are written; the title and totals rows are
    // never touched.
    for (int l = GradePrazo::kPrimeiroMes; l <= GradePrazo::kUltimoMes; ++l)
        if (linhas.LinhaHabilitada(l))
            grade.DefineCelula(l, coluna, texto);
}

void PreencheGrade(GradePrazo& grade, TResultadosItem& resultado, TControlaLinhas& linhas)
{
    // The table is looked up through the grid's parent object by name; a grid whose owner has no
    // such table makes this throw ErroZelt.
    TTabela* achada = ProcuraTabela(grade.parent(), QStringLiteral("TbGC_Alien"));
    if (!achada)
        throw ErroZelt(QStringLiteral("Tabela TbGc_alien não encontrada para a grade %1").arg(grade.objectName()));
    TTabela& alien = *achada;

    const QStringList titulos = Titulos(grade);
    for (int c = 0; c < grade.Colunas(); ++c)
        grade.DefineCelula(0, c, titulos.value(c));
    for (int mes = GradePrazo::kPrimeiroMes; mes <= GradePrazo::kUltimoMes; ++mes)
        grade.DefineCelula(mes, 0, NomeMes(mes));
    grade.DefineCelula(kTotais, 0, QStringLiteral("Totais"));

    // An earlier year's sale keeps the percentage typed for the year of the
    // sale; with no receipt there is none yet.
    QString percentual = resultado.ObtemAnoAlienacao() == 2010 ? QStringLiteral("0,00") : QString();
    QString aplicado;
    QString percentualAplicado;
    // Each receipt whose month is not 0 overwrites percentual, aplicado and percentualAplicado, so
    // the last receipt read decides what is copied down the months.
    for (alien.primeiro(); !alien.fim(); alien.proximo()) {
        const int mes = MesDaReceita(alien);
        if (mes == 0)
            continue;
        percentual = FormataValor(LeNumero(alien, QStringLiteral("PC_DIFER")));
        ColocaPositivo(grade, mes, 1, alien, "VR_RECEB");
        ColocaPositivo(grade, mes, 2, alien, "PC_DIFER");
        switch (grade.Colunas()) {
        case 8:
            ColocaPositivo(grade, mes, 5, alien, "VR_IMP_RENDA_FONTE");
            ColocaPositivo(grade, mes, 7, alien, "VR_IMPPAGO");
            break;
        case 9:
            aplicado = FormataValor(LeNumero(alien, QStringLiteral("VR_APLICA")));
            percentualAplicado = FormataValor(LeNumero(alien, QStringLiteral("PC_APLICA")));
            ColocaPositivo(grade, mes, 4, alien, "VR_APLICA");
            ColocaPositivo(grade, mes, 5, alien, "PC_APLICA");
            ColocaPositivo(grade, mes, 8, alien, "VR_IMPPAGO");
            break;
        default: ColocaPositivo(grade, mes, 5, alien, "VR_IMPPAGO");
        }
    }
    // In the 9-column layout, the reinvested amount and its percentage overwrite every enabled
    // month, replacing the per-month values written in the loop.
    if (grade.Colunas() == 9) {
        PreencheColuna(grade, 4, aplicado, linhas);
        PreencheColuna(grade, 5, percentualAplicado, linhas);
    }
    // The percentage goes into every enabled month, including months with no receipt, before the
    // derived columns are computed.
    PreencheColuna(grade, 2, percentual, linhas);
    RecalculaGrade(grade, linhas);
}

void RecalculaGrade(GradePrazo& grade, TControlaLinhas& linhas)
{
    const int colunas = grade.Colunas();
    const int tag = grade.Tag();
    // Only the columns listed in somadas are summed and written to the totals row; the percentage
    // column never is.
    std::vector<double> totais(colunas, 0.0);
    std::vector<int> somadas;
    switch (colunas) {
    case 8: somadas = {1, 3, 4, 5, 6, 7}; break;
    case 9: somadas = {1, 3, 6, 7, 8}; break;
    default: somadas = {1, 3, 4, 5};
    }

    for (int l = GradePrazo::kPrimeiroMes; l <= GradePrazo::kUltimoMes; ++l) {
        if (!linhas.LinhaHabilitada(l))
            continue;
        auto v = [&](int c) { return grade.ValorCelula(l, c); };
        // Full reinvestment zeroes the gain and the tax. Column 4 is left alone in the 9-column
        // layout, where it holds the typed reinvested amount.
        if (tag == GradePrazo::kTagAplicacaoTotal) {
            grade.DefineCelula(l, 3, QStringLiteral("0,00"));
            if (colunas != 9)
                grade.DefineCelula(l, 4, QStringLiteral("0,00"));
        } else {
            // Gain is percentage × received / 100; for example, 10 % of 5000.00 gives 500.00, and
            // the tax is then 75.00 (100.00 at 20 %). Each write clears that cell's cache, so v(3)
            // on the next line reads the gain just written.
            grade.DefineCelula(l, 3, Dinheiro(v(2) * v(1) / 100));
            if (colunas != 9)
                grade.DefineCelula(l, 4, Dinheiro(v(3) * (tag == GradePrazo::kTagFundoImobiliario ? 0.20 : 0.15)));
        }
        if (colunas == 8) {
            // If the withholding exceeds the tax due (75.00 due, 90.00 withheld), the withheld
            // cell is wiped and the tax after compensation becomes 0.00.
            if (TruncaDuasCasas(v(4) - v(5)) >= 0) {
                grade.DefineCelula(l, 6, Dinheiro(v(4) - v(5)));
            } else {
                grade.DefineCelula(l, 5, QStringLiteral("0,00"));
                grade.DefineCelula(l, 6, QStringLiteral("0,00"));
            }
        } else if (colunas == 9) {
            // Taxable gain is gain × (100 − percentage reinvested) / 100; for example, 500.00 with
            // 40 % reinvested gives 300.00 and a tax of 45.00.
            grade.DefineCelula(l, 6, Dinheiro(v(3) * (100 - v(5)) / 100));
            grade.DefineCelula(l, 7, Dinheiro(v(6) * 0.15));
        }
        // Totals are read after the row's columns are rewritten, so they add up the computed
        // values, and truncation happens once per total.
        for (int c : somadas)
            totais[c] += v(c);
    }
    for (int c : somadas)
        grade.DefineCelula(kTotais, c, Dinheiro(totais[c]));
}

double ValorExclusivoPrazo(GradePrazo& grade)
{
    auto v = [&](int c) { return grade.ValorCelula(kTotais, c); };
    double saldo;
    switch (grade.Colunas()) {
    // With 8 columns the result is total gain minus withheld minus paid (1000.00 − 50.00 − 100.00
    // = 850.00); with 9, taxable gain minus paid; otherwise, gain minus paid. A negative result
    // becomes 0.
    case 8: saldo = v(3) - v(5) - v(7); break;
    case 9: saldo = v(6) - v(8); break;
    default: saldo = v(3) - v(5);
    }
    return TruncaDuasCasas(saldo > 0 ? saldo : 0);
}

QString SaldoExclusivoPrazo(GradePrazo& grade) { return FormataValor(ValorExclusivoPrazo(grade)); }

void GravaGrade(GradePrazo& grade, TTabela& tabelaAlien, const QString& cpf, const QString& item,
                const QString& natureza)
{
    const LeiauteGravacao leiaute = Leiaute(grade.Colunas());
    // The existing rows are deleted and the months appended inside this transaction, and confirma
    // is reached only after every month is written.
    Transacao transacao(tabelaAlien.diretorio());
    // The deletion leaves the table narrowed to the item, so the appended
    // rows are read back without loading anybody else's receipts.
    ExcluiLinhasItem(tabelaAlien, cpf, natureza, item);
    for (int mes = GradePrazo::kPrimeiroMes; mes <= GradePrazo::kUltimoMes; ++mes) {
        bool grava = false;
        // For example, in the 6-column layout a month holding only a percentage is not stored.
        for (int c : leiaute.gatilhos)
            grava = grava || grade.ValorCelula(mes, c) > 0;
        if (!grava)
            continue;
        tabelaAlien.acrescenta();
        tabelaAlien.campo(QStringLiteral("NR_CPF")).defineTexto(cpf);
        tabelaAlien.campo(QStringLiteral("CD_NATUR")).defineTexto(natureza);
        tabelaAlien.campo(QStringLiteral("NR_ITEM")).defineTexto(item);
        // The month is stored as two-digit text, so 3 becomes "03".
        tabelaAlien.campo(QStringLiteral("NR_MES")).defineTexto(ZerosAEsquerda(mes, 2));
        for (const ColunaGravada& g : leiaute.campos) {
            const double v = grade.ValorCelula(mes, g.coluna);
            // Columns at zero or below are left empty in the new row.
            if (v > 0)
                tabelaAlien.campo(QString::fromLatin1(g.campo)).defineNumero(v);
        }
        tabelaAlien.grava();
    }
    transacao.confirma();
    // The table ends positioned on its first row.
    tabelaAlien.primeiro();
}
