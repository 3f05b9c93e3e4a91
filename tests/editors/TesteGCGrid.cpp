// The enabled-cell data grid over an average-cost spreadsheet whose rows
// enable the entry or the exit columns by their history code: Tab and
// Shift+Tab over the rows, the row appended past the end and dropped again,
// the wrap to the first row, the clicks, the arrows, a search that finds no
// enabled cell, the drawing of disabled cells and a refused cell.
#include "ApoioEstadoItem.h"
#include "ApoioJanelas.h"
#include "ApoioQuadro.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/janelas/DesenhaCelula.h"
#include "editors/janelas/TGCGrid.h"
#include "shell/Erros.h"
#include "store/AcessoTabelas.h"
#include "store/Campo.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Columns: 0 history, 1-2 entry quantity and cost, 3-4 exit quantity and cost.
const QList<ColunaGrade> kColunas = {
    {"CD_HISTORICO", "Histórico"},
    {"VR_ENTRADA_QUANT", "Entrada~quantidade", Qt::AlignRight},
    {"VR_ENTRADA_CUSTO", "Entrada~custo", Qt::AlignRight},
    {"VR_SAIDA_QUANT", "Saída~quantidade", Qt::AlignRight},
    {"VR_SAIDA_CUSTO", "Saída~custo", Qt::AlignRight},
};

// Sets `pintada` when the widget paints.
class FiltroPintura : public QObject {
public:
    // Only the reference to the flag is stored, so the flag must outlive the filter. In the test
    // both are locals of the same scope.
    FiltroPintura(QWidget* alvo, bool& pintada) : pintada_(pintada) { alvo->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            pintada_ = true;
        // Returning false lets the paint event reach the widget, so the grid still draws.
        return false;
    }

private:
    bool& pintada_;
};

}  // namespace

// QtTest runs init before and cleanup after each private slot, so every slot starts from the same
// three rows with the cursor at row 0.
class TesteGCGrid : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabPulaCelulasDesabilitadasEAcrescentaLinha();
    void shiftTabDescartaLinhaNaoDigitada();
    void semMoveCellInsertVoltaAPrimeiraLinha();
    void nenhumaCelulaHabilitada();
    void cliqueEmCelulaDesabilitada();
    void setasNaoParamEmCelulaDesabilitada();
    void desenhoDasCelulasDesabilitadas();
    void digitacaoMudaAsColunasDaLinha();
    void linhaDigitadaAparecePassandoDoFim();
    void celulaRecusadaFicaAberta();

private:
    // Moves to a row through the grid and selects a column. The QVERIFY inside only leaves this
    // helper on failure.
    void vai(int linha, int coluna);
    void tecla(int k, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    // Grid row and column of the cursor, compared as pairs in every slot.
    QPair<int, int> cursor() const { return {grade_->LinhaAtual(), grade_->ColunaAtual()}; }

    std::unique_ptr<DiretorioTeste> dados_;
    std::unique_ptr<MensagensGravadas> mensagens_;
    std::unique_ptr<QWidget> janela_;
    std::unique_ptr<TTabela> plani_;
    TGCGrid* grade_ = nullptr;
    // When set, every cell reports itself disabled.
    bool nenhuma_ = false;
};

