// Walks the real-estate editor over four sample sales and saves a picture
// of every page it reaches and of every dialog it asks on the way, for a
// look at the window (not run by the tests). Arguments: the folder of the
// pictures (default the current one). The questions get the answers of a
// user who owns another property, had no yearly breakdown and reinvested
// nothing (or, for the instalment sale, part of the proceeds).
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoAplicMP252.h"
#include "editors/janelas/TFoDatalien.h"
#include "editors/janelas/TFoDialred.h"
#include "editors/janelas/TFoGanimove.h"
#include "editors/janelas/TFoLimimov.h"
#include "editors/janelas/TFoPergunta.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "shell/Convencoes.h"
#include "shell/janelas/comum/Escala.h"
#include "shell/janelas/comum/ServicoMensagensJanela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// One run of the editor: `nome` starts the names of its pictures, `item` picks the sample sale
// that is loaded, and `aplicacao` is carried into RespondeModal for the reinvestment dialog.
struct Cenario {
    const char* nome;
    const char* item;
    int aplicacao;  // answer index of the reinvestment question
};

// The output folder, shared by every call to Salva and set once in main.
QString pasta;
// The current scenario's name, used as the prefix of every picture taken while it runs.
QString cenarioAtual;
// The running picture count, set back to 0 for each scenario, so each scenario's numbering starts
// again at 01.
int figura = 0;

// Builds "<scenario>-<count>-<name>.png" with the count raised first and zero-padded to two
// digits. For example, the third picture of "prazo", named "pagina2", becomes
// "prazo-03-pagina2.png". The picture is then taken from the widget's own rendering, and its path
// and size are printed.
void Salva(QWidget* w, const QString& nome)
{
    const QString arquivo = QDir(pasta).filePath(
        QStringLiteral("%1-%2-%3.png").arg(cenarioAtual).arg(++figura, 2, 10, QLatin1Char('0')).arg(nome));
    w->grab().save(arquivo);
    std::printf("%s %dx%d\n", qPrintable(arquivo), w->width(), w->height());
    // Flushes at once, so each line appears as it happens even when stdout goes to a pipe or file,
    // where it would otherwise sit in a buffer.
    std::fflush(stdout);
}

// Pictures and answers whatever modal dialog is up.
void RespondeModal(int aplicacao)
{
    // Runs on each 300 ms tick of the timer in main. With no modal window, or one not yet shown,
    // it does nothing and the next tick tries again.
    QWidget* m = QApplication::activeModalWidget();
    if (!m || !m->isVisible())
        return;
    // The picture is named by the dialog's objectName, or by its class name when objectName is
    // empty.
    Salva(m, m->objectName().isEmpty() ? QString::fromLatin1(m->metaObject()->className()) : m->objectName());
    // The editor's own dialog classes are tried first, so the QMessageBox and plain QDialog
    // branches only get what none of them matched.
    if (auto* p = qobject_cast<TFoAplicMP252*>(m)) {
        // Clicks the scenario's answer. Then, if the dialog has a line edit that is visible at
        // that moment, it is filled with a comma-decimal amount before OK.
        p->Resposta().Botao(aplicacao)->click();
        if (auto* valor = p->findChild<QLineEdit*>(); valor && valor->isVisible())
            valor->setText(QStringLiteral("100000,00"));
        p->BtOk()->click();
    } else if (auto* p = qobject_cast<TFoLimimov*>(m)) {
        // This dialog gets its first answer in every scenario.
        p->Resposta().Botao(0)->click();
        p->BtOk()->click();
    } else if (auto* p = qobject_cast<TFoPergunta*>(m)) {
        // This dialog gets its second answer in every scenario.
        p->Resposta().Botao(1)->click();
        p->BtOk()->click();
    } else if (auto* d = qobject_cast<TFoDatalien*>(m)) {
        d->BtSim()->click();
    } else if (auto* b = qobject_cast<QMessageBox*>(m)) {
        // A message box is closed with the first button in the order buttons() lists them.
        b->buttons().value(0)->click();
    } else if (auto* d = qobject_cast<QDialog*>(m)) {
        // Any other modal dialog is simply accepted.
        d->accept();
    }
}

