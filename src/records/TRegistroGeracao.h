#pragma once
// One line of a record file (the export for the annual declaration and the
// backup copy share the format): a fixed table of named fields of fixed
// width, the line's text made of them without separators, and the binding
// to the open file that the line is written to or read from.
//
// Field formats: a kind letter, the width and optionally "," and decimals
// ("A60", "N13,2", "N5,4"). "A"/"a" is text, left-justified and blank-padded;
// any other letter is a number written as an unsigned integer of `width`
// digits with implied decimals; dates are numbers ddmmyyyy, an empty date
// being 30121899. Lines end with CR LF and close with a five-digit control
// number. The bytes are Windows-1252.
//
// Failures: ErroRegistro carries a text already shown to the user;
// AbortoSilencioso stops after a message; ErroZelt carries a text not yet
// shown (the callers of CampoDaTabela replace it by their own message).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

class QIODevice;
class TCampo;
class TTabela;

struct CampoRegistro {
    QString nome;     // empty: a free slot
    QString formato;  // "N13,2"
    int inicio = 0;   // 0-based offset in the line's text
    int largura = 0;
    int decimais = 0;
    bool numerico = false;
};

// A type code read at the start of a line and where that line starts;
// "FA" at the end of the file.
struct TipoLinha {
    QString codigo;
    qint64 posicao = 0;
    bool fim = false;
};

class TRegistroGeracao {
public:
    static constexpr int kMaximoCampos = 52;
    static constexpr int kSemCampo = kMaximoCampos;  // IndiceDoCampo of an unknown name
    static constexpr int kTamanhoMaximoNome = 25;
    static constexpr int kMaiorRegistro = 668;  // the longest line of the record types
    static constexpr const char* kDataZero = "30121899";

    // Binds the record to the open file `arquivo` (not owned; it must stay
    // open while the record lives) at the byte `posicao`, or at its end when
    // `posicao` is negative. The base layout is NR_REG "N2", NR_CPF "N11";
    // each record class lays out its own fields in its constructor.
    TRegistroGeracao(QIODevice& arquivo, qint64 posicao);
    virtual ~TRegistroGeracao();
    TRegistroGeracao(const TRegistroGeracao&) = delete;
    TRegistroGeracao& operator=(const TRegistroGeracao&) = delete;

    // The record type's fields. The base version empties every slot and
    // declares NR_REG and NR_CPF.
    virtual void DefineCampos();
    // Blanks the record, then copies every field of the table's current row
    // (calculated fields included), in the table's field order.
    virtual void CarregaDaTabela(TTabela& tabela);
    // The same from the fields `campos` of a table (its campos()), for a
    // caller that copies many rows of one table with the list asked once.
    void CarregaDosCampos(const QList<TCampo*>& campos);
    // Fields computed from others before writing (nothing in the base).
    virtual void CalculaDerivados() { }
    // Reads the first line of this type, searching from the start of the
    // file; blanks the record and ends at the end of the file when none.
    virtual void LePrimeiro();

    // Field table.
    void AdicionaCampo(const QString& nome, const QString& formato);
    // AdicionaCampo for each name and format, in order.
    void AdicionaCampos(std::initializer_list<std::pair<const char*, const char*>> campos);
    int IndiceDoCampo(const QString& nome) const;
    const CampoRegistro& Campo(int indice) const { return campos_[indice]; }
    int QuantidadeCampos() const;
    int Tamanho() const { return int(texto_.size()); }
    const QByteArray& Texto() const { return texto_; }
    // The type code as it stands in NR_REG ("60"), or "00" without NR_REG.
    QString TipoRegistro() const;

    // Values.
    void LimpaRegistro();  // every field but NR_REG: blanks and zeros
    void AtribuiNumero(const QString& nome, double valor);
    void AtribuiTexto(const QString& nome, const QString& texto);
    double LeNumero(const QString& nome) const;
    QString LeTexto(const QString& nome) const;
    // The date of a ddmmyyyy field; the zero date reads as an empty (null)
    // date; ErroZelt when the digits are no date.
    QDate LeData(const QString& nome) const;
    QString LeLogico(const QString& nome) const;  // "True", "False" or ""