// Rows ordered 1 to 3 get histories "1", "3" and "2" and entry quantities 10, 20 and 30. Row 0 and
// row 2 therefore enable columns 1 and 2, and row 1 enables columns 3 and 4.
void TesteGCGrid::init()
{
    dados_ = std::make_unique<DiretorioTeste>();
    mensagens_ = std::make_unique<MensagensGravadas>();
    nenhuma_ = false;
    for (const auto& [ordem, historico] : {std::pair{1, "1"}, std::pair{2, "3"}, std::pair{3, "2"}})
        InsereLinha("GC_PLANI",
                    {{"NR_CPF", kCpfTeste},
                     {"NR_ITEM", "01"},
                     {"NR_ORDEM", ordem},
                     {"CD_HISTORICO", historico},
                     {"VR_ENTRADA_QUANT", 10 * ordem}});
    plani_ = std::make_unique<TTabela>("TbGc_plani");
    // Ordered by the key fields and filtered to item "01", so grid rows follow NR_ORDEM.
    AbreTabela(*plani_, "GC_PLANI", "NR_CPF;NR_ITEM;NR_ORDEM");
    FiltraItem(*plani_, kCpfTeste, {}, "01");
    // Rows the grid appends get the taxpayer and item, or they would fall outside the filter.
    plani_->aoNovoRegistro = [](TTabela& t) {
        t.campo("NR_CPF").defineTexto(kCpfTeste);
        t.campo("NR_ITEM").defineTexto("01");
    };
    // A negative entry quantity aborts validation. celulaRecusadaFicaAberta relies on this
    // refusal.
    plani_->campo("VR_ENTRADA_QUANT").aoValidar = [](TCampo& c) {
        if (c.comoNumero() < 0)
            Aborta();
    };

    janela_ = std::make_unique<QWidget>();
    janela_->setWindowTitle("Planilha");
    grade_ = new TGCGrid(janela_.get());
    auto* layout = new QVBoxLayout(janela_.get());
    layout->addWidget(grade_);
    // A second focusable widget placed after the grid in the layout.
    layout->addWidget(new QLineEdit(janela_.get()));
    // Column 0 is never touched here, so it keeps what the grid passes in. The slots reach it on
    // every row, including an appended empty one.
    grade_->aoHabilitarCelula = [this](int coluna, bool& habilitada) {
        if (nenhuma_) {
            habilitada = false;
            return;
        }
        // An empty table or an empty new row gives an empty history, which disables columns 1 to
        // 4.
        const QString h = plani_->vazia() ? QString() : plani_->campo("CD_HISTORICO").comoTexto();
        if (coluna == 1 || coluna == 2)
            habilitada = h == "1" || h == "2";
        else if (coluna >= 3)
            habilitada = h == "3";
    };
    grade_->Vincula(plani_.get(), kColunas);
    QVERIFY(MostraAtiva(janela_.get(), {700, 400}));
    grade_->setFocus(Qt::OtherFocusReason);
    // Key clicks go to the focused widget, so setup waits until the grid really has focus.
    QTRY_COMPARE(QApplication::focusWidget(), grade_);
}

// The window, and with it the grid bound to plani_, goes before the table it shows.
void TesteGCGrid::cleanup()
{
    janela_.reset();
    plani_.reset();
    mensagens_.reset();
    dados_.reset();
}

void TesteGCGrid::vai(int linha, int coluna)
{
    QVERIFY(grade_->VaiParaLinha(linha));
    grade_->SelecionaColuna(coluna);
}

void TesteGCGrid::tecla(int k, Qt::KeyboardModifiers modificadores)
{
    // Sent to whatever has focus, so once a cell editor is open the keys reach the editor, not the
    // grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modificadores);
}

// Row 1 has columns 1 and 2 disabled, so Tab from (0,2) lands on (1,0) and the next Tab jumps to
// (1,3). Return and Right move on the same way, Right wrapping from (1,4) to (2,0).
void TesteGCGrid::tabPulaCelulasDesabilitadasEAcrescentaLinha()
{
    QSignalSpy entradas(grade_, &TGCGrid::celulaEntrada);
    vai(0, 2);
    tecla(Qt::Key_Tab);
    QCOMPARE(cursor(), qMakePair(1, 0));
    tecla(Qt::Key_Tab);
    QCOMPARE(cursor(), qMakePair(1, 3));
    tecla(Qt::Key_Return);
    QCOMPARE(cursor(), qMakePair(1, 4));
    tecla(Qt::Key_Right);
    QCOMPARE(cursor(), qMakePair(2, 0));
    vai(2, 2);
    tecla(Qt::Key_Tab);
    // Past the last row a row is appended; only its history takes input.
    QCOMPARE(cursor(), qMakePair(3, 0));
    QCOMPARE(plani_->estado(), EstadoTabela::Inserindo);
    QCOMPARE(grade_->model()->rowCount(), 4);
    // celulaEntrada fires on the cell entries made over these moves.
    QCOMPARE(entradas.count(), 5);
}

