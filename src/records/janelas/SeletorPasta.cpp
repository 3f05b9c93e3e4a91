/*
 * Pairs a line edit with a browse button around one folder path, kept cleaned in pasta_ and shown
 * in the box with native separators after every change. Typed paths and the dialog's choice both
 * go through Toma, which checks the folder before taking it. Only a folder taken there is stored
 * for its use and announced with pastaMudou; DefinePasta alone neither stores nor signals, so the
 * constructor's initial folder emits nothing.
 */
#include "records/janelas/SeletorPasta.h"

#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/ServicoArquivos.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SeletorPasta::SeletorPasta(UsoPasta uso, QWidget* pai)
    : QWidget(pai), uso_(uso), caminho_(new QLineEdit(this)),
      escolhe_(new QPushButton(QStringLiteral("&Procurar..."), this))
{
    setObjectName("DirLbBackup");
    caminho_->setObjectName("EdPasta");
    caminho_->setAccessibleName(QStringLiteral("Pasta"));
    caminho_->setMinimumWidth(0);
    escolhe_->setObjectName("BtProcurar");
    // Without auto-default, focusing the button does not make it the dialog's Enter button.
    escolhe_->setAutoDefault(false);
    connect(escolhe_, &QPushButton::clicked, this, &SeletorPasta::Escolhe);
    connect(caminho_, &QLineEdit::editingFinished, this, &SeletorPasta::TomaDigitada);

    auto* botao = new QHBoxLayout;
    botao->addStretch(1);
    botao->addWidget(escolhe_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caminho_);
    layout->addLayout(botao);

    // Shows the remembered folder silently, so a window connecting pastaMudou afterwards must
    // build its first contents itself.
    DefinePasta(PastaUsada(uso_));
}

void SeletorPasta::DefinePasta(const QString& pasta)
{
    pasta_ = QDir::cleanPath(pasta);
    caminho_->setText(QDir::toNativeSeparators(pasta_));
    caminho_->setToolTip(caminho_->text());
    // Cursor at the start so a long path shows its root rather than its tail.
    caminho_->setCursorPosition(0);
}

bool SeletorPasta::Escolhe()
{
    const QString escolhida =
        ServicoArquivos::atual().escolhePasta(QStringLiteral("Selecione a pasta"), pasta_, window());
    // An empty answer leaves the folder and the box as they were.
    if (escolhida.isEmpty())
        return false;
    const QString vazia = QStringLiteral("A unidade selecionada está vazia");
    return Toma(escolhida, vazia, vazia);
}

void SeletorPasta::TomaDigitada()
{
    const QString digitada = QDir::fromNativeSeparators(caminho_->text().trimmed());
    // An empty box, or one equal after cleaning (e.g. "/home/a/" against "/home/a"), just shows
    // the folder in force again, with no message and no signal.
    if (digitada.isEmpty() || QDir::cleanPath(digitada) == pasta_) {
        DefinePasta(pasta_);
        return;
    }
    QString pasta = digitada;
    // The tilde is expanded by hand: "~/dados" becomes the home path plus "/dados"; "~x" stays as
    // typed and then fails the absolute-path test.
    if (pasta == u'~' || pasta.startsWith(QStringLiteral("~/")))
        pasta = QDir::homePath() + pasta.mid(1);
    // The messages name the path as the user typed it, not the expanded one.
    const QString nome = QDir::toNativeSeparators(digitada);
    Toma(pasta, QStringLiteral("A pasta %1 não existe").arg(nome), QStringLiteral("%1 não é uma pasta").arg(nome));
}

bool SeletorPasta::Toma(const QString& pasta, const QString& semPasta, const QString& naoPasta)
{
    const QFileInfo info(pasta);
    // Relative paths are refused rather than resolved against the current directory; the folder
    // must also be readable and executable so its entries can be listed.
    if (!info.isAbsolute() || !info.isDir() || !info.isReadable() || !info.isExecutable()) {
        // The box shows the folder in force again before the message, so
        // leaving it for the message box asks nothing twice.
        DefinePasta(pasta_);
        // naoPasta only when an absolute name exists but is not a directory; missing, relative or
        // unreadable folders get semPasta.
        MostraErro(info.isAbsolute() && info.exists() && !info.isDir() ? naoPasta : semPasta);
        return false;
    }
    DefinePasta(info.absoluteFilePath());
    GuardaPastaUsada(uso_, pasta_);
    emit pastaMudou(pasta_);
    return true;
}
