#pragma once
// The 240-position collection files of the FEBRABAN standard: file header, one batch with
// its header, segments P and Q per slip (T and U in a return), the batch and file trailers.
// Each bank places its agreement and bank reference in its own fields.
#include "slips/bancos/Cnab400.h"

#include <array>

namespace korva::slips::bancos {

class Cnab240 : public TBolBancoLayout {
  public:
    bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TBolCobranca& ACobranca, const LinhasRetorno& Retorno) const override;

  protected:
    explicit Cnab240(QString banco) : m_banco(std::move(banco)) {}
    // Positions 33 to 72 of the file header (34 to 73 of the batch header): the agreement and
    // the account as the bank identifies the beneficiary.
    virtual QString beneficiarioHeader(const TBolTitulo& t) const = 0;
    // Positions 34 to 73 of the batch header, by default what the file header holds.
    virtual QString beneficiarioLote(const TBolTitulo& t) const { return beneficiarioHeader(t); }
    // Positions 24 to 57 of segment P: the account and the bank reference.
    virtual QString contaNossoNumero(const TBolTitulo& t) const = 0;
    // The bank reference and the document number read back from segment T (by default
    // positions 38 to 57 and 59 to 73).
    virtual QString lerNossoNumero(const Registro& t) const;
    virtual QString lerNumeroDocumento(const Registro& t) const;
    // The batch trailer's count-and-value pairs after the simple collection's (bound, pledged,
    // discounted, from position 47): a layout with fewer leaves the rest of them blank.
    virtual int totaisLote() const { return 3; }
    // Whether the file trailer counts the accounts (30 to 35) or leaves them blank.
    virtual bool contasNoTrailer() const { return true; }
    virtual QString versaoArquivo() const = 0;
    virtual QString versaoLote() const = 0;

  private:
    void verificarEstrutura(const LinhasRetorno& linhas) const;
    void conferirTrailerLote(const Registro& tl, const std::array<qint64, 4>& quantidades,
                             const std::array<qint64, 4>& valores) const;
    QString m_banco;
};

}  // namespace korva::slips::bancos
