#pragma once
// The 400-position collection files of the banks that share the FEBRABAN record frame:
// header "0", one "1" detail per slip, trailer "9". Positions 109 to 234 are common; each bank
// writes its own account and bank-reference fields.
#include "platform/db/Decimal.h"
#include "slips/BolBancos.h"
#include "slips/BolTipos.h"

#include <QDate>
#include <QSet>

namespace korva::slips {
class TBolTitulo;
class TBolTituloList;
}  // namespace korva::slips

namespace korva::slips::bancos {

// A fixed-width record being written or read, positions counted from 1.
class Registro {
  public:
    explicit Registro(int tamanho) : m_texto(tamanho, u' ') {}
    // A record read from a return file, `numero` its line (1-based), named by refusals.
    Registro(const QString& linha, int numero) : m_texto(linha), m_numero(numero) {}
    // Alphanumeric: fitted, upper case, left-aligned, blanks behind.
    void alfa(int pos, int tam, const QString& v);
    // Numeric: digits right-aligned, zeros in front; refuses what does not fit.
    void num(int pos, int tam, const QString& v, const QString& campo);
    void data(int pos, const QDate& d);  // DDMMAA, zeros when not set
    void valor(int pos, int tam, const korva::db::Decimal& v, const QString& campo);
    QString ler(int pos, int tam) const { return m_texto.mid(pos - 1, tam); }
    // The field without its surrounding blanks.
    QString lerTexto(int pos, int tam) const {
        return QStringView(m_texto).mid(pos - 1, tam).trimmed().toString();
    }
    // The fields of a return record, read strictly: a date that is no date, a sign or any
    // other character than a digit in a number is refused naming the line and position.
    QDate lerData(int pos) const;                         // DDMMAA; null for zeros or blanks
    QDate lerData8(int pos) const;                        // DDMMAAAA; null for zeros or blanks
    korva::db::Decimal lerValor(int pos, int tam) const;  // cents; blanks refused
    qint64 lerNumero(int pos, int tam, const QString& campo) const;  // blanks are 0
    // A code of digits kept as text (an occurrence, a bank reference); blanks pass only when
    // `emBranco`.
    QString lerDigitos(int pos, int tam, const QString& campo, bool emBranco = false) const;
    // A trailer's count (or, with `centavos`, its total in cents) compared with what the
    // details give: a difference refuses the file naming both figures.
    void conferir(int pos, int tam, const QString& campo, qint64 dosDetalhes,
                  bool centavos = false) const;
    const QString& texto() const { return m_texto; }
    int numero() const { return m_numero; }
    [[noreturn]] void recusar(const QString& motivo) const;

  private:
    QString m_texto;
    int m_numero = 0;
};

// Every line of a return file is `tamanho` positions long (counted in bytes of the file) and
// holds no control character.
void verificarTamanhos(const LinhasRetorno& linhas, int tamanho);

// The texts that recur from record to record of a return (a wallet, an occurrence or refusal
// code), kept once for the whole file: each slip shares the first copy read.
class TextosRepetidos {
  public:
    QString operator()(const QString& s);

  private:
    QSet<QString> m_textos;
};

// The occurrence codes both file standards share: the instruction sent, the event read.
QString codigoOcorrenciaRemessa(TTipoOcorrencia o);
TTipoOcorrencia ocorrenciaRetorno(const QString& codigo);

class Cnab400 : public TBolBancoLayout {
  public:
    bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TBolCobranca& ACobranca, const LinhasRetorno& Retorno) const override;

  protected:
    Cnab400(QString banco, QString nomeArquivo)
        : m_banco(std::move(banco)), m_nome(std::move(nomeArquivo)) {}
    // Positions 27 to 46 of the header: the beneficiary at the bank.
    virtual QString contaHeader(const TBolTitulo& t) const = 0;
    // The bank reference as the files carry it.
    virtual QString nossoNumeroArquivo(const TBolTitulo& t) const = 0;

  private:
    void detalhe(Registro& r, const TBolTitulo& t, int sequencia) const;
    void lerDetalhe(const Registro& r, TBolTitulo& t, TextosRepetidos& repetidos) const;
    void verificarEstrutura(const LinhasRetorno& linhas) const;
    void conferirTrailerItau(const Registro& tr, const TBolTituloList& titulos) const;
    void conferirTrailerBradesco(const Registro& tr, const TBolTituloList& titulos) const;
    QString m_banco;
    QString m_nome;
};

}  // namespace korva::slips::bancos
