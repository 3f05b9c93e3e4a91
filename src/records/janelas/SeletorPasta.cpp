#include "records/janelas/SeletorPasta.h"

#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/ServicoArquivos.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SeletorPasta::SeletorPasta(QWidget* pai)
    : QWidget(pai)
    , caminho_(new QLabel(this))
    , escolhe_(new QPushButton(QStringLiteral("&Procurar..."), this))
{
    setObjectName("DirLbBackup");
    caminho_->setObjectName("LaPasta");
    caminho_->setFrameShape(QFrame::StyledPanel);
    caminho_->setFrameShadow(QFrame::Sunken);
    caminho_->setBackgroundRole(QPalette::Base);
    caminho_->setAutoFillBackground(true);
    caminho_->setMargin(3);
    caminho_->setMinimumWidth(0);
    caminho_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    escolhe_->setObjectName("BtProcurar");
    escolhe_->setAutoDefault(false);
    connect(escolhe_, &QPushButton::clicked, this, &SeletorPasta::Escolhe);

    auto* botao = new QHBoxLayout;
    botao->addStretch(1);
    botao->addWidget(escolhe_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caminho_);
    layout->addLayout(botao);
}

void SeletorPasta::DefinePasta(const QString& pasta)
{
    pasta_ = QDir::cleanPath(pasta);
    caminho_->setToolTip(QDir::toNativeSeparators(pasta_));
    MostraCaminho();
}

bool SeletorPasta::Escolhe()
{
    const QString escolhida = ServicoArquivos::atual().escolhePasta(QStringLiteral("Selecione a pasta"), pasta_, window());
    if (escolhida.isEmpty())
        return false;
    const QFileInfo info(escolhida);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        MostraErro(QStringLiteral("A unidade selecionada está vazia"));
        return false;
    }
    DefinePasta(info.absoluteFilePath());
    emit pastaMudou(pasta_);
    return true;
}

void SeletorPasta::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    MostraCaminho();
}

void SeletorPasta::MostraCaminho()
{
    const int largura = caminho_->contentsRect().width() - 2 * caminho_->margin();
    caminho_->setText(caminho_->fontMetrics().elidedText(QDir::toNativeSeparators(pasta_), Qt::ElideMiddle,
                                                         std::max(largura, 0)));
}
