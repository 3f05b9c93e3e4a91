#include "store/janelas/TFoDialExcl.h"

#include "shell/Textos.h"
#include "shell/janelas/comum/BotoesDialogo.h"
#include "shell/janelas/comum/TrataEnter.h"
#include "store/Contribuintes.h"
#include "store/janelas/TFoConfExcl.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The formatted CPF takes 14 characters, then two spaces, so the name starts at index 16.
// BtOkClick cuts lines at these positions, so they must match the line built in
// CarregaContribuintes.
constexpr int kLarguraCpf = 14;
constexpr int kInicioNome = 16;

// The hourglass for a scope, lifted on every way out.
class Ampulheta {
public:
    // The cursor is restored in the destructor, so a throwing deletion still lifts the hourglass.
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

}  // namespace

TFoDialExcl::TFoDialExcl(QWidget* pai) : QDialog(pai), lista_(new QListWidget(this))
{
    setObjectName("FoDialExcl");
    setWindowTitle(QStringLiteral("Exclusão de contribuinte"));

    auto* titulo = new QLabel(QStringLiteral("Selecione os contribuintes cujos dados deseja excluir."), this);
    titulo->setObjectName("LaTitulo");

    lista_->setObjectName("LbContribuintes");
    lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A fixed font keeps the names in a straight column after the padded CPF.
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixa.setPointSize(lista_->font().pointSize());
    lista_->setFont(fixa);
    const QFontMetrics fm(fixa);
    lista_->setMinimumSize(fm.horizontalAdvance(QLatin1Char('M')) * 72, fm.height() * 14);

    const BotoesDialogo botoes = CriaBotoesDialogo(this, QStringLiteral("&OK"), AjudaExcluir);
    btOk_ = botoes.ok;
    // OK is disabled until something is selected, and the selection handler keeps it in step.
    btOk_->setEnabled(false);
    connect(btOk_, &QPushButton::clicked, this, &TFoDialExcl::BtOkClick);
    connect(lista_, &QListWidget::itemSelectionChanged, this,
            [this] { btOk_->setEnabled(!lista_->selectedItems().isEmpty()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(lista_, 1);
    layout->addWidget(botoes.caixa);
}

void TFoDialExcl::CarregaContribuintes()
{
    lista_->clear();
    for (const Contribuinte& c : ListaContribuintes())
        lista_->addItem(FormataCpfCnpj(c.cpf).leftJustified(kLarguraCpf) + QStringLiteral("  ") + c.nome);
    // A reload clears the selection, so OK starts disabled again.
    btOk_->setEnabled(false);
    lista_->setFocus(Qt::OtherFocusReason);
}

void TFoDialExcl::BtOkClick()
{
    bool todos = false;
    for (int i = 0; i < lista_->count(); ++i) {
        QListWidgetItem* linha = lista_->item(i);
        if (!linha->isSelected())
            continue;
        // The CPF text keeps its padding and punctuation. They are removed before the deletion.
        const QString cpf = linha->text().left(kLarguraCpf);
        const QString nome = linha->text().mid(kInicioNome);
        TFoConfExcl::Resposta resposta = TFoConfExcl::Todos;
        if (!todos)
            resposta = TFoConfExcl::Pergunta(nome, cpf, lista_->selectedItems().size() > 1, this);
        // Cancelar stops the walk. Deletions already made stay, and the dialog still closes as
        // accepted.
        if (resposta == TFoConfExcl::Cancelar)
            break;
        todos = resposta == TFoConfExcl::Todos;
        if (resposta == TFoConfExcl::Sim || resposta == TFoConfExcl::Todos) {
            Ampulheta ampulheta;
            ExcluiDadosContribuinte(SemPontuacao(cpf).trimmed());
        }
        linha->setSelected(false);
        // Lets the deselection repaint between deletions without taking new clicks or keys.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    accept();
}

void TFoDialExcl::keyPressEvent(QKeyEvent* evento)
{
    if (!TrataEnter(this, evento))
        QDialog::keyPressEvent(evento);
}
