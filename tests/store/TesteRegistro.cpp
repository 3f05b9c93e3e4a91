// The taxpayer registry's dialogs: the checks of the new-taxpayer dialog
// when a box is left and on OK, the selection, and the deletion walk with
// its confirmation; deleting a taxpayer clears all ten tables or nothing.
#include "ApoioRegistro.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "OutraConexao.h"
#include "RoteiroModais.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/janelas/SessaoContribuinte.h"
#include "store/BancoDados.h"
#include "store/Contribuintes.h"
#include "store/Tabela.h"
#include "store/janelas/RegistroContribuintes.h"
#include "store/janelas/TFoConfExcl.h"
#include "store/janelas/TFoDialExcl.h"
#include "store/janelas/TFoDialNew.h"
#include "store/janelas/TFoDialOpen.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// kJose passes the new-taxpayer dialog's CPF check. kMaria is registered by init, so the dialog
// reports it as already registered.
const QString kMaria = QStringLiteral("11144477735");
const QString kJose = QStringLiteral("52998224725");
const QString kAna = QStringLiteral("39053344705");

// One row of the taxpayer in each of the ten tables.
void insereEmTodasAsTabelas(const QString& cpf, const QString& nome)
{
    // One insert per table, so LinhasDoCpf finds the CPF in all ten. Tables keyed also by nature,
    // month, year or species get those columns filled.
    InsereLinha("CONTRIBU", {{"NR_CPF", cpf}, {"NM_NOME", nome}});
    InsereLinha("GC_IMOVE", {{"NR_CPF", cpf}, {"NR_ITEM", "01"}});
    InsereLinha("GC_BMOVE", {{"NR_CPF", cpf}, {"NR_ITEM", "01"}});
    InsereLinha("GC_PARTI", {{"NR_CPF", cpf}, {"NR_ITEM", "01"}});
    InsereLinha("GC_APURA", {{"NR_CPF", cpf}, {"CD_NATUR", "1"}, {"NR_ITEM", "01"}});
    InsereLinha("GC_ALIEN", {{"NR_CPF", cpf}, {"CD_NATUR", "1"}, {"NR_ITEM", "01"}, {"NR_MES", "01"}});
    InsereLinha("GC_QUOTA", {{"NR_CPF", cpf}, {"NR_ITEM", "01"}, {"CD_ESPECIE", 1}});
    InsereLinha("GC_REDUC", {{"NR_CPF", cpf}, {"NR_ITEM", "01"}, {"NR_ANO", "1990"}});
    InsereLinha("GC_PLANI", {{"NR_CPF", cpf}, {"NR_ITEM", "01"}});
    InsereLinha("GC_REFORMA", {{"NR_CPF", cpf}, {"NR_ITEM", "01"}, {"NR_ANO", "2000"}, {"NR_MES", "01"}});
}

// The new-taxpayer dialog on screen, its table open.
std::unique_ptr<TFoDialNew> dialogoNovo()
{
    // The dialog's table is opened before it is shown. The returned unique_ptr keeps the dialog
    // alive for the whole test function.
    auto d = std::make_unique<TFoDialNew>();
    d->AbreContribu();
    d->show();
    return d;
}

}  // namespace

// Qt Test class for the registry dialogs. Each slot that has a _data partner runs once per row
// added there.
class TesteRegistro : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void novoSaidaDeUmaCaixa_data();
    void novoSaidaDeUmaCaixa();
    void novoOkVerificaDeNovo_data();
    void novoOkVerificaDeNovo();
    void novoVerificaDepoisDeUmaFalha();
    void selecaoEmOrdemDeNome();
    void selecaoPeloTeclado_data();
    void selecaoPeloTeclado();
    void listasEmOrdemPortuguesa();
    void exclusaoPercorreSelecionados_data();
    void exclusaoPercorreSelecionados();
    void exclusaoTudoOuNada();
    void abreContribuinteRecusa_data();
    void abreContribuinteRecusa();
    void existeContribuinte();

private:
    // init recreates both and cleanup destroys both. So every test function, and every data row,
    // starts with a directory holding only kMaria and an empty record of shown messages.
    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
};

void TesteRegistro::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    // Every test starts with this one registered taxpayer. Tests that need an empty register
    // delete it first.
    InsereLinha("CONTRIBU", {{"NR_CPF", kMaria}, {"NM_NOME", "MARIA DA SILVA"}});
}

