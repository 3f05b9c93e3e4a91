// The pictures the build draws into the program's resources come back as
// the drawing made them, at every size; the style's overflow-button icons,
// read only when drawn, are the desktop style's own; a window shown with the
// program's icon as its own leaves the application its icon.
#include "shell/janelas/Emblema.h"
#include "shell/janelas/IconePrograma.h"
#include "shell/janelas/comum/EstiloPrograma.h"
#include "shell/janelas/comum/IconesFerramentas.h"

#include <QDialog>
#include <QMainWindow>
#include <QtTest>

namespace {

// Share of the pixels of `a` equal to those of `b` (0 when the sizes
// differ). The glyphs may come out of another font where the build ran.
double iguais(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qint64 mesmos = 0;
    for (int l = 0; l < x.height(); ++l)
        for (int c = 0; c < x.width(); ++c)
            mesmos += x.pixel(c, l) == y.pixel(c, l);
    return double(mesmos) / (x.width() * x.height());
}

}  // namespace

class TesteIcones : public QObject {
    Q_OBJECT
private slots:
    void emblemaEmCadaTamanho();
    void figurasDaBarra();
    void botoesDeExcessoDoEstilo();
    void janelaExibidaComIconeDoPrograma();
};

void TesteIcones::emblemaEmCadaTamanho()
{
    const QIcon icone = IconePrograma();
    QList<QSize> esperados;
    for (int lado : kLadosIconeJanela)
        esperados << QSize(lado, lado);
    QCOMPARE(icone.availableSizes(), esperados);
    for (int lado : kLadosIconeJanela) {
        const QImage guardada = icone.pixmap(QSize(lado, lado)).toImage();
        QVERIFY2(iguais(guardada, DesenhaEmblema(lado)) > 0.9, qPrintable(QString::number(lado)));
    }
}

void TesteIcones::figurasDaBarra()
{
    for (Icone icone : kIcones) {
        const QIcon guardado = IconeFerramenta(icone);
        QCOMPARE(guardado.availableSizes(), QList<QSize>{QSize(kLadoIcone, kLadoIcone)});
        QVERIFY2(iguais(guardado.pixmap(kLadoIcone).toImage(), DesenhaFerramenta(icone)) > 0.9, NomeIcone(icone));
    }
}

void TesteIcones::botoesDeExcessoDoEstilo()
{
    EstiloPrograma estilo;
    for (QStyle::StandardPixmap figura : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                          QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning}) {
        const QIcon proprio = estilo.baseStyle()->standardIcon(figura);
        const QIcon servido = estilo.standardIcon(figura);
        QVERIFY(!proprio.isNull());
        QVERIFY(!servido.isNull());
        QCOMPARE(servido.availableSizes(), proprio.availableSizes());
        QCOMPARE(servido.pixmap(16).toImage(), proprio.pixmap(16).toImage());
    }
}

void TesteIcones::janelaExibidaComIconeDoPrograma()
{
    for (const bool comIcone : {true, false}) {
        QApplication::setWindowIcon(comIcone ? IconePrograma() : QIcon());
        const qint64 chave = QApplication::windowIcon().cacheKey();
        QMainWindow janela;
        bool aplicacaoSemIcone = false;
        ExibeComIconeDoPrograma(&janela, [&] {
            aplicacaoSemIcone = QApplication::windowIcon().isNull();
            janela.show();
        });
        QVERIFY(janela.isVisible());
        QVERIFY(aplicacaoSemIcone);
        QCOMPARE(QApplication::windowIcon().cacheKey(), chave);
        QCOMPARE(janela.testAttribute(Qt::WA_SetWindowIcon), comIcone);
        QCOMPARE(janela.windowIcon().cacheKey(), chave);
        // Windows made afterwards, and the main window's own, show it too.
        QDialog solta;
        QDialog filha(&janela);
        QCOMPARE(solta.windowIcon().cacheKey(), chave);
        QCOMPARE(filha.windowIcon().cacheKey(), chave);
    }
}

QTEST_MAIN(TesteIcones)
#include "TesteIcones.moc"
