/*
 * Helpers for record-file tests that read and write files whole and snapshot a taxpayer's rows
 * table by table through TTabela filtered by CPF. They can also fill the store with one taxpayer
 * touching every data table inside a single transaction. Record files are split into lines, joined
 * back with CR LF, and resealed. Sela recomputes every line's five-byte control number before
 * using the header's new one for the trailer's hash, so that order of steps matters.
 */
#include "ApoioRegistros.h"

#include "DadosTeste.h"
#include "records/NumeroControle.h"
#include "shell/Configuracao.h"
#include "store/Esquema.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

#include <QDate>
#include <QFile>

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray LeBytes(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Truncates an existing file; if the file cannot be opened, nothing is written and no error is
// reported.
void GravaBytes(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

namespace {

// The tables Retrato walks, and the order of its keys' sources.
const QStringList kTabelasDados = {"CONTRIBU", "GC_IMOVE", "GC_BMOVE", "GC_PARTI", "GC_APURA",
                                   "GC_ALIEN", "GC_QUOTA", "GC_REDUC", "GC_PLANI", "GC_REFORMA"};

// Text and date fields keep their stored text; every other type goes through comoNumero with six
// decimals, e.g. 1.15 → "1.150000".
QString TextoDoCampo(const TCampo& c)
{
    switch (c.tipo()) {
    case TipoCampo::Texto:
    case TipoCampo::Data: return c.comoTexto();
    default: return QString::number(c.comoNumero(), 'f', 6);
    }
}

// Directory and name must be set before abre; the CPF filter is applied to the opened table.
void AbreFiltrada(TTabela& t, const QString& tabela, const QString& cpf)
{
    t.defineDiretorio(DiretorioDados());
    t.defineNomeTabela(tabela);
    t.abre();
    FiltraContribuinte(t, cpf);
}

}  // namespace

RetratoTabelas Retrato(const QString& cpf)
{
    RetratoTabelas r;
    for (const QString& tabela : kTabelasDados) {
        TTabela t;
        AbreFiltrada(t, tabela, cpf);
        for (t.primeiro(); !t.fim(); t.proximo()) {
            QStringList linha;
            for (const TCampo* c : t.campos())
                if (c->nome() != u"NR_ORDEM")
                    linha << c->nome() + u'=' + TextoDoCampo(*c);
            // A table with no rows for the CPF gets no key at all, so it is absent rather than
            // mapped to an empty list.
            r[tabela] << linha;
        }
    }
    return r;
}

QList<int> Ordens(const QString& tabela, const QString& cpf)
{
    TTabela t;
    AbreFiltrada(t, tabela, cpf);
    QList<int> r;
    for (t.primeiro(); !t.fim(); t.proximo())
        r << t.campo(QStringLiteral("NR_ORDEM")).comoInteiro();
    return r;
}

void InsereContribuinteCompleto(const QString& cpf)
{
    // Every row below belongs to this transaction and is committed only by confirma at the end.
    Transacao transacao(DiretorioDados());
    InsereLinha("CONTRIBU", {{"NR_CPF", cpf}, {"NM_NOME", "JOSÉ D'ÁVILA & FILHOS"}});

    InsereLinha("GC_IMOVE",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "01"},
                 {"TX_BEM", "APTO. Nº 12 — ÁREA 80 M²"},
                 {"NR_ADQUIR", "11222333000181"},
                 {"NM_ADQUIR", "CONSTRUTORA ÔMEGA LTDA"},
                 {"NM_LOGRA", "RUA DA CONCEIÇÃO"},
                 {"NR_NUMERO", "12"},
                 {"NM_COMPLEM", "AP 3"},
                 {"NM_BAIRRO", "CENTRO"},
                 {"NR_CEP", "01001000"},
                 {"NM_MUNICIP", "SÃO PAULO"},
                 {"SG_UF", "SP"},
                 {"IN_PRAZO", "N"},
                 {"IN_P1", "N"},
                 {"IN_P2", "N"},
                 {"IN_BAIXO", "S"},
                 {"IN_OUTRIMO", "S"},
                 {"IN_OUTRALI", "N"},
                 {"TX_OPER", "Permuta com recebimento de torna"},
                 {"IN_FICHAIDENT", "S"},
                 {"IN_FICHAAPURACAO", "S"},
                 {"IN_FICHAREDUCAO", "N"},
                 {"IN_FICHAPRAZO", "N"},
                 {"IN_FICHACALCULO", "S"},
                 {"IN_MP252", "P"},
                 {"IN_REFORMA", "S"}});
    InsereLinha("GC_IMOVE",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "02"},
                 {"TX_BEM", "TERRENO"},
                 {"NR_ADQUIR", "52998224725"},
                 {"NM_ADQUIR", "ANA"},
                 {"SG_UF", "RJ"},
                 {"IN_PRAZO", "S"},
                 {"IN_P1", "S"},
                 {"TX_OPER", "Venda"}});
    // 29/02/1988 is a leap day, and VR_PAGO carries the full 11 integer digits and 2 decimals.
    InsereLinha("GC_APURA",
                {{"NR_CPF", cpf},
                 {"CD_NATUR", "1"},
                 {"NR_ITEM", "01"},
                 {"DT_AQUIS", "29/02/1988"},
                 {"DT_ALIEN", "31/12/2010"},
                 {"VR_ALIEN", 1.15},
                 {"VR_IMPOSTO", 0.29},
                 {"VR_CUSTPERMUTA", 4.35},
                 {"VR_PAGO", 99999999999.99},
                 {"VR_APLICA", 1234.56}});
    // This item has no DT_ALIEN, giving one of the empty dates.
    InsereLinha("GC_APURA",
                {{"NR_CPF", cpf},
                 {"CD_NATUR", "1"},
                 {"NR_ITEM", "02"},
                 {"DT_AQUIS", "01/01/1970"},
                 {"VR_ALIEN", 300000.1},
                 {"VR_PAGO", 0.01}});
    // Three monthly receipts for real-estate item 02, from 1000.00 down to 0.07.
    for (const auto& [mes, receb] : {std::pair{"01", 1000.0}, {"05", 0.07}, {"12", 33333.33}})
        InsereLinha("GC_ALIEN",
                    {{"NR_CPF", cpf},
                     {"CD_NATUR", "1"},
                     {"NR_ITEM", "02"},
                     {"NR_MES", mes},
                     {"VR_RECEB", receb},
                     {"PC_DIFER", 99.99},
                     {"VR_IMPPAGO", 12.1},
                     {"VR_APLICA", 0.5},
                     {"PC_APLICA", 10.0}});
    // Two rows share year 1975 with NR_ORDEM 1 and 2; 1980 starts again at 1, so NR_ORDEM counts
    // within a year.
    InsereLinha("GC_REDUC",
                {{"NR_CPF", cpf}, {"NR_ITEM", "02"}, {"NR_ANO", "1975"}, {"NR_ORDEM", 1}, {"VR_PARCELA", 10.1}});
    InsereLinha("GC_REDUC",
                {{"NR_CPF", cpf}, {"NR_ITEM", "02"}, {"NR_ANO", "1975"}, {"NR_ORDEM", 2}, {"VR_PARCELA", 20.2}});
    InsereLinha("GC_REDUC",
                {{"NR_CPF", cpf}, {"NR_ITEM", "02"}, {"NR_ANO", "1980"}, {"NR_ORDEM", 1}, {"VR_PARCELA", 30.3}});
    // Both renovation rows use NR_ORDEM 1 but differ in year and month.
    InsereLinha("GC_REFORMA",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "01"},
                 {"NR_ORDEM", 1},
                 {"NR_ANO", "1996"},
                 {"NR_MES", "12"},
                 {"VR_PARCELA", 5000.0},
                 {"VR_RED60", 123.45},
                 {"VR_RED35", 0.1}});
    InsereLinha("GC_REFORMA",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "01"},
                 {"NR_ORDEM", 1},
                 {"NR_ANO", "2005"},
                 {"NR_MES", "01"},
                 {"VR_PARCELA", 0.3}});

    InsereLinha("GC_BMOVE",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "01"},
                 {"TX_BEM", "VEÍCULO"},
                 {"NR_ADQUIR", "52998224725"},
                 {"NM_ADQUIR", "JOÃO"},
                 {"TX_OPER", "Dação em Pagamento"},
                 {"IN_PRAZO", "s"},
                 {"IN_BAIXO", "N"}});
    InsereLinha("GC_APURA",
                {{"NR_CPF", cpf},
                 {"CD_NATUR", "2"},
                 {"NR_ITEM", "01"},
                 {"DT_AQUIS", "15/06/2009"},
                 {"DT_ALIEN", "01/03/2010"},
                 {"VR_ALIEN", 50000.0},
                 {"VR_PAGO", 40000.0}});
    InsereLinha("GC_ALIEN",
                {{"NR_CPF", cpf},
                 {"CD_NATUR", "2"},
                 {"NR_ITEM", "01"},
                 {"NR_MES", "03"},
                 {"VR_RECEB", 1000.0},
                 {"PC_DIFER", 25.0}});

    InsereLinha("GC_PARTI",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "01"},
                 {"NM_SOC", "HOLDING € EXTERIOR"},
                 {"NR_ADQUIR", "52998224725"},
                 {"NM_ADQUIR", "MARIA"},
                 {"NR_SOC", ""},
                 {"NM_CIDADE", "LISBOA"},
                 {"SG_UF", "EX"},
                 {"DT_ALIEN", "10/10/2010"},
                 {"VR_ALIEN", 25000.0},
                 {"VR_IMPOSTO", 100.0},
                 {"IN_PRAZO", "N"},
                 {"IN_ESPECIE", "Q"}});
    InsereLinha("GC_PARTI",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "02"},
                 {"NM_SOC", "FUNDO IMOBILIÁRIO"},
                 {"NR_SOC", "11222333000181"},
                 {"SG_UF", "SP"},
                 {"IN_PRAZO", "S"},
                 {"VR_ISENTO", 1.0},
                 {"VR_IMP_RENDA_FONTE", 2.5},
                 {"VR_IMP_DEV_APOS_COMP", 7.75},
                 {"IN_ESPECIE", "F"}});
    InsereLinha("GC_QUOTA",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "01"},
                 {"NR_ORDEM", 1},
                 {"CD_ESPECIE", 3},
                 {"QT_ALIEN", 1000},
                 {"VR_PONDER", 12.5}});
    InsereLinha("GC_QUOTA",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "01"},
                 {"NR_ORDEM", 2},
                 {"CD_ESPECIE", 4},
                 {"QT_ALIEN", 2147483647},
                 {"VR_PONDER", 0.0001}});
    InsereLinha("GC_ALIEN",
                {{"NR_CPF", cpf},
                 {"CD_NATUR", "3"},
                 {"NR_ITEM", "02"},
                 {"NR_MES", "07"},
                 {"VR_RECEB", 800.0},
                 {"PC_DIFER", 50.0},
                 {"VR_IMP_RENDA_FONTE", 3.0},
                 {"VR_IMP_DEV_APOS_COMP", 57.0}});
    // Spreadsheet of item 02, kind 3: a balance of 100 at cost 10, then 40 sold for 400, leaving
    // 60 worth 600 at the same average cost.
    InsereLinha("GC_PLANI",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "02"},
                 {"CD_ESPECIE", 3},
                 {"NR_ORDEM", 1},
                 {"CD_HISTORICO", "1"},
                 {"DT_AQUIS", "31/12/2009"},
                 {"VR_ENTRADA_QUANT", 100},
                 {"VR_ENTRADA_CUSTO", 1000.0},
                 {"VR_SALDO_QUANT", 100},
                 {"VR_SALDO_VALOR", 1000.0},
                 {"VR_SALDO_CMP", 10.0}});
    InsereLinha("GC_PLANI",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "02"},
                 {"CD_ESPECIE", 3},
                 {"NR_ORDEM", 2},
                 {"CD_HISTORICO", "3"},
                 {"DT_AQUIS", "05/05/2010"},
                 {"VR_SAIDA_QUANT", 40},
                 {"VR_SAIDA_CUSTO", 400.0},
                 {"VR_SALDO_QUANT", 60},
                 {"VR_SALDO_VALOR", 600.0},
                 {"VR_SALDO_CMP", 10.0}});
    // A row of item 01, kind 4, with no date and no balance quantity or value.
    InsereLinha("GC_PLANI",
                {{"NR_CPF", cpf},
                 {"NR_ITEM", "01"},
                 {"CD_ESPECIE", 4},
                 {"NR_ORDEM", 1},
                 {"CD_HISTORICO", "2"},
                 {"VR_ENTRADA_QUANT", 7},
                 {"VR_ENTRADA_CUSTO", 0.7},
                 {"VR_SALDO_CMP", 0.1234}});
    transacao.confirma();
}

