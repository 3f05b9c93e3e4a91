/*
 * Table model that shows a TTabela in a grid. Rows other than the current one come from copia_ and
 * marcas_, a snapshot that Recarrega builds by walking every record. The current row is read live
 * from the fields. While a record is being inserted, an extra row is announced and the rows after
 * it are shifted. Table signals reach tabelaMudou, which announces the row count at once and
 * schedules one deferred reload.
 */
#include "editors/janelas/ModeloTabela.h"

#include "store/Campo.h"
#include "store/Tabela.h"

#include <QTimer>

ModeloTabela::ModeloTabela(QObject* pai) : QAbstractTableModel(pai) { }

void ModeloTabela::DefineTabela(TTabela* tabela)
{
    // Detaches from the previous table so its signals stop reaching this model.
    if (tabela_)
        disconnect(tabela_, nullptr, this, nullptr);
    beginResetModel();
    tabela_ = tabela;
    copia_.clear();
    // The snapshot is emptied inside the reset, so rows read as empty until a reload refills it.
    linhasAnunciadas_ = linhasDaTabela();
    endResetModel();
    if (tabela_) {
        connect(tabela_, &TTabela::registroMudou, this, &ModeloTabela::tabelaMudou);
        connect(tabela_, &TTabela::estadoMudou, this, &ModeloTabela::tabelaMudou);
        connect(tabela_, &TTabela::campoMudou, this, &ModeloTabela::tabelaMudou);
    }
    Recarrega();
}

void ModeloTabela::DefineColunas(const QList<ColunaGrade>& colunas)
{
    todas_ = colunas;
    beginResetModel();
    visiveis_.clear();
    for (const ColunaGrade& c : todas_)
        if (c.visivel)
            visiveis_ << c;
    endResetModel();
    Recarrega();
}

void ModeloTabela::DefineVisivel(const QString& campo, bool visivel)
{
    for (ColunaGrade& c : todas_)
        if (c.campo.compare(campo, Qt::CaseInsensitive) == 0)
            c.visivel = visivel;
    DefineColunas(todas_);
}

void ModeloTabela::DefineTitulo(const QString& campo, const QString& titulo)
{
    for (ColunaGrade& c : todas_)
        if (c.campo.compare(campo, Qt::CaseInsensitive) == 0)
            c.titulo = titulo;
    for (int i = 0; i < visiveis_.size(); ++i)
        if (visiveis_[i].campo.compare(campo, Qt::CaseInsensitive) == 0) {
            visiveis_[i].titulo = titulo;
            // Only a visible column signals its header; a hidden one keeps the new title for when
            // it is shown.
            Q_EMIT headerDataChanged(Qt::Horizontal, i, i);
        }
}

