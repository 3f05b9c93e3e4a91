#pragma once
// The lines of an export between the taxpayer line and the trailer: every
// statement row of the taxpayer, with the figures its editor computes when
// it loads the item, in the fixed order of the file — items (60, 61, 62),
// gain computations (63), receipts (64), shares sold (65), yearly cost
// breakdowns (66), spreadsheet rows (67), monthly cost breakdowns (68).
#include "shell/ServicoMensagens.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class EstadoItem;
class QBuffer;
class QIODevice;
class TRegTrailler;
class TRegistroGeracao;
class TTabela;

class GeracaoRegistros {
public:
    explicit GeracaoRegistros(const QString& cpf);
    ~GeracaoRegistros();
    GeracaoRegistros(const GeracaoRegistros&) = delete;
    GeracaoRegistros& operator=(const GeracaoRegistros&) = delete;

    // Loads each item once, as its editor does, and makes all its lines in
    // memory. Each item's result goes to the engine's collection of its
    // kind, which must exist for the CPF (empty: CriaBensVazios) and holds
    // every item's figures afterwards. `aoAbrirItem`, when given, sees each
    // item as EstadoItem::aoAbrirItem says. The control numbers of the lines
    // wait in HashArquivo (held) until Escreve, and so do the boxes and the
    // failure of a line that cannot be made; any other failure, once shown,
    // goes on to the caller.
    void CarregaItens(const std::function<void(EstadoItem&)>& aoAbrirItem = {});
    // Appends the lines to the file in the file's order, counts each one in
    // the trailer and lets their control numbers into the file hash, after
    // those of the lines written before; or shows what making them showed
    // and fails as it failed.
    void Escreve(QIODevice& arquivo, TRegTrailler& trailler);

private:
    QIODevice& Pendentes(int tipo, int natureza);
    void ReservaPendentes(QIODevice& arquivo) const;
    TRegistroGeracao& Registro(int tipo, QIODevice& destino);
    void Passa(int natureza, const std::function<void(EstadoItem&)>& aoAbrirItem);
    void EscreveLinhasDoItem(EstadoItem& estado, int natureza, const QList<int>& tipos);
    void EscreveItem(EstadoItem& estado, int tipo, QIODevice& destino);
    void Conta(TRegistroGeracao& registro, int tipo);
    void EscreveLinhaDoItem(EstadoItem& estado, int tipo, QIODevice& destino);
    void EscreveApuracao(EstadoItem& estado, QIODevice& destino);
    void EscreveLinhasDaTabela(TTabela& tabela, int tipo, QIODevice& destino);
    void EscrevePlanilha(QIODevice& arquivo);

    const QString cpf_;
    std::array<QStringList, 4> itens_;
    // What making the lines showed, and how it failed, until Escreve.
    QList<PedidoMensagem> mensagens_;
    std::exception_ptr falha_;
    // Lines made, by type, until the trailer counts them.
    std::map<int, int> contagens_;
    std::map<int, std::unique_ptr<QBuffer>> pendentes_;
    // After pendentes_: the records are bound to its buffers.
    std::map<std::pair<QIODevice*, int>, std::unique_ptr<TRegistroGeracao>> registros_;
};

// The item numbers the taxpayer has of a kind (1 real estate, 2 movable
// goods, 3 share participation), in order. The numbers are meant to run
// without gaps; walking those that exist keeps a gap from loading an item
// that is not there.
QStringList ItensDoContribuinte(const QString& cpf, int natureza);