void TesteRegistro::cleanup()
{
    // Released in the reverse order of their creation in init.
    mensagens_.reset();
    dados_.reset();
}

// Leaving the CPF box for the name box or OK checks the CPF, leaving the
// name box for the CPF box or OK checks the name; leaving for Cancel checks
// nothing. A name case first gets past the CPF box with Enter.
void TesteRegistro::novoSaidaDeUmaCaixa_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("nome");  // null: the CPF box is left
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QString>("nomeFinal");
    // A null nome marks the rows that test only leaving the CPF box. A name of blanks is a
    // different case from a null name.
    const QString cpfSo;
    const QString cpfInvalido = MontaMensagem(MsgCpfInvalido);
    const QString cpfRepetido = MontaMensagem(MsgCpfJaCadastrado);
    // The CPF is refused before the name box can be reached, so one message is shown and focus
    // goes back to EdCpf.
    QTest::newRow("CPF inválido para o nome")
        << "11144477736" << cpfSo << "EdNome" << QStringList{cpfInvalido} << "EdCpf"
        << "";
    QTest::newRow("CPF incompleto para o nome") << "1114447" << cpfSo << "EdNome" << QStringList{cpfInvalido} << "EdCpf"
                                                << "";
    QTest::newRow("CPF repetido para o nome") << kMaria << cpfSo << "EdNome" << QStringList{cpfRepetido} << "EdCpf"
                                              << "";
    QTest::newRow("CPF repetido para o OK") << kMaria << cpfSo << "BtOk" << QStringList{cpfRepetido} << "EdCpf"
                                            << "";
    QTest::newRow("CPF válido para o nome") << kJose << cpfSo << "EdNome" << QStringList{} << "EdNome"
                                            << "";
    // Moving to Cancelar runs no check, so even a refused CPF gives no message and focus stays on
    // Cancelar.
    QTest::newRow("CPF inválido para o Cancelar")
        << "11144477736" << cpfSo << "BtCancelar" << QStringList{} << "BtCancelar"
        << "";
    // Leaving the name box trims the ends and collapses runs of blanks to one, as nomeFinal shows.
    QTest::newRow("nome com brancos a mais") << kJose << "  JOSE   DE  SOUZA "
                                             << "BtOk" << QStringList{} << "BtOk"
                                             << "JOSE DE SOUZA";
    QTest::newRow("nome com algarismo") << kJose << "JOSE 2 SOUZA"
                                        << "EdCpf" << QStringList{MontaMensagem(MsgAlgarismosNoNome)} << "EdNome"
                                        << "JOSE 2 SOUZA";
    // A name made only of blanks is reported as empty, and the box is cleared.
    QTest::newRow("nome vazio") << kJose << "   "
                                << "BtOk" << QStringList{MontaMensagem(MsgNomeVazio)} << "EdNome"
                                << "";
    QTest::newRow("nome para o Cancelar") << kJose << "JOSE 2"
                                          << "BtCancelar" << QStringList{} << "BtCancelar"
                                          << "JOSE 2";
}

void TesteRegistro::novoSaidaDeUmaCaixa()
{
    QFETCH(QString, cpf);
    QFETCH(QString, nome);
    QFETCH(QString, destino);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, foco);
    QFETCH(QString, nomeFinal);
    const auto novo = dialogoNovo();
    // Key clicks and focus changes only reach the dialog once it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(novo.get()));
    TFoDialNew& dialogo = *novo;
    QCOMPARE(QApplication::focusWidget(), dialogo.EdCpf());
    QTest::keyClicks(dialogo.EdCpf(), cpf);
    // Cpf returns only the typed digits, without the display punctuation.
    QCOMPARE(dialogo.Cpf(), cpf);
    // The punctuation is shown, the digits are kept.
    QCOMPARE(dialogo.EdCpf()->displayText().left(4), cpf.left(3) + ".");
    if (!nome.isNull()) {
        // Enter moves on, as Tab does.
        QTest::keyClick(dialogo.EdCpf(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialogo.EdNome());
        QTest::keyClicks(dialogo.EdNome(), nome);
    }
    // Giving focus to the destination with TabFocusReason is how the test leaves the box. The
    // dialog's checks run on that focus change, before the comparisons below.
    dialogo.findChild<QWidget*>(destino)->setFocus(Qt::TabFocusReason);
    QCOMPARE(mensagens_->textos(), mensagens);
    QCOMPARE(QApplication::focusWidget()->objectName(), foco);
    QCOMPARE(dialogo.EdNome()->text(), nomeFinal);
    // No outcome of leaving a box closes the dialog.
    QVERIFY(dialogo.isVisible());
}