int ModeloTabela::ColunaDoCampo(const QString& campo) const
{
    for (int i = 0; i < visiveis_.size(); ++i)
        if (visiveis_[i].campo.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ModeloTabela::linhasDaTabela() const
{
    if (!tabela_ || !tabela_->aberta())
        return 0;
    return tabela_->quantidade() + (tabela_->estado() == EstadoTabela::Inserindo ? 1 : 0);
}

int ModeloTabela::LinhaAtual() const
{
    // An empty table has no current row, so every row is looked up in the snapshot.
    if (!tabela_ || !tabela_->aberta() || tabela_->vazia())
        return -1;
    return tabela_->posicao();
}

QString ModeloTabela::Texto(int linha, int coluna) const
{
    if (coluna < 0 || coluna >= visiveis_.size() || linha < 0 || linha >= linhasAnunciadas_)
        return {};
    // Read from the fields themselves, so an edit in progress shows before any reload.
    if (linha == LinhaAtual()) {
        TCampo* campo = tabela_->procuraCampo(visiveis_[coluna].campo);
        return campo ? campo->textoExibicao() : QString();
    }
    const int l = LinhaNaCopia(linha);
    return l < copia_.size() ? copia_[l].value(coluna) : QString();
}

int ModeloTabela::LinhaNaCopia(int linha) const
{
    // Rows after one being inserted are one further down than in the copy.
    if (tabela_ && tabela_->estado() == EstadoTabela::Inserindo && linha > tabela_->posicao())
        return linha - 1;
    return linha;
}

quint64 ModeloTabela::Marcas(int linha) const
{
    if (!marcasDaLinha)
        return ~quint64(0);
    if (linha == LinhaAtual())
        return marcasDaLinha();
    const int l = LinhaNaCopia(linha);
    return l >= 0 && l < marcas_.size() ? marcas_[l] : ~quint64(0);
}

void ModeloTabela::Recarrega()
{
    // The walk moves the record pointer, so it runs only while navigating; while editing or
    // inserting, the old snapshot is kept and only the row count is announced.
    if (!tabela_ || !tabela_->aberta() || tabela_->estado() != EstadoTabela::Navegando) {
        anunciaLinhas();
        return;
    }
    TTabela& t = *tabela_;
    QVector<QStringList> copia;
    QVector<quint64> marcas;
    const int atual = t.posicao();
    // recarregando_ makes tabelaMudou ignore signals raised during the walk.
    recarregando_ = true;
    t.suspendeControles();
    try {
        for (int i = 0; i < t.quantidade(); ++i) {
            t.vaiParaPosicao(i);
            QStringList textos;
            for (const ColunaGrade& c : visiveis_) {
                TCampo* campo = t.procuraCampo(c.campo);
                textos << (campo ? campo->textoExibicao() : QString());
            }
            copia << textos;
            marcas << (marcasDaLinha ? marcasDaLinha() : ~quint64(0));
        }
        if (atual >= 0)
            t.vaiParaPosicao(atual);
    } catch (...) {
        t.retomaControles();
        recarregando_ = false;
        throw;
    }
    t.retomaControles();
    recarregando_ = false;
    // The snapshot is replaced only after a complete walk.
    copia_ = copia;
    marcas_ = marcas;
    anunciaLinhas();
}

void ModeloTabela::anunciaLinhas()
{
    const int linhas = linhasDaTabela();
    // A changed count needs a reset; an unchanged one just marks every cell as changed.
    if (linhas != linhasAnunciadas_) {
        beginResetModel();
        linhasAnunciadas_ = linhas;
        endResetModel();
    } else if (linhas > 0 && !visiveis_.isEmpty()) {
        Q_EMIT dataChanged(index(0, 0), index(linhas - 1, int(visiveis_.size()) - 1));
    }
    Q_EMIT linhaAtualMudou();
}

void ModeloTabela::tabelaMudou()
{
    if (recarregando_)
        return;
    anunciaLinhas();
    agendaRecarga();
}

void ModeloTabela::agendaRecarga()
{
    if (recargaAgendada_)
        return;
    recargaAgendada_ = true;
    // A zero timer runs the reload once control returns to the event loop; the flag merges signals
    // that arrive before then into one reload.
    QTimer::singleShot(0, this, [this] {
        recargaAgendada_ = false;
        Recarrega();
    });
}

int ModeloTabela::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : linhasAnunciadas_; }

int ModeloTabela::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : int(visiveis_.size()); }

QVariant ModeloTabela::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return {};
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole: return Texto(indice.row(), indice.column());
    case Qt::TextAlignmentRole: return int(visiveis_.value(indice.column()).alinhamento | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ModeloTabela::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= visiveis_.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (papel == Qt::DisplayRole)
        return QString(visiveis_[secao].titulo).replace(u'~', u'\n');
    if (papel == Qt::AccessibleTextRole)
        return QString(visiveis_[secao].titulo).replace(u'~', u' ');
    return {};
}

Qt::ItemFlags ModeloTabela::flags(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    // The grid decides which cells are typed in (TDBGrade::CelulaEditavel).
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
