// The windows of the export, the backup and the restore, driven offscreen:
// what they list, when their buttons can be pressed, the walk over the
// chosen taxpayers or files, the folder chooser and the folder it starts
// in, a data folder they cannot read, and the main window's commands that
// open them.
#include "ApoioJanelas.h"
#include "ApoioRegistros.h"
#include "ArquivosRoteirizados.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "records/CopiaSeguranca.h"
#include "records/Exportacao.h"
#include "records/Restauracao.h"
#include "records/janelas/SeletorPasta.h"
#include "records/janelas/TFoAbArquivo.h"
#include "records/janelas/TFoBackup.h"
#include "records/janelas/TFoExporta.h"
#include "records/janelas/TFoRestore.h"
#include "shell/Configuracao.h"
#include "shell/PastasUsadas.h"
#include "shell/janelas/TFoPrincipal.h"
#include "store/AcessoTabelas.h"
#include "store/Contribuintes.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "store/janelas/TFoDialExcl.h"
#include "verify/VerificaPendencias.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Three taxpayers in name order: ANA, BRUNO, CARLA.
const QStringList kCpfs = {"52998224725", "11144477735", "12345678909"};
// Paired by index with kCpfs, so CARLA is 52998224725, ANA is 11144477735 and BRUNO is
// 12345678909. They are inserted in an order that differs from the name order the lists are
// expected to show.
const QStringList kNomes = {"CARLA", "ANA", "BRUNO"};

// Adds one CONTRIBU row for each CPF and name pair. init calls it before every test, so each test
// starts with these three taxpayers in fresh data.
void InsereContribuintes()
{
    for (int i = 0; i < kCpfs.size(); ++i)
        InsereLinha("CONTRIBU", {{"NR_CPF", kCpfs[i]}, {"NM_NOME", kNomes[i]}});
}

// Clears the selection first, so the result is exactly the given lines and not added to an earlier
// choice. It sets the selection directly, with no mouse events, so unlike Clica it does not go
// through the list's click rules.
void Seleciona(QListWidget* lista, const QList<int>& linhas)
{
    lista->clearSelection();
    for (int l : linhas)
        lista->item(l)->setSelected(true);
}

// Returns the chosen rows in ascending order, whatever order they were chosen in. That is why the
// tests compare against sorted lists such as {1, 2}.
QList<int> Selecionadas(const QListWidget* lista)
{
    QList<int> r;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected())
            r << i;
    return r;
}

// Records, at each box, what a list had chosen when the box came up.
class MensagensComSelecao : public MensagensGravadas {
public:
    // The list is held by raw pointer and not owned. It must outlive this object, because mostra
    // reads its selection each time a box comes up.
    explicit MensagensComSelecao(const QListWidget* lista) : lista_(lista) { }
    // Takes a snapshot of the selection, then lets MensagensGravadas record and answer the box as
    // usual.
    int mostra(const PedidoMensagem& pedido) override;

    // One entry for each box shown, in the order shown. Each entry holds the row indexes chosen at
    // that moment.
    QList<QList<int>> escolhidasEmCadaCaixa;

private:
    const QListWidget* lista_;
};

// The item texts in display order, so the comparisons also check the sort order of the list.
QStringList Textos(const QListWidget* lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->text();
    return r;
}

int MensagensComSelecao::mostra(const PedidoMensagem& pedido)
{
    // Taken before delegating, so the recorded selection is the one visible when the box appears,
    // before any answer is given.
    escolhidasEmCadaCaixa << Selecionadas(lista_);
    return MensagensGravadas::mostra(pedido);
}

// A click on a line of a list, with the keys held.
void Clica(QListWidget* lista, int linha, Qt::KeyboardModifiers teclas = {})
{
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list widget. This only works once the window is laid out and exposed, which is why
    // selecaoIgualNasQuatroListas waits for exposure.
    const QRect r = lista->visualItemRect(lista->item(linha));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, teclas, r.center());
}

}  // namespace

// Each slot runs between init and cleanup, so it gets its own data, its own temporary folder and
// its own configuration folder.
class TesteJanelasRegistros : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void introducoes_data();
    void introducoes();
    void exportacaoListaEBotao();
    void exportacaoParaNoPrimeiroQueFalha();
    void exportacaoComErrosNaoGrava();
    void exportacaoComAvisosGrava();
    void copiaDeDoisContribuintes();
    void seletorDePasta_data();
    void seletorDePasta();
    void restauracaoListaOsArquivos();
    void restauracaoDesmarcaOsRestaurados();
    void comandosDaJanelaPrincipal_data();
    void comandosDaJanelaPrincipal();
    void rotulosDasListas_data();
    void rotulosDasListas();
    void pastaInicialELembrada_data();
    void pastaInicialELembrada();
    void pastaDigitada_data();
    void pastaDigitada();
    void selecaoIgualNasQuatroListas_data();
    void selecaoIgualNasQuatroListas();
    void restauradoPerdeODestaqueNaHora();
    void pastaDeDadosIlegivel_data();
    void pastaDeDadosIlegivel();

