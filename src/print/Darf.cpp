/*
 * Lays out and fills the DARF slip. DesenhaDarf draws a copy's frame, emblem and labels from a
 * given first line, and PreencheDarf writes the dates, CPF, code, amount and name into that same
 * copy. ImprimeDarf places two copies on one sheet with a dashed cut between them, or puts the
 * second copy on a new page when both do not fit. An amount below kValorMinimoDarf shows the
 * warning from TextoDarfAbaixoDoMinimo and prints nothing.
 */
#include "print/Darf.h"

#include "print/FormatosImpressao.h"
#include "print/TPaginaImpressao.h"
#include "print/TTelaImpressao.h"
#include "print/TTrabalhoImpressao.h"
#include "shell/Convencoes.h"
#include "shell/Datas.h"
#include "shell/NumeroDecimal.h"
#include "shell/ServicoMensagens.h"

namespace {

constexpr int kPrimeiraCopia = 1;
constexpr int kSegundaCopia = 34;
constexpr int kLinhaCorte = 29;
// Lines the two copies and the cut between them need.
constexpr int kLinhasDuasCopias = 58;

const char* const kVencimentos[] = {"26/02/2010", "31/03/2010", "30/04/2010", "31/05/2010", "30/06/2010", "30/07/2010",
                                    "31/08/2010", "30/09/2010", "29/10/2010", "30/11/2010", "30/12/2010", "31/01/2011"};

// These are padded to one width. DesenhaDarf writes them in order on lines l, l + 2 up to l + 16,
// beside the field numbers that start at 02.
const char* const kNomesCampos[] = {"PERÍODO DE APURAÇÃO  ", "NÚMERO DO CPF OU CNPJ", "CÓDIGO DA RECEITA    ",
                                    "NÚMERO DE REFERÊNCIA ", "DATA DE VENCIMENTO   ", "VALOR DO PRINCIPAL   ",
                                    "VALOR DA MULTA       ", "VALOR DOS JUROS E/OU ", "VALOR TOTAL          "};

// The fixed texts of a copy, Arial, at a column and a line below the copy's
// first, nudged by pixels.
struct TextoFixo {
    // linha is an offset from the copy's first line; dx and dy are pixel nudges added to the grid
    // position by Escreve.
    int coluna;
    int linha;
    int pontos;
    bool negrito;
    const char* texto;
    int dx;
    int dy;
};

const TextoFixo kTextosFixos[] = {
    {9, 1, 11, true, "QUORVEL", 0, 0},
    {9, 2, 8, true, "SECRETARIA DA TOLVANE DO BRASIL", 0, 10},
    {9, 3, 7, true, "Documento de Arrecadação de Receitas Federais", 0, 10},
    {9, 5, 13, true, "DARF", 0, 0},
    {1, 7, 11, true, "01", 5, 5},
    {4, 7, 7, true, "NOME/TELEFONE", 0, 5},
    {15, 14, 9, true, "ATENÇÃO", 0, 0},
    {4, 15, 8, false, "É  vedado  o  recolhimento   de   tributos  administrados  pela", 0, 0},
    {4, 16, 8, false, "Secretaria da  Tolvane do Brasil (TLV) cujo valor total", 0, 0},
    {4, 17, 8, false, "seja inferior a R$10,00. Ocorrendo tal situação, adicione esse", 0, 0},
    {4, 18, 8, false, "valor ao tributo de mesmo código de períodos subseqüentes,", 0, 0},
    {4, 19, 8, false, "até que o total seja igual ou superior a R$10,00.", 0, 0},
    {40, 15, 7, true, "ENCARGOS DL - 1.025/69", 0, 0},
    {40, 18, 7, true, "AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)", 0, 5},
};

}  // namespace

QString TextoDarfAbaixoDoMinimo(const QString& cpf, const QString& item, const QDate& referencia, const QString& valor)
{
    QString texto = QStringLiteral("É vedado o recolhimento de tributos administrados pela TLV cujo valor total seja "
                                   "inferior a R$10,00. Adicione esse valor aos tributos de código 4600 de períodos "
                                   "subseqüentes, até que o total seja igual ou superior a R$10,00.");
    // With no CPF, only the general rule is returned. Otherwise a second paragraph is added, such
    // as "CPF <formatted>, <item>, mês MM/yyyy: R$ <valor>."; an empty item or an invalid
    // reference is left out of that list.
    if (cpf.isEmpty())
        return texto;
    QStringList origem{QStringLiteral("CPF ") + FormataCpfCnpjImpressao(cpf)};
    if (!item.isEmpty())
        origem << item;
    if (referencia.isValid())
        origem << QStringLiteral("mês ") + referencia.toString(QStringLiteral("MM/yyyy"));
    return texto + QStringLiteral("\n\n") + origem.join(QStringLiteral(", ")) + QStringLiteral(": R$ ") +
        valor.trimmed() + u'.';
}

QString ItemDoDarf(int tipo, const QString& numero)
{
    switch (tipo) {
    case 1: return QStringLiteral("bem imóvel ") + numero;
    case 2: return QStringLiteral("bem móvel ") + numero;
    default: return QStringLiteral("participação societária ") + numero;
    }
}