// Waits `ms` milliseconds in a nested event loop that the single-shot timer quits. During the wait
// the form lays out and repaints, and the modal timer keeps firing.
void Espera(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

// Stores four sample items for kCpfTeste. Each item is the shared fields in `comum` with its own
// fields laid over them. Item 02 also gets monthly receipts, and item 04 gets improvement rows.
void InsereAmostras()
{
    const QVariantMap comum = {{"NM_ADQUIR", "MARIA APARECIDA DOS SANTOS"},
                               {"NR_ADQUIR", "52998224725"},
                               {"NM_LOGRA", "Rua das Acácias"},
                               {"NR_NUMERO", "120"},
                               {"NM_COMPLEM", "apto. 101"},
                               {"NM_BAIRRO", "Funcionários"},
                               {"NM_MUNICIP", "Belo Horizonte"},
                               {"NR_CEP", "30110000"},
                               {"SG_UF", "MG"},
                               {"IN_REFORMA", "N"},
                               {"IN_OUTRIMO", "S"},
                               {"IN_OUTRALI", "S"},
                               {"IN_BAIXO", "S"}};
    // Copies `comum` and inserts the item's own keys. QVariantMap::insert replaces a key already
    // present, so item 04's IN_REFORMA "S" overrides the shared "N".
    const auto insere = [&comum](const char* item, const QVariantMap& proprios) {
        QVariantMap campos = comum;
        for (auto it = proprios.cbegin(); it != proprios.cend(); ++it)
            campos.insert(it.key(), it.value());
        InsereImovel(kCpfTeste, QString::fromLatin1(item), campos);
    };
    insere("01",
           {{"TX_BEM", "Casa da Rua das Acácias, 120"},
            {"TX_OPER", "Venda"},
            {"DT_AQUIS", "10/03/1985"},
            {"DT_ALIEN", "20/08/2010"},
            {"VR_ALIEN", 150000.00},
            {"VR_PAGO", 50000.00},
            {"IN_PRAZO", "N"}});
    // The only item with IN_PRAZO "S", and the one that gets the receipts below.
    insere("02",
           {{"TX_BEM", "Apartamento 101 do Edifício Solar"},
            {"TX_OPER", "Prom. Compra e Venda"},
            {"DT_AQUIS", "15/07/2000"},
            {"DT_ALIEN", "10/05/2010"},
            {"VR_ALIEN", 450000.00},
            {"VR_PAGO", 120000.00},
            {"IN_PRAZO", "S"}});
    // Stores one receipt per month from May to December, each worth 40000 + mes × 1000. For
    // example, May (5) gives 45000.00 and December (12) gives 52000.00.
    for (int mes = 5; mes <= 12; ++mes)
        InsereReceita(kCpfTeste, "1", "02", QString::asprintf("%02d", mes), {{"VR_RECEB", 40000.00 + mes * 1000}});
    // Its sale value, 30000.00, is below the 90000.00 paid.
    insere("03",
           {{"TX_BEM", "Terreno do Loteamento Jardim São José"},
            {"TX_OPER", "Permuta com recebimento de torna"},
            {"DT_AQUIS", "02/02/1998"},
            {"DT_ALIEN", "03/09/2010"},
            {"VR_ALIEN", 30000.00},
            {"VR_PAGO", 90000.00},
            {"IN_PRAZO", "N"}});
    insere("04",
           {{"TX_BEM", "Casa ampliada em 1999"},
            {"TX_OPER", "Venda"},
            {"DT_AQUIS", "10/03/1985"},
            {"DT_ALIEN", "20/08/2010"},
            {"VR_ALIEN", 300000.00},
            {"VR_PAGO", 150000.00},
            {"IN_PRAZO", "N"},
            {"IN_REFORMA", "S"}});
    // Three improvement rows (year, month, amount). Their total, 100000 + 30000 + 20000 = 150000,
    // equals item 04's VR_PAGO.
    const std::tuple<const char*, const char*, double> reformas[] = {{"1985", "03", 100000.00},
                                                                     {"1999", "06", 30000.00},
                                                                     {"1999", "11", 20000.00}};
    // NR_ORDEM is pre-incremented, so the rows are numbered 1, 2, 3.
    int ordem = 0;
    for (const auto& [ano, mes, valor] : reformas)
        InsereLinha("GC_REFORMA",
                    {{"NR_CPF", kCpfTeste},
                     {"NR_ITEM", "04"},
                     {"NR_ORDEM", ++ordem},
                     {"NR_ANO", ano},
                     {"NR_MES", mes},
                     {"VR_PARCELA", valor}});
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelt 2010"));
    FixaConvencoes();
    ServicoMensagensJanela mensagens;
    // The window message service stays installed for the whole run. It is removed before
    // `mensagens` goes out of scope.
    ServicoMensagens::instala(&mensagens);
    // The first argument, if given, is read in the local 8-bit encoding. mkpath creates any
    // missing parent folders and does nothing when the folder already exists.
    pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(pasta);
    DiretorioTeste dados;
    InsereAmostras();

    const Cenario cenarios[] = {{"vista", "01", 2}, {"prazo", "02", 1}, {"permuta", "03", 2}, {"reforma", "04", 2}};
    // Captured by reference in the timer's lambda, so setting it for each scenario changes the
    // answer the next reinvestment dialog gets.
    int aplicacao = 2;
    QTimer modais;
    QObject::connect(&modais, &QTimer::timeout, [&aplicacao] { RespondeModal(aplicacao); });
    // One timer serves all scenarios. A modal dialog's own event loop still delivers timer events,
    // so dialogs opened during a tab change get pictured and answered.
    modais.start(300);
    for (const Cenario& c : cenarios) {
        cenarioAtual = QString::fromLatin1(c.nome);
        // Numbering starts again, so each scenario's files begin at 01.
        figura = 0;
        aplicacao = c.aplicacao;
        auto* form = new TFoGanimove;
        form->CarregaItem(kCpfTeste, QString::fromLatin1(c.item));
        const QRect area = form->screen()->availableGeometry();
        // The 800×560 size is passed through Escala, shrunk to fit the screen's available area,
        // and then centred in it.
        form->resize(QSize(Escala(form, 800), Escala(form, 560)).boundedTo(area.size()));
        form->move(area.center() - form->rect().center());
        form->show();
        form->activateWindow();
        // Waits 400 ms so the first page is painted before its picture is taken.
        Espera(400);
        Salva(form, QStringLiteral("pagina0"));
        for (int aba = 1; aba <= 3; ++aba) {
            // Tabs 1 to 3 are tried in order. A tab MudaAba refuses is skipped without a picture.
            if (!form->Navegacao().MudaAba(aba))
                continue;
            Espera(400);
            // The picture is named after the page the navigation reports, not after the loop
            // counter.
            Salva(form, QStringLiteral("pagina%1").arg(form->Navegacao().PaginaAtual()));
        }
        form->hide();
        delete form;
    }
    // Removed before `mensagens` is destroyed, so no call reaches a dead service.
    ServicoMensagens::instala(nullptr);
    return 0;
}