private:
    // Created anew in init before the taxpayers are inserted. pastaDeDadosIlegivel points the
    // program back at its dados() when it ends.
    std::unique_ptr<DiretorioTeste> dados_;
    // Holds the output folders the tests write to, and the config subfolder that XDG_CONFIG_HOME
    // points at.
    std::unique_ptr<QTemporaryDir> pasta_;
};

void TesteJanelasRegistros::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    // Must exist before qputenv below, since the configuration path is built from it.
    pasta_ = std::make_unique<QTemporaryDir>();
    // The folders the windows keep go to this test's own configuration.
    qputenv("XDG_CONFIG_HOME", pasta_->filePath("config").toUtf8());
    // Runs after the data folder exists, so the rows go into this test's data.
    InsereContribuintes();
}

void TesteJanelasRegistros::cleanup()
{
    // Released in reverse order of creation: the temporary folder and its files are deleted first.
    pasta_.reset();
    dados_.reset();
}

void TesteJanelasRegistros::introducoes_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("textos");
    // Each row pairs a window title with the introduction texts that TFoAbArquivo offers for that
    // function.
    QTest::newRow("exportação") << "Exportação para TALU2011" << TFoAbArquivo::TextosExportacao();
    QTest::newRow("cópia") << "Cópia de segurança" << TFoAbArquivo::TextosCopia();
}

void TesteJanelasRegistros::introducoes()
{
    QFETCH(QString, titulo);
    QFETCH(QStringList, textos);
    // Built directly with the object name "FoAb", the title and the texts, without going through
    // the main window.
    TFoAbArquivo janela("FoAb", titulo, textos);
    QCOMPARE(janela.windowTitle(), titulo);
    QStringList mostrados;
    // The comparison needs exactly one label per text, in the same order, and no other labels in
    // the window.
    for (const QLabel* l : janela.findChildren<QLabel*>())
        mostrados << l->text();
    QCOMPARE(mostrados, textos);
    QCOMPARE(janela.findChild<QPushButton*>("BtOk")->text(), QStringLiteral("&Ok"));
    // Checks that the first paragraph belongs to the function named in the title, so swapped text
    // sets would fail.
    QVERIFY(textos.first().startsWith(titulo == u"Cópia de segurança" ? "A função cópia de segurança"
                                                                      : "A função EXPORTAR PARA TALU2011"));
}

void TesteJanelasRegistros::exportacaoListaEBotao()
{
    TFoExporta janela;
    janela.show();
    QCOMPARE(janela.windowTitle(), QStringLiteral("Exportação para TALU2011"));
    // Export rows show the bare CPF, two spaces and the name, sorted by name and not by insertion
    // order.
    QCOMPARE(Textos(janela.LbContribuintes()),
             (QStringList{"11144477735  ANA", "12345678909  BRUNO", "52998224725  CARLA"}));
    // With nothing chosen the save button is off.
    QVERIFY(!janela.BtGrava()->isEnabled());
    Seleciona(janela.LbContribuintes(), {1});
    // Choosing any one row turns it on, and clearing turns it off again, so it follows selection
    // changes both ways.
    QVERIFY(janela.BtGrava()->isEnabled());
    janela.LbContribuintes()->clearSelection();
    QVERIFY(!janela.BtGrava()->isEnabled());
    // Row 2 is CARLA after sorting, so it maps to 52998224725, which is kCpfs[0] and not kCpfs[2].
    QCOMPARE(janela.CpfDaLinha(2), QStringLiteral("52998224725"));
}

// With three chosen and the second failing: the first file exists, the
// second does not, the third is not tried, only the first is deselected.
void TesteJanelasRegistros::exportacaoParaNoPrimeiroQueFalha()
{
    // Created before the click, so the boxes shown during the export are recorded here.
    MensagensGravadas mensagens;
    TFoExporta janela;
    janela.show();
    // Sets the output folder directly and skips the folder chooser dialog.
    janela.DirLbBackup()->DefinePasta(pasta_->path());
    // BRUNO's file cannot be made: a folder has its name.
    const QString bruno = NomeArquivoExportacao(pasta_->path(), "12345678909");
    // The path of BRUNO's export is taken by a directory, so writing that file must fail.
    QDir().mkdir(bruno);
    // In name order rows 0, 1 and 2 are ANA, BRUNO and CARLA, so the failure hits the second one.
    Seleciona(janela.LbContribuintes(), {0, 1, 2});
    janela.BtGrava()->click();

    QVERIFY(QFileInfo(NomeArquivoExportacao(pasta_->path(), "11144477735")).isFile());
    QVERIFY(QFileInfo(bruno).isDir());
    QVERIFY(!QFile::exists(NomeArquivoExportacao(pasta_->path(), "52998224725")));
    // Only ANA's row, which was written, loses its selection. BRUNO and CARLA stay chosen for
    // another try.
    QCOMPARE(Selecionadas(janela.LbContribuintes()), (QList<int>{1, 2}));
    // First the failure, naming the path twice in native separators, then the cancel notice.
    QCOMPARE(mensagens.textos(),
             (QStringList{"Arquivo " + QDir::toNativeSeparators(bruno) +
                              " não pôde ser salvo: " + QDir::toNativeSeparators(bruno) + " é uma pasta",
                          "Gravação cancelada"}));
    QCOMPARE(mensagens.mostradas.last().tipo, TipoCaixa::Aviso);
    // Stays on because rows 1 and 2 are still chosen.
    QVERIFY(janela.BtGrava()->isEnabled());
}