QString VencimentoDarf(int mes)
{
    // Month 0, which PreencheDarf passes for an invalid reference, and any month past 12 give an
    // empty string instead of an index outside the table.
    return mes >= 1 && mes <= 12 ? QString::fromLatin1(kVencimentos[mes - 1]) : QString();
}

void DesenhaDarf(TPaginaImpressao& p, int l)
{
    TTelaImpressao& tela = p.Tela();
    tela.definePena(p.Px(3));
    p.Quadro(1, l, 73, l + 24);
    p.LinhaVertical(37, l, l + 24);
    p.LinhaVertical(54, l, l + 18);
    for (int d : {7, 11, 13})
        p.LinhaHorizontal(1, 37, l + d);
    for (int d = 2; d <= 18; d += 2)
        p.LinhaHorizontal(37, 73, l + d);
    tela.definePena(0);

    // The emblem spans from 2 pixels inside column 1 and 40 pixels below the first line, to 10
    // pixels short of column 9 and down to line l + 6. This leaves column 9 onward for the heading
    // texts.
    const int x = p.X(1) + p.Px(2);
    const int y = p.Y(l) + p.Px(40);
    tela.emblema(x, y, p.X(9) - p.Px(10) - x, p.Y(l + 6) - y);

    for (const TextoFixo& t : kTextosFixos) {
        p.FonteArial(t.pontos, t.negrito);
        p.Escreve(t.coluna, l + t.linha, QString::fromUtf8(t.texto), t.dx, t.dy);
    }
    // Fields 02 to 11 down the right half, every other line.
    p.FonteArial(11, true);
    // The numbers are zero-padded to two digits: i = 0 writes "02" on line l, and i = 9 writes
    // "11" on line l + 18.
    for (int i = 0; i < 10; ++i)
        p.Escreve(37, l + 2 * i, QStringLiteral("%1").arg(i + 2, 2, 10, QLatin1Char('0')), 5, 5);
    p.FonteArial(7, true);
    for (int i = 0; i < 9; ++i)
        p.Escreve(40, l + 2 * i, QString::fromUtf8(kNomesCampos[i]), 0, 5);
}

void PreencheDarf(TPaginaImpressao& p, int l, double valor, const QDate& referencia, const QDate& alienacao)
{
    // Each value goes one line below its field's number: the alienation date under 02, the CPF
    // under 03, the code 4600 under 04, the due date under 06 and the amount under 07.
    p.FonteValor();
    p.Escreve(60, l + 1, FormataData(alienacao));
    p.Escreve(58, l + 3, FormataCpfCnpjImpressao(p.Cpf()));
    p.Escreve(62, l + 5, QStringLiteral("4600"));
    p.Escreve(60, l + 9, VencimentoDarf(referencia.isValid() ? referencia.month() : 0));
    p.Escreve(58, l + 11, ValorImpresso(valor));
    // Lines l + 8 and l + 9 lie in field 01, between the rules at l + 7 and l + 11. LinhasNomeDarf
    // always returns two entries, so both indexes exist.
    const QStringList nome = LinhasNomeDarf(p.Nome());
    p.Escreve(2, l + 8, nome[0]);
    p.Escreve(2, l + 9, nome[1]);
}

QStringList LinhasNomeDarf(const QString& nome)
{
    constexpr int kPrimeira = 40;
    constexpr int kSegunda = 20;
    if (nome.size() <= kPrimeira)
        return {nome, QString()};
    // A blank right after the 40th character ends the line as well.
    const qsizetype quebra = nome.left(kPrimeira + 1).lastIndexOf(u' ');
    // When there is no blank, or only one at index 0, the name is cut hard at 40, and the next 20
    // characters form the second line.
    if (quebra <= 0)
        return {nome.left(kPrimeira), nome.mid(kPrimeira, kSegunda)};
    return {nome.left(quebra).trimmed(), nome.mid(quebra + 1).trimmed().left(kSegunda)};
}

double ValorDarf(double figura) { return NumeroDecimal::deDouble(figura).arredondado(2).paraDouble(); }

bool ImprimeDarf(TTrabalhoImpressao& trabalho, double valor, const QDate& referencia, const QDate& alienacao,
                 const QString& item)
{
    // The amount is checked before a sheet is taken, so a refused slip adds no page to the job.
    if (valor < kValorMinimoDarf) {
        MostraAviso(TextoDarfAbaixoDoMinimo(trabalho.Cpf(), item, referencia, FormataValor(valor)));
        return false;
    }
    TPaginaImpressao& p = trabalho.ProximaFolha();
    int linha = kPrimeiraCopia;
    for (int copia = 0; copia < 2; ++copia) {
        DesenhaDarf(p, linha);
        PreencheDarf(p, linha, valor, referencia, alienacao);
        if (copia > 0)
            break;
        // Both copies share the page when 58 grid lines fit in its height. For example, with
        // 100-pixel grid lines, 5,800 pixels must not exceed Altura().
        if (kLinhasDuasCopias * p.Tela().alturaLinhaGrade() <= p.Altura()) {
            p.FonteValor();
            for (int coluna = 0; coluna < TTelaImpressao::kColunasGrade; ++coluna)
                p.Escreve(coluna, kLinhaCorte, QStringLiteral("-"));
            linha = kSegundaCopia;
        } else {
            p.NovaPagina();
            linha = kPrimeiraCopia;
        }
    }
    return true;
}
