#pragma once
// The title row of the program's grids: white bold titles on blue with a
// raised border, centred and word-wrapped, each laid out for its number of
// lines (the most lines of the row set its height).
#include <QHeaderView>
#include <QMap>

class CabecalhoGrade : public QHeaderView {
    Q_OBJECT
public:
    explicit CabecalhoGrade(QWidget* pai = nullptr);

    // Lines a title is laid out for; by default its own line breaks.
    void DefineLinhas(int secao, int linhas);
    void LimpaLinhas() { linhas_.clear(); }
    int LinhasDe(int secao) const;
    // Lines the title takes word-wrapped at the section's width: never
    // fewer than it is laid out for. The row grows when a title needs more.
    int LinhasNecessarias(int secao) const;
    // Every visible title fits the lines it is laid out for.
    bool TitulosCabem() const;

protected:
    void paintSection(QPainter* tela, const QRect& retangulo, int secao) const override;
    QSize sectionSizeFromContents(int secao) const override;

private:
    int maisLinhas() const;
    // A section changed width: the row takes the height its titles need.
    void confereAltura();

    QMap<int, int> linhas_;
    int linhasAtuais_ = 0;
};