void TesteJanelasRegistros::exportacaoComErrosNaoGrava()
{
    // An item with nothing filled in has errors.
    InsereLinha("GC_IMOVE", {{"NR_CPF", "11144477735"}, {"NR_ITEM", "01"}});
    MensagensGravadas mensagens;
    TFoExporta janela;
    janela.show();
    janela.DirLbBackup()->DefinePasta(pasta_->path());
    Seleciona(janela.LbContribuintes(), {0, 1});
    janela.BtGrava()->click();
    // The error notice comes first, then the same cancel notice as a failed write.
    QCOMPARE(mensagens.textos(),
             (QStringList{"A gravação foi interrompida por haver erros impeditivos ou porque a verificação de "
                          "pendências foi cancelada.",
                          "Gravação cancelada"}));
    // Nothing was written for either taxpayer.
    QVERIFY(QDir(pasta_->path()).isEmpty());
    // A stopped export leaves the whole selection as it was.
    QCOMPARE(Selecionadas(janela.LbContribuintes()), (QList<int>{0, 1}));
}

// Warnings do not stop the export; their number goes into the header.
void TesteJanelasRegistros::exportacaoComAvisosGrava()
{
    const QString cpf = QStringLiteral("38861484670");
    MensagensGravadas mensagens;
    // A fourth taxpayer comes from a reference backup, and it must restore fully before its data
    // are edited.
    QCOMPARE(RestauraArquivo(ArquivoCaso(cpf + "-ZELT-2010-2010-COPIA-SEG.DBK")), SituacaoRestauracao::Restaurado);
    {
        // A street without a number is a warning.
        TTabela imove;
        AbreTabela(imove, "GC_IMOVE");
        // Opens the GC_IMOVE rows of item 01, nature "1", of that taxpayer, then clears the street
        // number.
        FiltraItem(imove, cpf, "1", "01");
        imove.edita();
        imove.campo("NR_NUMERO").defineTexto({});
        imove.grava();
    }
    // Run here only to learn the warning count that the exported header must carry.
    const ResultadoVerificacao verificacao = VerificaPendencias(cpf, false);
    // Must be the warnings code, neither clean nor errors, for this test to mean anything.
    QCOMPARE(int(verificacao.codigo), int(VerificacaoComAvisos));
    // Drops the boxes from the restore and the verification, so only the export's own boxes are
    // checked.
    mensagens.limpa();

    TFoExporta janela;
    janela.show();
    janela.DirLbBackup()->DefinePasta(pasta_->path());
    // Row 3 is the restored taxpayer; it sorts after CARLA, as the next check confirms.
    Seleciona(janela.LbContribuintes(), {0, 3});
    QCOMPARE(janela.CpfDaLinha(3), cpf);
    janela.BtGrava()->click();
    // A single information box, with no question about the warnings.
    QCOMPARE(mensagens.textos(), QStringList{"Gravação realizada com sucesso"});
    QCOMPARE(mensagens.mostradas.last().tipo, TipoCaixa::Informacao);
    // After a full success the list is empty of choices and the button goes off.
    QVERIFY(Selecionadas(janela.LbContribuintes()).isEmpty());
    QVERIFY(!janela.BtGrava()->isEnabled());
    const QByteArray header = Linhas(LeBytes(NomeArquivoExportacao(pasta_->path(), cpf))).value(0);
    // Header bytes 134 to 141 hold "EX000" and the warning count padded to three digits. For
    // example, 2 warnings give "EX000002".
    QCOMPARE(header.mid(134, 8), "EX000" + QByteArray::number(verificacao.avisos).rightJustified(3, '0'));
    // One file each for ANA and the restored taxpayer.
    QCOMPARE(QDir(pasta_->path()).entryList(QDir::Files).size(), 2);
}

