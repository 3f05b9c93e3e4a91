/*
 * Extends the database grid so the cursor rests only on columns that the owner's aoHabilitarCelula
 * callback accepts for the current row. Key, click and table moves all end in AvancaCelula or
 * RecuaCelula. These search the row's enabled columns first, then step across rows, wrapping at
 * either end. celulaSaida is emitted before a step and celulaEntrada once an enabled cell is
 * reached. For rows that are not current, the model keeps a 64-bit mask per row, filled by the
 * constructor's callback; CelulaEditavel and TipoDaCelula read that mask.
 */
#include "editors/janelas/TGCGrid.h"

#include "editors/janelas/DesenhaCelula.h"
#include "shell/ServicoMensagens.h"
#include "store/Campo.h"
#include "store/Tabela.h"

namespace {

// One bit per column in the quint64 row mask, so only the first 64 columns are tracked; columns
// beyond that read back as enabled.
constexpr int kMaximoColunas = 64;

}  // namespace

TGCGrid::TGCGrid(QWidget* pai) : TDBGrade(pai)
{
    DefineEnterComoTab(true);
    // Each row's enabled columns are worked out while the table stands on
    // it, for the drawing of the rows that are not current.
    Modelo().marcasDaLinha = [this] {
        // Example: with columns 0 and 2 enabled out of four, the mask is binary 101, that is 5.
        quint64 marcas = 0;
        for (int c = 0; c < std::min(Colunas(), kMaximoColunas); ++c)
            if (CelulaHabilitada(c))
                marcas |= quint64(1) << c;
        return marcas;
    };
}

bool TGCGrid::CelulaHabilitada(int coluna) const
{
    bool habilitada = true;
    // With no callback set, every column counts as enabled; the callback receives the column and
    // may clear the flag.
    if (aoHabilitarCelula)
        aoHabilitarCelula(coluna, habilitada);
    return habilitada;
}

int TGCGrid::PrimeiraColunaHabilitada() const
{
    if (!Ativa())
        return -1;
    for (int c = 0; c < Colunas(); ++c)
        if (CelulaHabilitada(c))
            return c;
    return -1;
}

int TGCGrid::UltimaColunaHabilitada() const
{
    if (!Ativa())
        return -1;
    for (int c = Colunas() - 1; c >= 0; --c)
        if (CelulaHabilitada(c))
            return c;
    return -1;
}

int TGCGrid::ProximaColunaHabilitada(int coluna) const
{
    // UltimaColunaHabilitada gives -1 for an inactive table or a row with nothing enabled, and
    // then the loop does not run.
    const int ultima = UltimaColunaHabilitada();
    for (int c = coluna + 1; c <= ultima; ++c)
        if (CelulaHabilitada(c))
            return c;
    return -1;
}

int TGCGrid::ColunaHabilitadaAnterior(int coluna) const
{
    const int primeira = PrimeiraColunaHabilitada();
    if (primeira < 0)
        return -1;
    for (int c = coluna - 1; c >= primeira; --c)
        if (CelulaHabilitada(c))
            return c;
    return -1;
}

void TGCGrid::entra(int coluna)
{
    SelecionaColuna(coluna);
    Q_EMIT celulaEntrada();
}

void TGCGrid::desiste()
{
    MostraAviso(QStringLiteral("Não existe célula habilitada."));
    PrimeiraLinha();
}

void TGCGrid::AvancaCelula()
{
    if (!Ativa())
        return;
    TTabela& t = *Tabela();
    int c = ProximaColunaHabilitada(ColunaAtual());
    bool fimAtingido = false;
    // fimAtingido lets the search pass the table's end once. Reaching the end a second time means
    // a whole lap found no enabled cell.
    while (c < 0) {
        if (!ProximaLinha(false))
            return;
        if (t.fim()) {
            if (fimAtingido) {
                desiste();
                return;
            }
            fimAtingido = true;
            if (MoveCellInsert) {
                AcrescentaLinha();
                // An appended row with no enabled cell is cancelled again, and the search
                // continues from the first row.
                if (PrimeiraColunaHabilitada() < 0) {
                    CancelaLinha();
                    PrimeiraLinha();
                }
            } else {
                PrimeiraLinha();
            }
        }
        // ProximaColunaHabilitada starts after its argument, so column 0 is tested on its own
        // first.
        c = CelulaHabilitada(0) ? 0 : ProximaColunaHabilitada(0);
    }
    entra(c);
}