// OK can be reached without leaving the CPF box (a click does not move the
// focus), so it checks both boxes itself before it stores the row.
void TesteRegistro::novoOkVerificaDeNovo_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("gravou");
    QTest::newRow("CPF inválido") << "11144477736"
                                  << "JOSE" << QStringList{MontaMensagem(MsgCpfInvalido)} << false;
    QTest::newRow("CPF repetido") << kMaria << "JOSE" << QStringList{MontaMensagem(MsgCpfJaCadastrado)} << false;
    QTest::newRow("nome inválido") << kJose << "JOSE 2" << QStringList{MontaMensagem(MsgAlgarismosNoNome)} << false;
    QTest::newRow("tudo certo") << kJose << "  JOSE  DE SOUZA" << QStringList{} << true;
}

void TesteRegistro::novoOkVerificaDeNovo()
{
    QFETCH(QString, cpf);
    QFETCH(QString, nome);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, gravou);
    const auto novo = dialogoNovo();
    QVERIFY(QTest::qWaitForWindowActive(novo.get()));
    TFoDialNew& dialogo = *novo;
    // The name is set directly and the CPF is typed, so focus never leaves the CPF box before OK
    // is clicked. Only OK's own check can then catch a bad CPF.
    dialogo.EdNome()->setText(nome);
    QTest::keyClicks(dialogo.EdCpf(), cpf);
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BtOk"), Qt::LeftButton);
    QCOMPARE(mensagens_->textos(), mensagens);
    // A successful OK accepts and hides the dialog. A refused OK leaves it open and not accepted.
    QCOMPARE(dialogo.isVisible(), !gravou);
    QCOMPARE(dialogo.result() == QDialog::Accepted, gravou);
    // CpfGravado stays empty unless the row was stored.
    QCOMPARE(dialogo.CpfGravado(), gravou ? cpf : QString());
    QCOMPARE(ContribuinteCadastrado(kJose), gravou);
    if (gravou)
        QCOMPARE(NomeContribuinte(kJose), QStringLiteral("JOSE DE SOUZA"));
}

// A check that fails half-way (the register cannot be read) does not keep
// the dialog from checking the next time the user leaves a box.
void TesteRegistro::novoVerificaDepoisDeUmaFalha()
{
    const auto novo = dialogoNovo();
    QVERIFY(QTest::qWaitForWindowActive(novo.get()));
    TFoDialNew& dialogo = *novo;
    QTest::keyClicks(dialogo.EdCpf(), kMaria);
    dialogo.EdNome()->setText("JOSE");
    // With the data directory pointed at a folder with no database, the duplicate-CPF check throws
    // ErroZelt instead of showing a message.
    DefineDiretorioDados(dados_->pasta("sem-banco"));
    QVERIFY_THROWS_EXCEPTION(ErroZelt, dialogo.BtOkClick());
    // The real directory is restored so the next check can read the register again.
    DefineDiretorioDados(dados_->dados());
    QVERIFY(mensagens_->mostradas.isEmpty());

    // After the exception, focus is still on the CPF box.
    QCOMPARE(QApplication::focusWidget(), dialogo.EdCpf());
    dialogo.EdNome()->setFocus(Qt::TabFocusReason);
    // The retried check now finds kMaria registered, reports it once, and keeps focus on the CPF
    // box.
    QCOMPARE(mensagens_->textos(), QStringList{MontaMensagem(MsgCpfJaCadastrado)});
    QCOMPARE(QApplication::focusWidget(), dialogo.EdCpf());
}