void TesteJanelasRegistros::copiaDeDoisContribuintes()
{
    MensagensGravadas mensagens;
    TFoBackup janela;
    janela.show();
    QCOMPARE(janela.windowTitle(), QStringLiteral("Gravação de cópia de segurança"));
    // Unlike the export list, the copy list shows the CPF with dots and a dash.
    QCOMPARE(Textos(janela.LbContribuintes()),
             (QStringList{"111.444.777-35  ANA", "123.456.789-09  BRUNO", "529.982.247-25  CARLA"}));
    janela.DirLbBackup()->DefinePasta(pasta_->path());
    // BRUNO and CARLA.
    Seleciona(janela.LbContribuintes(), {1, 2});
    janela.BtGrava()->click();
    QCOMPARE(mensagens.textos(), QStringList{"Cópia realizada com sucesso"});
    QVERIFY(Selecionadas(janela.LbContribuintes()).isEmpty());
    // One file per chosen taxpayer, named from its CPF. entryList sorts them by name.
    QCOMPARE(QDir(pasta_->path()).entryList(QDir::Files),
             (QStringList{"12345678909-ZELT-2010-2010-COPIA-SEG.DBK", "52998224725-ZELT-2010-2010-COPIA-SEG.DBK"}));
}

void TesteJanelasRegistros::seletorDePasta_data()
{
    // An empty queued answer is what a dialog closed without a choice returns.
    QTest::addColumn<QString>("resposta");  // relative to the test folder; "-" gives up
    QTest::addColumn<bool>("muda");
    QTest::addColumn<QStringList>("mensagens");
    QTest::newRow("outra pasta") << "b" << true << QStringList{};
    QTest::newRow("desistência") << "-" << false << QStringList{};
    // A missing folder and a plain file give the same message, and both keep the old folder.
    QTest::newRow("pasta que não existe") << "nao/existe" << false << QStringList{"A unidade selecionada está vazia"};
    QTest::newRow("um arquivo") << "arquivo" << false << QStringList{"A unidade selecionada está vazia"};
}

void TesteJanelasRegistros::seletorDePasta()
{
    QFETCH(QString, resposta);
    QFETCH(bool, muda);
    QFETCH(QStringList, mensagens);
    // a is the starting folder, b is a valid target, and arquivo is a file to pick by mistake.
    QDir(pasta_->path()).mkpath("a");
    QDir(pasta_->path()).mkpath("b");
    GravaBytes(pasta_->filePath("arquivo"), "x");
    MensagensGravadas gravadas;
    ArquivosRoteirizados arquivos;
    // For "-" the queued answer is an empty path; every other row queues a full path under the
    // test folder.
    arquivos.pastas.enqueue(resposta == u"-" ? QString() : pasta_->filePath(resposta));

    SeletorPasta seletor(UsoPasta::Exportacao);
    seletor.DefinePasta(pasta_->filePath("a"));
    // Attached after DefinePasta, so only the change made by the chooser is counted.
    QSignalSpy mudou(&seletor, &SeletorPasta::pastaMudou);
    seletor.BtEscolhe()->click();
    // The chooser opened on the current folder, a, and was asked exactly once.
    QCOMPARE(arquivos.pedidos, QStringList{pasta_->filePath("a")});
    QCOMPARE(seletor.Pasta(), pasta_->filePath(muda ? resposta : "a"));
    // pastaMudou fires only when the folder really changes.
    QCOMPARE(mudou.size(), muda ? 1 : 0);
    QCOMPARE(gravadas.textos(), mensagens);
}

void TesteJanelasRegistros::restauracaoListaOsArquivos()
{
    const QDir pasta(pasta_->path());
    // Names that differ in case, extension and prefix, to see which ones the list keeps.
    for (const char* nome :
         {"11144477735-ZELT-2010-2010-COPIA-SEG.DBK", "11144477735-ZELT-2010-2010-EXPORTA-TALU2011.DEC",
          "12345678909-ZELT-2010-2010-EXPORTA-TALU-2011.DEC", "52998224725-zelt-2010-2010-copia-seg.dbk", "outro.DBK",
          "11144477735-ZELT-2010-2010-COPIA-SEG.DBK.bak"})
        GravaBytes(pasta.filePath(nome), "x");
    ArquivosRoteirizados arquivos;
    arquivos.pastas.enqueue(pasta_->path());
    TFoRestore janela;
    janela.show();
    QCOMPARE(janela.windowTitle(), QStringLiteral("Restauração da cópia de segurança"));
    // Off before any file is listed or chosen.
    QVERIFY(!janela.BtRestaura()->isEnabled());
    // The chooser takes the queued folder, and the file list fills from it.
    janela.DirLbBackup()->BtEscolhe()->click();
    // Lowercase names and both export spellings are kept. outro.DBK is left out despite its
    // extension, and the .bak is left out despite its CPF prefix.
    QCOMPARE(Textos(janela.FileLbBackup()),
             (QStringList{"11144477735-ZELT-2010-2010-COPIA-SEG.DBK", "11144477735-ZELT-2010-2010-EXPORTA-TALU2011.DEC",
                          "12345678909-ZELT-2010-2010-EXPORTA-TALU-2011.DEC",
                          "52998224725-zelt-2010-2010-copia-seg.dbk"}));
    Seleciona(janela.FileLbBackup(), {2});
    // Choosing one file turns the restore button on.
    QVERIFY(janela.BtRestaura()->isEnabled());
}

