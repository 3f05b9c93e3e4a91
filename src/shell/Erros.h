#pragma once
// The two kinds of failure the program raises.
//
// AbortoSilencioso stops the current action after the user was already told
// why (a coded message or a box); whoever catches it shows nothing.
// ErroZelt carries a text that the catcher shows in an error box.
#include <QString>
#include <exception>
#include <string>

class AbortoSilencioso : public std::exception {
public:
    const char* what() const noexcept override { return ""; }
};

class ErroZelt : public std::exception {
public:
    explicit ErroZelt(QString texto) : texto_(std::move(texto)), utf8_(texto_.toStdString()) { }
    const QString& texto() const noexcept { return texto_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString texto_;
    std::string utf8_;
};

// Stops the current action silently.
[[noreturn]] inline void Aborta() { throw AbortoSilencioso(); }