void TesteRegistro::selecaoEmOrdemDeNome()
{
    // Deleting the only taxpayer leaves the register empty. The selection dialog then disables OK
    // and selects no CPF.
    ExcluiDadosContribuinte(kMaria);
    {
        TFoDialOpen vazio;
        vazio.CarregaContribuintes();
        QVERIFY(!vazio.findChild<QPushButton*>("BtOk")->isEnabled());
        QCOMPARE(vazio.CpfSelecionado(), QString());
    }
    // Inserted out of name order, so the order of the grid shows the sort.
    InsereLinha("CONTRIBU", {{"NR_CPF", kJose}, {"NM_NOME", "JOSE DE SOUZA"}});
    InsereLinha("CONTRIBU", {{"NR_CPF", kMaria}, {"NM_NOME", "MARIA DA SILVA"}});
    InsereLinha("CONTRIBU", {{"NR_CPF", kAna}, {"NM_NOME", "ANA LIMA"}});
    // The handler registered for TFoDialOpen drives the dialog that SelecionaContribuinte opens.
    RoteiroModais roteiro;
    QStringList vistos;
    roteiro.quando<TFoDialOpen>([&](TFoDialOpen* d) {
        QTableWidget* g = d->Grade();
        for (int l = 0; l < g->rowCount(); ++l)
            vistos << g->item(l, 0)->text() + " " + g->item(l, 1)->text();
        QVERIFY(d->findChild<QPushButton*>("BtOk")->isEnabled());
        // The first row starts out current.
        QCOMPARE(g->currentRow(), 0);
        // A double click on a row picks it.
        const QPoint p = g->visualRect(g->model()->index(1, 1)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    });
    QCOMPARE(SelecionaContribuinte(), kJose);
    QCOMPARE(vistos,
             QStringList({"390.533.447-05 ANA LIMA", "529.982.247-25 JOSE DE SOUZA", "111.444.777-35 MARIA DA SILVA"}));
}

void TesteRegistro::selecaoPeloTeclado_data()
{
    QTest::addColumn<QList<int>>("teclas");
    QTest::addColumn<QString>("cpf");  // the CPF chosen
    // With kMaria from init, the grid rows in name order are kAna, kJose and kMaria. Return and
    // Enter both pick a row.
    QTest::newRow("Enter na primeira") << QList<int>{Qt::Key_Return} << kAna;
    QTest::newRow("para baixo e Enter") << QList<int>{Qt::Key_Down, Qt::Key_Enter} << kJose;
    QTest::newRow("fim e Enter") << QList<int>{Qt::Key_End, Qt::Key_Return} << kMaria;
    QTest::newRow("fim, início e Enter") << QList<int>{Qt::Key_End, Qt::Key_Home, Qt::Key_Return} << kAna;
}

// Home and End go to the first and the last row, Enter picks the row as
// OK does; Tab leaves the grid and reaches OK, Cancelar and Ajuda.
void TesteRegistro::selecaoPeloTeclado()
{
    QFETCH(QList<int>, teclas);
    QFETCH(QString, cpf);
    InsereLinha("CONTRIBU", {{"NR_CPF", kJose}, {"NM_NOME", "JOSE DE SOUZA"}});
    InsereLinha("CONTRIBU", {{"NR_CPF", kAna}, {"NM_NOME", "ANA LIMA"}});
    TFoDialOpen d;
    d.CarregaContribuintes();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // The grid has focus when the dialog opens.
    QCOMPARE(d.focusWidget(), d.Grade());

    QStringList visitados;
    // Three Tabs from the grid visit the three buttons. Only which buttons are reached is checked,
    // not their order, and a fourth Tab returns to the grid.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        visitados << d.focusWidget()->objectName();
    }
    visitados.sort();
    QCOMPARE(visitados, (QStringList{"BtAjuda", "BtCancelar", "BtOk"}));
    QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
    QCOMPARE(d.focusWidget(), d.Grade());
    // Tabbing around does not change the selection, which is still the first row.
    QCOMPARE(d.CpfSelecionado(), kAna);

    for (int tecla : teclas)
        QTest::keyClick(d.Grade(), Qt::Key(tecla));
    // Every key list ends with Return or Enter, which accepts the dialog without touching OK.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.CpfSelecionado(), cpf);
}