// A file restored is deselected; one whose taxpayer the user keeps stays
// chosen.
void TesteJanelasRegistros::restauracaoDesmarcaOsRestaurados()
{
    QDir(pasta_->path()).mkdir("copias");
    // The copies go to a subfolder of their own, which then holds only these two files.
    const QString copias = pasta_->filePath("copias");
    MensagensGravadas mensagens;
    // NOVO exists only so a copy of it can be made; its data are deleted before the restore.
    InsereLinha("CONTRIBU", {{"NR_CPF", "38861484670"}, {"NM_NOME", "NOVO"}});
    QVERIFY(GravaCopias({"11144477735", "38861484670"}, copias));
    // ANA is still stored (the answer will be No); NOVO is not any more.
    ExcluiDadosContribuinte("38861484670");
    // Drops the boxes shown while the copies were written.
    mensagens.limpa();

    TFoRestore janela;
    janela.show();
    janela.DirLbBackup()->DefinePasta(copias);
    // The list is read from the folder set on the line before.
    janela.AtualizaArquivos();
    QCOMPARE(janela.FileLbBackup()->count(), 2);
    Seleciona(janela.FileLbBackup(), {0, 1});
    // No is the answer to the question about a CPF that is already stored.
    mensagens.responde(BotaoNao);
    janela.BtRestaura()->click();
    // Only two boxes: ANA's question and the closing message. NOVO restores without a question.
    QCOMPARE(mensagens.textos().size(), 2);
    QVERIFY(mensagens.textos().first().startsWith("Já existe o CPF 111.444.777-35"));
    QCOMPARE(mensagens.textos().last(), QStringLiteral("Restauração realizada com sucesso"));
    // ANA's file, row 0, was refused and stays chosen. NOVO's file, row 1, was restored and is no
    // longer chosen.
    QCOMPARE(Selecionadas(janela.FileLbBackup()), QList<int>{0});
    // Still on, because a file is still chosen.
    QVERIFY(janela.BtRestaura()->isEnabled());
}

void TesteJanelasRegistros::comandosDaJanelaPrincipal_data()
{
    QTest::addColumn<QString>("comando");
    // The object names of the dialogs expected, in the order they should open.
    QTest::addColumn<QStringList>("janelas");
    QTest::newRow("gravar cópia") << "MiGravar" << QStringList{"FoAbCopia", "FoBackup"};
    QTest::newRow("restaurar cópia") << "MiRestaurar" << QStringList{"FoRestore"};
    // The export command shows the introduction FoAbExport first, then FoExporta.
    QTest::newRow("exportar") << "ExportarparaTALU2000" << QStringList{"FoAbExport", "FoExporta"};
    QTest::newRow("botão da cópia") << "icopia" << QStringList{"FoAbCopia", "FoBackup"};
    QTest::newRow("botão da restauração") << "iconversao" << QStringList{"FoRestore"};
    QTest::newRow("botão da exportação") << "SbExportar" << QStringList{"FoAbExport", "FoExporta"};
}

// The commands are on with no taxpayer open and open their windows in turn.
void TesteJanelasRegistros::comandosDaJanelaPrincipal()
{
    QFETCH(QString, comando);
    QFETCH(QStringList, janelas);
    TFoPrincipal principal;
    // Looks up the action by its object name; a null result means no such command.
    QAction* acao = principal.Comando(comando);
    QVERIFY(acao);
    QVERIFY(acao->isEnabled());
    QStringList abertas;
    // One handler per expected dialog. Each records the name and rejects, so the expected list
    // means a rejected introduction still leads to the next window.
    for (int i = 0; i < janelas.size(); ++i)
        QuandoModalAparecer<QDialog>([&abertas](QDialog* d) {
            abertas << d->objectName();
            d->reject();
        });
    acao->trigger();
    // The dialogs run modally inside trigger or later from the event loop, so the comparison is
    // retried until it holds.
    QTRY_COMPARE(abertas, janelas);
}

void TesteJanelasRegistros::rotulosDasListas_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QStringList>("rotulos");
    QTest::newRow("exportação") << "exportação"
                                << QStringList{"Selecione os contribuintes cujos dados deseja gravar.",
                                               "Selecione a unidade e pasta onde será gravado o arquivo."};
    QTest::newRow("cópia") << "cópia"
                           << QStringList{"Selecione os contribuintes cujos dados deseja gravar.",
                                          "Selecione unidade e pasta onde será feita a cópia."};
}

