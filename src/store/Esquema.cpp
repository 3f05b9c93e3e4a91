/*
 * Describes the tables as code: montaTabelas builds the list once, on the first call of
 * Esquema::tabelas, and every lookup hands out references or pointers into that static list, valid
 * for the rest of the run. Small helpers build field definitions by type, with their sizes and
 * required flags. A table lookup accepts a file-like name, which nomeBase reduces to the stored
 * upper-case name before an exact comparison; field lookups go through MesmoNomeCampo, and index
 * lookups compare names ignoring case.
 */
#include "store/Esquema.h"

#include "store/NomeCampo.h"

namespace {

// A text field of `tamanho` characters, optional unless obrigatorio.
DefinicaoCampo texto(const char* nome, int tamanho, bool obrigatorio = false)
{
    return {QString::fromLatin1(nome), TipoCampo::Texto, tamanho, obrigatorio};
}

// A name, listed in the readers' order.
DefinicaoCampo nomePessoa(const char* nome, int tamanho)
{
    DefinicaoCampo c = texto(nome, tamanho);
    c.ordemDeNomes = true;
    return c;
}

// A field of any other type, with the size 0 that DefinicaoCampo gives non-text fields.
DefinicaoCampo de(const char* nome, TipoCampo tipo, bool obrigatorio = false)
{
    return {QString::fromLatin1(nome), tipo, 0, obrigatorio};
}

// Shorthands for optional fields of the numeric and date types.
DefinicaoCampo valor(const char* nome) { return de(nome, TipoCampo::Valor); }
DefinicaoCampo numero(const char* nome) { return de(nome, TipoCampo::Numero); }
DefinicaoCampo inteiro(const char* nome) { return de(nome, TipoCampo::Inteiro); }
DefinicaoCampo data(const char* nome) { return de(nome, TipoCampo::Data); }

// The one-letter answers and page flags.
QList<DefinicaoCampo> indicadores(std::initializer_list<const char*> nomes)
{
    QList<DefinicaoCampo> r;
    // Each flag is an optional one-character text field.
    for (const char* n : nomes)
        r << texto(n, 1);
    return r;
}

QList<DefinicaoTabela> montaTabelas()
{
    // Item tables are keyed by taxpayer and item; chaveApuracao puts the nature between them, the
    // order of GC_APURA's fields.
    const QStringList chaveItem = {"NR_CPF", "NR_ITEM"};
    const QStringList chaveApuracao = {"NR_CPF", "CD_NATUR", "NR_ITEM"};
    QList<DefinicaoTabela> t;

    // One row per CPF; the Nom_Cont index on NM_NOME gives the name order ListaContribuintes reads
    // in.
    t << DefinicaoTabela{"CONTRIBU",
                         {texto("NR_CPF", 11, true), nomePessoa("NM_NOME", 60)},
                         {"NR_CPF"},
                         {{"Nom_Cont", {"NM_NOME"}}}};

    // The lists are joined in the order written: fixed fields, six flags, TX_OPER, then the page
    // flags; this is the field order of the table.
    t << DefinicaoTabela{"GC_IMOVE",
                         QList<DefinicaoCampo>{texto("NR_CPF", 11, true), texto("NR_ITEM", 2, true),
                                               texto("TX_BEM", 152), texto("NR_ADQUIR", 18), texto("NM_ADQUIR", 60),
                                               texto("NM_LOGRA", 40), texto("NR_NUMERO", 6), texto("NM_COMPLEM", 21),
                                               texto("NM_BAIRRO", 20), texto("NR_CEP", 8), texto("NM_MUNICIP", 20),
                                               texto("SG_UF", 2)} +
                             indicadores({"IN_PRAZO", "IN_P1", "IN_P2", "IN_BAIXO", "IN_OUTRIMO", "IN_OUTRALI"}) +
                             QList<DefinicaoCampo>{texto("TX_OPER", 43)} +
                             indicadores({"IN_FICHAIDENT", "IN_FICHAAPURACAO", "IN_FICHAREDUCAO", "IN_FICHAPRAZO",
                                          "IN_FICHACALCULO", "IN_MP252", "IN_REFORMA"}),
                         chaveItem,
                         {}};

    t << DefinicaoTabela{"GC_BMOVE",
                         QList<DefinicaoCampo>{texto("NR_CPF", 11, true), texto("NR_ITEM", 2, true),
                                               texto("TX_BEM", 152), texto("NR_ADQUIR", 18), texto("NM_ADQUIR", 60),
                                               texto("TX_OPER", 20)} +
                             indicadores({"IN_PRAZO", "IN_BAIXO", "IN_FICHAIDENT", "IN_FICHAAPURACAO", "IN_FICHAPRAZO",
                                          "IN_FICHACALCULO"}),
                         chaveItem,
                         {}};

    t << DefinicaoTabela{"GC_PARTI",
                         QList<DefinicaoCampo>{texto("NR_CPF", 11, true), texto("NR_ITEM", 2, true),
                                               texto("NM_SOC", 60), texto("NR_ADQUIR", 18), texto("NM_ADQUIR", 60),
                                               texto("NR_SOC", 14), texto("NM_CIDADE", 20), texto("SG_UF", 2),
                                               data("DT_ALIEN"), valor("VR_ALIEN"), valor("VR_IMPOSTO")} +
                             indicadores({"IN_BAIXO", "IN_PRAZO", "IN_FICHAIDENT", "IN_FICHACUSTO", "IN_FICHAAPURACAO",
                                          "IN_FICHAPRAZO", "IN_FICHACALCULO"}) +
                             QList<DefinicaoCampo>{valor("VR_ISENTO"), valor("VR_IMP_RENDA_FONTE"),
                                                   valor("VR_IMP_DEV_APOS_COMP"), texto("IN_ESPECIE", 1)},
                         chaveItem,
                         {}};

    t << DefinicaoTabela{"GC_APURA",
                         {texto("NR_CPF", 11, true), texto("CD_NATUR", 1, true), texto("NR_ITEM", 2, true),
                          data("DT_AQUIS"), data("DT_ALIEN"), valor("VR_ALIEN"), valor("VR_IMPOSTO"),
                          valor("VR_CUSTPERMUTA"), valor("VR_PAGO"), valor("VR_APLICA")},
                         chaveApuracao,
                         {}};

    // Unlike GC_APURA, none of these key fields is marked required; NR_MES makes one row per month
    // within an item.
    t << DefinicaoTabela{"GC_ALIEN",
                         {texto("NR_CPF", 11), texto("CD_NATUR", 1), texto("NR_ITEM", 2), texto("NR_MES", 2),
                          numero("VR_RECEB"), numero("PC_DIFER"), numero("VR_IMPPAGO"), numero("VR_APLICA"),
                          numero("PC_APLICA"), valor("VR_IMP_RENDA_FONTE"), valor("VR_IMP_DEV_APOS_COMP")},
                         chaveApuracao + QStringList{"NR_MES"},
                         {}};

    // CD_ESPECIE is a required Curto field holding a TABESPAR code.
    t << DefinicaoTabela{"GC_QUOTA",
                         {texto("NR_CPF", 11, true), texto("NR_ITEM", 2, true), inteiro("NR_ORDEM"),
                          de("CD_ESPECIE", TipoCampo::Curto, true), inteiro("QT_ALIEN"), numero("VR_PONDER")},
                         chaveItem + QStringList{"NR_ORDEM"},
                         {}};

    t << DefinicaoTabela{"GC_REDUC",
                         {texto("NR_CPF", 11), texto("NR_ITEM", 2), texto("NR_ANO", 4), inteiro("NR_ORDEM"),
                          valor("VR_PARCELA")},
                         chaveItem + QStringList{"NR_ANO", "NR_ORDEM"},
                         {}};

    // The only table with an empty key, so its rows keep their entry order.
    t << DefinicaoTabela{"GC_PLANI",
                         {texto("NR_CPF", 11), texto("NR_ITEM", 2), de("CD_ESPECIE", TipoCampo::Curto),
                          inteiro("NR_ORDEM"), texto("CD_HISTORICO", 1), data("DT_AQUIS"), inteiro("VR_ENTRADA_QUANT"),
                          numero("VR_ENTRADA_CUSTO"), inteiro("VR_SAIDA_QUANT"), numero("VR_SAIDA_CUSTO"),
                          inteiro("VR_SALDO_QUANT"), numero("VR_SALDO_VALOR"), numero("VR_SALDO_CMP")},
                         {},
                         {}};

    t << DefinicaoTabela{"GC_REFORMA",
                         {texto("NR_CPF", 11), texto("NR_ITEM", 2), inteiro("NR_ORDEM"), texto("NR_ANO", 4),
                          texto("NR_MES", 2), valor("VR_PARCELA"), numero("VR_RED60"), numero("VR_RED35")},
                         chaveItem + QStringList{"NR_ANO", "NR_MES", "NR_ORDEM"},
                         {}};

    // The reference tables, filled when the database is created; each is keyed by its code field.
    t << DefinicaoTabela{"TABUF", {texto("SG_UF", 2, true), texto("NM_UF", 20, true)}, {"SG_UF"}, {}};
    t << DefinicaoTabela{"TABESPAR", {de("CD_ESPECIE", TipoCampo::Curto), texto("TX_ESPECIE", 40)}, {"CD_ESPECIE"}, {}};
    t << DefinicaoTabela{"TABPLANI", {texto("CD_CODIGO", 1), texto("NM_HISTORICO", 25)}, {"CD_CODIGO"}, {}};
    return t;
}

}  // namespace