    // Table rows.
    void CampoDaTabela(const TCampo& campo);
    void CampoParaTabela(TCampo& campo) const;
    void GravaNaTabela(TTabela& tabela) const;

    // The value of a field of the table (the slot `c` refers to).
    double NumeroDoCampo(const CampoRegistro& c) const;
    // AtribuiNumero for the field of a slot IndiceDoCampo gave.
    void AtribuiNumeroNoCampo(int indice, double valor) { GravaNumero(campos_[indice], valor); }

    // Control number in the last five characters, and the file hash.
    void CalculaControle();

    // The file.
    void EscreveLinha();
    void Acrescenta();
    void LeLinha();
    void AlinhaNoInicioDaLinha();
    void SaltaLinha();
    TipoLinha ProximoTipo();
    bool FimDeArquivo() const;
    qint64 Posicao() const { return posicao_; }
    void Posiciona(qint64 posicao);

protected:
    // Empties every slot and the text (a layout that does not start with
    // the base fields begins here).
    void LimpaCampos();
    QIODevice& Arquivo() const { return arquivo_; }

private:
    const CampoRegistro* ProcuraCampo(const QString& nome) const;
    void MontaBrancos();
    // The slot of `nome`; for an unknown name shows "Campo não encontrado
    // para atualização: " and aborts, or returns null for NR_ITEM/NR_ORDEM.
    const CampoRegistro* CampoParaAtribuir(const QString& nome) const;
    QByteArray Bytes(const CampoRegistro& c) const { return texto_.mid(c.inicio, c.largura); }
    // Bytes without a copy, valid until the text changes.
    QByteArrayView VistaDe(const CampoRegistro& c) const;
    void Grava(const CampoRegistro& c, const QByteArray& bytes);
    void GravaNumero(const CampoRegistro& c, double valor);
    void GravaTexto(const CampoRegistro& c, const QString& texto);
    // CampoDaTabela and CampoParaTabela for the field in `slot` (kSemCampo
    // when the record has none of that name).
    void CampoDaTabela(const TCampo& campo, int slot);
    void CampoParaTabela(TCampo& campo, int slot) const;
    // The slot of each field of a table, in its order: a table's rows are
    // copied one after another, so the names are matched once per table.
    const std::vector<int>& SlotsDosCampos(const QList<TCampo*>& campos) const;
    // "do item 03 (GC_IMOVE)" or "do contribuinte", for messages.
    QString OndeEsta() const;

    // Byte access at the record's position; failures as ErroZelt.
    QByteArray LeBytes(qint64 posicao, qint64 quantidade) const;
    // CR LF in the two bytes at `posicao`.
    bool FimDeLinhaEm(qint64 posicao) const;
    void EscreveBytes(const QByteArray& bytes);
    qint64 TamanhoArquivo() const;

    std::array<CampoRegistro, kMaximoCampos> campos_;
    QByteArray texto_;
    // The line with its CR LF as EscreveLinha last wrote it.
    QByteArray linhaEscrita_;
    // LimpaRegistro's line of blanks and zeros and the runs of it that it
    // copies (all but NR_REG); made again when the layout changes.
    QByteArray brancos_;
    std::vector<std::pair<qsizetype, qsizetype>> trechosBrancos_;
    // SlotsDosCampos' last answer and the field names it was for; cleared
    // when the layout changes.
    mutable QStringList nomesLigados_;
    mutable std::vector<int> slotsLigados_;
    // The list of fields the slots were last matched for: the same list
    // again (kept here, so it cannot go and come back) needs no matching.
    mutable QList<TCampo*> camposLigados_;
    // IndiceDoCampo's last answers by the characters of the name asked for:
    // the names come mostly as the same literals, line after line. Each
    // keeps its name, so those characters cannot change or go while it is
    // kept; cleared when the layout changes.
    struct NomeLembrado {
        QString nome;
        int slot = 0;
    };
    static constexpr int kBitsLembrados = 6;
    static constexpr int kLembrados = 1 << kBitsLembrados;
    mutable std::array<NomeLembrado, kLembrados> lembrados_{};
    QIODevice& arquivo_;
    qint64 posicao_ = 0;
};
