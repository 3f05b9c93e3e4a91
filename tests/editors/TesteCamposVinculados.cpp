// The inputs bound to table fields, on the demonstration form: what they
// show, what they write and when, and that a refused entry keeps the typed
// text, the focus and the stored row; the answer groups, the operation list
// and the state list; the value dropped on an input; the accessible names.
#include "ApoioEstadoItem.h"
#include "ApoioJanelas.h"
#include "ApoioQuadro.h"
#include "DadosTeste.h"
#include "FormularioDemonstracao.h"
#include "MensagensGravadas.h"
#include "editors/EstadoItemImovel.h"
#include "editors/TControlaNotebookMenu.h"
#include "editors/janelas/TDBComboLista.h"
#include "editors/janelas/TDBEdit.h"
#include "editors/janelas/TDBLookupCombo.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "shell/Erros.h"
#include "store/Campo.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

// Drives the demonstration form as a user would, with keys, clicks and values dropped on inputs,
// and checks each bound input against the table field behind it and the rows already written to
// the store. init builds a fresh test directory, message recorder and form for each test function,
// inserts and loads one real-estate item for the test taxpayer, and requires the form to be shown
// and active. cleanup destroys them in the reverse order. The tests find an input's table by
// asking the item table first and falling back to the TbGc_apura table. Messages are read back
// from the recorder, not from anything on screen.
class TesteCamposVinculados : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recusaMantemFocoTextoELinha_data();
    void recusaMantemFocoTextoELinha();
    void cliqueForaNaoPassaPorCimaDaRecusa();
    void aceitaEMostraPeloCampo_data();
    void aceitaEMostraPeloCampo();
    void enterAvancaEGrava();
    void grupoGravaNaHoraOuVolta();
    void listaDeOperacoes();
    void listaDeEstados();
    void valorSoltoNoCampo();
    void nomesAcessiveis();

private:
    // The fallback table for fields the item table lacks; the tests read VR_ALIEN from here.
    TTabela& apura() const { return form_->Estado().Tabela("TbGc_apura"); }
    // The item's own table. The tests read NM_ADQUIR, TX_OPER, SG_UF and IN_PRAZO from it.
    TTabela& imove() const { return form_->Estado().TabelaItem(); }
    // Clears the edit and types `texto` into it, as the user does.
    static void Digita(QLineEdit* edit, const QString& texto);

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    std::unique_ptr<FormularioDemonstracao> form_;
};

void TesteCamposVinculados::init()
{
    // A new DiretorioTeste and a new item row for every test function, so nothing one test writes
    // reaches the next.
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    // These starting values are the ones later tests expect first: TX_OPER "Venda" in the
    // operation list and SG_UF "MG" in the state list.
    InsereImovel(kCpfTeste, "01",
                 {{"NM_ADQUIR", "JOSE DA SILVA"},
                  {"NR_ADQUIR", "52998224725"},
                  {"VR_ALIEN", 300000.00},
                  {"TX_OPER", "Venda"},
                  {"SG_UF", "MG"},
                  {"NR_CEP", "30110000"}});
    form_ = std::make_unique<FormularioDemonstracao>();
    // Loads the row just inserted: taxpayer kCpfTeste, item "01".
    form_->Carrega(kCpfTeste, "01");
    // The tests check QApplication::focusWidget and send real clicks, so the window must be shown
    // and active. A QVERIFY failure here fails the test function before it runs.
    QVERIFY(MostraAtiva(form_.get(), {1000, 640}));
}

void TesteCamposVinculados::cleanup()
{
    // Form first, then the recorder, then the directory: the reverse of the order init creates
    // them in.
    form_.reset();
    mensagens_.reset();
    dados_.reset();
}

void TesteCamposVinculados::Digita(QLineEdit* edit, const QString& texto)
{
    // Focus goes in first, so the Tab, Enter or click that follows is a real focus-out from this
    // edit.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    // Backspace over the selection deletes the text as a key press would. With an empty `texto`
    // this leaves the edit blank, as the "nome do adquirente apagado" row needs.
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Cursor at the start with nothing selected, so the typing fills from the first position
    // whatever the deletion left.
    edit->home(false);
    QTest::keyClicks(edit, texto);
}

