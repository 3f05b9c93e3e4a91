// Data directories for `make bench`, made by the program's own code:
//
//   bench_dados maximo DIR            the largest taxpayer the program takes
//                                      (99 items of each kind, each sold in 12
//                                      instalments)
//   bench_dados varios DIR N [COPIAS] N taxpayers of 74 rows each; with COPIAS,
//                                      the backup of each one written there
//
// The first CPF of each kind of directory is fixed (CpfMaximo, CpfVarios 0),
// so the timing script knows whom to name.
#include "ApoioBench.h"
#include "DadosTeste.h"

#include "records/CopiaSeguranca.h"
#include "records/ServicoMensagensLote.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "shell/ValidacaoDocumentos.h"
#include "store/BancoDados.h"
#include "store/Contribuintes.h"
#include "store/CriacaoDados.h"
#include "store/Esquema.h"
#include "store/Transacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>
#include <clocale>

namespace {

const QString kCpfMaximo = QStringLiteral("11144477735");

// The n-th valid CPF of a run of numbers (n from 0).
QString CpfVarios(int n)
{
    const QString base = QString::number(123456000 + n * 7).rightJustified(9, u'0');
    for (int dv = 0; dv < 100; ++dv) {
        const QString cpf = base + QString::number(dv).rightJustified(2, u'0');
        if (ValidaCpf(cpf))
            return cpf;
    }
    throw ErroZelt(QStringLiteral("sem CPF válido para ") + base);
}

void CriaMaximo(const QString& diretorio)
{
    CriaDiretorioDados(diretorio);
    DefineDiretorioDados(diretorio);
    Transacao transacao(diretorio);
    InsereContribuinteMaximo(kCpfMaximo);
    transacao.confirma();
}

// The first taxpayer of `varios`: two real-estate items with a cost
// breakdown and a reduction row, two movable goods, one participation, all
// sold in 12 instalments (74 rows).
void InsereContribuinteModelo(const QString& cpf)
{
    InsereLinha("CONTRIBU", {{"NR_CPF", cpf}, {"NM_NOME", "CONTRIBUINTE DE TAMANHO COMUM"}});
    const QVariantMap venda{{"IN_PRAZO", "S"},          {"DT_AQUIS", "15/04/1995"},
                            {"DT_ALIEN", "10/01/2010"}, {"VR_ALIEN", 240000.00},
                            {"VR_PAGO", 120000.00},     {"TX_BEM", "BEM VENDIDO EM PRESTAÇÕES"}};
    const QVariantMap receita{{"VR_RECEB", 20000.00}, {"PC_DIFER", 50.0}};
    for (const char* item : {"01", "02"}) {
        InsereImovel(cpf, item, venda);
        InsereReforma(cpf, item);
        InsereReducao(cpf, item);
        InsereMovel(cpf, item, venda);
        for (const char* natureza : {"1", "2"})
            for (int mes = 1; mes <= 12; ++mes)
                InsereReceita(cpf, natureza, item, DoisDigitos(mes), receita);
    }
    InsereParticipacao(cpf, "01", venda);
    for (int mes = 1; mes <= 12; ++mes)
        InsereReceita(cpf, "3", "01", DoisDigitos(mes), receita);
}

// The model's rows again under each of the other CPFs (and, in CONTRIBU,
// another name): one INSERT ... SELECT per table for all of them.
void CopiaContribuinte(BancoDados& banco, const QString& modelo, const QStringList& cpfs)
{
    banco.executa(QStringLiteral("CREATE TEMP TABLE copias (cpf TEXT NOT NULL)"));
    banco.executa(QStringLiteral("INSERT INTO temp.copias (cpf) SELECT value FROM json_each(?)"),
                  {QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(cpfs)).toJson(QJsonDocument::Compact))});
    for (const QString& nome : TabelasDoContribuinte()) {
        const DefinicaoTabela& def = *Esquema::tabela(nome);
        QStringList destino;
        QStringList origem;
        for (const DefinicaoCampo& c : def.campos) {
            destino << u'"' + c.nome + u'"';
            if (c.nome == u"NR_CPF")
                origem << QStringLiteral("c.cpf");
            else if (c.nome == u"NM_NOME")
                origem << QStringLiteral("'CONTRIBUINTE ' || c.cpf");
            else
                origem << QStringLiteral("t.\"") + c.nome + u'"';
        }
        // Each copy's rows in the model's key order, as one copy at a time gave them.
        QStringList ordem{QStringLiteral("c.rowid")};
        for (const QString& campo : def.chave)
            ordem << QStringLiteral("t.\"") + campo + u'"';
        ordem << QStringLiteral("t.rowid");
        banco.executa(QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %3 FROM temp.copias AS c, \"%1\" AS t "
                                     "WHERE t.\"NR_CPF\" = ? ORDER BY %4")
                          .arg(def.nome, destino.join(u','), origem.join(u','), ordem.join(u',')),
                      {modelo});
    }
    banco.executa(QStringLiteral("DROP TABLE temp.copias"));
}

void CriaVarios(const QString& diretorio, int quantos, const QString& copias)
{
    CriaDiretorioDados(diretorio);
    DefineDiretorioDados(diretorio);
    {
        Transacao transacao(diretorio);
        const QString modelo = CpfVarios(0);
        InsereContribuinteModelo(modelo);
        QStringList outros;
        for (int n = 1; n < quantos; ++n)
            outros << CpfVarios(n);
        if (!outros.isEmpty())
            CopiaContribuinte(*BancoDados::abre(diretorio), modelo, outros);
        transacao.confirma();
    }
    if (copias.isEmpty())
        return;
    if (!QDir().mkpath(copias))
        throw ErroZelt(QStringLiteral("pasta não criada: ") + copias);
    // The program's own batch copy; what it tells is shown only on failure.
    QString avisos;
    QTextStream registro(&avisos);
    ServicoMensagensLote mensagens(registro);
    QStringList cpfs;
    for (int n = 0; n < quantos; ++n)
        cpfs << CpfVarios(n);
    if (!GravaCopias(cpfs, copias))
        throw ErroZelt(QStringLiteral("cópias não gravadas: ") + avisos);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments().mid(1);
    QTextStream erros(stderr);
    try {
        if (args.size() == 2 && args[0] == u"maximo") {
            CriaMaximo(args[1]);
            return 0;
        }
        if ((args.size() == 3 || args.size() == 4) && args[0] == u"varios" && args[2].toInt() > 0) {
            CriaVarios(args[1], args[2].toInt(), args.value(3));
            return 0;
        }
        if (args.size() == 2 && args[0] == u"cpf") {
            QTextStream(stdout) << (args[1] == u"maximo" ? kCpfMaximo : CpfVarios(args[1].toInt())) << "\n";
            return 0;
        }
    } catch (const ErroZelt& e) {
        erros << e.texto() << "\n";
        return 1;
    }
    erros << "uso: bench_dados maximo DIR | varios DIR N [COPIAS] | cpf (maximo | N)\n";
    return 2;
}