int DefinicaoTabela::posicaoCampo(const QString& nome) const
{
    // The first match wins; MesmoNomeCampo decides whether two field names are the same.
    for (int i = 0; i < campos.size(); ++i)
        if (MesmoNomeCampo(campos[i].nome, nome))
            return i;
    return -1;
}

QStringList DefinicaoTabela::camposIndice(const QString& nome) const
{
    // Example: "nom_cont" on CONTRIBU finds Nom_Cont and gives {"NM_NOME"}.
    for (const auto& i : indices)
        if (i.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i.campos;
    return {};
}

const QList<DefinicaoTabela>& Esquema::tabelas()
{
    // A function-local static: built once, on the first call, with thread-safe initialization.
    static const QList<DefinicaoTabela> lista = montaTabelas();
    return lista;
}

QString Esquema::nomeBase(const QString& nome)
{
    // Example: " Gc_apura.db " is trimmed to "Gc_apura.db", loses ".db" and becomes "GC_APURA";
    // only one trailing ".db" is removed, and only after trimming.
    QString base = nome.trimmed();
    if (base.endsWith(".db", Qt::CaseInsensitive))
        base.chop(3);
    return base.toUpper();
}

int Esquema::posicaoTabela(const QString& nome)
{
    const QString base = nomeBase(nome);
    const auto& lista = tabelas();
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].nome == base)
            return i;
    return -1;
}

const DefinicaoTabela* Esquema::tabela(const QString& nome)
{
    const int i = posicaoTabela(nome);
    // A pointer into the static list, valid for the rest of the run.
    return i < 0 ? nullptr : &tabelas()[i];
}