QList<QByteArray> Linhas(const QByteArray& arquivo)
{
    // Splitting "A\r\nB\r\n" gives "A\r", "B\r" and a last empty piece. That piece is dropped and
    // the CRs chopped, leaving ["A", "B"].
    QList<QByteArray> r = arquivo.split('\n');
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    for (QByteArray& l : r)
        if (l.endsWith('\r'))
            l.chop(1);
    return r;
}

QByteArray Junta(const QList<QByteArray>& linhas)
{
    QByteArray r;
    for (const QByteArray& l : linhas)
        r += l + "\r\n";
    return r;
}

namespace {

QByteArray ComControle(QByteArray linha)
{
    // The last five bytes are replaced by NumeroControle of the line with the length of the part
    // before them. A line must have at least five bytes.
    linha.replace(linha.size() - 5, 5, NumeroControle(linha, linha.size() - 5));
    return linha;
}

}  // namespace

QList<QByteArray> Sela(QList<QByteArray> linhas)
{
    for (QByteArray& l : linhas)
        l = ComControle(l);
    // NR_HASH (positions 70-79) is the control number of the header's one.
    const QByteArray hash = NumeroControle(linhas.first().right(5), 5).rightJustified(10, '0');
    // Only an 89-byte line starting "99" is taken as the trailer. Writing the hash changes its
    // content, so its control number is computed once more. An empty list may not be passed,
    // because first() needs a line.
    for (QByteArray& l : linhas)
        if (l.startsWith("99") && l.size() == 89)
            l = ComControle(l.replace(69, 10, hash));
    return linhas;
}

// Returns a position in the list. "" gives 0 for the header, and any other type is searched from
// the second line on, so the header never matches it. The result is -1 when no line has that type.
int IndiceLinha(const QList<QByteArray>& linhas, const QByteArray& tipo)
{
    if (tipo.isEmpty())
        return 0;
    for (int i = 1; i < linhas.size(); ++i)
        if (linhas[i].startsWith(tipo))
            return i;
    return -1;
}
