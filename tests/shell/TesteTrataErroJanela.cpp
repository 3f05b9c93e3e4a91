// Failures thrown from event handlers reach the application's handler,
// and those a window catches where they happened reach the same place.
#include "MensagensGravadas.h"
#include "shell/Erros.h"
#include "shell/janelas/AplicacaoZelt.h"

#include <QThread>
#include <QtTest>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Throws from its event handler, as a slot or a field handler would.
class ObjetoQueFalha : public QObject {
public:
    explicit ObjetoQueFalha(std::function<void()> falha) : falha_(std::move(falha)) { }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            falha_();
        return QObject::event(e);
    }

private:
    std::function<void()> falha_;
};

using Falha = std::function<void()>;

}  // namespace

Q_DECLARE_METATYPE(Falha)

class TesteTrataErroJanela : public QObject {
    Q_OBJECT
private slots:
    void mostraOTextoDoErro_data();
    void mostraOTextoDoErro();
    void faltaDeMemoria_data();
    void faltaDeMemoria();
    void nadaForaDaLinhaDaJanela();
};

void TesteTrataErroJanela::mostraOTextoDoErro_data()
{
    QTest::addColumn<Falha>("falha");
    QTest::addColumn<QStringList>("mostradas");
    QTest::newRow("erro do programa") << Falha([] { throw ErroZelt(QStringLiteral("Tabela GC_APURA danificada")); })
                                      << QStringList{"Tabela GC_APURA danificada"};
    QTest::newRow("aborto silencioso") << Falha([] { Aborta(); }) << QStringList{};
    QTest::newRow("erro sem texto") << Falha([] { throw ErroZelt(QString()); }) << QStringList{};
    QTest::newRow("exceção da biblioteca")
        << Falha([] { throw std::runtime_error("disco cheio"); }) << QStringList{"disco cheio"};
    QTest::newRow("exceção desconhecida") << Falha([] { throw 42; }) << QStringList{};
}

void TesteTrataErroJanela::mostraOTextoDoErro()
{
    QFETCH(Falha, falha);
    QFETCH(QStringList, mostradas);
    MensagensGravadas gravadas;
    ObjetoQueFalha objeto(falha);
    QCoreApplication::postEvent(&objeto, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(gravadas.textos(), mostradas);
    for (const PedidoMensagem& p : gravadas.mostradas)
        QCOMPARE(p.tipo, TipoCaixa::Erro);
}

// Whether the failure leaves the handler or a window catches it where it
// happened, the open taxpayer is closed before the user is told.
void TesteTrataErroJanela::faltaDeMemoria_data()
{
    QTest::addColumn<Falha>("falha");
    QTest::newRow("sai do tratador") << Falha([] { throw std::bad_alloc(); });
    QTest::newRow("pega pela janela") << Falha([] { QVERIFY(!ExecutaNaJanela([] { throw std::bad_alloc(); })); });
}

void TesteTrataErroJanela::faltaDeMemoria()
{
    QFETCH(Falha, falha);
    MensagensGravadas gravadas;
    // The messages already shown each time the taxpayer is closed.
    QList<int> mostradasAoFechar;
    const auto conexao = connect(static_cast<AplicacaoZelt*>(qApp), &AplicacaoZelt::recursosInsuficientes, this,
                                 [&] { mostradasAoFechar << int(gravadas.mostradas.size()); });
    ObjetoQueFalha objeto(falha);
    QCoreApplication::sendEvent(&objeto, new QEvent(QEvent::User));
    disconnect(conexao);
    QCOMPARE(mostradasAoFechar, QList<int>{0});
    QCOMPARE(gravadas.textos(), QStringList{QString::fromUtf8(kTextoRecursosInsuficientes)});
    QCOMPARE(gravadas.mostradas.first().tipo, TipoCaixa::Informacao);
    QVERIFY(gravadas.mostradas.first().botoes & BotaoAjuda);
}

void TesteTrataErroJanela::nadaForaDaLinhaDaJanela()
{
    MensagensGravadas gravadas;
    QThread linha;
    auto* objeto = new ObjetoQueFalha([] { throw ErroZelt(QStringLiteral("falha em segundo plano")); });
    objeto->moveToThread(&linha);
    connect(&linha, &QThread::finished, objeto, &QObject::deleteLater);
    linha.start();
    QTest::ignoreMessage(QtWarningMsg, "falha em segundo plano");
    QCoreApplication::postEvent(objeto, new QEvent(QEvent::User));
    // Queued after the event: when it returns, the event was handled.
    QMetaObject::invokeMethod(
        objeto, [] {}, Qt::BlockingQueuedConnection);
    linha.quit();
    linha.wait();
    QVERIFY(gravadas.mostradas.isEmpty());
}

int main(int argc, char** argv)
{
    AplicacaoZelt app(argc, argv);
    TesteTrataErroJanela teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteTrataErroJanela.moc"