// Every list of taxpayers reads the names as a Portuguese reader expects:
// letters first, without regard to case and accents.
void TesteRegistro::listasEmOrdemPortuguesa()
{
    // With init's taxpayer removed, only the five names below are listed.
    ExcluiDadosContribuinte(kMaria);
    const QStringList cpfs = {"52998224725", "11144477735", "39053344705", "12345678909", "38861484670"};
    const QStringList nomes = {"JOÃO DOS ARAÚJO", "ZULMIRA COSTA", "João Conceição", "ÉRICO VERÍSSIMO", "Ângela Maria"};
    for (int i = 0; i < cpfs.size(); ++i)
        InsereLinha("CONTRIBU", {{"NR_CPF", cpfs[i]}, {"NM_NOME", nomes[i]}});
    // Accented capitals do not sort after Z. The two names with the same first word are ordered by
    // the next word, "C" before "D".
    const QStringList esperada = {"Ângela Maria", "ÉRICO VERÍSSIMO", "João Conceição", "JOÃO DOS ARAÚJO",
                                  "ZULMIRA COSTA"};
    TFoDialOpen selecao;
    selecao.CarregaContribuintes();
    QStringList vistos;
    for (int l = 0; l < selecao.Grade()->rowCount(); ++l)
        vistos << selecao.Grade()->item(l, 1)->text();
    QCOMPARE(vistos, esperada);
    // Each line of the deletion list shows the CPF and then the name. mid(16) skips the
    // 14-character punctuated CPF and the two blanks, e.g. "529.982.247-25  " before the name.
    TFoDialExcl exclusao;
    exclusao.CarregaContribuintes();
    QStringList linhas;
    for (int l = 0; l < exclusao.Lista()->count(); ++l)
        linhas << exclusao.Lista()->item(l)->text().mid(16);
    QCOMPARE(linhas, esperada);
}

void TesteRegistro::exclusaoPercorreSelecionados_data()
{
    QTest::addColumn<QList<int>>("selecionadas");  // lines: 0 ANA, 1 JOSE, 2 MARIA
    QTest::addColumn<QList<int>>("respostas");     // 0: the close box
    QTest::addColumn<QStringList>("perguntados");
    QTest::addColumn<QList<bool>>("todosHabilitado");
    QTest::addColumn<QStringList>("restam");
    QTest::newRow("Todos na primeira") << QList<int>{0, 2} << QList<int>{TFoConfExcl::Todos} << QStringList{"ANA LIMA"}
                                       << QList<bool>{true} << QStringList{kJose};
    QTest::newRow("Não e depois Sim") << QList<int>{0, 2} << QList<int>{TFoConfExcl::Nao, TFoConfExcl::Sim}
                                      << QStringList{"ANA LIMA", "MARIA DA SILVA"} << QList<bool>{true, false}
                                      << QStringList{kAna, kJose};
    // Cancelar stops the walk. The first selection is deleted, while the current one and the one
    // not yet asked about both remain.
    QTest::newRow("Sim e depois Cancelar")
        << QList<int>{0, 1, 2} << QList<int>{TFoConfExcl::Sim, TFoConfExcl::Cancelar}
        << QStringList{"ANA LIMA", "JOSE DE SOUZA"} << QList<bool>{true, true} << QStringList{kJose, kMaria};
    QTest::newRow("uma linha: Todos desabilitado")
        << QList<int>{1} << QList<int>{TFoConfExcl::Sim} << QStringList{"JOSE DE SOUZA"} << QList<bool>{false}
        << QStringList{kAna, kMaria};
    // Closing the confirmation deletes nothing and ends the walk, so the second selection is never
    // asked about.
    QTest::newRow("caixa de fechar não exclui") << QList<int>{0, 1} << QList<int>{0} << QStringList{"ANA LIMA"}
                                                << QList<bool>{true} << QStringList{kAna, kJose, kMaria};
}

