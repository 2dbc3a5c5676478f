#pragma once
// The charges of the central bank's PIX API: "/cob" (immediate, with an expiry) and "/cobv"
// (with a due date, fine, interest and discount), what is sent and what is read back.
#include "slips/pix/PixCDPSP.h"
#include "slips/pix/PixLocation.h"

#include <QDate>
#include <QDateTime>

namespace korva::slips::pix {

struct TPIXDevedor {
    QString nome, cpf, cnpj;
    bool IsEmpty() const { return nome.isEmpty() && cpf.isEmpty() && cnpj.isEmpty(); }
};

struct TPIXModalidadeValor {
    int modalidade = 0;
    double valorPerc = 0;
};

struct TPIXDescontoDataFixa {
    QDate data;
    double valorPerc = 0;
};

struct TPIXDesconto {
    int modalidade = 0;
    double valorPerc = 0;
    std::vector<TPIXDescontoDataFixa> descontoDataFixa;
};

// An immediate charge as asked of the provider.
struct TPIXCobSolicitada {
    int expiracao = 0;
    TPIXDevedor devedor;
    double original = 0;
    bool modalidadeAlteracao = false;
    QString chave, solicitacaoPagador;
    void Clear() { *this = TPIXCobSolicitada(); }
    Json ParaJson() const;
};

// A charge with due date as asked of the provider.
struct TPIXCobVSolicitada {
    QDate dataDeVencimento;
    int validadeAposVencimento = 0;
    TPIXDevedor devedor;
    double original = 0;
    TPIXModalidadeValor multa, juros;
    TPIXDesconto desconto;
    QString chave;
    void Clear() { *this = TPIXCobVSolicitada(); }
    Json ParaJson() const;
};

struct TPIXCobVRevisada {
    TPIXStatusCobranca status = TPIXStatusCobranca::stcNENHUM;
    void Clear() { status = TPIXStatusCobranca::stcNENHUM; }
    Json ParaJson() const;
};

struct TPIXPix {
    QString endToEndId, txid;
    double valor = 0;
    QDateTime horario;
};

// A charge as the provider returns it (both kinds); `json` keeps the answer as it came.
struct TPIXCobCompleta {
    QString txid, chave, pixCopiaECola, location;
    TPIXStatusCobranca status = TPIXStatusCobranca::stcNENHUM;
    TPIXLocationCompleta loc;
    double original = 0;
    std::vector<TPIXPix> pix;
    Json json;
    void Clear() { *this = TPIXCobCompleta(); }
    void LerJson(const Json& j, const QString& onde);
    QString AsJSON() const {
        return json.is_null() ? QString() : QString::fromStdString(json.dump());
    }
};

class TPixEndPointCob : public TPixEndPoint {
  public:
    explicit TPixEndPointCob(TPixCDPSP* psp) : TPixEndPoint(psp, QStringLiteral("/cob")) {}
    TPIXCobSolicitada CobSolicitada;
    const TPIXCobCompleta& CobCompleta() const { return m_completa; }
    void Clear() override;
    bool CriarCobranca(const QString& txId);      // PUT /cob/{txid}, 201
    bool ConsultarCobranca(const QString& txId);  // GET /cob/{txid}, 200

  private:
    TPIXCobCompleta m_completa;
};

class TPixEndPointCobV : public TPixEndPoint {
  public:
    explicit TPixEndPointCobV(TPixCDPSP* psp) : TPixEndPoint(psp, QStringLiteral("/cobv")) {}
    TPIXCobVSolicitada CobVSolicitada;
    TPIXCobVRevisada CobVRevisada;
    const TPIXCobCompleta& CobVGerada() const { return m_gerada; }
    void Clear() override;
    bool CriarCobranca(const QString& txId);      // PUT /cobv/{txid}, 201
    bool RevisarCobranca(const QString& txId);    // PATCH /cobv/{txid}, 200
    bool ConsultarCobranca(const QString& txId);  // GET /cobv/{txid}, 200

  private:
    TPIXCobCompleta m_gerada;
};

}  // namespace korva::slips::pix