void TesteCamposVinculados::recusaMantemFocoTextoELinha_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem");
    // Each row gives the field, the keys typed, and the one message that must be shown when the
    // entry is refused.
    QTest::newRow("valor negativo") << "VR_ALIEN"
                                    << "-5,00"
                                    << "Este campo não aceita valor negativo: .";
    // Nothing is typed, so the refusal is for the required name left empty.
    QTest::newRow("nome do adquirente apagado") << "NM_ADQUIR"
                                                << ""
                                                << "Nome do Adquirente deve ser informado.";
    QTest::newRow("documento inválido") << "NR_ADQUIR"
                                        << "123"
                                        << "Número de Inscrição no CPF/CNPJ inválido: 123.";
    // The digits read as 31/02/2010, a day that does not exist, and the long format message is
    // expected.
    QTest::newRow("data que não existe")
        << "DT_ALIEN"
        << "31022010"
        << "Data inválida: este campo deverá ser preenchido com dd/mm/aaaa. Exemplo: 16/07/1959.";
    // 05/01/2011 is a real date, but it is refused with the short message.
    QTest::newRow("alienação depois de 2010") << "DT_ALIEN"
                                              << "05012011"
                                              << "Data inválida.";
}

void TesteCamposVinculados::recusaMantemFocoTextoELinha()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);
    TDBEdit* edit = form_->Edit(campo);
    // Same table choice as the other tests: the item table if it has the field, otherwise
    // TbGc_apura.
    TTabela& tabela = imove().procuraCampo(campo) ? imove() : apura();
    // The stored value before typing. After the refusal the field must still hold it.
    const QVariant antes = tabela.campo(campo).valor();
    const QString tabelaNome = tabela.nomeBase();
    // The rows in the store before typing. They are compared after the refusal to show that
    // nothing was posted.
    const QList<QVariantMap> gravadas = LinhasGravadas(tabelaNome, FiltroDoContribuinte(kCpfTeste));

    Digita(edit, digitado);
    // The text as the edit holds it after typing. This can differ from `digitado` where the input
    // formats or masks what is typed, and the refusal must keep exactly this text.
    const QString tipoDigitado = edit->text();
    // Tab is the attempt to leave the input, which triggers the check.
    QTest::keyClick(edit, Qt::Key_Tab);
    // The focus is given back again from a deferred call.
    QVERIFY(EsperaOcioso());

    // Exactly one message, and it must be the expected one.
    QCOMPARE(mensagens_->textos(), QStringList{mensagem});
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), tipoDigitado);
    QCOMPARE(tabela.campo(campo).valor(), antes);
    // The table stays Navegando: the refused entry did not even put it into editing.
    QCOMPARE(tabela.estado(), EstadoTabela::Navegando);
    QCOMPARE(LinhasGravadas(tabelaNome, FiltroDoContribuinte(kCpfTeste)), gravadas);

    // Enter is refused the same way.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), edit);
    // A second message for the Enter, so each attempt to leave is checked again, not only the
    // first.
    QCOMPARE(mensagens_->mostradas.size(), 2);
}

void TesteCamposVinculados::cliqueForaNaoPassaPorCimaDaRecusa()
{
    TDBEdit* valor = form_->Edit("VR_ALIEN");
    TDBEdit* nome = form_->Edit("NM_ADQUIR");
    // -1 is typed into the value but not yet left. The click on the name input is what leaves it.
    Digita(valor, "-1");
    QTest::mouseClick(nome, Qt::LeftButton);
    QVERIFY(EsperaOcioso());
    QCOMPARE(mensagens_->mostradas.size(), 1);
    // The refusal keeps the focus on the value, not on the input that was clicked, and keeps the
    // typed text.
    QCOMPARE(QApplication::focusWidget(), valor);
    QCOMPARE(valor->text(), QString("-1"));

    // The press on the tab of another page does not act either.
    QTabBar* abas = form_->findChild<QTabBar*>();
    // Clicks the middle of tab 1 while the refused value still holds the focus.
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
    QVERIFY(EsperaOcioso());
    QCOMPARE(abas->currentIndex(), 0);
    // The press on the tab raised the message again, so the count is now 2.
    QCOMPARE(mensagens_->mostradas.size(), 2);

    Digita(valor, "10,00");
    QTest::mouseClick(nome, Qt::LeftButton);
    // QTRY_COMPARE waits for the focus to arrive, since it moves only once the accepted value lets
    // it go.
    QTRY_COMPARE(QApplication::focusWidget(), nome);
    // "10,00" is stored as the number 10.
    QCOMPARE(apura().campo("VR_ALIEN").comoNumero(), 10.0);
}