void TesteRegistro::exclusaoPercorreSelecionados()
{
    QFETCH(QList<int>, selecionadas);
    QFETCH(QList<int>, respostas);
    QFETCH(QStringList, perguntados);
    QFETCH(QList<bool>, todosHabilitado);
    QFETCH(QStringList, restam);
    // kJose and kAna get rows in all ten tables and kMaria only in CONTRIBU, so a deletion must
    // clear every table.
    insereEmTodasAsTabelas(kJose, "JOSE DE SOUZA");
    insereEmTodasAsTabelas(kAna, "ANA LIMA");

    RoteiroModais roteiro;
    QStringList vistos;
    QList<bool> todos;
    // The list must show three lines. OK stays disabled until a line is selected, and clicking it
    // starts the confirmations.
    roteiro.quando<TFoDialExcl>([&](TFoDialExcl* d) {
        QListWidget* lista = d->Lista();
        QCOMPARE(lista->count(), 3);
        QCOMPARE(lista->item(1)->text(), QStringLiteral("529.982.247-25  JOSE DE SOUZA"));
        QVERIFY(!d->BtOk()->isEnabled());
        for (int l : selecionadas)
            lista->item(l)->setSelected(true);
        QVERIFY(d->BtOk()->isEnabled());
        d->BtOk()->click();
    });
    for (int resposta : respostas) {
        // One confirmation handler is queued per scripted answer, in order. resposta is captured
        // by value because the loop variable changes.
        roteiro.quando<TFoConfExcl>([&, resposta](TFoConfExcl* c) {
            QCOMPARE(c->windowTitle(), QStringLiteral("Confirmação de exclusão"));
            vistos << c->findChild<QLabel*>("LaNome")->text();
            todos << c->Botao(TFoConfExcl::Todos)->isEnabled();
            if (resposta)
                c->Botao(TFoConfExcl::Resposta(resposta))->click();
            else
                c->close();
        });
    }
    ExcluiContribuintes();
    // No queued handler is left unused, so every scripted confirmation appeared.
    QCOMPARE(roteiro.pendentes(), 0);
    QCOMPARE(vistos, perguntados);
    QCOMPARE(todos, todosHabilitado);
    for (const QString& cpf : {kAna, kJose, kMaria}) {
        // A kept taxpayer must still have its CONTRIBU row. A deleted one must have no row in any
        // table, and on failure the message lists the tables that still have rows.
        const QMap<QString, int> linhas = LinhasDoCpf(cpf);
        if (restam.contains(cpf))
            QVERIFY2(linhas.contains("CONTRIBU"), qPrintable(cpf));
        else
            QVERIFY2(linhas.isEmpty(), qPrintable(cpf + ": " + QStringList(linhas.keys()).join(',')));
    }
}

// A failure on the last table leaves the taxpayer whole.
void TesteRegistro::exclusaoTudoOuNada()
{
    insereEmTodasAsTabelas(kJose, "JOSE DE SOUZA");
    const QMap<QString, int> antes = LinhasDoCpf(kJose);
    // Before the attempt, all ten tables hold a row for kJose.
    QCOMPARE(antes.size(), 10);
    // A trigger created through a separate connection aborts any delete on CONTRIBU. The test
    // expects an empty string back from creating it.
    QCOMPARE(
        ExecutaEmOutraConexao(DiretorioDados(),
                              "CREATE TRIGGER falha BEFORE DELETE ON CONTRIBU BEGIN SELECT RAISE(ABORT, 'falha'); END"),
        QString());
    // The CONTRIBU delete fails, and the deletions from the other nine tables must be undone with
    // it, so the per-table counts match the earlier snapshot.
    QVERIFY_THROWS_EXCEPTION(ErroZelt, ExcluiDadosContribuinte(kJose));
    QCOMPARE(LinhasDoCpf(kJose), antes);
}

void TesteRegistro::abreContribuinteRecusa_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("erro");
    QTest::newRow("inválido") << "11144477736" << MontaMensagem(MsgCpfInvalido);
    QTest::newRow("não cadastrado") << kJose << MontaMensagem(MsgCpfNaoCadastrado);
}

void TesteRegistro::abreContribuinteRecusa()
{
    QFETCH(QString, cpf);
    QFETCH(QString, erro);
    // AbreContribuinte must throw ErroZelt with the expected text. Returning normally fails the
    // test.
    try {
        AbreContribuinte(cpf);
        QFAIL("aberto");
    } catch (const ErroZelt& e) {
        QCOMPARE(e.texto(), erro);
    }
    // A refused open leaves no taxpayer open.
    QCOMPARE(CpfAberto(), QString());
}

// Whether the directory has any taxpayer: no when it has none or when its
// table cannot be opened (no database at all).
void TesteRegistro::existeContribuinte()
{
    // init's taxpayer makes the answer yes.
    QVERIFY(ExisteContribuinte());
    ExcluiDadosContribuinte(kMaria);
    QVERIFY(!ExisteContribuinte());
    InsereLinha("CONTRIBU", {{"NR_CPF", kJose}, {"NM_NOME", "JOSE DE SOUZA"}});
    QVERIFY(ExisteContribuinte());
    // Removing the database file leaves no table to open. ExisteContribuinte must then answer no
    // rather than throw.
    QVERIFY(QFile::remove(BancoDados::caminhoBanco(DiretorioDados())));
    QVERIFY(!ExisteContribuinte());
}

QTEST_MAIN(TesteRegistro)
#include "TesteRegistro.moc"