void TesteJanelasRegistros::rotulosDasListas()
{
    QFETCH(QString, janela);
    QFETCH(QStringList, rotulos);
    // The window is never shown; its labels exist from construction.
    std::unique_ptr<QDialog> dialogo;
    if (janela == u"exportação")
        dialogo = std::make_unique<TFoExporta>();
    else
        dialogo = std::make_unique<TFoBackup>();
    QStringList mostrados;
    for (const QLabel* l : dialogo->findChildren<QLabel*>())
        mostrados << l->text();
    // Exactly two labels, in this order, with no introduction text.
    QCOMPARE(mostrados, rotulos);
}

namespace {

// A window of each kind, with its folder.
std::unique_ptr<QDialog> JanelaDoTipo(const QString& tipo, SeletorPasta** pasta)
{
    if (tipo == u"exportação") {
        auto j = std::make_unique<TFoExporta>();
        *pasta = j->DirLbBackup();
        return j;
    }
    if (tipo == u"cópia") {
        auto j = std::make_unique<TFoBackup>();
        *pasta = j->DirLbBackup();
        return j;
    }
    auto j = std::make_unique<TFoRestore>();
    *pasta = j->DirLbBackup();
    return j;
}

}  // namespace

void TesteJanelasRegistros::pastaInicialELembrada_data()
{
    QTest::addColumn<QString>("escolhe");  // the window the folder is chosen in
    QTest::addColumn<QString>("reabre");   // the window opened afterwards
    QTest::addColumn<bool>("lembrada");    // whether it starts in that folder
    QTest::newRow("exportação, de novo") << "exportação"
                                         << "exportação" << true;
    QTest::newRow("cópia, de novo") << "cópia"
                                    << "cópia" << true;
    // Copy and restore remember a folder together, while export keeps its own, as the false rows
    // show.
    QTest::newRow("cópia, depois restauração") << "cópia"
                                               << "restauração" << true;
    QTest::newRow("restauração, depois cópia") << "restauração"
                                               << "cópia" << true;
    QTest::newRow("cópia, depois exportação") << "cópia"
                                              << "exportação" << false;
    QTest::newRow("exportação, depois restauração") << "exportação"
                                                    << "restauração" << false;
}

// Nothing kept: the home folder, never the program's. A folder chosen is
// where the next window of its kind starts, also in another run; one that
// is gone since falls back to the home folder.
void TesteJanelasRegistros::pastaInicialELembrada()
{
    QFETCH(QString, escolhe);
    QFETCH(QString, reabre);
    QFETCH(bool, lembrada);
    // The only answer queued for the chooser below.
    const QString escolhida = QDir(pasta_->path()).filePath("escolhida");
    QDir().mkpath(escolhida);
    ArquivosRoteirizados arquivos;
    arquivos.pastas.enqueue(escolhida);
    {
        SeletorPasta* pasta = nullptr;
        const auto janela = JanelaDoTipo(escolhe, &pasta);
        // With nothing kept the chooser starts in the home folder.
        QCOMPARE(pasta->Pasta(), QDir::homePath());
        QVERIFY(pasta->Pasta() != QDir::cleanPath(QCoreApplication::applicationDirPath()));
        // True when the chooser takes the queued folder.
        QVERIFY(pasta->Escolhe());
    }
    // The window was destroyed at the end of the block, so the folder must come from this file,
    // written under pasta_ through XDG_CONFIG_HOME.
    QVERIFY(QFileInfo(CaminhoPastasUsadas()).isFile());
    QVERIFY(CaminhoPastasUsadas().startsWith(pasta_->path()));
    SeletorPasta* pasta = nullptr;
    auto janela = JanelaDoTipo(reabre, &pasta);
    QCOMPARE(pasta->Pasta(), lembrada ? escolhida : QDir::homePath());
    // The path box shows the folder in native separators.
    QCOMPARE(pasta->EdPasta()->text(), QDir::toNativeSeparators(pasta->Pasta()));

    // Once the remembered folder is deleted, a new window starts at home again.
    QDir(escolhida).removeRecursively();
    janela = JanelaDoTipo(reabre, &pasta);
    QCOMPARE(pasta->Pasta(), QDir::homePath());
}