void TesteCamposVinculados::aceitaEMostraPeloCampo_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QVariant>("gravado");
    // The displayed text is the formatted form; the stored value is what the field holds
    // afterwards.
    QTest::newRow("valor com decimais") << "VR_ALIEN"
                                        << "1234,5"
                                        << "1.234,50" << QVariant(1234.5);
    // A two-digit year: "150399" is shown as 15/03/1999 and stored as that date.
    QTest::newRow("data de dois algarismos no ano") << "DT_AQUIS"
                                                    << "150399"
                                                    << "15/03/1999" << QVariant(QDate(1999, 3, 15));
    // Fourteen digits are shown with dots, slash and dash, and stored bare.
    QTest::newRow("CPF sem pontuação") << "NR_ADQUIR"
                                       << "11222333000181"
                                       << "11.222.333/0001-81" << QVariant("11222333000181");
    // The CEP is shown with its dash and stored without it.
    QTest::newRow("CEP na máscara") << "NR_CEP"
                                    << "01310100"
                                    << "01310-100" << QVariant("01310100");
}

void TesteCamposVinculados::aceitaEMostraPeloCampo()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QString, mostrado);
    QFETCH(QVariant, gravado);
    TDBEdit* edit = form_->Edit(campo);
    TTabela& tabela = imove().procuraCampo(campo) ? imove() : apura();
    Digita(edit, digitado);
    QTest::keyClick(edit, Qt::Key_Tab);
    // On failure, the message printed is every recorded text joined by '|'.
    QVERIFY2(mensagens_->mostradas.isEmpty(), qPrintable(mensagens_->textos().join('|')));
    // Accepted, the Tab moves the focus on; only a refusal keeps it.
    QVERIFY(QApplication::focusWidget() != edit);
    QCOMPARE(edit->text(), mostrado);
    QCOMPARE(tabela.campo(campo).valor(), gravado);
    // Written, not posted: the editor posts its tables on a page change.
    QCOMPARE(tabela.estado(), EstadoTabela::Editando);
}

void TesteCamposVinculados::enterAvancaEGrava()
{
    TDBEdit* nome = form_->Edit("NM_ADQUIR");
    // MARIA SOUZA replaces the JOSE DA SILVA that init stored.
    Digita(nome, "MARIA SOUZA");
    QTest::keyClick(nome, Qt::Key_Return);
    // Enter on an accepted entry moves to the next input, NR_ADQUIR, as Tab would.
    QCOMPARE(QApplication::focusWidget(), form_->Edit("NR_ADQUIR"));
    QCOMPARE(imove().campo("NM_ADQUIR").comoTexto(), QString("MARIA SOUZA"));
}

void TesteCamposVinculados::grupoGravaNaHoraOuVolta()
{
    // The radio group bound to IN_PRAZO.
    TDBRadioGroup* prazo = form_->Prazo();
    const TControlaNotebookMenu& fichas = *form_->Estado().Fichas();
    // Page 4 starts enabled, since the stored item has no instalment answer yet.
    QVERIFY(fichas.FichaHabilitada(4));
    // A click writes "S" at once, with no focus-out needed.
    prazo->Botao(0)->click();
    QCOMPARE(imove().campo("IN_PRAZO").comoTexto(), QString("S"));
    // The change event switched the cash page off and the instalment page on.
    QVERIFY(fichas.FichaHabilitada(3));
    QVERIFY(!fichas.FichaHabilitada(4));

    // From here on, every check of IN_PRAZO aborts, so any later choice is refused.
    imove().campo("IN_PRAZO").aoValidar = [](TCampo&) { Aborta(); };
    prazo->Botao(1)->click();
    // After the refused click, the field, the checked button and the group's value all go back to
    // the earlier answer "S".
    QCOMPARE(imove().campo("IN_PRAZO").comoTexto(), QString("S"));
    QVERIFY(prazo->Botao(0)->isChecked());
    QVERIFY(!prazo->Botao(1)->isChecked());
    QCOMPARE(prazo->Valor(), QString("S"));
}

void TesteCamposVinculados::listaDeOperacoes()
{
    TDBComboLista* natureza = form_->Natureza();
    QCOMPARE(natureza->Valor(), QString("Venda"));
    natureza->setFocus(Qt::OtherFocusReason);
    // Typed letters do not pick "Doacao": both the shown text and the field stay "Venda".
    QTest::keyClicks(natureza, "Doacao");
    QCOMPARE(natureza->currentText(), QString("Venda"));
    QCOMPARE(imove().campo("TX_OPER").comoTexto(), QString("Venda"));
    // Down moves to the item after "Venda" and writes it at once.
    QTest::keyClick(natureza, Qt::Key_Down);
    QCOMPARE(imove().campo("TX_OPER").comoTexto(), QString("Permuta com recebimento de torna"));

    // A stored value out of the list is shown, never added to it.
    imove().edita();
    imove().campo("TX_OPER").defineTexto("Troca antiga");
    QCOMPARE(natureza->Valor(), QString("Troca antiga"));
    // The list still holds 9 entries: the stored value is shown but not appended.
    QCOMPARE(natureza->count(), 9);
}

