#pragma once
// Files written whole or not at all, and files read within a limit.
//
// A file is written into a temporary file beside it, named after it with a
// dot and six letters or digits ("X.DBK.a1B2c3") and locked while it is
// written. Its bytes reach the disk (sync) before it is renamed over the
// final name, so the final name holds the earlier file or the complete new
// one, never a part. The temporary file of a writer that died (killed,
// power cut) stays behind unlocked: the next writing of the same name
// removes it. Every write goes through SistemaArquivos.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

struct FalhaArquivo {
    enum class Etapa {
        Nenhuma,
        Abertura,
        Gravacao,
        Sincronizacao,
        Fechamento,
        Renomeacao,
        Leitura,
        NaoComum,  // not a regular file
        Grande,    // more bytes than the limit
    };
    Etapa etapa = Etapa::Nenhuma;
    int erro = 0;     // errno of the call that failed
    QString caminho;  // the file concerned

    // A full disk or an exhausted quota.
    bool discoCheio() const;
    // Why, for the user, in a few words: "a pasta /x não existe",
    // "sem permissão para gravar na pasta /x", "disco cheio"...
    QString descricao() const;
};

// A locked temporary file for the final name `destino`, made by cria()
// after removing the abandoned ones of that name. conclui() syncs it,
// closes it and renames it over `destino`; destroyed before that, it is
// removed.
class ArquivoTemporario {
public:
    explicit ArquivoTemporario(QString destino);
    ~ArquivoTemporario();
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;

    // `modo`: the permission bits of the new file; negative for the
    // default of the process (0666 less its umask).
    bool cria(FalhaArquivo* falha, int modo = -1);
    bool escreve(const QByteArray& dados, FalhaArquivo* falha);
    // `substitui` false: an existing `destino` is kept and the renaming
    // fails (EEXIST).
    bool conclui(FalhaArquivo* falha, bool substitui = true);

    const QString& caminho() const { return caminho_; }

private:
    void descarta();

    QString destino_;
    QString caminho_;
    int fd_ = -1;
};

// Writes `dados` as the file `destino` through an ArquivoTemporario. An
// existing file of that name gives its permissions to the new one, with
// the owner's write permission added.
bool GravaArquivoInteiro(const QString& destino, const QByteArray& dados, FalhaArquivo* falha);

// Removes the temporary files of `destino` (and their "-journal" files)
// that no living writer holds. Returns how many were removed.
int RemoveTemporariosAbandonados(const QString& destino);

// For a job that writes many files into a folder: the abandoned temporary
// files of every name in `destinos` are removed at once, with one listing
// of each folder (not one per file written), and while the object lives
// the writing of those names does not look for them again.
class VarreduraTemporarios {
public:
    explicit VarreduraTemporarios(const QStringList& destinos);
    ~VarreduraTemporarios();
    VarreduraTemporarios(const VarreduraTemporarios&) = delete;
    VarreduraTemporarios& operator=(const VarreduraTemporarios&) = delete;

    // Whether a living sweep already covered `destino`.
    static bool cobre(const QString& destino);
    int removidos() const { return removidos_; }

private:
    QSet<QString> destinos_;  // absolute names
    VarreduraTemporarios* anterior_;
    int removidos_ = 0;
};

// The bytes of the regular file `caminho`, read without ever holding more
// than `limite` bytes whatever size the file claims; a device, a pipe or a
// folder is refused before anything is read, and opening never waits.
bool LeArquivoComum(const QString& caminho, qint64 limite, QByteArray* dados, FalhaArquivo* falha);