void TesteJanelasRegistros::pastaDigitada_data()
{
    // "@" is replaced by the test folder's path in every column.
    QTest::addColumn<QString>("digitada");  // "@" stands for the test's folder
    QTest::addColumn<QString>("fica");      // the folder in force afterwards
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("pasta que existe") << "@/b"
                                      << "@/b"
                                      << "";
    // A trailing slash is dropped from the folder kept.
    QTest::newRow("com barra no fim") << "@/b/"
                                      << "@/b"
                                      << "";
    QTest::newRow("a mesma") << "@/a"
                             << "@/a"
                             << "";
    QTest::newRow("vazia") << ""
                           << "@/a"
                           << "";
    // The message repeats the path as typed.
    QTest::newRow("não existe") << "@/nao/existe"
                                << "@/a"
                                << "A pasta @/nao/existe não existe";
    QTest::newRow("um arquivo") << "@/arquivo"
                                << "@/a"
                                << "@/arquivo não é uma pasta";
    // A relative path is refused as missing rather than resolved.
    QTest::newRow("relativa") << "b"
                              << "@/a"
                              << "A pasta b não existe";
}

// The path box takes a typed folder when the user leaves it or presses
// Enter; a wrong one is refused with its reason and the box shows the
// folder in force again.
void TesteJanelasRegistros::pastaDigitada()
{
    QFETCH(QString, digitada);
    QFETCH(QString, fica);
    QFETCH(QString, mensagem);
    const QString raiz = pasta_->path();
    QDir(raiz).mkpath("a");
    QDir(raiz).mkpath("b");
    GravaBytes(pasta_->filePath("arquivo"), "x");
    MensagensGravadas gravadas;
    TFoBackup janela;
    janela.show();
    SeletorPasta* seletor = janela.DirLbBackup();
    seletor->DefinePasta(pasta_->filePath("a"));
    QSignalSpy mudou(seletor, &SeletorPasta::pastaMudou);
    QLineEdit* caixa = seletor->EdPasta();
    // The box must be editable for typing to count.
    QVERIFY(!caixa->isReadOnly());
    caixa->setFocus();
    caixa->selectAll();
    caixa->setText(QString(digitada).replace('@', raiz));
    // Return makes the box take the text at once.
    QTest::keyClick(caixa, Qt::Key_Return);
    const QString esperada = QString(fica).replace('@', raiz);
    QCOMPARE(seletor->Pasta(), esperada);
    QCOMPARE(caixa->text(), QDir::toNativeSeparators(esperada));
    QCOMPARE(gravadas.textos(), mensagem.isEmpty() ? QStringList{} : QStringList{QString(mensagem).replace('@', raiz)});
    // The same folder, an empty box and refused paths all leave a, so they must not emit
    // pastaMudou.
    const bool mudouDePasta = esperada != pasta_->filePath("a");
    QCOMPARE(mudou.size(), mudouDePasta ? 1 : 0);
    // TFoBackup keeps its folder under the backup use, so a change is stored there.
    if (mudouDePasta)
        QCOMPARE(PastaUsada(UsoPasta::CopiaSeguranca), esperada);
    // Leaving the box afterwards asks nothing more.
    janela.BtGrava()->setFocus();
    // Still at most the one message from Return.
    QCOMPARE(gravadas.textos().size(), mensagem.isEmpty() ? 0 : 1);
}

void TesteJanelasRegistros::selecaoIgualNasQuatroListas_data()
{
    QTest::addColumn<QString>("janela");
    QTest::newRow("exportação") << "exportação";
    QTest::newRow("cópia") << "cópia";
    QTest::newRow("restauração") << "restauração";
    QTest::newRow("exclusão") << "exclusão";
}

// The same rule in all four: a plain click chooses that line alone, Ctrl
// adds or removes a line, Shift takes the lines in between.
void TesteJanelasRegistros::selecaoIgualNasQuatroListas()
{
    QFETCH(QString, janela);
    const QDir pasta(pasta_->path());
    // Three backup files give the restore list as many rows as the taxpayer lists.
    for (const QString& cpf : kCpfs)
        GravaBytes(pasta.filePath(cpf + "-ZELT-2010-2010-COPIA-SEG.DBK"), "x");
    std::unique_ptr<QDialog> dialogo;
    QListWidget* lista = nullptr;
    if (janela == u"exportação") {
        auto j = std::make_unique<TFoExporta>();
        lista = j->LbContribuintes();
        dialogo = std::move(j);
    } else if (janela == u"cópia") {
        auto j = std::make_unique<TFoBackup>();
        lista = j->LbContribuintes();
        dialogo = std::move(j);
    } else if (janela == u"restauração") {
        auto j = std::make_unique<TFoRestore>();
        j->DirLbBackup()->DefinePasta(pasta_->path());
        j->AtualizaArquivos();
        lista = j->FileLbBackup();
        dialogo = std::move(j);
    } else {
        auto j = std::make_unique<TFoDialExcl>();
        // Fills the deletion list with the stored taxpayers.
        j->CarregaContribuintes();
        lista = j->Lista();
        dialogo = std::move(j);
    }
    dialogo->show();
    // Clica needs item rectangles on screen, so the window must be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
    QCOMPARE(lista->count(), 3);
    Clica(lista, 0);
    Clica(lista, 1);
    // A plain click on 1 replaces the earlier choice of 0.
    QCOMPARE(Selecionadas(lista), QList<int>{1});
    Clica(lista, 2, Qt::ControlModifier);
    QCOMPARE(Selecionadas(lista), (QList<int>{1, 2}));
    Clica(lista, 1, Qt::ControlModifier);
    // A Ctrl-click on a chosen line removes only that line.
    QCOMPARE(Selecionadas(lista), QList<int>{2});
    // A Shift-click spans from the last clicked line, 2, to 0, so all three rows are chosen.
    Clica(lista, 0, Qt::ShiftModifier);
    QCOMPARE(Selecionadas(lista), (QList<int>{0, 1, 2}));
    Clica(lista, 1);
    // A plain click again leaves that line alone.
    QCOMPARE(Selecionadas(lista), QList<int>{1});
}

