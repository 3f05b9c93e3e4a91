#pragma once
// Reading recorded pages the way they are laid out: each text at its grid
// column and line, on its page; running the batch program; recordings
// that fail on purpose.
#include "ExecucaoProcesso.h"
#include "print/DestinoImpressao.h"
#include "print/TTelaGravada.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// zelt2010-lote as built, run to its end (in the test programs, which know
// where the build put it).
#ifdef ZELT_BIN_DIR
inline Execucao Lote(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(ZELT_BIN_DIR "/zelt2010-lote"), args);
    return Termina(p);
}
#endif

struct TextoNaGrade {
    QString texto;
    int pagina = 0;
    int coluna = 0;
    int linha = 0;
    FonteImpressao fonte;
};

// Every text written, in order, with the grid cell its top left falls in.
QList<TextoNaGrade> TextosNaGrade(const TTelaGravada& tela);

// The first text equal to `texto` once blanks at both ends are dropped.
std::optional<TextoNaGrade> Procura(const TTelaGravada& tela, const QString& texto);

// The texts (trimmed) written on one line of one page, left to right.
QStringList TextosDaLinha(const TTelaGravada& tela, int pagina, int linha);

// How many texts equal to `texto` (trimmed) a page holds.
int Ocorrencias(const TTelaGravada& tela, int pagina, const QString& texto);

// A recording that fails, as a drawing that breaks half-way, when it is
// asked to write a text containing `gatilho` (never when that is empty).
class TelaQueFalha : public TTelaGravada {
public:
    explicit TelaQueFalha(QString gatilho) : gatilho_(std::move(gatilho)) { }
    void escreve(int x, int y, const QString& texto) override;

private:
    QString gatilho_;
};

// Keeps the jobs as DestinoGravado does; they are recorded on TelaQueFalha.
class DestinoQueFalha : public DestinoGravado {
public:
    explicit DestinoQueFalha(QString gatilho = {}) : gatilho(std::move(gatilho)) { }
    std::unique_ptr<TTelaGravada> NovaGravacao() const override { return std::make_unique<TelaQueFalha>(gatilho); }

    QString gatilho;
};

// Hands everything on to a destination that outlives it: the print
// dialog frees the destinations it is given, the test keeps reading its own.
class DestinoRepassado : public DestinoImpressao {
public:
    explicit DestinoRepassado(DestinoImpressao& destino) : destino_(destino) { }
    GeometriaPagina Geometria() const override { return destino_.Geometria(); }
    std::unique_ptr<TTelaGravada> NovaGravacao() const override { return destino_.NovaGravacao(); }
    bool Entrega(const QString& cpf, TipoTrabalho tipo, const TTelaGravada& paginas) override
    {
        return destino_.Entrega(cpf, tipo, paginas);
    }

private:
    DestinoImpressao& destino_;
};
