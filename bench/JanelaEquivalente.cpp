// The start-up floor: a Qt main window with the parts the program's main
// window shows in its first frame, built by Qt alone — a coloured client
// area, a status bar, a menu bar of four menus (one with a submenu) and some
// thirty commands, a tool bar of ten pictures, the window icon at seven
// sizes — shown maximised, up to its first expose (see SaiAoMostrar.h). Set
// beside the bare window it tells what a window of this make costs whoever
// builds it; set beside the program, what the program adds to it.
#include "SaiAoMostrar.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

namespace {

QPixmap figura(int lado, QColor cor)
{
    QImage imagem(lado, lado, QImage::Format_ARGB32);
    imagem.fill(cor);
    return QPixmap::fromImage(imagem);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SaiAoMostrar sai("QMainWindow");
    app.installEventFilter(&sai);

    QIcon icone;
    for (int lado : {16, 22, 24, 32, 48, 64, 128})
        icone.addPixmap(figura(lado, QColor(20, 60, 160)));
    QApplication::setWindowIcon(icone);

    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("ZELT2010"));
    auto* cliente = new QWidget(&janela);
    QPalette paleta = cliente->palette();
    paleta.setColor(QPalette::Window, QColor(0, 128, 128));
    cliente->setPalette(paleta);
    cliente->setAutoFillBackground(true);
    janela.setCentralWidget(cliente);
    janela.statusBar();

    int numero = 0;
    for (const char* titulo : {"&Contribuinte", "&Preenchimento", "&Ferramentas", "&Ajuda"}) {
        QMenu* menu = janela.menuBar()->addMenu(QString::fromUtf8(titulo));
        for (int i = 0; i < 7; ++i, ++numero) {
            QAction* acao = menu->addAction(QStringLiteral("Comando %1...").arg(numero));
            if (numero % 3 == 0)
                acao->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(QChar(u'A' + numero % 26))));
            if (i == 3)
                menu->addSeparator();
        }
        if (numero == 21)
            menu->addMenu(QStringLiteral("Có&pia de Segurança"))->addAction(QStringLiteral("Gravar..."));
    }

    QToolBar* barra = janela.addToolBar(QStringLiteral("Ferramentas"));
    barra->setMovable(false);
    barra->setIconSize(QSize(24, 24));
    for (int i = 0; i < 10; ++i) {
        if (i == 4 || i == 8)
            barra->addSeparator();
        QAction* acao = barra->addAction(QStringLiteral("Dica %1").arg(i));
        acao->setIcon(QIcon(figura(24, QColor(25 * i, 90, 200))));
    }

    janela.setMinimumHeight(janela.menuBar()->sizeHint().height() + barra->sizeHint().height());
    janela.showMaximized();
    return QApplication::exec();
}
