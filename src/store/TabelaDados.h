#pragma once
// Private state of TTabela, shared by its implementation files.
#include "store/BancoDados.h"
#include "store/Esquema.h"
#include "store/FiltroTabela.h"
#include "store/LinhaLida.h"
#include "store/LinhasTabela.h"
#include "store/Tabela.h"

#include <QHash>
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

struct sqlite3_stmt;
class TextosRepetidos;

struct TTabela::Dados {
    explicit Dados(TTabela& tabela) : t(tabela) { }

    using Linha = LinhaLida;

    // What a read selects: the filter condition with its values, and the order.
    struct Consulta {
        QString condicao;
        QVariantList valores;
        QStringList ordem;
        bool operator==(const Consulta&) const = default;
    };

    TTabela& t;

    // Configuration.
    QString nomeTabela;
    QString diretorio;
    QStringList indice;
    QString nomeIndice;
    bool exclusiva = false;
    FiltroTabela filtro;
    bool filtrado = false;
    const DefinicaoTabela* def = nullptr;
    std::vector<std::unique_ptr<TCampo>> armazenados;
    std::vector<std::unique_ptr<TCampo>> calculados;
    // The fields found by a name as it was spelled: the same few are asked for on every row.
    QHash<QString, TCampo*> camposPorNome;
    // In front of it, the fields last found for a string's characters: the
    // names come mostly as the same literals. Each keeps its name, so those
    // characters cannot change or go while it is kept.
    struct CampoLembrado {
        QString nome;
        TCampo* campo = nullptr;
    };
    static constexpr int kLembrados = 32;
    std::array<CampoLembrado, kLembrados> camposLembrados{};

    // While open.
    std::shared_ptr<BancoDados> banco;
    int posicaoBloqueio = -1;
    bool bloqueioExclusivo = false;
    QStringList ordem;
    EstadoTabela estado = EstadoTabela::Inativa;
    bool soAcrescenta = false;  // opened by abreParaAcrescentar
    LinhasTabela linhas;        // shared with the kept reads until changed here
    int atual = -1;
    bool fim = true;
    bool inicio = true;
    quint64 geracaoLida = 0;
    Consulta consultaLida;  // the one `linhas` came from

    // The row being edited or inserted.
    QVariantList buffer;
    qint64 idEdicao = -1;
    int posicaoEdicao = -1;
    bool modificado = false;

    // FiltroTabela::condicaoSql on this table: the condition made once for
    // each form of filter, the values the filter's own.
    QString condicaoDoFiltro(const FiltroTabela& f, QVariantList& valores) const;
    // The last one made here: a filter is asked for again on every read.
    struct CondicaoFeita {
        const DefinicaoTabela* def = nullptr;
        QString texto;
        QString condicao;
        QVariantList valores;
    };
    mutable CondicaoFeita ultimaCondicao;

    QVariantList valoresCalculados;
    bool calculando = false;
    int suspensao = 0;

    // Tabela.cpp
    QString nomeExibido() const;
    void abre(bool paraAcrescentar);
    void criaCampos();
    int posicaoArmazenado(const TCampo& campo) const;
    int posicaoCalculado(const TCampo& campo) const;
    QStringList resolveOrdem() const;
    void trocaOrdem(const QStringList& campos, const QString& nome);
    void liberaRecursos();
    void sinalizaEstado();
    void sinalizaRegistro();
    void sinalizaCampo(const QString& nome);

    // TabelaNavegacao.cpp
    void exigeAberta() const;
    bool editando() const { return estado == EstadoTabela::Editando || estado == EstadoTabela::Inserindo; }
    bool desatualizada();
    Consulta consultaAtual() const;
    Linha linhaDe(sqlite3_stmt* st, const QList<int>& colunasOrdem, TextosRepetidos* repetidos = nullptr) const;
    QList<int> colunasOrdem() const;
    void le();
    std::shared_ptr<const std::vector<Linha>> leLinhas(const QString& sql, const QVariantList& valores) const;
    std::shared_ptr<const std::vector<Linha>> leParteDoContribuinte(const Consulta& consulta, quint64 geracao,
                                                                    qint64 mudancas) const;
    void leSeMudou();
    void releSeDesatualizada();
    void posiciona(qint64 id, int posicaoAlternativa);
    void vaiPara(int indice);
    void tornaAtual();
    void calcula();
    const QVariantList* valoresAtuais() const;

    // TabelaEdicao.cpp
    void garanteNavegacao();
    void comecaInsercao(bool noFim);
    void descartaEdicao();
    void verificaObrigatorios() const;
    void escreve();
    bool acompanhaGravacao(qint64 id, bool inserindo);
    bool confirmaLugar(const Linha& nova, int lugar);
    void releLinhaAtual();
};
