#pragma once
// The tab bar of a statement editor, drawn by the program: the selected
// tab in bold, the tabs of the pages that can be visited in navy, the
// others greyed out and closed to the user. The last tab ("Cálculo do
// Imposto") always opens, as it shows the cash or the instalment page.
#include "editors/TControlaNotebook.h"
#include <QPointer>
#include <QTabBar>

class TAbasFichas : public QTabBar {
    Q_OBJECT
public:
    // `tipo` 1 real estate, 2 movable goods, 3 participation.
    TAbasFichas(int tipo, const QStringList& abas, QWidget* pai = nullptr);

    void DefineFichas(TControlaNotebook* fichas);
    TControlaNotebook* Fichas() const { return fichas_; }
    int Tipo() const { return tipo_; }
    // Index of the last tab.
    int UltimaAba() const { return UltimaAbaDoTipo(tipo_); }
    static int UltimaAbaDoTipo(int tipo) { return tipo == 2 ? 2 : 3; }

    // Whether the tab can be chosen: the last one, or a tab of an enabled page.
    bool AbaHabilitada(int aba) const;
    // The tabs follow the page flags again.
    void Atualiza();

    // The colour a tab's caption is drawn in.
    QColor CorTexto(int aba) const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    QSize tabSizeHint(int indice) const override;

private:
    int tipo_;
    QPointer<TControlaNotebook> fichas_;
};

// Draws one tab's caption as the editors' tab bars do: bold when selected,
// navy for the last tab or an enabled page, the inactive colour otherwise,
// centred and 3 pixels below the top.
void DesenhaAba(QPainter& tela, const QRect& retangulo, const QString& texto, bool selecionada, const QColor& cor);
