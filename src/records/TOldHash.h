#pragma once
// The control numbers of the lines of one record file, in the order they
// were added, and the file hash the trailer carries. The hash depends on
// the first number added (the header's) only: later numbers are kept in
// the ring of slots but never enter the value.
#include <QByteArray>
#include <QList>
#include <array>
#include <memory>

class TOldHash {
public:
    static constexpr int kPosicoes = 6000;

    // Keeps the k-th number added (k from 0) in slot k mod kPosicoes.
    void AcumulaControle(const QByteArray& controle);
    // NumeroControle of slot 0, as a number; 0 before anything was added.
    int ObtemHash() const;
    int Quantidade() const { return quantidade_; }

    // For lines made ahead of lines that go before them in the file: while
    // held, the numbers added wait aside in their order; SoltaRetidos adds
    // them after whatever was added since, as if they came then.
    void RetemControles(bool retem) { retem_ = retem; }
    void SoltaRetidos();

private:
    std::array<QByteArray, kPosicoes> posicoes_;
    quint16 quantidade_ = 0;
    bool retem_ = false;
    QList<QByteArray> retidos_;
};

// Present only while one file is written or checked.
extern std::unique_ptr<TOldHash> HashArquivo;
