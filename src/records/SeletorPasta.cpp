/*
 * A folder picker made of a read-only line showing the path and a button that opens the shared
 * folder dialog. Escolhe accepts only a folder that can be listed and entered. It stores that
 * folder through DefinePasta and then emits pastaMudou.
 */
#include "records/SeletorPasta.h"

#include "shell/ServicoArquivos.h"
#include "shell/ServicoMensagens.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

SeletorPasta::SeletorPasta(QWidget* pai)
    : QWidget(pai)
    , caminho_(new QLineEdit(this))
    , escolhe_(new QPushButton(QStringLiteral("&Procurar..."), this))
{
    setObjectName("DirLbBackup");
    caminho_->setObjectName("EdPasta");
    caminho_->setReadOnly(true);
    // The path is shown, not typed: the focus goes to the button.
    caminho_->setFocusPolicy(Qt::NoFocus);
    escolhe_->setObjectName("BtProcurar");
    // Keeps the button from becoming a dialog's default, so Enter does not open the folder dialog.
    escolhe_->setAutoDefault(false);
    connect(escolhe_, &QPushButton::clicked, this, &SeletorPasta::Escolhe);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caminho_, 1);
    layout->addWidget(escolhe_);
}

void SeletorPasta::DefinePasta(const QString& pasta)
{
    // Stored cleaned, so the same folder always compares and shows alike.
    pasta_ = QDir::cleanPath(pasta);
    caminho_->setText(QDir::toNativeSeparators(pasta_));
    caminho_->setToolTip(caminho_->text());
    // Keeps the start of a long path in view.
    caminho_->setCursorPosition(0);
}

bool SeletorPasta::Escolhe()
{
    // The current folder is where the dialog opens; an empty result means the user cancelled.
    const QString escolhida = ServicoArquivos::atual().escolhePasta(QStringLiteral("Selecione a pasta"), pasta_, window());
    if (escolhida.isEmpty())
        return false;
    const QFileInfo info(escolhida);
    // Readable and executable: the folder can be listed and entered.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        MostraErro(QStringLiteral("A unidade selecionada está vazia"));
        return false;
    }
    DefinePasta(info.absoluteFilePath());
    // Emitted only after the new folder is stored and shown.
    emit pastaMudou(pasta_);
    return true;
}
