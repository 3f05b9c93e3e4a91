/*
 * Builds the restore dialog: a SeletorPasta for the backup folder on the left, that folder's
 * matching files on the right, Restaurar, Fechar and Ajuda below. Each pastaMudou rebuilds the
 * file list, and the constructor builds it once itself, since the selector's first folder emits
 * nothing. Restaurar hands the selected paths, top to bottom, to RestauraArquivos with a callback
 * that deselects each restored row, and the button's state follows the selection.
 */
#include "records/janelas/TFoRestore.h"

#include "records/Restauracao.h"
#include "records/janelas/SeletorPasta.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "shell/janelas/comum/TrataEnter.h"
#include "store/Contribuintes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

TFoRestore::TFoRestore(QWidget* pai)
    : QDialog(pai), pasta_(new SeletorPasta(UsoPasta::CopiaSeguranca, this)), arquivos_(new QListWidget(this)),
      restaura_(new QPushButton(QStringLiteral("&Restaurar"), this))
{
    setObjectName("FoRestore");
    setWindowTitle(QStringLiteral("Restauração da cópia de segurança"));
    DefineContextoAjuda(this, AjudaCopiaSeguranca);

    auto* esquerda = new QGroupBox(this);
    auto* rotuloPasta = new QLabel(QStringLiteral("Selecione unidade e\npasta de origem."), esquerda);
    // The dialog's own font, not a fixed one, as file names are shown proportionally.
    const QFontMetrics fm(font());
    pasta_->setMinimumWidth(fm.horizontalAdvance(QLatin1Char('M')) * 20);
    auto* colunaPasta = new QVBoxLayout(esquerda);
    colunaPasta->addWidget(rotuloPasta);
    colunaPasta->addWidget(pasta_);
    colunaPasta->addStretch(1);

    auto* direita = new QGroupBox(this);
    auto* rotuloArquivos = new QLabel(QStringLiteral("Selecione os arquivos cujos\ndados deseja restaurar."), direita);
    arquivos_->setObjectName("FileLbBackup");
    arquivos_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The longest name the list shows, whole, beside a small file icon.
    arquivos_->setIconSize(QSize(16, 16));
    // Fits the longest pattern behind an 11-character prefix, plus the 16-pixel icon, about three
    // characters of spacing and the scroll bar; 12 rows tall.
    arquivos_->setMinimumSize(fm.horizontalAdvance(QStringLiteral("00000000000-ZELT-2010-2010-EXPORTA-TALU-2011.DEC")) +
                                  16 + 3 * fm.horizontalAdvance(QLatin1Char('M')) +
                                  arquivos_->verticalScrollBar()->sizeHint().width(),
                              fm.height() * 12);
    rotuloArquivos->setBuddy(arquivos_);
    auto* colunaArquivos = new QVBoxLayout(direita);
    colunaArquivos->addWidget(rotuloArquivos);
    colunaArquivos->addWidget(arquivos_, 1);

    auto* botoes = new QDialogButtonBox(this);
    restaura_->setObjectName("BtRestaura");
    restaura_->setDefault(true);
    // Off until a file is chosen; the list fill at the end of the constructor sets it again from
    // the selection.
    restaura_->setEnabled(false);
    botoes->addButton(restaura_, QDialogButtonBox::ActionRole);
    QPushButton* fecha = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    fecha->setObjectName("BtCancela");
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    ajuda->setObjectName("BtAjuda");
    connect(ajuda, &QPushButton::clicked, this, [] { JanelaAjuda::Mostra(AjudaCopiaSeguranca); });
    new QShortcut(QKeySequence(Qt::Key_F1), this, [] { JanelaAjuda::Mostra(AjudaCopiaSeguranca); });
    connect(restaura_, &QPushButton::clicked, this, &TFoRestore::BtRestauraClick);
    connect(fecha, &QPushButton::clicked, this, &TFoRestore::BtCancelaClick);
    connect(arquivos_, &QListWidget::itemSelectionChanged, this, &TFoRestore::FileLbBackupClick);
    connect(pasta_, &SeletorPasta::pastaMudou, this, &TFoRestore::AtualizaArquivos);

    auto* quadros = new QHBoxLayout;
    quadros->addWidget(esquerda, 2);
    quadros->addWidget(direita, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(quadros, 1);
    layout->addWidget(botoes);

    // The first list, for the folder the selector started in.
    AtualizaArquivos();
}

QStringList TFoRestore::Padroes()
{
    // The leading star allows any prefix before the fixed tail; the export files come in two
    // spellings, with and without a hyphen before 2011.
    return {QStringLiteral("*ZELT-2010-2010-COPIA-SEG.DBK"), QStringLiteral("*ZELT-2010-2010-EXPORTA-TALU2011.DEC"),
            QStringLiteral("*ZELT-2010-2010-EXPORTA-TALU-2011.DEC")};
}

void TFoRestore::AtualizaArquivos()
{
    arquivos_->clear();
    // Name patterns match without regard to case, as the names are read on
    // the system the files came from.
    const QDir pasta(pasta_->Pasta(), {}, QDir::Name | QDir::IgnoreCase, QDir::Files | QDir::Readable);
    const QIcon icone = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QFileInfo& arquivo : pasta.entryInfoList(Padroes())) {
        auto* linha = new QListWidgetItem(icone, arquivo.fileName(), arquivos_);
        // The full path rides in UserRole, so restoring does not rebuild it from the folder shown.
        linha->setData(Qt::UserRole, arquivo.absoluteFilePath());
    }
    // A refilled list has no selection, so this turns the button off.
    FileLbBackupClick();
}

void TFoRestore::FileLbBackupClick() { restaura_->setEnabled(!arquivos_->selectedItems().isEmpty()); }

void TFoRestore::BtRestauraClick()
{
    QList<QListWidgetItem*> escolhidos;
    QStringList caminhos;
    // escolhidos and caminhos are filled together, so callback index i names the row of path i.
    for (int i = 0; i < arquivos_->count(); ++i)
        if (arquivos_->item(i)->isSelected()) {
            escolhidos << arquivos_->item(i);
            caminhos << arquivos_->item(i)->data(Qt::UserRole).toString();
        }
    restaura_->setEnabled(false);
    QList<SituacaoRestauracao> situacoes;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The wait cursor stays for the whole batch and is restored on any way out, including an
        // exception.
        const auto cursorNormal = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        // A restored file loses its highlight at once, before the next
        // file's question or the closing message.
        situacoes = RestauraArquivos(caminhos, [&escolhidos](int i) { escolhidos[i]->setSelected(false); });
    }
    // Rows not restored stay selected and keep the button on.
    FileLbBackupClick();
}

void TFoRestore::BtCancelaClick() { reject(); }

void TFoRestore::keyPressEvent(QKeyEvent* evento)
{
    if (!TrataEnter(this, evento))
        QDialog::keyPressEvent(evento);
}

int TFoRestore::Executa()
{
    // Same gate as the writing windows: no window when the taxpayer table cannot be read.
    if (!ContribuintesAcessiveis())
        return QDialog::Rejected;
    return exec();
}

void RestauraCopia(QWidget* pai)
{
    TFoRestore janela(pai);
    janela.Executa();
}