void TesteCamposVinculados::listaDeEstados()
{
    TDBLookupCombo* uf = form_->Uf();
    QCOMPARE(uf->Valor(), QString("MG"));
    // At least 27 codes are loaded.
    QVERIFY(uf->count() >= 27);
    const int sp = uf->findText("SP");
    QVERIFY(sp >= 0);
    // findText matches the shown column. Column 1 of the same model row holds the state's name.
    QCOMPARE(uf->model()->index(sp, 1).data().toString(), QString("São Paulo"));
    uf->setFocus(Qt::OtherFocusReason);
    uf->setCurrentIndex(sp);
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's pick, so the
    // signal is raised by hand.
    Q_EMIT uf->activated(sp);
    QCOMPARE(imove().campo("SG_UF").comoTexto(), QString("SP"));
    // The state table kept its rows after the check of the code, and after
    // the list's deferred reload.
    QVERIFY(EsperaOcioso());
    // The count is checked again after the idle wait, since the reload is deferred.
    QVERIFY(uf->count() >= 27);
}

void TesteCamposVinculados::valorSoltoNoCampo()
{
    TDBEdit* valor = form_->Edit("VR_ALIEN");
    // A writable value input accepts drops.
    QVERIFY(valor->AceitaValor());
    // SoltaValor returns true when it takes the text: "2.500,00" is stored as 2500 and shown as
    // dropped.
    QVERIFY(valor->SoltaValor({}, "2.500,00"));
    QCOMPARE(apura().campo("VR_ALIEN").comoNumero(), 2500.0);
    QCOMPARE(valor->text(), QString("2.500,00"));

    // A negative value is refused: false is returned, and the shown text and stored number stay
    // 2.500,00 and 2500.
    QVERIFY(!valor->SoltaValor({}, "-3,00"));
    QCOMPARE(valor->text(), QString("2.500,00"));
    QCOMPARE(apura().campo("VR_ALIEN").comoNumero(), 2500.0);

    // Read-only, the input both declares that it takes no value and refuses the drop.
    valor->setReadOnly(true);
    QVERIFY(!valor->AceitaValor());
    QVERIFY(!valor->SoltaValor({}, "1,00"));
}

void TesteCamposVinculados::nomesAcessiveis()
{
    // The window's own title must be set, since it names the form.
    QVERIFY(!form_->windowTitle().isEmpty());
    QStringList semNome;
    // Every page's inputs, shown or not.
    for (QWidget* w : form_->findChildren<QWidget*>()) {
        // Drop-down lists are windows of their own, named by their box.
        if (w->window() != form_.get())
            continue;
        // Group boxes are counted even though they take no focus.
        const bool grupo = qobject_cast<QGroupBox*>(w);
        const bool entrada = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w) ||
            qobject_cast<QPlainTextEdit*>(w) || grupo;
        // Skips widgets that are not inputs, and inputs with no focus, except group boxes.
        if (!entrada || (w->focusPolicy() == Qt::NoFocus && !grupo))
            continue;
        QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(w);
        // A widget with no accessible interface, or one whose name is only blanks, is listed by
        // object name and class.
        if (!acessivel || acessivel->text(QAccessible::Name).trimmed().isEmpty())
            semNome << w->objectName() + " (" + w->metaObject()->className() + ")";
    }
    // Several unnamed widgets can share an object name and class; each pair is listed once.
    semNome.removeDuplicates();
    QVERIFY2(semNome.isEmpty(), qPrintable(semNome.join(", ")));
    // Two inputs are checked for their exact names.
    QCOMPARE(form_->Edit("VR_ALIEN")->accessibleName(), QString("Valor de alienação (R$)"));
    QCOMPARE(form_->Prazo()->accessibleName(), QString("A alienação foi a prazo / prestação?"));
}

// Creates the application and runs each private slot as a test, with init before and cleanup
// after.
QTEST_MAIN(TesteCamposVinculados)
#include "TesteCamposVinculados.moc"