// Shift+Tab out of an appended row with nothing typed drops it. The table goes back to browsing
// with 3 rows. Left then walks (2,2) to (2,1) to (2,0) and wraps to (1,4), the last enabled cell
// of row 1.
void TesteGCGrid::shiftTabDescartaLinhaNaoDigitada()
{
    vai(2, 2);
    tecla(Qt::Key_Tab);
    QCOMPARE(cursor(), qMakePair(3, 0));
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(cursor(), qMakePair(2, 2));
    QCOMPARE(plani_->estado(), EstadoTabela::Navegando);
    QCOMPARE(plani_->quantidade(), 3);
    tecla(Qt::Key_Left);
    tecla(Qt::Key_Left);
    QCOMPARE(cursor(), qMakePair(2, 0));
    tecla(Qt::Key_Left);
    QCOMPARE(cursor(), qMakePair(1, 4));
}

// With MoveCellInsert off, Tab past the last enabled cell wraps to (0,0) and no row is appended.
void TesteGCGrid::semMoveCellInsertVoltaAPrimeiraLinha()
{
    grade_->MoveCellInsert = false;
    vai(2, 2);
    tecla(Qt::Key_Tab);
    QCOMPARE(cursor(), qMakePair(0, 0));
    QCOMPARE(plani_->quantidade(), 3);
}

// When no cell is enabled, Tab shows the message, leaves the cursor on row 0 and appends nothing.
// Shift+Tab shows it once more.
void TesteGCGrid::nenhumaCelulaHabilitada()
{
    vai(1, 3);
    nenhuma_ = true;
    tecla(Qt::Key_Tab);
    QCOMPARE(mensagens_->textos(), QStringList{"Não existe célula habilitada."});
    QCOMPARE(grade_->LinhaAtual(), 0);
    QCOMPARE(plani_->quantidade(), 3);
    QCOMPARE(plani_->estado(), EstadoTabela::Navegando);
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(mensagens_->mostradas.size(), 2);
    QCOMPARE(grade_->LinhaAtual(), 0);
}

// A click on a disabled cell moves to the nearest enabled cell to its left in the same row: (1,2)
// gives (1,0), and (0,4) gives (0,2). An enabled cell such as (2,1) is taken as clicked.
void TesteGCGrid::cliqueEmCelulaDesabilitada()
{
    const auto clica = [this](int linha, int coluna) {
        const QPoint ponto = grade_->visualRect(grade_->model()->index(linha, coluna)).center();
        QTest::mouseClick(grade_->viewport(), Qt::LeftButton, {}, ponto);
    };
    clica(1, 2);
    QCOMPARE(cursor(), qMakePair(1, 0));
    clica(0, 4);
    QCOMPARE(cursor(), qMakePair(0, 2));
    clica(2, 1);
    QCOMPARE(cursor(), qMakePair(2, 1));
}

// Up and down keep the column when enabled, or fall to the nearest enabled one to its left: Down
// from (0,2) gives (1,0). End stays on (2,2), the row's last enabled column, and Home goes to
// column 0.
void TesteGCGrid::setasNaoParamEmCelulaDesabilitada()
{
    vai(0, 2);
    tecla(Qt::Key_Down);
    QCOMPARE(cursor(), qMakePair(1, 0));
    vai(1, 4);
    tecla(Qt::Key_Down);
    QCOMPARE(cursor(), qMakePair(2, 2));
    tecla(Qt::Key_End);
    QCOMPARE(cursor(), qMakePair(2, 2));
    tecla(Qt::Key_Home);
    QCOMPARE(cursor(), qMakePair(2, 0));
}