void TGCGrid::RecuaCelula()
{
    if (!Ativa())
        return;
    TTabela& t = *Tabela();
    int c = ColunaHabilitadaAnterior(ColunaAtual());
    bool inicioAtingido = false;
    while (c < 0) {
        bool noInicio = false;
        // An untouched row being inserted is cancelled instead of stepped back from, so moving
        // back off an appended row discards it.
        if (t.estado() == EstadoTabela::Inserindo && !LinhaModificada()) {
            if (!CancelaLinha())
                return;
        } else {
            if (!LinhaAnterior())
                return;
            noInicio = t.inicio();
        }
        if (noInicio) {
            if (inicioAtingido) {
                desiste();
                return;
            }
            inicioAtingido = true;
            UltimaLinha();
        }
        const int n = Colunas();
        // The last column is tested on its own because ColunaHabilitadaAnterior starts before its
        // argument.
        c = CelulaHabilitada(n - 1) ? n - 1 : ColunaHabilitadaAnterior(n - 1);
        // An empty table has no row to move to, so the search stops here instead of cycling.
        if (c < 0 && t.vazia()) {
            desiste();
            return;
        }
    }
    entra(c);
}

void TGCGrid::ajustaAposPasso(int tecla)
{
    const int coluna = ColunaAtual();
    if (CelulaHabilitada(coluna)) {
        Q_EMIT celulaEntrada();
        return;
    }
    if (ColunaHabilitadaAnterior(coluna) >= 0) {
        RecuaCelula();
        return;
    }
    if (ProximaColunaHabilitada(coluna) >= 0) {
        AvancaCelula();
        return;
    }
    // With nothing enabled in the row, Home and Down continue forward over the rows; End, Up and
    // Delete continue backward.
    if (tecla == Qt::Key_Home || tecla == Qt::Key_Down)
        AvancaCelula();
    else
        RecuaCelula();
}

void TGCGrid::TeclaNavegacao(int tecla, Qt::KeyboardModifiers modificadores)
{
    if (!Ativa())
        return;
    bool recua = false;
    switch (tecla) {
    case Qt::Key_Left: recua = true; [[fallthrough]];
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        recua = recua || tecla == Qt::Key_Backtab ||
            ((tecla == Qt::Key_Tab || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) &&
             (modificadores & Qt::ShiftModifier));
        Q_EMIT celulaSaida();
        const int coluna = ColunaAtual();
        // One column along the row; past either end the search goes on over
        // the rows.
        if (recua ? coluna == 0 : coluna >= Colunas() - 1) {
            // Example: Left on column 0 calls RecuaCelula at once, which searches the previous
            // rows.
            recua ? RecuaCelula() : AvancaCelula();
            return;
        }
        // A disabled neighbour is not entered; the search continues from it in the same direction.
        SelecionaColuna(coluna + (recua ? -1 : 1));
        if (CelulaHabilitada(ColunaAtual()))
            Q_EMIT celulaEntrada();
        else
            recua ? RecuaCelula() : AvancaCelula();
        return;
    }
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete:
        Q_EMIT celulaSaida();
        ProcessaTecla(tecla, modificadores);
        ajustaAposPasso(tecla);
        return;
    default: ProcessaTecla(tecla, modificadores);
    }
}

void TGCGrid::CliqueCelula(int linha, int coluna)
{
    Q_EMIT celulaSaida();
    if (!VaiParaLinha(linha))
        return;
    SelecionaColuna(coluna);
    if (CelulaHabilitada(coluna)) {
        Q_EMIT celulaEntrada();
        return;
    }
    // A click on a disabled cell prefers the nearest enabled cell to its left, then to its right,
    // then the following rows.
    if (const int c = ColunaHabilitadaAnterior(coluna); c >= 0)
        entra(c);
    else if (const int d = ProximaColunaHabilitada(coluna); d >= 0)
        entra(d);
    else
        AvancaCelula();
}

bool TGCGrid::habilitadaNaLinha(int linha, int coluna) const
{
    // Columns outside the mask's 0 to 63 count as enabled. Example: column 3 against mask 5
    // (binary 101) tests bit 3, which is clear, so the cell is disabled.
    if (coluna < 0 || coluna >= kMaximoColunas)
        return true;
    return Modelo().Marcas(linha) & (quint64(1) << coluna);
}

bool TGCGrid::CelulaEditavel(int linha, int coluna) const
{
    return TDBGrade::CelulaEditavel(linha, coluna) && habilitadaNaLinha(linha, coluna);
}

TipoCelula TGCGrid::TipoDaCelula(int linha, int coluna) const
{
    const TCampo* campo = Ativa() ? Tabela()->procuraCampo(Modelo().Colunas().value(coluna).campo) : nullptr;
    // Cells without a field, with a calculated field, or disabled in that row are drawn as fixed.
    if (!campo || campo->calculado() || !habilitadaNaLinha(linha, coluna))
        return TipoCelula::Fixa;
    return TDBGrade::TipoDaCelula(linha, coluna);
}