// The first file is restored at once; the second one's question, and the
// closing message, already show it without its highlight.
void TesteJanelasRegistros::restauradoPerdeODestaqueNaHora()
{
    // The copies go into a folder of the test data.
    const QString copias = dados_->pasta("copias");
    InsereLinha("CONTRIBU", {{"NR_CPF", "38861484670"}, {"NM_NOME", "NOVO"}});
    {
        // Records, and so keeps off screen, the boxes shown while the copies are written; it is
        // gone before the restore.
        MensagensGravadas silencio;
        QVERIFY(GravaCopias({"11144477735", "38861484670"}, copias));
    }
    // ANA's copy restores without a question; NOVO is stored and asks.
    ExcluiDadosContribuinte("11144477735");

    TFoRestore janela;
    janela.show();
    janela.DirLbBackup()->DefinePasta(copias);
    janela.AtualizaArquivos();
    Seleciona(janela.FileLbBackup(), {0, 1});
    // Made after Seleciona and attached to the file list, so it snapshots the rows at each box.
    MensagensComSelecao mensagens(janela.FileLbBackup());
    mensagens.responde(BotaoNao);
    janela.BtRestaura()->click();
    QCOMPARE(mensagens.textos().size(), 2);
    QVERIFY(mensagens.textos().first().startsWith("Já existe o CPF 388.614.846-70"));
    // Both boxes see only row 1. ANA's file, row 0, lost its highlight before NOVO's question, and
    // NOVO, refused, keeps its own.
    QCOMPARE(mensagens.escolhidasEmCadaCaixa, (QList<QList<int>>{{1}, {1}}));
}

void TesteJanelasRegistros::pastaDeDadosIlegivel_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QStringList>("introducao");  // the introduction shown before, if any
    QTest::newRow("gravar cópia") << "MiGravar" << QStringList{"FoAbCopia"};
    QTest::newRow("exportar") << "ExportarparaTALU2000" << QStringList{"FoAbExport"};
    // Restore shows no introduction, yet still fails on the taxpayer table.
    QTest::newRow("restaurar cópia") << "MiRestaurar" << QStringList{};
}

// With a data folder that does not exist, the windows that list the
// taxpayers give the table's message, with the folder, and do not open:
// no half-built window stays up over the menus.
void TesteJanelasRegistros::pastaDeDadosIlegivel()
{
    QFETCH(QString, comando);
    QFETCH(QStringList, introducao);
    const QString ausente = pasta_->filePath("sem-dados");
    // A folder under pasta_ that was never created.
    DefineDiretorioDados(ausente);
    MensagensGravadas mensagens;
    TFoPrincipal principal;
    QStringList abertas;
    // A single handler, since at most the introduction should come up.
    QuandoModalAparecer<QDialog>([&abertas](QDialog* d) {
        abertas << d->objectName();
        d->reject();
    });
    // The error box comes up during trigger, before anything is checked.
    principal.Comando(comando)->trigger();
    QCOMPARE(mensagens.textos(),
             QStringList{"Não foi possivel acessar tabela: 'CONTRIBU'. A pasta de dados " +
                         QDir::toNativeSeparators(ausente) + " não existe."});
    // The first box is an error box.
    QCOMPARE(mensagens.mostradas.first().tipo, TipoCaixa::Erro);
    // Nor later, from what the command left for the event loop.
    QVERIFY(EsperaOcioso());
    // Only the introduction, if any, came up; the list window never did.
    QCOMPARE(abertas, introducao);
    // No top-level window but the main one is left visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() || w == &principal, qPrintable(w->objectName()));
    // Points the program back at the test data for cleanup.
    DefineDiretorioDados(dados_->dados());
}

// Creates the application and runs each slot between init and cleanup, once per row of its _data
// function.
QTEST_MAIN(TesteJanelasRegistros)
#include "TesteJanelasRegistros.moc"