// Disabled cells draw as Fixa, enabled ones as Normal and the current cell as Selecionada. A
// dropped value is refused on a disabled cell.
void TesteGCGrid::desenhoDasCelulasDesabilitadas()
{
    // The move repaints the grid, which asks each cell its kind.
    bool pintada = false;
    FiltroPintura filtro(grade_->viewport(), pintada);
    vai(0, 1);
    QTRY_VERIFY(pintada);
    QCOMPARE(grade_->TipoDaCelula(1, 1), TipoCelula::Fixa);
    QCOMPARE(grade_->TipoDaCelula(1, 3), TipoCelula::Normal);
    QCOMPARE(grade_->TipoDaCelula(2, 3), TipoCelula::Fixa);
    QCOMPARE(grade_->TipoDaCelula(0, 1), TipoCelula::Selecionada);
    QVERIFY(!grade_->AceitaValor(grade_->visualRect(grade_->model()->index(2, 3)).center()));
    QVERIFY(grade_->AceitaValor(grade_->visualRect(grade_->model()->index(2, 2)).center()));
}

// Typing "3" into the new row's history moves Tab to the exit columns, so the cursor reaches
// (3,3).
void TesteGCGrid::digitacaoMudaAsColunasDaLinha()
{
    vai(2, 2);
    tecla(Qt::Key_Tab);
    QCOMPARE(cursor(), qMakePair(3, 0));
    QTest::keyClick(grade_, '3');
    tecla(Qt::Key_Tab);
    QCOMPARE(plani_->campo("CD_HISTORICO").comoTexto(), QString("3"));
    QCOMPARE(cursor(), qMakePair(3, 3));
    QTest::keyClick(grade_, '7');
    tecla(Qt::Key_Return);
    QCOMPARE(cursor(), qMakePair(3, 4));
    tecla(Qt::Key_Up);
    // Leaving the row posted it.
    QCOMPARE(plani_->estado(), EstadoTabela::Navegando);
    QCOMPARE(plani_->quantidade(), 4);
    // The posted row is also written to the store, making four stored rows for the taxpayer.
    QCOMPARE(LinhasGravadas("GC_PLANI", FiltroDoContribuinte(kCpfTeste)).size(), 4);
}

// A new row typed to its end and left past it: another row is offered and
// the one typed shows what was typed in it.
void TesteGCGrid::linhaDigitadaAparecePassandoDoFim()
{
    // The new row is typed through to (3,4), and a further Tab appends row 4 while row 3 is
    // already filled.
    vai(2, 2);
    tecla(Qt::Key_Tab);
    QTest::keyClick(grade_, '3');
    tecla(Qt::Key_Tab);
    QTest::keyClick(grade_, '7');
    tecla(Qt::Key_Tab);
    QCOMPARE(cursor(), qMakePair(3, 4));
    tecla(Qt::Key_Tab);
    QCOMPARE(cursor(), qMakePair(4, 0));
    QCOMPARE(plani_->estado(), EstadoTabela::Inserindo);
    // The rows shown are reloaded after the table's change.
    QVERIFY(EsperaOcioso());
    const auto texto = [this](int linha, int coluna) {
        return grade_->model()->index(linha, coluna).data().toString();
    };
    QCOMPARE(texto(3, 0), QString("3"));
    QCOMPARE(texto(3, 3), QString("7"));
    QCOMPARE(texto(2, 0), QString("2"));
}

// "-" typed on a cell opens its editor already holding "-". The Tab after "5" is refused by the
// validation: the editor keeps "-5" and focus, and the field keeps 10. ConfirmaEntrada also
// returns false until an acceptable 15 is typed.
void TesteGCGrid::celulaRecusadaFicaAberta()
{
    vai(0, 1);
    QTest::keyClick(grade_, '-');
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, "5");
    tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editor);
    QCOMPARE(editor->text(), QString("-5"));
    QCOMPARE(cursor(), qMakePair(0, 1));
    QCOMPARE(plani_->campo("VR_ENTRADA_QUANT").comoInteiro(), 10);
    QCOMPARE(plani_->estado(), EstadoTabela::Navegando);
    QVERIFY(!grade_->ConfirmaEntrada());
    editor->setText("15");
    tecla(Qt::Key_Tab);
    QCOMPARE(cursor(), qMakePair(0, 2));
    QCOMPARE(plani_->campo("VR_ENTRADA_QUANT").comoInteiro(), 15);
}

QTEST_MAIN(TesteGCGrid)
#include "TesteGCGrid.moc"
